#include "TerminSeiten.h"

#include "Jahrestage.h"
#include "M_KalWoche.h"
#include "M_Termin.h"
#include "TCalPSuperLong.h"
#include "TFormHint.h"
#include "TFrameTGrid.h"
#include "TFrameTListe.h"
#include "TFrameToDo.h"
#include "TJahrestagListe.h"
#include "TerminEditor.h"

#include <Clock.h>
#include <DM1.h>
#include <DataSet.h>
#include <M_Operation.h>
#include <M_Ostral_Start.h>
#include <M_Telefon_Anwahl.h>
#include <SettingsStore.h>
#include <SqlTranslator.h>
#include <UserInteraction.h>

#include <M_Web.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QTabBar>
#include <QTimer>

TerminSeiten::TerminSeiten(TDM &dm, QMainWindow &fenster, QWidget &terminseite, QWidget &aufgabenseite)
    : QObject(&fenster)
    , m_dm(dm)
    , m_fenster(fenster)
{
    TerminInitialisieren();
    auto *teiler = new QSplitter(Qt::Horizontal, &terminseite);
    teiler->setObjectName(QStringLiteral("SplitterTermine"));
    TFrameTListe1 = new TFrameTListe(teiler);
    TFrameTGrid1 = new TFrameTGrid(teiler);
    teiler->addWidget(TFrameTListe1);
    teiler->addWidget(TFrameTGrid1);
    teiler->setStretchFactor(0, 0);
    teiler->setStretchFactor(1, 1);
    teiler->setChildrenCollapsible(false);
    terminseite.layout()->addWidget(teiler);

    aufgaben = new TFrameToDo(false, nullptr, &aufgabenseite);
    aufgaben->setObjectName(QStringLiteral("PanelAufgaben"));
    aufgabenseite.layout()->addWidget(aufgaben);

    LBGeburtstag = new TJahrestagListe(m_dm, &fenster);
    connect(LBGeburtstag, &TJahrestagListe::personGewaehlt, this, [this](const QString &id) {
        if (personZeigen)
            personZeigen(id);
    });

    TFrameTGrid1->TCalPSuperLong1->terminseiteSichtbar = [this] {
        return aktuelleSeite && aktuelleSeite() == kTerminseite;
    };
    m_leerlauf = new QTimer(this);
    m_leerlauf->setInterval(250);
    connect(m_leerlauf, &QTimer::timeout, this, &TerminSeiten::ApplicationEventsTerminIdle);
    connect(TFrameTListe1, &TFrameTListe::datumGeaendert, this, &TerminSeiten::leerlaufAnfordern);
    connect(TFrameTListe1, &TFrameTListe::tageGeaendert, this, [this] {
        // the sheet shows the day again from the folder now listed
        Termine().GeladenesDatum = Termine().GeladenesDatum.addDays(-1);
        leerlaufAnfordern();
        aufgaben->laden();
        if (!TFrameTGrid1->PanelTerminEditor->istOffen())
            TFrameTGrid1->PanelToDo->laden();
    });
    connect(TFrameTListe1, &TFrameTListe::gelesen, this, [this] {
        if (!aktuelleSeite || aktuelleSeite() != kTerminseite)
            return;
        TFrameTGrid1->neuLadenWennGeaendert();
        if (TFrameTGrid1->PanelTerminEditor->gitter() != TFrameTGrid1->PanelToDo->StringGrid2)
            TFrameTGrid1->PanelToDo->laden();
    });
    connect(TFrameTGrid1, &TFrameTGrid::tagGespeichert, this, [this](Tagesspeicherung art) {
        TFrameTListe1->tagGeaendert(art == Tagesspeicherung::Geloescht);
    });
    connect(TFrameTGrid1, &TFrameTGrid::kalenderDatum, this, [this](const QDate &tag) {
        TFrameTListe1->T_Datum(tag);
    });
    // The two to-do views show one file.
    connect(TFrameTGrid1->PanelToDo, &TFrameToDo::gespeichert, aufgaben, &TFrameToDo::laden);
    connect(aufgaben, &TFrameToDo::gespeichert, TFrameTGrid1->PanelToDo, &TFrameToDo::laden);

    // The list's INITIAL runs before the grid's.
    TFrameTListe1->INITIAL();
    TFrameTGrid1->INITIAL();
    aufgaben->laden();
    m_fenster.installEventFilter(this);
}

