// Field layouts, identifiers, search texts and the group format.
#include <Clock.h>
#include <GruppeFormat.h>
#include <Identifikation.h>
#include <Schema.h>
#include <Suchbegriff.h>

#include <DataSet.h>
#include <Query.h>
#include <Table.h>

#include <QHash>
#include <QTemporaryDir>
#include <QTest>

class TestSchema : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        platform::resetClock();
        NeueIdentifikationZuruecksetzen();
    }

    void haupttabelleFeldfolge()
    {
        const QStringList namen = HaupttabelleSchema().feldnamen();
        QCOMPARE(namen.size(), 115);
        QCOMPARE(namen.first(), QStringLiteral("ID_0"));
        QCOMPARE(namen.at(57), QStringLiteral("Gruppe"));
        QCOMPARE(namen.at(85), QStringLiteral("Suchfeld"));
        QCOMPARE(namen.at(105), QStringLiteral("MR_TA"));
        QCOMPARE(namen.mid(109), (QStringList{"ID_WS", "ID_JS", "ID_PS", "ID_KS", "ID_OS", "ID_FS"}));
        QCOMPARE(HaupttabelleSchema().schluessel, QStringList{"ID_0"});

        const QStringList ohne = HaupttabelleSchema(false).feldnamen();
        QCOMPARE(ohne.size(), 114);
        QVERIFY(!ohne.contains("MR_TA"));
        QCOMPARE(ohne.at(105), QStringLiteral("ID_Statistik"));
    }

    void satzgroessen_data()
    {
        QTest::addColumn<int>("tabelle");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("felder");
        // Sizes added up from the documented field tables.
        QTest::newRow("Haupttabelle") << 0 << 4167 << 115;
        QTest::newRow("ohne MR_TA") << 1 << 4166 << 114;
        QTest::newRow("Untertabelle") << 2 << 2481 << 53;
        QTest::newRow("Notizen") << 3 << 191 << 9;
        QTest::newRow("Loeschprotokoll") << 4 << 175 << 5;
        QTest::newRow("Liste") << 5 << 167 << 4;
    }
    void satzgroessen()
    {
        QFETCH(int, tabelle);
        QFETCH(int, groesse);
        QFETCH(int, felder);
        const Tabellenschema schemata[] = {HaupttabelleSchema(), HaupttabelleSchema(false),
                                           UntertabelleSchema(), NotizenSchema(),
                                           LoeschprotokollSchema(), ListenSchema()};
        QCOMPARE(schemata[tabelle].felder.size(), felder);
        QCOMPARE(Satzgroesse(schemata[tabelle]), groesse);
    }

    void schluesselSindErsteFelder()
    {
        for (const Tabellenschema &s : {HaupttabelleSchema(), UntertabelleSchema(), NotizenSchema()})
            QCOMPARE(s.feldnamen().mid(0, s.schluessel.size()), s.schluessel);
    }

    void tabellenDateien_data()
    {
        QTest::addColumn<bool>("mitMrTa");
        QTest::addColumn<int>("haupt");
        QTest::newRow("Adressverwaltung") << true << 4167;
        QTest::newRow("ohne MR_TA") << false << 4166;
    }
    void tabellenDateien()
    {
        QFETCH(bool, mitMrTa);
        QFETCH(int, haupt);
        QTemporaryDir tmp;
        const QString ordner = tmp.path() + "/kunden/";
        const QStringList dateien = DatenbankTabellenAnlegen(ordner, "kunden", mitMrTa);
        QCOMPARE(dateien, (QStringList{ordner + "kunden.db", ordner + "kunden_unter.db",
                                       ordner + "kunden_notizen.db", ordner + "kunden_delete.DB"}));
        // Read back from the files, not from the layouts they were made from.
        const engine::Table hauptTabelle(ordner, "kunden.db");
        QCOMPARE(hauptTabelle.recordSize(), haupt);
        QCOMPARE(hauptTabelle.fieldNames(), HaupttabelleSchema(mitMrTa).feldnamen());
        QCOMPARE(hauptTabelle.primaryKey(), QStringList{"ID_0"});
        const engine::Table unter(ordner, "kunden_unter.db");
        QCOMPARE(unter.recordSize(), 2481);
        QCOMPARE(unter.primaryKey(), (QStringList{"ID_1", "Datum", "Bezeichnung", "ID_A", "ID_0"}));
        const engine::Table notizen(ordner, "kunden_notizen.db");
        QCOMPARE(notizen.recordSize(), 191);
        QCOMPARE(notizen.primaryKey(), (QStringList{"ID_1", "Bezeichnung", "ID_0"}));
        const engine::Table loeschprotokoll(ordner, "kunden_delete.DB");
        QCOMPARE(loeschprotokoll.fieldNames(), LoeschprotokollSchema().feldnamen());
        QVERIFY(loeschprotokoll.primaryKey().isEmpty());
    }

    void deutscheSortierung()
    {
        QTemporaryDir tmp;
        const QString ordner = tmp.path() + "/kunden/";
        DatenbankTabellenAnlegen(ordner, "kunden");
        {
            engine::DataSet haupt(ordner, "kunden.db");
            haupt.open();
            int id = 1;
            for (const char *name : {"Zander", "Öhler", "Strauß", "Ärmel", "Ulm", "Ofen", "über",
                                     "Strausberg", "Bauer", "Adler"}) {
                haupt.append();
                haupt.setString("ID_0", QString::number(id++));
                haupt.setString("Name", QString::fromUtf8(name));
                haupt.post();
            }
        }
        engine::Query abfrage(ordner);
        abfrage.setSql("SELECT H.Name FROM \"kunden.db\" H ORDER BY Name");
        abfrage.open();
        QStringList namen;
        for (abfrage.first(); !abfrage.eof(); abfrage.next())
            namen << abfrage.asString("Name");
        // Umlauts sort as their base letter, ß as ss, case only breaks ties.
        QCOMPARE(namen, (QStringList{"Adler", "Ärmel", "Bauer", "Ofen", "Öhler", "Strausberg",
                                     "Strauß", "über", "Ulm", "Zander"}));
    }

    void identifikationFormat_data()
    {
        QTest::addColumn<QDateTime>("zeit");
        QTest::addColumn<QString>("erste");
        QTest::addColumn<QString>("zweite");
        // 2024-03-15 is day 738960 counted from 1 January of year 1 (day 1).
        QTest::newRow("mittags") << QDateTime(QDate(2024, 3, 15), QTime(12, 0, 0, 0))
                                 << "7389604320000010" << "7389604320000011";
        QTest::newRow("kurz nach Mitternacht") << QDateTime(QDate(2024, 3, 15), QTime(0, 0, 0, 5))
                                               << "7389605100000000" << "7389605110000000";
    }
    void identifikationFormat()
    {
        QFETCH(QDateTime, zeit);
        QFETCH(QString, erste);
        QFETCH(QString, zweite);
        platform::setNow(zeit);
        QCOMPARE(NeueIdentifikation(), erste);
        QCOMPARE(NeueIdentifikation(), zweite);
        platform::advanceClock(1);
        const QString neueMillisekunde = NeueIdentifikation();
        QCOMPARE(neueMillisekunde.size(), 16);
        QVERIFY(neueMillisekunde != erste);
    }

    void identifikationEindeutigBeiStehenderUhr()
    {
        platform::setNow(QDateTime(QDate(2024, 3, 15), QTime(12, 0, 0, 0)));
        QSet<QString> gesehen;
        QString vorige;
        // Far more than one millisecond's 90 counter values.
        for (int i = 0; i < 500; ++i) {
            const QString id = NeueIdentifikation();
            QCOMPARE(id.size(), 16);
            QVERIFY2(!gesehen.contains(id), qPrintable(id));
            QVERIFY2(id > vorige, qPrintable(vorige + " " + id));
            gesehen.insert(id);
            vorige = id;
        }
    }

    void identifikationUhrRueckwaerts()
    {
        platform::setNow(QDateTime(QDate(2024, 3, 15), QTime(12, 0, 0, 0)));
        const QString vorher = NeueIdentifikation();
        platform::setNow(QDateTime(QDate(2024, 3, 15), QTime(11, 59, 59, 0)));
        const QString nachher = NeueIdentifikation();
        QVERIFY(nachher > vorher);
    }

    void suchbegriff_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QStringList>("werte"); // Feld=Wert
        QTest::addColumn<QStringList>("sortname");
        QTest::addColumn<QString>("erwartet");
        const QStringList leer{"", "", "", "", ""};
        const QStringList standard = StandardSuchbegriffFelder().sortname;
        const QStringList person{"VorName=Anna", "Name=Müller", "Ort=Köln", "KundenNr=K7",
                                 "OrdnerNr=12", "Anrede=Frau", "Titel=Dr.", "ID_0=123"};
        QTest::newRow("0") << 0 << person << standard << "Anna Müller";
        QTest::newRow("1") << 1 << person << standard << "Müller";
        QTest::newRow("2") << 2 << person << standard << "Müller Anna";
        QTest::newRow("3") << 3 << person << standard << "Müller Anna K7";
        QTest::newRow("4") << 4 << person << standard << "Müller Anna Köln K7";
        QTest::newRow("5") << 5 << person << standard << "123";
        QTest::newRow("7") << 7 << person << standard << "Frau Dr. Anna Müller";
        QTest::newRow("8") << 8 << person << standard << "Müller Anna Köln K7 12";
        QTest::newRow("9 Standard") << 9 << person << standard << "Müller Anna Köln K7";
        QTest::newRow("9 eigene Felder")
            << 9 << person << QStringList{"Ort", "<unbenutzt>", "name", "", ""} << "Köln Müller";
        QTest::newRow("leeres Mittelfeld") << 4 << QStringList{"Name=Meier", "Ort=Jena"}
                                           << standard << "Meier Jena";
        QTest::newRow("Schrägstrich wird Blank")
            << 9 << QStringList{"Name=Müller/Schmidt", "VorName=Eva"} << standard
            << "Müller Schmidt Eva";
        QTest::newRow("leere Sortierfelder: Art 4")
            << 9 << QStringList{"Name=A/B", "Ort=Ulm"} << leer << "A B Ulm";
        QTest::newRow("Sortierfelder ohne Wert: Art 4")
            << 9 << QStringList{"Name=Kurz", "Ort=Ulm"} << QStringList{"Feld31", "", "", "", ""}
            << "Kurz Ulm";
        QTest::newRow("verbotene Zeichen") << 1 << QStringList{"Name=a:b*c?\"d<e>f|g\\h"}
                                           << standard << "a b c d e f g h";
        QTest::newRow("unbekannte Art") << 10 << person << standard << "";
    }
    void suchbegriff()
    {
        QFETCH(int, art);
        QFETCH(QStringList, werte);
        QFETCH(QStringList, sortname);
        QFETCH(QString, erwartet);
        QHash<QString, QString> satz;
        for (const QString &w : werte)
            satz.insert(w.section('=', 0, 0).toLower(), w.section('=', 1));
        SuchbegriffFelder felder = StandardSuchbegriffFelder();
        felder.sortname = sortname;
        const auto leser = [&](const QString &feld) { return satz.value(feld.toLower()); };
        QCOMPARE(Suchbegriff(art, leser, felder), erwartet);
    }

    void personenordner_data()
    {
        QTest::addColumn<QString>("gruppe");
        QTest::addColumn<QStringList>("dokname");
        QTest::addColumn<QString>("erwartet");
        const QStringList standard = StandardSuchbegriffFelder().dokname;
        QTest::newRow("Standard") << "" << standard << "Müller Anna 12";
        QTest::newRow("mit Dokumentgruppe") << "Kunden:Nord" << standard << "Kunden Nord/Müller Anna 12";
        QTest::newRow("leere Felder: Art 2") << "Kunden" << QStringList{"Feld31"} << "Müller Anna";
    }
    void personenordner()
    {
        QFETCH(QString, gruppe);
        QFETCH(QStringList, dokname);
        QFETCH(QString, erwartet);
        const QHash<QString, QString> satz{{"name", "Müller"}, {"vorname", "Anna"},
                                           {"ordnernr", "12"}, {"dokumentgruppe", gruppe}};
        SuchbegriffFelder felder = StandardSuchbegriffFelder();
        felder.dokname = dokname;
        QCOMPARE(Suchbegriff(6, [&](const QString &f) { return satz.value(f.toLower()); }, felder),
                 erwartet);
    }

    void gruppe_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("zwei Wörter mit Strich") << "Kunden Freunde|" << "Kunden; Freunde;";
        QTest::newRow("schon normal") << "Kunden; Freunde;" << "Kunden; Freunde;";
        QTest::newRow("Semikolon vorn, doppelt") << ";Golf;;Tennis" << "Golf; Tennis;";
        QTest::newRow("Umlaute und Euro") << "Bürger Größe €-Kunde Äpfel Öl Übel"
                                          << "Buerger; Groesse; EURO-Kunde; Aepfel; Oel; Uebel;";
        QTest::newRow("viele Blanks") << "  a    b  " << "a; b;";
        QTest::newRow("leer") << "" << "";
        QTest::newRow("nur Trenner") << " ; | " << "";
    }
    void gruppe()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, erwartet);
        QCOMPARE(GruppeNormieren(eingabe), erwartet);
    }
};

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
