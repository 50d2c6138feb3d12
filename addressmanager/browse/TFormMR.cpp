// Construction of the main window: list area, page bar, banner, pages and status bar.

#include "TFormMR.h"

#include "DM1.h"
#include "DataSet.h"
#include "DataSetModel.h"
#include "DatensatzNavigator.h"
#include "FeldBindung.h"
#include "M_LogDatei.h"
#include "M_Seiten.h"
#include "Seitenpanel.h"
#include "TerminSeiten.h"
#include "TJahrestagListe.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using engine::DataSet;

TFormMR::TFormMR(TDM &dm, QWidget *parent)
    : QMainWindow(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("FormMR"));
    setWindowTitle(dm.anwendungstitel());
    setAcceptDrops(true);
    setMinimumSize(900, 600);
    oberflaecheAufbauen();
    m_dm.setBeobachter(this);
    listeVerbinden();
    AKTIV_FESTLEGUNG(m_dm.Table1.get());
}

TFormMR::~TFormMR()
{
    m_dm.setBeobachter(nullptr);
    if (m_listenBeobachter >= 0)
        m_dm.Table_Liste->removeListener(m_listenBeobachter);
    if (m_hauptBeobachter >= 0)
        m_dm.Table1->removeListener(m_hauptBeobachter);
    // The pages' bindings listen to the data module's data sets: they go before it does.
    delete m_seiten;
    m_seiten = nullptr;
}

void TFormMR::oberflaecheAufbauen()
{
    auto *teiler = new QSplitter(Qt::Horizontal, this);
    teiler->setObjectName(QStringLiteral("Splitter1"));
    teiler->addWidget(listenbereichAufbauen());

    auto *haupt = new QWidget(teiler);
    haupt->setObjectName(QStringLiteral("PanelHaupt"));
    auto *spalte = new QVBoxLayout(haupt);
    spalte->setContentsMargins(2, 2, 2, 2);
    spalte->addWidget(seitenleisteAufbauen());
    spalte->addWidget(bannerAufbauen());
    m_problem = new QLabel(QStringLiteral("Es ist keine Adressdatenbank geöffnet. Bitte öffnen oder erstellen Sie eine "
                                          "Datenbank über das Menü \"Datei\"."),
                           haupt);
    m_problem->setObjectName(QStringLiteral("PanelProblem"));
    m_problem->setWordWrap(true);
    m_problem->setVisible(false);
    spalte->addWidget(m_problem);
    m_seiten = new QStackedWidget(haupt);
    m_seiten->setObjectName(QStringLiteral("Seiten"));
    spalte->addWidget(m_seiten, 1);
    seitenAufbauen();
    teiler->addWidget(haupt);
    teiler->setStretchFactor(0, 1);
    teiler->setStretchFactor(1, 3);
    setCentralWidget(teiler);
    statusleisteAufbauen();
    menueAufbauen();
}

QWidget *TFormMR::listenbereichAufbauen()
{
    auto *links = new QWidget(this);
    links->setObjectName(QStringLiteral("PanelLinks"));
    auto *spalte = new QVBoxLayout(links);
    spalte->setContentsMargins(2, 2, 2, 2);
    m_suche = new QLineEdit(links);
    m_suche->setObjectName(QStringLiteral("EditSuch"));
    m_suche->setPlaceholderText(QStringLiteral("Schnellsuche"));
    spalte->addWidget(m_suche);
    m_liste = new QTableView(links);
    m_liste->setObjectName(QStringLiteral("DBGrid1"));
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->verticalHeader()->hide();
    m_liste->horizontalHeader()->setStretchLastSection(true);
    spalte->addWidget(m_liste, 1);
    m_listenNavigator = new DatensatzNavigator(links);
    m_listenNavigator->setObjectName(QStringLiteral("DBNavigatorListe"));
    m_listenNavigator->setSichtbar({DatensatzNavigator::Knopf::Erster, DatensatzNavigator::Knopf::Vorheriger,
                                    DatensatzNavigator::Knopf::Naechster, DatensatzNavigator::Knopf::Letzter});
    connect(m_listenNavigator, &DatensatzNavigator::geklickt, this, &TFormMR::listeBewegen);
    spalte->addWidget(m_listenNavigator);

    m_suchTimer = new QTimer(this);
    m_suchTimer->setSingleShot(true);
    m_suchTimer->setInterval(900); // the typing pause before the quick search runs
    connect(m_suchTimer, &QTimer::timeout, this, &TFormMR::schnellsucheAusfuehren);
    connect(m_suche, &QLineEdit::textEdited, m_suchTimer, qOverload<>(&QTimer::start));
    connect(m_suche, &QLineEdit::returnPressed, this, &TFormMR::schnellsucheAusfuehren);
    return links;
}

