#include "fixtures_dm.h"

#include "Clock.h"
#include "M_Balken.h"
#include "M_Ostral_Start.h"
#include "SettingsStore.h"
#include "UserInteraction.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtTest>

using platform::Button;
using platform::MessageKind;

// Structure check and the conversion chain of older main tables.
class TestDmUmwandlung : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aeltestesLayoutInEinemSchritt();
    void abbruchBeiSchritt05();
    void fehlgeschlagenerSchrittStelltHer();
    void layout2004WirdNeuAufgebaut();
    void layout2004AbgelehntBleibtUnveraendert();
    void unbekannteGroesse();
    void aktuelleTabelleOhneFrage();
    void abbrechenImFortschritt();
    void updateProgramm_data();
    void updateProgramm();

private:
    QStringList fragen() const;
    platform::ScriptedInteraction ui;
};

void TestDmUmwandlung::init()
{
    ui.clear();
    platform::setUserInteraction(&ui);
    platform::setNow(QDateTime(QDate(2024, 5, 6), QTime(10, 11, 12)));
}

void TestDmUmwandlung::cleanup()
{
    platform::setUserInteraction(nullptr);
    platform::resetClock();
}

QStringList TestDmUmwandlung::fragen() const
{
    QStringList texte;
    for (const auto &a : ui.asked()) {
        if (a.kind == platform::ScriptedInteraction::Asked::Message && a.messageKind == MessageKind::Confirmation)
            texte.append(a.text);
    }
    return texte;
}

void TestDmUmwandlung::aeltestesLayoutInEinemSchritt()
{
    TestDatenbank db;
    db.altesLayoutAnlegen(3758);
    QCOMPARE(db.satzgroesse(), 3758);
    db.satzEinfuegen({{"ID_0", "1234567890123456"}, {"Name", "Bode"}, {"Sicherheit", "hoch"},
                      {"Chancen", "gut"}, {"Status", "aktiv"}, {"Sprache", "de"},
                      {"Staatsangeh", "deutsch"}, {"Brief_Anrede", "Lieber Karl"}, {"ID_OU", true},
                      {"Funkruf", "0171"}, {"Zentrale", "030 1"}, {"Pager", "p1"}, {"Rechtsform", "GmbH"},
                      {"Telex", "tx"}, {"Zahlungsziel", "30 Tage"}, {"Empfohlen_von", "Anna"},
                      {"Email", "karl@example.org"}, {"Email2", "k2@example.org"}});

    TDM dm;
    AufzeichnenderBeobachter fenster;
    dm.setBeobachter(&fenster);
    QVERIFY(dm.RecordTest(db.pfad()));
    QCOMPARE(db.satzgroesse(), kAktuelleSatzgroesse);

    // one question per step, in order, and one backup folder per step
    const QStringList f = fragen();
    QCOMPARE(f.size(), 7);
    for (int i = 0; i < f.size(); ++i)
        QVERIFY2(f[i].contains(QStringLiteral("- DB-UPDATE 0%1 von 08 -").arg(i + 2)), qPrintable(f[i]));
    const QStringList sicherungen = db.sicherungsOrdner();
    QCOMPARE(sicherungen.size(), 7);
    QCOMPARE(sicherungen.first(), QStringLiteral("adr_DBUpdate-02_Sicherung_2024-05-06_10-11-12"));
    QVERIFY(QFile::exists(db.wurzel + sicherungen.first() + QStringLiteral("/adr.db")));
    QCOMPARE(fenster.beenden, 0);

    engine::DataSet ds(db.ordner, db.datei);
    ds.open();
    QVERIFY(ds.locate(QStringLiteral("ID_0"), QStringLiteral("1234567890123456")));
    const QList<std::pair<const char *, const char *>> texte = {
        {"Feld51", "hoch"}, {"Feld52", "gut"}, {"Feld53", "aktiv"}, {"Feld54", "de"}, {"Feld55", "deutsch"},
        {"PE_Dok_Anrede", "Lieber Karl"}, {"PE_Email_Anrede", "Lieber Karl"}, {"Feld37", "0171"},
        {"Feld38", "030 1"}, {"Feld39", "p1"}, {"Feld40", "GmbH"}, {"Feld41", "tx"}, {"Feld42", "30 Tage"},
        {"Feld44", "Anna"}, {"Email", "karl@example.org"}, {"Email2", "k2@example.org"}, {"Name", "Bode"}};
    for (const auto &[feld, wert] : texte)
        QCOMPARE(ds.asString(QLatin1String(feld)), QLatin1String(wert));
    QVERIFY(ds.asBoolean(QStringLiteral("MR_Email")));
    for (const char *logisch : {"MR_Lastschrift", "MR_Bankeinzug", "MR_Handy", "MR_TA", "ID_PF"}) {
        QVERIFY2(!ds.isNull(QLatin1String(logisch)), logisch);
        QVERIFY2(!ds.asBoolean(QLatin1String(logisch)), logisch);
    }
    for (const char *alt : {"Sicherheit", "Brief_Anrede", "ID_OU", "Lastschrift", "Funkruf", "Temp1"})
        QVERIFY2(!ds.hasField(QLatin1String(alt)), alt);
    QCOMPARE(ds.fieldDef(QStringLiteral("Email")).size, 60);
}

