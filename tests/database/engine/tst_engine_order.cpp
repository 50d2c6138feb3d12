// German order of query results: ORDER BY on sort keys, with and without a sort index, read
// straight from the table or from a copied result, gives exactly the order of the collation
// (umlauts, ß, case, blanks; ties by record), computed here independently of the engine.

#include "EngineFixture.h"
#include "../../support/Abfrageplan.h"

#include "Query.h"
#include "SqlTranslator.h"
#include "Table.h"

#include <QCollator>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <sqlite3.h>

using namespace engine;
using namespace enginefixture;

namespace {

struct Record {
    qint64 rowid;
    QString id, name, ort, satztyp; // a null QString is a blank field
};

int collated(const QString &a, const QString &b)
{
    static const QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1); // blank first
    const int order = collator.compare(a, b);
    return order != 0 ? order : QStringView(a).compare(QStringView(b));
}

QString integrity(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    prepareSqlConnection(db);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
    QStringList lines;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        lines << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return lines.join(QLatin1Char('\n'));
}

void constantKey(sqlite3_context *context, int, sqlite3_value **) { sqlite3_result_text(context, "x", 1, SQLITE_STATIC); }

} // namespace

class OrderTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void queryOrderIsTheCollationsOrder_data();
    void queryOrderIsTheCollationsOrder();
    void sortIndexIsReadForTheOrder();
    void copiedAndDirectResultsAgree();
    void sortIndexFollowsWrites();
    void sortIndexesAreMadeAnewForAnotherCollator();

private:
    QStringList ids(const QString &sql);
    QStringList expected(const QString &where, const QList<QPair<QString, bool>> &terms) const;
    QString queryPlan(const QString &sql) const;

    QTemporaryDir m_dir;
    QList<Record> m_records;
};

void OrderTest::initTestCase()
{
    const QStringList names = {"Müller", "Mueller", "muller", "MÜLLER", "Muller", "Straße", "Strasse", "Strauß",
                               "STRASSE", "  Abel", "Abel ", "Abel", "abel", "Ärger", "Aerger", "O'Brien", "OBrien",
                               QString(), "van Dyk", "Van Dyk", "Zoë", "Zoe", "Øster", "10", "9", "Ölberg", "Oelberg"};
    const QStringList orte = {"Köln", "Koeln", "koln", "Düsseldorf", "Dusseldorf", "Berlin", "berlin", QString(),
                              "Frankfurt am Main", "Frankfurt (Oder)", "Ulm", "Überlingen"};
    QRandomGenerator random(4711);
    QList<Row> rows;
    for (int i = 0; i < 400; ++i) {
        const QString name = names.at(int(random.bounded(int(names.size()))));
        const QString ort = orte.at(int(random.bounded(int(orte.size()))));
        const QString satztyp = i % 9 == 0 ? QStringLiteral("#") : QStringLiteral("H");
        rows.append({QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), name, ort, satztyp});
        m_records.append({i + 1, rows.constLast().id, name, ort, satztyp}); // rowid: the order of insertion
    }
    makeAddressTable(m_dir.path(), QStringLiteral("namen.db"), rows);
}

// IDs of the query's rows in its order, read through the cursor.
QStringList OrderTest::ids(const QString &sql)
{
    Query query(m_dir.path());
    query.setSql(sql);
    query.open();
    QStringList result;
    for (query.first(); !query.eof(); query.next())
        result.append(query.asString(QStringLiteral("ID_0")));
    return result;
}

QStringList OrderTest::expected(const QString &where, const QList<QPair<QString, bool>> &terms) const
{
    QList<Record> records;
    for (const Record &r : m_records) {
        if (where.isEmpty() || r.satztyp > where)
            records.append(r);
    }
    const bool lastDescending = terms.constLast().second;
    std::stable_sort(records.begin(), records.end(), [&](const Record &a, const Record &b) {
        for (const auto &[field, descending] : terms) {
            const QString &x = field == QLatin1String("Name") ? a.name : a.ort;
            const QString &y = field == QLatin1String("Name") ? b.name : b.ort;
            const int order = collated(x, y);
            if (order != 0)
                return descending ? order > 0 : order < 0;
        }
        return lastDescending ? a.rowid > b.rowid : a.rowid < b.rowid;
    });
    QStringList result;
    for (const Record &r : records)
        result.append(r.id);
    return result;
}

