#include "fixtures_dm.h"
#include "../support/Abfrageplan.h"

#include "Clock.h"
#include "DatenbankPfade.h"
#include "M_Operation.h"
#include "Identifikation.h"
#include "M_SatzRegeln.h"
#include "Query.h"
#include "SqlTranslator.h"
#include "Table.h"
#include "Session.h"
#include "SettingsStore.h"
#include "UserInteraction.h"

#include <QFile>
#include <QtTest>
#include <sqlite3.h>

using platform::Button;
using platform::MessageKind;

// The record rules of the data module on an open database.
class TestDmSatz : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void neuerHauptsatz();
    void normalisierung_data();
    void normalisierung();
    void gruppeUndOrdnerNr();
    void passwortfeldVerschluesselt();
    void internesPasswort();
    void notizen();
    void untersaetzeJeSeite();
    void loeschKaskade();
    void protokollBehaeltEintraegeAndererSaetze();
    void beschaedigtesProtokollHaeltLoeschenAuf_data();
    void beschaedigtesProtokollHaeltLoeschenAuf();
    void unterLoeschenFragt();
    void aenderungAbgelehnt();
    void personenordner_data();
    void personenordner();
    void verweilzeit_data();
    void verweilzeit();
    void scrollDrossel_data();
    void scrollDrossel();
    void fehlendeUntertabelle_data();
    void fehlendeUntertabelle();
    void listeOhneAdresse();
    void listeNachRuecknahme_data();
    void listeNachRuecknahme();
    void reservierterName();
    void favoritenUndListe();
    void kennungenInEinerMillisekunde();
    void kennungenUeberAlleTabellen_data();
    void kennungenUeberAlleTabellen();
    void protokollzeilen();
    void jahrestage_data();
    void jahrestage();
    void jahrestageUeberDenMonatstagIndex_data();
    void jahrestageUeberDenMonatstagIndex();
    void neueDatenbank();

private:
    QString hauptsatz(const QVariantMap &werte);
    platform::ScriptedInteraction ui;
    std::unique_ptr<TestDatenbank> db;
    std::unique_ptr<TDM> dm;
    AufzeichnenderBeobachter fenster;
    const QDateTime jetzt = QDateTime(QDate(2024, 5, 6), QTime(10, 11, 12));
};

void TestDmSatz::init()
{
    ui.clear();
    platform::setUserInteraction(&ui);
    platform::setNow(jetzt);
    fenster = AufzeichnenderBeobachter();
    db = std::make_unique<TestDatenbank>();
    db->anlegen();
    dm = std::make_unique<TDM>();
    dm->setBeobachter(&fenster);
    dm->setAktuelleDatenbank(db->ordner, db->datei);
    dm->TableOpen(false);
    QVERIFY2(dm->AlleOpen(), qPrintable(ui.messageTexts().join(QLatin1Char('\n'))));
    ui.clear();
}

void TestDmSatz::cleanup()
{
    dm.reset();
    db.reset();
    platform::setUserInteraction(nullptr);
    platform::resetClock();
}

QString TestDmSatz::hauptsatz(const QVariantMap &werte)
{
    engine::DataSet &t = *dm->Table1;
    t.append();
    for (auto it = werte.cbegin(); it != werte.cend(); ++it)
        t.setString(it.key(), it.value().toString());
    if (!dm->Posten(t))
        return {};
    platform::advanceClock(1); // the next record gets a new stamp
    return t.asString(QStringLiteral("ID_0"));
}

void TestDmSatz::neuerHauptsatz()
{
    engine::DataSet &t = *dm->Table1;
    t.append();
    QCOMPARE(dm->postModus(), TDM::PostModus::Einfuegen);
    QCOMPARE(t.asString("ID_0").size(), 16);
    QCOMPARE(t.asDateTime("Erstellt"), jetzt);
    QCOMPARE(t.asString("Satztyp"), QStringLiteral("H"));
    QCOMPARE(t.asString("Beziehung"), QStringLiteral("G"));
    QCOMPARE(t.asString("VIP"), QStringLiteral("0"));
    for (const char *f : {"MR_Bankeinzug", "MR_Lastschrift", "MR_Email", "MR_Handy", "ID_PF", "ID_SKey"})
        QVERIFY2(!t.isNull(QLatin1String(f)) && !t.asBoolean(QLatin1String(f)), f);
    t.setString("Name", "Bode");
    t.setString("VorName", "Karl");
    t.setString("Anrede", "Herr");
    platform::advanceClock(5000);
    QVERIFY(dm->Posten(t));
    QCOMPARE(dm->postModus(), TDM::PostModus::Normal);
    QCOMPARE(t.asDateTime("Geaendert"), jetzt.addMSecs(5000));
    QCOMPARE(t.asInteger("ID_Statistik"), 0);
    const QString id = t.asString("ID_0");

    t.edit();
    t.setString("Ort", "Berlin");
    QVERIFY(dm->Posten(t));
    QCOMPARE(t.asInteger("ID_Statistik"), 1);
    QCOMPARE(t.asString("Suchfeld"), QStringLiteral("Bode Karl Berlin"));

    // the result list got the record and follows its new Suchfeld
    QVERIFY(dm->Table_Liste->locate(QStringLiteral("ID_0"), id));
    QCOMPARE(dm->Table_Liste->asString("Suchfeld"), QStringLiteral("Bode Karl Berlin"));
    QVERIFY(fenster.historie.contains(id));
}

