// Two copies of an address database changed on both sides through the data module, then
// brought into line by the command-line run; checked record by record.
#include "Adressbestand.h"

#include "Befehlszeile.h"
#include "Konfliktliste.h"
#include "SyncProtokoll.h"
#include "Synchronisation.h"
#include "Synchronisationslauf.h"

#include <M_Operation.h>
#include <UserInteraction.h>

#include <QTemporaryDir>
#include <QtTest>

namespace {

Inhalt ohne(Inhalt inhalt, const QStringList &ids)
{
    for (const QString &id : ids)
        inhalt.remove(id);
    return inhalt;
}

} // namespace

class TestSynchronisation : public QObject
{
    Q_OBJECT
    platform::ScriptedInteraction ui;
    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<Adressbestand> db1;
    std::unique_ptr<Adressbestand> db2;
    QStringList protokoll;
    QString a, b, e; // three addresses both copies share; b has a sub-record and a note
    QString bUnter, bNotiz;

    // The command-line run on the two copies with these switches.
    bool lauf(const QStringList &schalter)
    {
        SyncProtokoll log;
        Synchronisation sync(log);
        Synchronisationslauf l(sync);
        const bool ok = l.ausfuehren(BefehlszeileLesen(QStringList{db1->pfad(), db2->pfad()} + schalter));
        protokoll = log.zeilen();
        return ok;
    }

    bool protokollEnthaelt(const QString &text) const
    {
        for (const QString &z : protokoll)
            if (z.contains(text))
                return true;
        return false;
    }

private slots:
    void initTestCase() { OperationStart(QStringLiteral("TandrelPro"), false); }

    // Both copies hold a, b (with a sub-record and a note) and e, and were synchronised at 08:30.
    void init()
    {
        ui.clear();
        platform::setUserInteraction(&ui);
        tmp = std::make_unique<QTemporaryDir>();
        platform::setNow(um(8));
        db1 = std::make_unique<Adressbestand>(tmp->path() + QStringLiteral("/laptop"));
        db2 = std::make_unique<Adressbestand>(tmp->path() + QStringLiteral("/buero"));
        a = db1->adresse({{"Anrede", "Frau"}, {"VorName", "Anna"}, {"Name", "Bode"}, {"Ort", "Köln"}});
        b = db1->adresse({{"Anrede", "Herr"}, {"VorName", "Karl"}, {"Name", "Brandt"}, {"Ort", "Kiel"}});
        e = db1->adresse({{"Anrede", "Frau"}, {"VorName", "Eva"}, {"Name", "Engel"}, {"Ort", "Essen"}});
        bUnter = db1->unter(b, 3, {{"Bezeichnung", "Ferienhaus"}, {"Telefon", "04651 123"}});
        bNotiz = db1->unter(b, 11, {{"Bezeichnung", "Vorlieben"}, {"Notizen", "Tee\nkein Kaffee"}});
        QVERIFY2(!a.isEmpty() && !b.isEmpty() && !e.isEmpty() && !bUnter.isEmpty() && !bNotiz.isEmpty(), qPrintable((QStringList() << a << b << e << bUnter << bNotiz).join(",") + ui.messageTexts().join("\n")));
        db1->kopierenNach(*db2);
        platform::setNow(um(8, 30));
        QVERIFY2(lauf({"/3", "/Z"}), qPrintable(protokoll.join('\n')));
        QCOMPARE(db1->haupt(), db2->haupt());
        ui.clear();
    }

    void cleanup()
    {
        db1.reset();
        db2.reset();
        tmp.reset();
        platform::setUserInteraction(nullptr);
        platform::resetClock();
    }

