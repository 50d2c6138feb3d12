// The start of the address manager with its main window, and a second start handing its
// command line over to the first.
#include "Listenbereich.h"
#include "Beispieldaten.h"
#include "Beispieldatenbank.h"
#include "LetzteDateien.h"
#include "MerulProEinstellungen.h"
#include "MerulProStart.h"

#include <Clock.h>
#include <DM1.h>
#include <DataSet.h>
#include <DatenbankPfade.h>
#include <M_Balken.h>
#include <M_CopyDialog.h>
#include <M_Operation.h>
#include <M_Termin.h>
#include <SettingsStore.h>
#include <SingleInstance.h>
#include <TBalken.h>
#include <TCopyDialog.h>
#include <TFormMR.h>
#include <TFrameTGrid.h>
#include <TFrameTListe.h>
#include <TerminGitter.h>
#include <TerminKalender.h>
#include <TerminSeiten.h>
#include <TextFile.h>
#include <UserInteraction.h>

#include "../../../support/ModalHelfer.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// One name per build: test runs of other checkouts at the same time keep their own instance.
QString instanzName()
{
    return QStringLiteral("MerulProStartTest-")
        + QString::number(qHash(QCoreApplication::applicationFilePath()), 16);
}
const QString kZweiterStart = QStringLiteral("--zweiter-start");

// Identifiers of the ordinary records of a main table whose Suchfeld contains the text.
QStringList mitSuchtext(const QString &tabelle, const QString &text)
{
    engine::DataSet ds(QFileInfo(tabelle).absolutePath(), QFileInfo(tabelle).fileName());
    ds.open();
    QStringList ids;
    for (ds.first(); !ds.eof(); ds.next()) {
        if (ds.asString(QStringLiteral("Satztyp")) > QLatin1String("#")
            && ds.asString(QStringLiteral("Suchfeld")).toLower().contains(text))
            ids << ds.asString(QStringLiteral("ID_0"));
    }
    ids.sort();
    return ids;
}

QStringList listenIds(TDM &dm)
{
    QStringList ids;
    engine::DataSet &liste = *dm.Table_Liste;
    for (int i = 0; i < liste.recordCount(); ++i)
        ids << liste.stringAt(i, liste.fieldNames().indexOf(QStringLiteral("ID_0")));
    ids.sort();
    return ids;
}

} // namespace

class TestMerulProStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startZeigtHeutigeTermine();
    void ersterStartOeffnetBeispiel();
    void zweiterStartWirdUebergeben();
    void abgelegteDatenbankWirdGeoeffnet();
    void letzteDateiOeffnet();
    void abgelegtesBildWirdAdressbild();
    void terminDatumWirdUebergeben();
    void abgelegteDateiImTermin();
    void neueDatenbankUeberDasMenue();
    void datenbankBefehleUndFenster();

private:
    QString beispielTabelle() const { return BeispielOrdner() + BeispielDatei(); }
    platform::ScriptedInteraction m_fragen;
    std::unique_ptr<platform::SingleInstance> m_instanz;
    std::unique_ptr<MerulProStart> m_start;
    QTemporaryDir m_tmp;
    QString m_zweite;
};

void TestMerulProStart::initTestCase()
{
    platform::setUserInteraction(&m_fragen);
    QVERIFY(!QFileInfo::exists(beispielTabelle()));
    // today has an appointment: the start shows the appointment page
    QVERIFY(platform::writeTextLines(TerminPfad() + TagesdateiName(platform::today()), {"09:000 Start"}));
    m_instanz = std::make_unique<platform::SingleInstance>(instanzName());
    QVERIFY(m_instanz->isPrimary());
    m_start = std::make_unique<MerulProStart>(m_instanz.get());
    QSignalSpy gestartet(m_start.get(), &MerulProStart::gestartet);
    m_start->starten({});
    QVERIFY(gestartet.wait(20000));

    QVERIFY(BeispieldatenbankAnlegen(m_tmp.path()));
    m_zweite = m_tmp.path() + QStringLiteral("/beispiel/beispiel.db");
}

