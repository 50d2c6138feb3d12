// The list run with append mode, the filters and their status texts, stored lists opened in
// place or loaded as copies, SQL files, the SQL editor's hand-over, the list editor and the
// history steps.

#include "Abfragen.h"
#include "Adresshistorie.h"
#include "DatenbankPfade.h"
#include "Listeneditor.h"
#include "M_EingabeCheck.h"
#include "M_Operation.h"
#include "Schema.h"
#include "Schnellsuche.h"
#include "Suchfixture.h"
#include "Table.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

class TestListenlauf : public QObject
{
    Q_OBJECT
    Suchfixture f;
    Listenlauf &lauf() { return *f.lauf; }
    Abfragekontext k() { return f.lauf->kontext(); }
    bool suche(const QString &text) { return lauf().ausfuehren(SchnellsucheSql(k(), text, false), text); }

private slots:
    void initTestCase() { QVERIFY(f.aufbauen()); }
    void init()
    {
        lauf().anhaengen = false;
        lauf().setSuchindex(true);
        lauf().kontext().Standardsortierung();
        lauf().FilterEIN(0);
    }

    void anhaengenVereinigt();
    void filterUndStatus_data();
    void filterUndStatus();
    void listeOhneFilterfelder();
    void filterWaehrendDesAufbaus();
    void fehlerLaesstListe();
    void gespeicherteListen();
    void sqlDateiUndUebergabe();
    void listeneditor();
    void historie();
    void suchaktion_data();
    void suchaktion();
    void optionenGespeichert();
    void suchindex_data();
    void suchindex();
    void suchindexBleibtAktuell();
};

void TestListenlauf::anhaengenVereinigt()
{
    QVERIFY(suche("müller"));
    lauf().anhaengen = true;
    QVERIFY(suche("groß"));
    QVERIFY(suche("müller"));
    QCOMPARE(f.namen(), (QStringList{"Müller", "Groß", "Müller"})); // rows may repeat
    QCOMPARE(lauf().listenName(), QStringLiteral("müller"));
    // "*" of the register switches append mode off and replaces the list.
    QVERIFY(lauf().Register("*"));
    QVERIFY(!lauf().anhaengen);
    QCOMPARE(f.namen().size(), 10);
}

void TestListenlauf::filterUndStatus_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<QString>("panel");
    QTest::newRow("main records") << 1 << "<ALLE>" << 10 << "Sätze: H";
    QTest::newRow("link records") << 2 << "<ALLE>" << 1 << "Sätze: L";
    QTest::newRow("orphans") << 3 << "<ALLE>" << 0 << "Sätze: V";
    QTest::newRow("all") << 4 << "<ALLE>" << 11 << "Sätze: *";
    QTest::newRow("type without case") << 4 << "KUNDEN" << 1 << "Sätze: *";
    QTest::newRow("type with a quote") << 4 << "O'Typ" << 0 << "Sätze: *";
    QTest::newRow("-1 resets kind and type") << -1 << "Kunden" << 11 << "Sätze: *";
    QTest::newRow("0 resets the type") << 0 << "Kunden" << 10 << "Sätze: H";
}

void TestListenlauf::filterUndStatus()
{
    QFETCH(int, art);
    QFETCH(QString, typ);
    QFETCH(int, zeilen);
    QFETCH(QString, panel);
    QVERIFY(lauf().Register("*"));
    lauf().setTypFilter(typ);
    lauf().FilterEIN(art);
    QVERIFY(lauf().filterAktiv());
    QCOMPARE(lauf().anzahlListe(), zeilen);
    QCOMPARE(lauf().satzartText(), panel);
    // 11 addresses and the control record in the main table.
    QCOMPARE(lauf().auswahlText(), QStringLiteral("%1 Auswahl / 11 ges.").arg(zeilen));
    QCOMPARE(lauf().ergebnisText(), QStringLiteral("%1    (%2%)").arg(zeilen).arg(Prozent(zeilen, 11)));
    // The next list run is filtered the same way.
    QVERIFY(lauf().Register("*"));
    QCOMPARE(lauf().anzahlListe(), zeilen);
    QCOMPARE(f.dm->Table_Liste->isFiltered(), true);
}

