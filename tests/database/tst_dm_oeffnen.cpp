#include "fixtures_dm.h"

#include "Clock.h"
#include "DatenbankPfade.h"
#include "M_Operation.h"
#include "Query.h"
#include "SqliteConnection.h"
#include "Session.h"
#include "UserInteraction.h"

#include "DataSet.h"
#include "Table.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using platform::Button;

// Opening a database: the repairs of outdated tables and the passwords.
class TestDmOeffnen : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void seitendefinitionZuKurz();
    void seitendefinitionOhneFeld37();
    void loeschprotokollOhneTabletyp();
    void absenderOhneKennung();
    void leereBeschriftungen();
    void nurInLokalerKopie();
    void tabellenPasswort();
    void steuersatz_data();
    void steuersatz();
    void listenImHintergrund();
    void indizesImHintergrund_data();
    void indizesImHintergrund();
    void tabellenPasswortDialog();

private:
    void oeffnen();
    void sql(const QString &ordner, const QString &anweisung);
    platform::ScriptedInteraction ui;
    std::unique_ptr<TestDatenbank> db;
    std::unique_ptr<TDM> dm;
};

void TestDmOeffnen::init()
{
    platform::setUserInteraction(&ui);
    db = std::make_unique<TestDatenbank>();
    db->anlegen();
    dm = std::make_unique<TDM>();
    dm->setAktuelleDatenbank(db->ordner, db->datei);
    oeffnen();
}

void TestDmOeffnen::cleanup()
{
    dm.reset();
    db.reset();
    ui.clear();
    platform::setUserInteraction(nullptr);
}

void TestDmOeffnen::oeffnen()
{
    ui.clear();
    dm->TabellenClose();
    dm->TableOpen(false);
    QVERIFY2(dm->AlleOpen(), qPrintable(ui.messageTexts().join('\n')));
}

void TestDmOeffnen::sql(const QString &ordner, const QString &anweisung)
{
    engine::Query q(ordner);
    q.setSql(anweisung);
    q.execSql();
}

void TestDmOeffnen::seitendefinitionZuKurz()
{
    dm->TabellenClose();
    const QString ordner = SystemtabellenOrdner();
    {
        engine::DataSet t(ordner, "S_TabDef.DB");
        t.open();
        QVERIFY(t.recordCount() >= 14);
        while (t.recordCount() > 13) {
            t.last();
            t.deleteRecord();
        }
    }
    oeffnen();
    QVERIFY(dm->TableT->isActive());
    QVERIFY(dm->TableT->recordCount() >= 14);
}

void TestDmOeffnen::seitendefinitionOhneFeld37()
{
    dm->TabellenClose();
    const QString ordner = SystemtabellenOrdner();
    for (int n = 37; n <= 45; ++n)
        sql(ordner, QStringLiteral("ALTER TABLE \"S_TabDef.DB\" DROP Feld%1").arg(n));
    oeffnen();
    engine::DataSet &t = *dm->TableT;
    QVERIFY(t.hasField("Feld45"));
    QVERIFY(t.recordCount() >= 14);
    for (t.first(); !t.eof(); t.next()) {
        QCOMPARE(t.asString("Feld37"), QStringLiteral("Funkruf"));
        QCOMPARE(t.asString("Feld44"), QStringLiteral("Empfohlen_von"));
        QCOMPARE(t.asString("Feld45"), QStringLiteral("Frei 2"));
    }
}

void TestDmOeffnen::loeschprotokollOhneTabletyp()
{
    dm->TabellenClose();
    TabelleAnlegen(db->ordner + "adr_delete.DB",
                   {{{"ID_0", "CHAR(16)"}, {"Bezeichnung", "CHAR(120)"}}, {}});
    {
        engine::DataSet alt(db->ordner, "adr_delete.DB");
        alt.open();
        alt.append();
        alt.setString("ID_0", "1");
        alt.post();
    }
    oeffnen();
    QVERIFY(dm->TableD->hasField("Tabletyp"));
    QCOMPARE(dm->TableD->recordCount(), 0);
}

