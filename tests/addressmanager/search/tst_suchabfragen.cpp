// What each search form and quick selection finds on a small database, and that typed text
// stays a text.

#include "Abfragen.h"
#include "Dialogsuche.h"
#include "Query.h"
#include "Suchfixture.h"

#include <QTest>

namespace {

QStringList sortiert(QStringList l)
{
    l.sort();
    return l;
}

const QStringList kAlle = sortiert({"Müller", "Groß", "Öko Bau GmbH", "Schmidt & Söhne", "Stein", "Scholz", "Sauer",
                                    "O'Hara", "100% Rabatt; Markt -- Laden", "1. FC Köln", "Link"});

} // namespace

class TestSuchabfragen : public QObject
{
    Q_OBJECT
    Suchfixture f;
    Abfragekontext k() { return f.lauf->kontext(); }

private slots:
    void initTestCase() { QVERIFY(f.aufbauen()); }

    void schnellsuche_data();
    void schnellsuche();
    void kundenNr_data();
    void kundenNr();
    void register__data();
    void register_();
    void schnellauswahl_data();
    void schnellauswahl();
    void gruppen();
    void werte();
    void feldabfrage_data();
    void feldabfrage();
    void dialog_data();
    void dialog();
    void dialogOhneFelderScheitert();
};

void TestSuchabfragen::schnellsuche_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("anfang");
    QTest::addColumn<QStringList>("erwartet");
    QTest::newRow("inside the entry") << "köln" << false << sortiert({"Müller", "Öko Bau GmbH", "Sauer", "1. FC Köln"});
    QTest::newRow("typed in capitals, umlaut too") << "KÖLN" << false
                                                   << sortiert({"Müller", "Öko Bau GmbH", "Sauer", "1. FC Köln"});
    QTest::newRow("at the start") << "s" << true << sortiert({"Schmidt & Söhne", "Stein", "Scholz", "Sauer"});
    QTest::newRow("ß") << "groß" << false << QStringList{"Groß"};
    QTest::newRow("star lists all") << "*" << false << kAlle;
    QTest::newRow("blanks around are trimmed") << "  stein  " << true << QStringList{"Stein"};
    QTest::newRow("single quote") << "o'h" << false << QStringList{"O'Hara"};
    QTest::newRow("double quote") << "x\"y" << false << QStringList{};
    QTest::newRow("semicolon and comment") << "; markt --" << false << QStringList{"100% Rabatt; Markt -- Laden"};
    QTest::newRow("injection attempt") << "\") OR (1=1) --" << false << QStringList{};
    QTest::newRow("per cent stays a wildcard") << "m%r" << true << QStringList{"Müller"};
    QTest::newRow("underscore stays a wildcard") << "st_in" << true << QStringList{"Stein"};
}

void TestSuchabfragen::schnellsuche()
{
    QFETCH(QString, text);
    QFETCH(bool, anfang);
    QFETCH(QStringList, erwartet);
    QCOMPARE(f.treffer(SchnellsucheSql(k(), text, anfang)), erwartet);
}

void TestSuchabfragen::kundenNr_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("erwartet");
    QTest::newRow("prefix without case") << "k-1" << sortiert({"Müller", "Groß"});
    QTest::newRow("star: every record with a number") << "*" << sortiert({"Müller", "Groß", "Öko Bau GmbH", "O'Hara"});
    QTest::newRow("empty: no condition") << "" << kAlle;
    QTest::newRow("quote in the number") << "a\"b" << QStringList{"O'Hara"};
}

void TestSuchabfragen::kundenNr()
{
    QFETCH(QString, text);
    QFETCH(QStringList, erwartet);
    QCOMPARE(f.treffer(KundenNrSql(k(), text)), erwartet);
}



