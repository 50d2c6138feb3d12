#include "TForm1.h"

#include "TForm3.h"

#include "FTPAbgleich.h"
#include "SyncProtokoll.h"
#include "Synchronisation.h"
#include "TandrelProEinstellungen.h"

#include "DataSet.h"
#include "DataSetModel.h"
#include "M_Tabelle.h"

#include <FensterPosition.h>

#include <M_Operation.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPushButton *knopfMit(const QString &text, const QString &name, const QString &hinweis, QWidget *eltern)
{
    auto *k = new QPushButton(text, eltern);
    k->setObjectName(name);
    k->setToolTip(hinweis);
    return k;
}

QTableView *gitterMit(QWidget *eltern, const QString &name)
{
    auto *g = new QTableView(eltern);
    g->setObjectName(name);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setAlternatingRowColors(true);
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->verticalHeader()->setVisible(false);
    return g;
}

} // namespace

TForm1::TForm1(Synchronisation &sync, FTPAbgleich &ftp, const Befehlszeile &befehl, QWidget *parent)
    : QMainWindow(parent), m_sync(sync), m_ftp(ftp), m_befehl(befehl), m_stapel(befehl.ftp)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("TandrelPro - Synchronisation"));

    werkzeugleisteAufbauen();
    auto *zentrum = new QWidget(this);
    auto *spalten = new QVBoxLayout(zentrum);
    spalten->setContentsMargins(4, 4, 4, 4);
    m_hauptPanel = new QWidget(zentrum);
    auto *teile = new QHBoxLayout(m_hauptPanel);
    teile->setContentsMargins(0, 0, 0, 0);
    auto *trenner = new QSplitter(Qt::Horizontal, m_hauptPanel);
    trenner->addWidget(seiteAufbauen(1));
    trenner->addWidget(mitteAufbauen());
    trenner->addWidget(seiteAufbauen(2));
    trenner->setStretchFactor(0, 1);
    trenner->setStretchFactor(1, 0);
    trenner->setStretchFactor(2, 1);
    teile->addWidget(trenner);

    auto *hochkant = new QSplitter(Qt::Vertical, zentrum);
    hochkant->addWidget(m_hauptPanel);
    hochkant->addWidget(protokollAufbauen());
    hochkant->setStretchFactor(0, 4);
    hochkant->setStretchFactor(1, 1);
    spalten->addWidget(hochkant);
    setCentralWidget(zentrum);

    m_balken = new QProgressBar(this);
    m_balken->setMaximumWidth(260);
    m_balken->setTextVisible(false);
    m_balken->setVisible(false); // only while something runs
    m_geschwindigkeit = new QLabel(this);
    m_abbruch = new QPushButton(QStringLiteral("Abort"), this);
    m_abbruch->setObjectName(QStringLiteral("ButtonAbort"));
    m_abbruch->setVisible(false);
    connect(m_abbruch, &QPushButton::clicked, this, [this] { m_ftp.ftp().abbrechen(); });
    statusBar()->addPermanentWidget(m_geschwindigkeit);
    statusBar()->addPermanentWidget(m_abbruch);
    statusBar()->addPermanentWidget(m_balken);

    connect(&m_sync, &Synchronisation::seiteGeaendert, this, &TForm1::seiteAnzeigen);
    connect(&m_sync, &Synchronisation::seiteWirdGeschlossen, this, &TForm1::modelleLoesen);
    connect(&m_sync, &Synchronisation::laufGeaendert, this, [this](bool laeuft) {
        // The grids are detached while a pass runs.
        for (int n : {1, 2})
            laeuft ? modelleLoesen(n) : seiteAnzeigen(n);
        knoepfeFreigeben();
    });
    connect(&m_sync, &Synchronisation::fortschritt, this, [this](int wert, int maximum) {
        m_balken->setMaximum(qMax(1, maximum));
        m_balken->setValue(wert);
    });
    connect(&m_sync, &Synchronisation::laufGeaendert, m_balken, &QWidget::setVisible);
    connect(&m_sync.protokoll(), &SyncProtokoll::zeileHinzugefuegt, this, [this](const QString &zeile) {
        ProtokollBox->addItem(zeile);
        ProtokollBox->scrollToBottom();
    });
    for (const QString &zeile : m_sync.protokoll().zeilen())
        ProtokollBox->addItem(zeile);
    transferAnzeige();

    m_form3 = new TForm3(m_sync, m_ftp, this);
    connect(&m_ftp, &FTPAbgleich::formularAnfordern, this, [this] {
        if (!m_sync.unbeaufsichtigt() && m_form3 && !m_form3->isVisible())
            m_form3->zeigen();
    });

    if (m_stapel) {
        // The unattended FTP run: a small window with the log.
        m_hauptPanel->hide();
        for (QToolBar *leiste : findChildren<QToolBar *>())
            leiste->hide();
        resize(640, 360);
        setWindowTitle(QStringLiteral("TandrelPro - FTP-Synchronisation"));
    } else {
        resize(1280, 800);
        PositionMerken(this, true);
    }
    for (int n : {1, 2})
        seiteAnzeigen(n);
    knoepfeFreigeben();
}