void TestDmUmwandlung::abbruchBeiSchritt05()
{
    TestDatenbank db;
    db.altesLayoutAnlegen(3758);
    // per step: the information "keine aktuelle Tabelle", then the question
    const QList<Button> antworten = {Button::Ok, Button::Ok, Button::Ok, Button::Ok, Button::Ok,
                                     Button::Ok, Button::Ok, Button::Cancel};
    for (Button b : antworten)
        ui.queueButton(b);

    TDM dm;
    AufzeichnenderBeobachter fenster;
    dm.setBeobachter(&fenster);
    QVERIFY(!dm.RecordTest(db.pfad()));
    QVERIFY(dm.beendenAngefordert());
    QCOMPARE(fenster.beenden, 1);
    QCOMPARE(db.satzgroesse(), 3930);
    QVERIFY(fragen().last().contains(QStringLiteral("- DB-UPDATE 05 von 08 -")));
    QCOMPARE(db.sicherungsOrdner().size(), 3); // no backup for the refused step
}

// A step that fails halfway leaves the table as it was before the step.
void TestDmUmwandlung::fehlgeschlagenerSchrittStelltHer()
{
    TestDatenbank db;
    Tabellenschema schema = LayoutVorUmwandlung(HaupttabelleSchema(), 4146);
    schema.felder.append({QStringLiteral("Temp2"), QStringLiteral("CHAR(60)")}); // second ADD fails
    db.anlegen();
    TabelleAnlegen(db.pfad(), schema);
    db.satzEinfuegen({{"ID_0", "1000000000000001"}, {"Email", "a@example.org"}});
    const QStringList vorher = engine::Table(db.pfad()).fieldNames();

    QString fehler;
    const QString sicherung = db.wurzel + QStringLiteral("sicherung/");
    QVERIFY(!UmwandlungsschrittAusfuehren(*UmwandlungsschrittFuer(4146), db.ordner, db.datei, sicherung, &fehler));
    QVERIFY(!fehler.isEmpty());
    QCOMPARE(engine::Table(db.pfad()).fieldNames(), vorher);
    QVERIFY(QFile::exists(sicherung + QStringLiteral("adr.db")));
    engine::DataSet ds(db.ordner, db.datei);
    ds.open();
    QVERIFY(ds.locate(QStringLiteral("ID_0"), QStringLiteral("1000000000000001")));
    QCOMPARE(ds.asString(QStringLiteral("Email")), QStringLiteral("a@example.org"));
}

