#include "DoppelApp.h"
#include "M_Operation.h"
#include "M_Ostral_Start.h"

#include <Process.h>
#include <SettingsStore.h>
#include <SingleInstance.h>
#include <UserInteraction.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using platform::SettingsStore;

namespace {

// The test executable plays the called sibling when this variable names its part:
// "echo" hands its arguments back joined by "|", "still" hands back nothing (cancelled),
// "doppelt" tries to claim the single instance.
const char *const Rolle = "OSTRAL_PROBE_ROLLE";
const char *const SettingsOrdner = "OSTRAL_PROBE_SETTINGS";

void programmEinrichten()
{
    SettingsStore::setRootFolder(qEnvironmentVariable(SettingsOrdner));
    OperationStart(QStringLiteral("OstralProbe"), false);
}

int alsGeschwister(const QByteArray &rolle, const QStringList &argumente)
{
    programmEinrichten();
    if (rolle == "echo")
        UebergabeSchreiben(argumente.join(QLatin1Char('|')));
    if (rolle == "doppelt")
        return DoppelApp(argumente) ? 3 : 0;
    return 0;
}

QString key(const QString &branch, const QString &name)
{
    return QStringLiteral("Software\\") + branch + QLatin1Char('\\') + name;
}

} // namespace

class TestOstralStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void programmPfad_data();
    void programmPfad();
    void geschwisterNebenan();
    void programmDateiname_data();
    void programmDateiname();
    void registrieren_data();
    void registrieren();
    void uebergabeWirdJedesMalGelesen();
    void aufrufenUebergibtErgebnis_data();
    void aufrufenUebergibtErgebnis();
    void aufrufenOhneProgramm();
    void startenOhneWarten();
    void startenFehltZeigtInstallationshinweis();
    void hilfeStartetLumiq();
    void hilfeOhneLumiq();
    void hilfeOhneLumiqOeffnetSeite();
    void zweiteInstanzGibtAuf();

private:
    QString programm(const QString &name);

    QTemporaryDir m_dir;
    platform::ScriptedInteraction m_ui;
    QStringList m_geoeffnet; // what was handed to the desktop
};

void TestOstralStart::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv(SettingsOrdner, m_dir.filePath(QStringLiteral("settings/")).toUtf8());
    programmEinrichten();
}

void TestOstralStart::init()
{
    m_ui.clear();
    platform::setUserInteraction(&m_ui);
    m_geoeffnet.clear();
    platform::setUrlOpener([this](const QUrl &url) {
        m_geoeffnet.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
        return true;
    });
    for (const QString &name : {QStringLiteral("Kalender"), QStringLiteral("Lumiq"),
                                QStringLiteral("Bankod"), QStringLiteral("TandrelPro")}) {
        SettingsStore::deleteKey(key(QStringLiteral("Velbrin"), name));
        SettingsStore::deleteKey(key(QStringLiteral("Ostral-Software"), name));
    }
    SettingsStore::deleteKey(QStringLiteral("Software\\Velbrin\\Software\\Uebergabe"));
}

void TestOstralStart::cleanup()
{
    platform::setUserInteraction(nullptr);
    platform::setUrlOpener({});
    qunsetenv(Rolle);
}