TForm1::~TForm1() = default;

QPushButton *TForm1::knopf(const QString &objektName) const
{
    return findChild<QPushButton *>(objektName);
}

void TForm1::werkzeugleisteAufbauen()
{
    auto *leiste = addToolBar(QStringLiteral("Werkzeuge"));
    leiste->setObjectName(QStringLiteral("ToolBar1"));
    leiste->setMovable(false);
    leiste->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto aktion = [&](const QString &text, const QString &hinweis, auto handler, bool sperrbar) {
        QAction *a = leiste->addAction(text, this, handler);
        a->setToolTip(hinweis);
        if (sperrbar)
            m_sperrbar.append(leiste->widgetForAction(a));
        return a;
    };
    aktion(QStringLiteral("Beenden"), QStringLiteral("Programm beenden"), &TForm1::BeendenClick, false);
    QAction *mr = aktion(QStringLiteral("(S)"),
                         QStringLiteral("Merulin starten (S)| Merulin mit Dateiname 1 starten - Programm Beenden  (Parameter: /S)"),
                         &TForm1::ToolButtonMRClick, true);
    leiste->widgetForAction(mr)->setObjectName(QStringLiteral("ToolButtonMR"));
    aktion(QStringLiteral("Neu Laden"), QStringLiteral("Tabellen neu laden"), &TForm1::NeuLadenClick, true);
    aktion(QStringLiteral("Vorgang abbrechen"), QStringLiteral("Laufenden Vorgang abbrechen (Esc)"), &TForm1::AbbrechenClick, false);
    leiste->addSeparator();
    QAction *protokoll = aktion(QStringLiteral("FTP-Protokoll"), QStringLiteral("Protokoll anzeigen oder ausblenden"),
                                [this] { m_protokollPanel->setVisible(!m_protokollPanel->isVisible()); }, false);
    m_ftpProtokoll = qobject_cast<QToolButton *>(leiste->widgetForAction(protokoll));
    aktion(QStringLiteral("FTP-Einstellungen von Tabelle1"), QStringLiteral("FTP-Einstellungen der Tabelle 1"),
           [this] {
               if (m_form3)
                   m_form3->zeigen();
           },
           true);
    leiste->addSeparator();
    aktion(QStringLiteral("Info"), QStringLiteral("Programm-Info"), &TForm1::InfoClick, false);
    aktion(QStringLiteral("Hilfe"), QStringLiteral("Hilfe zur Synchronisation"), &TForm1::HilfeClick, false);
}