void TestSuchabfragen::register__data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QStringList>("erwartet");
    QTest::newRow("S without SC and ST") << "S" << QStringList{"Sauer"};
    QTest::newRow("SC") << "SC" << sortiert({"Schmidt & Söhne", "Scholz"});
    QTest::newRow("ST") << "ST" << QStringList{"Stein"};
    QTest::newRow("umlauts") << "Ä-Ü" << QStringList{"Öko Bau GmbH"};
    QTest::newRow("digits") << "0-9" << sortiert({"100% Rabatt; Markt -- Laden", "1. FC Köln"});
    QTest::newRow("M") << "M" << QStringList{"Müller"};
    QTest::newRow("star") << "*" << kAlle;
}

void TestSuchabfragen::register_()
{
    QFETCH(QString, knopf);
    QFETCH(QStringList, erwartet);
    QCOMPARE(f.treffer(RegisterSql(k(), knopf)), erwartet);
}

void TestSuchabfragen::schnellauswahl_data()
{
    QTest::addColumn<QString>("auswahl");
    QTest::addColumn<QStringList>("erwartet");
    const QStringList firmen = sortiert({"Öko Bau GmbH", "Schmidt & Söhne", "100% Rabatt; Markt -- Laden", "1. FC Köln"});
    QStringList personen = kAlle;
    for (const QString &firma : firmen)
        personen.removeAll(firma);
    QTest::newRow("Heute geändert") << "Heute geändert" << kAlle;
    QTest::newRow("Gestern geändert") << "Gestern geändert" << QStringList{};
    QTest::newRow("Schnelleingaben") << "Schnelleingaben" << QStringList{"Schmidt & Söhne"};
    QTest::newRow("Privat") << "Privat" << QStringList{"Müller"};
    QStringList geschaeftlich = kAlle; // "G" is the default of a new record
    geschaeftlich.removeAll("Müller");
    QTest::newRow("Geschäftlich") << "Geschäftlich" << geschaeftlich;
    QTest::newRow("Firma: Firma or no salutation") << "Firma" << firmen;
    QTest::newRow("Person") << "Person" << personen;
    QTest::newRow("Kunden") << "Kunden" << QStringList{"Müller"};
    QTest::newRow("Lieferanten") << "Lieferanten" << QStringList{"Groß"};
    QTest::newRow("Weiblich") << "Weiblich" << sortiert({"Groß", "Scholz"});
    QTest::newRow("Email") << "Email" << QStringList{"Müller"};
    QTest::newRow("Handy") << "Handy" << QStringList{};
}

void TestSuchabfragen::schnellauswahl()
{
    QFETCH(QString, auswahl);
    QFETCH(QStringList, erwartet);
    QCOMPARE(f.treffer(SchnellauswahlSql(k(), auswahl, platform::today())), erwartet);
}

void TestSuchabfragen::gruppen()
{
    engine::Query q(f.dm->datenbankOrdner());
    q.setSql(GruppenWerteSql(k()));
    q.open();
    QStringList werte;
    for (int z = 0; z < q.recordCount(); ++z)
        werte << q.stringAt(z, 0);
    QCOMPARE(GruppenAusWerten(werte), (QStringList{"_Schnelleingabe", "Kunden", "Verein"}));
    QCOMPARE(GruppenAusWerten({"a; B;", "b;  |; c;", ""}).size(), 3); // "b" and "B" are one group, "|" none
    QCOMPARE(f.treffer(GruppenSql(k(), "VEREIN")), sortiert({"Groß", "Öko Bau GmbH"}));
    QCOMPARE(f.treffer(GruppenSql(k(), "Kund")), QStringList{}); // a whole group word
    QCOMPARE(f.treffer(GruppenSql(k(), "")), kAlle);
}