void TestDmOeffnen::absenderOhneKennung()
{
    dm->TabellenClose();
    sql(SystemtabellenOrdner(), "ALTER TABLE \"s_absender.db\" DROP AB_Kennung");
    oeffnen();
    QVERIFY(dm->Table_Absender->hasField("AB_Kennung"));
}

void TestDmOeffnen::leereBeschriftungen()
{
    engine::DataSet &t = *dm->TableT;
    QVERIFY(t.locate("ID_Seite", 3));
    t.edit();
    t.setString("Feld11", QString());
    t.setString("Feld28", QString());
    t.post();
    QCOMPARE(t.asString("Feld11"), QStringLiteral("Feld3-11"));
    QCOMPARE(t.asString("Feld28"), QStringLiteral("Feld3-28"));
}

void TestDmOeffnen::nurInLokalerKopie()
{
    dm->TabellenClose();
    const QString lokal = db->wurzel + "lokal/";
    BenutzerWertSchreiben("LokalPfad", lokal);
    QVERIFY(QDir().rename(db->ordner, db->wurzel + "weg"));
    QVERIFY(QDir().mkpath(lokal));
    QVERIFY(QDir().rename(db->wurzel + "weg", lokal + "adr"));
    dm->setAktuelleDatenbank(db->ordner, db->datei);
    dm->TableOpen(false);
    BenutzerWertSchreiben("LokalPfad", QString());
    QVERIFY(dm->AlleOpen());
    QCOMPARE(dm->datenbankOrdner(), lokal + "adr/");
}

void TestDmOeffnen::tabellenPasswort()
{
    ui.clear();
    QVERIFY(!dm->TabellenPasswortSetzen("abc", "abd", true));
    QCOMPARE(ui.messageTexts().at(1), QStringLiteral("Die beiden Passwörter stimmen nicht überein\rBitte geben Sie "
                                                     "diese neu ein.\rAchten Sie auf Groß- und Kleinschreibung"));
    QVERIFY(dm->AlleOpen());

    ui.clear();
    QVERIFY(dm->TabellenPasswortSetzen("abc", "abc", true));
    QVERIFY(ui.messageTexts().contains(QStringLiteral("       Passwort gesetzt !       ")));
    QVERIFY(engine::Table(db->pfad()).hasPassword());
    QVERIFY(dm->AlleOpen());

    // a program that does not know the password asks for it
    dm->TabellenClose();
    engine::Session::instance().removePassword("abc");
    ui.clear();
    ui.queueText(QStringLiteral("abc"));
    dm->TableOpen(false);
    QVERIFY(dm->AlleOpen());

    QVERIFY(dm->TabellenPasswortSetzen(QString(), QString(), false));
    QVERIFY(ui.messageTexts().contains(QStringLiteral("       Passwort gelöscht !       ")));
    QVERIFY(!engine::Table(db->pfad()).hasPassword());
    engine::Session::instance().removePassword("abc");
}

void TestDmOeffnen::steuersatz_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::newRow("vorhanden") << QString();
    QTest::newRow("alte Form") << QStringLiteral("UPDATE adr SET Satztyp = '~' WHERE Satztyp = '#'");
    QTest::newRow("fehlt") << QStringLiteral("DELETE FROM adr WHERE Satztyp = '#'");
}