// An executable file that only has to exist.
QString TestOstralStart::programm(const QString &name)
{
    const QString pfad = m_dir.filePath(name);
    QFile f(pfad);
    if (!f.exists()) {
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/true\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    return pfad;
}

void TestOstralStart::programmPfad_data()
{
    QTest::addColumn<QString>("alt");      // older branch, default value
    QTest::addColumn<QString>("aktuell");  // current branch, default value
    QTest::addColumn<QString>("vorgabe");  // "(Vorgabe)"
    QTest::addColumn<QString>("standard"); // "(Standard)"
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("beide Zweige: aktueller gewinnt") << "a" << "b" << "" << "" << "b";
    QTest::newRow("nur älterer Zweig") << "a" << "" << "" << "" << "a";
    QTest::newRow("gelöschte Datei") << "" << "fehlt" << "" << "" << "";
    QTest::newRow("Vorgabe") << "" << "" << "a" << "b" << "a";
    QTest::newRow("Standard") << "" << "" << "" << "b" << "b";
    QTest::newRow("nichts registriert, nichts daneben") << "" << "" << "" << "" << "";
}

void TestOstralStart::programmPfad()
{
    QFETCH(QString, alt);
    QFETCH(QString, aktuell);
    QFETCH(QString, vorgabe);
    QFETCH(QString, standard);
    QFETCH(QString, erwartet);

    const auto pfad = [this](const QString &kurz) {
        if (kurz.isEmpty())
            return QString();
        return kurz == QLatin1String("fehlt") ? m_dir.filePath(QStringLiteral("geloescht"))
                                               : programm(kurz);
    };
    const QString velbrin = key(QStringLiteral("Velbrin"), QStringLiteral("Kalender"));
    if (!alt.isEmpty())
        SettingsStore::writeString(key(QStringLiteral("Ostral-Software"), QStringLiteral("Kalender")),
                                   QString(), QStringLiteral("  ") + pfad(alt) + QStringLiteral(" "));
    if (!aktuell.isEmpty())
        SettingsStore::writeString(velbrin, QString(), pfad(aktuell));
    if (!vorgabe.isEmpty())
        SettingsStore::writeString(velbrin, QStringLiteral("(Vorgabe)"), pfad(vorgabe));
    if (!standard.isEmpty())
        SettingsStore::writeString(velbrin, QStringLiteral("(Standard)"), pfad(standard));

    QCOMPARE(ProgrammPfad(QStringLiteral("Kalender")), pfad(erwartet));
}

void TestOstralStart::geschwisterNebenan()
{
    // All programs are built into one folder: a sibling is found there without registration,
    // and also when its registration is stale.
    const QString selbst = QCoreApplication::applicationFilePath();
    const QString name = QFileInfo(selbst).fileName();
    QCOMPARE(ProgrammPfad(name), selbst);
    SettingsStore::writeString(key(QStringLiteral("Velbrin"), name), QString(),
                               QStringLiteral("/nirgends/") + name);
    QCOMPARE(ProgrammPfad(name), selbst);
    SettingsStore::deleteKey(key(QStringLiteral("Velbrin"), name));
}

void TestOstralStart::programmDateiname_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("datei");
    QTest::newRow("SQL-Editor") << "SQL-Editor" << "Querent";
    QTest::newRow("Adressprogramm") << "Merulin" << "MerulPro";
    QTest::newRow("gleichnamig") << "Kalender" << "Kalender";
}

void TestOstralStart::programmDateiname()
{
    QFETCH(QString, name);
    QFETCH(QString, datei);
    QCOMPARE(ProgrammDateiname(name), datei);
}

void TestOstralStart::registrieren_data()
{
    QTest::addColumn<QString>("vorher"); // "", "fehlt" or "da"
    QTest::addColumn<bool>("geschrieben");
    QTest::newRow("leer") << "" << true;
    QTest::newRow("Datei gelöscht") << "fehlt" << true;
    QTest::newRow("gültig") << "da" << false;
}

void TestOstralStart::registrieren()
{
    QFETCH(QString, vorher);
    QFETCH(bool, geschrieben);
    const QString k = key(QStringLiteral("Velbrin"), QStringLiteral("Kalender"));
    QString alt;
    if (vorher == QLatin1String("fehlt"))
        alt = m_dir.filePath(QStringLiteral("weg"));
    else if (vorher == QLatin1String("da"))
        alt = programm(QStringLiteral("alt"));
    if (!alt.isEmpty())
        SettingsStore::writeString(k, QString(), alt);

    const QString neu = programm(QStringLiteral("neu"));
    QCOMPARE(ProgrammRegistrieren(QStringLiteral("Kalender"), neu), geschrieben);
    QCOMPARE(SettingsStore::readString(k, QString()), geschrieben ? neu : alt);
}

