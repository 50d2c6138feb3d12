// Statements run as a batch: one transaction, each statement sees what the earlier ones did,
// and rows of literals written through a prepared statement are the rows the translation of
// the same statement writes.

#include "FieldDef.h"
#include "QueryCursor.h"
#include "SqlBatch.h"
#include "SqliteConnection.h"
#include "Table.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace engine;

namespace {

FieldDefs alleTypen()
{
    return {{QStringLiteral("ID"), FieldType::Text, 4},    {QStringLiteral("T"), FieldType::Text, 5},
            {QStringLiteral("M"), FieldType::Memo, 1},     {QStringLiteral("Z"), FieldType::Timestamp},
            {QStringLiteral("D"), FieldType::Date},        {QStringLiteral("U"), FieldType::Time},
            {QStringLiteral("B"), FieldType::Boolean},     {QStringLiteral("I"), FieldType::Integer},
            {QStringLiteral("F"), FieldType::Float}};
}

// Stored values with their SQLite types, without the ID.
QString gespeichert(const QString &datei, const QString &id)
{
    auto connection = SqliteConnection::open(datei, SqliteConnection::Mode::ReadOnly);
    SqliteStatement row(connection->handle(), QStringLiteral("SELECT typeof(T), T, typeof(M), M, typeof(Z), Z, typeof(D), D, "
                                                             "typeof(U), U, typeof(B), B, typeof(I), I, typeof(F), F "
                                                             "FROM daten WHERE ID = ?"));
    row.bind(1, id);
    if (!row.step())
        return QStringLiteral("<fehlt>");
    QStringList cells;
    for (int c = 0; c < row.columnCount(); ++c)
        cells << row.column(c).toString();
    return cells.join(QLatin1Char('|'));
}

} // namespace

class BatchTest : public QObject
{
    Q_OBJECT
private slots:
    void boundRowsEqualTranslatedRows_data();
    void boundRowsEqualTranslatedRows();
    void refusedValuesAsTranslated_data();
    void refusedValuesAsTranslated();
    void oneTransactionForEverything();
    void statementsSeeEarlierChanges();
};

void BatchTest::boundRowsEqualTranslatedRows_data()
{
    QTest::addColumn<QString>("werte"); // T, M, Z, D, U, B, I, F
    QTest::newRow("texts") << "'abcdefgh', 'x''y', '17.05.2024 10:15', '1.2.2020', '8:05', 'true', '12', 2.5";
    QTest::newRow("blanks") << "'', '', '', '', '', '', '', ''";
    QTest::newRow("NULL") << "NULL, null, NULL, NULL, NULL, NULL, NULL, NULL";
    QTest::newRow("numbers") << "1234567, 007, NULL, NULL, NULL, 1, 7, 3";
    QTest::newRow("numbers that are not whole") << "1.25, 0.1, NULL, NULL, NULL, 0, 2147483647, 1e-3";
    QTest::newRow("double quotes") << "\"Text\", \"mit \"\"Zitat\"\"\", NULL, NULL, NULL, NULL, NULL, NULL";
    QTest::newRow("forms of the record commands") << "'', '', '17.05.2024', '01.02.2020 00:00', '08:05:00', 'ja', '-0', '3,5'";
    QTest::newRow("beyond 16 bits, cut between the halves of a character")
        << "'abcd😀x', '😀 ü', '1000-01-01 00:00:00', NULL, NULL, NULL, NULL, NULL";
    QTest::newRow("many digits, a time stamp before the year 1000")
        << "123456789012345678, 12345678901234567890, '0999-12-31 23:59:59', NULL, NULL, NULL, 2147483647, 999999999999999999";
    QTest::newRow("ISO forms and the spring gap") << "'ä', 'ß', '2024-03-31 02:30:00', '2024-03-31', '23:59:59', 'FALSE', '-4', '-2.5'";
}