namespace {

// The tables of the 2004 layout: a main table of 2583 bytes with "Vermerk", a sub-record and a
// notes table, and the three tables that layout had besides.
void layout2004Anlegen(const TestDatenbank &db)
{
    // 16 + 80 + 30 + 20 + 50 + 8 + 11 + 9 * 255 + 73 bytes: the record size of the 2004 layout
    Tabellenschema haupt{{{"ID_0", "CHAR(16)"}, {"Name", "CHAR(80)"}, {"VorName", "CHAR(30)"},
                          {"Anrede", "CHAR(20)"}, {"Ort", "CHAR(50)"}, {"Geaendert", "TIMESTAMP"},
                          {"Vermerk", "MEMO(1)"}},
                         {}};
    for (int i = 1; i <= 9; ++i)
        haupt.felder.append({QStringLiteral("Frei%1").arg(i), QStringLiteral("CHAR(255)")});
    haupt.felder.append({QStringLiteral("Frei10"), QStringLiteral("CHAR(73)")});
    TabelleAnlegen(db.pfad(), haupt);
    TabelleAnlegen(db.ordner + "adr_unter.db", {{{"ID_1", "CHAR(16)"}, {"ID_0", "CHAR(16)"}, {"ID_U", "CHAR(1)"},
                                                 {"ID_A", "CHAR(16)"}, {"Bezeichnung", "CHAR(80)"},
                                                 {"Datum", "TIMESTAMP"}, {"Vermerk", "MEMO(1)"}},
                                                {}});
    TabelleAnlegen(db.ordner + "adr_notizen.db", {{{"ID_1", "CHAR(16)"}, {"ID_0", "CHAR(16)"}, {"ID_U", "CHAR(1)"},
                                                   {"Bezeichnung", "CHAR(50)"}, {"Notizen", "MEMO(1)"}},
                                                  {}});
    for (const char *alt : {"adr_last.db", "adr_link.db", "adr_intern.db"})
        TabelleAnlegen(db.ordner + QLatin1String(alt), {{{"ID_0", "CHAR(16)"}}, {}});
}

void zeilen(const QString &pfad, const QList<QVariantMap> &saetze)
{
    const QFileInfo info(pfad);
    engine::DataSet ds(info.absolutePath() + '/', info.fileName());
    ds.open();
    for (const QVariantMap &werte : saetze) {
        ds.append();
        for (auto it = werte.cbegin(); it != werte.cend(); ++it)
            ds.setValue(it.key(), it.value());
        ds.post();
    }
}

} // namespace

