// Construction of the main window: list area, page bar, banner, pages and status bar.

#include "TFormMR.h"

#include "DM1.h"
#include "DataSet.h"
#include "DataSetModel.h"
#include "DatensatzNavigator.h"
#include "FeldBindung.h"
#include "Funktionsbereich.h"
#include "Listenbereich.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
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
    if (m_dm.AlleOpen())
        m_listenbereich->datenbankGeoeffnet();
    m_funktionen = new Funktionsbereich(*this);
    korrespondenzVerbinden();
    EinstellungenImmer();
}

TFormMR::~TFormMR()
{
    m_dm.setBeobachter(nullptr);
    if (m_aktivBeobachtet)
        m_aktivBeobachtet->removeListener(m_aktivBeobachter);
    if (m_listenBeobachter >= 0)
        m_dm.Table_Liste->removeListener(m_listenBeobachter);
    if (m_hauptBeobachter >= 0)
        m_dm.Table1->removeListener(m_hauptBeobachter);
    qDeleteAll(m_privatBindungen);
    m_privatBindungen.clear();
    // The pages' bindings listen to the data module's data sets: they go before it does.
    delete m_seiten;
    m_seiten = nullptr;
    delete m_rechts;
    m_rechts = nullptr;
}

void TFormMR::oberflaecheAufbauen()
{
    m_teiler = new QSplitter(Qt::Horizontal, this);
    m_teiler->setObjectName(QStringLiteral("Splitter1"));
    m_teiler->setChildrenCollapsible(false);
    m_links = listenbereichAufbauen();
    m_teiler->addWidget(m_links);

    auto *haupt = new QWidget(m_teiler);
    haupt->setObjectName(QStringLiteral("PanelHaupt"));
    haupt->setMinimumWidth(480);
    auto *spalte = new QVBoxLayout(haupt);
    spalte->setContentsMargins(2, 2, 2, 2);
    spalte->addWidget(bannerAufbauen());
    m_problem = new QLabel(QStringLiteral("Es ist keine Adressdatenbank geöffnet. Bitte öffnen oder erstellen Sie eine "
                                          "Datenbank über das Menü \"Datei\"."),
                           haupt);
    m_problem->setObjectName(QStringLiteral("PanelProblem"));
    m_problem->setWordWrap(true);
    m_problem->setVisible(false);
    spalte->addWidget(m_problem);
    auto *mitte = new QHBoxLayout;
    mitte->setContentsMargins(0, 0, 0, 0);
    mitte->addWidget(seitenleisteAufbauen(), 0, Qt::AlignTop);
    m_seiten = new QStackedWidget(haupt);
    m_seiten->setObjectName(QStringLiteral("Seiten"));
    mitte->addWidget(m_seiten, 1);
    spalte->addLayout(mitte, 1);
    seitenAufbauen();
    m_teiler->addWidget(haupt);
    m_rechts = rechtsAufbauen();
    m_teiler->addWidget(m_rechts);
    m_teiler->setStretchFactor(0, 0);
    m_teiler->setStretchFactor(1, 1);
    m_teiler->setStretchFactor(2, 0);
    // On a small screen the right-hand panel gives way to the record area.
    m_teiler->setCollapsible(2, true);
    connect(m_teiler, &QSplitter::splitterMoved, this, [this] {
        if (m_links->width() > 0)
            m_listenBreite = m_links->width();
        Splitter1Moved();
    });
    setCentralWidget(m_teiler);
    statusleisteAufbauen();
    menueAufbauen();
}

QWidget *TFormMR::listenbereichAufbauen()
{
    auto *links = new QWidget(this);
    links->setObjectName(QStringLiteral("PanelLinks"));
    links->setMinimumWidth(150);
    auto *spalte = new QVBoxLayout(links);
    spalte->setContentsMargins(2, 2, 2, 2);
    m_listenbereich = new Listenbereich(*this, m_dm);
    spalte->addWidget(m_listenbereich->kopfAufbauen(links));
    m_liste = new QTableView(links);
    m_liste->setObjectName(QStringLiteral("DBGrid1"));
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->setWordWrap(false);
    m_liste->setTextElideMode(Qt::ElideRight);
    m_liste->verticalHeader()->hide();
    m_liste->verticalHeader()->setDefaultSectionSize(m_liste->fontMetrics().height() + 6);
    m_liste->horizontalHeader()->setStretchLastSection(true);
    m_liste->installEventFilter(this);
    spalte->addWidget(m_liste, 1);
    m_listenNavigator = new DatensatzNavigator(links);
    m_listenNavigator->setObjectName(QStringLiteral("DBNavigatorListe"));
    m_listenNavigator->setSichtbar({DatensatzNavigator::Knopf::Erster, DatensatzNavigator::Knopf::Vorheriger,
                                    DatensatzNavigator::Knopf::Naechster, DatensatzNavigator::Knopf::Letzter});
    // Hidden on pages 13 to 15 without the list moving.
    QSizePolicy halten = m_listenNavigator->sizePolicy();
    halten.setRetainSizeWhenHidden(true);
    m_listenNavigator->setSizePolicy(halten);
    connect(m_listenNavigator, &DatensatzNavigator::geklickt, this, &TFormMR::listeBewegen);
    spalte->addWidget(m_listenNavigator);
    spalte->addWidget(m_listenbereich->fussAufbauen(links));
    return links;
}

