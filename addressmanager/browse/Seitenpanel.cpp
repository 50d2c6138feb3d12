#include "Seitenpanel.h"

#include "Auswahlspalten.h"
#include "DM1.h"
#include "DataSet.h"
#include "DataSetModel.h"
#include "FeldBindung.h"
#include "FeldHinweise.h"
#include "M_SatzRegeln.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

using engine::DataSet;

Seitenpanel::Seitenpanel(TDM &dm, int seite, QWidget *parent)
    : QWidget(parent)
    , m_dm(dm)
    , m_seite(seite)
{
    setObjectName(QStringLiteral("Seite%1").arg(seite));
    auto *aussen = new QHBoxLayout(this);
    aussen->setContentsMargins(2, 2, 2, 2);

    auto *felder = new QWidget(this);
    m_spalte = new QVBoxLayout(felder);
    m_spalte->setContentsMargins(0, 0, 0, 0);
    m_spalte->setSpacing(2);
    m_extra = new QWidget(felder);
    m_extra->setObjectName(QStringLiteral("PanelZ%1").arg(seite));
    auto *extraSpalte = new QVBoxLayout(m_extra);
    extraSpalte->setContentsMargins(0, 0, 0, 0);
    extraSpalte->setSpacing(2);

    for (const Feldreihe &reihe : Seitenfelder(seite)) {
        QWidget *zeile = reiheAufbauen(reihe);
        if (!reihe.isEmpty() && reihe.first().versteckt)
            extraSpalte->addWidget(zeile);
        else
            m_spalte->addWidget(zeile);
    }
    m_spalte->addWidget(m_extra);
    m_extra->setVisible(false);
    m_knoepfe = new QWidget(felder);
    m_knoepfe->setObjectName(QStringLiteral("Knoepfe%1").arg(seite));
    auto *knopfReihe = new QHBoxLayout(m_knoepfe);
    knopfReihe->setContentsMargins(0, 0, 0, 0);
    knopfReihe->addStretch();
    m_spalte->addWidget(m_knoepfe);
    m_spalte->addStretch();

    auto *rollen = new QScrollArea(this);
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setWidget(felder);
    aussen->addWidget(rollen, 3);

    if (seite >= 3 && seite <= 11) {
        listeAufbauen();
        aussen->addWidget(m_liste, 2);
    }

    m_tabDefBeobachter = m_dm.TableT->addListener([this](DataSet &, DataSet::Change) { beschriftungenAktualisieren(); });
    beschriftungenAktualisieren();
}

Seitenpanel::~Seitenpanel()
{
    m_dm.TableT->removeListener(m_tabDefBeobachter);
    if (m_listenDaten)
        m_listenDaten->removeListener(m_listenBeobachter);
    qDeleteAll(m_bindungen);
}

DataSet *Seitenpanel::datensatzFuer(TDM &dm, Feldquelle quelle)
{
    switch (quelle) {
    case Feldquelle::Haupt: return dm.Table1.get();
    case Feldquelle::Unter: return dm.TableU.get();
    case Feldquelle::Link: return dm.TableA.get();
    case Feldquelle::Notiz: return dm.TableN.get();
    case Feldquelle::Absender: return dm.Table_Absender.get();
    }
    return dm.Table1.get();
}

QWidget *Seitenpanel::reiheAufbauen(const Feldreihe &reihe)
{
    auto *zeile = new QWidget(this);
    auto *layout = new QHBoxLayout(zeile);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (const Feldeintrag &e : reihe) {
        const QString name = QuellenKuerzel(e.quelle) + QLatin1Char('_') + e.feld;
        if (!e.beschriftung.isEmpty() || e.benutzerfeld()) {
            auto *label = new QLabel(e.beschriftung, zeile);
            label->setObjectName(QStringLiteral("L_") + name);
            label->setMinimumWidth(70);
            if (e.beschriftung.isEmpty())
                m_benutzerLabels.append({label, e.feld});
            layout->addWidget(label);
        }
        QWidget *w = feldWidget(e);
        w->setObjectName(name);
        if (!e.hinweis.isEmpty()) {
            w->setToolTip(e.hinweis);
            w->setProperty("tag", kEigenerHinweisTag); // FeldHinweise keeps it
        }
        layout->addWidget(w, e.art == Feldart::Haken ? 0 : 1);
        m_bindungen.append(new FeldBindung(m_dm, datensatzFuer(m_dm, e.quelle), e.feld, w));
    }
    return zeile;
}

