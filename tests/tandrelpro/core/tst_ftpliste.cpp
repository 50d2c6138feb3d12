// Folder listings of FTP servers and the local names taken from them.
#include "FtpListe.h"

#include <QtTest>

class TestFtpListe : public QObject
{
    Q_OBJECT
private slots:
    void zeilen_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("name"); // empty: no entry
        QTest::addColumn<bool>("ordner");
        QTest::newRow("unix file") << "-rw-r--r--   1 ftp ftp  40960 Mar 01 10:00 adr.db" << "adr.db" << false;
        QTest::newRow("unix folder") << "drwxr-xr-x   2 ftp ftp   4096 Mar 01 10:00 Archiv" << "Archiv" << true;
        QTest::newRow("blanks in the name") << "-rw-r--r-- 1 u g 12 Jan 1 2023 meine adressen.db" << "meine adressen.db" << false;
        QTest::newRow("link") << "lrwxrwxrwx 1 u g 7 Jan 1 12:00 neu -> adr.db" << "neu" << false;
        QTest::newRow("windows folder") << "03-01-24  10:00AM       <DIR>          Sicherung" << "Sicherung" << true;
        QTest::newRow("windows file") << "03-01-24  10:00AM              40960 adr_unter.db" << "adr_unter.db" << false;
        QTest::newRow("dot entries") << "drwxr-xr-x 2 u g 4096 Jan 1 12:00 .." << "" << false;
        QTest::newRow("total line") << "total 24" << "" << false;
    }

    void zeilen()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, name);
        QFETCH(bool, ordner);
        const QList<FtpEintrag> e = FtpListeLesen({zeile});
        if (name.isEmpty()) {
            QVERIFY(e.isEmpty());
            return;
        }
        QCOMPARE(e.size(), 1);
        QCOMPARE(e.first().name, name);
        QCOMPARE(e.first().ordner, ordner);
    }

    void lokaleNamen_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("lokal");
        QTest::newRow("plain") << "adr.db" << "adr.db";
        QTest::newRow("climbing out") << "../../.config/autostart/x.desktop" << "x.desktop";
        QTest::newRow("windows path") << "..\\..\\boot.ini" << "boot.ini";
        QTest::newRow("absolute") << "/etc/passwd" << "passwd";
        QTest::newRow("only dots") << ".." << "";
        QTest::newRow("control characters") << "a\r\nb.db" << "ab.db";
        QTest::newRow("folder only") << "abc/" << "";
    }

    void lokaleNamen()
    {
        QFETCH(QString, server);
        QFETCH(QString, lokal);
        QCOMPARE(SichererDateiname(server), lokal);
    }
};

QTEST_GUILESS_MAIN(TestFtpListe)
#include "tst_ftpliste.moc"