void TestDmUmwandlung::layout2004WirdNeuAufgebaut()
{
    TestDatenbank db;
    db.anlegen();
    layout2004Anlegen(db);
    QCOMPARE(db.satzgroesse(), 2583);
    const QDateTime geaendert(QDate(2004, 2, 3), QTime(4, 5, 6));
    zeilen(db.pfad(), {{{"ID_0", "1000000000000001"}, {"Name", "Bode"}, {"VorName", "Karl"}, {"Anrede", "Herr"},
                        {"Ort", "Kiel"}, {"Geaendert", geaendert}, {"Vermerk", "alter Vermerk"}},
                       {{"ID_0", "1000000000000002"}, {"Name", "Acme"}},
                       {{"Name", "Ohne Kennung"}}});
    zeilen(db.ordner + "adr_unter.db", {{{"ID_1", "1000000000000001"}, {"ID_0", "2000000000000001"}, {"ID_U", "K"},
                                         {"ID_A", "1000000000000002"}, {"Bezeichnung", "Acme"}, {"Vermerk", "Chef"}}});
    zeilen(db.ordner + "adr_notizen.db", {{{"ID_1", "1000000000000001"}, {"ID_0", "3000000000000001"}, {"ID_U", "N"},
                                           {"Bezeichnung", "Notizen-1"}, {"Notizen", "lange Notiz"}}});

    TDM dm;
    AufzeichnenderBeobachter fenster;
    dm.setBeobachter(&fenster);
    QVERIFY(dm.RecordTest(db.pfad()));
    QVERIFY(fragen().first().contains(QStringLiteral("- DB-UPDATE 01 von 08 -")));
    QVERIFY(ui.messageTexts().contains(QStringLiteral("Möchten Sie ein Datenbankupdate durchgeführen lassen? ")));
    QVERIFY(fenster.form8.isEmpty());
    QCOMPARE(db.satzgroesse(), kAktuelleSatzgroesse);
    QCOMPARE(db.sicherungsOrdner().size(), 1); // the old files, kept before the rebuild
    QVERIFY(QFile::exists(db.wurzel + db.sicherungsOrdner().first() + "/adr_last.db"));

    engine::DataSet haupt(db.ordner, db.datei);
    haupt.open();
    QCOMPARE(haupt.recordCount(), 3);
    QVERIFY(haupt.locate(QStringLiteral("ID_0"), QStringLiteral("1000000000000001")));
    QCOMPARE(haupt.asString(QStringLiteral("Notizen")), QStringLiteral("alter Vermerk"));
    QCOMPARE(haupt.asString(QStringLiteral("Suchfeld")), QStringLiteral("Bode Karl Kiel"));
    QCOMPARE(haupt.asString(QStringLiteral("PE_Dok_Anrede")), QStringLiteral("Sehr geehrter Herr Bode"));
    QCOMPARE(haupt.asDateTime(QStringLiteral("Geaendert")), geaendert);
    QCOMPARE(haupt.asString(QStringLiteral("Satztyp")), QStringLiteral("H"));
    QVERIFY(haupt.locate(QStringLiteral("Name"), QStringLiteral("Ohne Kennung")));
    QCOMPARE(haupt.asString(QStringLiteral("ID_0")).size(), 16);
    engine::DataSet unter(db.ordner, "adr_unter.db");
    unter.open();
    QCOMPARE(engine::Table(db.ordner + "adr_unter.db").fieldNames(), UntertabelleSchema().feldnamen());
    QCOMPARE(unter.asString(QStringLiteral("ID_A")), QStringLiteral("1000000000000002"));
    QCOMPARE(unter.asString(QStringLiteral("Notizen")), QStringLiteral("Chef"));
    QCOMPARE(unter.asString(QStringLiteral("Datum")), QStringLiteral("01.01.1900 00:00:00"));
    engine::DataSet notizen(db.ordner, "adr_notizen.db");
    notizen.open();
    QCOMPARE(notizen.asString(QStringLiteral("Notizen")), QStringLiteral("lange Notiz"));
    QCOMPARE(notizen.asString(QStringLiteral("ID_0")), QStringLiteral("3000000000000001"));
    for (const char *alt : {"adr_last.db", "adr_link.db", "adr_intern.db"})
        QVERIFY2(!QFile::exists(db.ordner + QLatin1String(alt)), alt);
}

void TestDmUmwandlung::layout2004AbgelehntBleibtUnveraendert()
{
    TestDatenbank db;
    db.anlegen();
    layout2004Anlegen(db);
    QFile datei(db.pfad());
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray vorher = QCryptographicHash::hash(datei.readAll(), QCryptographicHash::Sha1);
    datei.close();
    ui.queueButton(Button::Ok); // "keine aktuelle ...-Tabelle mehr"
    ui.queueButton(Button::Ok); // step 01
    ui.queueButton(Button::No); // no rebuild after all
    TDM dm;
    AufzeichnenderBeobachter fenster;
    dm.setBeobachter(&fenster);
    QVERIFY(!dm.RecordTest(db.pfad()));
    QCOMPARE(fenster.form8, QStringList{db.pfad()});
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QCOMPARE(QCryptographicHash::hash(datei.readAll(), QCryptographicHash::Sha1), vorher);
    QVERIFY(QFile::exists(db.ordner + "adr_last.db"));
}

void TestDmUmwandlung::unbekannteGroesse()
{
    TestDatenbank db;
    db.anlegen();
    TabelleAnlegen(db.pfad(), {{{QStringLiteral("ID_0"), QStringLiteral("CHAR(16)")}}, {}});
    TDM dm;
    AufzeichnenderBeobachter fenster;
    dm.setBeobachter(&fenster);
    QVERIFY(!dm.RecordTest(db.pfad()));
    QCOMPARE(ui.messageTexts().first(),
             QStringLiteral("Die ausgewählte Datei \"") + db.pfad()
                 + QStringLiteral("\" ist keine aktuelle MerulPro-Tabelle mehr! (16) ... weiter mit [OK]... "));
    QVERIFY(fragen().isEmpty());
    QCOMPARE(fenster.form8.size(), 1);
}