void TestListenlauf::listeOhneFilterfelder()
{
    // A custom result without Filtertyp shows every row, the control record included.
    QVERIFY(lauf().ausfuehren({QStringLiteral("SELECT H.ID_0, H.Suchfeld, H.Satztyp FROM adr H")}, "SQLText"));
    QVERIFY(!lauf().filterAktiv());
    QCOMPARE(lauf().anzahlListe(), 12);
    QVERIFY(!f.dm->Table_Liste->isFiltered());
}

// A filter chosen while the lists of an open are built in the background holds for the list
// that arrives, as the window applies it then.
void TestListenlauf::filterWaehrendDesAufbaus()
{
    TDM &dm = *f.dm;
    dm.setListenImHintergrund(true);
    QSignalSpy fertig(&dm, &TDM::listenAufgebaut);
    dm.TabellenClose();
    dm.TableOpen(false);
    lauf().FilterEIN(2); // link records only
    QVERIFY(fertig.count() == 1 || fertig.wait(20000));
    lauf().FilterCHECKEN();
    dm.setListenImHintergrund(false);
    QCOMPARE(lauf().anzahlListe(), 1);
    QVERIFY(dm.Table_Liste->isFiltered());
    QCOMPARE(dm.Table_Liste->asString(QStringLiteral("Satztyp")), QStringLiteral("L"));
    lauf().FilterEIN(0);
    QCOMPARE(lauf().anzahlListe(), 10);
}

void TestListenlauf::fehlerLaesstListe()
{
    QVERIFY(suche("köln"));
    const QStringList vorher = f.namen();
    f.fragen.clear();
    QVERIFY(!lauf().ausfuehren({QStringLiteral("SELECT H.ID_0 FROM adr H WHERE H.Gibtsnicht = 1")}, "kaputt"));
    QCOMPARE(f.fragen.asked().size(), 1); // the engine's message
    QCOMPARE(f.namen(), vorher);
    QCOMPARE(lauf().listenName(), QStringLiteral("köln"));
    // The buffer keeps the failed text for the SQL window.
    QVERIFY(lauf().letzteSql().contains(QLatin1String("Gibtsnicht")));
}

void TestListenlauf::gespeicherteListen()
{
    QVERIFY(suche("köln"));
    const QString ordner = lauf().listenOrdner();
    const QString datei = ordner + lauf().listenVorschlag();
    QCOMPARE(QFileInfo(datei).fileName(), QStringLiteral("PersonenListe1.db"));
    QVERIFY(lauf().ListeSpeichern(datei));
    QVERIFY(lauf().gespeicherteListen().contains(QStringLiteral("PersonenListe1")));
    QCOMPARE(lauf().listenVorschlag(), QStringLiteral("PersonenListe2.db"));

    // Loaded from the menu: a copy; removing a row leaves the stored file as it was.
    QVERIFY(lauf().Register("*"));
    QVERIFY(lauf().ListeStart("personenliste1"));
    QCOMPARE(f.namen().size(), 4);
    QVERIFY(lauf().AusListeAusblenden());
    QCOMPARE(f.namen().size(), 3);
    QCOMPARE(engine::Table(datei).recordCount(), 4);

    // Opened with "Liste öffnen...": edited in place.
    QVERIFY(lauf().ListeOeffnen(datei));
    QVERIFY(lauf().AusListeAusblenden());
    QCOMPARE(engine::Table(datei).recordCount(), 3);
    // Saving onto its own file copies nothing and keeps it.
    QVERIFY(lauf().ListeSpeichern(datei));
    QCOMPARE(engine::Table(datei).recordCount(), 3);

    // Loading a missing list loads nothing and keeps the shown one.
    QVERIFY(!lauf().ListeLaden(ordner + "fehlt.db"));
    QCOMPARE(f.namen().size(), 3);

    // Favourites: the current address added once, shown as a list.
    f.gehe("Stein");
    QVERIFY(f.dm->FavoritenAdd());
    QVERIFY(f.dm->FavoritenAdd());
    QVERIFY(lauf().NachName("Favoriten"));
    QCOMPARE(f.namen(), QStringList{"Stein"});
}