void TestDmSatz::normalisierung_data()
{
    QTest::addColumn<QString>("anrede");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("geschlecht");
    QTest::addColumn<QString>("peName");
    QTest::addColumn<QString>("briefanrede");
    QTest::addColumn<QString>("suchfeld");

    QTest::newRow("Herr") << "Herr" << "Bode" << "Karl" << "M" << "Herr Dr. Karl Bode"
                          << "Sehr geehrter Herr Dr. Bode" << "Bode Karl";
    QTest::newRow("Frau") << "Frau" << "Bode" << "Anna" << "W" << "Frau Dr. Anna Bode"
                          << "Sehr geehrte Frau Dr. Bode" << "Bode Anna";
    QTest::newRow("Mrs.") << "Mrs." << "Smith" << "Jane" << "W" << "Mrs. Dr. Jane Smith"
                          << "Sehr geehrte Frau Dr. Smith" << "Smith Jane";
    QTest::newRow("Ms.") << "Ms." << "Smith" << "Jo" << "" << "Ms. Dr. Jo Smith"
                         << "Sehr geehrte Damen und Herren" << "Smith Jo";
    QTest::newRow("empty clears first name and title")
        << "" << "Müller  GmbH" << "Karl" << "" << "" << "Sehr geehrte Damen und Herren" << "Müller GmbH";
    QTest::newRow("Firma keeps them") << "Firma" << "Müller/Söhne" << "Karl" << "" << ""
                                      << "Sehr geehrte Damen und Herren" << "Müller Söhne Karl";
    QTest::newRow("Familie") << "Familie" << "Bode" << "" << "" << "Familie Dr. Bode"
                             << "Sehr geehrte Damen und Herren" << "Bode";
}

void TestDmSatz::normalisierung()
{
    QFETCH(QString, anrede);
    QFETCH(QString, name);
    QFETCH(QString, vorname);
    QFETCH(QString, geschlecht);
    QFETCH(QString, peName);
    QFETCH(QString, briefanrede);
    QFETCH(QString, suchfeld);

    QVERIFY(!hauptsatz({{"Anrede", anrede}, {"Titel", "Dr."}, {"Name", name}, {"VorName", vorname}}).isEmpty());
    const engine::DataSet &t = *dm->Table1;
    QCOMPARE(t.asString("Geschlecht"), geschlecht);
    QCOMPARE(t.asString("PE_Name"), peName);
    QCOMPARE(t.asString("PE_Dok_Anrede"), briefanrede);
    QCOMPARE(t.asString("PE_Email_Anrede"), briefanrede);
    QCOMPARE(t.asString("Suchfeld"), suchfeld);
    QCOMPARE(t.asString("Name"), QString(name).replace(QStringLiteral("  "), QStringLiteral(" ")));
    const bool leer = anrede.isEmpty();
    QCOMPARE(t.asString("VorName"), leer ? QString() : vorname);
    QCOMPARE(t.asString("Titel"), leer ? QString() : QStringLiteral("Dr."));
}

void TestDmSatz::gruppeUndOrdnerNr()
{
    QVERIFY(!hauptsatz({{"Anrede", "Herr"}, {"Name", "Bode"}, {"Gruppe", "Kunden Freunde|"},
                        {"OrdnerNr", "12/34"}, {"Strasse", "  Hauptstr. 1 "}, {"BLZ", " 100  200 "}})
                 .isEmpty());
    const engine::DataSet &t = *dm->Table1;
    QCOMPARE(t.asString("Gruppe"), QStringLiteral("Kunden; Freunde;"));
    QCOMPARE(t.asString("OrdnerNr"), QStringLiteral("12 34"));
    QCOMPARE(t.asString("Strasse"), QStringLiteral("Hauptstr. 1"));
    QCOMPARE(t.asString("BLZ"), QStringLiteral("100 200"));
    QVERIFY(ui.messageTexts().first().startsWith(
        QStringLiteral("In der Zeichenkette sind keine SonderZeichen wie: \\ / : * ? \" < > | erlaubt!")));
}

void TestDmSatz::passwortfeldVerschluesselt()
{
    const QString id = hauptsatz({{"Name", "Bode"}, {"My_Passwort", "geheim"}});
    engine::DataSet roh(db->ordner, db->datei);
    roh.open();
    QVERIFY(roh.locate(QStringLiteral("ID_0"), id));
    const QString gespeichert = roh.asString("My_Passwort");
    QVERIFY(gespeichert != QLatin1String("geheim"));
    QCOMPARE(Verschluesseln(gespeichert, false), QStringLiteral("geheim"));

    engine::DataSet &t = *dm->Table1;
    QVERIFY(dm->feldGesperrt(t, "My_Passwort"));
    QVERIFY(dm->FeldVeriegelungOpen(t, QString())); // no internal password set
    QCOMPARE(t.asString("My_Passwort"), QStringLiteral("geheim"));
    QVERIFY(!dm->feldGesperrt(t, "My_Passwort"));
    QVERIFY(dm->Posten(t));
    roh.refresh();
    QCOMPARE(roh.asString("My_Passwort"), gespeichert); // scrambled again, not twice
}

void TestDmSatz::internesPasswort()
{
    QVERIFY(dm->InternesPasswortAendern(QString(), "abc", "abc", true));
    QCOMPARE(ui.messageTexts().last(), QStringLiteral("       Passwort gesetzt !       "));
    // read back from the control record at the next open
    dm->TabellenClose();
    dm->TableOpen(false);
    QCOMPARE(dm->internesPasswort(), QStringLiteral("abc"));

    ui.clear();
    QVERIFY(!dm->InternesPasswortAendern("falsch", "x", "x", true));
    QCOMPARE(ui.messageTexts(), QStringList{QStringLiteral("Passwort nicht akzeptiert!")});
    ui.clear();
    QVERIFY(!dm->InternesPasswortAendern("abc", "xy", "yx", true));
    QCOMPARE(ui.messageTexts(), QStringList{QStringLiteral("Die beiden Passwörter stimmen nicht überein\rBitte "
                                                           "geben Sie diese neu ein.\rAchten Sie auf Groß- und "
                                                           "Kleinschreibung")});

    const QString id = hauptsatz({{"Name", "Bode"}, {"ID_Skey", "true"}, {"Notizen", "streng geheim"}});
    engine::DataSet &t = *dm->Table1;
    QVERIFY(t.locate(QStringLiteral("ID_0"), id));
    QVERIFY(dm->feldGesperrt(t, "Notizen"));
    QVERIFY(t.asString("Notizen") != QLatin1String("streng geheim"));
    ui.clear();
    QVERIFY(!dm->FeldVeriegelungOpen(t, "falsch"));
    QCOMPARE(ui.messageTexts(), QStringList{QStringLiteral("Falsches Passort!")});
    QVERIFY(dm->FeldVeriegelungOpen(t, "abc"));
    QCOMPARE(t.asString("Notizen"), QStringLiteral("streng geheim"));
    t.cancel();
}