QWidget *TFormMR::seitenleisteAufbauen()
{
    auto *leiste = new QWidget(this);
    leiste->setObjectName(QStringLiteral("ToolBarSeiten"));
    auto *reihe = new QHBoxLayout(leiste);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->setSpacing(1);
    for (int seite = 1; seite <= 15; ++seite) {
        auto *knopf = new QToolButton(leiste);
        knopf->setObjectName(QStringLiteral("TB%1").arg(seite));
        knopf->setText(Seitenname(seite));
        knopf->setCheckable(true);
        knopf->setAutoExclusive(true);
        knopf->setAutoRaise(true);
        connect(knopf, &QToolButton::clicked, this, [this, seite] { Seitenwechsel(seite); });
        reihe->addWidget(knopf);
        m_knopf[seite] = knopf;
    }
    reihe->addStretch();
    return leiste;
}

QWidget *TFormMR::bannerAufbauen()
{
    auto *banner = new QWidget(this);
    banner->setObjectName(QStringLiteral("PanelBanner"));
    auto *reihe = new QHBoxLayout(banner);
    reihe->setContentsMargins(0, 0, 0, 0);
    m_banner = new QLabel(banner);
    m_banner->setObjectName(QStringLiteral("LabelAktiv"));
    m_banner->setAutoFillBackground(true);
    m_banner->setMinimumWidth(130);
    m_banner->setAlignment(Qt::AlignCenter);
    reihe->addWidget(m_banner);
    m_titel = new QLabel(banner);
    m_titel->setObjectName(QStringLiteral("LabelTitel"));
    reihe->addWidget(m_titel, 1);
    m_bannerId = new QLabel(banner);
    m_bannerId->setObjectName(QStringLiteral("LabelID"));
    reihe->addWidget(m_bannerId);
    m_bannerZeit = new QLabel(banner);
    m_bannerZeit->setObjectName(QStringLiteral("LabelZeit"));
    reihe->addWidget(m_bannerZeit);

    m_neu = new QPushButton(QStringLiteral("Neu"), banner);
    m_neu->setObjectName(QStringLiteral("BitBtnNew"));
    connect(m_neu, &QPushButton::clicked, this, &TFormMR::Action_TabelleH_Datensatz_NeuExecute);
    reihe->addWidget(m_neu);
    auto *bearbeiten = new QPushButton(QStringLiteral("Bearbeiten"), banner);
    bearbeiten->setObjectName(QStringLiteral("BitBtnEdit"));
    bearbeiten->setToolTip(QStringLiteral("Kompletter Datensatzinhalt"));
    connect(bearbeiten, &QPushButton::clicked, this, [this] {
        switch (aktivArt()) {
        case AktivArt::Haupt: Hauptdatensatz_bearbeiten(); break;
        case AktivArt::Unter: Unterdatensatz_bearbeiten(); break;
        case AktivArt::Link: Linkdatensatz_bearbeiten(); break;
        }
    });
    reihe->addWidget(bearbeiten);
    m_navigator = new DatensatzNavigator(banner);
    m_navigator->setObjectName(QStringLiteral("DBNavigator"));
    connect(m_navigator, &DatensatzNavigator::geklickt, this, &TFormMR::navigatorGeklickt);
    reihe->addWidget(m_navigator);
    return banner;
}