QWidget *Seitenpanel::feldWidget(const Feldeintrag &e)
{
    switch (e.art) {
    case Feldart::Memo: {
        auto *memo = new QPlainTextEdit(this);
        memo->setMinimumHeight(40);
        memo->setMaximumHeight(e.feld == QLatin1String("Strasse") ? 40 : 90);
        memo->setTabChangesFocus(true);
        return memo;
    }
    case Feldart::Haken: return new QCheckBox(e.hakenText, this);
    case Feldart::Auswahl: {
        auto *auswahl = new QComboBox(this);
        auswahl->setEditable(false);
        return auswahl;
    }
    case Feldart::Zeile: break;
    }
    return new QLineEdit(this);
}

void Seitenpanel::beschriftungenAktualisieren()
{
    DataSet &t = *m_dm.TableT;
    int zeile = -1;
    if (t.isActive() && t.hasField(QStringLiteral("ID_Seite"))) {
        const int spalte = engine::indexOfField(t.fieldDefs(), QStringLiteral("ID_Seite"));
        for (int i = 0; i < t.recordCount(); ++i) {
            if (t.stringAt(i, spalte).toInt() == m_seite) {
                zeile = i;
                break;
            }
        }
    }
    for (const auto &[label, feld] : std::as_const(m_benutzerLabels)) {
        const int spalte = zeile >= 0 ? engine::indexOfField(t.fieldDefs(), feld) : -1;
        const QString text = spalte >= 0 ? t.stringAt(zeile, spalte).trimmed() : QString();
        label->setText(text.isEmpty() ? StandardFeldBeschriftung(m_seite, feld) : text);
    }
}

void Seitenpanel::listeAufbauen()
{
    m_listenDaten = (m_seite == 10 || m_seite == 11) ? m_dm.TableN.get() : m_dm.TableU.get();
    m_liste = new QTableView(this);
    m_liste->setObjectName(QStringLiteral("DBGrid4_%1").arg(m_seite));
    m_listenModell = new engine::DataSetModel(m_listenDaten, m_liste);
    if (m_seite == 9 || m_seite == 10) {
        m_auswahl = new Auswahlspalten(m_dm, m_listenDaten, m_liste);
        m_auswahl->setSourceModel(m_listenModell);
        m_liste->setModel(m_auswahl);
        m_liste->setItemDelegate(new AuswahlDelegat(m_liste));
    } else {
        m_liste->setModel(m_listenModell);
    }
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->setEditTriggers(m_auswahl ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                       : QAbstractItemView::NoEditTriggers);
    m_liste->verticalHeader()->hide();
    m_liste->horizontalHeader()->setStretchLastSection(true);
    m_liste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_listenModell, &QAbstractItemModel::modelReset, this, &Seitenpanel::spaltenAnpassen);
    connect(m_liste, &QTableView::clicked, this, [this](const QModelIndex &index) {
        if (m_listenDaten->isActive() && index.row() + 1 != m_listenDaten->recordNumber())
            m_listenDaten->setRecordNumber(index.row() + 1);
    });
    m_listenBeobachter = m_listenDaten->addListener([this](DataSet &, DataSet::Change aenderung) {
        if (aenderung == DataSet::Change::CurrentMoved)
            listeFolgen();
    });
    spaltenAnpassen();
}

void Seitenpanel::spaltenAnpassen()
{
    QStringList sichtbar{QStringLiteral("Bezeichnung")};
    if (m_seite == 9)
        sichtbar.prepend(QStringLiteral("Datum"));
    if (m_seite == 10)
        sichtbar.append(QStringLiteral("Wert"));
    for (int c = 0; c < m_listenModell->columnCount(); ++c) {
        const QString feld = m_listenModell->headerData(c, Qt::Horizontal).toString();
        m_liste->setColumnHidden(c, !sichtbar.contains(feld, Qt::CaseInsensitive));
    }
    listeFolgen();
}

void Seitenpanel::listeFolgen()
{
    if (!m_liste || !m_listenDaten->isActive())
        return;
    const int zeile = m_listenDaten->recordNumber() - 1;
    if (zeile >= 0 && zeile < m_listenModell->rowCount())
        m_liste->selectRow(zeile);
    else
        m_liste->clearSelection();
}

void Seitenpanel::hinweisZeigen(const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("Hinweis%1").arg(m_seite));
    label->setWordWrap(true);
    m_spalte->insertWidget(m_spalte->count() - 1, label);
}

void Seitenpanel::setAuswahlliste(const QString &feld, const QStringList &eintraege)
{
    if (m_auswahl)
        m_auswahl->setListe(feld, eintraege);
}

void Seitenpanel::anzeigen()
{
    for (FeldBindung *b : std::as_const(m_bindungen))
        b->anzeigen();
}
