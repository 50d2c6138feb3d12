// Runs the built command line as a user or script would.
#include <Schema.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

#include "MerulLauf.h"

namespace {


} // namespace

class TestMerul : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_ordner;

    QString sqlZeilen(const QString &anweisung)
    {
        const Lauf l = merul({"sql", m_ordner, anweisung});
        if (l.status != 0)
            return "FEHLER " + l.fehler;
        return l.aus.trimmed();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        const Lauf l = merul({"neu", m_tmp.path(), "adressen"});
        QCOMPARE(l.status, 0);
        m_ordner = m_tmp.path() + "/adressen/";
        for (const char *datei : {"adressen.db", "adressen_unter.db", "adressen_notizen.db", "adressen_delete.DB"}) {
            QVERIFY2(QFileInfo::exists(m_ordner + datei), datei);
            QVERIFY(l.aus.contains(m_ordner + datei));
        }
        const QStringList zeilen = {
            "INSERT INTO \"adressen.db\" (ID_0, Name, VorName, Ort, Erstellt, MR_TA) VALUES "
            "(\"1\", \"Özdemir\", \"Ali\", \"Köln\", \"01.02.2024 10:00:00\", \"true\")",
            "INSERT INTO \"adressen.db\" (ID_0, Name, VorName, Ort, Erstellt) VALUES "
            "(\"2\", \"Ärmel\", \"Eva\", \"\", \"03.04.2024 09:30:00\")",
            "INSERT INTO \"adressen.db\" (ID_0, Name, VorName, Ort) VALUES (\"3\", \"Zander\", \"Uwe\", \"Jena\")",
            "INSERT INTO \"adressen.db\" (ID_0, Name, VorName, Ort) VALUES (\"4\", \"Meier\", \"Jörg\", \"GROSSSTADT\")",
        };
        for (const QString &z : zeilen)
            QCOMPARE(sqlZeilen(z), QStringLiteral("Betroffene Zeilen: 1"));
    }

    // What the program is linked with: Qt Core and SQLite (ICU comes with Qt Core), nothing of
    // Qt Gui, X11 or the office and spreadsheet libraries, which are loaded when first used.
    void bindetNurQtCoreUndSqlite()
    {
        QProcess readelf;
        readelf.start("readelf", {"-d", QCoreApplication::applicationDirPath() + "/../../bin/merul"});
        QVERIFY(readelf.waitForFinished(30000));
        QCOMPARE(readelf.exitCode(), 0);
        static const QRegularExpression benoetigt(R"(\(NEEDED\).*\[(.+)\])");
        QStringList bibliotheken;
        for (const QString &zeile : QString::fromUtf8(readelf.readAllStandardOutput()).split('\n')) {
            const QRegularExpressionMatch m = benoetigt.match(zeile);
            if (m.hasMatch())
                bibliotheken << m.captured(1);
        }
        QVERIFY(bibliotheken.contains("libQt6Core.so.6"));
        QVERIFY(bibliotheken.contains("libsqlite3.so.0"));
        static const QRegularExpression erlaubt(
            R"(^(libQt6Core|libsqlite3|libicu(uc|i18n|data)|libstdc\+\+|libgcc_s|libc|libm|ld-linux-.*|libasan|libubsan)\.so)");
        for (const QString &b : std::as_const(bibliotheken))
            QVERIFY2(erlaubt.match(b).hasMatch(), qPrintable(b));
    }

    void neuVerweigertVorhandenenOrdner()
    {
        const Lauf l = merul({"neu", m_tmp.path(), "adressen"});
        QCOMPARE(l.status, 1);
        QCOMPARE(l.fehler.trimmed(), "Pfad: \"" + m_ordner + QString::fromUtf8("\" ist nicht zulässig!"));
    }

    void neuBereinigtDenNamen()
    {
        // Blanks and brackets become "_", an extension is cut off, as in the dialog.
        const Lauf l = merul({"neu", m_tmp.path(), "Kunden (Nord).alt"});
        QCOMPARE(l.status, 0);
        const QStringList dateien = l.aus.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(dateien.size(), 4);
        QCOMPARE(dateien.first(), "Angelegt: " + m_tmp.path() + "/Kunden_Nord_/Kunden_Nord_.db");
    }

    void strukturDerHaupttabelle()
    {
        const Lauf l = merul({"struktur", m_ordner + "adressen.db"});
        QCOMPARE(l.status, 0);
        const QStringList zeilen = l.aus.split('\n');
        QCOMPARE(zeilen.at(1), "Datenbankstruktur " + (m_ordner + "adressen.db").toUpper());
        QVERIFY(zeilen.at(5).startsWith("  1  ID_0                 String          [16]"));
        QVERIFY(zeilen.at(5 + 105).startsWith("106  MR_TA                Boolean"));
        QCOMPARE(zeilen.size(), 5 + 115 + 1);
        QStringList namen;
        for (const QString &zeile : zeilen.mid(5, 115))
            namen << zeile.mid(5, 20).trimmed();
        QCOMPARE(namen, HaupttabelleSchema().feldnamen());
    }

    void satzgroesse()
    {
        // Text sizes and one byte per logical field, 8 per timestamp, 4 per integer.
        int summe = 0;
        const Lauf l = merul({"struktur", m_ordner + "adressen.db"});
        for (const QString &zeile : l.aus.split('\n').mid(5)) {
            if (zeile.isEmpty())
                continue;
            const QString typ = zeile.mid(26, 15).trimmed();
            const int groesse = zeile.section('[', 1).section(']', 0, 0).toInt();
            summe += typ == "String" ? groesse : typ == "Boolean" ? 1 : typ == "Datum/Zeit" ? 8 : 4;
        }
        QCOMPARE(summe, 4167);
    }

    void sql_data()
    {
        QTest::addColumn<QString>("anweisung");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Kopfzeile und Zeilen")
            << "SELECT H.ID_0, H.Name FROM \"adressen.db\" H WHERE H.ID_0 = \"3\""
            << "ID_0\tName\n3\tZander";
        QTest::newRow("Literal") << "SELECT \"x\" AS A FROM \"adressen.db\" H WHERE H.ID_0 = \"1\""
                                 << "A\nx";
        QTest::newRow("LIKE unterscheidet Gross/Klein")
            << "SELECT H.ID_0 FROM \"adressen.db\" H WHERE H.Name LIKE \"z%\"" << "ID_0";
        QTest::newRow("LIKE gleiche Schreibung")
            << "SELECT H.ID_0 FROM \"adressen.db\" H WHERE H.Name LIKE \"Z%\"" << "ID_0\n3";
        QTest::newRow("upper mit Umlaut")
            << "SELECT H.ID_0 FROM \"adressen.db\" H WHERE upper(H.Name) = \"ÄRMEL\"" << "ID_0\n2";
        QTest::newRow("Leerfeld in ||")
            << "SELECT H.Name || H.Ort || \"!\" AS T FROM \"adressen.db\" H WHERE H.ID_0 = \"2\""
            << "T\nÄrmel!";
        QTest::newRow("Datum gleich")
            << "SELECT H.ID_0 FROM \"adressen.db\" H WHERE H.Erstellt = \"03.04.2024 09:30:00\""
            << "ID_0\n2";
        QTest::newRow("CAST AS CHAR")
            << "SELECT CAST(H.Name AS CHAR(3)) AS T FROM \"adressen.db\" H WHERE H.ID_0 = \"4\""
            << "T\nMei";
        QTest::newRow("lower mit Umlaut")
            << "SELECT H.ID_0 FROM \"adressen.db\" H WHERE lower(H.Name) LIKE \"ärm%\"" << "ID_0\n2";
        QTest::newRow("Leerfeld IS NULL")
            << "SELECT H.ID_0 FROM \"adressen.db\" H WHERE H.Ort IS NULL AND H.ID_0 = \"2\"" << "ID_0\n2";
        QTest::newRow("Leerfeld = ''")
            << "SELECT H.ID_0 FROM \"adressen.db\" H WHERE H.Ort = '' ORDER BY H.ID_0" << "ID_0\n2";
        QTest::newRow("Datumsliteral")
            << "SELECT H.ID_0 FROM \"adressen.db\" H WHERE H.Erstellt > \"01.03.2024 00:00:00\""
            << "ID_0\n2";
        QTest::newRow("Logisches Literal")
            << "SELECT H.ID_0 FROM \"adressen.db\" H WHERE H.MR_TA = \"true\"" << "ID_0\n1";
        QTest::newRow("SUBSTRING")
            << "SELECT SUBSTRING(H.Name FROM 1 FOR 3) AS T FROM \"adressen.db\" H WHERE H.ID_0 = \"3\""
            << "T\nZan";
        QTest::newRow("CAST")
            << "SELECT CAST(H.ID_0 AS INTEGER) + 1 AS N FROM \"adressen.db\" H WHERE H.ID_0 = \"4\""
            << "N\n5";
        QTest::newRow("Deutsche Sortierung")
            << "SELECT H.Name FROM \"adressen.db\" H ORDER BY H.Name"
            << QString::fromUtf8("Name\nÄrmel\nMeier\nÖzdemir\nZander");
    }
    void sql()
    {
        QFETCH(QString, anweisung);
        QFETCH(QString, erwartet);
        QCOMPARE(sqlZeilen(anweisung), erwartet);
    }

    void alterTableErscheintInStruktur()
    {
        QCOMPARE(sqlZeilen("ALTER TABLE \"adressen.db\" ADD Extra CHAR(12)"),
                 QStringLiteral("Betroffene Zeilen: 0"));
        const Lauf l = merul({"struktur", m_ordner + "adressen.db"});
        QVERIFY(l.aus.contains("116  Extra                String          [12]"));
        QCOMPARE(sqlZeilen("ALTER TABLE \"adressen.db\" DROP Extra"), QStringLiteral("Betroffene Zeilen: 0"));
    }

    // A failed statement prints no "Betroffene Zeilen", changes nothing and says why in German.
    void fehlerhafteAnweisung_data()
    {
        QTest::addColumn<QString>("anweisung");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Syntax") << "SELECT FROM WHERE" << "Syntaxfehler bei WHERE an Position 13: \"Tabellenname\" erwartet.";
        QTest::newRow("ungültiges Datum beim Schreiben")
            << "UPDATE \"adressen.db\" SET Erstellt = \"30.02.2024\"" << "\"30.02.2024\" ist kein gültiger Wert für das Feld \"Erstellt\"";
        QTest::newRow("Text eines Feldes als Datum")
            << "UPDATE \"adressen.db\" SET Erstellt = Name" << "\"Özdemir\" ist kein gültiger Wert für das Feld \"Erstellt\".";
        QTest::newRow("unbekanntes Feld") << "UPDATE \"adressen.db\" SET Ort = Wohnort"
                                          << "Das Feld \"Wohnort\" ist in keiner der Tabellen \"adressen.db\" vorhanden.";
    }
    void fehlerhafteAnweisung()
    {
        QFETCH(QString, anweisung);
        QFETCH(QString, meldung);
        const QString vorher = sqlZeilen("SELECT H.ID_0, H.Erstellt, H.Ort FROM \"adressen.db\" H ORDER BY H.ID_0");
        const Lauf l = merul({"sql", m_ordner, anweisung});
        QCOMPARE(l.status, 1);
        QVERIFY2(l.fehler.contains(meldung), qPrintable(l.fehler));
        QCOMPARE(l.aus, QString());
        QCOMPARE(sqlZeilen("SELECT H.ID_0, H.Erstellt, H.Ort FROM \"adressen.db\" H ORDER BY H.ID_0"), vorher);
    }

    void neuPrueftDenOrdner_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("leer") << "" << "Bitte einen Ordner für die neue Datenbank angeben.";
        QTest::newRow("eine Datei") << "DATEI" << "\"DATEI\" ist kein Ordner.";
    }
    void neuPrueftDenOrdner()
    {
        QFETCH(QString, ordner);
        QFETCH(QString, meldung);
        const QString datei = m_tmp.path() + "/eine_datei.txt";
        QFile(datei).open(QIODevice::WriteOnly);
        ordner.replace("DATEI", datei);
        meldung.replace("DATEI", datei);
        const Lauf l = merul({"neu", ordner, "x"});
        QCOMPARE(l.status, 1);
        QCOMPARE(l.fehler.trimmed(), meldung);
        QVERIFY(!QFileInfo::exists(m_tmp.path() + "/x"));
        QVERIFY(!QFileInfo::exists(QDir::currentPath() + "/x"));
    }

    // A database that cannot be created (here: no file may grow) leaves no table and no folder.
    void neuRaeumtNachFehlerAuf()
    {
        const Lauf l = merul({"neu", m_tmp.path(), "voll"}, [](QProcess &p) {
            p.setChildProcessModifier([] {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit grenze{0, 0};
                setrlimit(RLIMIT_FSIZE, &grenze);
            });
        });
        QCOMPARE(l.status, 1);
        QVERIFY2(l.fehler.contains("Der Datenträger ist voll; die Tabelle \"voll.db\" wurde nicht geändert."), qPrintable(l.fehler));
        QVERIFY(!QFileInfo::exists(m_tmp.path() + "/voll"));
    }

    void sqlDatei_data()
    {
        QTest::addColumn<QString>("anweisungen");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("ausgabe");
        QTest::addColumn<QString>("danach");
        QTest::newRow("alles in einer Transaktion")
            << "CREATE TABLE \"s1.db\" (ID_0 CHAR(16), Name CHAR(30));\n"
               "INSERT INTO s1 (ID_0, Name) VALUES ('1', 'Müller');\n"
               "-- ein Semikolon im Text am Zeilenende trennt nicht\n"
               "INSERT INTO s1 (ID_0, Name)\n  VALUES ('2', 'mit ; am Ende;\nzweite');\n\n"
               "UPDATE s1 SET Name = 'Maier' WHERE ID_0 = '1';\n"
               "SELECT ID_0, Name FROM s1 ORDER BY ID_0;\n"
            << 0 << "ID_0\tName\n1\tMaier\n2\tmit ; am Ende;\nzweite\nAnweisungen: 5, betroffene Zeilen: 3"
            << "SELECT count(*) AS N FROM s1";
        QTest::newRow("Zeilenenden CR LF, die letzte Anweisung ohne Semikolon")
            << "CREATE TABLE \"s4.db\" (ID_0 CHAR(16), Name CHAR(30));\r\n\r\n"
               "INSERT INTO s4 (ID_0, Name)\r\nVALUES ('1', 'a;\r\nb');\r\n"
               "INSERT INTO s4 (ID_0, Name) VALUES ('2', 'c')"
            << 0 << "Anweisungen: 3, betroffene Zeilen: 2" << "SELECT count(*) AS N FROM s4 H WHERE H.Name IN ('a;\nb', 'c')";
        QTest::newRow("der erste Fehler nimmt alles zurück")
            << "INSERT INTO adressen (ID_0, Name) VALUES ('90', 'Neu');\n"
               "CREATE TABLE \"s2.db\" (ID_0 CHAR(16));\n"
               "INSERT INTO s2 (ID_0)\nVALUES ('x'), ('y';\n"
               "INSERT INTO s2 (ID_0) VALUES ('z');\n"
            << 1 << "Fehler in Zeile 3: " << "SELECT count(*) AS N FROM adressen H WHERE H.ID_0 = '90'";
        QTest::newRow("Fehler der Ausführung") << "INSERT INTO adressen (ID_0) VALUES ('91');\nUPDATE gibtsnicht SET A = 1;"
                                               << 1 << "Fehler in Zeile 2: Die Tabelle \"gibtsnicht.db\""
                                               << "SELECT count(*) AS N FROM adressen H WHERE H.ID_0 = '91'";
    }
    void sqlDatei()
    {
        QFETCH(QString, anweisungen);
        QFETCH(int, status);
        QFETCH(QString, ausgabe);
        QFETCH(QString, danach);
        QFile datei(m_tmp.filePath("stapel.sql"));
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(anweisungen.toUtf8());
        datei.close();
        const Lauf l = merul({"sql", m_ordner, "--datei", datei.fileName()});
        QCOMPARE(l.status, status);
        QVERIFY2((status == 0 ? l.aus : l.fehler).contains(ausgabe), qPrintable(l.aus + l.fehler));
        QCOMPARE(sqlZeilen(danach), status == 0 ? QStringLiteral("N\n2") : QStringLiteral("N\n0"));
        QVERIFY(!QFileInfo::exists(m_ordner + "s2.db"));
    }

    void sqlDateiVonDerStandardeingabe()
    {
        const Lauf l = merul({"sql", m_ordner, "--datei", "-"}, {},
                             "CREATE TABLE \"s3.db\" (ID_0 CHAR(16));\nINSERT INTO s3 (ID_0) VALUES ('1'), ('2');\n");
        QCOMPARE(l.status, 0);
        QCOMPARE(l.aus.trimmed(), QStringLiteral("Anweisungen: 2, betroffene Zeilen: 2"));
        QCOMPARE(sqlZeilen("SELECT ID_0 FROM s3 ORDER BY ID_0"), QStringLiteral("ID_0\n1\n2"));
        const Lauf fehlt = merul({"sql", m_ordner, "--datei", m_tmp.filePath("fehlt.sql")});
        QCOMPARE(fehlt.status, 1);
        QVERIFY(fehlt.fehler.contains("kann nicht gelesen werden"));
    }

    void hilfe_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("status");
        QTest::newRow("ohne Argumente") << QStringList{} << 0;
        QTest::newRow("hilfe") << QStringList{"hilfe"} << 0;
        QTest::newRow("unbekannt") << QStringList{"gibtsnicht"} << 2;
    }
    void hilfe()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, status);
        const Lauf l = merul(argumente);
        QCOMPARE(l.status, status);
        QVERIFY((l.aus + l.fehler).contains("Aufruf: merul BEFEHL"));
        QVERIFY((l.aus + l.fehler).contains("struktur TABELLE"));
        QVERIFY((l.aus + l.fehler).contains("sql ORDNER --datei DATEI|-"));
    }
};

QTEST_GUILESS_MAIN(TestMerul)
#include "tst_merul.moc"