void TestSuchabfragen::werte()
{
    // "equals" without case, umlauts included: "Bäckerei" and "BÄCKEREI" are one value.
    QCOMPARE(f.treffer(WertSql(k(), "Branche", "bäckerei")), sortiert({"Müller", "Groß"}));
    QCOMPARE(f.treffer(WertSql(k(), "Branche", "Bau")), QStringList{"Stein"});
    QStringList ohne = kAlle;
    for (const QString &n : {"Müller", "Groß", "Stein"})
        ohne.removeAll(n);
    QCOMPARE(f.treffer(WertSql(k(), "Branche", LeerWert())), ohne);
    QCOMPARE(f.treffer(WertSql(k(), "Branche", "x\") OR (\"1\"=\"1")), QStringList{});
}

void TestSuchabfragen::feldabfrage_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("auswahl");
    QTest::addColumn<QString>("buchstabe");
    QTest::addColumn<int>("eintrag");
    QTest::addColumn<QStringList>("erwartet");
    const QStringList koeln = sortiert({"Müller", "Öko Bau GmbH", "1. FC Köln"});
    QTest::newRow("= without case") << "H" << "Ort" << "KÖLN" << false << "A" << 1 << koeln;
    QTest::newRow("> ") << "H" << "Ort" << "m" << false << "A" << 2 << sortiert({"Stein", "Link"});
    QTest::newRow("<") << "H" << "Ort" << "c" << false << "A" << 3 << sortiert({"Schmidt & Söhne", "O'Hara"});
    QStringList nichtKoeln = kAlle;
    for (const QString &n : koeln)
        nichtKoeln.removeAll(n);
    QTest::newRow("<> ") << "H" << "Ort" << "köln" << false << "A" << 4 << nichtKoeln;
    QTest::newRow("contains selection") << "H" << "Name" << "ch" << true << "A" << 1 << sortiert({"Schmidt & Söhne", "Scholz"});
    QTest::newRow("starts with selection") << "H" << "Name" << "s" << true << "A" << 2
                                           << sortiert({"Schmidt & Söhne", "Stein", "Scholz", "Sauer"});
    QTest::newRow("ends with selection") << "H" << "Name" << "er" << true << "A" << 3 << sortiert({"Müller", "Sauer"});
    QStringList ohneEr = kAlle;
    ohneEr.removeAll("Müller");
    ohneEr.removeAll("Sauer");
    QTest::newRow("not containing selection") << "H" << "Name" << "er" << true << "A" << 4 << ohneEr;
    QTest::newRow("with content") << "H" << "VorName" << "" << false << "A" << 6
                                  << sortiert({"Müller", "Groß", "Stein", "Scholz", "O'Hara", "Link"});
    QTest::newRow("without content") << "H" << "KundenNr" << "" << false << "A" << 7
                                     << sortiert({"Schmidt & Söhne", "Stein", "Scholz", "Sauer", "100% Rabatt; Markt -- Laden",
                                                  "1. FC Köln", "Link"});
    QTest::newRow("sub-record on its page") << "U" << "Abteilung" << "straßen" << true << "J" << 1 << QStringList{"Müller"};
    QTest::newRow("sub-record of another page") << "U" << "Abteilung" << "straßen" << true << "W" << 1 << QStringList{};
    QTest::newRow("not containing: blank fields too") << "H" << "VorName" << "a" << true << "A" << 4
                                                      << sortiert({"Öko Bau GmbH", "Schmidt & Söhne", "Stein", "Sauer",
                                                                   "100% Rabatt; Markt -- Laden", "1. FC Köln"});
    QTest::newRow("note") << "N" << "Notizen" << "feier" << true << "N" << 1 << QStringList{"Groß"};
    QTest::newRow("quote in the field text") << "H" << "Name" << "o'hara" << false << "A" << 1 << QStringList{"O'Hara"};
}

void TestSuchabfragen::feldabfrage()
{
    QFETCH(QString, alias);
    QFETCH(QString, feld);
    QFETCH(QString, text);
    QFETCH(bool, auswahl);
    QFETCH(QString, buchstabe);
    QFETCH(int, eintrag);
    QFETCH(QStringList, erwartet);
    Feldabfrage a{alias, feld, text, auswahl, buchstabe};
    QCOMPARE(f.treffer(FeldabfrageSql(k(), a, eintrag)), erwartet);
}

