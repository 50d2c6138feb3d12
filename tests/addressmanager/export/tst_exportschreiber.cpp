#include "Arbeitsmappe.h"
#include "CsvZiele.h"
#include "Exportschreiber.h"
#include "M_Export.h"

#include "DataSet.h"
#include "Query.h"
#include "M_Balken.h"
#include "Table.h"

#include <QtTest>

using engine::FieldDef;
using engine::FieldType;

struct Tabelle {
    engine::FieldDefs felder;
    QList<QVariantList> saetze; // values in field order; a null variant is a blank
};
Q_DECLARE_METATYPE(Tabelle)

namespace {

// A table file with the given fields and records in a temporary folder.
std::unique_ptr<engine::DataSet> tabelleAnlegen(const QString &ordner, const Tabelle &t)
{
    engine::Table(ordner, QStringLiteral("t.db")).create(t.felder);
    auto ds = std::make_unique<engine::DataSet>(ordner, QStringLiteral("t.db"));
    ds->open();
    for (const QVariantList &werte : t.saetze) {
        ds->append();
        for (int i = 0; i < werte.size(); ++i) {
            if (!werte.at(i).isNull())
                ds->setValue(t.felder.at(i).name, werte.at(i));
        }
        ds->post();
    }
    ds->first();
    return ds;
}

QByteArray dateiInhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

const QByteArray striche(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += "\xE2\x80\x94"; // U+2014 em dash in UTF-8
    return b;
}

} // namespace

// The writers byte for byte: separators, memos, umlauts, empty last fields, padding, titles.
class TestExportschreiber : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { Abbruch = false; setBalken(nullptr); }

    void schreiben_data();
    void schreiben();

    void abfrageUndFilterWieTabelle();
    void exportierteFelder();
    void abbruchBehaeltGeschriebenes();
    void leereQuelleSchreibtNichts();

    void csvZiele();
    void arbeitsmappe();

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_ordner;
};

void TestExportschreiber::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    m_ordner = m_tmp->path() + u'/';
    Abbruch = false;
}

