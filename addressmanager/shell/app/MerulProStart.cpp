#include "MerulProStart.h"

#include "Dateiablage.h"
#include "Datenbankstart.h"
#include "Erststart.h"
#include "LetzteDateien.h"
#include "ParamStart.h"
#include "TFormSplash.h"
#include "WindowsDatenbankFragen.h"

#include <Clock.h>
#include <DM1.h>
#include <DataSet.h>
#include <DatenbankPfade.h>
#include <M_Operation.h>
#include <M_Balken.h>
#include <M_CopyDialog.h>
#include <M_Tabelle.h>
#include <M_Termin.h>
#include <SingleInstance.h>
#include <TBalken.h>
#include <TCopyDialog.h>
#include <TFormMR.h>
#include <TerminSeiten.h>
#include <UserInteraction.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

MerulProStart::MerulProStart(platform::SingleInstance *instanz, QObject *parent)
    : QObject(parent)
    , m_instanz(instanz)
{
}

MerulProStart::~MerulProStart()
{
    FensterNachVorneSetzen({});
    setBalken(nullptr);
    setKopierFrage(nullptr);
    m_kopierDialog.reset();
    m_balken.reset();
    // The main window shows the data module's tables: it goes first.
    delete m_fenster.data();
    if (m_dm)
        m_dm->TabellenClose();
    m_dm.reset();
}

QString MerulProStart::Anwendungstitel()
{
    return QStringLiteral("MerulinPro Z2014.03");
}

void MerulProStart::starten(const QStringList &argumente)
{
    m_argumente = argumente;
    // No application display name: the desktop would append it to every window title, and
    // the main window's title names the program already.
    m_splash = new TFormSplash(Anwendungstitel());
    m_splash->show();
    QApplication::processEvents();

    // Creation order: data module, main window, then the dialogs. The text window, search
    // options, settings, sender, order, confirmation, SQL, user fields, icon, new database,
    // lookup, copy, magnifier, export, hint, print, progress, dependency and multi-lookup
    // windows are created by their own modules where they open.
    DataModuleCreate();
    FormCreate();

    // Queued: an open handed over may wait in an event loop (indexes being made), and the
    // socket that brought the command line must not be read or deleted beneath it meanwhile.
    if (m_instanz)
        connect(m_instanz, &platform::SingleInstance::commandLineReceived, this,
                &MerulProStart::kommandozeileEmpfangen, Qt::QueuedConnection);
    connect(m_fenster, &TFormMR::dateienAbgelegt, this, &MerulProStart::dateienAbgelegt);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MerulProStart::positionSpeichern);

    if (m_einstellungen.vollbild)
        m_fenster->showMaximized();
    else
        m_fenster->show();
    if (m_splash)
        m_splash->close();
    QTimer::singleShot(0, this, &MerulProStart::FormShow);
}

void MerulProStart::DataModuleCreate()
{
    m_dm = std::make_unique<TDM>();
    m_dm->setListenImHintergrund(true); // the window stays usable while a large database opens
    m_dm->TabellenClose();
    m_dm->DisableTableforScroll();
    m_dm->setAnwendungstitel(Anwendungstitel());
    m_dm->setProgrammschluessel(MerulProSchluessel());
}

void MerulProStart::FormCreate()
{
    // The suite knows the address manager as "Merulin": its settings key, the name other
    // programs start it by and the sub-folder of its work folders.
    OperationStart(QStringLiteral("Merulin"), false);
    ProgrammschluesselSetzen(MerulProSchluessel());
    m_einstellungen = MerulProEinstellungenLesen(MerulProSchluessel());
    m_fenster = new TFormMR(*m_dm);
    m_fenster->setAttribute(Qt::WA_DeleteOnClose, false);
    m_fenster->setWindowTitle(Anwendungstitel());
    // Progress of long operations and the copy-or-move question get their windows.
    m_balken = std::make_unique<TBalken>(m_fenster);
    setBalken(m_balken.get());
    m_kopierDialog = std::make_unique<TCopyDialog>(m_fenster);
    setKopierFrage(m_kopierDialog.get());

    FormPosition position;
    position.name = m_fenster->objectName();
    // A first start fills most of the screen, at least the window's minimum.
    QSize groesse(1400, 900);
    if (const QScreen *schirm = QGuiApplication::primaryScreen()) {
        position.bildschirm = schirm->availableGeometry().size();
        groesse = groesse.boundedTo(position.bildschirm * 0.92).expandedTo(m_fenster->minimumSize());
    }
    position.geometrie = QRect(QPoint(10, 10), groesse);
    FormPositionLaden(position, true);
    m_fenster->setGeometry(position.geometrie);

    // Every open, also through the window's own dialogs, goes into the recent databases.
    connect(m_fenster, &TFormMR::datenbankGeoeffnet, this, [this] {
        OeffnenMerken(m_dm->programmschluessel(), m_dm->datenbankOrdner(), m_dm->datenbankDatei());
        LetzteDateienAktualisieren();
    });
    m_dm->setAktuelleDatenbank(m_einstellungen.pfad, m_einstellungen.name);
    FensterNachVorneSetzen([this] {
        if (!m_fenster)
            return;
        if (m_fenster->isMinimized())
            m_fenster->showNormal();
        m_fenster->raise();
        m_fenster->activateWindow();
    });
    dateiMenueAufbauen();
}