QWidget *TForm1::seiteAufbauen(int n)
{
    Seitenansicht &s = m_seiten.at(n - 1);
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("PanelTabelle%1").arg(n));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *spalte = new QVBoxLayout(panel);
    s.titel = new QLabel(QStringLiteral("Tabelle %1").arg(n), panel);
    QFont fett = s.titel->font();
    fett.setBold(true);
    fett.setPointSizeF(fett.pointSizeF() * 1.15);
    s.titel->setFont(fett);
    spalte->addWidget(s.titel);

    auto *leiste = new QHBoxLayout;
    auto *oeffnen = knopfMit(QStringLiteral("Öffnen..."), QStringLiteral("ButtonOeffnen%1").arg(n),
                             QStringLiteral("Datenbank öffnen..."), panel);
    auto *neu = knopfMit(QStringLiteral("Neu..."), QStringLiteral("ButtonNeu%1").arg(n),
                         QStringLiteral("Neue Haupttabelle erstellen..."), panel);
    auto *sortieren = knopfMit(QStringLiteral("Tabelle Sortieren"), QStringLiteral("ButtonSortieren%1").arg(n),
                               QStringLiteral("Die Arbeitskopie nach Suchfeld sortiert neu schreiben"), panel);
    connect(oeffnen, &QPushButton::clicked, this, [this, n] { OeffnenClick(n); });
    connect(neu, &QPushButton::clicked, this, [this, n] { NeuClick(n); });
    connect(sortieren, &QPushButton::clicked, this, [this, n] { SortierenClick(n); });
    leiste->addWidget(oeffnen);
    leiste->addWidget(neu);
    leiste->addWidget(sortieren);
    m_sperrbar << oeffnen << neu << sortieren;
    s.knoepfe << sortieren;
    if (n == 2) {
        auto *download = knopfMit(QStringLiteral("FTP-Download"), QStringLiteral("ButtonFTPDownload"),
                                  QStringLiteral("Tabelle 2 vom FTP-Server laden (Einstellungen von Tabelle 1)"), panel);
        connect(download, &QPushButton::clicked, this, &TForm1::FTPDownloadClick);
        leiste->addWidget(download);
        m_sperrbar << download;
    }
    leiste->addStretch();
    spalte->addLayout(leiste);

    auto *suchZeile = new QHBoxLayout;
    s.suche = new QLineEdit(panel);
    s.suche->setObjectName(QStringLiteral("EditSuche%1").arg(n));
    s.suche->setPlaceholderText(QStringLiteral("Suchen..."));
    s.suche->setClearButtonEnabled(true);
    s.suchFeld = new QComboBox(panel);
    s.suchFeld->setObjectName(QStringLiteral("ComboSuchfeld%1").arg(n));
    s.suchFeld->setToolTip(QStringLiteral("Suche im Feld"));
    s.suchFeld->setMinimumContentsLength(12);
    connect(s.suche, &QLineEdit::textChanged, this, [this, n](const QString &text) {
        m_sync.Suchen(n, m_seiten.at(n - 1).suchFeld->currentText(), text);
    });
    auto *suchLabel = new QLabel(QStringLiteral("Suche:"), panel);
    suchLabel->setBuddy(s.suche);
    suchZeile->addWidget(suchLabel);
    suchZeile->addWidget(s.suche, 1);
    suchZeile->addWidget(new QLabel(QStringLiteral("im Feld"), panel));
    suchZeile->addWidget(s.suchFeld);
    spalte->addLayout(suchZeile);

    s.pfad = new QLabel(panel);
    s.pfad->setObjectName(QStringLiteral("LabelPfad%1").arg(n));
    s.pfad->setTextInteractionFlags(Qt::TextSelectableByMouse);
    s.pfad->setWordWrap(true);
    spalte->addWidget(s.pfad);

    auto *stapel = new QSplitter(Qt::Vertical, panel);
    s.gitter = gitterMit(stapel, QStringLiteral("DBGrid%1").arg(n));
    connect(s.gitter, &QTableView::clicked, this, [this, n](const QModelIndex &i) { GitterClick(n, i.row()); });
    auto *loeschen = new QShortcut(QKeySequence::Delete, s.gitter, nullptr, nullptr, Qt::WidgetShortcut);
    connect(loeschen, &QShortcut::activated, this, [this, n] { GitterLoeschen(n); });
    stapel->addWidget(s.gitter);
    for (bool notiz : {false, true}) {
        auto *box = new QWidget(stapel);
        auto *v = new QVBoxLayout(box);
        v->setContentsMargins(0, 2, 0, 0);
        v->addWidget(new QLabel(notiz ? QStringLiteral("Notizen (nur lesen)") : QStringLiteral("Unterdatensätze (nur lesen)"), box));
        QTableView *g = gitterMit(box, (notiz ? QStringLiteral("DBGridN%1") : QStringLiteral("DBGridU%1")).arg(n));
        auto *weg = new QShortcut(QKeySequence::Delete, g, nullptr, nullptr, Qt::WidgetShortcut);
        connect(weg, &QShortcut::activated, this, [this, n, notiz] { UnterLoeschen(n, notiz); });
        v->addWidget(g);
        (notiz ? s.notizen : s.unter) = g;
        stapel->addWidget(box);
    }
    stapel->setStretchFactor(0, 3);
    stapel->setStretchFactor(1, 1);
    stapel->setStretchFactor(2, 1);
    spalte->addWidget(stapel, 1);
    s.anzahl = new QLabel(panel);
    spalte->addWidget(s.anzahl);
    return panel;
}