void TFormMR::statusleisteAufbauen()
{
    const int breiten[6] = {90, 60, 130, 160, 90, 50};
    for (int i = 0; i < 6; ++i) {
        m_status[i] = new QLabel(this);
        m_status[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        m_status[i]->setMinimumWidth(breiten[i]);
        statusBar()->addWidget(m_status[i], i == 5 ? 1 : 0);
    }
    m_status[0]->setAutoFillBackground(true);
    QPalette farbe = m_status[0]->palette();
    farbe.setColor(QPalette::Window, QColor(0, 64, 128));
    farbe.setColor(QPalette::WindowText, Qt::white);
    m_status[0]->setPalette(farbe);
    m_status[2]->setText(QStringLiteral("Abfrage: *"));
}

void TFormMR::menueAufbauen()
{
    QMenu *seiteMenue = menuBar()->addMenu(QStringLiteral("Seite"));
    for (int seite = 1; seite <= 15; ++seite) {
        QAction *a = seiteMenue->addAction(Seitenname(seite));
        a->setObjectName(QStringLiteral("MenuSeite%1").arg(seite));
        connect(a, &QAction::triggered, this, [this, seite] { Seitenwechsel(seite); });
        m_seitenAktion[seite] = a;
    }
    QMenu *satz = menuBar()->addMenu(QStringLiteral("Datensatz"));
    auto aktion = [&](const QString &text, auto tun) {
        QAction *a = satz->addAction(text);
        connect(a, &QAction::triggered, this, tun);
        return a;
    };
    aktion(QStringLiteral("HauptT. Datensatz Neu"), [this] {
        AKTIV_FESTLEGUNG(m_dm.Table1.get());
        Action_TabelleH_Datensatz_NeuExecute();
    });
    aktion(QStringLiteral("UnterT. Datensatz Neu"), [this] { Action_TabelleH_Datensatz_NeuExecute(); });
    aktion(QStringLiteral("HauptT. aktuelle Adresse löschen"), [this] { Adresseloeschen(); });
    aktion(QStringLiteral("UnterT. Datensatz löschen"), [this] { Action_TabelleU_Untertabelle_DatensatzloeschenExecute(); });
    aktion(QStringLiteral("Datensatz duplizieren"), [this] { DatensatzDuplizieren(); })
        ->setToolTip(QStringLiteral("gleichen Datensatz nochmal erstellen"));
    aktion(QStringLiteral("LinkT. Hauptdatensatz suchen"), [this] { Hauptdatensatzsuchen(); });
    m_termine->menueAufbauen();
    optionenMenueAufbauen();
}

void TFormMR::seitenAufbauen()
{
    for (int seite = 1; seite <= 15; ++seite) {
        auto *panel = new Seitenpanel(m_dm, seite, m_seiten);
        m_panel[seite] = panel;
        m_seiten->addWidget(panel);
        for (FeldBindung *b : panel->bindungen()) {
            b->fokusErhalten = [this](DataSet *ds) { NavigatorWechsel(ds); };
            b->anfuegenErlaubt = [this] { return LeereTabelleAnfuegen(m_seite); };
            b->vorBearbeitung = [this](DataSet &ds) { return vorBearbeitung(ds); };
        }
        seitenKnoepfeAufbauen(*panel);
    }
    m_panel[12]->hinweisZeigen(QStringLiteral("Hier erscheinen die Dokumente des Personen-Ordners, sobald die "
                                              "Dokumentfunktionen verfügbar sind."));
    tabellenseiteAufbauen(*m_panel[15]);
    termineAufbauen();
}

// Pages 13 and 14 show the appointment frames instead of fields; the anniversary list stays
// in view below the address list.
void TFormMR::termineAufbauen()
{
    for (int seite : {13, 14}) {
        for (auto *felder : m_panel[seite]->findChildren<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly))
            felder->hide();
    }
    m_termine = new TerminSeiten(m_dm, *this, *m_panel[13], *m_panel[14]);
    m_termine->aktuelleSeite = [this] { return m_seite; };
    m_termine->seiteZeigen = [this](int seite) { SeitenwechselStart(seite); };
    m_termine->personZeigen = [this](const QString &id) { AdresseAufsuchen(id); };
    m_termine->listeAusSql = [this](const QString &sql, const QString &name) { return listeAusSql(sql, name); };
    connect(this, &TFormMR::seiteGewechselt, m_termine, &TerminSeiten::seiteGewechselt);
    m_termine->LBGeburtstag->setMaximumHeight(120);
    m_liste->parentWidget()->layout()->addWidget(m_termine->LBGeburtstag);
}