void MerulProStart::FormShow()
{
    NetzVerzeichnisKorrektur();
    m_fenster->EinstellungenImmer();
    if (IstErststart(MerulProSchluessel()))
        ErststartAusfuehren(MerulProSchluessel());

    const Startdatenbank start = StartdatenbankWaehlen(m_argumente, m_einstellungen);
    BeispieldatenbankSicherstellen(start.ordner, start.datei);
    oeffnen(start.ordner, start.datei);
    if (!start.parameter.isEmpty())
        parameterAusfuehren(start.parameter);
    // The actions of the suite's programs that are there.
    m_fenster->programmeAktivieren();
    if (m_argumente.isEmpty() && m_einstellungen.startTerminSeite && TagesdateiVorhanden(platform::today()))
        m_fenster->termine()->terminSeiteZeigen(platform::today());

    if (m_einstellungen.bdeCheck)
        ProfilNetz();
    emit gestartet();
}

void MerulProStart::oeffnen(const QString &ordner, const QString &datei)
{
    DatenbankOeffnen(*m_dm, ordner, datei);
    nachDemOeffnen();
}

// The window has shown the opened database's address already (the data module tells it).
void MerulProStart::nachDemOeffnen()
{
    LetzteDateienAktualisieren();
}

void MerulProStart::kommandozeileEmpfangen(const QStringList &argumente)
{
    FensterNachVorne();
    // Each start's own copy over the socket comes first: with two quick starts the single
    // "Mutex" value holds only the later one.
    QString text = argumente.join(QLatin1Char(' ')).trimmed();
    if (text.isEmpty())
        text = BenutzerWertLesen(QStringLiteral("Mutex")).trimmed();
    BenutzerWertSchreiben(QStringLiteral("Mutex"), QString());
    if (text.isEmpty())
        return;
    parameterAusfuehren(text);
}

void MerulProStart::parameterAusfuehren(const QString &befehlszeile)
{
    const QString vorher = m_dm->datenbankOrdner() + m_dm->datenbankDatei();
    ParamStart(befehlszeile, *m_dm, *this);
    // A path on the command line may have opened another database.
    if (m_dm->datenbankOrdner() + m_dm->datenbankDatei() != vorher)
        nachDemOeffnen();
}

void MerulProStart::dateienAbgelegt(const QStringList &dateien)
{
    const Ablage ablage = AblageEntscheiden(m_fenster->aktuelleSeite(), dateien);
    switch (ablage.ziel) {
    case Ablageziel::Datenbank: {
        const QFileInfo info(ablage.dateien.first());
        oeffnen(info.absolutePath(), info.fileName());
        break;
    }
    case Ablageziel::Bild:
        bildUebernehmen(ablage.dateien.first());
        break;
    case Ablageziel::Termin:
        m_fenster->termine()->dateienAbgelegt(ablage.dateien);
        break;
    case Ablageziel::Personenordner:
    case Ablageziel::Visitenkarte:
        platform::meldung(QStringLiteral("Das Übernehmen dieser Dateien steht in dieser Version noch nicht zur "
                                         "Verfügung."));
        break;
    case Ablageziel::Keins:
        break;
    }
    FensterNachVorne();
}

void MerulProStart::bildUebernehmen(const QString &datei)
{
    if (!m_dm->AlleOpen() || m_dm->Table1->isEmpty())
        return;
    const QString ordner = AktuelleDatenbank().bilderOrdner;
    const QString ziel = ordner + m_dm->Table1->asString(QStringLiteral("ID_0")) + QStringLiteral(".jpg");
    const QImage bild(datei);
    if (bild.isNull() || !QDir().mkpath(ordner) || !bild.save(ziel, "JPG")) {
        platform::meldung(QStringLiteral("Das Bild \"") + datei + QStringLiteral("\" konnte nicht übernommen werden."),
                          platform::MessageKind::Error);
        return;
    }
    m_fenster->SeitenCheck();
}

