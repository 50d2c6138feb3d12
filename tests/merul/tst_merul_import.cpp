// "merul import-paradox": a database folder of the Windows generation with the current field
// set becomes a database of our file set with every table, file and folder.
#include "Altdatenbank.h"
#include "MerulLauf.h"
#include "ParadoxSchreiber.h"

#include <DM1.h>
#include <DataSet.h>
#include <Schema.h>
#include <Table.h>
#include <UserInteraction.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The Paradox field list of one of our table layouts.
QList<testdaten::PxFeld> pxFelder(const Tabellenschema &schema)
{
    static const QRegularExpression groesse(QStringLiteral("\\((\\d+)\\)"));
    QList<testdaten::PxFeld> felder;
    for (const Felddefinition &f : schema.felder) {
        const int n = groesse.match(f.typ).captured(1).toInt();
        if (f.typ.startsWith(QLatin1String("CHAR")))
            felder.append({f.name, 'A', n});
        else if (f.typ.startsWith(QLatin1String("MEMO")))
            felder.append({f.name, 'M', n + 10});
        else if (f.typ == QLatin1String("TIMESTAMP"))
            felder.append({f.name, '@', 0});
        else if (f.typ == QLatin1String("BOOLEAN"))
            felder.append({f.name, 'L', 0});
        else
            felder.append({f.name, 'I', 0});
    }
    return felder;
}

QVariantList satz(const Tabellenschema &schema, const QVariantMap &werte)
{
    QVariantList zeile;
    for (const Felddefinition &f : schema.felder)
        zeile.append(werte.value(f.name));
    return zeile;
}

const QDateTime kErstellt(QDate(2009, 4, 1), QTime(9, 30));
const QDateTime kGeaendert(QDate(2012, 11, 30), QTime(17, 45, 10));

// <wurzel>/adressen/ with the four tables, settings, a list, a picture and an SQL file, and
// <wurzel>/_gemeinsame_daten/ with a system table and a lookup list.
QString windowsDatenbank(const QString &wurzel)
{
    const QString ordner = wurzel + QStringLiteral("/adressen/");
    for (const char *unter : {"adressen_listen", "adressen_Bilder", "SQL"})
        QDir().mkpath(ordner + QLatin1String(unter));
    QDir().mkpath(wurzel + QStringLiteral("/_gemeinsame_daten/SystemTabellen"));
    QDir().mkpath(wurzel + QStringLiteral("/_gemeinsame_daten/NachschlageTabellen"));

    const Tabellenschema haupt = HaupttabelleSchema();
    const Tabellenschema unter = UntertabelleSchema();
    const Tabellenschema notizen = NotizenSchema();
    const QList<testdaten::PxTabelle> tabellen = {
        {ordner + "adressen.db", pxFelder(haupt),
         {satz(haupt, {{"ID_0", "2000000000000001"}, {"Anrede", "Herr"}, {"VorName", QStringLiteral("Jürgen")},
                       {"Name", QStringLiteral("Weißbach")}, {"Ort", QStringLiteral("Lüneburg")},
                       {"Suchfeld", QStringLiteral("Weißbach Jürgen Lüneburg")}, {"Satztyp", "H"},
                       {"Erstellt", kErstellt}, {"Geaendert", kGeaendert}, {"MR_TA", false}, {"ID_Statistik", 7}}),
          satz(haupt, {{"ID_0", "2000000000000002"}, {"Name", "Firma Nord"}, {"Satztyp", "L"}, {"Erstellt", kErstellt}}),
          satz(haupt, {{"ID_0", "2000000000000000"}, {"Name", "~"}, {"Satztyp", "#"}})},
         1252, 1, {}},
        {ordner + "adressen_unter.db", pxFelder(unter),
         {satz(unter, {{"ID_1", "2000000000000001"}, {"Datum", QDateTime(QDate(1900, 1, 1), QTime(0, 0))},
                       {"Bezeichnung", "Firma Nord"}, {"ID_A", "2000000000000002"}, {"ID_0", "3000000000000001"},
                       {"ID_U", "J"}, {"Erstellt", kErstellt}, {"Geaendert", kGeaendert}})},
         1252, 5, {}},
        {ordner + "adressen_notizen.db", pxFelder(notizen),
         {satz(notizen, {{"ID_1", "2000000000000001"}, {"Bezeichnung", "Notizen-1"}, {"ID_0", "4000000000000001"},
                         {"ID_U", "N"}, {"Notizen", QStringLiteral("Eine längere Notiz über den Kunden, mit Umlauten äöü.")}})},
         1252, 3, {}},
        {ordner + "adressen_delete.db", pxFelder(LoeschprotokollSchema()), {}, 1252, 0, {}},
        {ordner + "adressen_listen/Favoriten.db", pxFelder(ListenSchema()),
         {satz(ListenSchema(), {{"ID_0", "2000000000000001"}, {"Suchfeld", QStringLiteral("Weißbach Jürgen")}})}, 1252, 0, {}},
        {wurzel + "/_gemeinsame_daten/SystemTabellen/S_Absender.DB",
         {testdaten::A("ID_0", 16), testdaten::A("AB_Name", 50), testdaten::A("AB_Ort", 50)},
         {{"1", QStringLiteral("Büro Süd"), QStringLiteral("München")}}, 850, 0, {}},
    };
    for (const testdaten::PxTabelle &t : tabellen) {
        QString fehler;
        if (!testdaten::ParadoxSchreiben(t, &fehler))
            qFatal("%s", qPrintable(fehler));
    }
    auto text = [](const QString &pfad, const QByteArray &inhalt) {
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(inhalt);
    };
    text(ordner + "adressen_config.ini", "[System]\r\nSortname1=Name\r\nSortname2=Ort\r\n");
    text(ordner + "adressen_Bilder/2000000000000001.jpg", QByteArray("\xff\xd8\xff\xe0 Bild", 10));
    text(ordner + "SQL/Kunden.sql", "SELECT * FROM adressen\r\n");
    text(ordner + "PDOXUSRS.NET", "Sperre der alten Engine");
    text(wurzel + "/_gemeinsame_daten/NachschlageTabellen/N_Anrede.txt", "Herr\r\nFrau\r\nFr\xe4ulein\r\n");
    return ordner;
}

} // namespace

