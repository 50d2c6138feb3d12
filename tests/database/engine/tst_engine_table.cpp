#include "EngineFixture.h"

#include "DataSet.h"
#include "EngineError.h"
#include "Query.h"
#include "Session.h"
#include "Table.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

using namespace engine;
using namespace enginefixture;

class TableTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { Session::instance().removeAllPasswords(); }

    void fieldRoundTrip_data();
    void fieldRoundTrip();
    void recordSizeComesFromTheFile();
    void memoKeepsTextThatLooksLikeANumber();
    void createCountRemove();
    void fileFoundWithoutRegardToCase();
    void primaryKeyOrdersAndGuards();
    void passwordGate();
    void backupOfAnOpenTable();
    void emptyAndPack();
};

void TableTest::fieldRoundTrip_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("declared");
    QTest::addColumn<int>("bytes");
    QTest::newRow("text") << int(FieldType::Text) << 16 << "CHAR(16)" << 16;
    QTest::newRow("memo") << int(FieldType::Memo) << 1 << "MEMO(1)" << 11;
    QTest::newRow("timestamp") << int(FieldType::Timestamp) << 0 << "TIMESTAMP" << 8;
    QTest::newRow("date") << int(FieldType::Date) << 0 << "DATE" << 4;
    QTest::newRow("time") << int(FieldType::Time) << 0 << "TIME" << 4;
    QTest::newRow("boolean") << int(FieldType::Boolean) << 0 << "BOOLEAN" << 1;
    QTest::newRow("integer") << int(FieldType::Integer) << 0 << "INTEGER" << 4;
    QTest::newRow("smallint") << int(FieldType::SmallInt) << 0 << "SMALLINT" << 2;
    QTest::newRow("autoinc") << int(FieldType::AutoInc) << 0 << "AUTOINC" << 4;
    QTest::newRow("float") << int(FieldType::Float) << 0 << "FLOAT" << 8;
    QTest::newRow("money") << int(FieldType::Money) << 0 << "MONEY" << 8;
}

// Every type survives the trip into the file and back, with its declared type and size.
void TableTest::fieldRoundTrip()
{
    QFETCH(int, type);
    QFETCH(int, size);
    QFETCH(QString, declared);
    QFETCH(int, bytes);
    QTemporaryDir dir;
    const FieldDef field(QStringLiteral("Feld"), FieldType(type), size);
    QCOMPARE(field.declaredType(), declared);
    Table table(dir.path(), QStringLiteral("t.db"));
    table.create({FieldDef(QStringLiteral("ID"), FieldType::Text, 4), field});
    const FieldDefs back = table.fieldDefs();
    QCOMPARE(back.size(), 2);
    QCOMPARE(back.at(1), field);
    QCOMPARE(table.recordSize(), 4 + bytes);
}

