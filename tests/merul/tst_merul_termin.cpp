// The appointment and calendar commands of the command line, run as a script would.
#include "MerulLauf.h"

#include <M_KalWoche.h>
#include <M_Operation.h>
#include <TextFile.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestMerulTermin : public QObject
{
    Q_OBJECT
    QTemporaryDir m_tmp;

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        BenutzerWertSchreiben("KalenderPfad", m_tmp.path() + "/kalender/");
    }

    void feiertageWieDieEinheit()
    {
        QVERIFY(platform::writeTextLines(JahrestagDatei(), {"07.03.1960;M. Muster"}));
        const Lauf l = merul({"feiertage", "2010"});
        QCOMPARE(l.status, 0);
        const QStringList zeilen = l.aus.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen, JahreslisteMerulPro(2010));
        QCOMPARE(zeilen.first(), QString(57, ' ') + "(6)clBtnFace");
        QVERIFY(zeilen.contains("03.07.5    " + QStringLiteral("M. Muster (50)").leftJustified(46) + "(5)$00804000"));
        QVERIFY(zeilen.contains("12.25.0    " + QStringLiteral("1. Weihnachtsfeiertag").leftJustified(45) + " (3)$000000D5"));
        QVERIFY(zeilen.contains("11.17.1    " + QStringLiteral("Buß- und Bettag").leftJustified(45) + "8(2)$00316200"));
        QVERIFY(zeilen.contains("02.14.2    " + QStringLiteral("Valentinstag").leftJustified(45) + " (1)clPurple"));
        QFile::remove(JahrestagDatei());
    }

    void fehlerAufDeutsch_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("year") << QStringList{"feiertage", "zwanzig"} << "Bitte ein Jahr zwischen 1 und 9999 angeben";
        QTest::newRow("week date") << QStringList{"woche", "31.02.2010"} << "Bitte exaktes Datum (TT.MM.YYYY) eingeben!";
        QTest::newRow("day date") << QStringList{"termine", ".", "2010-03-07"} << "Bitte exaktes Datum (TT.MM.YYYY) eingeben!";
        QTest::newRow("day folder") << QStringList{"termine", "/gibt/es/nicht", "07.03.2010"} << "Der Terminordner \"/gibt/es/nicht/\" ist nicht vorhanden!";
        QTest::newRow("ageing folder") << QStringList{"altern", "/gibt/es/nicht"} << "Der Terminordner \"/gibt/es/nicht/\" ist nicht vorhanden!";
        QTest::newRow("today option") << QStringList{"--heute=morgen", "woche", "01.01.2010"} << "Bitte exaktes Datum (TT.MM.YYYY) eingeben!";
    }
    void fehlerAufDeutsch()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QString, meldung);
        const Lauf l = merul(argumente);
        QCOMPARE(l.status, 1);
        QVERIFY2(l.fehler.startsWith(meldung), qPrintable(l.fehler));
        QVERIFY(l.aus.isEmpty());
    }

    void woche_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("woche");
        QTest::newRow("New Year in week 53") << "01.01.2010" << "53";
        QTest::newRow("end of December in week 1") << "31.12.2024" << "1";
        QTest::newRow("summer") << "15.06.2011" << "24";
    }
    void woche()
    {
        QFETCH(QString, datum);
        QFETCH(QString, woche);
        const Lauf l = merul({"woche", datum});
        QCOMPARE(l.status, 0);
        QCOMPARE(l.aus, woche + "\n");
    }

    void termineUndAltern()
    {
        const QString ordner = m_tmp.path() + "/termine/";
        QVERIFY(platform::writeTextLines(ordner + "2010-03-07.ter", {"09:300 Steuerberater", "10:00", "14:001 Zahnarzt"}));
        QVERIFY(platform::writeTextLines(ordner + "2010-03-08.ter", {"08:000 Montag"}));
        QVERIFY(platform::writeTextLines(ordner + "Alt/2010-03-01.ter", {"11:001 schon alt"}));

        Lauf l = merul({"termine", ordner, "07.03.2010"});
        QCOMPARE(l.status, 0);
        QCOMPARE(l.aus, "09:300 Steuerberater\n14:001 Zahnarzt\n");
        QCOMPARE(merul({"termine", ordner, "01.03.2010"}).aus, "11:001 schon alt\n");
        l = merul({"termine", ordner, "02.03.2010"});
        QCOMPARE(l.status, 0);
        QCOMPARE(l.aus, QString());

        l = merul({"--heute=08.03.2010", "altern", ordner});
        QCOMPARE(l.status, 0);
        QCOMPARE(l.aus, "Alt/: 2010-03-07.ter\nAktuell: 2010-03-08.ter\n");
        QVERIFY(QFileInfo::exists(ordner + "Alt/2010-03-07.ter"));
        QVERIFY(!QFileInfo::exists(ordner + "2010-03-07.ter"));
        QCOMPARE(platform::textLines(platform::readTextFile(ordner + "ToDoList.ini").value_or("<fehlt>")),
                 QStringList{"2010-03-07 09:300 Steuerberater"});
        // the day is still found once it has aged
        QCOMPARE(merul({"termine", ordner, "07.03.2010"}).aus, "09:300 Steuerberater\n14:001 Zahnarzt\n");

        l = merul({"--heute=09.03.2011", "altern", ordner});
        QCOMPARE(l.aus, "Archiv/: 2010-03-08.ter\n");
        QVERIFY(QFileInfo::exists(ordner + "Archiv/2010-03-08.ter"));
        // the user's appointment folder setting is left alone
        QVERIFY(BenutzerWertLesen("Terminablage").isEmpty());
    }

    void hilfeNenntDieBefehle()
    {
        const QString hilfe = merul({"hilfe"}).aus;
        for (const char *befehl : {"feiertage JAHR", "woche DATUM", "termine ORDNER DATUM", "altern ORDNER"})
            QVERIFY2(hilfe.contains(befehl), befehl);
    }
};

QTEST_GUILESS_MAIN(TestMerulTermin)
#include "tst_merul_termin.moc"
