#include "EngineFixture.h"

#include "BatchCopy.h"
#include "DataSetModel.h"
#include "EngineError.h"
#include "Query.h"
#include "Session.h"
#include "Table.h"

#include "SqliteConnection.h"

#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

#include <sqlite3.h>

using namespace engine;
using namespace enginefixture;

class QueryTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void selectBecomesReadOnlyDataSet();
    void execSqlCountsChangedRows();
    void errorsCarryAMessage_data();
    void errorsCarryAMessage();
    void failuresNameTheTableFile_data();
    void failuresNameTheTableFile();
    void atMostTenTables();
    void createAndDropTable();
    void writesAreCutToTheFieldSize_data();
    void writesAreCutToTheFieldSize();
    void memoFieldsKeepTheirText_data();
    void memoFieldsKeepTheirText();
    void batchCopyCreatesAndAppends();
    void queryCopyEqualsACopyThroughTheFields_data();
    void queryCopyEqualsACopyThroughTheFields();
    void queryCopyKeepsTheOldTableOnFailure();
    void modelShowsRowsWithoutMovingTheCursor();

private:
    QTemporaryDir m_dir;
};

void QueryTest::initTestCase()
{
    makeAddressTable(m_dir.path(), QStringLiteral("adressen.db"), sampleRows());
    Table(m_dir.path(), QStringLiteral("zweite.db")).create({{QStringLiteral("ID_0"), FieldType::Text, 16}});
    QFile damaged(m_dir.filePath(QStringLiteral("kaputt.db")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray("SQLite format 3").append('\0').append(QByteArray(4000, '\x5a')));
}

void QueryTest::selectBecomesReadOnlyDataSet()
{
    Query query(m_dir.path());
    query.setSql(QStringLiteral("SELECT H.ID_0, H.Name FROM \"adressen.db\" H WHERE H.Satztyp > \"#\" ORDER BY H.ID_0 DESC"));
    query.open();
    QCOMPARE(query.rowCount(), 4);
    QCOMPARE(query.fieldNames(), (QStringList{QStringLiteral("ID_0"), QStringLiteral("Name")}));
    QCOMPARE(query.fieldDef(QStringLiteral("Name")).declaredType(), QStringLiteral("CHAR(20)"));
    QCOMPARE(column(query, QStringLiteral("ID_0")), QStringLiteral("4,3,2,1"));
    QVERIFY(query.locate(QStringLiteral("Name"), QStringLiteral("meier"), {true, false}));
    QCOMPARE(query.recordNumber(), 4);
    QVERIFY_THROWS_EXCEPTION(EngineError, query.edit());

    // The result is a copy: the source table is not locked by it.
    DataSet table(m_dir.path(), QStringLiteral("adressen.db"));
    table.open();
    table.edit();
    table.setString(QStringLiteral("Ort"), QStringLiteral("Bonn"));
    table.post();
}

void QueryTest::execSqlCountsChangedRows()
{
    Query query(m_dir.path());
    query.setSql(QStringLiteral("UPDATE \"adressen.db\" SET Ort = \"Köln\" WHERE Satztyp = \"H\""));
    QCOMPARE(query.execSql(), 2);
    QCOMPARE(query.rowCount(), 2);
    query.setSql(QStringLiteral("SELECT ID_0 FROM \"adressen.db\" H WHERE H.Ort = \"Köln\""));
    query.open();
    QCOMPARE(query.recordCount(), 3);
}

void QueryTest::errorsCarryAMessage_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing table") << "SELECT * FROM \"fehlt.db\"" << "Die Tabelle \"fehlt.db\" ist nicht vorhanden (Position 15).";
    QTest::newRow("missing field") << "SELECT Gibtsnicht FROM \"adressen.db\""
                                   << "Das Feld \"Gibtsnicht\" ist in keiner der Tabellen \"adressen.db\" vorhanden.";
    QTest::newRow("missing field of an alias") << "SELECT H.Gibtsnicht FROM \"adressen.db\" H"
                                               << "Das Feld \"Gibtsnicht\" ist in der Tabelle \"adressen.db\" nicht vorhanden.";
    QTest::newRow("ambiguous field") << "SELECT ID_0 FROM adressen H, \"zweite.db\" Z"
                                     << "Das Feld \"ID_0\" ist mehrdeutig: es kommt in mehreren Tabellen der Anweisung vor "
                                        "(\"adressen.db\", \"zweite.db\"). Stellen Sie den Tabellennamen oder Aliasnamen voran.";
    QTest::newRow("unknown function") << "SELECT wurst(Name) FROM adressen" << "Die Funktion \"wurst\" ist unbekannt.";
    QTest::newRow("aggregate in WHERE") << "SELECT ID_0 FROM adressen WHERE COUNT(*) > 1"
                                        << "Die Aggregatfunktion \"COUNT\" ist an dieser Stelle nicht erlaubt.";
    QTest::newRow("two statements") << "SELECT * FROM \"adressen.db\"; DELETE FROM \"adressen.db\""
                                    << "Nur eine SQL-Anweisung je Ausführung erlaubt (Position 30).";
}