void BatchTest::boundRowsEqualTranslatedRows()
{
    QFETCH(QString, werte);
    QTemporaryDir dir;
    Table(dir.path(), QStringLiteral("t.db")).create(alleTypen());
    SqlBatch batch(dir.path() + QLatin1Char('/'));
    const QString insert = QStringLiteral("INSERT INTO t (ID, T, M, Z, D, U, B, I, F) VALUES ('%1', %2)");
    // The first of a form is translated, the next ones take its prepared statement; a row
    // of two statements' worth also.
    QCOMPARE(batch.exec(insert.arg(QStringLiteral("1"), werte)), 1);
    QCOMPARE(batch.exec(insert.arg(QStringLiteral("2"), werte)), 1);
    QCOMPARE(batch.exec(insert.arg(QStringLiteral("3"), werte) + QStringLiteral(", ('4', ") + werte + QLatin1Char(')')), 2);
    QCOMPARE(batch.exec(insert.arg(QStringLiteral("5"), werte) + QStringLiteral(", ('6', ") + werte + QLatin1Char(')')), 2);
    batch.commit();
    const QString datei = Table(dir.path(), QStringLiteral("t.db")).filePath();
    const QString uebersetzt = gespeichert(datei, QStringLiteral("1"));
    QVERIFY(uebersetzt != QLatin1String("<fehlt>"));
    for (const char *id : {"2", "3", "4", "5", "6"})
        QCOMPARE(gespeichert(datei, QLatin1String(id)), uebersetzt);
}

// A value the translation refuses is refused as well when its statement's form was seen
// before, with the same message.
void BatchTest::refusedValuesAsTranslated_data()
{
    QTest::addColumn<QString>("gut");    // T, M, Z, D, U, B, I, F
    QTest::addColumn<QString>("falsch"); // the same kinds of literals, one of them refused
    const QString gut = QStringLiteral("'a', 'b', '17.05.2024 10:15', '1.2.2020', '8:05', 'true', '12', '2,5'");
    QTest::newRow("text for a time stamp") << gut << "'a', 'b', 'kein Datum', '1.2.2020', '8:05', 'true', '12', '2,5'";
    QTest::newRow("impossible date") << gut << "'a', 'b', '17.05.2024 10:15', '30.02.2020', '8:05', 'true', '12', '2,5'";
    QTest::newRow("time out of range") << gut << "'a', 'b', '17.05.2024 10:15', '1.2.2020', '25:61', 'true', '12', '2,5'";
    QTest::newRow("no logical word") << gut << "'a', 'b', '17.05.2024 10:15', '1.2.2020', '8:05', 'ja?', '12', '2,5'";
    QTest::newRow("word for a number") << gut << "'a', 'b', '17.05.2024 10:15', '1.2.2020', '8:05', 'true', 'zwölf', '2,5'";
    QTest::newRow("impossible day in the stored form") << gut << "'a', 'b', '2023-02-29 10:00:00', '1.2.2020', '8:05', 'true', '12', '2,5'";
    const QString zahlen = QStringLiteral("1, 2, NULL, NULL, NULL, 1, 7, 3");
    QTest::newRow("beyond 32 bits") << zahlen << "1, 2, NULL, NULL, NULL, 1, 2147483648, 3";
    QTest::newRow("fraction for a whole field") << zahlen << "1, 2, NULL, NULL, NULL, 1, 1.5, 3";
    QTest::newRow("logical other than 0 and 1") << zahlen << "1, 2, NULL, NULL, NULL, 2, 7, 3";
}