void TestListenlauf::sqlDateiUndUebergabe()
{
    // A stored query of the SQL folder runs as "SQL-Abfrage".
    QVERIFY(QDir().mkpath(lauf().sqlOrdner()));
    QFile sql(lauf().sqlOrdner() + "Koeln.sql");
    QVERIFY(sql.open(QIODevice::WriteOnly));
    sql.write("SELECT H.ID_0, H.Satztyp, H.Filtertyp, H.Suchfeld FROM adr H\r\nWHERE (H.Ort = \"Köln\")\r\nORDER BY H.Suchfeld\r\n");
    sql.close();
    QCOMPARE(lauf().sqlDateien(), QStringList{"Koeln"});
    QVERIFY(lauf().SQLStart("Koeln"));
    QCOMPARE(lauf().listenName(), QStringLiteral("SQL-Abfrage"));
    QCOMPARE(f.namen(), (QStringList{"1. FC Köln", "Müller", "Öko Bau GmbH"}));
    QVERIFY(lauf().filterAktiv());

    // The SQL editor hands a result table back: loaded as the list only on "QUERENT-LADEN".
    const QString ergebnis = f.tmp.path() + "/querent.db";
    TabelleAnlegen(ergebnis, ListenSchema());
    {
        engine::DataSet t(f.tmp.path() + "/", "querent.db");
        t.open();
        t.append();
        t.setString("ID_0", f.ids.value("Scholz"));
        t.setString("Suchfeld", "Scholz Eva Hamburg");
        t.setString("Satztyp", "H");
        t.post();
    }
    QVERIFY(!lauf().QuerentUebergabe(QString(), ergebnis));
    QCOMPARE(f.namen().size(), 3);
    QVERIFY(lauf().QuerentUebergabe("QUERENT-LADEN", ergebnis));
    QCOMPARE(f.namen(), QStringList{"Scholz"});
    QCOMPARE(f.dm->Table1->asString("ID_0"), f.ids.value("Scholz")); // the address follows the list
    QVERIFY(!lauf().QuerentUebergabe("QUERENT-LADEN", f.tmp.path() + "/fehlt.db"));
}

void TestListenlauf::listeneditor()
{
    QVERIFY(suche("köln"));
    {
        Listeneditor editor(lauf());
        QCOMPARE(editor.listenName(), QStringLiteral("unbenannte Liste"));
        QCOMPARE(editor.links().recordCount(), 11); // every ordinary record, the L record too
        QCOMPARE(editor.rechts().fieldNames(), (QStringList{"ID_0", "Suchfeld", "Filtertyp", "Satztyp"}));
        // Queries of the editor fill its left table; the main list stays.
        QVERIFY(suche("sch"));
        QCOMPARE(editor.links().recordCount(), 2);
        QCOMPARE(f.namen().size(), 4);
        QCOMPARE(editor.AlleUebernehmen(), 2);
        QCOMPARE(editor.AlleUebernehmen(), 0); // an ID_0 is in the list once
        QVERIFY(lauf().Register("M"));
        QVERIFY(editor.Uebernehmen());
        QVERIFY(editor.Sortieren());
        QStringList rechts;
        for (int z = 0; z < editor.rechts().recordCount(); ++z)
            rechts << editor.rechts().stringAt(z, 1);
        QCOMPARE(rechts, (QStringList{"Müller Karl Köln K-100", "Schmidt & Söhne Berlin", "Scholz Eva Hamburg"}));
        const QString datei = lauf().listenOrdner() + "Auswahl.db";
        QVERIFY(editor.SpeichernUnter(datei));
        QCOMPARE(editor.listenName(), QStringLiteral("Auswahl"));
        QVERIFY(editor.Entfernen());
        QCOMPARE(engine::Table(datei).recordCount(), 3); // the editor works on a copy
        QVERIFY(editor.Loeschen("Auswahl"));
        QVERIFY(!QFileInfo::exists(datei));
        QCOMPARE(editor.rechts().recordCount(), 0);
    }
    QVERIFY(!lauf().editorZiel);
    QVERIFY(suche("sch"));
    QCOMPARE(f.namen().size(), 2);
}

