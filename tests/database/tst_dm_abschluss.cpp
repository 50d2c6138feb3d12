#include "fixtures_dm.h"

#include "Adresshistorie.h"
#include "Clock.h"
#include "DatenbankPfade.h"
#include "M_LogDatei.h"
#include "M_Operation.h"
#include "SettingsStore.h"
#include "UserInteraction.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QtTest>

using platform::SettingsStore;

namespace {

// Every file and folder below the folder, as relative paths.
QStringList baum(const QString &ordner)
{
    QStringList eintraege;
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        eintraege << QDir(ordner).relativeFilePath(it.next());
    eintraege.sort();
    return eintraege;
}

void ordnerKopieren(const QString &von, const QString &nach)
{
    QDir().mkpath(nach);
    for (const QFileInfo &info : QDir(von).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (info.isDir())
            ordnerKopieren(info.filePath(), nach + QLatin1Char('/') + info.fileName());
        else
            QFile::copy(info.filePath(), nach + QLatin1Char('/') + info.fileName());
    }
}

void schreiben(const QString &pfad, const QByteArray &inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QString lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// The finish step of an open, the history of visited addresses, copies opened without new
// files, the open logged into its own database's log, and the system-table templates.
class TestDmAbschluss : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void kopieOhneNeueDateien_data();
    void kopieOhneNeueDateien();
    void oeffnenImEigenenProtokoll();

    void filtertypen_data();
    void filtertypen();
    void auswahllistenNachDemOeffnen();

    void historieRegeln_data();
    void historieRegeln();
    void historieSpeichertNeueste50();
    void letzteAdresseNachDemOeffnen_data();
    void letzteAdresseNachDemOeffnen();

    void systemtabellenErsetzen();
    void formatVorgabenUndSchalterZeilen();

private:
    // A database "adr" made through the data module below a temporary root.
    bool neu(const QString &wurzel, const QString &name = QStringLiteral("adr"));
    QString adresse(const QString &name);
    platform::ScriptedInteraction ui;
    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<TDM> dm;
    QDateTime uhr;
    void tick(int sekunden = 1)
    {
        uhr = uhr.addSecs(sekunden);
        platform::setNow(uhr);
    }
};

void TestDmAbschluss::initTestCase()
{
    OperationStart(QStringLiteral("AbschlussTest"), false);
}

void TestDmAbschluss::init()
{
    platform::setUserInteraction(&ui);
    uhr = QDateTime(QDate(2024, 3, 1), QTime(9, 0, 0));
    platform::setNow(uhr);
    tmp = std::make_unique<QTemporaryDir>();
    dm = std::make_unique<TDM>();
}

void TestDmAbschluss::cleanup()
{
    dm.reset();
    tmp.reset();
    ui.clear();
    platform::setUserInteraction(nullptr);
    platform::resetClock();
    SettingsStore::writeString(Programmschluessel() + QStringLiteral("\\System"), QStringLiteral("Logdatei"),
                               QStringLiteral("N"));
    SettingsStore::deleteKey(Programmschluessel() + QStringLiteral("\\LetzteID"));
    SettingsStore::deleteKey(Programmschluessel() + QStringLiteral("\\Last"));
}

bool TestDmAbschluss::neu(const QString &wurzel, const QString &name)
{
    return dm->Neu(wurzel, name);
}

QString TestDmAbschluss::adresse(const QString &name)
{
    engine::DataSet &h = *dm->Table1;
    h.append();
    h.setString(QStringLiteral("Anrede"), QStringLiteral("Herr"));
    h.setString(QStringLiteral("Name"), name);
    const QString id = h.asString(QStringLiteral("ID_0"));
    dm->Posten(h);
    tick();
    return id;
}

void TestDmAbschluss::kopieOhneNeueDateien_data()
{
    QTest::addColumn<QString>("kopieOrdner");
    QTest::newRow("Sicherungskopie") << "_sicherungs_kopie";
    QTest::newRow("lokale Kopie") << "_lokal_kopie";
}

void TestDmAbschluss::kopieOhneNeueDateien()
{
    QFETCH(QString, kopieOrdner);
    const QString wurzel = tmp->path() + QStringLiteral("/");
    QVERIFY(neu(wurzel));
    const QString id = adresse(QStringLiteral("Bode"));
    dm->TabellenClose();
    SettingsStore::writeString(Programmschluessel() + QStringLiteral("\\System"), QStringLiteral("Logdatei"),
                               QStringLiteral("J"));

    // A copy as the backup makes it, with what the open would otherwise restore missing.
    const QString kopie = wurzel + kopieOrdner + QStringLiteral("/");
    ordnerKopieren(wurzel + QStringLiteral("adr"), kopie + QStringLiteral("adr"));
    ordnerKopieren(wurzel + QStringLiteral("_gemeinsame_daten"), kopie + QStringLiteral("_gemeinsame_daten"));
    for (const char *weg : {"adr/adr_delete.db", "adr/adr_db.log", "adr/adr_listen/Favoriten.db",
                            "_gemeinsame_daten/SystemTabellen/S_ButDef.DB",
                            "_gemeinsame_daten/SystemTabellen/S_Filtertyp.txt",
                            "_gemeinsame_daten/NachschlageTabellen/N_Titel.txt"})
        QFile::remove(kopie + QLatin1String(weg));
    schreiben(kopie + QStringLiteral("_gemeinsame_daten/SystemTabellen/S_Typ.txt"), "Kunde\n");
    const QStringList vorher = baum(wurzel);

    dm->setAktuelleDatenbank(kopie + QStringLiteral("adr/"), QStringLiteral("adr.db"));
    dm->TableOpen(false);
    QVERIFY2(dm->AlleOpen(), qPrintable(ui.messageTexts().join('\n')));
    QVERIFY(AktuelleDatenbank().sicherungsModus);
    QVERIFY(dm->Table1->locate(QStringLiteral("ID_0"), id));
    QCOMPARE(dm->auswahllisten().filtertypen, QStringList({"<ALLE>", "Kunde"}));
    dm->TabellenClose();
    QCOMPARE(baum(wurzel), vorher);
}

void TestDmAbschluss::oeffnenImEigenenProtokoll()
{
    const QString wurzelA = tmp->path() + QStringLiteral("/a/");
    const QString wurzelB = tmp->path() + QStringLiteral("/b/");
    QVERIFY(neu(wurzelA));
    adresse(QStringLiteral("Arndt"));
    QVERIFY(neu(wurzelB));
    adresse(QStringLiteral("Bode"));
    SettingsStore::writeString(Programmschluessel() + QStringLiteral("\\System"), QStringLiteral("Logdatei"),
                               QStringLiteral("J"));
    const QString logA = wurzelA + QStringLiteral("adr/adr_db.log");
    const QString logB = wurzelB + QStringLiteral("adr/adr_db.log");

    const QRegularExpression zeile(QStringLiteral("DB öffnen - ID: (\\d+) "));
    auto oeffnungen = [&](const QString &log) {
        QStringList ids;
        for (auto m = zeile.globalMatch(lesen(log)); m.hasNext();)
            ids << m.next().captured(1);
        return ids;
    };
    auto hatId = [](const QString &ordner, const QString &id) {
        engine::DataSet ds(ordner, QStringLiteral("adr.db"));
        ds.open();
        return ds.locate(QStringLiteral("ID_0"), id);
    };

    dm->setAktuelleDatenbank(wurzelA + QStringLiteral("adr/"), QStringLiteral("adr.db"));
    dm->TableOpen(false);
    QVERIFY(dm->AlleOpen());
    QCOMPARE(oeffnungen(logA).size(), 1);
    QVERIFY(hatId(wurzelA + QStringLiteral("adr/"), oeffnungen(logA).first()));
    QVERIFY(oeffnungen(logB).isEmpty());

    dm->setAktuelleDatenbank(wurzelB + QStringLiteral("adr/"), QStringLiteral("adr.db"));
    dm->TableOpen(false);
    QVERIFY(dm->AlleOpen());
    QCOMPARE(oeffnungen(logA).size(), 1);
    QCOMPARE(oeffnungen(logB).size(), 1);
    QVERIFY(hatId(wurzelB + QStringLiteral("adr/"), oeffnungen(logB).first()));
    QCOMPARE(Protokolldatei(), logB);
}

void TestDmAbschluss::filtertypen_data()
{
    QTest::addColumn<QByteArray>("neu");       // S_Filtertyp.txt, empty: missing
    QTest::addColumn<QByteArray>("alt");       // S_Typ.txt, empty: missing
    QTest::addColumn<bool>("umbenennen");
    QTest::addColumn<QStringList>("typen");
    QTest::addColumn<bool>("altBleibt");
    QTest::newRow("nur alte Datei wird umbenannt")
        << QByteArray() << QByteArray("Kunde\r\nLieferant\r\n") << true
        << QStringList{"<ALLE>", "Kunde", "Lieferant"} << false;
    QTest::newRow("beide: die neue gilt")
        << QByteArray("Privat\n") << QByteArray("Kunde\n") << true << QStringList{"<ALLE>", "Privat"} << true;
    QTest::newRow("Kopie liest die alte nur")
        << QByteArray() << QByteArray("Kunde\n") << false << QStringList{"<ALLE>", "Kunde"} << true;
    QTest::newRow("keine Datei") << QByteArray() << QByteArray() << true << QStringList{"<ALLE>"} << false;
    QTest::newRow("Windows-1252") << QByteArray("H\xe4ndler\n\n") << QByteArray() << true
                                  << QStringList{"<ALLE>", "Händler"} << false;
}

void TestDmAbschluss::filtertypen()
{
    QFETCH(QByteArray, neu);
    QFETCH(QByteArray, alt);
    QFETCH(bool, umbenennen);
    QFETCH(QStringList, typen);
    QFETCH(bool, altBleibt);
    const QString ordner = tmp->path() + QStringLiteral("/SystemTabellen/");
    QDir().mkpath(ordner);
    if (!neu.isEmpty())
        schreiben(ordner + QStringLiteral("S_Filtertyp.txt"), neu);
    if (!alt.isEmpty())
        schreiben(ordner + QStringLiteral("S_Typ.txt"), alt);
    QCOMPARE(FiltertypenLesen(ordner, umbenennen), typen);
    QCOMPARE(QFile::exists(ordner + QStringLiteral("S_Typ.txt")), altBleibt);
    if (!alt.isEmpty() && !altBleibt)
        QVERIFY(QFile::exists(ordner + QStringLiteral("S_Filtertyp.txt")));
}

void TestDmAbschluss::auswahllistenNachDemOeffnen()
{
    QVERIFY(neu(tmp->path() + QStringLiteral("/")));
    const QString nachschlage = NachschlageOrdner();
    schreiben(nachschlage + QStringLiteral("N_Seite9_Bezeichnung.txt"), "Anruf\r\nBesuch\r\n");
    schreiben(nachschlage + QStringLiteral("N_Seite10_Bezeichnung.txt"), QStringEncoder("Windows-1252").encode(u"Größe\n"));
    schreiben(nachschlage + QStringLiteral("N_Seite10_Wert.txt"), "180 cm\n");
    dm->AllesAktualisieren();
    QVERIFY(dm->AlleOpen());
    const TDM::Auswahllisten &l = dm->auswahllisten();
    QCOMPARE(l.seite9Bezeichnung, QStringList({"Anruf", "Besuch"}));
    QCOMPARE(l.seite10Bezeichnung, QStringList({"Größe"}));
    QCOMPARE(l.seite10Wert, QStringList({"180 cm"}));
    QCOMPARE(l.sortierfelder.first(), QStringLiteral("Suchfeld"));
    QCOMPARE(l.sortierfelder.mid(1), dm->Table1->fieldNames());
    QCOMPARE(l.filtertypen.first(), QStringLiteral("<ALLE>"));
    QVERIFY(l.filtertypen.size() > 1); // the shipped S_Filtertyp.txt
}

void TestDmAbschluss::historieRegeln_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("buchstabe");
    QTest::addColumn<bool>("mitSeite");
    QTest::addColumn<int>("anzahl");
    const QString a = QStringLiteral("1111111111111111");
    QTest::newRow("gleicher Satz, gleiche Seite: ersetzt") << a << "A" << true << 2;
    QTest::newRow("gleicher Satz, andere Seite: neu") << a << "W" << true << 3;
    QTest::newRow("andere Seite ohne VorundZurueck: ersetzt") << a << "W" << false << 2;
    QTest::newRow("anderer Satz: nach der Auswahl") << QStringLiteral("3333333333333333") << "A" << true << 3;
}