void TestSuchabfragen::dialog_data()
{
    using P = Dialogsuche::Position;
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("verbunden");
    QTest::addColumn<bool>("nicht");
    QTest::addColumn<QStringList>("erwartet");
    const QStringList koeln = sortiert({"Müller", "Öko Bau GmbH", "Sauer", "1. FC Köln"});
    QTest::newRow("everywhere, fields one by one") << "köln" << int(P::Ueberall) << false << false << koeln;
    QTest::newRow("everywhere in the sub-records") << "straßen" << int(P::Ueberall) << false << false << QStringList{"Müller"};
    QTest::newRow("everywhere in the notes") << "feier" << int(P::Ueberall) << false << false << QStringList{"Groß"};
    QTest::newRow("field start") << "kölner" << int(P::Anfang) << false << false << QStringList{"Sauer"};
    QTest::newRow("field end") << "gmbh" << int(P::Ende) << false << false << QStringList{"Öko Bau GmbH"};
    QTest::newRow("exact field") << "köln" << int(P::Genau) << false << false
                                 << sortiert({"Müller", "Öko Bau GmbH", "1. FC Köln"});
    QTest::newRow("word start in the joined record") << "bau" << int(P::Anfang) << true << false
                                                      << sortiert({"Öko Bau GmbH", "Stein"});
    QTest::newRow("whole word in the joined record") << "fc" << int(P::Genau) << true << false << QStringList{"1. FC Köln"};
    QTest::newRow("word end in the joined record, sub-records too") << "bau" << int(P::Ende) << true << false
                                                                     << sortiert({"Öko Bau GmbH", "Stein", "Müller"});
    QTest::newRow("typed in capitals") << "MÜLLER" << int(P::Ueberall) << false << false << QStringList{"Müller"};
    QTest::newRow("quote stays a text") << "o'hara" << int(P::Ueberall) << false << false << QStringList{"O'Hara"};
}

void TestSuchabfragen::dialog()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(bool, verbunden);
    QFETCH(bool, nicht);
    QFETCH(QStringList, erwartet);
    Dialogsuche s;
    s.vorbereiten(f.dm->Table1.get(), f.dm->TableU.get(), f.dm->TableN.get(), false, platform::today());
    s.text = text;
    s.position = Dialogsuche::Position(position);
    s.verbunden = verbunden;
    s.nicht = nicht;
    QCOMPARE(f.treffer(s.Suche(k())), erwartet);
}

void TestSuchabfragen::dialogOhneFelderScheitert()
{
    Dialogsuche s;
    s.vorbereiten(f.dm->Table1.get(), f.dm->TableU.get(), f.dm->TableN.get(), false, platform::today());
    s.text = "köln";
    // "Nicht" on the main table alone: every address whose fields do not hold the text.
    s.felder[1].clear();
    s.felder[2].clear();
    s.nicht = true;
    QStringList ohne = kAlle;
    for (const QString &n : {"Müller", "Öko Bau GmbH", "Sauer", "1. FC Köln"})
        ohne.removeAll(n);
    QCOMPARE(f.treffer(s.Suche(k())), ohne);
    // A date range before every record finds nothing.
    s.nicht = false;
    s.bis = QDate(2000, 1, 1);
    QCOMPARE(f.treffer(s.Suche(k())), QStringList{});
    // No field ticked anywhere: only the order is left, and the engine says why it fails.
    s.felder[0].clear();
    f.fragen.clear();
    QCOMPARE(f.treffer(s.Suche(k())), QStringList{"<Fehler>"});
    QCOMPARE(f.fragen.asked().size(), 1);
}

QTEST_GUILESS_MAIN(TestSuchabfragen)
#include "tst_suchabfragen.moc"