QWidget *TFormMR::seitenleisteAufbauen()
{
    auto *leiste = new QWidget(this);
    leiste->setObjectName(QStringLiteral("ToolBarSeiten"));
    auto *spalte = new QVBoxLayout(leiste);
    spalte->setContentsMargins(0, 0, 2, 0);
    spalte->setSpacing(1);
    int breite = 0;
    for (int seite = 1; seite <= 15; ++seite) {
        auto *knopf = new QToolButton(leiste);
        knopf->setObjectName(QStringLiteral("TB%1").arg(seite));
        knopf->setText(Seitenname(seite));
        knopf->setToolTip(QStringLiteral("Seite %1").arg(seite));
        knopf->setCheckable(true);
        knopf->setAutoExclusive(true);
        knopf->setAutoRaise(true);
        knopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
        connect(knopf, &QToolButton::clicked, this, [this, seite] { Seitenwechsel(seite); });
        spalte->addWidget(knopf);
        m_knopf[seite] = knopf;
        breite = qMax(breite, knopf->sizeHint().width());
    }
    // One width for all, so that every caption fits and the bar never moves.
    for (int seite = 1; seite <= 15; ++seite)
        m_knopf[seite]->setFixedWidth(breite + 8);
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
    m_titel->setMinimumWidth(1); // title and stamps give way before the buttons do
    reihe->addWidget(m_titel, 1);
    m_idPanel = new QWidget(banner);
    m_idPanel->setObjectName(QStringLiteral("PanelID"));
    // Identifier above the time stamps, in a smaller font: the banner keeps room for its buttons.
    auto *idReihe = new QVBoxLayout(m_idPanel);
    idReihe->setContentsMargins(0, 0, 0, 0);
    idReihe->setSpacing(0);
    QFont klein = m_idPanel->font();
    klein.setPointSizeF(klein.pointSizeF() * 0.85);
    m_idPanel->setFont(klein);
    m_bannerId = new QLabel(m_idPanel);
    m_bannerId->setObjectName(QStringLiteral("LabelID"));
    m_bannerId->setTextInteractionFlags(Qt::TextSelectableByMouse);
    idReihe->addWidget(m_bannerId);
    m_bannerZeit = new QLabel(m_idPanel);
    m_bannerZeit->setObjectName(QStringLiteral("LabelZeit"));
    idReihe->addWidget(m_bannerZeit);
    m_idPanel->setMinimumWidth(1);
    reihe->addWidget(m_idPanel);

    m_neu = new QPushButton(QStringLiteral("Neu"), banner);
    m_neu->setObjectName(QStringLiteral("BitBtnNew"));
    connect(m_neu, &QPushButton::clicked, this, &TFormMR::Action_TabelleH_Datensatz_NeuExecute);
    reihe->addWidget(m_neu);
    m_bearbeiten = new QPushButton(QStringLiteral("Bearbeiten"), banner);
    m_bearbeiten->setObjectName(QStringLiteral("BitBtnEdit"));
    m_bearbeiten->setToolTip(QStringLiteral("Kompletter Datensatzinhalt"));
    connect(m_bearbeiten, &QPushButton::clicked, this, [this] {
        switch (aktivArt()) {
        case AktivArt::Haupt: Hauptdatensatz_bearbeiten(); break;
        case AktivArt::Unter: Unterdatensatz_bearbeiten(); break;
        case AktivArt::Link: Linkdatensatz_bearbeiten(); break;
        }
    });
    reihe->addWidget(m_bearbeiten);
    m_weitereDaten = new QToolButton(banner);
    m_weitereDaten->setObjectName(QStringLiteral("ButtonWeitereDaten"));
    m_weitereDaten->setText(QStringLiteral("Weitere Daten"));
    m_weitereDaten->setToolTip(QStringLiteral("Feldgruppe des aktiven Datensatzes bearbeiten"));
    m_weitereDaten->setPopupMode(QToolButton::InstantPopup);
    m_weitereDaten->setMenu(new QMenu(m_weitereDaten));
    connect(m_weitereDaten->menu(), &QMenu::aboutToShow, this, &TFormMR::weitereDatenMenue);
    reihe->addWidget(m_weitereDaten);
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
    QMenu *bearbeiten = menuBar()->addMenu(QStringLiteral("Bearbeiten"));
    bearbeiten->setObjectName(QStringLiteral("MenuBearbeiten"));
    // Escape reaches the window only when the field with the focus has no use for it (see
    // keyPressEvent); the menu names the key.
    QAction *abbrechen = bearbeiten->addAction(QStringLiteral("Bearbeiten abbrechen\tEsc"), this, &TFormMR::ButtonEscClick);
    abbrechen->setObjectName(QStringLiteral("ButtonEsc"));

    QMenu *seiteMenue = menuBar()->addMenu(QStringLiteral("Seite"));
    for (int seite = 1; seite <= 15; ++seite) {
        QAction *a = seiteMenue->addAction(Seitenname(seite));
        a->setObjectName(QStringLiteral("MenuSeite%1").arg(seite));
        if (seite <= 10)
            a->setShortcut(QKeySequence(Qt::CTRL | (seite == 10 ? Qt::Key_0 : Qt::Key(Qt::Key_0 + seite))));
        connect(a, &QAction::triggered, this, [this, seite] { Seitenwechsel(seite); });
        m_seitenAktion[seite] = a;
    }
    seiteMenue->addSeparator();
    auto blaettern = [this](int richtung) {
        // The next page whose button the user can see.
        int seite = m_seite;
        for (int i = 0; i < 15; ++i) {
            seite = (seite + richtung + 14) % 15 + 1;
            if (!m_knopf[seite]->isHidden())
                break;
        }
        Seitenwechsel(seite);
    };
    seiteMenue->addAction(QStringLiteral("Nächste Seite"), QKeySequence(Qt::CTRL | Qt::Key_PageDown), this,
                          [blaettern] { blaettern(1); });
    seiteMenue->addAction(QStringLiteral("Vorherige Seite"), QKeySequence(Qt::CTRL | Qt::Key_PageUp), this,
                          [blaettern] { blaettern(-1); });
    seiteMenue->addSeparator();
    m_absenderAktion = seiteMenue->addAction(QStringLiteral("Absender anzeigen"));
    m_absenderAktion->setObjectName(QStringLiteral("ActionAbsenderEin"));
    m_absenderAktion->setCheckable(true);
    m_absenderAktion->setChecked(true);
    connect(m_absenderAktion, &QAction::toggled, this, [this](bool an) { m_absenderPanel->setVisible(an); });

    QMenu *satz = menuBar()->addMenu(QStringLiteral("Datensatz"));
    satz->setObjectName(QStringLiteral("MenuDatensatz"));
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
    aktion(QStringLiteral("Speichern"), [this] { aktivSpeichern(); })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    aktion(QStringLiteral("HauptT. aktuelle Adresse löschen"), [this] { Adresseloeschen(); });
    aktion(QStringLiteral("UnterT. Datensatz löschen"), [this] { Action_TabelleU_Untertabelle_DatensatzloeschenExecute(); });
    aktion(QStringLiteral("Datensatz duplizieren"), [this] { DatensatzDuplizieren(); })
        ->setToolTip(QStringLiteral("gleichen Datensatz nochmal erstellen"));
    aktion(QStringLiteral("LinkT. Hauptdatensatz suchen"), [this] { Hauptdatensatzsuchen(); });
    m_listenbereich->menuesAufbauen(menuBar());
    addToolBar(m_listenbereich->werkzeugleisteAufbauen());
    satz->addSeparator();
    // The sub-record moves and copies of the list's popup, for the keyboard as well.
    m_unterMenue = satz;
    QMenu *verschieben = satz->addMenu(QStringLiteral("Verschieben nach Seite"));
    verschieben->setObjectName(QStringLiteral("MenuVerschieben"));
    QMenu *kopieren = satz->addMenu(QStringLiteral("Kopieren nach Seite"));
    kopieren->setObjectName(QStringLiteral("MenuKopieren"));
    for (int seite = 3; seite <= 8; ++seite) {
        verschieben->addAction(KopierSeitenname(seite), this, [this, seite] { VerschiebenNachSeite(seite); });
        kopieren->addAction(KopierSeitenname(seite), this, [this, seite] { KopierenNachSeite(seite); });
    }
    aktion(QStringLiteral("Als Ansprechparter übernehmen"), [this] { AlsAnsprechpartnerUebernehmen(); })
        ->setObjectName(QStringLiteral("MenuAnsprechpartner"));
    satz->addSeparator();
    using K = DatensatzNavigator::Knopf;
    satz->addAction(QStringLiteral("Erste Adresse"), QKeySequence(Qt::ALT | Qt::Key_Home), this,
                    [this] { listeBewegen(K::Erster); });
    satz->addAction(QStringLiteral("Vorherige Adresse"), QKeySequence(Qt::ALT | Qt::Key_Up), this,
                    [this] { listeBewegen(K::Vorheriger); });
    satz->addAction(QStringLiteral("Nächste Adresse"), QKeySequence(Qt::ALT | Qt::Key_Down), this,
                    [this] { listeBewegen(K::Naechster); });
    satz->addAction(QStringLiteral("Letzte Adresse"), QKeySequence(Qt::ALT | Qt::Key_End), this,
                    [this] { listeBewegen(K::Letzter); });

    m_termine->menueAufbauen();
    druckMenueAufbauen();
    optionenMenueAufbauen();
    korrespondenzAufbauen();
    programmMenueAufbauen();
    hilfeMenueAufbauen();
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
            m_listenbereich->feldmenueVerbinden(b);
        }
        seitenKnoepfeAufbauen(*panel);
    }
    tabellenseiteAufbauen(*m_panel[15]);
    reihenschalterAufbauen();

    m_leer = new QLabel(QStringLiteral("Keine Adresse ausgewählt: die aktuelle Auswahl enthält keine Adresse."), m_seiten);
    m_leer->setObjectName(QStringLiteral("PanelLeer"));
    static_cast<QLabel *>(m_leer)->setAlignment(Qt::AlignCenter);
    static_cast<QLabel *>(m_leer)->setWordWrap(true);
    m_seiten->addWidget(m_leer);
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
    nachschlageKnoepfe(panel);
    if (QTableView *liste = panel.unterListe()) {
        connect(liste, &QTableView::customContextMenuRequested, this,
                [this, liste](const QPoint &punkt) { unterlistenMenue(liste->viewport()->mapToGlobal(punkt)); });
    }
}