void BatchTest::refusedValuesAsTranslated()
{
    QFETCH(QString, gut);
    QFETCH(QString, falsch);
    QTemporaryDir dir;
    const QString ordner = dir.path() + QLatin1Char('/');
    Table(ordner, QStringLiteral("t.db")).create(alleTypen());
    const QString insert = QStringLiteral("INSERT INTO t (ID, T, M, Z, D, U, B, I, F) VALUES ('1', %1)");
    QString allein;
    try {
        SqlBatch(ordner).exec(insert.arg(falsch));
    } catch (const EngineError &e) {
        allein = e.message();
    }
    QVERIFY2(allein.contains(QStringLiteral("kein gültiger Wert")), qPrintable(allein));
    SqlBatch batch(ordner);
    QCOMPARE(batch.exec(insert.arg(gut)), 1);
    QCOMPARE(batch.exec(insert.arg(gut)), 1);
    QString danach;
    try {
        batch.exec(insert.arg(falsch));
    } catch (const EngineError &e) {
        danach = e.message();
    }
    QCOMPARE(danach, allein);
}

void BatchTest::oneTransactionForEverything()
{
    QTemporaryDir dir;
    const QString ordner = dir.path() + QLatin1Char('/');
    Table(ordner, QStringLiteral("t.db")).create(alleTypen());
    {
        SqlBatch batch(ordner);
        batch.exec(QStringLiteral("INSERT INTO t (ID) VALUES ('1')"));
        batch.exec(QStringLiteral("INSERT INTO t (ID) VALUES ('2')"));
        batch.exec(QStringLiteral("CREATE TABLE \"neu.db\" (A CHAR(3))"));
        batch.exec(QStringLiteral("INSERT INTO neu (A) VALUES ('x')"));
        QVERIFY_THROWS_EXCEPTION(EngineError, batch.exec(QStringLiteral("INSERT INTO t (Gibtsnicht) VALUES ('3')")));
        // dropped without commit
    }
    QCOMPARE(Table(ordner, QStringLiteral("t.db")).recordCount(), 0);
    QVERIFY(!Table(ordner, QStringLiteral("neu.db")).exists());

    SqlBatch batch(ordner);
    int tables = 0;
    for (; tables < SqlBatch::kMaxTables; ++tables)
        batch.exec(QStringLiteral("CREATE TABLE \"n%1.db\" (A CHAR(3))").arg(tables));
    QVERIFY_THROWS_EXCEPTION(EngineError, batch.exec(QStringLiteral("INSERT INTO t (ID) VALUES ('1')")));
}

void BatchTest::statementsSeeEarlierChanges()
{
    QTemporaryDir dir;
    const QString ordner = dir.path() + QLatin1Char('/');
    Table(ordner, QStringLiteral("t.db")).create(alleTypen());
    SqlBatch batch(ordner);
    batch.exec(QStringLiteral("INSERT INTO t (ID, T) VALUES ('1', 'alt')"));
    batch.exec(QStringLiteral("ALTER TABLE t ADD Neu CHAR(3), ADD Wann TIMESTAMP"));
    // The new fields are known with their types: cut to size, the date in stored form.
    batch.exec(QStringLiteral("INSERT INTO t (ID, Neu, Wann) VALUES ('2', 'abcdef', '17.05.2024 10:15')"));
    batch.exec(QStringLiteral("INSERT INTO t (ID, Neu, Wann) VALUES ('3', 'ghijkl', '18.05.2024 11:00')"));
    QCOMPARE(batch.exec(QStringLiteral("UPDATE t SET T = 'neu' WHERE Neu IS NOT NULL")), 2);
    QStringList gelesen;
    batch.exec(QStringLiteral("SELECT ID, T, Neu, Wann FROM t ORDER BY ID"), [&](QueryCursor &zeilen) {
        while (zeilen.next())
            gelesen << QStringList{zeilen.text(0), zeilen.text(1), zeilen.text(2), zeilen.text(3)}.join(QLatin1Char('|'));
    });
    QCOMPARE(gelesen, (QStringList{"1|alt||", "2|neu|abc|17.05.2024 10:15:00", "3|neu|ghi|18.05.2024 11:00:00"}));
    batch.commit();
    QCOMPARE(Table(ordner, QStringLiteral("t.db")).recordCount(), 3);
}

QTEST_GUILESS_MAIN(BatchTest)
#include "tst_engine_batch.moc"