QWidget *TForm1::mitteAufbauen()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelMitte"));
    auto *spalte = new QVBoxLayout(panel);

    auto *richtung = new QGroupBox(QStringLiteral("Übertragen"), panel);
    auto *raster = new QGridLayout(richtung);
    auto *e11 = knopfMit(QStringLiteral("◄ Datensatz"), QStringLiteral("BitBtnE11"),
                         QStringLiteral("Aktuellen Datensatz von Tabelle 2 nach Tabelle 1 übertragen"), richtung);
    auto *e22 = knopfMit(QStringLiteral("Datensatz ►"), QStringLiteral("BitBtnE22"),
                         QStringLiteral("Aktuellen Datensatz von Tabelle 1 nach Tabelle 2 übertragen"), richtung);
    auto *a11 = knopfMit(QStringLiteral("◄◄ (&1)"), QStringLiteral("BitBtnA11"),
                         QStringLiteral("Alle Datensätze von Tabelle 2 nach Tabelle 1 (Parameter: /1)"), richtung);
    auto *a22 = knopfMit(QStringLiteral("(&2) ►►"), QStringLiteral("BitBtnA22"),
                         QStringLiteral("Alle Datensätze von Tabelle 1 nach Tabelle 2 (Parameter: /2)"), richtung);
    auto *a33 = knopfMit(QStringLiteral(" Start (&3)"), QStringLiteral("BitBtnA33"),
                         QStringLiteral("Beide Richtungen: Tabelle 2 auf 1, dann 1 auf 2 (Parameter: /3)"), richtung);
    connect(e11, &QPushButton::clicked, this, &TForm1::BitBtnE11Click);
    connect(e22, &QPushButton::clicked, this, &TForm1::BitBtnE22Click);
    connect(a11, &QPushButton::clicked, this, &TForm1::BitBtnA11Click);
    connect(a22, &QPushButton::clicked, this, &TForm1::BitBtnA22Click);
    connect(a33, &QPushButton::clicked, this, &TForm1::BitBtnA33Click);
    raster->addWidget(e11, 0, 0);
    raster->addWidget(e22, 0, 1);
    raster->addWidget(a11, 1, 0);
    raster->addWidget(a22, 1, 1);
    raster->addWidget(a33, 2, 0, 1, 2);
    spalte->addWidget(richtung);
    m_transferKnoepfe << e11 << e22 << a11 << a22 << a33;

    auto *optionen = new QGroupBox(QStringLiteral("Optionen"), panel);
    auto *o = new QVBoxLayout(optionen);
    CB_V = new QCheckBox(QStringLiteral("(V) Nur vorhandene"), optionen);
    CB_D = new QCheckBox(QStringLiteral("(D) Löschweitergabe"), optionen);
    CB_U = new QCheckBox(QStringLiteral("(U) Inkl. Untertabellen"), optionen);
    CB_B = new QCheckBox(QStringLiteral("(B) Tab. bereinigen+packen"), optionen);
    CB_V->setObjectName(QStringLiteral("CB_V"));
    CB_D->setObjectName(QStringLiteral("CB_D"));
    CB_U->setObjectName(QStringLiteral("CB_U"));
    CB_B->setObjectName(QStringLiteral("CB_B"));
    CB_V->setToolTip(QStringLiteral("Nur Datensätze aktualisieren, die in beiden Tabellen vorhanden sind; keine hinzufügen"));
    CB_D->setToolTip(QStringLiteral("In der Zieltabelle gelöschte Datensätze auch in der Quelle löschen"));
    CB_U->setToolTip(QStringLiteral("Unterdatensätze und Notizen einbeziehen"));
    CB_B->setToolTip(QStringLiteral("Nach dem Lauf in beide Richtungen bereinigen, beim Zurückkopieren packen"));
    CB_V->setChecked(m_sync.optionen.nurVorhandene || m_befehl.nurVorhandene);
    CB_D->setChecked(m_sync.optionen.loeschweitergabe || m_befehl.loeschweitergabe);
    CB_U->setChecked(m_sync.optionen.untertabellen || m_befehl.untertabellen);
    CB_B->setChecked(m_sync.optionen.bereinigen || m_befehl.bereinigen);
    for (QCheckBox *c : {CB_V, CB_D, CB_U, CB_B}) {
        o->addWidget(c);
        m_transferKnoepfe << c;
    }
    auto *aufbewahren = new QHBoxLayout;
    SpinEdit2 = new QSpinBox(optionen);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setRange(1, 120);
    SpinEdit2->setValue(TandrelProEinstellungenLesen().deleteIntervall);
    SpinEdit2->setToolTip(QStringLiteral("Monat ist mit 30 Tagen gerechnet"));
    auto *monate = new QLabel(QStringLiteral("Monate aufbewaren"), optionen);
    monate->setBuddy(SpinEdit2);
    monate->setToolTip(SpinEdit2->toolTip());
    aufbewahren->addWidget(SpinEdit2);
    aufbewahren->addWidget(monate, 1);
    o->addLayout(aufbewahren);
    spalte->addWidget(optionen);

    auto *felder = new QGroupBox(QStringLiteral("Felder"), panel);
    auto *f = new QVBoxLayout(felder);
    m_felder = new QListWidget(felder);
    m_felder->setObjectName(QStringLiteral("ListBoxFelder"));
    m_feldInfo = new QLabel(felder);
    connect(m_felder, &QListWidget::currentRowChanged, this, &TForm1::FeldlisteClick);
    f->addWidget(m_felder, 1);
    f->addWidget(m_feldInfo);
    spalte->addWidget(felder, 1);

    auto *bereinigen = knopfMit(QStringLiteral("(&B) Tabelle/n Bereinigen"), QStringLiteral("BitBtnBereinigen"),
                                QStringLiteral("Verwaiste Verknüpfungen und Unterdatensätze ohne Hauptsatz bereinigen"), panel);
    auto *zurueck = knopfMit(QStringLiteral("(&Z) Zurück kopieren"), QStringLiteral("BitBtnZureuckkopieren"),
                             QStringLiteral("Die Arbeitskopien an die Originalpfade zurückkopieren (Parameter: /Z)"), panel);
    auto *konflikte = knopfMit(QStringLiteral("Konflikte..."), QStringLiteral("ButtonKonflikte"),
                               QStringLiteral("Fassungen, die einen Konflikt verloren haben, ansehen und wiederherstellen"), panel);
    connect(bereinigen, &QPushButton::clicked, this, &TForm1::BitBtnBereinigenClick);
    connect(zurueck, &QPushButton::clicked, this, &TForm1::BitBtnZureuckkopierenClick);
    connect(konflikte, &QPushButton::clicked, this, &TForm1::KonflikteClick);
    m_einSeitenKnoepfe << bereinigen << zurueck << konflikte;
    spalte->addWidget(bereinigen);
    spalte->addWidget(konflikte);
    auto *warnung = new QLabel(QStringLiteral("Hinweis! Beim Zurückkopieren darf kein User mehr mit einer Anwendung auf die "
                                              "Datenbank zugreifen!"),
                               panel);
    warnung->setWordWrap(true);
    warnung->setStyleSheet(QStringLiteral("color: #a00000;"));
    spalte->addWidget(warnung);
    spalte->addWidget(zurueck);
    auto *hinweis = new QLabel(QStringLiteral("Hinweis! Die Dateien befinden sich im App-Data-Verz., Ihre Originaldaten sind "
                                              "unberührt am Originalpfad."),
                               panel);
    hinweis->setWordWrap(true);
    spalte->addWidget(hinweis);
    panel->setMaximumWidth(300);
    panel->setMinimumWidth(240);
    return panel;
}

