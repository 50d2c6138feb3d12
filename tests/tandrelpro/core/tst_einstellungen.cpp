// The command line, the program's own settings with the address manager's current database,
// and the FTP settings file.
#include "Befehlszeile.h"
#include "FTPEinstellungen.h"
#include "TandrelProEinstellungen.h"

#include "MerulProEinstellungen.h"

#include <IniFile.h>
#include <M_Operation.h>
#include <SettingsStore.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using platform::SettingsStore;

class TestEinstellungen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { OperationStart(QStringLiteral("TandrelPro"), false); }

    void befehlszeile_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("db1");
        QTest::addColumn<QString>("db2");
        QTest::addColumn<int>("lauf");
        QTest::addColumn<bool>("unbeaufsichtigt");
        QTest::addColumn<bool>("schliesst");
        QTest::newRow("paths start with a slash") << QStringList{"/home/a/x.db", "/mnt/b/x.db", "/3", "/Z"} << "/home/a/x.db"
                                                  << "/mnt/b/x.db" << 3 << true << true;
        QTest::newRow("quoted path, lower case") << QStringList{"\"/a b/x.db\"", "/ftp", "/s"} << "/a b/x.db" << "" << 0 << true
                                                 << true;
        QTest::newRow("first pass switch counts") << QStringList{"/2", "/1", "/x.db"} << "/x.db" << "" << 2 << true << false;
        QTest::newRow("no switches: the window stays") << QStringList{"/x.db", "/V", "/D"} << "/x.db" << "" << 0 << false << false;
    }

    void befehlszeile()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QString, db1);
        QFETCH(QString, db2);
        QFETCH(int, lauf);
        QFETCH(bool, unbeaufsichtigt);
        QFETCH(bool, schliesst);
        const Befehlszeile b = BefehlszeileLesen(argumente);
        QCOMPARE(b.datenbank1, db1);
        QCOMPARE(b.datenbank2, db2);
        QCOMPARE(b.lauf, lauf);
        QCOMPARE(b.unbeaufsichtigt(), unbeaufsichtigt);
        QCOMPARE(b.schliesstSelbst(), schliesst);
    }

    // Side 1 defaults to the address manager's current database; this program's own values win.
    void ersteDatenbank_data()
    {
        QTest::addColumn<QString>("adressPfad");
        QTest::addColumn<QString>("eigenerPfad");
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("name");
        QTest::newRow("nothing stored: the example") << "" << "" << BeispielOrdner() << "beispiel.db";
        QTest::newRow("address manager's database") << "/daten/kunden/" << "" << "/daten/kunden/" << "kunden.db";
        QTest::newRow("own value wins") << "/daten/kunden/" << "/laptop/kunden" << "/laptop/kunden/" << "kunden.db";
    }

    void ersteDatenbank()
    {
        QFETCH(QString, adressPfad);
        QFETCH(QString, eigenerPfad);
        QFETCH(QString, pfad);
        QFETCH(QString, name);
        SettingsStore::deleteKey(MerulProSchluessel());
        SettingsStore::deleteKey(Programmschluessel());
        if (!adressPfad.isEmpty()) {
            SettingsStore::writeString(MerulProSchluessel() + QStringLiteral("\\Datei"), QStringLiteral("Pfad"), adressPfad);
            SettingsStore::writeString(MerulProSchluessel() + QStringLiteral("\\Datei"), QStringLiteral("Name"), QStringLiteral("kunden.db"));
        }
        if (!eigenerPfad.isEmpty())
            SettingsStore::writeString(Programmschluessel() + QStringLiteral("\\Datei"), QStringLiteral("Pfad"), eigenerPfad);
        const TandrelProEinstellungen e = TandrelProEinstellungenLesen();
        QCOMPARE(e.pfad, pfad);
        QCOMPARE(e.name, name);
        QCOMPARE(e.spalte, QStringLiteral("Suchfeld"));
        QCOMPARE(e.deleteIntervall, 24);
        DeleteIntervallSpeichern(500);
        QCOMPARE(TandrelProEinstellungenLesen().deleteIntervall, 120);
    }

    void ftpEinstellungen()
    {
        QTemporaryDir tmp;
        const QString ini = FTPSynchroDatei(tmp.path() + QLatin1Char('/'));
        // without the file: the defaults stored for new databases
        FTPEinstellungen standard;
        standard.host = QStringLiteral("ftp.beispiel.de");
        standard.benutzer = QStringLiteral("büro");
        QVERIFY(FTPStandardSpeichern(standard));
        bool ausDatei = true;
        QCOMPARE(FTPEinstellungenLaden(ini, QStringLiteral("adr.db"), &ausDatei).host, QStringLiteral("ftp.beispiel.de"));
        QVERIFY(!ausDatei);
        QCOMPARE(FTPStandardLaden().benutzer, QStringLiteral("büro"));
        QVERIFY(!SettingsStore::readString(FTPStandardSchluessel(), QStringLiteral("FTPUserID")).contains(QStringLiteral("büro")));

        // the older option keys give the defaults of the new ones
        {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[adr.db]\nFTPHost=h\nCB1=1\nCB4=0\nCB_D=1\n");
        }
        FTPEinstellungen e = FTPEinstellungenLaden(ini, QStringLiteral("adr.db"), &ausDatei);
        QVERIFY(ausDatei);
        QVERIFY(e.cbV && e.cbD && !e.cbU && !e.cbB);
        QCOMPARE(e.port, QStringLiteral("21"));
        QCOMPARE(e.pfadRemote, QStringLiteral("/"));
        QVERIFY(e.richtung3 && !e.richtung1 && !e.richtung2);

        // user name and password are kept scrambled, the file for its owner only
        e.benutzer = QStringLiteral("anna\tx");
        e.passwort = QStringLiteral("geheim!");
        QVERIFY(FTPEinstellungenSpeichern(ini, QStringLiteral("adr.db"), e));
        QFile f(ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray inhalt = f.readAll();
        QVERIFY(!inhalt.contains("geheim!"));
        QVERIFY(!inhalt.contains("anna"));
        QCOMPARE(f.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        const FTPEinstellungen wieder = FTPEinstellungenLaden(ini, QStringLiteral("adr.db"));
        QCOMPARE(wieder.passwort, QStringLiteral("geheim!"));
        QCOMPARE(wieder.benutzer, QStringLiteral("anna x")); // control characters blanked
        QCOMPARE(platform::IniFile(ini).readString(QStringLiteral("adr.db"), QStringLiteral("FTPPassword")),
                 Verschluesseln(QStringLiteral("geheim!"), true));
    }
};

QTEST_GUILESS_MAIN(TestEinstellungen)
#include "tst_einstellungen.moc"