void TFormMR::jahrestagBlinken(bool an)
{
    if (m_termine)
        m_termine->jahrestagBlinken(an);
}

void TFormMR::seitenKnoepfeAufbauen(Seitenpanel &panel)
{
    const int seite = panel.seite();
    auto *reihe = qobject_cast<QHBoxLayout *>(panel.knopfLeiste()->layout());
    auto knopf = [&](const char *name, const QString &text, const QString &hinweis, auto tun) {
        auto *b = new QPushButton(text, panel.knopfLeiste());
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hinweis);
        connect(b, &QPushButton::clicked, this, tun);
        reihe->insertWidget(reihe->count() - 1, b);
        return b;
    };
    if (seite >= 3 && seite <= 8) {
        knopf("ButtonScroll", QStringLiteral("Standard"), QStringLiteral("Immer auf diesen Standardeintrag scrollen"),
              [this] { StandardSetzen(); });
        knopf("ButtonLinkSuchen", QStringLiteral("LinkT. Hauptdatensatz suchen"), QString(),
              [this] { Hauptdatensatzsuchen(); });
    }
    if (seite == 4 || seite == 6) {
        const QString hinweis = seite == 4
            ? QStringLiteral("Daten zu Kontakt kopieren|Kontakt ebenfalls anlegen/aktualisieren (vorhandener Eintrag "
                             "wird überschrieben)")
            : QStringLiteral("Daten zur Arbeitsstelle kopieren|Arbeitsstelle ebenfalls anlegen/aktualisieren "
                             "(vorhandener Eintrag wird überschrieben)");
        QPushButton *b = knopf("ToolButtonUebertrag", QStringLiteral("Übertrag"), hinweis.section(QLatin1Char('|'), 1),
                               [this] { Uebertragen(); });
        b->setStatusTip(hinweis);
    }
    if (seite == 1 || seite == 3) {
        const QString name = (seite == 1 ? QStringLiteral("H_") : QStringLiteral("A_")) + QStringLiteral("ID_PF");
        if (auto *pf = panel.findChild<QCheckBox *>(name))
            connect(pf, &QCheckBox::clicked, this, [this](bool an) { PF_Ausfuellen(an); });
    }
    if (QTableView *liste = panel.unterListe()) {
        connect(liste, &QTableView::customContextMenuRequested, this,
                [this, liste](const QPoint &punkt) { unterlistenMenue(liste->viewport()->mapToGlobal(punkt)); });
    }
}

void TFormMR::tabellenseiteAufbauen(Seitenpanel &panel)
{
    auto *teiler = new QSplitter(Qt::Vertical, &panel);
    teiler->setObjectName(QStringLiteral("Panel11"));
    m_gitterHaupt = new QTableView(teiler);
    m_gitterHaupt->setObjectName(QStringLiteral("DBGridHaupt"));
    m_gitterUnter = new QTableView(teiler);
    m_gitterUnter->setObjectName(QStringLiteral("DBGridUnter"));
    for (QTableView *g : {m_gitterHaupt, m_gitterUnter}) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(1, 1);
    panel.layout()->addWidget(teiler);
    connect(m_gitterHaupt, &QTableView::clicked, this, [this](const QModelIndex &index) {
        if (m_dm.Table1->isActive() && index.row() + 1 != m_dm.Table1->recordNumber())
            m_dm.Table1->setRecordNumber(index.row() + 1);
    });
    connect(m_gitterUnter, &QTableView::clicked, this, [this](const QModelIndex &index) {
        if (m_dm.TableU->isActive())
            m_dm.TableU->setRecordNumber(index.row() + 1);
    });
}