QWidget *TForm1::protokollAufbauen()
{
    m_protokollPanel = new QWidget(this);
    auto *v = new QVBoxLayout(m_protokollPanel);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(QStringLiteral("Protokoll (Doppelklick speichert es als FTPprotokoll.txt und öffnet es)"),
                            m_protokollPanel));
    ProtokollBox = new QListWidget(m_protokollPanel);
    ProtokollBox->setObjectName(QStringLiteral("ProtokollBox"));
    ProtokollBox->setUniformItemSizes(true);
    connect(ProtokollBox, &QListWidget::itemDoubleClicked, this, &TForm1::ProtokollSpeichernUndOeffnen);
    v->addWidget(ProtokollBox);
    return m_protokollPanel;
}

void TForm1::transferAnzeige()
{
    FtpVerbindung &ftp = m_ftp.ftp();
    connect(&ftp, &FtpVerbindung::arbeitBeginn, this, [this](qint64 erwartet) {
        m_abbruch->setVisible(true);
        m_balken->setVisible(true);
        m_balken->setMaximum(erwartet > 0 ? int(qMin<qint64>(erwartet, INT_MAX)) : 0);
        m_balken->setValue(0);
        m_transferStart = QDateTime::currentMSecsSinceEpoch();
        m_transferHoch = erwartet > 0;
    });
    connect(&ftp, &FtpVerbindung::arbeit, this, [this](qint64 bisher) {
        const double sekunden = qMax<qint64>(1, QDateTime::currentMSecsSinceEpoch() - m_transferStart) / 1000.0;
        m_geschwindigkeit->setText((m_transferHoch ? QStringLiteral("Upload Speed: ") : QStringLiteral("Download Speed: "))
                                   + QLocale().toString(double(bisher) / 1024.0 / sekunden, 'f', 2) + QStringLiteral(" KB/s"));
        if (m_balken->maximum() > 0)
            m_balken->setValue(int(qMin<qint64>(bisher, m_balken->maximum())));
    });
    connect(&ftp, &FtpVerbindung::arbeitEnde, this, [this] {
        m_abbruch->setVisible(false);
        m_balken->setVisible(m_sync.syncLaeuft());
        m_balken->setMaximum(100);
        m_balken->setValue(0);
        statusBar()->showMessage(QStringLiteral("Status   : Transfer abgeschlossen"), 5000);
    });
    connect(&ftp, &FtpVerbindung::verbindungGeaendert, this, [this](bool verbunden) {
        statusBar()->showMessage(verbunden ? QStringLiteral("Status   : Verbunden") : QStringLiteral("Status   : Getrennt"));
    });
}

