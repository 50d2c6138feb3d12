#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "DesktopLink.h"
#include "M_Operation.h"
#include "Process.h"
#include "SettingsStore.h"
#include "UserInteraction.h"

namespace {

void anlegen(const QString &pfad, const QByteArray &inhalt = "x")
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

} // namespace

class TestOperation : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    platform::ScriptedInteraction m_ui;
    QList<QUrl> m_geoeffnet;

private slots:
    void initTestCase()
    {
        // A temporary folder of its own: the test empties the maker's temporary folder, where
        // other programs (and tests running at the same time) keep their work tables.
        QVERIFY(QDir().mkpath(m_dir.path() + QStringLiteral("/tmp")));
        qputenv("TMPDIR", QFile::encodeName(m_dir.path() + QStringLiteral("/tmp")));
        platform::setUrlOpener([this](const QUrl &url) { m_geoeffnet << url; return true; });
    }
    void init()
    {
        m_ui.clear();
        m_geoeffnet.clear();
        platform::setUserInteraction(&m_ui);
        ProgrammnameSetzen(QStringLiteral("TestProg"));
        ProgrammschluesselSetzen(QStringLiteral("Software\\Velbrin\\TestProg"));
    }
    void cleanup() { platform::setUserInteraction(nullptr); }

    void spezialOrdner_data()
    {
        const QString daten = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<QString>("anzeige");
        QTest::addColumn<bool>("angelegt");
        QTest::newRow("de1 ignores kind")
            << QStringLiteral(" de1") << 1
            << QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + u'/'
            << QStringLiteral("User/Desktop") << false;
        QTest::newRow("numeric documents")
            << QStringLiteral("5") << 0
            << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/'
            << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/' << false;
        QTest::newRow("maker temp") << QStringLiteral("TEM") << 1
                                    << QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Velbrin/")
                                    << QStringLiteral("User/Tempverzeichnis/Velbrin") << true;
        QTest::newRow("program data") << QStringLiteral("APD") << 2
                                      << daten + QStringLiteral("/Velbrin/TestProg/")
                                      << QStringLiteral("User/AppData/Velbrin/TestProg") << true;
        QTest::newRow("common") << QStringLiteral("AP2") << 3
                                << daten + QStringLiteral("/Velbrin/_common/")
                                << QStringLiteral("All Users/Anw.daten (Vista - ProgramData)/Velbrin/_common/")
                                << true;
        QTest::newRow("no meaning on Linux") << QStringLiteral("OFF") << 1 << QString()
                                             << QStringLiteral("Öffentlicher Ordner/Velbrin") << false;
        QTest::newRow("unknown") << QStringLiteral("XYZ") << 1 << QString() << QStringLiteral("/Velbrin")
                                 << false;
    }
    void spezialOrdner()
    {
        QFETCH(QString, code);
        QFETCH(int, art);
        QFETCH(QString, erwartet);
        QFETCH(QString, anzeige);
        QFETCH(bool, angelegt);
        if (angelegt)
            QDir(erwartet).removeRecursively();
        QCOMPARE(SpezialOrdner(code, art), erwartet);
        QCOMPARE(OrdnerAnzeigename(), anzeige);
        if (!erwartet.isEmpty())
            QCOMPARE(QFileInfo(erwartet).isDir(), angelegt);
        QVERIFY(!QFileInfo::exists(erwartet + QStringLiteral("Velbrin")));
    }

    void freierDateiname()
    {
        const QString ordner = m_dir.filePath(QStringLiteral("frei/"));
        anlegen(ordner + QStringLiteral("Brief1.txt"));
        anlegen(ordner + QStringLiteral("Brief2.txt"));
        QCOMPARE(FreierDateiname(ordner, QStringLiteral("Brief"), QStringLiteral("txt")),
                 QStringLiteral("Brief3.txt"));
        QCOMPARE(FreierDateiname(m_dir.filePath(QStringLiteral("neu")), QStringLiteral("a:b"),
                                 QStringLiteral(".odt")),
                 QStringLiteral("a b1.odt"));
        QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("neu"))).isDir());
    }

    void dateiSichern_data()
    {
        QTest::addColumn<QDate>("dateidatum");
        QTest::addColumn<bool>("loeschen");
        QTest::addColumn<bool>("gesichert");
        QTest::newRow("older than release") << QDate(2010, 11, 1) << false << true;
        QTest::newRow("older, then deleted") << QDate(2010, 11, 1) << true << true;
        QTest::newRow("same day") << QDate(2010, 11, 29) << true << false;
        QTest::newRow("newer than release") << QDate(2011, 1, 5) << true << false;
    }
    void dateiSichern()
    {
        QFETCH(QDate, dateidatum);
        QFETCH(bool, loeschen);
        QFETCH(bool, gesichert);
        const QString datei = m_dir.filePath(QStringLiteral("sich/brief.txt"));
        const QString kopie = m_dir.filePath(QStringLiteral("sich/brief_sicherung-29.11.2010.txt"));
        QFile::remove(kopie);
        anlegen(datei, "Inhalt");
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime(dateidatum, QTime(12, 0)), QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(DateiSichern(datei, QStringLiteral("29.11.2010"), loeschen), gesichert);
        QCOMPARE(QFile::exists(kopie), gesichert);
        QCOMPARE(QFile::exists(datei), !(gesichert && loeschen));
        if (gesichert) {
            QFile k(kopie);
            QVERIFY(k.open(QIODevice::ReadOnly));
            QCOMPARE(k.readAll(), QByteArray("Inhalt"));
        }
    }

    void fehlendeDateiErsetzen()
    {
        const QString unter = QStringLiteral("tst_operation_vorgabe");
        const QString vorgabe = Programmpfad() + QStringLiteral("Default/") + unter + u'/';
        anlegen(vorgabe + QStringLiteral("Liste.DB"), "vorgabe");
        anlegen(vorgabe + QStringLiteral("Liste.px"), "index");
        anlegen(vorgabe + QStringLiteral("andere.txt"), "andere");
        const QString ziel = m_dir.filePath(QStringLiteral("db/liste.db"));

        QVERIFY(FehlendeDateiErsetzen(ziel, unter, false));
        QFile f(ziel);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("vorgabe"));
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("db/liste.px"))));
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("db/andere.txt")))); // folder was empty

        BenutzerWertSchreiben(QStringLiteral("FehlendeDateien"), QStringLiteral("J"));
        const QString fehlt = m_dir.filePath(QStringLiteral("db/gibtsnicht.txt"));
        QVERIFY(!FehlendeDateiErsetzen(fehlt, unter, false));
        QCOMPARE(m_ui.messageTexts(),
                 QStringList{QStringLiteral("Die Datei \"") + fehlt
                             + QStringLiteral("\" fehlt und konnte als Standardvorgabe vom Ordner ")
                             + vorgabe + QStringLiteral("\" nicht ersetzt werden!")});
        BenutzerWertSchreiben(QStringLiteral("FehlendeDateien"), QStringLiteral("N"));
        QDir(vorgabe).removeRecursively();
    }

    void formPosition_data()
    {
        QTest::addColumn<QRect>("gespeichert");
        QTest::addColumn<QRect>("geladen");
        QTest::newRow("fits") << QRect(100, 50, 300, 200) << QRect(100, 50, 300, 200);
        QTest::newRow("too far right and down") << QRect(700, 550, 300, 200) << QRect(500, 400, 300, 200);
        QTest::newRow("negative") << QRect(-40, -5, 300, 200) << QRect(0, 0, 300, 200);
        QTest::newRow("larger than the screen") << QRect(10, 10, 900, 700) << QRect(0, 0, 900, 700);
    }
    void formPosition()
    {
        QFETCH(QRect, gespeichert);
        QFETCH(QRect, geladen);
        FormPosition form{QStringLiteral("TForm5"), gespeichert, FormPosition::Normal, QSize(800, 600)};
        FormPositionSpeichern(form);
        FormPosition neu{QStringLiteral("TForm5"), QRect(0, 0, 10, 10), FormPosition::Normal,
                         QSize(800, 600)};
        FormPositionLaden(neu, true);
        QCOMPARE(neu.geometrie, geladen);
    }
    void formPositionOhneGroesseUndMaximiert()
    {
        FormPosition form{QStringLiteral("TForm7"), QRect(30, 40, 300, 200), FormPosition::Normal,
                          QSize(800, 600)};
        FormPositionSpeichern(form);
        form.geometrie = QRect(0, 0, 800, 600);
        form.zustand = FormPosition::Maximiert;
        FormPositionSpeichern(form); // must keep the old position
        FormPosition neu{QStringLiteral("TForm7"), QRect(0, 0, 120, 80), FormPosition::Normal,
                         QSize(800, 600)};
        FormPositionLaden(neu, false);
        QCOMPARE(neu.geometrie, QRect(30, 40, 120, 80));
        FormPositionLaden(neu, true);
        QCOMPARE(neu.geometrie, QRect(30, 40, 300, 200));
        FormPosition unbekannt{QStringLiteral("TNie"), QRect(0, 0, 50, 50), FormPosition::Normal,
                               QSize(800, 600)};
        FormPositionLaden(unbekannt, true);
        QCOMPARE(unbekannt.geometrie, QRect(10, 10, 50, 50));
    }

    void operationStart()
    {
        const QString schluessel = QStringLiteral("Software\\Velbrin\\StartProg");
        platform::SettingsStore::writeString(schluessel, QString(), QStringLiteral("/anderswo/StartProg"));
        BenutzerWertSchreiben(QStringLiteral("M_Mehrwertsteuer"), QStringLiteral("7,5"));
        m_ui.queueButton(platform::Button::No);
        OperationStart(QStringLiteral("StartProg"), true);

        const QString exe = QCoreApplication::applicationFilePath();
        QCOMPARE(Programmschluessel(), schluessel);
        QCOMPARE(Programmpfad(), QCoreApplication::applicationDirPath() + u'/');
        QCOMPARE(platform::SettingsStore::readString(schluessel, QString()), exe);
        QCOMPARE(platform::SettingsStore::readString(schluessel, QStringLiteral("Datum")),
                 QFileInfo(exe).lastModified().date().toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(Mehrwertsteuer(), 7.5);
        QCOMPARE(ExportTabelle(), QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Velbrin/export.db"));
        QCOMPARE(m_ui.messageTexts(),
                 QStringList{QStringLiteral("Möchten Sie für das Programm \"StartProg\"\reine "
                                            "Verknüpfung im Ordner: \"User/Startmenü/Programme/"
                                            "Velbrin\" erstellen?")});
        QVERIFY(!QFile::exists(SpezialOrdner(QStringLiteral("SP1"), 1) + QStringLiteral("StartProg.desktop")));

        m_ui.clear();
        OperationStart(QStringLiteral("StartProg"), true); // registered path unchanged: no offer
        QVERIFY(m_ui.asked().isEmpty());
        BenutzerWertSchreiben(QStringLiteral("M_Mehrwertsteuer"), QStringLiteral("19"));
    }

    void verknuepfung()
    {
        const QString exe = m_dir.filePath(QStringLiteral("bin/Prog"));
        const QString datei = SpezialOrdner(QStringLiteral("SP1"), 1) + QStringLiteral("Mein Prog -FTP.desktop");
        QVERIFY(!QFileInfo::exists(SpezialOrdner(QStringLiteral("SP1"), 1) + QStringLiteral("Mein Prog ")));
        QVERIFY(!VerknuepfungErstellen(exe, QStringLiteral("/FTP \"a b\""), QStringLiteral(" /FTP"),
                                       QStringLiteral("Mein Prog"), 0, 1, QStringLiteral("SP1")));
        QVERIFY(VerknuepfungErstellen(exe, QStringLiteral("/FTP \"a b\""), QStringLiteral(" /FTP"),
                                      QStringLiteral("Mein Prog"), 1, 1, QStringLiteral("SP1")));
        const auto link = platform::readDesktopLink(datei);
        QVERIFY(link);
        QCOMPARE(link->target, exe);
        QCOMPARE(link->arguments, (QStringList{QStringLiteral("/FTP"), QStringLiteral("a b")}));
        QCOMPARE(link->description, QStringLiteral("Mein Prog /FTP"));
        QProcess pruefen;
        pruefen.setProcessChannelMode(QProcess::MergedChannels);
        pruefen.start(QStringLiteral("desktop-file-validate"), {datei});
        QVERIFY(pruefen.waitForFinished(30000));
        const QByteArray befund = pruefen.readAll();
        QVERIFY2(pruefen.exitStatus() == QProcess::NormalExit && pruefen.exitCode() == 0 && befund.trimmed().isEmpty(),
                 befund.constData());
        QVERIFY(!VerknuepfungErstellen(exe, QString(), QStringLiteral(" /FTP"),
                                       QStringLiteral("Mein Prog"), 3, 1, QStringLiteral("SP1")));
        QVERIFY(!QFile::exists(datei));
        QVERIFY(!QFileInfo::exists(SpezialOrdner(QStringLiteral("SP1"), 1) + QStringLiteral("Mein Prog ")));
        QVERIFY(m_ui.asked().isEmpty());
    }

    void fehlerMelden()
    {
        const QString adresse = FehlerMeldungAdresse(QStringLiteral("Datenbankpfad:       /daten/A&B #1/\r\nEnde"));
        QVERIFY2(adresse.startsWith(QStringLiteral(
                     "mailto:support@velbrin.example?subject=Fehlermeldung - Programm: TestProg"
                     "&body=Hallo Fa. Velbrin,%0Afolgender Fehler wurde im Programm TestProg vom ")),
                 qPrintable(adresse));
        QVERIFY(adresse.contains(QStringLiteral("%0ADatenbankpfad:       /daten/A%26B %231/%0AEnde%0A%0A"
                                                "Nachvollziehbare Fehlerbeschreibung - Welche Schritte "
                                                "müssen erfolgen, um den Fehler nachzustellen:%0A-%0A-%0A"
                                                "Mit freundlichen Grüßen %0A")
                                 + Benutzername()));
        QVERIFY(adresse.endsWith(Benutzername()));
        QVERIFY(!adresse.contains(u'\n') && !adresse.contains(u'\r'));

        BenutzerWertSchreiben(QStringLiteral("SupportEmail"), QStringLiteral("hilfe@firma.example"));
        FehlerMelden(QString());
        BenutzerWertSchreiben(QStringLiteral("SupportEmail"), QString());
        QCOMPARE(m_geoeffnet.size(), 1);
        QCOMPARE(m_geoeffnet.first().scheme(), QStringLiteral("mailto"));
        QCOMPARE(m_geoeffnet.first().path(), QStringLiteral("hilfe@firma.example"));
    }

    void ftpAdresse_data()
    {
        QTest::addColumn<QString>("benutzer");
        QTest::addColumn<QString>("passwort");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("host only") << QString() << QStringLiteral("pw") << QStringLiteral("ftp://h.de")
                                   << QStringLiteral("ftp://h.de");
        QTest::newRow("user") << QStringLiteral("max.m@x") << QString() << QStringLiteral("h.de")
                              << QStringLiteral("ftp://max%2Em%40x@h.de");
        QTest::newRow("user and password") << QStringLiteral("max") << QStringLiteral("p@ss:w/")
                                           << QStringLiteral("h.de") << QStringLiteral("ftp://max:p%40ss%3Aw%2F@h.de");
        QTest::newRow("host with user") << QStringLiteral("x") << QStringLiteral("y")
                                        << QStringLiteral("FTP://u@h.de") << QStringLiteral("ftp://u@h.de");
        QTest::newRow("host with password") << QString() << QString() << QStringLiteral("u:geheim@h.de")
                                            << QStringLiteral("ftp://u:geheim@h.de");
    }
    void ftpAdresse()
    {
        QFETCH(QString, benutzer);
        QFETCH(QString, passwort);
        QFETCH(QString, host);
        QFETCH(QString, erwartet);
        QCOMPARE(FTPAdresse(benutzer, passwort, host), erwartet);
        const bool ohnePasswort = FTPOeffnen(benutzer, passwort, host);
        QCOMPARE(m_geoeffnet.size(), 1);
        QCOMPARE(m_geoeffnet.first().host(), QUrl(erwartet).host());
        // What the desktop gets never carries the password.
        QVERIFY(m_geoeffnet.first().password().isEmpty());
        QVERIFY(!m_geoeffnet.first().toString().contains(QStringLiteral("p%40ss")));
        QCOMPARE(ohnePasswort, !passwort.isEmpty() || host.contains(QLatin1String(":geheim@")));
    }

    void herstellerSeite()
    {
        QCOMPARE(HerstellerSeite(u'D'), QStringLiteral("https://www.velbrin.example/download/"));
        QVERIFY(m_geoeffnet.isEmpty());
        HerstellerSeite(u'?');
        QCOMPARE(m_geoeffnet, QList<QUrl>{QUrl(QStringLiteral("https://www.velbrin.example/"))});
    }

    void zugehoerigesProgrammOhneDatei()
    {
        QCOMPARE(ZugehoerigesProgramm(m_dir.filePath(QStringLiteral("fehlt.xyz"))),
                 QStringLiteral("Keine registrierte Anwendung für DateiTyp\".xyz\" gefunden!"));
    }

    void registryVerweis()
    {
        platform::SettingsStore::writeString(QStringLiteral("Software\\Velbrin\\Pfade"),
                                             QStringLiteral("Ordner"), m_dir.path() + u'/');
        QCOMPARE(RegistryVerweis(QStringLiteral("[hkey_current_user\\Software\\Velbrin\\Pfade\\Ordner] \\x\\y.txt"), false),
                 m_dir.path() + QStringLiteral("/x/y.txt"));
        QCOMPARE(RegistryVerweis(QStringLiteral("ohne Verweis"), false), QString());
        QCOMPARE(RegistryVerweis(QStringLiteral("[HKEY_LOCAL_MACHINE\\Software\\Velbrin\\Pfade\\Ordner]"), false),
                 QString());
    }
};

QTEST_GUILESS_MAIN(TestOperation)
#include "tst_operation.moc"
