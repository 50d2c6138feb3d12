// Times the table engine against the same work done directly with SQLite on the same file:
// opening a 100 000-address table, scrolling it reading two fields, and the quick search.
#include "Adressgenerator.h"
#include "DataSet.h"
#include "FieldDef.h"
#include "Query.h"
#include "SqlTranslator.h"
#include "Table.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

using namespace engine;

namespace {

constexpr int kRecords = 100000;

FieldDefs mainTableLayout()
{
    return {{"ID_0", FieldType::Text, 16},    {"KundenNr", FieldType::Text, 50}, {"Anrede", FieldType::Text, 20},
            {"VorName", FieldType::Text, 30}, {"Name", FieldType::Text, 80},     {"Strasse", FieldType::Text, 150},
            {"PLZ", FieldType::Text, 15},     {"Ort", FieldType::Text, 50},      {"Suchfeld", FieldType::Text, 120},
            {"Satztyp", FieldType::Text, 1},  {"Erstellt", FieldType::Timestamp}, {"VIP", FieldType::Boolean},
            {"Notiz", FieldType::Memo, 1}};
}

void generate(const QString &folder)
{
    Table table(folder, QStringLiteral("adressen.db"));
    table.create(mainTableLayout());
    table.addPrimaryKey(QStringLiteral("ID_0"));
    sqlite3 *db = nullptr;
    sqlite3_open(table.filePath().toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO daten (ID_0, KundenNr, Anrede, VorName, Name, Strasse, PLZ, Ort, Suchfeld, Satztyp, Erstellt, VIP)"
                           " VALUES (?,?,?,?,?,?,?,?,?,?,?,?)", -1, &insert, nullptr);
    bench::Adressgenerator generator;
    for (int i = 0; i < kRecords; ++i) {
        const bench::Adresse a = generator.naechste();
        const QStringList values = {QStringLiteral("2024%1").arg(i, 12, 10, QLatin1Char('0')),
                                    QString::number(10000 + i),
                                    a.anrede(), a.vorname, a.name, a.strasse, a.plz, a.ort,
                                    a.name + QLatin1Char(' ') + a.vorname + QLatin1Char(' ') + a.ort,
                                    QStringLiteral("H"), QStringLiteral("2024-05-17 10:%1:00").arg(i % 60, 2, 10, QLatin1Char('0'))};
        for (int c = 0; c < values.size(); ++c) {
            const QByteArray utf8 = values.at(c).toUtf8();
            sqlite3_bind_text(insert, c + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        sqlite3_bind_int(insert, 12, i % 7 == 0 ? 1 : 0);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

long rssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Best of several runs, in milliseconds.
double best(const std::function<void()> &work, int runs = 5)
{
    double fastest = 1e18;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        fastest = qMin(fastest, timer.nsecsElapsed() / 1e6);
    }
    return fastest;
}

// The direct form: step through a statement reading the named columns as text.
qint64 directSelect(const QString &path, const char *sql, bool withSuiteFunctions, int columns)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (withSuiteFunctions)
        prepareSqlConnection(db);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    qint64 total = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            const QString value = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, c)),
                                                    sqlite3_column_bytes(statement, c));
            total += value.size();
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return total;
}

void report(const char *what, double engineMs, double directMs, const char *goal)
{
    std::printf("%s: Engine %.1f ms, SQLite %.1f ms, Verhaeltnis %.2f %s\n", what, engineMs, directMs, engineMs / directMs, goal);
}