void TestOstralStart::uebergabeWirdJedesMalGelesen()
{
    UebergabeSchreiben(QStringLiteral("09111 Chemnitz"));
    QCOMPARE(UebergabeLesen(), QStringLiteral("09111 Chemnitz"));
    const QString k = QStringLiteral("Software\\Velbrin\\Software\\Uebergabe");
    QCOMPARE(SettingsStore::readString(k, QStringLiteral("Wert")), QStringLiteral("09111 Chemnitz"));

    // Another program's write is seen at the next read.
    SettingsStore::writeString(k, QString(), QStringLiteral("4711"));
    QCOMPARE(UebergabeLesen(), QStringLiteral("4711"));
    // Only "Wert" set: it counts too.
    SettingsStore::writeString(k, QString(), QString());
    QCOMPARE(UebergabeLesen(), QStringLiteral("09111 Chemnitz"));
    UebergabeSchreiben(QString());
    QCOMPARE(UebergabeLesen(), QString());
}

void TestOstralStart::aufrufenUebergibtErgebnis_data()
{
    QTest::addColumn<QByteArray>("rolle");
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("Datum zurück") << QByteArray("echo") << QStringList{QStringLiteral("15.06.2024")}
                                  << "15.06.2024";
    const QStringList heikel{QStringLiteral("ansistring"), QStringLiteral("Bad Dürkheim"),
                             QStringLiteral("\"Weg 1\""), QStringLiteral("; rm -rf ~"),
                             QStringLiteral("$(id)"), QStringLiteral("a\\b")};
    QTest::newRow("Argumente unverändert") << QByteArray("echo") << heikel << heikel.join(QLatin1Char('|'));
    QTest::newRow("abgebrochen: leer") << QByteArray("still") << QStringList{QStringLiteral("x")} << "";
}

void TestOstralStart::aufrufenUebergibtErgebnis()
{
    QFETCH(QByteArray, rolle);
    QFETCH(QStringList, argumente);
    QFETCH(QString, ergebnis);

    UebergabeSchreiben(QStringLiteral("alter Wert")); // a stale value is never read
    ProgrammRegistrieren(QStringLiteral("Kalender"), QCoreApplication::applicationFilePath());
    qputenv(Rolle, rolle);
    QCOMPARE(GeschwisterAufrufen(QStringLiteral("Kalender"), argumente), ergebnis);
    QVERIFY(m_ui.asked().isEmpty());
}

void TestOstralStart::aufrufenOhneProgramm()
{
    UebergabeSchreiben(QStringLiteral("alter Wert"));
    QCOMPARE(GeschwisterAufrufen(QStringLiteral("Bankod"), {QStringLiteral("ansistring")}), QString());
    QCOMPARE(m_ui.messageTexts(), QStringList{QStringLiteral("Fehler bei Programmausführung!")});
    QCOMPARE(m_ui.asked().first().messageKind, platform::MessageKind::Error);
}

void TestOstralStart::startenOhneWarten()
{
    ProgrammRegistrieren(QStringLiteral("Kalender"), QCoreApplication::applicationFilePath());
    qputenv(Rolle, "echo");
    QVERIFY(GeschwisterStarten(QStringLiteral("Kalender"), {QStringLiteral("01.01.2025")}));
    QTRY_COMPARE_WITH_TIMEOUT(UebergabeLesen(), QStringLiteral("01.01.2025"), 20000);
    QVERIFY(m_ui.asked().isEmpty());
}