// --- State shown -----------------------------------------------------------------------

void TForm1::modelleLoesen(int n)
{
    Seitenansicht &v = m_seiten.at(n - 1);
    for (QTableView *g : {v.gitter, v.unter, v.notizen})
        g->setModel(nullptr);
    for (engine::DataSetModel *&m : {std::ref(v.modell), std::ref(v.unterModell), std::ref(v.notizModell)}) {
        delete m;
        m = nullptr;
    }
}

void TForm1::seiteAnzeigen(int n)
{
    modelleLoesen(n);
    Seitenansicht &v = m_seiten.at(n - 1);
    const SyncSeite &s = m_sync.seite(n);
    if (!s.istOffen()) {
        v.titel->setText(QStringLiteral("Tabelle %1").arg(n));
        v.pfad->setText(QStringLiteral("(keine Datenbank geöffnet)"));
        v.pfad->setToolTip(QString());
        v.anzahl->clear();
    } else {
        v.titel->setText(QStringLiteral("Tabelle %1 - [%2]").arg(n).arg(s.datei));
        v.pfad->setText(s.arbeitsPfad());
        v.pfad->setToolTip(s.heimPfad());
        v.modell = new engine::DataSetModel(s.anzeige(), this);
        v.unterModell = new engine::DataSetModel(s.unter.get(), this);
        v.notizModell = new engine::DataSetModel(s.notizen.get(), this);
        v.gitter->setModel(v.modell);
        v.unter->setModel(v.unterModell);
        v.notizen->setModel(v.notizModell);
        // The search text names the record: it stands right after the identifier.
        const int suchfeld = int(s.anzeige()->fieldNames().indexOf(QStringLiteral("Suchfeld")));
        if (suchfeld > 1)
            v.gitter->horizontalHeader()->moveSection(v.gitter->horizontalHeader()->visualIndex(suchfeld), 1);
        v.gitter->setColumnWidth(suchfeld, v.gitter->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 28);
        const int zeile = s.anzeige()->isEmpty() ? -1 : s.anzeige()->recordNumber() - 1;
        if (zeile >= 0)
            v.gitter->selectRow(zeile);
        v.anzahl->setText(QStringLiteral("%1 Datensätze").arg(s.anzeige()->recordCount()));
        const QString gewaehlt = v.suchFeld->currentText();
        if (v.suchFeld->count() != s.haupt->fieldCount()) {
            const QSignalBlocker sperre(v.suchFeld);
            v.suchFeld->clear();
            v.suchFeld->addItems(s.haupt->fieldNames());
            const QString spalte = gewaehlt.isEmpty() ? TandrelProEinstellungenLesen().spalte : gewaehlt;
            v.suchFeld->setCurrentText(s.haupt->hasField(spalte) ? s.haupt->fieldDef(spalte).name : QStringLiteral("Suchfeld"));
        }
    }
    feldlisteFuellen();
    knoepfeFreigeben();
}