    void zweiwegLauf()
    {
        platform::setNow(um(9));
        const QString f = db1->adresse({{"VorName", "Fritz"}, {"Name", "Feld"}});
        const QString neuUnter = db1->unter(b, 3, {{"Bezeichnung", "Büro"}});
        platform::setNow(um(10));
        QVERIFY(db1->aendern(a, {{"Ort", "Bonn"}}));
        platform::setNow(um(11));
        QVERIFY(db2->aendern(a, {{"Ort", "Berlin"}}));
        const QString g = db2->adresse({{"VorName", "Gerd"}, {"Name", "Grau"}});
        const QString gUnter = db2->unter(g, 4, {{"Bezeichnung", "Werkstatt"}});
        const QString gNotiz = db2->unter(g, 10, {{"Bezeichnung", "Hinweis"}, {"Notizen", "ruft abends an"}});
        QVERIFY(db2->unterAendern(b, 3, bUnter, {{"Wert", "vermietet"}}));
        // the same moment on both sides: nothing moves either way
        platform::setNow(um(12));
        QVERIFY(db1->aendern(e, {{"Ort", "Ulm"}}));
        platform::setNow(um(12));
        QVERIFY(db2->aendern(e, {{"Ort", "Hof"}}));

        platform::setNow(um(13));
        ui.clear(); // the data module's own questions so far
        QVERIFY2(lauf({"/3", "/Z"}), qPrintable(protokoll.join('\n')));

        const Inhalt h1 = db1->haupt();
        const Inhalt h2 = db2->haupt();
        QCOMPARE(ohne(h1, {e}), ohne(h2, {e}));
        QCOMPARE(h1.value(e).value("Ort").toString(), QStringLiteral("Ulm"));
        QCOMPARE(h2.value(e).value("Ort").toString(), QStringLiteral("Hof"));
        QCOMPARE(h1.value(a).value("Ort").toString(), QStringLiteral("Berlin"));
        QCOMPARE(h1.value(a).value("Suchfeld").toString(), QStringLiteral("Bode Anna Berlin"));
        QVERIFY(h1.contains(f) && h1.contains(g));
        QCOMPARE(db1->untersaetze(), db2->untersaetze());
        QCOMPARE(db1->notizen(), db2->notizen());
        QVERIFY(db1->untersaetze().contains(neuUnter) && db1->untersaetze().contains(gUnter));
        QCOMPARE(db1->untersaetze().value(bUnter).value("Wert").toString(), QStringLiteral("vermietet"));
        QCOMPARE(db1->notizen().value(gNotiz).value("Notizen").toString(), QStringLiteral("ruft abends an"));
        QCOMPARE(db1->notizen().value(bNotiz).value("Notizen").toString(), QStringLiteral("Tee\r\nkein Kaffee"));

        // the conflict is reported and the losing version kept
        QVERIFY(protokollEnthaelt(QStringLiteral("KONFLIKT - Bode Anna Berlin (ID ") + a));
        const QList<konflikt::Eintrag> konflikte = konflikt::Lesen(db1->ordner, QStringLiteral("adr"));
        QCOMPARE(konflikte.size(), 1);
        QCOMPARE(konflikte.first().id, a);
        QCOMPARE(konflikte.first().grund, QStringLiteral("beide geändert"));
        QCOMPARE(konflikte.first().felder.value("Ort").toString(), QStringLiteral("Bonn"));
        QCOMPARE(konflikte.first().geaendert, um(10));
        QVERIFY2(ui.asked().isEmpty(), qPrintable(ui.messageTexts().join('\n'))); // nothing was asked

        // the kept version comes back and wins the next run on both sides
        platform::setNow(um(14));
        {
            SyncProtokoll log;
            Synchronisation sync(log);
            sync.setUnbeaufsichtigt(true);
            QVERIFY(sync.Oeffnen(1, db1->pfad()));
            QCOMPARE(sync.KonfliktWiederherstellen(konflikt::Lesen(sync.seite(1).arbeitsOrdner, "adr").first()), QString());
            QVERIFY(sync.Zurueckkopieren());
        }
        QVERIFY(konflikt::Lesen(db1->ordner, QStringLiteral("adr")).isEmpty());
        platform::setNow(um(15));
        QVERIFY(lauf({"/3", "/Z"}));
        QCOMPARE(db2->haupt().value(a).value("Ort").toString(), QStringLiteral("Bonn"));
        QCOMPARE(db2->haupt().value(a).value("Geaendert").toString(), db1->haupt().value(a).value("Geaendert").toString());
    }