void MerulProStart::dateiMenueAufbauen()
{
    QMenuBar *leiste = m_fenster->menuBar();
    m_dateiMenue = new QMenu(QStringLiteral("Datei"), leiste);
    m_dateiMenue->setObjectName(QStringLiteral("MenuDatei"));
    leiste->insertMenu(leiste->actions().value(0), m_dateiMenue);

    m_dateiMenue->addAction(QStringLiteral("Datenbank öffnen..."), this, [this] {
        if (m_dm->Oeffnen())
            OeffnenMerken(m_dm->programmschluessel(), m_dm->datenbankOrdner(), m_dm->datenbankDatei());
        nachDemOeffnen();
    });
    m_dateiMenue->addAction(QStringLiteral("Neue Datenbank erstellen..."), this, [this] {
        if (m_dm->Neu())
            OeffnenMerken(m_dm->programmschluessel(), m_dm->datenbankOrdner(), m_dm->datenbankDatei());
        nachDemOeffnen();
    });
    m_dateiMenue->addAction(QStringLiteral("Windows-Datenbank übernehmen..."), this, [this] {
        // The shared system tables of the root may be replaced: nothing of it stays open.
        const bool warOffen = m_dm->AlleOpen();
        m_dm->TabellenClose();
        const QString neu = WindowsDatenbankUebernehmenFragen();
        if (!neu.isEmpty())
            oeffnen(QFileInfo(neu).absolutePath(), QFileInfo(neu).fileName());
        else if (warOffen)
            m_dm->AllesAktualisieren();
    });
    m_dateiMenue->addSeparator();
    m_fenster->datenbankBefehleEinfuegen(m_dateiMenue);
    m_letzteTrenner = m_dateiMenue->addSeparator();
    for (int i = 1; i <= kLetzteDateienAnzahl; ++i) {
        QAction *a = m_dateiMenue->addAction(QStringLiteral("letzte geöffnete Datei (%1)").arg(i));
        a->setObjectName(QStringLiteral("LetzteDatei%1").arg(i));
        a->setVisible(false);
        // LetzteVierDateien: the item's hint names the database.
        connect(a, &QAction::triggered, this, [this, a] {
            const QFileInfo info(a->toolTip());
            oeffnen(info.absolutePath(), info.fileName());
        });
        m_letzte.append(a);
    }
    m_dateiMenue->addSeparator();
    m_dateiMenue->addAction(QStringLiteral("Beenden"), m_fenster, &QWidget::close);
    LetzteDateienAktualisieren();
}

void MerulProStart::LetzteDateienAktualisieren()
{
    if (m_letzte.isEmpty())
        return;
    for (QAction *a : std::as_const(m_letzte))
        a->setVisible(false);
    const QList<LetzteDateiEintrag> eintraege = LetzteDateienMenue(LetzteDateienLesen(MerulProSchluessel()));
    for (const LetzteDateiEintrag &e : eintraege) {
        QAction *a = m_letzte.at(e.nummer - 1);
        a->setText(e.beschriftung);
        a->setToolTip(e.pfad);
        a->setStatusTip(e.pfad);
        a->setVisible(true);
    }
    m_letzteTrenner->setVisible(!eintraege.isEmpty());
}

void MerulProStart::positionSpeichern()
{
    if (!m_fenster)
        return;
    m_fenster->fensterEinstellungenSpeichern();
    FormPosition position;
    position.name = m_fenster->objectName();
    position.geometrie = m_fenster->geometry();
    position.zustand = m_fenster->isMaximized() ? FormPosition::Maximiert
        : m_fenster->isMinimized()              ? FormPosition::Minimiert
                                                : FormPosition::Normal;
    FormPositionSpeichern(position);
}

bool MerulProStart::listeAusSql(const QString &sql)
{
    return m_fenster->listeAusSql(sql);
}

void MerulProStart::schnellsucheSetzen(const QString &text)
{
    m_fenster->schnellsucheSetzen(text);
}

void MerulProStart::terminSeiteZeigen(const QDate &tag)
{
    m_fenster->termine()->terminSeiteZeigen(tag);
}

QString MerulProStart::zwischenablageText()
{
    return QGuiApplication::clipboard()->text();
}
