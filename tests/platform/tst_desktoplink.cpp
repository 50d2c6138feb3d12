#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "DesktopLink.h"

class TestDesktopLink : public QObject
{
    Q_OBJECT

private slots:
    void rundreise_data()
    {
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QStringList>("argumente");
        QTest::newRow("plain") << QStringLiteral("/usr/bin/prog") << QStringList{QStringLiteral("/FTP")};
        QTest::newRow("blanks and quotes")
            << QStringLiteral("/opt/mein prog/MerulPro")
            << QStringList{QStringLiteral("\"/daten/a b.db\""), QStringLiteral("it's")};
        QTest::newRow("reserved")
            << QStringLiteral("/p")
            << QStringList{QStringLiteral("$HOME"), QStringLiteral("`id`"), QStringLiteral("a\\b"),
                           QStringLiteral("100%"), QStringLiteral("%u"), QStringLiteral("x;y|z")};
        QTest::newRow("empty argument") << QStringLiteral("/p") << QStringList{QString(), QStringLiteral("ü")};
    }
    void rundreise()
    {
        QFETCH(QString, programm);
        QFETCH(QStringList, argumente);
        QTemporaryDir dir;
        const QString datei = dir.filePath(QStringLiteral("Link.desktop"));
        platform::DesktopLink link;
        link.target = programm;
        link.arguments = argumente;
        link.workingFolder = QStringLiteral("/opt/mein prog");
        link.description = QStringLiteral("Zeile\\eins");
        QVERIFY(platform::writeDesktopLink(datei, link));
        QVERIFY(QFile::permissions(datei) & QFileDevice::ExeOwner);
        const auto gelesen = platform::readDesktopLink(datei);
        QVERIFY(gelesen);
        QCOMPARE(gelesen->target, programm);
        QCOMPARE(gelesen->arguments, argumente);
        QCOMPARE(gelesen->workingFolder, link.workingFolder);
        QCOMPARE(gelesen->description, link.description);
        QCOMPARE(gelesen->name, QStringLiteral("Link"));
    }

    // What a desktop reads from the Exec value: quoted as the format demands.
    void execZeile()
    {
        QCOMPARE(platform::execLine(QStringLiteral("/a b/p"), {QStringLiteral("$x"), QStringLiteral("50%")}),
                 QStringLiteral("\"/a b/p\" \"\\$x\" 50%%"));
    }

    void dateiname_data()
    {
        QTest::addColumn<QString>("lnk");
        QTest::addColumn<QString>("desktop");
        QTest::newRow("lnk") << QStringLiteral("/d/adressen.db.LNK") << QStringLiteral("/d/adressen.db.desktop");
        QTest::newRow("already") << QStringLiteral("/d/x.desktop") << QStringLiteral("/d/x.desktop");
        QTest::newRow("other") << QStringLiteral("/d/x") << QStringLiteral("/d/x.desktop");
    }
    void dateiname()
    {
        QFETCH(QString, lnk);
        QFETCH(QString, desktop);
        QCOMPARE(platform::desktopLinkFile(lnk), desktop);
    }

    // A comment repeating the name is left out.
    void kommentarGleichName()
    {
        QTemporaryDir dir;
        const QString datei = dir.filePath(QStringLiteral("MerulPro.desktop"));
        platform::DesktopLink link;
        link.target = QStringLiteral("/p");
        link.description = QStringLiteral("MerulPro");
        QVERIFY(platform::writeDesktopLink(datei, link));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.contains("Name=MerulPro\n"));
        QVERIFY(!text.contains("Comment="));
    }

    void ohneExecKeinLink()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("x.desktop")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Desktop Entry]\nName=x\n[Other]\nExec=/bin/false\n");
        f.close();
        QVERIFY(!platform::readDesktopLink(f.fileName()));
    }
};

QTEST_GUILESS_MAIN(TestDesktopLink)
#include "tst_desktoplink.moc"
