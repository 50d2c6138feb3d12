#include "TFormAuftragsDaten.h"

#include "Oeffnen.h"
#include "AuftragsnummerKnopf.h"
#include "Dokumentvorlagen.h"
#include "FensterPosition.h"
#include "M_Operation.h"
#include "Process.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kAuftragNr = QStringLiteral("AuftragNr");

bool istAuftragNr(const QString &schluessel)
{
    return schluessel.trimmed().compare(kAuftragNr, Qt::CaseInsensitive) == 0;
}

} // namespace

TFormAuftragsDaten::TFormAuftragsDaten(const QString &dokumentordner, const QString &vorlagenordner, const QString &tv,
                                       const QStringList &anreden, QWidget *parent)
    : QDialog(parent)
    , m_ordner(PfadNormieren(dokumentordner, true))
    , m_vorlagenordner(vorlagenordner)
    , m_tv(tv)
    , m_anreden(anreden)
{
    setObjectName(QStringLiteral("FormAuftragsDaten"));
    setWindowTitle(QStringLiteral("Auftrags-Daten"));
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(4, 4, 4, 0);

    auto *leiste = new QToolBar(this);
    leiste->setObjectName(QStringLiteral("ToolBar1"));
    leiste->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto werkzeug = [&](const QString &text, const QString &hinweis, auto tun) {
        QAction *a = leiste->addAction(text);
        a->setToolTip(hinweis);
        connect(a, &QAction::triggered, this, tun);
        return a;
    };
    const auto vorlageOeffnen = [this] { OeffnenOderMelden(TextfeldVorlage(m_vorlagenordner, m_tv)); };
    const auto ordnerOeffnen = [this] { OeffnenOderMelden(AuftragsvorlagenOrdner(m_vorlagenordner, m_tv)); };
    werkzeug(QStringLiteral("Schließen"), QStringLiteral("Abbrechen/Schließen"), [this] { reject(); });
    werkzeug(QStringLiteral("Neu"), QStringLiteral("Eintrag Neu"), [this] { eintragNeu(); });
    werkzeug(QStringLiteral("Vorlage erweitern"), QStringLiteral("Textfeld-Vorlage erweitern, Felder hinzufügen"),
             vorlageOeffnen);
    werkzeug(QStringLiteral("Speichern"), QStringLiteral("Speichern"), [this] { speichern(); })
        ->setShortcut(QKeySequence::Save);
    werkzeug(QStringLiteral("Vorlagen-Ordner"), QStringLiteral("Vorlagen-Ordner öffnen"), ordnerOeffnen);
    werkzeug(QStringLiteral("Entfernen"), QStringLiteral("Einträge entfernen"), [this] { eintragEntfernen(); });
    spalte->addWidget(leiste);

    auto *nummerReihe = new QHBoxLayout;
    auto *beschriftung = new QLabel(QStringLiteral("Auftrag-&Nummer"), this);
    nummerReihe->addWidget(beschriftung);
    m_nummer = new QLineEdit(this);
    m_nummer->setObjectName(QStringLiteral("EditAuftragNr"));
    beschriftung->setBuddy(m_nummer);
    nummerReihe->addWidget(m_nummer, 1);
    QToolButton *neu = AuftragsnummerKnopf(this, m_nummer);
    nummerReihe->addWidget(neu);
    spalte->addLayout(nummerReihe);

    auto *mitte = new QHBoxLayout;
    m_liste = new QTableWidget(0, 2, this);
    m_liste->setObjectName(QStringLiteral("ValueListEditor1"));
    m_liste->setHorizontalHeaderLabels({QStringLiteral("Textfeldname"), QStringLiteral("Auftrags-Daten")});
    m_liste->verticalHeader()->hide();
    m_liste->horizontalHeader()->resizeSection(0, 150);
    m_liste->horizontalHeader()->resizeSection(1, 215);
    m_liste->horizontalHeader()->setStretchLastSection(true);
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->setMinimumWidth(380);
    mitte->addWidget(m_liste, 3);

    auto *erklaerung = new QWidget(this);
    erklaerung->setObjectName(QStringLiteral("PanelErklaerung"));
    auto *texte = new QVBoxLayout(erklaerung);
    for (const QString &text :
         {QStringLiteral("Ein Ordner in dem sich eine \"_auftrag.ini\" befindet kann mit Dokumentvorlagen angesprochen "
                         "werden, welche die links benannten auftragsbezogenen [Textfelder] und solche Textfelder mit "
                         "gleichem Namen wie ein Datenbankfeld, enthalten!"),
          QStringLiteral("Nehmen Sie als Vorlage für weitere Auftagsdokumente die Datei \"_Standard_*.doc\"  oder eine "
                         "andere und speichern Sie diese dann unter einem andern Namen. (z.B. Rechnung, Lieferschein "
                         "usw.). Erweitern Sie das Dokument mit Textfeldern nach Ihren Wünschen."),
          QStringLiteral("Die Auftragsvorlagen befinden sich im Unterordner \"_AUFTRAG\" unter den Dokumentvorlagen."),
          QStringLiteral("Fügen Sie beliebige Felder zur Textfelder- Vorlage hinzu.")}) {
        auto *l = new QLabel(text, erklaerung);
        l->setWordWrap(true);
        texte->addWidget(l);
    }
    auto *felder = new QPushButton(QStringLiteral("Felder hinzufügen"), erklaerung);
    felder->setAutoDefault(false); // Enter in the list must not open files
    connect(felder, &QPushButton::clicked, this, vorlageOeffnen);
    texte->addWidget(felder);
    auto *vorlagen = new QPushButton(QStringLiteral("Dokument-Vorlagen benutzen"), erklaerung);
    vorlagen->setAutoDefault(false);
    connect(vorlagen, &QPushButton::clicked, this, ordnerOeffnen);
    texte->addWidget(vorlagen);
    texte->addStretch();
    erklaerung->setFixedWidth(300);
    erklaerung->setMinimumHeight(texte->totalHeightForWidth(300)); // wrapped texts keep every line
    mitte->addWidget(erklaerung, 2);
    spalte->addLayout(mitte, 1);

    m_status = new QStatusBar(this);
    m_status->setSizeGripEnabled(true);
    spalte->addWidget(m_status);

    connect(m_nummer, &QLineEdit::textChanged, this, [this](const QString &text) {
        const int zeile = zeileVon(kAuftragNr);
        if (zeile >= 0 && m_liste->item(zeile, 1))
            m_liste->item(zeile, 1)->setText(text);
    });
    laden();
    resize(760, 420);
    PositionMerken(this, true);
}