void TestExportschreiber::schreiben_data()
{
    QTest::addColumn<Tabelle>("tabelle");
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("trenner");
    QTest::addColumn<QStringList>("titel");
    QTest::addColumn<QByteArray>("erwartet");

    const Tabelle personen{
        {FieldDef("Name", FieldType::Text, 20), FieldDef("Notizen", FieldType::Memo, 1),
         FieldDef("Betrag", FieldType::Float), FieldDef("Aktiv", FieldType::Boolean), FieldDef("ID_0", FieldType::Text, 16)},
        {{"Müller", "Zeile 1\r\nZeile 2", 1234.5, true, "1"}, {"Öztürk", QVariant(), QVariant(), false, "2"}}};
    QTest::newRow("Tabulator, letztes Feld ID_0: jede Zeile endet mit Tab")
        << personen << int(Schreibart::Getrennt) << "\t" << QStringList()
        << QByteArray("Name\tNotizen\tBetrag\tAktiv\t\r\n"
                      "M\xC3\xBCller\tZeile 1 Zeile 2\t1.234,50\tTrue\t\r\n"
                      "\xC3\x96zt\xC3\xBCrk\t\t\tFalse\t\r\n");

    const Tabelle orte{{FieldDef("ID_0", FieldType::Text, 16), FieldDef("Name", FieldType::Text, 10),
                        FieldDef("Zeit", FieldType::Time), FieldDef("Ort", FieldType::Text, 10)},
                       {{"1", "Bode", "10:00:00", QVariant()}, {"2", "A;B", QVariant(), "Köln"}}};
    QTest::newRow("Semikolon, leeres letztes Feld, Trenner im Wert, Zeitfeld nicht exportiert")
        << orte << int(Schreibart::Getrennt) << ";" << QStringList()
        << QByteArray("Name;Ort\r\nBode;\r\nA B;K\xC3\xB6ln\r\n");

    const Tabelle umbrueche{{FieldDef("Strasse", FieldType::Memo, 1), FieldDef("Ort", FieldType::Text, 30)},
                            {{"Hinterhaus\r\nWeg 1\nOG", " Weg 2\r\nLinks\rRechts "}}};
    QTest::newRow("Zeilenumbrüche: Memo mit Blank, andere mit Strich")
        << umbrueche << int(Schreibart::Getrennt) << "\t" << QStringList()
        << QByteArray("Strasse\tOrt\r\nHinterhaus Weg 1 OG\tWeg 2 - Links Rechts\r\n");

    const Tabelle feste{{FieldDef("Name", FieldType::Text, 10), FieldDef("Betrag", FieldType::Money),
                         FieldDef("Ort", FieldType::Text, 6)},
                        {{"Müller", 1234.5, "Berlin"}, {"Bode", -2.0, "Ulm"}}};
    QTest::newRow("feste Breite: Spalten mit Blank, Zahlen rechtsbündig, letzte ohne Blank")
        << feste << int(Schreibart::FesteBreite) << "" << QStringList()
        << (QByteArray("Name       Betrag     Ort   \r\n") + striche(28) + "\r\n"
            + "M\xC3\xBCller       1.234,50 Berlin\r\n"
            + "Bode" + QByteArray(12, ' ') + "-2,00 Ulm   \r\n");

    const Tabelle lang{{FieldDef("Betrag", FieldType::Money), FieldDef("ID_0", FieldType::Text, 16)},
                       {{1234567890.5, "1"}}};
    QTest::newRow("feste Breite: längere Werte werden nicht gekürzt, Titel mit Blankzeile")
        << lang << int(Schreibart::FesteBreite) << "" << QStringList{"Liste A", "Stand heute"}
        << (QByteArray("Liste A\r\nStand heute\r\n \r\nBetrag     \r\n") + striche(11) + "\r\n1.234.567.890,50 \r\n");

    const Tabelle titel{{FieldDef("Name", FieldType::Text, 10)}, {{"Bode"}}};
    QTest::newRow("getrennt mit Titelzeile und Leerzeile")
        << titel << int(Schreibart::Getrennt) << "\t" << QStringList{"Meine Liste"}
        << QByteArray("Meine Liste\r\n\r\nName\r\nBode\r\n");

    const Tabelle csv{{FieldDef("Name", FieldType::Text, 20), FieldDef("Notiz", FieldType::Memo, 1),
                       FieldDef("Datum", FieldType::Date), FieldDef("Nummer", FieldType::Integer)},
                      {{"Müller, Hans", "Sagte \"Hallo\"", QDate(2024, 3, 1), 42}, {"Bode", QVariant(), QVariant(), QVariant()}}};
    QTest::newRow("CSV nach RFC 4180 mit Byte-Order-Mark")
        << csv << int(Schreibart::Csv) << "" << QStringList()
        << QByteArray("\xEF\xBB\xBFName,Notiz,Datum,Nummer\r\n\"M\xC3\xBCller, Hans\",\"Sagte \"\"Hallo\"\"\",01.03.2024,42\r\nBode,,,\r\n");
}

void TestExportschreiber::schreiben()
{
    QFETCH(Tabelle, tabelle);
    QFETCH(int, art);
    QFETCH(QString, trenner);
    QFETCH(QStringList, titel);
    QFETCH(QByteArray, erwartet);

    auto ds = tabelleAnlegen(m_ordner, tabelle);
    Schreibregel regel;
    regel.art = Schreibart(art);
    regel.trenner = trenner.isEmpty() ? QChar(u'\t') : trenner.at(0);
    const Schreibergebnis ergebnis = ExportSchreiben(*ds, m_ordner + "export.txt", regel, titel);
    QVERIFY(ergebnis.geschrieben);
    QVERIFY(!ergebnis.abgebrochen);
    QCOMPARE(ergebnis.saetze, tabelle.saetze.size());
    QCOMPARE(dateiInhalt(m_ordner + "export.txt"), erwartet);
}