QString OrderTest::queryPlan(const QString &sql) const
{
    return Abfrageplan(Table(m_dir.path(), QStringLiteral("namen.db")).filePath(), sql);
}

void OrderTest::queryOrderIsTheCollationsOrder_data()
{
    using Terms = QList<QPair<QString, bool>>;
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("where");
    QTest::addColumn<Terms>("terms");
    QTest::newRow("one field") << "SELECT * FROM namen H ORDER BY H.Name" << QString() << Terms{{"Name", false}};
    QTest::newRow("descending") << "SELECT H.ID_0, H.Name FROM namen H ORDER BY H.Name DESC" << QString()
                                << Terms{{"Name", true}};
    QTest::newRow("two fields") << "SELECT H.ID_0 FROM namen H ORDER BY H.Name, H.Ort" << QString()
                                << Terms{{"Name", false}, {"Ort", false}};
    QTest::newRow("mixed directions, filtered")
        << "SELECT H.ID_0, H.Ort FROM namen H WHERE H.Satztyp > \"#\" ORDER BY H.Ort DESC, H.Name" << QStringLiteral("#")
        << Terms{{"Ort", true}, {"Name", false}};
    QTest::newRow("field names without alias") << "SELECT ID_0 FROM namen ORDER BY Ort, Name ASC" << QString()
                                               << Terms{{"Ort", false}, {"Name", false}};
}

void OrderTest::queryOrderIsTheCollationsOrder()
{
    using Terms = QList<QPair<QString, bool>>;
    QFETCH(QString, sql);
    QFETCH(QString, where);
    QFETCH(Terms, terms);
    const QStringList wanted = expected(where, terms);
    QCOMPARE(ids(sql), wanted);
    // The same with the sort index of the first two terms' fields.
    Table table(m_dir.path(), QStringLiteral("namen.db"));
    table.addSortIndex(QStringLiteral("Name;Ort"));
    table.addSortIndex(QStringLiteral("Ort"));
    QCOMPARE(ids(sql), wanted);
}

void OrderTest::sortIndexIsReadForTheOrder()
{
    Table table(m_dir.path(), QStringLiteral("namen.db"));
    table.addSortIndex(QStringLiteral("Name;Ort"));
    QVERIFY(table.hasSortIndex(QStringLiteral("Name;Ort")));
    QVERIFY(!table.hasSortIndex(QStringLiteral("Ort;Name")));
    // The translated ORDER BY is the index's expression: no sorting step.
    const TranslatedStatement translated = translateSql(QStringLiteral("SELECT H.ID_0 FROM namen H ORDER BY H.Name DESC, H.Ort DESC"),
                                                        FolderSchemaLookup(m_dir.path()));
    QString sql = translated.sql;
    sql.replace(QLatin1String("t0.daten"), QLatin1String("daten"));
    const QString plan = queryPlan(sql);
    QVERIFY2(plan.contains(QLatin1String("USING INDEX daten_sortierung_Name_Ort")), qPrintable(plan));
    QVERIFY2(!plan.contains(QLatin1String("TEMP B-TREE")), qPrintable(plan));
}