void TestDmAbschluss::historieRegeln()
{
    QFETCH(QString, id);
    QFETCH(QString, buchstabe);
    QFETCH(bool, mitSeite);
    QFETCH(int, anzahl);
    Adresshistorie h;
    const QDateTime t(QDate(2024, 1, 2), QTime(3, 4, 5));
    h.LetzterSatz(QStringLiteral("1111111111111111"), QStringLiteral("A"), true, t);
    h.LetzterSatz(QStringLiteral("2222222222222222"), QStringLiteral("A"), true, t.addSecs(1));
    QCOMPARE(h.eintraege().first(), QStringLiteral("20240102030405_1111111111111111_A"));
    QVERIFY(h.zurueck()); // the first entry is selected again
    QCOMPARE(h.danach(), 1);

    h.LetzterSatz(id, buchstabe, mitSeite, t.addSecs(10));
    QCOMPARE(h.eintraege().size(), anzahl);
    QCOMPARE(h.auswahl(), anzahl == 2 ? 0 : 1);
    QCOMPARE(Adresshistorie::IdAus(h.ausgewaehlt()), id);
    QCOMPARE(h.ausgewaehlt().left(14), QStringLiteral("20240102030415"));
    QCOMPARE(Adresshistorie::IdAus(h.eintraege().last()), QStringLiteral("2222222222222222"));
}