int measureMemory(const QString &folder)
{
    const long before = rssKb();
    DataSet data(folder, QStringLiteral("adressen.db"));
    data.open();
    const long opened = rssKb();
    for (data.first(); !data.eof(); data.next())
        data.asString(QStringLiteral("Suchfeld"));
    const long scrolledKb = rssKb();
    std::printf("Speicher (VmRSS) offene Tabelle: +%.1f MB nach dem Oeffnen, +%.1f MB nach dem Durchblaettern (Ziel < 50 MB)\n",
                (opened - before) / 1024.0, (scrolledKb - before) / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--speicher") == 0)
        return measureMemory(QString::fromLocal8Bit(argv[2]));
    QTemporaryDir dir;
    std::printf("Erzeuge %d Adressen ...\n", kRecords);
    generate(dir.path());
    const QString path = dir.filePath(QStringLiteral("adressen.db"));

    // Opening: the engine reads the ordered keys; directly, a cursor needs its first row and count.
    const double openEngine = best([&] {
        DataSet data(dir.path(), QStringLiteral("adressen.db"));
        data.open();
        data.asString(QStringLiteral("Name"));
    });
    const double openDirect = best([&] {
        directSelect(path, "SELECT count(*) FROM daten", false, 1);
        sqlite3 *db = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT Name FROM daten ORDER BY ID_0", -1, &statement, nullptr);
        sqlite3_step(statement);
        sqlite3_finalize(statement);
        sqlite3_close(db);
    });
    report("Oeffnen (100 000 Saetze)", openEngine, openDirect, "(zaehlt die absolute Zeit)");

    // Scrolling through every record reading two fields.
    qint64 engineChars = 0;
    DataSet scrolled(dir.path(), QStringLiteral("adressen.db"));
    scrolled.open();
    const double scanEngine = best([&] {
        engineChars = 0;
        for (scrolled.first(); !scrolled.eof(); scrolled.next())
            engineChars += scrolled.asString(QStringLiteral("Name")).size() + scrolled.asString(QStringLiteral("Ort")).size();
    }, 3);
    qint64 directChars = 0;
    const double scanDirect = best([&] {
        directChars = directSelect(path, "SELECT Name, Ort FROM daten ORDER BY ID_0", false, 2);
    }, 3);
    report("Durchlauf (alle Saetze, 2 Felder)", scanEngine, scanDirect, "(Ziel <= 1.5)");
    if (engineChars != directChars)
        std::printf("  FEHLER: unterschiedliche Daten (%lld / %lld Zeichen)\n", engineChars, directChars);
    scrolled.close();

    // The quick search through local SQL.
    const QString search = QStringLiteral("SELECT H.ID_0, H.Suchfeld FROM \"adressen.db\" H WHERE lower(H.Suchfeld) LIKE \"%mei%\" ORDER BY H.Suchfeld");
    int hits = 0;
    qint64 searchChars = 0;
    const double searchEngine = best([&] {
        Query query(dir.path());
        query.setSql(search);
        query.open();
        hits = query.recordCount();
        searchChars = 0;
        for (query.first(); !query.eof(); query.next())
            searchChars += query.asString(QStringLiteral("ID_0")).size() + query.asString(QStringLiteral("Suchfeld")).size();
    });
    const char *direct = "SELECT ID_0, Suchfeld FROM daten WHERE lower(Suchfeld) LIKE '%mei%' ORDER BY Suchfeld";
    qint64 plainChars = 0;
    const double searchPlain = best([&] { plainChars = directSelect(path, direct, false, 2); });
    const double searchSuite = best([&] { directSelect(path, direct, true, 2); });
    std::printf("Schnellsuche: %d Treffer\n", hits);
    report("Schnellsuche (SQLite mit den Funktionen der Engine)", searchEngine, searchSuite, "(Ziel <= 1.5)");
    report("Schnellsuche (SQLite mit Standardfunktionen)", searchEngine, searchPlain, "(zur Information)");
    if (searchChars != plainChars)
        std::printf("  Hinweis: Treffer weichen ab (%lld / %lld Zeichen; lower() kennt dort keine Umlaute)\n", searchChars, plainChars);

    // Memory of an open 100 000-record table, measured in a fresh process.
    QProcess probe;
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--speicher"), dir.path()});
    probe.waitForFinished(-1);
    std::printf("%s", probe.readAllStandardOutput().constData());
    return 0;
}