void QueryTest::errorsCarryAMessage()
{
    QFETCH(QString, sql);
    QFETCH(QString, message);
    Query query(m_dir.path());
    query.setSql(sql);
    try {
        query.open();
        QFAIL("the statement ran");
    } catch (const EngineError &error) {
        QCOMPARE(error.message(), message);
    }
    QVERIFY(!query.isActive());
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("fehlt.db"))));
    QCOMPARE(Table(m_dir.path(), QStringLiteral("adressen.db")).recordCount(), 5);
}

void QueryTest::failuresNameTheTableFile_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("locked");   // file another program holds, "" for none
    QTest::addColumn<bool>("exclusive");   // held against readers too
    QTest::addColumn<QString>("message");
    const QString lock = QStringLiteral("ist durch ein anderes Programm oder einen anderen Benutzer gesperrt. "
                                        "Bitte versuchen Sie es später noch einmal.");
    QTest::newRow("reading a table another program writes")
        << "SELECT H.ID_0 FROM adressen H, \"zweite.db\" Z WHERE Z.ID_0 = H.ID_0" << "zweite.db" << true
        << QStringLiteral("Die Tabelle \"zweite.db\" ") + lock;
    QTest::newRow("writing a table another program writes")
        << "UPDATE adressen SET Ort = 'Bonn' WHERE ID_0 IN (SELECT ID_0 FROM \"zweite.db\")" << "adressen.db" << false
        << QStringLiteral("Die Tabelle \"adressen.db\" ") + lock;
    QTest::newRow("a damaged table") << "SELECT H.ID_0 FROM adressen H, \"kaputt.db\" K" << "" << false
                                     << "Die Datei \"kaputt.db\" ist beschädigt oder keine lesbare Tabelle.";
}

