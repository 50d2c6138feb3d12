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
    void layout2004BleibtUnberuehrt();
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

void TestDmUmwandlung::layout2004BleibtUnberuehrt()
{
    TestDatenbank db;
    db.anlegen();
    // 16 + 10 * 255 + 17 bytes: the record size of the 2004 layout
    Tabellenschema alt{{{QStringLiteral("ID_0"), QStringLiteral("CHAR(16)")},
                        {QStringLiteral("Rest"), QStringLiteral("CHAR(17)")}},
                       {}};
    for (int i = 1; i <= 10; ++i)
        alt.felder.append({QStringLiteral("Feld%1").arg(i), QStringLiteral("CHAR(255)")});
    TabelleAnlegen(db.pfad(), alt);
    QFile datei(db.pfad());
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray vorher = QCryptographicHash::hash(datei.readAll(), QCryptographicHash::Sha1);
    datei.close();

    TDM dm;
    AufzeichnenderBeobachter fenster;
    dm.setBeobachter(&fenster);
    QVERIFY(!dm.RecordTest(db.pfad()));
    QVERIFY(fragen().first().contains(QStringLiteral("- DB-UPDATE 01 von 08 -")));
    QVERIFY(ui.messageTexts().contains(UpdateProgrammNoetigMeldung(db.pfad())));
    QCOMPARE(fenster.form8, QStringList{db.pfad()});
    QVERIFY(db.sicherungsOrdner().isEmpty());
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QCOMPARE(QCryptographicHash::hash(datei.readAll(), QCryptographicHash::Sha1), vorher);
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