void TestListenlauf::historie()
{
    // Identifiers longer than the usual 16 digits are read whole.
    const QString lang = QStringLiteral("12345678901234567890");
    const QString eintrag = Adresshistorie::Eintrag(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)), lang, "J");
    QCOMPARE(Adresshistorie::IdAus(eintrag), lang);
    QCOMPARE(Adresshistorie::BuchstabeAus(eintrag), QStringLiteral("J"));
    const QString kurz = Adresshistorie::Eintrag(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)), "42", "W");
    QCOMPARE(kurz.size(), Adresshistorie::kEintragLaenge);
    QCOMPARE(Adresshistorie::IdAus(kurz), QStringLiteral("42"));
    QCOMPARE(Adresshistorie::BuchstabeAus(kurz), QStringLiteral("W"));

    Adresshistorie h;
    h.LetzterSatz(lang, "A", true, platform::now());
    h.LetzterSatz(lang, "A", true, platform::now().addSecs(5));
    QCOMPARE(h.eintraege().size(), 1); // the same record at the selection is replaced

    // Steps through the data module's history: an address missing from the list brings the
    // full list back, with its page letter.
    Adresshistorie &dh = f.dm->historie();
    dh.leeren();
    dh.LetzterSatz(f.ids.value("Stein"), "J", true, platform::now());
    dh.LetzterSatz(f.ids.value("Groß"), "A", true, platform::now());
    QVERIFY(suche("groß"));
    QCOMPARE(lauf().AlteAbfrage(true, true), QString()); // nothing after the newest
    QCOMPARE(lauf().AlteAbfrage(false, true), QStringLiteral("J"));
    QCOMPARE(f.dm->Table1->asString("ID_0"), f.ids.value("Stein"));
    QCOMPARE(f.namen().size(), 10);
    QCOMPARE(lauf().AlteAbfrage(true, false), QStringLiteral("A"));
    QCOMPARE(f.dm->Table1->asString("ID_0"), f.ids.value("Groß"));
}

void TestListenlauf::suchaktion_data()
{
    QTest::addColumn<bool>("locate");
    QTest::addColumn<bool>("jedeTaste");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("aktion");
    const int ret = kTasteReturn;
    QTest::newRow("select after the pause") << false << true << "a" << 0 << int(Suchaktion::Select);
    QTest::newRow("select, RETURN searches everything") << false << true << "a" << ret << int(Suchaktion::Voll);
    QTest::newRow("locate after the pause") << true << true << "a" << 0 << int(Suchaktion::Locate);
    QTest::newRow("locate on RETURN") << true << true << "a" << ret << int(Suchaktion::Locate);
    QTest::newRow("RETURN only: typing does nothing") << false << false << "a" << 0 << int(Suchaktion::Keine);
    QTest::newRow("RETURN only: select on Suchfeld") << false << false << "a" << ret << int(Suchaktion::Select);
    QTest::newRow("RETURN only: locate") << true << false << "a" << ret << int(Suchaktion::Locate);
    QTest::newRow("empty box") << false << true << "" << ret << int(Suchaktion::Keine);
}

void TestListenlauf::suchaktion()
{
    QFETCH(bool, locate);
    QFETCH(bool, jedeTaste);
    QFETCH(QString, text);
    QFETCH(int, taste);
    QFETCH(int, aktion);
    Schnellsuchoptionen o;
    o.locate = locate;
    o.beiTastenanschlag = jedeTaste;
    QCOMPARE(int(SuchaktionFuer(o, text, taste)), aktion);
}

void TestListenlauf::optionenGespeichert()
{
    const QString schluessel = QStringLiteral("Software\\Velbrin\\TestSuche");
    const Schnellsuchoptionen vorgabe = Schnellsuchoptionen::laden(schluessel);
    QVERIFY(!vorgabe.locate && !vorgabe.anfang && vorgabe.beiTastenanschlag);
    QVERIFY(!vorgabe.nurAmAnfang()); // "Suche auch innerhalb" by default
    Schnellsuchoptionen o;
    o.locate = true;
    o.beiTastenanschlag = false;
    o.speichern(schluessel);
    const Schnellsuchoptionen gelesen = Schnellsuchoptionen::laden(schluessel);
    QVERIFY(gelesen.locate && !gelesen.beiTastenanschlag);
    QVERIFY(gelesen.nurAmAnfang()); // LOCATE searches at the start
    // The typing pause: the ninth tick after the last key searches.
    Tipppause p;
    for (int i = 0; i < 8; ++i)
        QVERIFY(!p.tick());
    p.taste();
    for (int i = 0; i < 8; ++i)
        QVERIFY(!p.tick());
    QVERIFY(p.tick());
}