void TestDmAbschluss::historieSpeichertNeueste50()
{
    const QString programm = QStringLiteral("Software\\Velbrin\\HistorieTest");
    Adresshistorie h;
    const QDateTime t(QDate(2024, 1, 1), QTime(0, 0));
    for (int i = 0; i < 60; ++i)
        h.LetzterSatz(QStringLiteral("%1").arg(1000000000000000LL + i), QStringLiteral("A"), true, t.addSecs(i));
    h.LetzterSatz(QStringLiteral("1000000000000059"), QStringLiteral("A"), true, t.addSecs(100)); // same: replaced
    // An entry of another program's shorter format is dropped.
    SettingsStore::writeString(Adresshistorie::Schluessel(programm, QStringLiteral("adr")), QStringLiteral("kurz"),
                               QString());
    h.speichern(programm, QStringLiteral("adr"));

    Adresshistorie gelesen;
    gelesen.laden(programm, QStringLiteral("adr"));
    QCOMPARE(gelesen.eintraege().size(), 50);
    QCOMPARE(Adresshistorie::IdAus(gelesen.eintraege().first()), QStringLiteral("1000000000000010"));
    QCOMPARE(Adresshistorie::IdAus(gelesen.ausgewaehlt()), QStringLiteral("1000000000000059"));
    QCOMPARE(gelesen.auswahl(), 49);
    SettingsStore::deleteKey(programm);
}

