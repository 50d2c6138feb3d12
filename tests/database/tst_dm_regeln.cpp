#include "DMNeueDatenbank.h"
#include "M_SatzRegeln.h"
#include "M_Umwandlung.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// Rules of the data module that need no open database.
class TestDmRegeln : public QObject
{
    Q_OBJECT
private slots:
    void unterBezeichnung_data();
    void unterBezeichnung();
    void notizBezeichnung_data();
    void notizBezeichnung();
    void ordnerNrBereinigen_data();
    void ordnerNrBereinigen();
    void standardFeldBeschriftung();
    void layoutsDerSchritte_data();
    void layoutsDerSchritte();
    void umwandlungsFrage();
    void neuerDatenbankname_data();
    void neuerDatenbankname();
    void neueDatenbankPruefen();
};

void TestDmRegeln::unterBezeichnung_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<QString>("bisher");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<bool>("eigener");
    QTest::addColumn<QString>("erwartet");

    // linked address: kind 0 "Anna Bode", kind 2 "Bode Anna"
    QTest::newRow("seite 1 ignores stored") << 1 << "alt" << 0 << false << "Seite-1- Bode Anna";
    QTest::newRow("seite 2") << 2 << "" << 3 << true << "Seite-2- Bode Anna";
    QTest::newRow("seite 3 kept") << 3 << "Ferienhaus" << 2 << false << "Ferienhaus";
    QTest::newRow("seite 3 counted") << 3 << "" << 2 << false << "Zusatzadresse-3";
    QTest::newRow("seite 3 blank counted") << 3 << "  " << 0 << false << "Zusatzadresse-1";
    QTest::newRow("seite 12 counted") << 12 << "" << 0 << false << "Zusatzadresse-1";
    QTest::newRow("seite 4 foreign") << 4 << "alt" << 0 << false << "Bode Anna";
    QTest::newRow("seite 6 own marker") << 6 << "" << 0 << true << "*Bode Anna";
    QTest::newRow("seite 5 first name first") << 5 << "" << 0 << true << "*Anna Bode";
    QTest::newRow("seite 7") << 7 << "" << 4 << false << "Organisat.-5";
    QTest::newRow("seite 8") << 8 << "" << 0 << false << "Finanzen-1";
    QTest::newRow("seite 9") << 9 << "" << 1 << false << "Fortlaufend-2";
    QTest::newRow("seite 9 kept") << 9 << "Anruf" << 1 << false << "Anruf";
}

void TestDmRegeln::unterBezeichnung()
{
    QFETCH(int, seite);
    QFETCH(QString, bisher);
    QFETCH(int, anzahl);
    QFETCH(bool, eigener);
    QFETCH(QString, erwartet);
    QCOMPARE(UnterBezeichnung(seite, bisher, anzahl, QStringLiteral("Anna Bode"),
                              QStringLiteral("Bode Anna"), eigener),
             erwartet);
}

void TestDmRegeln::notizBezeichnung_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<QString>("bisher");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("notes empty list") << 11 << "" << 0 << "Notizen-1";
    QTest::newRow("misc third") << 10 << "" << 2 << "Sonstiges-3";
    QTest::newRow("kept") << 11 << "Vertrag" << 5 << "Vertrag";
}

void TestDmRegeln::notizBezeichnung()
{
    QFETCH(int, seite);
    QFETCH(QString, bisher);
    QFETCH(int, anzahl);
    QFETCH(QString, erwartet);
    QCOMPARE(NotizBezeichnung(seite, bisher, anzahl), erwartet);
}

void TestDmRegeln::ordnerNrBereinigen_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("erwartet");
    QTest::addColumn<bool>("verboten");
    QTest::newRow("clean") << "A 12" << "A 12" << false;
    QTest::newRow("slash") << "12/34" << "12 34" << true;
    QTest::newRow("run collapsed") << "1:*?2" << "1 2" << true;
    QTest::newRow("quote and pipe") << "\"x|" << "x" << true;
}

void TestDmRegeln::ordnerNrBereinigen()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, erwartet);
    QFETCH(bool, verboten);
    QCOMPARE(EnthaeltVerboteneZeichen(eingabe), verboten);
    QCOMPARE(OrdnerNrBereinigen(eingabe), erwartet);
}

void TestDmRegeln::standardFeldBeschriftung()
{
    QCOMPARE(StandardFeldBeschriftung(3, QStringLiteral("Feld11")), QStringLiteral("Feld3-11"));
    QCOMPARE(StandardFeldBeschriftung(9, QStringLiteral("feld28")), QStringLiteral("Feld9-28"));
}

