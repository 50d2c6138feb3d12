// The program MerulPro itself: a start with a screenshot, and a start while it runs.
#include <SingleInstance.h>

#include <QImage>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestMerulProProgramm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void bildschirmfotoNachDemStart();
    void laufendesProgrammUebernimmt();

private:
    QTemporaryDir m_tmp;
};

void TestMerulProProgramm::initTestCase()
{
    // The started programs and this test look at the same settings folder.
    qputenv("HOME", (m_tmp.path() + QStringLiteral("/home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_tmp.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (m_tmp.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

void TestMerulProProgramm::bildschirmfotoNachDemStart()
{
    const QString bild = m_tmp.path() + QStringLiteral("/start.png");
    QProcess programm;
    programm.start(QStringLiteral(MERULPRO), {QStringLiteral("--bildschirmfoto=") + bild});
    QVERIFY(programm.waitForFinished(90000));
    QCOMPARE(programm.exitCode(), 0);
    const QImage foto(bild);
    QVERIFY(!foto.isNull());
    // The window, not an empty screen: many colours.
    QSet<QRgb> farben;
    for (int y = 0; y < foto.height(); y += 4)
        for (int x = 0; x < foto.width(); x += 4)
            farben.insert(foto.pixel(x, y));
    QVERIFY2(farben.size() > 20, qPrintable(QString::number(farben.size())));
}

void TestMerulProProgramm::laufendesProgrammUebernimmt()
{
    QProcess erster;
    erster.start(QStringLiteral(MERULPRO), {});
    QVERIFY(erster.waitForStarted());
    auto laeuft = [] {
        QLocalSocket probe;
        probe.connectToServer(platform::SingleInstance::serverName(QStringLiteral("MerulPro")));
        return probe.waitForConnected(200);
    };
    QTRY_VERIFY_WITH_TIMEOUT(laeuft(), 30000);

    QProcess zweiter;
    zweiter.start(QStringLiteral(MERULPRO), {QStringLiteral("/na=Becker")});
    QVERIFY(zweiter.waitForFinished(30000));
    QCOMPARE(zweiter.exitCode(), 0);
    QVERIFY(QString::fromUtf8(zweiter.readAllStandardOutput()).contains(QStringLiteral("übergeben")));

    // A screenshot cannot come from the running program: the start says so and fails.
    const QString bild = m_tmp.path() + QStringLiteral("/zweit.png");
    QProcess foto;
    foto.start(QStringLiteral(MERULPRO), {QStringLiteral("--bildschirmfoto=") + bild});
    QVERIFY(foto.waitForFinished(30000));
    QCOMPARE(foto.exitCode(), 1);
    QVERIFY(QString::fromUtf8(foto.readAllStandardError()).contains(QStringLiteral("läuft bereits")));
    QVERIFY(!QFileInfo::exists(bild));

    erster.kill();
    QVERIFY(erster.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(TestMerulProProgramm)
#include "tst_merulproprogramm.moc"