class TestMerulImport : public QObject
{
    Q_OBJECT

private slots:
    void jedeTabelleUndJederOrdner();
    void fehlerNennenDieDatei_data();
    void fehlerNennenDieDatei();
};

void TestMerulImport::jedeTabelleUndJederOrdner()
{
    QTemporaryDir tmp;
    const QString quelle = windowsDatenbank(tmp.path() + "/windows");
    const QStringList vorher = testdaten::Pruefsummen(tmp.path() + "/windows");
    const QString ziel = tmp.path() + "/linux/adressen/";

    const Lauf l = merul({"import-paradox", quelle, ziel});
    QVERIFY2(l.status == 0, qPrintable(l.fehler + l.aus));
    for (const char *zeile : {"adressen.db: 3 Datensätze", "adressen_unter.db: 1 Datensätze", "adressen_notizen.db: 1 Datensätze",
                              "adressen_delete.db: 0 Datensätze", "adressen_listen/Favoriten.db: 1 Datensätze",
                              "_gemeinsame_daten/SystemTabellen/S_Absender.DB: 1 Datensätze",
                              "Haupttabelle adressen.db: Satzgröße 4167 (aktuell)."})
        QVERIFY2(l.aus.contains(QString::fromUtf8(zeile)), qPrintable(QString::fromUtf8(zeile) + "\n" + l.aus));
    QCOMPARE(testdaten::Pruefsummen(tmp.path() + "/windows"), vorher);

    // Tables of the engine with the same fields and keys; the stamps keep their values.
    QCOMPARE(engine::Table(ziel + "adressen.db").primaryKey(), QStringList{"ID_0"});
    QCOMPARE(engine::Table(ziel + "adressen_unter.db").primaryKey(), UntertabelleSchema().schluessel);
    engine::DataSet haupt(ziel, "adressen.db");
    haupt.open();
    QVERIFY(haupt.locate("ID_0", "2000000000000001"));
    QCOMPARE(haupt.asString("VorName"), QStringLiteral("Jürgen"));
    QCOMPARE(haupt.asDateTime("Erstellt"), kErstellt);
    QCOMPARE(haupt.asDateTime("Geaendert"), kGeaendert);
    QCOMPARE(haupt.asInteger("ID_Statistik"), 7);
    haupt.close();
    engine::DataSet unter(ziel, "adressen_unter.db");
    unter.open();
    QCOMPARE(unter.asDateTime("Geaendert"), kGeaendert);
    unter.close();
    engine::DataSet absender(tmp.path() + "/linux/_gemeinsame_daten/SystemTabellen/", "S_Absender.DB");
    absender.open();
    QCOMPARE(absender.asString("AB_Name"), QStringLiteral("Büro Süd")); // from code page 850
    absender.close();
    // Files and folders beside the tables; the old engine's lock and index files stay behind.
    for (const char *datei : {"adressen_config.ini", "adressen_Bilder/2000000000000001.jpg", "SQL/Kunden.sql"})
        QVERIFY2(QFileInfo::exists(ziel + datei), datei);
    QVERIFY(!QFileInfo::exists(ziel + "PDOXUSRS.NET"));
    QVERIFY(!QFileInfo::exists(ziel + "adressen.mb"));
    QVERIFY(QFileInfo::exists(tmp.path() + "/linux/_gemeinsame_daten/NachschlageTabellen/N_Anrede.txt"));

    // The address manager opens it without a question and sees the notes and links.
    platform::ScriptedInteraction ui;
    platform::setUserInteraction(&ui);
    {
        TDM dm;
        dm.setAktuelleDatenbank(ziel, "adressen.db");
        dm.TableOpen(false);
        QVERIFY(dm.AlleOpen());
        QVERIFY2(ui.asked().isEmpty(), qPrintable(ui.messageTexts().join('\n')));
        QVERIFY(dm.Table1->locate("ID_0", "2000000000000001"));
        dm.ScrollEnde();
        dm.setAktuelleSeite(11);
        QCOMPARE(dm.TableN->asString("Notizen"), QStringLiteral("Eine längere Notiz über den Kunden, mit Umlauten äöü."));
        dm.TabellenClose();
    }
    platform::setUserInteraction(nullptr);

    // A second import into the same root keeps the replaced shared files as copies.
    const Lauf zweiter = merul({"import-paradox", quelle, tmp.path() + "/linux/zweite/"});
    QCOMPARE(zweiter.status, 0);
    QVERIFY(zweiter.aus.contains("S_Absender.DB ersetzt, die bisherige Datei liegt in S_Absender_sicherung-"));
}