void TestDmSatz::notizen()
{
    const QString id = hauptsatz({{"Name", "Bode"}});
    dm->setAktuelleSeite(11);
    dm->ScrollEnde();
    engine::DataSet &n = *dm->TableN;
    n.append();
    n.setString("Notizen", "  Zeile 1\nZeile 2  ");
    QVERIFY(dm->Posten(n));
    QCOMPARE(n.asString("Bezeichnung"), QStringLiteral("Notizen-1"));
    QCOMPARE(n.asString("ID_1"), id);
    QCOMPARE(n.asString("ID_U"), QStringLiteral("N"));
    QCOMPARE(n.asString("Notizen"), QStringLiteral("Zeile 1\r\nZeile 2"));

    // locked notes without text lose the lock
    n.append();
    n.setBoolean("ID_SKey", true);
    QVERIFY(dm->Posten(n));
    QVERIFY(!n.asBoolean("ID_SKey"));
    QCOMPARE(n.asString("Bezeichnung"), QStringLiteral("Notizen-2"));
}

void TestDmSatz::untersaetzeJeSeite()
{
    const QString id = hauptsatz({{"Anrede", "Herr"}, {"Name", "Bode"}, {"VorName", "Karl"}});
    engine::DataSet &u = *dm->TableU;

    dm->setAktuelleSeite(9);
    dm->ScrollEnde();
    platform::advanceClock(60000);
    u.append();
    QVERIFY(dm->Posten(u));
    QCOMPARE(u.asDateTime("Datum"), jetzt.addSecs(60)); // time stamps keep whole seconds
    QCOMPARE(u.asString("Bezeichnung"), QStringLiteral("Fortlaufend-1"));
    QCOMPARE(u.asString("ID_A"), id);

    dm->setAktuelleSeite(3);
    u.append();
    QVERIFY(dm->Posten(u));
    QCOMPARE(u.asString("Bezeichnung"), QStringLiteral("Zusatzadresse-1"));
    QCOMPARE(u.asDateTime("Datum"), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    QCOMPARE(u.asString("ID_U"), QStringLiteral("W"));

    dm->setAktuelleSeite(1);
    u.append();
    QVERIFY(dm->Posten(u));
    QCOMPARE(u.asString("Bezeichnung"), QStringLiteral("Seite-1- Bode Karl"));
    QVERIFY_THROWS_EXCEPTION(engine::Abort, u.append()); // one sub-record on page 1
    QCOMPARE(u.recordCount(), 1);

    // the owner is renamed: the page-1 designation follows when the entry is shown again
    engine::DataSet &t = *dm->Table1;
    t.edit();
    dm->setBenutzerBearbeitet(false);
    t.setString("Name", "Bohde");
    QVERIFY(dm->Posten(t));
    u.refresh();
    u.first();
    QCOMPARE(u.asString("Bezeichnung"), QStringLiteral("Seite-1- Bohde Karl"));
    engine::DataSet roh(db->ordner, "adr_unter.db");
    roh.open();
    QVERIFY(roh.locate("Bezeichnung", QStringLiteral("Seite-1- Bohde Karl")));
}

void TestDmSatz::loeschKaskade()
{
    const QString id = hauptsatz({{"Anrede", "Herr"}, {"Name", "Bode"}, {"VorName", "Karl"}});
    const QString anderer = hauptsatz({{"Name", "Anders"}});
    QVERIFY(dm->Table1->locate(QStringLiteral("ID_0"), id));
    dm->ScrollEnde();
    for (int seite : {3, 4, 9}) {
        dm->setAktuelleSeite(seite);
        dm->TableU->append();
        QVERIFY(dm->Posten(*dm->TableU));
    }
    for (int seite : {10, 11}) {
        dm->setAktuelleSeite(seite);
        dm->TableN->append();
        QVERIFY(dm->Posten(*dm->TableN));
    }
    QVERIFY(dm->Table1->locate(QStringLiteral("ID_0"), id));
    QVERIFY(dm->Loeschen(*dm->Table1));

    engine::DataSet log(db->ordner, "adr_delete.DB");
    log.open();
    QCOMPARE(log.recordCount(), 6);
    QVERIFY(log.locate(QStringLiteral("ID_0"), id));
    QCOMPARE(log.asString("Tabletyp"), QStringLiteral("1"));
    QCOMPARE(log.asString("Bezeichnung"), QStringLiteral("Bode Karl"));
    QCOMPARE(log.asDateTime("Datum"), jetzt); // whole seconds
    QCOMPARE(log.asString("User"), Benutzername());
    int teile = 0;
    for (log.first(); !log.eof(); log.next())
        teile += log.asString("Tabletyp") == QLatin1String("X") ? 1 : 0;
    QCOMPARE(teile, 5);
    for (const char *datei : {"adr_unter.db", "adr_notizen.db"}) {
        engine::DataSet rest(db->ordner, QLatin1String(datei));
        rest.open();
        QCOMPARE(rest.recordCount(), 0);
    }
    QVERIFY(!dm->Table_Liste->locate(QStringLiteral("ID_0"), id));
    QVERIFY(dm->Table_Liste->locate(QStringLiteral("ID_0"), anderer));
}

// A log entry tells the synchronisation which record went: a deletion never overwrites the
// entry of another record with the same identifier (one that came in from another database),
// while the same record deleted again keeps one entry.
void TestDmSatz::protokollBehaeltEintraegeAndererSaetze()
{
    const QString id = hauptsatz({{"Name", "Bode"}});
    QVERIFY(dm->Table1->locate(QStringLiteral("ID_0"), id));
    QVERIFY(dm->Loeschen(*dm->Table1));
    // An address with a note carrying that identifier, and the first address again.
    db->satzEinfuegen({{"ID_0", "4711000000000000"}, {"Name", "Fremd"}, {"Satztyp", "H"}});
    db->satzEinfuegen({{"ID_0", id}, {"Name", "Bode"}, {"Suchfeld", "Bode"}, {"Satztyp", "H"}});
    {
        engine::DataSet n(db->ordner, "adr_notizen.db");
        n.open();
        n.append();
        n.setString("ID_1", "4711000000000000");
        n.setString("ID_0", id);
        n.setString("ID_U", "N");
        n.setString("Bezeichnung", "Notiz");
        n.post();
    }
    dm->Table1->refresh();
    platform::advanceClock(5000);
    for (const QString &weg : {QStringLiteral("4711000000000000"), id}) {
        QVERIFY(dm->Table1->locate(QStringLiteral("ID_0"), weg));
        QVERIFY(dm->Loeschen(*dm->Table1));
    }
    engine::DataSet log(db->ordner, "adr_delete.DB");
    log.open();
    QStringList eintraege;
    for (log.first(); !log.eof(); log.next()) {
        if (log.asString("ID_0") == id)
            eintraege << log.asString("Tabletyp") + QLatin1Char(' ') + log.asString("Bezeichnung") + QLatin1Char(' ')
                    + log.asDateTime("Datum").toString("hh:mm:ss");
    }
    eintraege.sort();
    QCOMPARE(eintraege, (QStringList{"1 Bode 10:11:17", "X Notiz 10:11:17"}));
}

void TestDmSatz::beschaedigtesProtokollHaeltLoeschenAuf_data()
{
    QTest::addColumn<bool>("hauptsatz");
    QTest::newRow("main record with its cascade") << true;
    QTest::newRow("sub-record") << false;
}

// A deletion log damaged while the database is open stops the delete: nothing is deleted
// without its log entry, and the user is told which file is damaged.
void TestDmSatz::beschaedigtesProtokollHaeltLoeschenAuf()
{
    QFETCH(bool, hauptsatz);
    const QString id = this->hauptsatz({{"Anrede", "Herr"}, {"Name", "Bode"}});
    QVERIFY(dm->Table1->locate(QStringLiteral("ID_0"), id));
    dm->ScrollEnde();
    dm->setAktuelleSeite(3);
    dm->TableU->append();
    QVERIFY(dm->Posten(*dm->TableU));
    QFile log(db->ordner + "adr_delete.DB");
    QVERIFY(log.open(QIODevice::ReadWrite));
    log.write(QByteArray(4096, '\x33'));
    log.close();
    ui.clear();
    QVERIFY(!dm->Loeschen(hauptsatz ? *dm->Table1 : *dm->TableU));
    QCOMPARE(ui.messageTexts(), QStringList{QStringLiteral("Die Datei \"adr_delete.DB\" ist beschädigt oder keine lesbare Tabelle.")});
    QCOMPARE(engine::Table(db->pfad()).recordCount(), 2); // the address and the control record
    QCOMPARE(engine::Table(db->ordner, "adr_unter.db").recordCount(), 1);
}

void TestDmSatz::unterLoeschenFragt()
{
    hauptsatz({{"Name", "Bode"}});
    dm->setAktuelleSeite(3);
    dm->ScrollEnde();
    dm->TableU->append();
    QVERIFY(dm->Posten(*dm->TableU));
    dm->setBenutzerBearbeitet(true);
    ui.clear();
    ui.queueButton(Button::No);
    QVERIFY(!dm->Loeschen(*dm->TableU));
    QCOMPARE(ui.messageTexts(), QStringList{QStringLiteral("Untertabelle:\rDatensatz : Zusatzadresse-1\rLÖSCHEN?")});
    QCOMPARE(dm->TableU->recordCount(), 1);
    QCOMPARE(dm->TableD->recordCount(), 0);
}

void TestDmSatz::aenderungAbgelehnt()
{
    const QString id = hauptsatz({{"Anrede", "Herr"}, {"Name", "Bode"}, {"VorName", "Karl"}});
    engine::DataSet &t = *dm->Table1;
    t.edit(); // the user starts editing
    QVERIFY(dm->benutzerBearbeitet());
    t.setString("Name", "Bohde");
    ui.queueButton(Button::No);
    QVERIFY(!dm->Posten(t));
    QCOMPARE(ui.messageTexts(), QStringList{QStringLiteral("Haupttabelle:\rDatensatz : Bohde Karl\rÄnderung speichern?")});
    QCOMPARE(t.state(), engine::DataSetState::Browse);
    QCOMPARE(t.asString("Name"), QStringLiteral("Bode"));
    Q_UNUSED(id);
}

void TestDmSatz::personenordner_data()
{
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("nameDanach");
    QTest::addColumn<bool>("kopieScheitert");
    QTest::addColumn<bool>("tabelleGesperrt");
    QTest::newRow("moved") << int(Button::Ok) << "Bohde" << false << false;
    QTest::newRow("refused keeps record and folder") << int(Button::Cancel) << "Bode" << false << false;
    QTest::newRow("failed copy keeps old folder") << int(Button::Ok) << "Bode" << true << false;
    QTest::newRow("record not stored keeps old folder") << int(Button::Ok) << "Bode" << false << true;
}

void TestDmSatz::personenordner()
{
    QFETCH(int, antwort);
    QFETCH(QString, nameDanach);
    QFETCH(bool, kopieScheitert);
    QFETCH(bool, tabelleGesperrt);
    hauptsatz({{"Anrede", "Herr"}, {"Name", "Bode"}, {"VorName", "Karl"}});
    const QString dokumente = AktuelleDatenbank().dokumenteOrdner;
    QVERIFY(QDir().mkpath(dokumente + "Bode Karl/Briefe"));
    QFile brief(dokumente + "Bode Karl/Briefe/brief.txt");
    QVERIFY(brief.open(QIODevice::WriteOnly));
    brief.write("Hallo");
    brief.close();
    dm->Table1->first();
    dm->Table1->last(); // scrolled to: the old folder name is known

    engine::DataSet &t = *dm->Table1;
    t.edit();
    dm->setBenutzerBearbeitet(false); // no edit confirmation, only the folder question
    t.setString("Name", "Bohde");
    QString neuerOrdner = QDir::cleanPath(dokumente + "Bohde Karl");
    if (kopieScheitert) {
        // the group sub-folder cannot be created: a file has its name
        QFile sperre(dokumente + "Gruppe");
        QVERIFY(sperre.open(QIODevice::WriteOnly));
        t.setString("DokumentGruppe", "Gruppe");
        neuerOrdner = QDir::cleanPath(dokumente + "Gruppe/Bohde Karl");
    }
    ui.clear();
    ui.queueButton(Button(antwort));
    ui.queueButton(Button::No); // no second attempt
    // Another program writing the main table: the folder is copied, the record cannot be stored.
    sqlite3 *fremd = nullptr;
    const int warten = engine::Session::instance().busyTimeoutMs();
    if (tabelleGesperrt) {
        QCOMPARE(sqlite3_open(db->pfad().toUtf8().constData(), &fremd), SQLITE_OK);
        QCOMPARE(sqlite3_exec(fremd, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        engine::Session::instance().setBusyTimeoutMs(100);
    }
    const bool gespeichert = dm->Posten(t);
    engine::Session::instance().setBusyTimeoutMs(warten);
    sqlite3_close(fremd);
    QCOMPARE(gespeichert, antwort == int(Button::Ok) && !kopieScheitert && !tabelleGesperrt);
    const QString alterOrdner = QDir::cleanPath(dokumente + "Bode Karl");
    QStringList fragen{OrdnerKopierenFrage(neuerOrdner, alterOrdner)};
    if (kopieScheitert)
        fragen.append(OrdnerNichtKopiertFrage(alterOrdner, neuerOrdner, false));
    if (tabelleGesperrt)
        fragen.append(QStringLiteral("Die Tabelle \"adr.db\" ist durch ein anderes Programm oder einen anderen Benutzer "
                                     "gesperrt. Bitte versuchen Sie es später noch einmal."));
    QCOMPARE(ui.messageTexts(), fragen);
    QCOMPARE(QFileInfo::exists(neuerOrdner), gespeichert);
    QCOMPARE(t.asString("Name"), nameDanach);
    const QString ordner = dokumente + nameDanach + " Karl/Briefe/brief.txt";
    QVERIFY(QFile::exists(ordner));
    QCOMPARE(QFile::exists(dokumente + "Bode Karl"), !gespeichert);
}

void TestDmSatz::verweilzeit_data()
{
    QTest::addColumn<int>("sekunden");
    QTest::addColumn<bool>("wechselNach5");
    QTest::addColumn<bool>("inHistorie");
    QTest::newRow("9 s") << 9 << false << true;
    QTest::newRow("8 s") << 8 << false << false;
    QTest::newRow("5 s") << 5 << false << false;
    QTest::newRow("9 s with a move after 5") << 9 << true << false;
}

void TestDmSatz::verweilzeit()
{
    QFETCH(int, sekunden);
    QFETCH(bool, wechselNach5);
    QFETCH(bool, inHistorie);
    const QString anderer = hauptsatz({{"Name", "Anders"}});
    const QString id = hauptsatz({{"Name", "Bode"}});
    QVERIFY(dm->Table1->locate(QStringLiteral("ID_0"), anderer));
    fenster.historie.clear();
    for (int i = 0; i < sekunden; ++i) {
        if (i == 5 && wechselNach5)
            QVERIFY(dm->Table1->locate(QStringLiteral("ID_0"), id));
        dm->TimerLastTimer();
    }
    QCOMPARE(!fenster.historie.isEmpty(), inHistorie);
    if (inHistorie)
        QCOMPARE(fenster.historie, QStringList{anderer});
}

void TestDmSatz::scrollDrossel_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<int>("ticksPausiert"); // ticks the pause lasts; 0 = no pause at all
    QTest::newRow("page 3") << 3 << 5;
    QTest::newRow("page 12 documents") << 12 << 15;
    QTest::newRow("page 13") << 13 << 0;
}

void TestDmSatz::scrollDrossel()
{
    QFETCH(int, seite);
    QFETCH(int, ticksPausiert);
    hauptsatz({{"Name", "A"}});
    hauptsatz({{"Name", "B"}});
    dm->setAktuelleSeite(seite);
    dm->ScrollEnde();
    dm->Table1->first();
    dm->Table1->next();
    QCOMPARE(dm->scrollPausiert(), ticksPausiert > 0);
    QCOMPARE(dm->TimerScroll.isActive(), ticksPausiert > 0);
    for (int i = 1; i < ticksPausiert; ++i) {
        dm->TimerScrollTimer();
        QVERIFY(dm->scrollPausiert());
    }
    dm->Table1->prior(); // scrolling again starts the quiet period anew
    for (int i = 1; i < ticksPausiert; ++i)
        dm->TimerScrollTimer();
    QCOMPARE(dm->scrollPausiert(), ticksPausiert > 0);
    dm->TimerScrollTimer();
    QVERIFY(!dm->scrollPausiert());
    QVERIFY(!dm->TimerScroll.isActive());
    QVERIFY(dm->TableU->isMasterFollowing());
}

void TestDmSatz::fehlendeUntertabelle_data()
{
    QTest::addColumn<int>("antwort");
    QTest::newRow("created") << int(Button::Ok);
    QTest::newRow("refused") << int(Button::Cancel);
}

void TestDmSatz::fehlendeUntertabelle()
{
    QFETCH(int, antwort);
    dm->TabellenClose();
    const QString unter = db->ordner + "adr_unter.db";
    QVERIFY(QFile::remove(unter));
    ui.queueButton(Button(antwort));
    dm->TableOpen(false);
    QVERIFY(ui.messageTexts().first().startsWith(QStringLiteral("Tabelle: \n\"") + unter
                                                 + QStringLiteral("\"\nist nicht mehr vorhanden!\nSoll diese NEU (leer) erstellt werden [JA]?")));
    QCOMPARE(dm->AlleOpen(), antwort == int(Button::Ok));
    QCOMPARE(QFile::exists(unter), antwort == int(Button::Ok));
    if (antwort != int(Button::Ok))
        QCOMPARE(ui.messageTexts().at(1), QStringLiteral("Tabelle-U: ") + unter + QStringLiteral(" ist nicht vorhanden!"));
}

void TestDmSatz::listeOhneAdresse()
{
    const QString weg = hauptsatz({{"Name", "Weg"}});
    hauptsatz({{"Name", "Bleibt"}});
    {
        engine::DataSet anderswo(db->ordner, db->datei);
        anderswo.open();
        QVERIFY(anderswo.locate(QStringLiteral("ID_0"), weg));
        anderswo.deleteRecord();
    }
    dm->Table1->refresh();
    engine::DataSet &liste = *dm->Table_Liste;
    const int vorher = liste.recordCount();
    QVERIFY(liste.locate(QStringLiteral("ID_0"), weg));
    QCOMPARE(liste.recordCount(), vorher - 1);
    QVERIFY(!liste.locate(QStringLiteral("ID_0"), weg));
}

void TestDmSatz::listeNachRuecknahme_data()
{
    QTest::addColumn<bool>("neu");
    QTest::newRow("new address") << true;
    QTest::newRow("renamed address") << false;
}

// An operation over several files that is rolled back after a main record was posted in it:
// the result list, kept outside the database's files, shows what is stored.
void TestDmSatz::listeNachRuecknahme()
{
    QFETCH(bool, neu);
    const QString bode = hauptsatz({{"Anrede", "Herr"}, {"Name", "Bode"}});
    engine::DataSet &t = *dm->Table1;
    engine::DataSet &liste = *dm->Table_Liste;
    const int zeilen = liste.recordCount();
    QString id;
    QVERIFY(!dm->Vorgang([&] {
        if (neu) {
            t.append();
        } else {
            t.locate(QStringLiteral("ID_0"), bode);
            t.edit();
        }
        t.setString("Name", "Kahl");
        if (!dm->Posten(t))
            return false;
        id = t.asString("ID_0");
        return liste.locate(QStringLiteral("ID_0"), id) && liste.asString("Suchfeld") == QStringLiteral("Kahl")
            ? false // a later step of the operation gives up
            : true;
    }));
    QVERIFY(!id.isEmpty());
    QCOMPARE(t.locate(QStringLiteral("ID_0"), id), !neu);
    QCOMPARE(liste.recordCount(), zeilen);
    QCOMPARE(liste.locate(QStringLiteral("ID_0"), id), !neu);
    QVERIFY(liste.locate(QStringLiteral("ID_0"), bode));
    QCOMPARE(liste.asString("Suchfeld"), QStringLiteral("Bode"));
    QVERIFY(t.locate(QStringLiteral("ID_0"), bode));
    QCOMPARE(t.asString("Name"), QStringLiteral("Bode"));
}

void TestDmSatz::jahrestage_data()
{
    QTest::addColumn<QDate>("heute");
    QTest::addColumn<QStringList>("erwartet"); // Suchfeld in list order
    QTest::addColumn<bool>("blinken");
    QTest::newRow("May") << QDate(2024, 5, 6)
                         << QStringList{"06.05. Bode Karl  54", "20.05. Bode Eva  44", "06.06. Kahl Udo  34"} << true;
    QTest::newRow("December before January")
        << QDate(2024, 12, 20) << QStringList{"24.12. Weih Nacht  24", "05.01. Neu Jahr  23"} << false;
}

void TestDmSatz::jahrestage()
{
    QFETCH(QDate, heute);
    QFETCH(QStringList, erwartet);
    QFETCH(bool, blinken);
    platform::setNow(QDateTime(heute, QTime(9, 0)));
    const QList<QStringList> personen = {{"Bode", "Karl", "06.05.1970"}, {"Bode", "Eva", "20.05.1980"},
                                         {"Kahl", "Udo", "06.06.1990"},  {"Fern", "Ole", "07.06.1990"},
                                         {"Vor", "Bei", "01.05.1970"},   {"Weih", "Nacht", "24.12.2000"},
                                         {"Neu", "Jahr", "05.01.2001"}};
    for (const QStringList &p : personen)
        hauptsatz({{"Anrede", "Herr"}, {"Name", p[0]}, {"VorName", p[1]}, {"Jahrestag", p[2]}});
    dm->TabellenClose();
    dm->TableOpen(false);
    engine::DataSet &liste = *dm->Table_Geburtstag;
    QVERIFY(liste.isActive());
    QStringList gefunden;
    for (liste.first(); !liste.eof(); liste.next())
        gefunden.append(liste.asString("Suchfeld"));
    QCOMPARE(gefunden, erwartet);
    QCOMPARE(fenster.blinken > 0, blinken);
    liste.first();
    QCOMPARE(dm->GeburtstagHinweis().section('|', 0, 0),
             QStringLiteral("noch %1 Tage").arg(heute.daysTo(QDate::fromString(liste.asString("Jahrestag").left(6)
                                                                                    + QString::number(heute.year()),
                                                                                "dd.MM.yyyy"))));
}

namespace {

// Every field of every row of the anniversary list, in its order.
QStringList geburtstagsZeilen(engine::DataSet &liste)
{
    QStringList zeilen;
    for (liste.first(); !liste.eof(); liste.next()) {
        QStringList felder;
        for (const char *feld : {"ID_Sort", "ID_G", "Suchfeld", "Jahrestag", "ID_0", "Satztyp"})
            felder.append(liste.asString(QLatin1String(feld)));
        zeilen.append(felder.join(QLatin1Char('|')));
    }
    return zeilen;
}

QString abfragePlan(const QString &pfad, const QString &ordner, const QString &abfrage)
{
    QString sql = engine::translateSql(abfrage, engine::FolderSchemaLookup(ordner)).sql;
    sql.replace(QLatin1String("t0.daten"), QLatin1String("daten"));
    return Abfrageplan(engine::Table(pfad).filePath(), sql);
}

} // namespace

void TestDmSatz::jahrestageUeberDenMonatstagIndex_data()
{
    QTest::addColumn<QDate>("heute");
    QTest::newRow("mid-year") << QDate(2024, 6, 15);
    QTest::newRow("December into January") << QDate(2024, 12, 20);
    QTest::newRow("last day of the year") << QDate(2023, 12, 31);
    QTest::newRow("first day of the year") << QDate(2025, 1, 1);
    QTest::newRow("leap day") << QDate(2024, 2, 29);
    QTest::newRow("February of a common year") << QDate(2023, 2, 10);
    QTest::newRow("end of January") << QDate(2024, 1, 31);
    QTest::newRow("November into December") << QDate(2024, 11, 30);
}

// The index on month and day answers the anniversary statement with the rows and the order
// the statement gives when it reads every address.
void TestDmSatz::jahrestageUeberDenMonatstagIndex()
{
    QFETCH(QDate, heute);
    platform::setNow(QDateTime(heute, QTime(9, 0)));
    const QStringList tage = {"31.12.1950", "30.12.1961", "01.01.1960", "02.01.1999", "20.01.1990", "30.01.1991",
                              "31.01.1992", "01.02.1993", "10.02.1994", "28.02.1981", "29.02.1980", "29.02.2000",
                              "01.03.1982", "10.03.1983", "14.06.1970", "15.06.1971", "30.06.1972", "01.07.1973",
                              "15.07.1974", "16.07.1975", "30.11.1976", "01.12.1977", "19.12.1978", "20.12.1979",
                              "24.12.2000", "", "", "1.1.2000", "01.01."};
    for (int i = 0; i < tage.size(); ++i)
        hauptsatz({{"Anrede", "Herr"}, {"Name", QStringLiteral("Name%1").arg(i % 3)},
                   {"VorName", QStringLiteral("Vor%1").arg(i)}, {"Jahrestag", tage.at(i)}});
    const QByteArray datei = engine::Table(db->pfad()).filePath().toUtf8();
    const auto ausfuehren = [&](const char *sql) {
        sqlite3 *roh = nullptr;
        sqlite3_open(datei.constData(), &roh);
        const int rc = sqlite3_exec(roh, sql, nullptr, nullptr, nullptr);
        sqlite3_close(roh);
        return rc;
    };
    // The index earlier versions read the list from goes at the next open.
    const char *altesIndex = "daten_felder_Jahrestag_Name_VorName_ID_0_Satztyp";
    QCOMPARE(ausfuehren(QByteArray("CREATE INDEX ") + altesIndex + " ON daten (Jahrestag, Name, VorName, ID_0, Satztyp)"), SQLITE_OK);
    dm->TabellenClose();
    dm->TableOpen(false);
    const QString abfrage = dm->GeburtstagsAbfrage(heute);
    const QString plan = abfragePlan(db->pfad(), db->ordner, abfrage);
    QVERIFY2(plan.contains(QLatin1String("INDEX daten_monatstag_Jahrestag")), qPrintable(plan));
    QVERIFY2(!plan.contains(QLatin1String("SCAN")), qPrintable(plan));
    const QStringList ueberIndex = geburtstagsZeilen(*dm->Table_Geburtstag);
    QVERIFY(!ueberIndex.isEmpty());
    QCOMPARE(ausfuehren(QByteArray("DROP INDEX ") + altesIndex), SQLITE_ERROR); // gone already

    // The same statement reading every address.
    QCOMPARE(ausfuehren("DROP INDEX daten_monatstag_Jahrestag_Name_VorName_ID_0_Satztyp"), SQLITE_OK);
    QVERIFY(!abfragePlan(db->pfad(), db->ordner, abfrage).contains(QLatin1String("daten_monatstag")));
    QVERIFY(dm->GeburtstagslisteAufbauen());
    QCOMPARE(ueberIndex, geburtstagsZeilen(*dm->Table_Geburtstag));
}

void TestDmSatz::favoritenUndListe()
{
    const QString id = hauptsatz({{"Anrede", "Herr"}, {"Name", "Bode"}});
    const QString anderer = hauptsatz({{"Anrede", "Herr"}, {"Name", "Anders"}});
    QVERIFY(dm->Table1->locate(QStringLiteral("ID_0"), id));
    QVERIFY(dm->FavoritenAdd());
    QVERIFY(dm->FavoritenAdd()); // a second time does not add a second row
    QVERIFY(dm->Table1->locate(QStringLiteral("ID_0"), anderer));
    const QString favoriten = AktuelleDatenbank().listenOrdner + "Favoriten.db";
    QVERIFY(dm->ListeLaden(favoriten));
    QCOMPARE(dm->Table_Liste->recordCount(), 1);
    QCOMPARE(dm->Table_Liste->asString("Suchfeld"), QStringLiteral("Bode"));
    QCOMPARE(dm->Table1->asString("ID_0"), id); // the main table follows the list
}

void TestDmSatz::protokollzeilen()
{
    platform::SettingsStore::writeString(Programmschluessel() + "\\System", "Logdatei", "J");
    const QString id = hauptsatz({{"Anrede", "Herr"}, {"Name", "Bode"}, {"VorName", "Karl"}, {"KundenNr", "K7"}});
    dm->Loeschen(*dm->Table1);
    platform::SettingsStore::writeString(Programmschluessel() + "\\System", "Logdatei", "N");
    QFile log(db->ordner + "adr_db.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    QVERIFY2(text.contains(", DS erstellen - ID: " + id + " -  LT: A - \n"), qPrintable(text));
    QVERIFY2(text.contains(", DS löschen - ID: " + id + " -  LT: A - Bode Karl K7\n"), qPrintable(text));
}

void TestDmSatz::kennungenInEinerMillisekunde()
{
    NeueIdentifikationZuruecksetzen(); // earlier tests ran on a later clock
    platform::advanceClock(7);
    const QDateTime moment = platform::now();
    const QString stempel = QString::number(QDate(1, 1, 1).daysTo(moment.date()) + 1)
        + QString::number(moment.time().msecsSinceStartOfDay());
    engine::DataSet &t = *dm->Table1;
    for (int zaehler : {10, 11, 12}) {
        t.append();
        QCOMPARE(t.asString("ID_0"), (stempel + QString::number(zaehler)).leftJustified(16, '0'));
        QVERIFY(dm->Posten(t));
    }
}

void TestDmSatz::kennungenUeberAlleTabellen_data()
{
    QTest::addColumn<QString>("erst");
    QTest::addColumn<bool>("geloescht");
    QTest::addColumn<QString>("dann");
    QTest::newRow("sub-record after a main record") << "haupt" << false << "unter";
    QTest::newRow("main record after a note") << "notiz" << false << "haupt";
    QTest::newRow("main record after a deleted one") << "haupt" << true << "haupt";
    QTest::newRow("note after a deleted sub-record") << "unter" << true << "notiz";
}

// Main records, sub-records and notes share the deletion log: another program whose clock
// shows the same moment starts from the same stamp, and still never repeats an identifier
// that any of the four files holds.
void TestDmSatz::kennungenUeberAlleTabellen()
{
    QFETCH(QString, erst);
    QFETCH(bool, geloescht);
    QFETCH(QString, dann);
    const QString eigner = hauptsatz({{"Anrede", "Herr"}, {"Name", "Eigner"}});
    platform::advanceClock(1000);
    const auto anlegen = [&](const QString &art) {
        NeueIdentifikationZuruecksetzen(); // a program started just now, with this clock
        if (art != "haupt") {
            QVERIFY(dm->Table1->locate(QStringLiteral("ID_0"), eigner));
            dm->ScrollEnde();
            dm->setAktuelleSeite(art == "unter" ? 3 : 11);
        }
        engine::DataSet &ds = art == "haupt" ? *dm->Table1 : art == "unter" ? *dm->TableU : *dm->TableN;
        ds.append();
        ds.setString(art == "haupt" ? "Name" : "Bezeichnung", art);
        QVERIFY(dm->Posten(ds));
    };
    anlegen(erst);
    engine::DataSet &erster = erst == "haupt" ? *dm->Table1 : erst == "unter" ? *dm->TableU : *dm->TableN;
    const QString vergeben = erster.asString("ID_0");
    if (geloescht) {
        dm->setBenutzerBearbeitet(false);
        QVERIFY(dm->Loeschen(erster));
    }
    anlegen(dann);
    engine::DataSet &zweiter = dann == "haupt" ? *dm->Table1 : dann == "unter" ? *dm->TableU : *dm->TableN;
    const QString neu = zweiter.asString("ID_0");
    QCOMPARE(neu.size(), 16);
    QVERIFY2(neu != vergeben, qPrintable(neu));
}

void TestDmSatz::reservierterName()
{
    dm->TabellenClose();
    dm->setAktuelleDatenbank(db->ordner, "adr_unter.db");
    dm->TableOpen(false);
    QCOMPARE(ui.messageTexts(), QStringList{QStringLiteral("Bitte wählen Sie die Haupttabelle zum Öffnen aus!")});
    QVERIFY(!dm->AlleOpen());
}

void TestDmSatz::neueDatenbank()
{
    QVERIFY(dm->Neu(db->wurzel, "Meine Adressen (2020).db"));
    QCOMPARE(dm->datenbankOrdner(), db->wurzel + "Meine_Adressen_2020_/");
    QCOMPARE(dm->datenbankDatei(), QStringLiteral("Meine_Adressen_2020_.db"));
    for (const char *datei : {".db", "_unter.db", "_notizen.db", "_delete.DB"})
        QVERIFY2(QFile::exists(dm->datenbankOrdner() + "Meine_Adressen_2020_" + datei), datei);
    QVERIFY(!dm->Neu(db->wurzel, "Meine Adressen (2020)"));
    QCOMPARE(ui.messageTexts().last(),
             QStringLiteral("Pfad: \"") + db->wurzel + QStringLiteral("Meine_Adressen_2020_/\" ist nicht zulässig!"));
}

QTEST_GUILESS_MAIN(TestDmSatz)
#include "tst_dm_satz.moc"