void TableTest::recordSizeComesFromTheFile()
{
    QTemporaryDir dir;
    Table table(dir.path(), QStringLiteral("adressen.db"));
    table.create({{QStringLiteral("ID_0"), FieldType::Text, 16},
                  {QStringLiteral("Erstellt"), FieldType::Timestamp},
                  {QStringLiteral("VIP"), FieldType::Boolean},
                  {QStringLiteral("Zahl"), FieldType::Integer}});
    QCOMPARE(table.recordSize(), 16 + 8 + 1 + 4);
    // Added by plain SQL, as the structure conversions do: the size follows the file.
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(table.filePath().toUtf8().constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, "ALTER TABLE daten ADD COLUMN Kurz CHAR(5)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    QCOMPARE(table.recordSize(), 16 + 8 + 1 + 4 + 5);
}

void TableTest::memoKeepsTextThatLooksLikeANumber()
{
    QTemporaryDir dir;
    Table(dir.path(), QStringLiteral("n.db")).create({{QStringLiteral("Notiz"), FieldType::Memo, 1}});
    DataSet data(dir.path(), QStringLiteral("n.db"));
    data.open();
    data.append();
    data.setString(QStringLiteral("Notiz"), QStringLiteral("00123"));
    data.post();
    data.close();
    data.open();
    QCOMPARE(data.asString(QStringLiteral("Notiz")), QStringLiteral("00123"));
}

void TableTest::createCountRemove()
{
    QTemporaryDir dir;
    Table table(dir.path(), QStringLiteral("adressen.db"));
    QVERIFY(!table.exists());
    makeAddressTable(dir.path(), QStringLiteral("adressen.db"), sampleRows());
    QVERIFY(table.exists());
    QCOMPARE(table.recordCount(), 5);
    QCOMPARE(table.fieldNames().first(), QStringLiteral("ID_0"));

    // Re-creating replaces the file.
    table.create(addressFields());
    QCOMPARE(table.recordCount(), 0);

    QFile companion(dir.filePath(QStringLiteral("adressen.PX")));
    QVERIFY(companion.open(QIODevice::WriteOnly));
    companion.close();
    QFile unrelated(dir.filePath(QStringLiteral("adressen_unter.db")));
    QVERIFY(unrelated.open(QIODevice::WriteOnly));
    unrelated.close();
    QVERIFY(table.remove());
    QVERIFY(!table.exists());
    QVERIFY(!companion.exists());
    QVERIFY(unrelated.exists());
    QVERIFY_THROWS_EXCEPTION(EngineError, table.recordCount());
}

void TableTest::fileFoundWithoutRegardToCase()
{
    QTemporaryDir dir;
    makeAddressTable(dir.path(), QStringLiteral("S_TabDef.DB"), sampleRows());
    Table table(dir.path(), QStringLiteral("s_tabdef.db"));
    QVERIFY(table.exists());
    QCOMPARE(table.recordCount(), 5);
    DataSet data(dir.path() + QLatin1Char('/'), QStringLiteral("S_TABDEF.db"));
    data.open();
    QCOMPARE(data.recordCount(), 5);
}

void TableTest::primaryKeyOrdersAndGuards()
{
    QTemporaryDir dir;
    makeAddressTable(dir.path(), QStringLiteral("a.db"), sampleRows(), false);
    DataSet data(dir.path(), QStringLiteral("a.db"));
    data.open();
    QCOMPARE(column(data, QStringLiteral("ID_0")), QStringLiteral("3,1,5,2,4"));
    data.close();

    Table table(dir.path(), QStringLiteral("a.db"));
    QVERIFY_THROWS_EXCEPTION(EngineError, table.addPrimaryKey(QStringLiteral("Name")));
    table.addPrimaryKey(QStringLiteral("ID_0"));
    QCOMPARE(table.primaryKey(), QStringList{QStringLiteral("ID_0")});
    data.open();
    QCOMPARE(column(data, QStringLiteral("ID_0")), QStringLiteral("1,2,3,4,5"));

    data.append();
    data.setString(QStringLiteral("ID_0"), QStringLiteral("2"));
    try {
        data.post();
        QFAIL("a duplicate key was posted");
    } catch (const EngineError &error) {
        QCOMPARE(error.message(), QStringLiteral("Schlüsselverletzung in der Tabelle \"a.db\": ein Datensatz mit diesem Schlüssel ist schon vorhanden."));
    }
    QCOMPARE(data.state(), DataSetState::Insert);
    data.cancel();
    QCOMPARE(table.recordCount(), 5);

    // Two-field key over the first two fields; duplicates in the data refuse the key.
    Table pair(dir.path(), QStringLiteral("b.db"));
    makeAddressTable(dir.path(), QStringLiteral("b.db"),
                     {{QStringLiteral("1"), QStringLiteral("A"), {}, {}}, {QStringLiteral("1"), QStringLiteral("A"), {}, {}}}, false);
    QVERIFY_THROWS_EXCEPTION(EngineError, pair.addPrimaryKey(QStringLiteral("ID_0;Name")));
    QVERIFY(pair.primaryKey().isEmpty());
}

void TableTest::passwordGate()
{
    QTemporaryDir dir;
    makeAddressTable(dir.path(), QStringLiteral("geschuetzt.db"), sampleRows());
    Table table(dir.path(), QStringLiteral("geschuetzt.db"));
    table.setPassword(QStringLiteral("Kennwort42"));
    QVERIFY(table.hasPassword());

    DataSet data(dir.path(), QStringLiteral("geschuetzt.db"));
    auto refused = [&](const char *what) {
        try {
            data.open();
        } catch (const EngineError &error) {
            QVERIFY2(error.message().contains(QStringLiteral("Passwort")), what);
            QVERIFY(!data.isActive());
            return;
        }
        QFAIL(what);
    };
    refused("opened without a password");
    Session::instance().addPassword(QStringLiteral("falsch"));
    refused("opened with a wrong password");
    Query query(dir.path());
    query.setSql(QStringLiteral("SELECT ID_0 FROM \"geschuetzt.db\""));
    QVERIFY_THROWS_EXCEPTION(EngineError, query.open());

    Session::instance().addPassword(QStringLiteral("Kennwort42"));
    data.open();
    QCOMPARE(data.recordCount(), 5);
    query.open();
    QCOMPARE(query.recordCount(), 5);
    data.close();
    query.close();

    QFile file(table.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.contains("Kennwort42"));
    QVERIFY(!bytes.contains(QStringLiteral("Kennwort42").toUtf8().toHex()));

    table.setPassword(QString());
    Session::instance().removeAllPasswords();
    data.open();
    QCOMPARE(data.recordCount(), 5);
}

void TableTest::backupOfAnOpenTable()
{
    QTemporaryDir dir;
    makeAddressTable(dir.path(), QStringLiteral("adressen.db"), sampleRows());
    // A reader in the middle of a statement and a data set with an unposted edit.
    sqlite3 *reader = nullptr;
    QCOMPARE(sqlite3_open(dir.filePath(QStringLiteral("adressen.db")).toUtf8().constData(), &reader), SQLITE_OK);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(reader, "SELECT ID_0 FROM daten", -1, &statement, nullptr);
    QCOMPARE(sqlite3_step(statement), SQLITE_ROW);
    DataSet data(dir.path(), QStringLiteral("adressen.db"));
    data.open();
    data.edit();
    data.setString(QStringLiteral("Name"), QStringLiteral("Geändert"));

    const QString copyPath = dir.filePath(QStringLiteral("kopie.db"));
    Table(dir.path(), QStringLiteral("adressen.db")).backupTo(copyPath);
    sqlite3_finalize(statement);
    sqlite3_close(reader);
    data.post();

    DataSet copy(dir.path(), QStringLiteral("kopie.db"));
    copy.open();
    QCOMPARE(column(copy, QStringLiteral("ID_0")), QStringLiteral("1,2,3,4,5"));
    QCOMPARE(column(copy, QStringLiteral("Name")), QStringLiteral("Meier,Schmidt,Müller,ÖZTÜRK,~"));
    QCOMPARE(Table(copyPath).primaryKey(), QStringList{QStringLiteral("ID_0")});
}

void TableTest::emptyAndPack()
{
    QTemporaryDir dir;
    makeAddressTable(dir.path(), QStringLiteral("a.db"), sampleRows());
    Table table(dir.path(), QStringLiteral("a.db"));
    table.pack();
    table.regenerateIndexes();
    QCOMPARE(table.recordCount(), 5);
    table.empty();
    QCOMPARE(table.recordCount(), 0);
    QCOMPARE(table.recordSize(), recordSize(addressFields()));
}

QTEST_GUILESS_MAIN(TableTest)
#include "tst_engine_table.moc"