void TForm1::feldlisteFuellen()
{
    const SyncSeite &s = m_sync.seite(1).istOffen() ? m_sync.seite(1) : m_sync.seite(2);
    const QStringList namen = s.istOffen() ? s.haupt->fieldNames() : QStringList();
    QStringList bisher;
    for (int i = 0; i < m_felder->count(); ++i)
        bisher.append(m_felder->item(i)->text());
    if (bisher == namen)
        return;
    const QSignalBlocker sperre(m_felder);
    m_felder->clear();
    m_felder->addItems(namen);
    const int spalte = int(namen.indexOf(TandrelProEinstellungenLesen().spalte));
    if (spalte >= 0)
        m_felder->setCurrentRow(spalte);
}

void TForm1::knoepfeFreigeben()
{
    const bool laeuft = m_sync.syncLaeuft();
    const bool beide = m_sync.seite(1).istOffen() && m_sync.seite(2).istOffen();
    const bool eine = m_sync.seite(1).istOffen() || m_sync.seite(2).istOffen();
    for (QWidget *w : std::as_const(m_sperrbar))
        w->setEnabled(!laeuft);
    for (QWidget *w : std::as_const(m_transferKnoepfe))
        w->setEnabled(!laeuft && beide);
    for (QWidget *w : std::as_const(m_einSeitenKnoepfe))
        w->setEnabled(!laeuft && eine);
    for (int n : {1, 2})
        for (QWidget *w : std::as_const(m_seiten.at(n - 1).knoepfe))
            w->setEnabled(!laeuft && m_sync.seite(n).istOffen());
    if (SpinEdit2)
        SpinEdit2->setEnabled(!laeuft);
}

// --- Start and end ---------------------------------------------------------------------

void TForm1::closeEvent(QCloseEvent *event)
{
    m_sync.stoppen();
    m_ftp.ftp().abbrechen();
    if (m_sync.syncLaeuft()) {
        // The running step ends at its next record or transfer block; then the window closes.
        event->ignore();
        QTimer::singleShot(100, this, &QWidget::close);
        return;
    }
    const SyncSeite &eins = m_sync.seite(1);
    if (!eins.datei.isEmpty() && !(m_stapel && eins.istOffen() && !eins.haupt->isEmpty()))
        DateiSpeichern(eins.heimOrdner, eins.datei);
    if (m_form3)
        m_form3->close();
    m_ftp.SperreFreigeben();
    for (int n : {1, 2})
        modelleLoesen(n);
    m_sync.seite(1).datensaetzeSchliessen();
    m_sync.seite(2).datensaetzeSchliessen();
    event->accept();
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        AbbrechenClick();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