void TestOstralStart::startenFehltZeigtInstallationshinweis()
{
    SettingsStore::writeString(key(QStringLiteral("Velbrin"), QStringLiteral("TandrelPro")), QString(),
                               m_dir.filePath(QStringLiteral("geloescht/TandrelPro")));
    QVERIFY(!GeschwisterStarten(QStringLiteral("TandrelPro"), {QStringLiteral("/FTP")}));
    QCOMPARE(m_ui.asked().size(), 1);
    const QString text = m_ui.asked().first().text;
    QCOMPARE(m_ui.asked().first().messageKind, platform::MessageKind::Information);
    QVERIFY2(text.startsWith(QStringLiteral("Bitte installieren Sie die Anwendung\n\"TandrelPro\"\n"
                                            "von CD oder Internet-Download (")),
             qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral(") nach !\n                            - oder -\n"
                                          "Falls sich die Anwendung auf Ihrem PC befindet,\n"
                                          "starten Sie diese bitte vom Explorer aus, einmal von Hand,\n"
                                          "damit diese sich für andere Programme registrieren kann.")),
             qPrintable(text));
    // Then the folder above the program folder is shown, to start it by hand from there.
    QCOMPARE(m_geoeffnet.size(), 1);
    QCOMPARE(QDir(m_geoeffnet.first()).absolutePath(),
             QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath());
}

void TestOstralStart::hilfeStartetLumiq()
{
    ProgrammRegistrieren(QStringLiteral("Lumiq"), QCoreApplication::applicationFilePath());
    qputenv(Rolle, "echo");
    QVERIFY(HilfeZeigen(QStringLiteral("\"/opt/suite/Hilfe/\""),
                        QStringLiteral("deutsch\\Daten ausgeben\\Uebernahme in Briefe.htm")));
    QTRY_COMPARE_WITH_TIMEOUT(UebergabeLesen(),
                              QStringLiteral("/opt/suite/Hilfe|deutsch/Daten ausgeben/Uebernahme in Briefe.htm"),
                              20000);
}

void TestOstralStart::hilfeOhneLumiq()
{
    const QString hilfe = m_dir.filePath(QStringLiteral("Hilfe"));
    QVERIFY(!HilfeZeigen(hilfe + QLatin1Char('/'), QStringLiteral("deutsch\\fehlt.htm")));
    QCOMPARE(m_ui.messageTexts(),
             QStringList{QStringLiteral("Das Hilfeprogramm \"Lumiq\" wurde nicht gefunden.\n"
                                        "Die Hilfeseite \"") + hilfe
                         + QStringLiteral("/deutsch/fehlt.htm\" ist nicht vorhanden.")});
    QVERIFY(m_geoeffnet.isEmpty());
}

void TestOstralStart::hilfeOhneLumiqOeffnetSeite()
{
    const QString seite = m_dir.filePath(QStringLiteral("Hilfe/deutsch/start.htm"));
    QVERIFY(QDir().mkpath(QFileInfo(seite).absolutePath()));
    QFile f(seite);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(!HilfeZeigen(m_dir.filePath(QStringLiteral("Hilfe")), QStringLiteral("deutsch\\start.htm")));
    QCOMPARE(m_ui.messageTexts(),
             QStringList{QStringLiteral("Das Hilfeprogramm \"Lumiq\" wurde nicht gefunden.\n"
                                        "Die Hilfeseite wird direkt geöffnet.")});
    QCOMPARE(m_geoeffnet, QStringList{seite});
}

void TestOstralStart::zweiteInstanzGibtAuf()
{
    QVERIFY(!DoppelApp());
    QVERIFY(DoppelAppInstanz());
    QSignalSpy empfangen(DoppelAppInstanz(), &platform::SingleInstance::commandLineReceived);

    QProcess zweite;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(Rolle), QStringLiteral("doppelt"));
    zweite.setProcessEnvironment(env);
    zweite.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("/pfad mit blank/querent.db"), QStringLiteral("/MRP")});
    QVERIFY(zweite.waitForStarted());
    QVERIFY(empfangen.wait(20000));
    QCOMPARE(empfangen.first().first().toStringList(),
             (QStringList{QStringLiteral("/pfad mit blank/querent.db"), QStringLiteral("/MRP")}));
    QVERIFY(zweite.waitForFinished(20000));
    QCOMPARE(zweite.exitCode(), 3);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray rolle = qgetenv(Rolle);
    if (!rolle.isEmpty())
        return alsGeschwister(rolle, app.arguments().mid(1));
    TestOstralStart test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ostralstart.moc"
