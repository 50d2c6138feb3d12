// Time stamps are wall-clock times: shown, typed, written and read back without asking a time
// zone, also in the hours the clocks change (run with TZ=Europe/Berlin), and shown exactly as
// the local-time conversion showed them wherever that conversion had an answer.

#include "DataSet.h"
#include "FieldValue.h"
#include "Query.h"
#include "SqliteConnection.h"
#include "Table.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <ctime>

using namespace engine;

namespace {

const FieldDef kStamp(QStringLiteral("Geaendert"), FieldType::Timestamp);
const FieldDef kDate(QStringLiteral("Geburt"), FieldType::Date);

// Every quarter of an hour over the days of both clock changes of 2024 in Berlin.
QStringList quarterHoursAroundTheChanges()
{
    QStringList stored;
    for (const QDate &day : {QDate(2024, 3, 30), QDate(2024, 3, 31), QDate(2024, 10, 26), QDate(2024, 10, 27)}) {
        for (int minutes = 0; minutes < 24 * 60; minutes += 15)
            stored << day.toString(QStringLiteral("yyyy-MM-dd ")) + QTime(minutes / 60, minutes % 60).toString(QStringLiteral("HH:mm:ss"));
    }
    return stored;
}

} // namespace

class TimestampTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void storedTextsShowAsWritten_data();
    void storedTextsShowAsWritten();
    void showingMatchesTheLocalTimeConversion();
    void typedTextsRoundTrip();
    void writtenValuesKeepTheirWallClockTime();
};

void TimestampTest::initTestCase()
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QCOMPARE(QDateTime(QDate(2024, 7, 1), QTime(12, 0)).offsetFromUtc(), 7200);
}

void TimestampTest::storedTextsShowAsWritten_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("before the spring gap") << "2024-03-31 01:59:59" << "31.03.2024 01:59:59";
    QTest::newRow("inside the spring gap") << "2024-03-31 02:30:00" << "31.03.2024 02:30:00";
    QTest::newRow("after the spring gap") << "2024-03-31 03:00:00" << "31.03.2024 03:00:00";
    QTest::newRow("the autumn hour that comes twice") << "2024-10-27 02:30:00" << "27.10.2024 02:30:00";
    QTest::newRow("leap day") << "2024-02-29 23:59:59" << "29.02.2024 23:59:59";
    QTest::newRow("no such day: shown as stored") << "2024-02-30 10:00:00" << "2024-02-30 10:00:00";
    QTest::newRow("another form: shown as stored") << "2024-05-17T10:00:00" << "2024-05-17T10:00:00";
}

// Through the converter, a data set on the table, and a query read from the table and from a
// copied result.
void TimestampTest::storedTextsShowAsWritten()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(fieldvalue::toText(kStamp, stored), shown);
    if (stored.size() == 19 && stored.at(10) == u' ')
        QCOMPARE(fieldvalue::toText(kDate, stored.left(10)), shown.left(10));

    QTemporaryDir dir;
    Table table(dir.path(), QStringLiteral("t.db"));
    table.create({{QStringLiteral("ID_0"), FieldType::Text, 4}, kStamp});
    // The stored text itself, as another program may have written it.
    SqliteConnection::open(table.filePath())->exec(QStringLiteral("INSERT INTO daten (ID_0, Geaendert) VALUES ('1', ?)"), {stored});

    DataSet data(dir.path(), QStringLiteral("t.db"));
    data.open();
    QCOMPARE(data.asString(QStringLiteral("Geaendert")), shown);
    for (const char *sql : {"SELECT H.Geaendert FROM t H", "SELECT H.Geaendert, H.ID_0 || '' AS Kopie FROM t H"}) {
        Query query(dir.path());
        query.setSql(QLatin1String(sql));
        query.open();
        QCOMPARE(query.asString(QStringLiteral("Geaendert")), shown);
    }
}

void TimestampTest::showingMatchesTheLocalTimeConversion()
{
    int compared = 0;
    for (const QString &stored : quarterHoursAroundTheChanges()) {
        const QDateTime local = QDateTime::fromString(stored, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!local.isValid())
            continue; // the spring gap: the conversion had no answer
        QCOMPARE(fieldvalue::toText(kStamp, stored), local.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
        ++compared;
    }
    QCOMPARE(compared, 4 * 96 - 4);
}

void TimestampTest::typedTextsRoundTrip()
{
    for (const QString &stored : quarterHoursAroundTheChanges()) {
        const QString german = fieldvalue::toText(kStamp, stored);
        QCOMPARE(fieldvalue::fromText(kStamp, german).toString(), stored);
        QCOMPARE(fieldvalue::fromText(kStamp, stored).toString(), stored);
    }
    // A literal of local SQL in the spring gap is stored as written.
    QTemporaryDir dir;
    Table(dir.path(), QStringLiteral("t.db")).create({{QStringLiteral("ID_0"), FieldType::Text, 4}, kStamp});
    Query query(dir.path());
    query.setSql(QStringLiteral("INSERT INTO t (ID_0, Geaendert) VALUES ('1', '31.03.2024 02:15:00')"));
    query.execSql();
    query.setSql(QStringLiteral("SELECT H.ID_0 FROM t H WHERE H.Geaendert = '31.03.2024 02:15:00'"));
    query.open();
    QCOMPARE(query.recordCount(), 1);
    DataSet data(dir.path(), QStringLiteral("t.db"));
    data.open();
    QCOMPARE(data.asString(QStringLiteral("Geaendert")), QStringLiteral("31.03.2024 02:15:00"));
}

void TimestampTest::writtenValuesKeepTheirWallClockTime()
{
    QCOMPARE(fieldvalue::fromValue(kStamp, QDateTime(QDate(2024, 10, 27), QTime(2, 30))).toString(),
             QStringLiteral("2024-10-27 02:30:00"));
    QCOMPARE(fieldvalue::fromValue(kStamp, QDate(2024, 3, 31)).toString(), QStringLiteral("2024-03-31 00:00:00"));
    QCOMPARE(fieldvalue::fromValue(kDate, QDateTime(QDate(2024, 3, 31), QTime(1, 59))).toString(), QStringLiteral("2024-03-31"));
    QVERIFY(fieldvalue::fromValue(kStamp, QDateTime()).isNull());
}

QTEST_GUILESS_MAIN(TimestampTest)
#include "tst_engine_timestamps.moc"