void TFormAuftragsDaten::laden()
{
    m_nummer->clear();
    const QString datei = Auftragsdatei(m_ordner);
    Textfelder werte;
    QString nummer;
    if (QFileInfo(datei).isFile()) {
        m_status->showMessage(datei);
        werte = AuftragswerteLesen(datei);
        for (const auto &[s, w] : werte) {
            if (istAuftragNr(s))
                nummer = w;
        }
    } else {
        m_status->showMessage(QStringLiteral("<<") + datei + QStringLiteral(">>"));
        werte = AuftragswerteLesen(TextfeldVorlage(m_vorlagenordner, m_tv));
        nummer = QDir(m_ordner).dirName();
    }
    m_liste->setRowCount(0);
    for (const auto &[s, w] : werte) {
        const int zeile = m_liste->rowCount();
        m_liste->insertRow(zeile);
        zeileSetzen(zeile, s, w);
    }
    const int anrede = AnredezeileIndex(werte);
    if (anrede >= 0) {
        auto *auswahl = new QComboBox(m_liste);
        auswahl->setEditable(true);
        auswahl->addItems(m_anreden);
        auswahl->setCurrentText(werte.at(anrede).second);
        m_liste->setCellWidget(anrede, 1, auswahl);
    }
    m_nummer->setText(nummer);
}

void TFormAuftragsDaten::zeileSetzen(int zeile, const QString &schluessel, const QString &wert)
{
    auto *s = new QTableWidgetItem(schluessel);
    auto *w = new QTableWidgetItem(wert);
    if (istAuftragNr(schluessel)) {
        // The number changes through the box above only.
        s->setFlags(s->flags() & ~Qt::ItemIsEditable);
        w->setFlags(w->flags() & ~Qt::ItemIsEditable);
    }
    m_liste->setItem(zeile, 0, s);
    m_liste->setItem(zeile, 1, w);
}

int TFormAuftragsDaten::zeileVon(const QString &schluessel) const
{
    for (int i = 0; i < m_liste->rowCount(); ++i) {
        if (m_liste->item(i, 0) && m_liste->item(i, 0)->text().trimmed().compare(schluessel, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

Textfelder TFormAuftragsDaten::werte() const
{
    Textfelder werte;
    for (int i = 0; i < m_liste->rowCount(); ++i) {
        QString wert = m_liste->item(i, 1) ? m_liste->item(i, 1)->text() : QString();
        if (auto *auswahl = qobject_cast<QComboBox *>(m_liste->cellWidget(i, 1)))
            wert = auswahl->currentText();
        werte.append({m_liste->item(i, 0) ? m_liste->item(i, 0)->text() : QString(), wert});
    }
    return werte;
}

QString TFormAuftragsDaten::status() const
{
    return m_status->currentMessage();
}

bool TFormAuftragsDaten::speichern()
{
    const QString datei = Auftragsdatei(m_ordner);
    if (!AuftragswerteSpeichern(datei, werte()))
        return false;
    m_status->showMessage(datei);
    return true;
}

void TFormAuftragsDaten::eintragNeu()
{
    const int zeile = m_liste->rowCount();
    m_liste->insertRow(zeile);
    zeileSetzen(zeile, QStringLiteral("Schlüssel"), QStringLiteral("Wert"));
    m_liste->setCurrentCell(zeile, 0);
}

void TFormAuftragsDaten::eintragEntfernen()
{
    const int zeile = m_liste->currentRow();
    if (zeile >= 0)
        m_liste->removeRow(zeile);
}