// A table is read in one pass over its file, a query or filtered view through the data set:
// both give the same bytes.
void TestExportschreiber::abfrageUndFilterWieTabelle()
{
    const Tabelle t{{FieldDef("ID_0", FieldType::Text, 16), FieldDef("Name", FieldType::Text, 20),
                     FieldDef("Notizen", FieldType::Memo, 1), FieldDef("Betrag", FieldType::Float),
                     FieldDef("Datum", FieldType::Date), FieldDef("Stand", FieldType::Timestamp),
                     FieldDef("Aktiv", FieldType::Boolean), FieldDef("Anzahl", FieldType::Integer)},
                    {{"1", " Weiß ", "a\r\nb\nc", 1234.5, QDate(2024, 2, 29), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)), true, 7},
                     {"2", "A\tB", QVariant(), -0.5, QVariant(), QVariant(), false, QVariant()},
                     {"3", "Öz", "x", QVariant(), QDate(1999, 12, 31), QVariant(), QVariant(), -3}}};
    auto tabelle = tabelleAnlegen(m_ordner, t);
    for (const int art : {int(Schreibart::Getrennt), int(Schreibart::FesteBreite), int(Schreibart::Csv)}) {
        Schreibregel regel;
        regel.art = Schreibart(art);
        QVERIFY(ExportSchreiben(*tabelle, m_ordner + "tabelle.txt", regel).geschrieben);
        engine::Query abfrage(m_ordner);
        abfrage.setSql("SELECT * FROM \"t.db\"");
        QVERIFY(ExportSchreiben(abfrage, m_ordner + "abfrage.txt", regel).geschrieben);
        QCOMPARE(dateiInhalt(m_ordner + "abfrage.txt"), dateiInhalt(m_ordner + "tabelle.txt"));
    }
    QVERIFY(dateiInhalt(m_ordner + "tabelle.txt").contains("Wei\xC3\x9F,a b c,\"1.234,50\",29.02.2024,02.01.2024 03:04:05,True,7\r\n"));

    tabelle->setFilter("[Name] = 'Öz'");
    tabelle->setFiltered(true);
    QVERIFY(ExportSchreiben(*tabelle, m_ordner + "filter.txt", Schreibregel()).geschrieben);
    QCOMPARE(dateiInhalt(m_ordner + "filter.txt"), QByteArray("Name\tNotizen\tBetrag\tDatum\tStand\tAktiv\tAnzahl\r\n"
                                                            "\xC3\x96z\tx\t\t31.12.1999\t\t\t-3\r\n"));
}

void TestExportschreiber::exportierteFelder()
{
    const Tabelle t{{FieldDef("ID_0", FieldType::Text, 16), FieldDef("Nr", FieldType::AutoInc),
                     FieldDef("Km", FieldType::Integer), FieldDef("Name", FieldType::Text, 10),
                     FieldDef("Beginn", FieldType::Time), FieldDef("Geaendert", FieldType::Timestamp),
                     FieldDef("Anzahl", FieldType::SmallInt), FieldDef("Ort", FieldType::Text, 10)},
                    {}};
    auto ds = tabelleAnlegen(m_ordner, t);
    QCOMPARE(ExportierteFelder(*ds), (QList<int>{3, 5, 6, 7}));
    QCOMPARE(ExportierteFelder(*ds, {"ort", "NAME", "ID_0"}), (QList<int>{3, 7}));
    QCOMPARE(ExportZahl(1234.5, 2), QStringLiteral("1.234,50"));
    QCOMPARE(ExportZahl(-1234567.125, 0), QStringLiteral("-1.234.567"));
}

void TestExportschreiber::abbruchBehaeltGeschriebenes()
{
    Tabelle t{{FieldDef("Name", FieldType::Text, 10)}, {}};
    for (int i = 0; i < 30; ++i)
        t.saetze.append({QStringLiteral("N%1").arg(i)});
    auto ds = tabelleAnlegen(m_ordner, t);
    ScriptedBalken balkenTest;
    balkenTest.abbrechenBei(10);
    setBalken(&balkenTest);
    Schreibregel regel;
    const Schreibergebnis ergebnis = ExportSchreiben(*ds, m_ordner + "export.txt", regel);
    QVERIFY(ergebnis.abgebrochen);
    QVERIFY(ergebnis.geschrieben);
    QVERIFY(ergebnis.saetze >= 9 && ergebnis.saetze < 30);
    const QList<QByteArray> zeilen = dateiInhalt(m_ordner + "export.txt").split('\n');
    QCOMPARE(zeilen.size() - 2, ergebnis.saetze); // header and the empty rest after the last CR LF
}