void TestMerulProStart::cleanupTestCase()
{
    m_start.reset();
    m_instanz.reset();
    platform::setUserInteraction(nullptr);
}

void TestMerulProStart::startZeigtHeutigeTermine()
{
    TFormMR &fenster = *m_start->hauptfenster();
    QCOMPARE(fenster.aktuelleSeite(), 13);
    QCoreApplication::processEvents();
    TerminGitter &gitter = *fenster.termine()->TFrameTGrid1->StringGrid1;
    QCOMPARE(gitter.zelle(gitter.currentRow(), 1), "Start");
}

void TestMerulProStart::ersterStartOeffnetBeispiel()
{
    TDM &dm = m_start->dm();
    QVERIFY(dm.AlleOpen());
    QCOMPARE(dm.datenbankOrdner() + dm.datenbankDatei(), beispielTabelle());
    // The title names the program once, and no display name lets the desktop add it again.
    QCOMPARE(m_start->hauptfenster()->windowTitle(), QStringLiteral("MerulinPro Z2014.03  -   [ beispiel.db ]"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    QVERIFY(!m_start->hauptfenster()->problemPanelSichtbar());
    // The lists come from a worker thread while the window is shown.
    QTRY_VERIFY_WITH_TIMEOUT(!dm.listenImAufbau(), 20000);
    QVERIFY(!m_start->hauptfenster()->problemPanelSichtbar());
    // The suite knows the address manager's settings under "Merulin".
    QCOMPARE(Programmschluessel(), QStringLiteral("Software\\Velbrin\\Merulin"));
    QCOMPARE(platform::SettingsStore::readString(QStringLiteral("Software\\Velbrin\\Merulin\\Datei"),
                                                 QStringLiteral("Name")),
             BeispielDatei());
    // The shown address has its page from the start (page 13 when there are appointments today).
    QVERIFY(m_start->hauptfenster()->seitenKnopf(m_start->hauptfenster()->aktuelleSeite())->isChecked());
    QCOMPARE(m_start->hauptfenster()->statusText(5), beispielTabelle());
    // The list holds every ordinary record; its start filter shows the main records (kind H),
    // the link records of further addresses appear with the filter "  *  ".
    QCOMPARE(dm.Table_Liste->recordCount(), BeispielUmfang().adressen);
    m_start->hauptfenster()->listenbereich().FilterEIN(4);
    QCOMPARE(dm.Table_Liste->recordCount(), BeispielUmfang().adressen + int(beispiel::weitereAdressen().size()));
    m_start->hauptfenster()->listenbereich().FilterEIN(0);

    QCOMPARE(BenutzerWertLesen(QStringLiteral("LetzteAdressdatei")), beispielTabelle());
    QAction *erste = m_start->letzteDateienAktionen().first();
    QVERIFY(erste->isVisible());
    QCOMPARE(erste->toolTip(), beispielTabelle());
    QVERIFY(!m_start->letzteDateienAktionen().at(1)->isVisible());

    // First start: desktop and menu entries.
    QVERIFY(QFileInfo::exists(SpezialOrdner(QStringLiteral("DE1"), 0) + QStringLiteral("MerulinPro.desktop")));
    QVERIFY(QFileInfo::exists(SpezialOrdner(QStringLiteral("SP1"), 2) + QStringLiteral("Merulin.desktop")));
}

void TestMerulProStart::zweiterStartWirdUebergeben()
{
    QProcess zweiter;
    zweiter.start(QCoreApplication::applicationFilePath(), {kZweiterStart, QStringLiteral("/na=Lehmann")});
    QVERIFY(zweiter.waitForStarted());
    // The first instance answers only while its event loop runs.
    QTRY_VERIFY_WITH_TIMEOUT(zweiter.state() == QProcess::NotRunning, 15000);
    QCOMPARE(zweiter.exitCode(), 0);

    const QStringList erwartet = mitSuchtext(beispielTabelle(), QStringLiteral("lehmann"));
    QVERIFY(erwartet.size() >= 2);
    QTRY_COMPARE(listenIds(m_start->dm()), erwartet);
    QVERIFY(BenutzerWertLesen(QStringLiteral("Mutex")).isEmpty());
}

void TestMerulProStart::abgelegteDatenbankWirdGeoeffnet()
{
    m_start->hauptfenster()->seiteAnzeigen(1);
    m_start->dateienAbgelegt({m_zweite, beispielTabelle()});
    TDM &dm = m_start->dm();
    QVERIFY(dm.AlleOpen());
    QTRY_VERIFY_WITH_TIMEOUT(!dm.listenImAufbau(), 20000);
    QCOMPARE(dm.datenbankOrdner() + dm.datenbankDatei(), m_zweite);
    QCOMPARE(m_start->letzteDateienAktionen().at(0)->toolTip(), m_zweite);
    QCOMPARE(m_start->letzteDateienAktionen().at(1)->toolTip(), beispielTabelle());
    QCOMPARE(m_start->letzteDateienAktionen().at(0)->text(), LetzteDateiBeschriftung(m_zweite));

    // On a page without a drop rule nothing happens.
    m_start->hauptfenster()->seiteAnzeigen(5);
    m_start->dateienAbgelegt({beispielTabelle()});
    QCOMPARE(dm.datenbankOrdner() + dm.datenbankDatei(), m_zweite);
}

void TestMerulProStart::letzteDateiOeffnet()
{
    QAction *zweite = m_start->letzteDateienAktionen().at(1);
    QCOMPARE(zweite->toolTip(), beispielTabelle());
    zweite->trigger();
    TDM &dm = m_start->dm();
    QTRY_VERIFY_WITH_TIMEOUT(!dm.listenImAufbau(), 20000);
    QCOMPARE(dm.datenbankOrdner() + dm.datenbankDatei(), beispielTabelle());
    // A database already listed keeps its place.
    QCOMPARE(LetzteDateienLesen(MerulProSchluessel()).mid(0, 2), (QStringList{m_zweite, beispielTabelle()}));
}

void TestMerulProStart::abgelegtesBildWirdAdressbild()
{
    TDM &dm = m_start->dm();
    m_start->hauptfenster()->seiteAnzeigen(1);
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    const QString datei = m_tmp.path() + QStringLiteral("/Foto.BMP");
    QVERIFY(bild.save(datei, "BMP"));

    m_start->dateienAbgelegt({datei});
    const QString ziel = AktuelleDatenbank().bilderOrdner + dm.Table1->asString(QStringLiteral("ID_0"))
        + QStringLiteral(".jpg");
    const QImage gespeichert(ziel, "JPG");
    QVERIFY2(!gespeichert.isNull(), qPrintable(ziel));
    QCOMPARE(gespeichert.size(), bild.size());
}

void TestMerulProStart::terminDatumWirdUebergeben()
{
    m_start->hauptfenster()->seiteAnzeigen(1);
    QProcess zweiter;
    zweiter.start(QCoreApplication::applicationFilePath(), {kZweiterStart, QStringLiteral("/te=24.12.2030")});
    QVERIFY(zweiter.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(zweiter.state() == QProcess::NotRunning, 15000);
    QTRY_COMPARE(m_start->hauptfenster()->aktuelleSeite(), 13);
    QCOMPARE(m_start->hauptfenster()->termine()->TFrameTListe1->Calendar1->beginn(), QDate(2030, 12, 24));
    QCOMPARE(Termine().Tagesdatei, TerminPfad() + QStringLiteral("2030-12-24.ter"));
}

void TestMerulProStart::abgelegteDateiImTermin()
{
    TFormMR &fenster = *m_start->hauptfenster();
    fenster.termine()->terminSeiteZeigen(QDate(2030, 12, 23));
    TerminGitter &gitter = *fenster.termine()->TFrameTGrid1->StringGrid1;
    gitter.setCurrentCell(20, 1);
    const QString datei = m_tmp.path() + QStringLiteral("/Brief an Amt.odt");
    QVERIFY(platform::writeTextLines(datei, {QStringLiteral("x")}));
    m_start->dateienAbgelegt({datei});
    QCOMPARE(TagesdateiLesen(TerminPfad() + QStringLiteral("2030-12-23.ter")).value_or(QStringList()),
             QStringList{gitter.zelle(20, 0) + QStringLiteral("0 ") + QString(datei).replace(QLatin1Char(' '), QLatin1Char('+'))});
}

namespace {
QAction *dateiBefehl(TFormMR *fenster, const QString &text)
{
    auto *datei = fenster->menuBar()->findChild<QMenu *>(QStringLiteral("MenuDatei"));
    for (QAction *a : datei->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}
} // namespace

void TestMerulProStart::neueDatenbankUeberDasMenue()
{
    QAction *neu = dateiBefehl(m_start->hauptfenster(), QStringLiteral("Neue Datenbank erstellen..."));
    QVERIFY(neu);
    const QString wurzel = AktuelleDatenbank().datenbankWurzel;
    QString vorgeschlagen;
    wennModalSichtbar([&](QWidget *modal) {
        auto *name = modal->findChild<QLineEdit *>(QStringLiteral("EditName"));
        vorgeschlagen = name->text();
        name->setText(QStringLiteral("Verein 2024"));
        modal->findChild<QPushButton *>(QStringLiteral("BitBtnOk"))->click();
    });
    neu->trigger();
    TDM &dm = m_start->dm();
    QCOMPARE(vorgeschlagen, QStringLiteral("neue_adressen"));
    QVERIFY(dm.AlleOpen());
    QCOMPARE(dm.datenbankOrdner(), wurzel + QStringLiteral("Verein_2024/"));
    QCOMPARE(dm.datenbankDatei(), QStringLiteral("Verein_2024.db"));
    QCOMPARE(m_start->letzteDateienAktionen().first()->toolTip(), dm.datenbankOrdner() + dm.datenbankDatei());
    QVERIFY(m_start->hauptfenster()->windowTitle().contains(QLatin1String("[ Verein_2024.db ]")));

    // A database the data module opens through its own dialogs ("Mitteilung": new database)
    // enters the recent databases too.
    QVERIFY(dm.Neu(wurzel, QStringLiteral("Dritte")));
    QCOMPARE(m_start->letzteDateienAktionen().first()->toolTip(), wurzel + QStringLiteral("Dritte/Dritte.db"));
    QCOMPARE(LetzteDateienLesen(MerulProSchluessel()).first(), wurzel + QStringLiteral("Dritte/Dritte.db"));
}

void TestMerulProStart::datenbankBefehleUndFenster()
{
    TFormMR *fenster = m_start->hauptfenster();
    QVERIFY(dynamic_cast<TBalken *>(&balken()));
    QVERIFY(dynamic_cast<TCopyDialog *>(&kopierFrage()));
    for (const char *text : {"Alles neu einlesen", "Explorer - Datenbank-Pfad", "Passwort..."})
        QVERIFY2(dateiBefehl(fenster, QLatin1String(text)) && dateiBefehl(fenster, QLatin1String(text))->isVisible(),
                 text);
    QAction *reparieren = dateiBefehl(fenster, QStringLiteral("Datenbank updaten / reparieren..."));
    QVERIFY(reparieren && !reparieren->isVisible());

    // Without an installed update program the database stays open and the user is told.
    TDM &dm = m_start->dm();
    const QString pfad = dm.datenbankOrdner() + dm.datenbankDatei();
    m_fragen.clear();
    reparieren->trigger();
    QCOMPARE(m_fragen.messageTexts(), QStringList{UpdateProgrammFehltText(pfad)});
    QVERIFY(dm.AlleOpen());
    QVERIFY(fenster->isVisible());

    dateiBefehl(fenster, QStringLiteral("Alles neu einlesen"))->trigger();
    QVERIFY(dm.AlleOpen());
    QCOMPARE(dm.datenbankOrdner() + dm.datenbankDatei(), pfad);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 1 && app.arguments().at(1) == kZweiterStart) {
        platform::SingleInstance instanz(instanzName());
        if (instanz.isPrimary())
            return 2; // the first instance is not running
        return instanz.handOver(app.arguments().mid(2)) ? 0 : 1;
    }
    TestMerulProStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_merulprostart.moc"