TerminSeiten::~TerminSeiten()
{
    m_fenster.removeEventFilter(this);
}

bool TerminSeiten::systemSchalter(const QString &name, bool vorgabe) const
{
    const QString wert = platform::SettingsStore::readString(m_dm.programmschluessel() + QStringLiteral("\\System"), name)
                             .trimmed()
                             .toLower();
    if (wert.isEmpty())
        return vorgabe;
    return wert == QLatin1String("j") || wert == QLatin1String("1") || wert == QLatin1String("true");
}

void TerminSeiten::menueAufbauen()
{
    QMenuBar *leiste = m_fenster.menuBar();
    menue = leiste->addMenu(QStringLiteral("Termine"));
    menue->setObjectName(QStringLiteral("MenuTermine"));
    QMenu *seite = menue->addMenu(QStringLiteral("Terminseite"));
    seite->setObjectName(QStringLiteral("MenuTerminseite"));
    for (QAction *a : TFrameTGrid1->menueAktionen())
        seite->addAction(a);
    QMenu *liste = menue->addMenu(QStringLiteral("Terminliste"));
    liste->setObjectName(QStringLiteral("MenuTerminliste"));
    for (QAction *a : TFrameTListe1->menueAktionen())
        liste->addAction(a);
    liste->addAction(TFrameTListe1->Action_Termineupdaten);
    menue->addSeparator();
    QAction *heute = menue->addAction(QStringLiteral("Heute"), this, &TerminSeiten::T_Heute);
    heute->setObjectName(QStringLiteral("ActionHeute"));
    QAction *kalender = menue->addAction(QStringLiteral("Kalender"), this, [] { KalenderStarten(); });
    kalender->setObjectName(QStringLiteral("ActionKalender"));
    kalender->setStatusTip(QStringLiteral("Den Jahreskalender starten"));
    QAction *name = menue->addAction(QStringLiteral("Aktuellen Namen einsetzen"), this, &TerminSeiten::aktuellenNamenEinsetzen);
    name->setObjectName(QStringLiteral("ActionNameEinsetzen"));
    QAction *telefon = menue->addAction(QStringLiteral("Adresse - Telefonnummer Suchen"), this, &TerminSeiten::telefonnummerSuchen);
    telefon->setObjectName(QStringLiteral("ActionTelefonSuchen"));
    menue->addSeparator();
    QAction *export_ = menue->addAction(QStringLiteral("Geburtstagstabelle für Kalender exportieren"), this,
                                        &TerminSeiten::GeburtstagstabelleExport);
    export_->setObjectName(QStringLiteral("ActionGeburtstagstabelle"));
    TFrameTGrid1->PopupMenu1->addSeparator();
    TFrameTGrid1->PopupMenu1->addAction(name);
    TFrameTGrid1->PopupMenu1->addAction(telefon);
}

void TerminSeiten::leerlaufAnfordern()
{
    if (m_leerlaufGeplant)
        return;
    m_leerlaufGeplant = true;
    QTimer::singleShot(0, this, [this] {
        m_leerlaufGeplant = false;
        ApplicationEventsTerminIdle();
    });
}

void TerminSeiten::ApplicationEventsTerminIdle()
{
    if (!aktuelleSeite || aktuelleSeite() != kTerminseite)
        return;
    TerminWerte &w = Termine();
    if (w.GewaehltesDatum == w.GeladenesDatum)
        return;
    w.GeladenesDatum = w.GewaehltesDatum;
    w.Tagesdatei = w.Terminordner + TagesdateiName(w.GewaehltesDatum.date());
    TFrameTGrid1->T_TerminBlattLaden();
    TFrameTListe1->auswahlAbgleichen();
}