void TestDmUmwandlung::aktuelleTabelleOhneFrage()
{
    TestDatenbank db;
    db.anlegen();
    TDM dm;
    QVERIFY(dm.RecordTest(db.pfad()));
    QVERIFY(ui.asked().isEmpty());
}

// "Abbrechen" in the progress window of a step undoes the step from its backup.
void TestDmUmwandlung::abbrechenImFortschritt()
{
    TestDatenbank db;
    db.altesLayoutAnlegen(4166);
    for (int i = 0; i < 30; ++i)
        db.satzEinfuegen({{"ID_0", QString::number(1000000000000000LL + i)}, {"Name", "Bode"}});
    ScriptedBalken balkenAnzeige;
    balkenAnzeige.abbrechenBei(10);
    setBalken(&balkenAnzeige);

    TDM dm;
    AufzeichnenderBeobachter fenster;
    dm.setBeobachter(&fenster);
    QVERIFY(!dm.RecordTest(db.pfad()));
    setBalken(nullptr);
    QCOMPARE(db.satzgroesse(), 4166);
    QCOMPARE(balkenAnzeige.gezeigteZaehler().first(), QStringLiteral("1 von 30"));
    QVERIFY(!balkenAnzeige.gezeigteZaehler().contains(QStringLiteral("11 von 30")));
    QVERIFY(ui.messageTexts().last().startsWith(QStringLiteral("Das Datenbank-Update wurde abgebrochen.")));
    QVERIFY(!Abbruch);
    QCOMPARE(db.sicherungsOrdner().size(), 1);
}

void TestDmUmwandlung::updateProgramm_data()
{
    QTest::addColumn<bool>("vorhanden");
    QTest::newRow("Migrano fehlt") << false;
    QTest::newRow("Migrano vorhanden") << true;
}

// "Datenbank - Update..." of the window "Mitteilung" hands the file to the update program.
void TestDmUmwandlung::updateProgramm()
{
    QFETCH(bool, vorhanden);
    TestDatenbank db;
    db.anlegen();
    TabelleAnlegen(db.pfad(), {{{QStringLiteral("ID_0"), QStringLiteral("CHAR(16)")}}, {}});
    const QString programm = db.wurzel + QStringLiteral("Migrano");
    const QString ausgabe = db.wurzel + QStringLiteral("argumente.txt");
    if (vorhanden) {
        QFile skript(programm);
        QVERIFY(skript.open(QIODevice::WriteOnly));
        skript.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(ausgabe).toUtf8());
        skript.close();
        skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner);
        platform::SettingsStore::writeString(QStringLiteral("Software\\Velbrin\\Migrano"), QString(), programm);
    }
    TDM dm;
    AufzeichnenderBeobachter fenster;
    fenster.form8Antwort = TDMBeobachter::Form8Wahl::Update;
    dm.setBeobachter(&fenster);
    QVERIFY(!dm.RecordTest(db.pfad()));
    platform::SettingsStore::deleteKey(QStringLiteral("Software\\Velbrin\\Migrano"));
    if (!vorhanden) {
        QCOMPARE(ui.messageTexts().last(), UpdateProgrammFehltText(db.pfad()));
        QCOMPARE(fenster.schliessen, 0);
        return;
    }
    QCOMPARE(fenster.schliessen, 1);
    auto gestartetMit = [&ausgabe] {
        QFile f(ausgabe);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    QTRY_COMPARE(gestartetMit(), db.pfad() + QStringLiteral("\n/UPDATE\n"));
}

QTEST_GUILESS_MAIN(TestDmUmwandlung)
#include "tst_dm_umwandlung.moc"