    void loeschweitergabe_data()
    {
        QTest::addColumn<int>("aenderung"); // hour side 2 changes b; 0: unchanged
        QTest::addColumn<QStringList>("schalter");
        QTest::addColumn<bool>("bleibt");
        QTest::addColumn<bool>("teileBleiben"); // b's sub-record and note
        QTest::addColumn<bool>("konflikt");
        QTest::newRow("deleted after the other side's change") << 9 << QStringList{"/D"} << false << false << true;
        QTest::newRow("deleted, unchanged elsewhere") << 0 << QStringList{"/D"} << false << false << false;
        // the main record's later change revives it; its unchanged parts stay deleted
        QTest::newRow("changed after the deletion") << 13 << QStringList{"/D"} << true << false << false;
        QTest::newRow("without (D) it comes back") << 9 << QStringList{} << true << true << false;
    }

    void loeschweitergabe()
    {
        QFETCH(int, aenderung);
        QFETCH(QStringList, schalter);
        QFETCH(bool, bleibt);
        QFETCH(bool, teileBleiben);
        QFETCH(bool, konflikt);
        if (aenderung != 0 && aenderung < 12) {
            platform::setNow(um(aenderung));
            QVERIFY(db2->aendern(b, {{"Ort", "Kassel"}}));
        }
        platform::setNow(um(12));
        QVERIFY(db1->loeschen(b)); // with its sub-record and note
        if (aenderung > 12) {
            platform::setNow(um(aenderung));
            QVERIFY(db2->aendern(b, {{"Ort", "Kassel"}}));
        }
        platform::setNow(um(14));
        QVERIFY2(lauf(QStringList{"/3", "/Z"} + schalter), qPrintable(protokoll.join('\n')));

        QCOMPARE(db1->haupt(), db2->haupt());
        QCOMPARE(db1->haupt().contains(b), bleibt);
        QCOMPARE(db1->untersaetze(), db2->untersaetze());
        QCOMPARE(db1->notizen(), db2->notizen());
        QCOMPARE(db1->untersaetze().contains(bUnter), teileBleiben);
        QCOMPARE(db1->notizen().contains(bNotiz), teileBleiben);
        QVERIFY(db1->haupt().contains(a) && db2->haupt().contains(e));
        if (!teileBleiben) {
            // the deletion reached side 2 through its own deletion log
            if (!bleibt)
                QCOMPARE(db2->loeschungen().value(b).value("Tabletyp").toString(), QStringLiteral("1"));
            QCOMPARE(db2->loeschungen().value(bUnter).value("Tabletyp").toString(), QStringLiteral("X"));
        }
        const QList<konflikt::Eintrag> konflikte = konflikt::Lesen(db1->ordner, QStringLiteral("adr"));
        QCOMPARE(konflikte.size(), konflikt ? 1 : 0);
        if (konflikt) {
            QCOMPARE(konflikte.first().grund, QStringLiteral("gelöscht"));
            QCOMPARE(konflikte.first().felder.value("Ort").toString(), QStringLiteral("Kassel"));
        }
    }

    // Deletion entries older than the retention are purged first and no longer propagate.
    void alteLoeschungenVerfallen()
    {
        platform::setNow(um(12));
        QVERIFY(db1->loeschen(a));
        platform::setNow(um(12).addDays(30 * 24 + 1));
        QVERIFY2(lauf({"/3", "/D", "/Z"}), qPrintable(protokoll.join('\n')));
        QVERIFY(db1->haupt().contains(a));
        QVERIFY(!db1->loeschungen().contains(a));
        QVERIFY(protokollEnthaelt(QStringLiteral("Löscheinträge älter als 24 Monate entfernt")));

        platform::setNow(um(13).addDays(30 * 24 + 1));
        QVERIFY(db1->loeschen(a));
        platform::setNow(um(14).addDays(30 * 24 + 1));
        QVERIFY(lauf({"/3", "/D", "/Z"}));
        QVERIFY(!db2->haupt().contains(a));
    }