void TFormMR::listeVerbindenModell()
{
    m_listenModell = new engine::DataSetModel(m_dm.Table_Liste.get(), this);
    m_liste->setModel(m_listenModell);
    auto spalten = [this] {
        for (int c = 0; c < m_listenModell->columnCount(); ++c)
            m_liste->setColumnHidden(c, m_listenModell->headerData(c, Qt::Horizontal).toString()
                                            != QLatin1String("Suchfeld"));
        listenAuswahlFolgen();
    };
    connect(m_listenModell, &QAbstractItemModel::modelReset, this, spalten);
    spalten();
}

void TFormMR::listeVerbinden()
{
    listeVerbindenModell();
    connect(m_liste, &QTableView::clicked, this, [this](const QModelIndex &index) { listenZeileGewaehlt(index.row()); });
    m_listenBeobachter = m_dm.Table_Liste->addListener([this](DataSet &, DataSet::Change aenderung) {
        if (aenderung == DataSet::Change::CurrentMoved || aenderung == DataSet::Change::Reset
            || aenderung == DataSet::Change::Opened)
            listenAuswahlFolgen();
    });
    m_hauptBeobachter = m_dm.Table1->addListener([this](DataSet &ds, DataSet::Change aenderung) {
        if (aenderung == DataSet::Change::StateChanged || aenderung == DataSet::Change::RecordChanged)
            bannerAktualisieren();
        if (aenderung == DataSet::Change::CurrentMoved && m_seite == 15 && m_gitterHaupt->model() && ds.isActive())
            m_gitterHaupt->selectRow(ds.recordNumber() - 1);
    });
}

void TFormMR::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TFormMR::dropEvent(QDropEvent *event)
{
    QStringList pfade;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            pfade << url.toLocalFile();
    }
    if (!pfade.isEmpty()) {
        event->acceptProposedAction();
        emit dateienAbgelegt(pfade);
    }
}

void TFormMR::closeEvent(QCloseEvent *event)
{
    if (!m_dm.datenbankOrdner().isEmpty())
        ProtokollKuerzen(3500, 1000);
    m_dm.AnstehendePosten({m_dm.TableA.get(), m_dm.TableU.get(), m_dm.TableN.get(), m_dm.Table1.get()});
    event->accept();
}

// --- TDMBeobachter -------------------------------------------------------------------------

void TFormMR::titelSetzen(const QString &titel)
{
    setWindowTitle(titel);
}

void TFormMR::statusleiste(const QString &auswahl, const QString &satzNummer)
{
    m_status[3]->setText(auswahl);
    m_status[4]->setText(satzNummer);
}

void TFormMR::anwendungBeenden()
{
    emit beendenAngefordert();
    close();
}

void TFormMR::hauptfensterSchliessen()
{
    emit beendenAngefordert();
    close();
}

bool TFormMR::anredeAusAnsicht(QString &anrede)
{
    (void)anrede;
    return false; // the bound edit writes every keystroke through: the field is what is seen
}

QString TFormMR::statusText(int panel) const
{
    return (panel >= 0 && panel < 6) ? m_status[panel]->text() : QString();
}

void TFormMR::problemPanel(bool sichtbar)
{
    m_problem->setVisible(sichtbar);
}

bool TFormMR::problemPanelSichtbar() const
{
    return !m_problem->isHidden();
}

QWidget *TFormMR::seitenWidget(int seite) const
{
    return (seite >= 1 && seite <= 15) ? m_panel[seite] : nullptr;
}

QToolButton *TFormMR::seitenKnopf(int seite) const
{
    return (seite >= 1 && seite <= 15) ? m_knopf[seite] : nullptr;
}