void TestMerulImport::fehlerNennenDieDatei_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("ohne Haupttabelle") << "leer" << "keine Haupttabelle";
    QTest::newRow("beschädigte Untertabelle") << "kaputt" << "adressen_unter.db";
    QTest::newRow("Ziel im Quellordner") << "innen" << "darf nicht im Ordner der Windows-Datenbank liegen";
}

void TestMerulImport::fehlerNennenDieDatei()
{
    QFETCH(QString, fall);
    QFETCH(QString, meldung);
    QTemporaryDir tmp;
    QString quelle = windowsDatenbank(tmp.path() + "/windows");
    QString ziel = tmp.path() + "/linux/adressen/";
    if (fall == QLatin1String("leer")) {
        quelle = tmp.path() + "/windows/adressen/SQL";
    } else if (fall == QLatin1String("kaputt")) {
        QVERIFY(QFile::resize(quelle + "adressen_unter.db", 1000));
    } else {
        ziel = quelle + "neu/";
    }
    const Lauf l = merul({"import-paradox", quelle, ziel});
    QCOMPARE(l.status, 1);
    QVERIFY2(l.fehler.contains(meldung), qPrintable(l.fehler));
}

QTEST_GUILESS_MAIN(TestMerulImport)
#include "tst_merul_import.moc"
