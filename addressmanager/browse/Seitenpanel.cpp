#include "Seitenpanel.h"

#include "Auswahlspalten.h"
#include "DM1.h"
#include "DataSet.h"
#include "DataSetModel.h"
#include "FeldBindung.h"
#include "FeldHinweise.h"
#include "M_SatzRegeln.h"
#include "VerknuepfungsAuswahl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

using engine::DataSet;

namespace {

// The row of the notes memos ("Notizen", "Sonstiges").
bool hatMemo(const Feldreihe &reihe)
{
    for (const Feldeintrag &e : reihe) {
        if (e.art == Feldart::Memo && e.feld == QLatin1String("Notizen"))
            return true;
    }
    return false;
}

} // namespace

Seitenpanel::Seitenpanel(TDM &dm, int seite, QWidget *parent)
    : QWidget(parent)
    , m_dm(dm)
    , m_seite(seite)
{
    setObjectName(QStringLiteral("Seite%1").arg(seite));
    auto *aussen = new QHBoxLayout(this);
    aussen->setContentsMargins(2, 2, 2, 2);

    m_felder = new QWidget(this);
    m_spalte = new QVBoxLayout(m_felder);
    m_spalte->setContentsMargins(0, 0, 0, 0);
    m_spalte->setSpacing(2);

    // The memo row that closes a page takes the room the rows leave.
    const QList<Feldreihe> reihen = Seitenfelder(seite);
    int dehnbar = -1;
    for (int i = 0; i < reihen.size(); ++i) {
        if (hatMemo(reihen.at(i)) && !reihen.at(i).first().versteckt())
            dehnbar = i;
    }
    m_zusatzPlatz = -1;
    for (int i = 0; i < reihen.size(); ++i) {
        const Feldreihe &reihe = reihen.at(i);
        const int zusatz = reihe.isEmpty() ? 0 : reihe.first().zusatzreihe;
        if (zusatz == 0) {
            // Extra rows stand above the closing rows ("Notizen verschlüsseln" and the memos).
            if (m_zusatzPlatz < 0 && (reihe.first().feld == QLatin1String("ID_SKey") || hatMemo(reihe)))
                m_zusatzPlatz = m_spalte->count();
            m_spalte->addWidget(reiheAufbauen(reihe, m_felder), i == dehnbar ? 1 : 0);
            continue;
        }
        QWidget *&panel = zusatz == 2 ? m_extra2 : m_extra;
        if (!panel) {
            panel = zusatzPanel(zusatz == 2 ? QStringLiteral("PanelZ92") : QStringLiteral("PanelZ%1").arg(seite));
            if (m_zusatzPlatz < 0 && zusatz == 1)
                m_zusatzPlatz = m_spalte->count();
            m_spalte->addWidget(panel, hatMemo(reihe) ? 1 : 0);
        }
        panel->layout()->addWidget(reiheAufbauen(reihe, panel));
    }
    if (m_zusatzPlatz < 0)
        m_zusatzPlatz = m_spalte->count();
    // Page 1 holds the row panel it shares with page 11 ("Suchkriterien").
    if (seite == 1) {
        m_extra = zusatzPanel(QStringLiteral("PanelZ11"));
        for (const Feldreihe &reihe : Suchkriterienfelder())
            m_extra->layout()->addWidget(reiheAufbauen(reihe, m_extra));
        m_spalte->insertWidget(m_zusatzPlatz, m_extra);
    }

    m_knoepfe = new QWidget(m_felder);
    m_knoepfe->setObjectName(QStringLiteral("Knoepfe%1").arg(seite));
    auto *knopfReihe = new QHBoxLayout(m_knoepfe);
    knopfReihe->setContentsMargins(0, 0, 0, 0);
    knopfReihe->addStretch();
    m_spalte->addWidget(m_knoepfe);
    if (dehnbar < 0)
        m_spalte->addStretch();

    auto *rollen = new QScrollArea(this);
    rollen->setObjectName(QStringLiteral("Felder%1").arg(seite));
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setWidget(m_felder);
    m_rollen = rollen;
    aussen->addWidget(rollen, 3);

    if (seite >= 3 && seite <= 11) {
        listeAufbauen();
        aussen->addWidget(m_liste, 2);
    }
    if (seite == 12)
        weitereAdressenAufbauen();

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

QWidget *Seitenpanel::zusatzPanel(const QString &name)
{
    auto *panel = new QWidget(m_felder);
    panel->setObjectName(name);
    auto *spalte = new QVBoxLayout(panel);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(2);
    panel->setVisible(false);
    return panel;
}

void Seitenpanel::zusatzreiheAufnehmen(QWidget *reihe)
{
    if (!reihe || reihe->parentWidget() == m_felder)
        return;
    const bool sichtbar = !reihe->isHidden();
    m_spalte->insertWidget(m_zusatzPlatz, reihe);
    reihe->setVisible(sichtbar);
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

QWidget *Seitenpanel::reiheAufbauen(const Feldreihe &reihe, QWidget *eltern)
{
    auto *zeile = new QWidget(eltern);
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
        QWidget *w = feldWidget(e, zeile);
        w->setObjectName(name);
        if (!e.hinweis.isEmpty()) {
            w->setToolTip(e.hinweis);
            w->setProperty("tag", kEigenerHinweisTag); // FeldHinweise keeps it
        }
        layout->addWidget(w, e.art == Feldart::Haken ? 0 : 1);
        auto *bindung = new FeldBindung(m_dm, datensatzFuer(m_dm, e.quelle), e.feld, w);
        bindung->setNurLesen(e.nurLesen);
        m_bindungen.append(bindung);
    }
    // Rows keep their height; only the notes memos take the room that is left.
    if (!hatMemo(reihe))
        zeile->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return zeile;
}

QWidget *Seitenpanel::feldWidget(const Feldeintrag &e, QWidget *eltern)
{
    switch (e.art) {
    case Feldart::Memo: {
        auto *memo = new QPlainTextEdit(eltern);
        memo->setMinimumHeight(40);
        if (e.feld == QLatin1String("Strasse"))
            memo->setMaximumHeight(40);
        memo->setTabChangesFocus(true);
        return memo;
    }
    case Feldart::Haken: return new QCheckBox(e.hakenText, eltern);
    case Feldart::Auswahl: return new VerknuepfungsAuswahl(eltern);
    case Feldart::Zeile: break;
    }
    return new QLineEdit(eltern);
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

// The list of further addresses (the sub-records "W" that page 12 filters) in a panel of its
// own below the page's fields, opened and closed by a button under them.
void Seitenpanel::weitereAdressenAufbauen()
{
    m_weitereAdressen = new QWidget(m_felder);
    m_weitereAdressen->setObjectName(QStringLiteral("PanelWeitereAdressen"));
    auto *spalte = new QVBoxLayout(m_weitereAdressen);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(new QLabel(QStringLiteral("Weitere Adressen:"), m_weitereAdressen));
    listeAufbauen();
    m_liste->setParent(m_weitereAdressen);
    m_liste->setToolTip(QStringLiteral("Die gewählte weitere Adresse ist die aktuelle Adresse"));
    spalte->addWidget(m_liste, 1);
    m_liste->setMinimumHeight(120);
    m_weitereAdressen->hide();
    m_spalte->insertWidget(m_spalte->indexOf(m_knoepfe) + 1, m_weitereAdressen, 1);

    auto *knopf = new QPushButton(QStringLiteral("Weitere Adressen"), m_knoepfe);
    knopf->setObjectName(QStringLiteral("ButtonWeitereAdressen"));
    knopf->setCheckable(true);
    knopf->setToolTip(QStringLiteral("Weitere Adressen ein-/ausblenden (Dokumente an eine weitere Adresse)"));
    static_cast<QHBoxLayout *>(m_knoepfe->layout())->insertWidget(0, knopf);
    m_weitereKnopf = knopf;
    connect(knopf, &QPushButton::toggled, this, &Seitenpanel::setWeitereAdressenOffen);
}

void Seitenpanel::setWeitereAdressenOffen(bool offen)
{
    if (!m_weitereAdressen || offen == m_weitereOffen)
        return;
    m_weitereOffen = offen;
    m_weitereAdressen->setVisible(offen);
    if (m_weitereKnopf->isChecked() != offen)
        m_weitereKnopf->setChecked(offen);
    emit weitereAdressenUmgeschaltet(offen);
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

void Seitenpanel::inhaltSetzen(QWidget *inhalt)
{
    if (!inhalt)
        return;
    inhalt->setParent(this);
    m_rollen->hide();
    static_cast<QHBoxLayout *>(layout())->insertWidget(0, inhalt, 1);
    inhalt->show();
}

void Seitenpanel::setAuswahlliste(const QString &feld, const QStringList &eintraege)
{
    if (m_auswahl)
        m_auswahl->setListe(feld, eintraege);
}

int Seitenpanel::felderMindestbreite() const
{
    return m_felder->minimumSizeHint().width() + (m_liste ? m_liste->minimumSizeHint().width() : 0)
        + layout()->contentsMargins().left() + layout()->contentsMargins().right();
}

void Seitenpanel::anzeigen()
{
    for (FeldBindung *b : std::as_const(m_bindungen))
        b->anzeigen();
}
