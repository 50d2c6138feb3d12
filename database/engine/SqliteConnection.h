#pragma once

#include "EngineError.h"
#include "FieldDef.h"

#include <QElapsedTimer>
#include <QString>
#include <QVariant>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A prepared statement; finalized when destroyed. Values bind and read in storage form
// (null, qint64, double, QString).
class SqliteStatement
{
public:
    SqliteStatement(sqlite3 *db, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    void bind(int index, const QVariant &value); // 1-based
    void bindAll(const QVariantList &values);
    bool step();  // true while a row is there; throws EngineError on failure
    void reset(); // also clears the bindings
    int columnCount() const;
    QString columnName(int column) const;
    QString columnDeclaredType(int column) const;
    QVariant column(int column) const;
    qint64 columnInt64(int column) const;
    bool columnIsNull(int column) const;
    sqlite3_stmt *handle() const { return m_stmt; }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

// One SQLite connection set up as the engine needs it: busy timeout of the session, rollback
// journal (never WAL: the files may lie on a network folder), the translator's functions.
class SqliteConnection
{
public:
    enum class Mode { ReadWrite, Create, ReadOnly };
    // OneThread: the connection never leaves the thread that opened it, so SQLite need not lock
    // it on every call (bulk readers that fetch millions of values).
    enum class Threads { Shared, OneThread };

    // Opens a table file; the file must exist unless mode is Create.
    static std::shared_ptr<SqliteConnection> open(const QString &path, Mode mode = Mode::ReadWrite,
                                                  Threads threads = Threads::Shared);
    // A private temporary database (removed when closed), for query results and attaching.
    static std::shared_ptr<SqliteConnection> openTemporary();

    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    sqlite3 *handle() const { return m_db; }
    QString path() const { return m_path; }

    void exec(const QString &sql);
    // Runs a statement with bound values; returns the number of rows it changed.
    int exec(const QString &sql, const QVariantList &values);
    QVariant queryValue(const QString &sql, const QVariantList &values = {});
    qint64 lastInsertRowId() const;

    QString metaValue(const QString &key, const QString &schema = QStringLiteral("main"));
    void setMetaValue(const QString &key, const QString &value, const QString &schema = QStringLiteral("main"));

    // Holds an exclusive lock on the file until the connection closes.
    void lockExclusively();

    // The EngineError for a failed SQLite call, with a German text where one fits.
    EngineError error(int code) const;

private:
    SqliteConnection(sqlite3 *db, const QString &path);
    void setUp();
    static int busyWait(void *connection, int attempt);
    sqlite3 *m_db;
    QString m_path;
    QElapsedTimer m_busySince; // since the first refused attempt of the current wait
};

// BEGIN IMMEDIATE ... COMMIT; rolls back when left without commit().
class WriteTransaction
{
public:
    explicit WriteTransaction(SqliteConnection &connection, bool exclusive = false);
    ~WriteTransaction();
    void commit();

private:
    SqliteConnection &m_connection;
    bool m_open = true;
};

// Quotes an identifier for SQLite: "name" with inner quotes doubled.
QString quoteIdentifier(const QString &name);

// German message for a SQLite result code about a table file, naming the file; empty when
// there is none. systemErrno tells a full disk (ENOSPC, EFBIG, EDQUOT) from other I/O errors.
QString germanSqliteMessage(int code, const QString &tablePath, int systemErrno = 0);

} // namespace engine

namespace engine {
// Table facts read over an open connection (implemented beside Table).
void checkTableAccess(SqliteConnection &connection);
QStringList primaryKeyOf(SqliteConnection &connection);
FieldDefs fieldDefsOf(SqliteConnection &connection);
} // namespace engine