void TestDmAbschluss::letzteAdresseNachDemOeffnen_data()
{
    QTest::addColumn<QString>("einstellung"); // "LetzteID"/"LetzteAdresse", empty: default
    QTest::addColumn<bool>("zurLetzten");
    QTest::newRow("Vorgabe") << "" << true;
    QTest::newRow("aus") << "N" << false;
}

void TestDmAbschluss::letzteAdresseNachDemOeffnen()
{
    QFETCH(QString, einstellung);
    QFETCH(bool, zurLetzten);
    QVERIFY(neu(tmp->path() + QStringLiteral("/")));
    const QString arndt = adresse(QStringLiteral("Arndt"));
    const QString bode = adresse(QStringLiteral("Bode"));
    adresse(QStringLiteral("Claus"));
    // Bode is shown long enough to enter the history.
    QVERIFY(dm->Table1->locate(QStringLiteral("ID_0"), bode));
    for (int i = 0; i < 9; ++i) {
        tick();
        dm->TimerLastTimer();
    }
    QCOMPARE(Adresshistorie::IdAus(dm->historie().ausgewaehlt()), bode);
    // Leaving for Arndt without dwelling: closing records the address shown last.
    QVERIFY(dm->Table1->locate(QStringLiteral("ID_0"), arndt));
    QVERIFY(dm->Table1->locate(QStringLiteral("ID_0"), bode));
    tick();
    dm->TabellenClose();
    if (!einstellung.isEmpty())
        SettingsStore::writeString(Programmschluessel() + QStringLiteral("\\LetzteID"), QStringLiteral("LetzteAdresse"),
                                   einstellung);

    dm->TableOpen(false);
    QVERIFY(dm->AlleOpen());
    QCOMPARE(dm->historie().eintraege().size(), 4); // Arndt, Bode, Claus, Bode
    QCOMPARE(dm->Table1->asString(QStringLiteral("ID_0")) == bode, zurLetzten);
    if (zurLetzten)
        QCOMPARE(dm->Table_Liste->asString(QStringLiteral("ID_0")), bode);
}