void TestExportschreiber::leereQuelleSchreibtNichts()
{
    auto ds = tabelleAnlegen(m_ordner, Tabelle{{FieldDef("Name", FieldType::Text, 10)}, {}});
    const Schreibergebnis ergebnis = ExportSchreiben(*ds, m_ordner + "leer.txt", Schreibregel());
    QVERIFY(!ergebnis.geschrieben);
    QVERIFY(ergebnis.fehler.isEmpty());
    QVERIFY(!QFile::exists(m_ordner + "leer.txt"));

    auto voll = tabelleAnlegen(m_ordner, Tabelle{{FieldDef("Name", FieldType::Text, 10)}, {{"Bode"}}});
    const Schreibergebnis fehler = ExportSchreiben(*voll, m_ordner + "gibtsnicht/x/leer.txt", Schreibregel());
    QVERIFY(!fehler.geschrieben);
    QVERIFY(fehler.fehler.contains(QStringLiteral("kann nicht geschrieben werden")));
}

void TestExportschreiber::csvZiele()
{
    QCOMPARE(CsvZiele().size(), 8);
    for (const char *befehl : {"Export - CSV für Outlook Express", "Export - CSV für Outlook", "Export - CSV für Thunderbird",
                               "Export - Andere", "Export - CSV für MyPhoneExplorer - minimal",
                               "Export - CSV für MyPhoneExplorer - maximal",
                               "Export - CSV für FRITZ!Box Monitor Adressbuch", "Export - CSV für Siemens 4170"})
        QVERIFY2(CsvZielFuer(QString::fromUtf8(befehl)), befehl);
    QVERIFY(!CsvZielFuer("Export - CSV für Unbekannt"));

    const Tabelle t{{FieldDef("ID_0", FieldType::Text, 16), FieldDef("Titel", FieldType::Text, 10),
                     FieldDef("VorName", FieldType::Text, 20), FieldDef("Name", FieldType::Text, 20),
                     FieldDef("Email", FieldType::Text, 40), FieldDef("Strasse", FieldType::Memo, 1)},
                    {{"1", "Dr.", "Karl", "Bode", "k@b.example", "Hof 2\r\nHaus B"}}};
    auto ds = tabelleAnlegen(m_ordner, t);
    const Schreibergebnis e = CsvZielSchreiben(*ds, *CsvZielFuer("Export - CSV für Thunderbird"), m_ordner + "tb.csv");
    QVERIFY(e.geschrieben);
    const QList<QByteArray> zeilen = dateiInhalt(m_ordner + "tb.csv").split('\n');
    QVERIFY(zeilen.at(0).startsWith("\xEF\xBB\xBF" "First Name,Last Name,Display Name,Nickname,Primary Email,"));
    QVERIFY2(zeilen.at(1).startsWith("Karl,Bode,Dr. Karl Bode,,k@b.example,,,,,Hof 2 Haus B,"), zeilen.at(1).constData());
}

void TestExportschreiber::arbeitsmappe()
{
    const Tabelle t{{FieldDef("Name", FieldType::Text, 20), FieldDef("Betrag", FieldType::Float),
                     FieldDef("Datum", FieldType::Date), FieldDef("ID_0", FieldType::Text, 16)},
                    {{"Müller & Söhne", 1234.5, QDate(2024, 3, 1), "1"}}};
    auto ds = tabelleAnlegen(m_ordner, t);
    const Schreibergebnis e = ArbeitsmappeSchreiben(*ds, m_ordner + "export.xlsx", 2, {"Titel"});
    QVERIFY(e.geschrieben);
    QCOMPARE(e.saetze, 1);
    // An .xlsx is a zip archive whose sheet holds the cells.
    QProcess entpacken;
    entpacken.start("python3", {"-c",
                                "import sys,zipfile;z=zipfile.ZipFile(sys.argv[1]);"
                                "sys.stdout.write(z.read('xl/worksheets/sheet1.xml').decode())",
                                m_ordner + "export.xlsx"});
    QVERIFY(entpacken.waitForFinished(10000));
    QCOMPARE(entpacken.exitCode(), 0);
    const QString blatt = QString::fromUtf8(entpacken.readAllStandardOutput());
    QVERIFY2(blatt.contains(QStringLiteral("Müller &amp; Söhne")), qPrintable(blatt));
    QVERIFY(blatt.contains(QStringLiteral("<v>1234.5</v>")));
    QVERIFY(blatt.contains(QStringLiteral("<v>45352</v>"))); // 01.03.2024 as a spreadsheet date
    QVERIFY(blatt.contains(QStringLiteral("Titel")));
    QVERIFY(!blatt.contains(QStringLiteral("ID_0")));
}

QTEST_GUILESS_MAIN(TestExportschreiber)
#include "tst_exportschreiber.moc"