void TestListenlauf::suchindex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("anfang");
    QTest::addColumn<bool>("ueberIndex");
    QTest::addColumn<QString>("sortierung");
    QTest::addColumn<bool>("dazu");
    QTest::newRow("inside") << "köln" << false << true << "" << false;
    QTest::newRow("capitals and umlaut") << "KÖLN" << false << true << "" << false;
    QTest::newRow("ß") << "groß" << false << true << "" << false;
    QTest::newRow("at the start") << "sch" << true << true << "" << false;
    QTest::newRow("quote") << "o'ha" << false << true << "" << false;
    QTest::newRow("double quote and comment") << "\" -- x" << false << true << "" << false;
    QTest::newRow("wildcards between runs") << "mül%köl" << false << true << "" << false;
    QTest::newRow("runs too short") << "st_in" << true << false << "" << false;
    QTest::newRow("two letters") << "sc" << false << false << "" << false;
    QTest::newRow("nothing found") << "zzzz" << false << true << "" << false;
    QTest::newRow("sorted by another field") << "köln" << false << true << "Ort" << false;
    QTest::newRow("appended to a list") << "köln" << false << true << "" << true;
}

// Through the trigram index the rows and their order are those of the statement itself.
void TestListenlauf::suchindex()
{
    QFETCH(QString, text);
    QFETCH(bool, anfang);
    QFETCH(bool, ueberIndex);
    QFETCH(QString, sortierung);
    QFETCH(bool, dazu);
    lauf().FilterEIN(-1);
    lauf().kontext().SortierenEinrichten(sortierung);
    const auto liste = [&](bool index) {
        lauf().anhaengen = false;
        QVERIFY(suche("müller"));
        lauf().anhaengen = dazu;
        lauf().setSuchindex(index);
        QVERIFY(lauf().Schnellsuche(text, anfang));
        lauf().anhaengen = false;
    };
    liste(false);
    QVERIFY(!lauf().letzteUeberIndex());
    const QStringList direkt = f.namen();
    liste(true); // the first search may start building the index
    lauf().suchindexAbwarten();
    liste(true);
    QCOMPARE(lauf().letzteUeberIndex(), ueberIndex);
    QCOMPARE(f.namen(), direkt);
    QCOMPARE(lauf().letzteSql(), SchnellsucheSql(k(), text, anfang).join('\n'));
}

void TestListenlauf::suchindexBleibtAktuell()
{
    lauf().FilterEIN(-1);
    QVERIFY(lauf().Schnellsuche("hausen", false));
    lauf().suchindexAbwarten();
    QVERIFY(lauf().Schnellsuche("hausen", false));
    QVERIFY(lauf().letzteUeberIndex());
    QCOMPARE(f.namen(), QStringList{});
    // Records written afterwards are in the index: new, changed and deleted ones.
    f.satz({{"Anrede", "Herr"}, {"Name", "Neu"}, {"Ort", "Waldhausen"}});
    QVERIFY(lauf().Schnellsuche("hausen", false));
    QCOMPARE(f.namen(), QStringList{"Neu"});
    f.gehe("Neu");
    f.dm->Table1->edit();
    f.dm->Table1->setString("Ort", "Ulm");
    QVERIFY(f.dm->Posten(*f.dm->Table1));
    QVERIFY(lauf().Schnellsuche("hausen", false));
    QCOMPARE(f.namen(), QStringList{});
    QVERIFY(lauf().Schnellsuche("neu ulm", false));
    QCOMPARE(f.namen(), QStringList{"Neu"});
    // After a pack the index gives the statement's rows still.
    f.gehe("Groß");
    QVERIFY(f.dm->Loeschen(*f.dm->Table1));
    f.ids.remove("Groß");
    f.dm->TabellenClose();
    engine::Table(f.dm->datenbankOrdner() + f.dm->datenbankDatei()).pack();
    f.dm->TableOpen(false);
    QVERIFY(f.dm->AlleOpen());
    QVERIFY(lauf().Schnellsuche("köln", false)); // built again if the records were renumbered
    lauf().suchindexAbwarten();
    for (const QString &text : {QStringLiteral("köln"), QStringLiteral("neu ulm"), QStringLiteral("scholz")}) {
        QVERIFY(lauf().ausfuehren(SchnellsucheSql(k(), text, false), text));
        const QStringList direkt = f.namen();
        QVERIFY(lauf().Schnellsuche(text, false));
        QVERIFY(lauf().letzteUeberIndex());
        QCOMPARE(f.namen(), direkt);
        QVERIFY(!direkt.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestListenlauf)
#include "tst_listenlauf.moc"