void TestDmAbschluss::systemtabellenErsetzen()
{
    QVERIFY(neu(tmp->path() + QStringLiteral("/")));
    const QString ordner = SystemtabellenOrdner();
    dm->TabellenClose();
    QVERIFY(QFile::remove(ordner + QStringLiteral("S_ButDef.DB")));
    QVERIFY(!dm->SystemtabellenErsetzen(false)); // other files are there
    QVERIFY(!QFile::exists(ordner + QStringLiteral("S_ButDef.DB")));
    QVERIFY(dm->SystemtabellenErsetzen(true));
    QVERIFY(QFile::exists(ordner + QStringLiteral("S_ButDef.DB")));

    for (const QString &datei : QDir(ordner).entryList(QDir::Files))
        QVERIFY(QFile::remove(ordner + datei));
    QVERIFY(dm->SystemtabellenErsetzen(false)); // an empty folder is filled
    for (const char *datei : {"S_TabDef.DB", "S_Absender.DB", "S_Format.DB", "S_Filtertyp.txt"})
        QVERIFY2(QFile::exists(ordner + QLatin1String(datei)), datei);
}

void TestDmAbschluss::formatVorgabenUndSchalterZeilen()
{
    QVERIFY(neu(tmp->path() + QStringLiteral("/")));
    engine::DataSet &format = *dm->Table_Format;
    format.setTable(SystemtabellenOrdner(), QStringLiteral("S_Format.DB"));
    format.open();
    QVERIFY(format.locate(QStringLiteral("Name"), QStringLiteral("Brief   220 x 110")));
    QCOMPARE(format.asString(QStringLiteral("K")), QStringLiteral("B"));
    QVERIFY(format.locate(QStringLiteral("Name"), QStringLiteral("Zweckform No. 3342   71 x 36")));
    QCOMPARE(format.asString(QStringLiteral("K")), QStringLiteral("E"));
    // A memo of a shipped row keeps its line breaks.
    engine::DataSet absender(SystemtabellenOrdner(), QStringLiteral("S_Absender.DB"));
    absender.open();
    QVERIFY(absender.locate(QStringLiteral("ID_0"), QStringLiteral("1")));
    QCOMPARE(absender.asString(QStringLiteral("AB_Text_Brief")),
             QStringLiteral("Ihr Firmenname\nMusterstraße 1\n12345 Musterstadt"));
    format.append();
    QCOMPARE(format.asString(QStringLiteral("Name")), QStringLiteral("Unbenannt"));
    QCOMPARE(format.asInteger(QStringLiteral("Spalten")), 1);
    QCOMPARE(format.asInteger(QStringLiteral("ERand")), 5);
    QCOMPARE(format.asString(QStringLiteral("K")), QStringLiteral("B"));
    format.cancel();

    // Every shipped button row belongs to a field of the main or the sub-record table.
    engine::DataSet &knoepfe = *dm->TableB;
    QVERIFY(knoepfe.isActive());
    QVERIFY(knoepfe.recordCount() > 40);
    const QStringList haupt = HaupttabelleSchema().feldnamen();
    const QStringList unter = UntertabelleSchema().feldnamen();
    for (knoepfe.first(); !knoepfe.eof(); knoepfe.next()) {
        const QString feld = knoepfe.asString(QStringLiteral("Feld"));
        QVERIFY(knoepfe.asInteger(QStringLiteral("ID_0")) > 110);
        QVERIFY(knoepfe.asInteger(QStringLiteral("Typ")) >= 0 && knoepfe.asInteger(QStringLiteral("Typ")) <= 9);
        QVERIFY2((knoepfe.asString(QStringLiteral("Tabelle")) == QLatin1String("H") ? haupt : unter).contains(feld),
                 qPrintable(feld));
    }
}

QTEST_GUILESS_MAIN(TestDmAbschluss)
#include "tst_dm_abschluss.moc"