void TerminSeiten::seiteGewechselt(int seite)
{
    const bool termine = seite == kTerminseite;
    TFrameTListe1->seiteAktiv(termine);
    if (termine) {
        m_leerlauf->start();
        TFrameTGrid1->PanelToDo->laden();
        leerlaufAnfordern();
    } else {
        m_leerlauf->stop();
        TFrameTGrid1->TCalPSuperLong1->hintFenster()->close();
    }
    if (seite == kAufgabenseite)
        aufgaben->laden();
}

void TerminSeiten::terminSeiteZeigen(const QDate &tag)
{
    if (seiteZeigen)
        seiteZeigen(kTerminseite);
    // days from today on live in the base folder
    if (tag >= platform::today() && TFrameTListe1->ansicht() != 0)
        TFrameTListe1->PageControlTL->setCurrentIndex(0);
    if (tag.isValid())
        TFrameTListe1->T_Datum(tag);
    ApplicationEventsTerminIdle();
}

void TerminSeiten::T_Heute()
{
    TFrameTListe1->T_Heute();
}

void TerminSeiten::dateienAbgelegt(const QStringList &dateien)
{
    QStringList texte;
    for (const QString &datei : dateien) {
        QString text;
        if (QFileInfo(datei).suffix().compare(QLatin1String("url"), Qt::CaseInsensitive) == 0)
            text = URLausVerknuepfung(datei);
        texte << (text.isEmpty() ? PfadMitPlus(datei) : text);
    }
    TFrameTGrid1->texteEinfuegen(texte);
}

void TerminSeiten::jahrestagBlinken(bool an)
{
    LBGeburtstag->blinken(an);
}

bool TerminSeiten::Beenden()
{
    if (!systemSchalter(QStringLiteral("Terminmorgen"), false) || m_dm.datenbankOrdner().isEmpty() || !m_dm.AlleOpen())
        return true;
    const QDate morgen = platform::today().addDays(1);
    if (MorgenErinnerung(MorgenGeburtstage(m_dm, morgen)))
        return true;
    if (BenutzerWertLesen(QStringLiteral("StartTerminSeite"), QStringLiteral("J")).trimmed().toUpper() == QLatin1String("J"))
        terminSeiteZeigen(morgen);
    return false;
}

bool TerminSeiten::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == &m_fenster && ereignis->type() == QEvent::Close) {
        if (!Beenden()) {
            ereignis->ignore();
            return true;
        }
        m_leerlauf->stop();
        TFrameTListe1->TimerTListe->stop();
        TFrameTGrid1->TCalPSuperLong1->hintFenster()->close();
    }
    return QObject::eventFilter(objekt, ereignis);
}

void TerminSeiten::aktuellenNamenEinsetzen()
{
    const engine::DataSet &h = *m_dm.Table1;
    if (!h.isActive() || h.isEmpty())
        return;
    const QString text = h.asString(QStringLiteral("Name")) + QLatin1Char(' ') + h.asString(QStringLiteral("VorName"))
        + QStringLiteral("  (") + h.asString(QStringLiteral("Telefon")) + QStringLiteral("), ");
    TFrameTGrid1->T_AdresseHinzu(text);
}

void TerminSeiten::telefonnummerSuchen()
{
    const QString nummer = TFrameTGrid1->T_GetTelefonnummer();
    if (nummer.isEmpty() || !listeAusSql || !m_dm.AlleOpen())
        return;
    listeAusSql(TerminTelefonSuche(QStringLiteral("H.ID_0, H.Suchfeld, H.Filtertyp, H.Satztyp"), m_dm.datenbankDatei(), nummer),
                QStringLiteral("Termin"));
}

void TerminSeiten::GeburtstagstabelleExport()
{
    if (!m_dm.AlleOpen())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int anzahl = ::GeburtstagstabelleExport(m_dm);
    QApplication::restoreOverrideCursor();
    if (anzahl > 0)
        platform::meldung(QString::number(anzahl) + QStringLiteral(" Geburtstage / Jahrestage wurden nach \"")
                          + JahrestagDatei() + QStringLiteral("\" geschrieben."));
    else if (anzahl == 0)
        platform::meldung(QStringLiteral("Keine Adresse hat einen Geburtstag / Jahrestag; es wurde nichts geschrieben."));
}
