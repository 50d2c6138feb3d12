#include "LibreOfficePruefung.h"
#include "OfficeDataSource.h"
#include "ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using platform::Registration;

class TestOfficeDataSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void registrierungNeu();
    void registrierungErsetztAlteUndLaesstAnderes();
    void nichtWaehrendLibreOfficeLaeuft();
    void libreOfficeLiestDieQuelle();

private:
    QByteArray registry() const;
    QTemporaryDir m_dir;
};

QByteArray TestOfficeDataSource::registry() const
{
    QFile f(platform::officeUserProfile() + QStringLiteral("registrymodifications.xcu"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestOfficeDataSource::initTestCase()
{
    // Never the profile of whoever runs the test.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    QVERIFY(platform::officeUserProfile().startsWith(m_dir.path()));
}

void TestOfficeDataSource::init()
{
    QDir(platform::officeUserProfile()).removeRecursively();
}

void TestOfficeDataSource::registrierungNeu()
{
    const QString odb = m_dir.filePath(QStringLiteral("Serien druck/seriendruck.odb"));
    QCOMPARE(platform::registerDataSource(QStringLiteral("Seriendruck"), odb), Registration::Registered);
    const QByteArray xml = registry();
    QVERIFY(xml.contains("<oor:items"));
    QVERIFY(xml.contains("oor:path=\"/org.openoffice.Office.DataAccess/RegisteredNames\""));
    QVERIFY(xml.contains("<node oor:name=\"org.openoffice.Seriendruck\" oor:op=\"replace\">"));
    QVERIFY(xml.contains("<value>" + QUrl::fromLocalFile(odb).toEncoded() + "</value>"));
    QCOMPARE(platform::registerDataSource(QStringLiteral("Seriendruck"), odb), Registration::AlreadyRegistered);
    QCOMPARE(registry(), xml);
}

void TestOfficeDataSource::registrierungErsetztAlteUndLaesstAnderes()
{
    QVERIFY(QDir().mkpath(platform::officeUserProfile()));
    const QByteArray andere =
        "<item oor:path=\"/org.openoffice.Office.Common/Misc\"><prop oor:name=\"FirstRun\" oor:op=\"fuse\">"
        "<value>false</value></prop></item>";
    const QByteArray fremd =
        "<item oor:path=\"/org.openoffice.Office.DataAccess/RegisteredNames\"><node oor:name=\"org.openoffice.Bibliography\" "
        "oor:op=\"replace\"><prop oor:name=\"Location\" oor:op=\"fuse\"><value>file:///b.odb</value></prop>"
        "<prop oor:name=\"Name\" oor:op=\"fuse\"><value>Bibliography</value></prop></node></item>";
    const QByteArray alt =
        "<item oor:path=\"/org.openoffice.Office.DataAccess/RegisteredNames\"><node oor:name=\"org.openoffice.Seriendruck\" "
        "oor:op=\"replace\"><prop oor:name=\"Location\" oor:op=\"fuse\"><value>file:///alt/seriendruck.odb</value></prop>"
        "<prop oor:name=\"Name\" oor:op=\"fuse\"><value>Seriendruck</value></prop></node></item>";
    QFile f(platform::officeUserProfile() + QStringLiteral("registrymodifications.xcu"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
            "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
            + andere + "\n" + alt + "\n" + fremd + "\n</oor:items>\n");
    f.close();

    const QString odb = m_dir.filePath(QStringLiteral("neu/seriendruck.odb"));
    QCOMPARE(platform::registerDataSource(QStringLiteral("Seriendruck"), odb), Registration::Registered);
    const QByteArray xml = registry();
    QVERIFY(xml.contains(andere));
    QVERIFY(xml.contains(fremd));
    QVERIFY(!xml.contains("file:///alt/seriendruck.odb"));
    QCOMPARE(xml.count("org.openoffice.Seriendruck"), 1);
    QVERIFY(xml.contains(QUrl::fromLocalFile(odb).toEncoded()));

    // Something that is no registry is left alone.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<kaputt>");
    f.close();
    QCOMPARE(platform::registerDataSource(QStringLiteral("Seriendruck"), odb), Registration::Failed);
    QCOMPARE(registry(), QByteArray("<kaputt>"));
}

void TestOfficeDataSource::nichtWaehrendLibreOfficeLaeuft()
{
    // A process named like LibreOffice's on the user's profile ...
    const QString attrappe = m_dir.filePath(QStringLiteral("bin/soffice.bin"));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("bin"))));
    QFile::remove(attrappe);
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), attrappe));
    QProcess lo;
    lo.start(attrappe, {QStringLiteral("30")});
    QVERIFY(lo.waitForStarted());
    QTRY_VERIFY(platform::officeRunning());
    const QString odb = m_dir.filePath(QStringLiteral("seriendruck.odb"));
    QCOMPARE(platform::registerDataSource(QStringLiteral("Seriendruck"), odb), Registration::OfficeRunning);
    QVERIFY(registry().isEmpty());
    lo.kill();
    lo.waitForFinished();

    // ... but one converting with a profile of its own does not count.
    QProcess umwandlung;
    umwandlung.start(attrappe, {QStringLiteral("-env:UserInstallation=file:///tmp/anderes-profil"), QStringLiteral("30")});
    QVERIFY(umwandlung.waitForStarted());
    QTest::qWait(100);
    QVERIFY(!platform::officeRunning());
    QCOMPARE(platform::registerDataSource(QStringLiteral("Seriendruck"), odb), Registration::Registered);
    umwandlung.kill();
    umwandlung.waitForFinished();
}

void TestOfficeDataSource::libreOfficeLiestDieQuelle()
{
    const QString ordner = m_dir.filePath(QStringLiteral("Serien druck"));
    QVERIFY(QDir().mkpath(ordner));
    QFile csv(ordner + QStringLiteral("/seriendruck.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("Name;Ort;Notiz\r\n\"Müller\";\"Köln\";\"Sagt \"\"Hallo\"\"; dann geht er\"\r\n\"Ødegård\";\"\";\"\"\r\n");
    csv.close();
    const QString odb = ordner + QStringLiteral("/seriendruck.odb");
    QVERIFY(platform::writeCsvBaseFile(odb));
    const platform::ZipContent zip = platform::readZip(odb);
    QCOMPARE(zip.entries.first().name, QStringLiteral("mimetype"));
    QVERIFY(zip.entries.first().stored);
    QCOMPARE(platform::registerDataSource(QStringLiteral("Seriendruck"), odb), Registration::Registered);

    const Datenquellenlesung lesung = DatenquelleLesen(QDir::cleanPath(platform::officeUserProfile() + QStringLiteral("..")),
                                                       QStringLiteral("Seriendruck"), QStringLiteral("seriendruck"));
    if (!lesung.fehlt.isEmpty())
        QSKIP(qPrintable(lesung.fehlt + QStringLiteral(": die Datenquelle wurde nicht mit LibreOffice geöffnet.")));
    QVERIFY2(lesung.fehler.isEmpty(), qPrintable(lesung.fehler));
    QVERIFY(lesung.registriert);
    QCOMPARE(lesung.zeilen, (QStringList{QStringLiteral("Name;Ort;Notiz"),
                                         QStringLiteral("Müller;Köln;Sagt \"Hallo\"; dann geht er"),
                                         QStringLiteral("Ødegård;;")}));
}

QTEST_GUILESS_MAIN(TestOfficeDataSource)
#include "tst_officedatasource.moc"