void TestDmRegeln::layoutsDerSchritte_data()
{
    QTest::addColumn<int>("satzgroesse");
    for (const Umwandlungsschritt &s : Umwandlungsschritte()) {
        if (!s.neuAufbau)
            QTest::newRow(qPrintable(s.nummer)) << s.satzgroesse;
    }
}

// Undoing the steps from the current layout must give exactly the record size the step
// table names; a wrong old field size would make the conversion stop halfway.
void TestDmRegeln::layoutsDerSchritte()
{
    QFETCH(int, satzgroesse);
    const Tabellenschema alt = LayoutVorUmwandlung(HaupttabelleSchema(), satzgroesse);
    QCOMPARE(Satzgroesse(alt), satzgroesse);
    QCOMPARE(alt.felder.first().name, QStringLiteral("ID_0"));
}

void TestDmRegeln::umwandlungsFrage()
{
    const Umwandlungsschritt *s = UmwandlungsschrittFuer(3930);
    QVERIFY(s);
    const QString frage = UmwandlungsFrage(*s);
    QVERIFY(frage.startsWith(QStringLiteral(
        "DATENBANK-UPDATE - Achten Sie darauf das die Datenbank kein anderer Benutzer geöffnet hat!\n"
        "- DB-UPDATE 05 von 08 -\nIhrer Merulin-Datenbank werden die Felder \"Feld51, Feld52")));
    QVERIFY(frage.endsWith(QStringLiteral("die Anwendung startet danach, brechen Sie nicht ab!\n")));
    QCOMPARE(UmwandlungsschrittFuer(4167), nullptr);
    QCOMPARE(UmwandlungsschrittFuer(3759), nullptr);
    QCOMPARE(UmwandlungsSicherungsname(QStringLiteral("adr"), QStringLiteral("02"),
                                       QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))),
             QStringLiteral("adr_DBUpdate-02_Sicherung_2024-03-05_07-08-09"));
}

void TestDmRegeln::neuerDatenbankname_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("vorschau");
    QTest::addColumn<QString>("beiOk");
    QTest::newRow("plain") << "kunden" << "kunden" << "kunden";
    QTest::newRow("blanks brackets extension")
        << "Meine Adressen (2020).db" << "Meine_Adressen_2020_db" << "Meine_Adressen_2020_";
    QTest::newRow("forbidden chars") << "a/b:c" << "a_b_c" << "a_b_c";
}

void TestDmRegeln::neuerDatenbankname()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, vorschau);
    QFETCH(QString, beiOk);
    QCOMPARE(NeuerDatenbankname(eingabe), vorschau);
    QCOMPARE(NeuerDatenbanknameBeiOk(eingabe), beiOk);
}

void TestDmRegeln::neueDatenbankPruefen()
{
    QTemporaryDir tmp;
    const QString wurzel = tmp.path() + QStringLiteral("/wurzel/");
    const NeueDatenbankPruefung ok = NeueDatenbankPruefen(wurzel, QStringLiteral("neue adressen.db"));
    QVERIFY(ok.zulaessig);
    QCOMPARE(ok.name, QStringLiteral("neue_adressen"));
    QCOMPARE(ok.ordner, wurzel + QStringLiteral("neue_adressen/"));
    QCOMPARE(ok.datei, QStringLiteral("neue_adressen.db"));
    QVERIFY(QDir(ok.ordner).exists());

    // the folder exists now: a second database of that name is refused
    const NeueDatenbankPruefung doppelt = NeueDatenbankPruefen(wurzel, QStringLiteral("neue_adressen"));
    QVERIFY(!doppelt.zulaessig);
    QCOMPARE(doppelt.meldung,
             QStringLiteral("Pfad: \"") + wurzel + QStringLiteral("neue_adressen/\" ist nicht zulässig!"));

    QVERIFY(!NeueDatenbankPruefen(wurzel, QStringLiteral(".db")).zulaessig);

    // Below the file-system root, never in the current folder; a relative root is refused.
    QCOMPARE(NeuerDatenbankordner(QStringLiteral("/"), QStringLiteral("x")), QStringLiteral("/x/"));
    QCOMPARE(NeuerDatenbankordner(QString(), QStringLiteral("x")), QString());
    const NeueDatenbankPruefung relativ = NeueDatenbankPruefen(QStringLiteral("daten"), QStringLiteral("x"));
    QVERIFY(!relativ.zulaessig);
    QCOMPARE(relativ.meldung, QStringLiteral("Pfad: \"daten/x/\" ist nicht zulässig!"));
    QVERIFY(!QFileInfo::exists(QStringLiteral("daten")));
}

QTEST_GUILESS_MAIN(TestDmRegeln)
#include "tst_dm_regeln.moc"