// Locks after the busy timeout and damaged files reach the user naming the file, also when a
// statement joins several.
void QueryTest::failuresNameTheTableFile()
{
    QFETCH(QString, sql);
    QFETCH(QString, locked);
    QFETCH(bool, exclusive);
    QFETCH(QString, message);
    sqlite3 *other = nullptr;
    if (!locked.isEmpty()) {
        QCOMPARE(sqlite3_open(m_dir.filePath(locked).toUtf8().constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, exclusive ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    const int timeout = Session::instance().busyTimeoutMs();
    Session::instance().setBusyTimeoutMs(100);
    Query query(m_dir.path());
    query.setSql(sql);
    QString caught;
    try {
        if (sql.startsWith(QLatin1String("SELECT")))
            query.open();
        else
            query.execSql();
    } catch (const EngineError &error) {
        caught = error.message();
    }
    Session::instance().setBusyTimeoutMs(timeout);
    sqlite3_close(other);
    QCOMPARE(caught, message);
}

void QueryTest::atMostTenTables()
{
    QStringList from;
    for (int i = 0; i < 11; ++i) {
        const QString file = QStringLiteral("t%1.db").arg(i);
        Table(m_dir.path(), file).create({{QStringLiteral("A"), FieldType::Text, 4}});
        from.append(QStringLiteral("\"%1\" T%2").arg(file).arg(i));
    }
    Query query(m_dir.path());
    query.setSql(QStringLiteral("SELECT T0.A FROM ") + from.mid(0, 10).join(QLatin1String(", ")));
    query.open();
    QCOMPARE(query.recordCount(), 0);
    query.setSql(QStringLiteral("SELECT T0.A FROM ") + from.join(QLatin1String(", ")));
    try {
        query.open();
        QFAIL("eleven tables were attached");
    } catch (const EngineError &error) {
        QVERIFY2(error.message().contains(QStringLiteral("höchstens 10 Tabellen")), qPrintable(error.message()));
    }
}

void QueryTest::createAndDropTable()
{
    Query query(m_dir.path());
    query.setSql(QStringLiteral("CREATE TABLE \"neu.db\" (Kennung CHAR(8), Anzahl INTEGER)"));
    query.execSql();
    Table table(m_dir.path(), QStringLiteral("neu.db"));
    QVERIFY(table.exists());
    QCOMPARE(table.recordSize(), 8 + 4);
    DataSet data(m_dir.path(), QStringLiteral("neu.db"));
    data.open();
    data.append();
    data.setString(QStringLiteral("Kennung"), QStringLiteral("abc"));
    data.post();
    data.close();
    query.setSql(QStringLiteral("DROP TABLE \"neu.db\""));
    query.execSql();
    QVERIFY(!table.exists());
}

void QueryTest::writesAreCutToTheFieldSize_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("name"); // Name is CHAR(20)
    QTest::addColumn<QString>("satztyp"); // Satztyp is CHAR(1)

    QTest::newRow("update with literal")
        << "UPDATE \"kurz.db\" SET Name = \"Hohenzollern-Sigmaringen\", Satztyp = \"HL\" WHERE ID_0 = \"1\""
        << "Hohenzollern-Sigmari" << "H";
    QTest::newRow("update with expression")
        << "UPDATE \"kurz.db\" SET Name = Name || \" von und zu Kleinsteinach\" WHERE ID_0 = \"1\""
        << "Meier von und zu Kle" << "H";
    QTest::newRow("insert")
        << "INSERT INTO \"kurz.db\" (ID_0, Name, Satztyp) VALUES (\"9\", \"Graf Zeppelin-Aschhausen\", \"LV\")"
        << "Graf Zeppelin-Aschha" << "L";
    QTest::newRow("fitting text unchanged")
        << "UPDATE \"kurz.db\" SET Name = \"Schmidt\" WHERE ID_0 = \"1\"" << "Schmidt" << "H";
}

void QueryTest::writesAreCutToTheFieldSize()
{
    QFETCH(QString, sql);
    QFETCH(QString, name);
    QFETCH(QString, satztyp);
    QTemporaryDir dir;
    makeAddressTable(dir.path(), QStringLiteral("kurz.db"), {{QStringLiteral("1"), QStringLiteral("Meier"), QString(), QStringLiteral("H")}});
    Query query(dir.path());
    query.setSql(sql);
    QCOMPARE(query.execSql(), 1);

    DataSet data(dir.path(), QStringLiteral("kurz.db"));
    data.open();
    data.last();
    QCOMPARE(data.asString(QStringLiteral("Name")), name);
    QCOMPARE(data.asString(QStringLiteral("Satztyp")), satztyp);
}

void QueryTest::memoFieldsKeepTheirText_data()
{
    QTest::addColumn<QString>("create");
    QTest::addColumn<QString>("alter");

    QTest::newRow("alter add memo") << "CREATE TABLE \"memo.db\" (ID CHAR(4))" << "ALTER TABLE \"memo.db\" ADD Notiz MEMO(240)";
    QTest::newRow("alter add blob memo") << "CREATE TABLE \"memo.db\" (ID CHAR(4))" << "ALTER TABLE \"memo.db\" ADD Notiz BLOB(240,1)";
    QTest::newRow("create with memo") << "CREATE TABLE \"memo.db\" (ID CHAR(4), Notiz MEMO(240))" << QString();
    QTest::newRow("create with blob memo") << "CREATE TABLE \"memo.db\" (ID CHAR(4), Notiz BLOB(240,1))" << QString();
}

// A memo column must keep digits as text: "00123" stays "00123", not the number 123.
void QueryTest::memoFieldsKeepTheirText()
{
    QFETCH(QString, create);
    QFETCH(QString, alter);
    QTemporaryDir dir;
    Query query(dir.path());
    query.setSql(create);
    query.execSql();
    if (!alter.isEmpty()) {
        query.setSql(alter);
        query.execSql();
    }
    query.setSql(QStringLiteral("INSERT INTO \"memo.db\" (ID, Notiz) VALUES (\"a\", \"00123\")"));
    QCOMPARE(query.execSql(), 1);

    Table table(dir.path(), QStringLiteral("memo.db"));
    QCOMPARE(table.fieldDefs().at(1), FieldDef(QStringLiteral("Notiz"), FieldType::Memo, 240));
    QCOMPARE(table.recordSize(), 4 + 10 + 240);
    DataSet data(dir.path(), QStringLiteral("memo.db"));
    data.open();
    QCOMPARE(data.asString(QStringLiteral("Notiz")), QStringLiteral("00123"));
    data.edit();
    data.setString(QStringLiteral("Notiz"), QStringLiteral("0042"));
    data.post();
    data.close();
    query.setSql(QStringLiteral("SELECT Notiz FROM \"memo.db\" WHERE Notiz = \"0042\""));
    query.open();
    QCOMPARE(query.recordCount(), 1);
    QCOMPARE(query.asString(QStringLiteral("Notiz")), QStringLiteral("0042"));
}

void QueryTest::batchCopyCreatesAndAppends()
{
    Query query(m_dir.path());
    query.setSql(QStringLiteral("SELECT H.ID_0, H.Name, H.Satztyp FROM \"adressen.db\" H WHERE H.Satztyp = \"H\" ORDER BY H.Name"));
    query.open();
    QCOMPARE(BatchCopy::copy(query, m_dir.path(), QStringLiteral("temp_liste.db")), 2);
    DataSet list(m_dir.path(), QStringLiteral("temp_liste.db"));
    list.open();
    QCOMPARE(list.fieldDefs().at(1), FieldDef(QStringLiteral("Name"), FieldType::Text, 20));
    QCOMPARE(column(list, QStringLiteral("Name")), QStringLiteral("Meier,Müller"));
    list.close();

    // Appending matches fields by name and leaves numbering to the target.
    Table target(m_dir.path(), QStringLiteral("ziel.db"));
    target.create({{QStringLiteral("Nr"), FieldType::AutoInc}, {QStringLiteral("Name"), FieldType::Text, 4}, {QStringLiteral("ID_0"), FieldType::Text, 16}});
    DataSet source(m_dir.path(), QStringLiteral("adressen.db"));
    source.setFilter(QStringLiteral("[Satztyp] > '#'"));
    source.setFiltered(true);
    QCOMPARE(BatchCopy::copy(source, m_dir.path(), QStringLiteral("ziel.db"), BatchCopy::Mode::Append), 4);
    DataSet copied(m_dir.path(), QStringLiteral("ziel.db"));
    copied.open();
    QCOMPARE(column(copied, QStringLiteral("ID_0")), QStringLiteral("1,2,3,4"));
    QCOMPARE(column(copied, QStringLiteral("Name")), QStringLiteral("Meie,Schm,Müll,ÖZTÜ"));
    QCOMPARE(column(copied, QStringLiteral("Nr")), QStringLiteral("1,2,3,4"));
    QVERIFY_THROWS_EXCEPTION(EngineError, BatchCopy::copy(source, m_dir.path(), QStringLiteral("fehlt.db"), BatchCopy::Mode::Append));
}

namespace {

// Declared types and stored values (with their SQLite type) of a table file, in rowid order.
QString storedTable(const QString &path)
{
    auto connection = SqliteConnection::open(path, SqliteConnection::Mode::ReadOnly);
    QStringList lines;
    SqliteStatement info(connection->handle(), QStringLiteral("PRAGMA table_info(daten)"));
    QStringList columns;
    while (info.step())
        columns << info.column(1).toString() + QLatin1Char(' ') + info.column(2).toString();
    lines << columns.join(QLatin1String(", "));
    SqliteStatement rows(connection->handle(), QStringLiteral("SELECT * FROM daten ORDER BY rowid"));
    while (rows.step()) {
        QStringList cells;
        for (int c = 0; c < rows.columnCount(); ++c) {
            const QVariant v = rows.column(c);
            cells << (v.isNull() ? QStringLiteral("NULL") : QString::fromLatin1(v.typeName()) + QLatin1Char(':') + v.toString());
        }
        lines << cells.join(QLatin1String("|"));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void QueryTest::queryCopyEqualsACopyThroughTheFields_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("rows");
    QTest::newRow("fields of one table, German order")
        << "SELECT H.ID_0, H.Name, H.Ort, H.Satztyp, H.Erstellt, H.VIP, H.Zahl FROM \"adressen.db\" H WHERE H.Satztyp > \"#\" ORDER BY H.Ort DESC, H.Name"
        << 4;
    QTest::newRow("everything") << "SELECT * FROM adressen" << 5;
    QTest::newRow("expressions get the type of their values")
        << "SELECT H.ID_0, SUBSTRING(H.Name FROM 1 FOR 3) || \"\" AS Kurz, CAST(H.Zahl AS INTEGER) AS Zahl, \"\" AS Leer, "
           "H.Zahl * 1.5 AS Mal FROM adressen H ORDER BY H.Name" << 5;
    QTest::newRow("grouped") << "SELECT H.Ort, COUNT(*) AS Anzahl FROM adressen H GROUP BY H.Ort ORDER BY H.Ort" << 4;
    QTest::newRow("joined")
        << "SELECT A.ID_0, B.Name FROM adressen A, adressen B WHERE A.Ort = B.Ort AND A.ID_0 <> B.ID_0 ORDER BY A.ID_0" << 2;
    QTest::newRow("nothing found") << "SELECT H.ID_0 FROM adressen H WHERE H.Name = \"niemand\"" << 0;
}

// The set-based copy gives the table the copy through a query's fields gave, created and
// appended, also when the appended fields differ.
void QueryTest::queryCopyEqualsACopyThroughTheFields()
{
    QFETCH(QString, sql);
    QFETCH(int, rows);
    QTemporaryDir dir;
    makeAddressTable(dir.path(), QStringLiteral("adressen.db"), sampleRows());
    Query update(dir.path());
    update.setSql(QStringLiteral("UPDATE adressen SET Erstellt = \"17.05.2024 10:15:00\", VIP = \"true\", Zahl = 7 WHERE ID_0 IN (\"1\", \"4\")"));
    update.execSql();
    const QString folder = dir.path() + QLatin1Char('/');

    Query query(folder);
    query.setSql(sql);
    QCOMPARE(BatchCopy::copy(query, folder, QStringLiteral("alt.db")), rows);
    QCOMPARE(BatchCopy::copyQuery(folder, sql, folder, QStringLiteral("neu.db")), rows);
    QCOMPARE(storedTable(folder + QStringLiteral("neu.db")), storedTable(folder + QStringLiteral("alt.db")));

    QCOMPARE(BatchCopy::copy(query, folder, QStringLiteral("alt.db"), BatchCopy::Mode::Append), rows);
    QCOMPARE(BatchCopy::copyQuery(folder, sql, folder, QStringLiteral("neu.db"), BatchCopy::Mode::Append), rows);
    QCOMPARE(storedTable(folder + QStringLiteral("neu.db")), storedTable(folder + QStringLiteral("alt.db")));

    // Into a table of other fields: matched by name and converted.
    for (const QString &file : {QStringLiteral("alt2.db"), QStringLiteral("neu2.db")})
        Table(folder, file).create({{QStringLiteral("ID_0"), FieldType::Text, 2}, {QStringLiteral("Name"), FieldType::Memo, 1}});
    const int matched = BatchCopy::copy(query, folder, QStringLiteral("alt2.db"), BatchCopy::Mode::Append);
    QCOMPARE(BatchCopy::copyQuery(folder, sql, folder, QStringLiteral("neu2.db"), BatchCopy::Mode::Append), matched);
    QCOMPARE(storedTable(folder + QStringLiteral("neu2.db")), storedTable(folder + QStringLiteral("alt2.db")));
}

void QueryTest::queryCopyKeepsTheOldTableOnFailure()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    makeAddressTable(folder, QStringLiteral("adressen.db"), sampleRows());
    const QString sql = QStringLiteral("SELECT H.ID_0, H.Name FROM adressen H ORDER BY H.Name");
    QCOMPARE(BatchCopy::copyQuery(folder, sql, folder, QStringLiteral("liste.db")), 5);
    const QString before = storedTable(folder + QStringLiteral("liste.db"));

    QVERIFY_THROWS_EXCEPTION(EngineError, BatchCopy::copyQuery(folder, QStringLiteral("SELECT H.Gibtsnicht FROM adressen H"),
                                                              folder, QStringLiteral("liste.db")));
    QCOMPARE(storedTable(folder + QStringLiteral("liste.db")), before);

    // Progress hears the records read of those to read; saying stop leaves out the rest.
    makeAddressTable(folder, QStringLiteral("gross.db"), {});
    {
        auto connection = SqliteConnection::open(folder + QStringLiteral("gross.db"));
        connection->exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                                        "INSERT INTO daten (ID_0, Name) SELECT i, 'N' || (i % 97) FROM n"));
    }
    QList<QPair<int, int>> heard;
    const BatchCopy::Progress stop = [&](int read, int total) {
        heard << qMakePair(read, total);
        return read < 2048;
    };
    QCOMPARE(BatchCopy::copyQuery(folder, QStringLiteral("SELECT H.ID_0, H.Name FROM gross H ORDER BY H.Name"), folder,
                                  QStringLiteral("liste.db"), BatchCopy::Mode::Create, stop),
             2048);
    QCOMPARE(heard, (QList<QPair<int, int>>{{1024, 5000}, {2048, 5000}}));
    QCOMPARE(Table(folder, QStringLiteral("liste.db")).recordCount(), 2048);
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("liste.db.teil")));

    heard.clear();
    const BatchCopy::Progress all = [&](int read, int total) {
        heard << qMakePair(read, total);
        return true;
    };
    QCOMPARE(BatchCopy::copyQuery(folder, QStringLiteral("SELECT H.ID_0 FROM gross H WHERE H.Name = 'N1'"), folder,
                                  QStringLiteral("liste.db"), BatchCopy::Mode::Create, all),
             52);
    QCOMPARE(heard.constLast(), qMakePair(5000, 5000));
}

void QueryTest::modelShowsRowsWithoutMovingTheCursor()
{
    DataSet data(m_dir.path(), QStringLiteral("adressen.db"));
    DataSetModel model(&data);
    QCOMPARE(model.rowCount(), 0);
    data.open();
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.columnCount(), addressFields().size());
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(model.data(model.index(3, 0)).toString(), QStringLiteral("4"));
    QCOMPARE(model.data(model.index(3, 1)).toString(), QStringLiteral("ÖZTÜRK"));
    QCOMPARE(data.recordNumber(), 1);
    int resets = 0;
    connect(&model, &QAbstractItemModel::modelReset, this, [&] { ++resets; });
    data.edit();
    data.setString(QStringLiteral("Name"), QStringLiteral("Maier"));
    data.post();
    QCOMPARE(resets, 1);
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Maier"));
}

QTEST_GUILESS_MAIN(QueryTest)
#include "tst_engine_query.moc"
