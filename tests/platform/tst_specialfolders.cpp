#include <QDir>
#include <QStandardPaths>
#include <QTest>

#include "SpecialFolders.h"

class TestSpecialFolders : public QObject
{
    Q_OBJECT

private slots:
    void codes_data()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("folder");
        QTest::newRow("EIG") << QStringLiteral("eig ") << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/';
        QTest::newRow("APD") << QStringLiteral("APD") << data + u'/';
        QTest::newRow("AP2") << QStringLiteral("AP2") << data + u'/';
        QTest::newRow("SP1") << QStringLiteral("SP1") << data + QStringLiteral("/applications/");
        QTest::newRow("AU1") << QStringLiteral("AU1") << config + QStringLiteral("/autostart/");
        QTest::newRow("ST1") << QStringLiteral("ST1") << data + QStringLiteral("/Velbrin/SendTo/");
        QTest::newRow("TEM") << QStringLiteral("TEM") << QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u'/';
        QTest::newRow("USE") << QStringLiteral("USE") << QDir::homePath() + u'/';
        QTest::newRow("OFF") << QStringLiteral("OFF") << QString();
        QTest::newRow("SYS") << QStringLiteral("SYS") << QString();
        QTest::newRow("unknown") << QStringLiteral("ABC") << QString();
    }
    void codes()
    {
        QFETCH(QString, code);
        QFETCH(QString, folder);
        QCOMPARE(platform::specialFolder(code), folder);
    }

    void nummern()
    {
        QCOMPARE(platform::specialFolderCode(5), QStringLiteral("EIG"));
        QCOMPARE(platform::specialFolderCode(0), QStringLiteral("DE1"));
        QCOMPARE(platform::specialFolderCode(0x1A), QStringLiteral("APD"));
        QCOMPARE(platform::specialFolderCode(0x2E), QStringLiteral("OFF"));
        QCOMPARE(platform::specialFolderCode(999), QString());
    }
};

QTEST_GUILESS_MAIN(TestSpecialFolders)
#include "tst_specialfolders.moc"