// The control record is found, converted or rebuilt; the open gives the main table the index
// that finds it and the sort indexes of the result list and of names.
void TestDmOeffnen::steuersatz()
{
    QFETCH(QString, vorher);
    QVERIFY(dm->InternesPasswortAendern(QString(), "abc", "abc", true));
    db->satzEinfuegen({{"ID_0", "1000000000000001"}, {"Name", "Zander"}, {"Satztyp", "H"}});
    dm->TabellenClose();
    if (!vorher.isEmpty())
        sql(db->ordner, vorher);
    oeffnen();
    QCOMPARE(dm->internesPasswort(), QStringLiteral("abc"));
    engine::Query q(db->ordner);
    q.setSql(QStringLiteral("SELECT H.Satztyp, COUNT(*) AS N FROM adr H GROUP BY H.Satztyp ORDER BY H.Satztyp"));
    q.open();
    QStringList arten;
    for (q.first(); !q.eof(); q.next())
        arten << q.asString("Satztyp") + QLatin1Char('=') + q.asString("N");
    QCOMPARE(arten, (QStringList{"#=1", "H=1"}));
    // The control record never is the address shown.
    QCOMPARE(dm->Table1->asString("Name"), QStringLiteral("Zander"));

    const engine::Table haupt(db->pfad());
    QVERIFY(haupt.hasSortIndex("Suchfeld", "Satztyp;ID_0;Filtertyp"));
    QVERIFY(haupt.hasSortIndex("Name;VorName"));
    auto verbindung = engine::SqliteConnection::open(db->pfad(), engine::SqliteConnection::Mode::ReadOnly);
    QCOMPARE(verbindung->queryValue("SELECT count(*) FROM sqlite_master WHERE name LIKE 'daten_wert_Satztyp%'").toInt(), 1);
}

// Lists built on a worker thread are the lists built at once; closing meanwhile stops them.
void TestDmOeffnen::listenImHintergrund()
{
    for (int i = 0; i < 300; ++i)
        db->satzEinfuegen({{"ID_0", QStringLiteral("20000000000%1").arg(i, 5, 10, QLatin1Char('0'))},
                           {"Suchfeld", QStringList{"Müller", "Mueller", "Ärger", "Abel", "abel"}.at(i % 5) + QString::number(i % 7)},
                           {"Jahrestag", platform::today().addDays(i % 40).toString("dd.MM.") + "1970"},
                           {"Satztyp", i % 50 == 0 ? "L" : "H"}});
    oeffnen();
    auto zeilen = [](engine::DataSet &ds) {
        QStringList z;
        for (ds.first(); !ds.eof(); ds.next())
            z << ds.asString("ID_0") + QLatin1Char('|') + ds.asString("Suchfeld");
        return z;
    };
    const QStringList liste = zeilen(*dm->Table_Liste);
    const QStringList geburtstage = zeilen(*dm->Table_Geburtstag);
    QCOMPARE(liste.size(), 300); // every record but the control record
    QVERIFY(geburtstage.size() > 200);

    dm->setListenImHintergrund(true);
    QSignalSpy fertig(dm.get(), &TDM::listenAufgebaut);
    dm->TabellenClose();
    dm->TableOpen(false);
    QVERIFY(dm->AlleOpen());
    QVERIFY(dm->listenImAufbau() || fertig.count() == 1);
    QVERIFY(fertig.count() == 1 || fertig.wait(20000));
    QCOMPARE(zeilen(*dm->Table_Liste), liste);
    QCOMPARE(zeilen(*dm->Table_Geburtstag), geburtstage);

    // Closing while the lists are built waits for the thread and opens nothing afterwards.
    dm->TabellenClose();
    dm->TableOpen(false);
    dm->TabellenClose();
    QVERIFY(!dm->listenImAufbau());
    QCoreApplication::processEvents();
    QVERIFY(!dm->Table_Liste->isActive());
}

void TestDmOeffnen::indizesImHintergrund_data()
{
    QTest::addColumn<bool>("fehlen");
    QTest::addColumn<bool>("hintergrund");
    QTest::newRow("fehlen, Fenster") << true << true;
    QTest::newRow("fehlen, ohne Fenster") << true << false;
    QTest::newRow("vorhanden, Fenster") << false << true;
}