    // (V): only records present in both are updated; sub-records ignore it.
    void nurVorhandene()
    {
        platform::setNow(um(9));
        const QString h = db1->adresse({{"VorName", "Hans"}, {"Name", "Hahn"}});
        const QString hUnter = db1->unter(h, 5, {{"Bezeichnung", "Tochter"}});
        QVERIFY(db1->aendern(a, {{"Ort", "Bonn"}}));
        platform::setNow(um(10));
        QVERIFY(lauf({"/2", "/V", "/Z"}));
        QVERIFY(!db2->haupt().contains(h));
        QVERIFY(db2->untersaetze().contains(hUnter));
        QCOMPARE(db2->haupt().value(a), db1->haupt().value(a));
    }

    // "/2 /1": only the first pass switch counts.
    void ersterLaufschalterZaehlt()
    {
        platform::setNow(um(9));
        QVERIFY(db1->aendern(a, {{"Ort", "Bonn"}}));
        QVERIFY(db2->aendern(e, {{"Ort", "Hof"}}));
        platform::setNow(um(10));
        QVERIFY(lauf({"/2", "/1", "/Z"}));
        QVERIFY(protokollEnthaelt(QStringLiteral("SYNCHRONISATION - Tabelle 1 auf Tabelle 2")));
        QVERIFY(!protokollEnthaelt(QStringLiteral("SYNCHRONISATION - Tabelle 2 auf Tabelle 1")));
        QCOMPARE(db2->haupt().value(a).value("Ort").toString(), QStringLiteral("Bonn"));
        QCOMPARE(db1->haupt().value(e).value("Ort").toString(), QStringLiteral("Essen"));
    }

    // A link record nobody points to becomes orphaned; sub-records without owner go.
    void bereinigung()
    {
        platform::setNow(um(9));
        const QString verbunden = db1->adresse({{"Name", "Firma Nord"}, {"Satztyp", "L"}});
        const QString verlassen = db1->adresse({{"Name", "Firma Süd"}, {"Satztyp", "L"}});
        QVERIFY(!db1->unter(b, 6, {{"Bezeichnung", "Einkauf"}, {"ID_A", verbunden}}).isEmpty());
        const QString weg = db1->unter(b, 6, {{"Bezeichnung", "Verkauf"}, {"ID_A", verlassen}});
        QVERIFY(db1->unterLoeschen(b, 6, weg));
        {
            engine::DataSet roh(db1->ordner, QFileInfo(db1->tabelle("_unter.db")).fileName());
            roh.open();
            roh.append();
            roh.setString("ID_1", "7390000000000010");
            roh.setString("ID_0", "7390000000000011");
            roh.setString("ID_A", "7390000000000010");
            roh.setString("Bezeichnung", "ohne Hauptsatz");
            roh.setDateTime("Geaendert", um(9));
            roh.post();
        }
        platform::setNow(um(10));
        QVERIFY2(lauf({"/3", "/B", "/Z"}), qPrintable(protokoll.join('\n')));
        for (const Adressbestand *db : {db1.get(), db2.get()}) {
            QCOMPARE(db->haupt().value(verbunden).value("Satztyp").toString(), QStringLiteral("L"));
            QCOMPARE(db->haupt().value(verlassen).value("Satztyp").toString(), QStringLiteral("V"));
            QVERIFY(!db->untersaetze().contains("7390000000000011"));
        }
        QCOMPARE(db1->loeschungen().value("7390000000000011").value("Tabletyp").toString(), QStringLiteral("X"));
        QVERIFY(protokollEnthaelt(QStringLiteral("BEREINIGUNG - Tabellen 1")));
        QVERIFY(protokollEnthaelt(QStringLiteral("BEREINIGUNG - Tabellen 2")));
    }

    // A record sent by hand that the target had deleted comes back with its deletion entry gone.
    void einzelsatzBelebt()
    {
        platform::setNow(um(12));
        QVERIFY(db2->loeschen(a));
        platform::setNow(um(13));
        SyncProtokoll log;
        Synchronisation sync(log);
        sync.optionen.loeschweitergabe = true;
        QVERIFY(sync.Oeffnen(1, db1->pfad()));
        QVERIFY(sync.Oeffnen(2, db2->pfad()));
        QVERIFY(sync.seite(1).anzeige()->locate("ID_0", a));
        QVERIFY(sync.EinwegLauf(1, true));
        QCOMPARE(sync.aktuelleId(2), a);
        QVERIFY(sync.Zurueckkopieren());
        QCOMPARE(db2->haupt().value(a), db1->haupt().value(a));
        QVERIFY(!db2->loeschungen().contains(a));
        QCOMPARE(ui.messageTexts(), QStringList{"Dateien wurden zurückkopiert!"});
    }