void TFormMR::tabellenseiteAufbauen(Seitenpanel &panel)
{
    auto *teiler = new QSplitter(Qt::Vertical);
    teiler->setObjectName(QStringLiteral("SplitterTabelle"));
    teiler->setChildrenCollapsible(false);
    m_gitterHaupt = new QTableView(teiler);
    m_gitterHaupt->setObjectName(QStringLiteral("DBGridHaupt"));
    auto *unten = new QWidget(teiler);
    unten->setObjectName(QStringLiteral("Panel11"));
    auto *untenSpalte = new QVBoxLayout(unten);
    untenSpalte->setContentsMargins(0, 0, 0, 0);
    untenSpalte->setSpacing(1);
    untenSpalte->addWidget(new QLabel(QStringLiteral("Unter-Tabelle"), unten));
    m_gitterUnter = new QTableView(unten);
    m_gitterUnter->setObjectName(QStringLiteral("DBGridUnter"));
    untenSpalte->addWidget(m_gitterUnter, 1);
    for (QTableView *g : {m_gitterHaupt, m_gitterUnter}) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    }
    panel.inhaltSetzen(teiler);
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
        adresseAnzeigbarPruefen();
    };
    connect(m_listenModell, &QAbstractItemModel::modelReset, this, spalten);
    connect(m_listenModell, &QAbstractItemModel::rowsRemoved, this, &TFormMR::adresseAnzeigbarPruefen);
    connect(m_listenModell, &QAbstractItemModel::rowsInserted, this, &TFormMR::adresseAnzeigbarPruefen);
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
        if (aenderung != DataSet::Change::CurrentMoved)
            adresseAnzeigbarPruefen();
    });
    m_hauptBeobachter = m_dm.Table1->addListener([this](DataSet &ds, DataSet::Change aenderung) {
        if (aenderung == DataSet::Change::StateChanged || aenderung == DataSet::Change::RecordChanged) {
            // A new or changed address shows the page buttons of its kind at once.
            firmaPruefen();
            seitenKnoepfeNachFirma();
            bannerAktualisieren();
            adresseAnzeigbarPruefen();
        }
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
    m_funktionen->beenden();
    m_dm.AnstehendePosten({m_dm.TableA.get(), m_dm.TableU.get(), m_dm.TableN.get(), m_dm.Table1.get()});
    event->accept();
}

void TFormMR::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ButtonEscClick();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TFormMR::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // Delete in the address list: the confirmation of the selected addresses.
    if (objekt == m_liste && ereignis->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(ereignis)->key() == Qt::Key_Delete) {
        Adresseloeschen();
        return true;
    }
    return QMainWindow::eventFilter(objekt, ereignis);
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

void TFormMR::setStatusText(int panel, const QString &text)
{
    if (panel >= 0 && panel < 6)
        m_status[panel]->setText(text);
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