// An expression column makes the engine copy the result; the order stays the same.
void OrderTest::copiedAndDirectResultsAgree()
{
    QStringList copied;
    {
        Query query(m_dir.path());
        query.setSql(QStringLiteral("SELECT H.ID_0, lower(H.Name) AS Klein FROM namen H ORDER BY H.Name, H.Ort DESC, H.ID_0"));
        query.open();
        QCOMPARE(query.fieldNames(), (QStringList{QStringLiteral("ID_0"), QStringLiteral("Klein")}));
        for (query.first(); !query.eof(); query.next())
            copied.append(query.asString(QStringLiteral("ID_0")));
    }
    QCOMPARE(ids(QStringLiteral("SELECT H.ID_0, H.Name FROM namen H ORDER BY H.Name, H.Ort DESC, H.ID_0")), copied);

    // Reading at random positions gives the rows of the cursor.
    Query query(m_dir.path());
    query.setSql(QStringLiteral("SELECT H.Name, H.ID_0 FROM namen H ORDER BY H.Name, H.Ort DESC, H.ID_0"));
    query.open();
    const int id = engine::indexOfField(query.fieldDefs(), QStringLiteral("ID_0"));
    for (int row : {399, 0, 200, 17, 398})
        QCOMPARE(query.stringAt(row, id), copied.at(row));
    QVERIFY(query.locate(QStringLiteral("ID_0"), copied.at(250)));
    QCOMPARE(query.recordNumber(), 251);
}

void OrderTest::sortIndexFollowsWrites()
{
    QTemporaryDir dir;
    makeAddressTable(dir.path(), QStringLiteral("t.db"), {{"1", "Zander", "", "H"}, {"2", "Ähre", "", "H"}});
    Table(dir.path(), QStringLiteral("t.db")).addSortIndex(QStringLiteral("Name"));
    DataSet data(dir.path(), QStringLiteral("t.db"));
    data.open();
    data.append();
    data.setString(QStringLiteral("ID_0"), QStringLiteral("3"));
    data.setString(QStringLiteral("Name"), QStringLiteral("Aal"));
    data.post();
    QVERIFY(data.locate(QStringLiteral("ID_0"), QStringLiteral("1")));
    data.edit();
    data.setString(QStringLiteral("Name"), QStringLiteral("Affe"));
    data.post();
    Query query(dir.path());
    query.setSql(QStringLiteral("SELECT H.Name FROM t H ORDER BY H.Name"));
    query.open();
    QCOMPARE(column(query, QStringLiteral("Name")), QStringLiteral("Aal,Affe,Ähre"));
    // The index stays consistent with the table.
    QCOMPARE(integrity(Table(dir.path(), QStringLiteral("t.db")).filePath()), QStringLiteral("ok"));
}

// Keys written by another collator (here: a program whose key function differs) are made anew
// once the table's sort indexes are looked at again.
void OrderTest::sortIndexesAreMadeAnewForAnotherCollator()
{
    QTemporaryDir dir;
    makeAddressTable(dir.path(), QStringLiteral("t.db"), {{"1", "Zander", "", "H"}, {"2", "Ähre", "", "H"}});
    Table table(dir.path(), QStringLiteral("t.db"));
    table.addSortIndex(QStringLiteral("Name"));
    {
        sqlite3 *db = nullptr;
        sqlite3_open(table.filePath().toUtf8().constData(), &db);
        sqlite3_create_function_v2(db, "engine_sortkey", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &constantKey, nullptr,
                                   nullptr, nullptr);
        QCOMPARE(sqlite3_exec(db, "INSERT INTO daten (ID_0, Name) VALUES ('3', 'Aal'); "
                                  "UPDATE _meta SET value = 'alt' WHERE key = 'sort_collation'",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(db);
    }
    QVERIFY(integrity(table.filePath()) != QLatin1String("ok"));
    table.addSortIndex(QStringLiteral("Name"));
    QCOMPARE(integrity(table.filePath()), QStringLiteral("ok"));
    Query query(dir.path());
    query.setSql(QStringLiteral("SELECT H.Name FROM t H ORDER BY H.Name"));
    query.open();
    QCOMPARE(column(query, QStringLiteral("Name")), QStringLiteral("Aal,Ähre,Zander"));
}

QTEST_GUILESS_MAIN(OrderTest)
#include "tst_engine_order.moc"