    // Copy back never replaces a home table another program changed meanwhile.
    void heimtabelleGeaendert()
    {
        SyncProtokoll log;
        Synchronisation sync(log);
        sync.setUnbeaufsichtigt(true);
        QVERIFY(sync.Oeffnen(1, db1->pfad()));
        QVERIFY(sync.Oeffnen(2, db2->pfad()));
        platform::setNow(um(9));
        QVERIFY(db2->aendern(e, {{"Ort", "Hof"}}));
        QVERIFY(sync.ZweiwegLauf());
        platform::setNow(um(10));
        QVERIFY(db1->aendern(a, {{"Ort", "Jena"}})); // the address manager writes meanwhile
        ui.clear();
        QVERIFY(!sync.Zurueckkopieren());
        QCOMPARE(db1->haupt().value(a).value("Ort").toString(), QStringLiteral("Jena"));
        QCOMPARE(db1->haupt().value(e).value("Ort").toString(), QStringLiteral("Essen"));
        QVERIFY(log.fehlerAnzahl() > 0);
        QVERIFY(log.zeilen().join('\n').contains(QStringLiteral("wurde während der Synchronisation von einem anderen "
                                                                 "Programm geändert (adr.db)")));
        QVERIFY(ui.asked().isEmpty());
    }

    // "Tabelle Sortieren" rewrites the work copy only; "Neu..." refuses an open database.
    void sortierenUndNeu()
    {
        SyncProtokoll log;
        Synchronisation sync(log);
        QVERIFY(sync.Oeffnen(1, db1->pfad()));
        const Inhalt heim = db1->haupt();
        QVERIFY(sync.Sortieren(1));
        QStringList folge;
        engine::DataSet &h = *sync.seite(1).haupt;
        for (h.first(); !h.eof(); h.next())
            folge.append(h.asString("Suchfeld"));
        QCOMPARE(folge, (QStringList{"Bode Anna Köln", "Brandt Karl Kiel", "Engel Eva Essen"}));
        QVERIFY(sync.seite(1).geaendert);
        QCOMPARE(db1->haupt(), heim);
        QCOMPARE(tabelleLesen(sync.seite(1).arbeitsPfad()), heim);

        QVERIFY(sync.Neu(2, tmp->path(), QStringLiteral("neu (2024).db")));
        QCOMPARE(sync.seite(2).heimPfad(), tmp->path() + QStringLiteral("/neu_2024_/neu_2024_.db"));
        QVERIFY(sync.seite(2).istKomplett());
        ui.clear();
        QVERIFY(!sync.NeuAnlegen(1, db1->ordner, QStringLiteral("adr")));
        QCOMPARE(ui.messageTexts(), QStringList{"Eine bereits geöffnete Adressdatei kann nicht überschrieben werden!\n"});
        QCOMPARE(db1->haupt(), heim);
    }

    void falscheTabelle_data()
    {
        QTest::addColumn<QString>("endung");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("sub-record table") << "_unter.db" << "Bitte wählen Sie die Haupttabelle zum Öffnen aus!";
        QTest::newRow("deletion log") << "_delete.db" << "Bitte wählen Sie die Haupttabelle zum Öffnen aus!";
    }

    void falscheTabelle()
    {
        QFETCH(QString, endung);
        QFETCH(QString, meldung);
        SyncProtokoll log;
        Synchronisation sync(log);
        QVERIFY(!sync.Oeffnen(1, db1->tabelle(endung.toLatin1().constData())));
        QVERIFY(!sync.seite(1).istOffen());
        QCOMPARE(ui.messageTexts(), QStringList{meldung});
        // the same database twice is ignored
        QVERIFY(sync.Oeffnen(1, db1->pfad()));
        QVERIFY(!sync.Oeffnen(2, db1->pfad()));
        QVERIFY(!sync.seite(2).istOffen());
    }
};

QTEST_GUILESS_MAIN(TestSynchronisation)
#include "tst_synchronisation.moc"