// Missing indexes are made at the open; with a window the event loop runs meanwhile, and an
// open finding them all runs nothing extra.
void TestDmOeffnen::indizesImHintergrund()
{
    QFETCH(bool, fehlen);
    QFETCH(bool, hintergrund);
    db->satzEinfuegen({{"ID_0", "1000000000000001"}, {"Name", "Zander"}, {"Satztyp", "H"}});
    dm->TabellenClose();
    auto indizes = [this] {
        auto verbindung = engine::SqliteConnection::open(db->pfad(), engine::SqliteConnection::Mode::ReadOnly);
        return verbindung->queryValue("SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master "
                                      "WHERE type = 'index' AND name LIKE 'daten\\_%' ESCAPE '\\' ORDER BY name)")
            .toString();
    };
    const QString vorher = indizes();
    QVERIFY(vorher.contains("daten_monatstag_Jahrestag"));
    if (fehlen) {
        auto verbindung = engine::SqliteConnection::open(db->pfad());
        for (const QString &name : vorher.split(' ')) {
            if (name.startsWith("daten_sortierung_") || name.startsWith("daten_monatstag_") || name.startsWith("daten_wert_"))
                verbindung->exec("DROP INDEX " + name);
        }
        QVERIFY(!indizes().contains("daten_sortierung_"));
    }

    dm->setListenImHintergrund(hintergrund);
    QSignalSpy fertig(dm.get(), &TDM::listenAufgebaut);
    bool vorDemOeffnen = false; // the event loop ran before the main table was open
    QTimer::singleShot(0, this, [&] { vorDemOeffnen = !dm->Table1->isActive(); });
    ui.clear();
    dm->TableOpen(false);
    QVERIFY2(dm->AlleOpen(), qPrintable(ui.messageTexts().join('\n')));
    QCOMPARE(vorDemOeffnen, fehlen && hintergrund);
    QCOMPARE(indizes(), vorher);
    QVERIFY(fertig.count() == 1 || fertig.wait(20000));
    QCOMPARE(dm->Table1->asString("Name"), QStringLiteral("Zander"));
    QCOMPARE(dm->Table_Liste->recordCount(), 1);
}

// The window's way: the question first, then the dialog on closed tables; the database
// opens again whether the dialog was cancelled or not.
void TestDmOeffnen::tabellenPasswortDialog()
{
    QString gefragt;
    bool offenImDialog = true;
    auto dialog = [&](std::optional<PasswortEingabe> antwort) {
        return [&, antwort](const QString &haupttabelle) {
            gefragt = haupttabelle;
            offenImDialog = dm->Table1->isActive();
            return antwort;
        };
    };
    ui.clear();
    ui.queueButton(Button::Cancel);
    QVERIFY(!dm->TabellenPasswortAendern(dialog(PasswortEingabe{"abc", "abc", true})));
    QVERIFY(gefragt.isEmpty()); // refused at the question: no dialog
    QVERIFY(dm->AlleOpen());

    ui.clear();
    QVERIFY(!dm->TabellenPasswortAendern(dialog(std::nullopt)));
    QCOMPARE(gefragt, QStringLiteral("adr.db"));
    QVERIFY(!offenImDialog);
    QVERIFY(dm->AlleOpen());
    QVERIFY(!engine::Table(db->pfad()).hasPassword());
    QCOMPARE(ui.messageTexts(), QStringList{ExklusivZugriffText()});

    QVERIFY(dm->TabellenPasswortAendern(dialog(PasswortEingabe{"sehr-langes-passwort", "sehr-langes-passwort", true})));
    QVERIFY(engine::Session::instance().passwords().contains(QStringLiteral("sehr-langes-pas")));
    QVERIFY(dm->AlleOpen());
    QVERIFY(dm->TabellenPasswortAendern(dialog(PasswortEingabe{QString(), QString(), false})));
    QVERIFY(!engine::Table(db->pfad()).hasPassword());
    engine::Session::instance().removePassword(QStringLiteral("sehr-langes-pas"));
}

QTEST_GUILESS_MAIN(TestDmOeffnen)
#include "tst_dm_oeffnen.moc"
