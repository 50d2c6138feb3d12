#include "SqliteConnection.h"

#include "Session.h"
#include "SqlTranslator.h"
#include "StorageConventions.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <sqlite3.h>

namespace engine {

namespace {

// Lower case that knows umlauts; ASCII text takes a fast path. Used by filters and locate.
void foldFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const int length = sqlite3_value_bytes(argv[0]);
    bool ascii = true;
    for (int i = 0; i < length && ascii; ++i)
        ascii = static_cast<unsigned char>(text[i]) < 0x80;
    if (ascii) {
        QByteArray lowered(text, length);
        for (char &c : lowered) {
            if (c >= 'A' && c <= 'Z')
                c = char(c + ('a' - 'A'));
        }
        sqlite3_result_text(context, lowered.constData(), lowered.size(), SQLITE_TRANSIENT);
        return;
    }
    const QByteArray lowered = QString::fromUtf8(text, length).toLower().toUtf8();
    sqlite3_result_text(context, lowered.constData(), lowered.size(), SQLITE_TRANSIENT);
}

} // namespace

QString quoteIdentifier(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

namespace {

bool folderWritable(const QString &tablePath)
{
    const QFileInfo folder(QFileInfo(tablePath).absolutePath());
    return folder.isDir() && folder.isWritable();
}

} // namespace

QString germanSqliteMessage(int code, const QString &tablePath, int systemErrno)
{
    const QString name = QFileInfo(tablePath).fileName();
    const QString folder = QFileInfo(tablePath).absolutePath();
    const QString readOnlyFolder =
        QStringLiteral("Der Ordner \"%1\" ist schreibgeschützt; die Tabelle \"%2\" kann nicht geändert werden.").arg(folder, name);
    const QString full = QStringLiteral("Der Datenträger ist voll; die Tabelle \"%1\" wurde nicht geändert.").arg(name);
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Die Tabelle \"%1\" ist durch ein anderes Programm oder einen anderen Benutzer gesperrt. "
                              "Bitte versuchen Sie es später noch einmal.").arg(name);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return QStringLiteral("Die Datei \"%1\" ist beschädigt oder keine lesbare Tabelle.").arg(name);
    case SQLITE_CANTOPEN:
        // Writing needs a journal beside the table: a table in a read-only folder cannot be changed.
        if (!tablePath.isEmpty() && QFileInfo(tablePath).isFile() && !folderWritable(tablePath))
            return readOnlyFolder;
        return QStringLiteral("Die Tabelle \"%1\" kann nicht geöffnet werden.").arg(name);
    case SQLITE_READONLY:
        if (code == SQLITE_READONLY_ROLLBACK)
            return QStringLiteral("Die Tabelle \"%1\" muss nach einem abgebrochenen Schreibvorgang wiederhergestellt werden, "
                                  "ist aber schreibgeschützt.").arg(name);
        if (code == SQLITE_READONLY_DIRECTORY || (!tablePath.isEmpty() && !folderWritable(tablePath)))
            return readOnlyFolder;
        return QStringLiteral("Die Tabelle \"%1\" ist schreibgeschützt.").arg(name);
    case SQLITE_FULL:
        return full;
    case SQLITE_IOERR:
        if (systemErrno == ENOSPC || systemErrno == EFBIG || systemErrno == EDQUOT)
            return full;
        return QStringLiteral("Lese- oder Schreibfehler bei der Tabelle \"%1\".").arg(name);
    case SQLITE_NOMEM:
        return QStringLiteral("Nicht genügend Arbeitsspeicher für die Tabelle \"%1\".").arg(name);
    case SQLITE_TOOBIG:
        return QStringLiteral("Ein Wert ist zu groß für die Tabelle \"%1\".").arg(name);
    case SQLITE_AUTH:
        return QStringLiteral("Die SQL-Anweisung greift auf Daten außerhalb ihrer Tabellen zu.");
    case SQLITE_CONSTRAINT:
        if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
            return QStringLiteral("Schlüsselverletzung in der Tabelle \"%1\": ein Datensatz mit diesem Schlüssel ist schon vorhanden.")
                .arg(name);
        return {};
    default:
        return {};
    }
}

// SqliteStatement -----------------------------------------------------------------------------

SqliteStatement::SqliteStatement(sqlite3 *db, const QString &sql) : m_db(db)
{
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        const int extended = sqlite3_extended_errcode(db);
        const int systemErrno = sqlite3_system_errno(db);
        const QString german = germanSqliteMessage(extended, QString::fromUtf8(sqlite3_db_filename(db, "main")), systemErrno);
        throw EngineError(german.isEmpty() ? message : german, extended, systemErrno);
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_stmt); }

void SqliteStatement::bind(int index, const QVariant &value)
{
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (value.metaType().id()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::Short:
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        default: {
            const QByteArray utf8 = value.toString().toUtf8();
            rc = sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        }
    }
    if (rc != SQLITE_OK)
        throw EngineError(QString::fromUtf8(sqlite3_errmsg(m_db)), rc);
}

void SqliteStatement::bindAll(const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values.at(i));
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const int extended = sqlite3_extended_errcode(m_db);
    const int systemErrno = sqlite3_system_errno(m_db);
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_reset(m_stmt);
    const QString german = germanSqliteMessage(extended, QString::fromUtf8(sqlite3_db_filename(m_db, "main")), systemErrno);
    throw EngineError(german.isEmpty() ? message : german, extended, systemErrno);
}

void SqliteStatement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int SqliteStatement::columnCount() const { return sqlite3_column_count(m_stmt); }

QString SqliteStatement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

QString SqliteStatement::columnDeclaredType(int column) const
{
    return QString::fromUtf8(sqlite3_column_decltype(m_stmt, column));
}

QVariant SqliteStatement::column(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(m_stmt, column));
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column)));
    }
    }
}

qint64 SqliteStatement::columnInt64(int column) const { return sqlite3_column_int64(m_stmt, column); }
bool SqliteStatement::columnIsNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }

// SqliteConnection ----------------------------------------------------------------------------

SqliteConnection::SqliteConnection(sqlite3 *db, const QString &path) : m_db(db), m_path(path) {}

SqliteConnection::~SqliteConnection() { sqlite3_close_v2(m_db); }

std::shared_ptr<SqliteConnection> SqliteConnection::open(const QString &path, Mode mode, Threads threads)
{
    if (mode != Mode::Create && !QFileInfo(path).isFile())
        throw EngineError(QStringLiteral("Die Tabelle \"%1\" wurde nicht gefunden.").arg(path));
    int flags = threads == Threads::OneThread ? SQLITE_OPEN_NOMUTEX : SQLITE_OPEN_FULLMUTEX;
    if (mode == Mode::ReadOnly)
        flags |= SQLITE_OPEN_READONLY;
    else
        flags |= SQLITE_OPEN_READWRITE;
    if (mode == Mode::Create)
        flags |= SQLITE_OPEN_CREATE;
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw EngineError(germanSqliteMessage(rc, path), rc);
    }
    std::shared_ptr<SqliteConnection> connection(new SqliteConnection(db, path));
    try {
        connection->setUp();
    } catch (const EngineError &error) {
        // A program killed while writing left a journal that only a writer can roll back;
        // a reader first lets a writing connection restore the table, then reads it.
        if (mode != Mode::ReadOnly || error.sqliteCode() != SQLITE_READONLY_ROLLBACK)
            throw;
        connection.reset();
        open(path, Mode::ReadWrite)->queryValue(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        return open(path, Mode::ReadOnly, threads);
    }
    return connection;
}

std::shared_ptr<SqliteConnection> SqliteConnection::openTemporary()
{
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2("", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw EngineError(QStringLiteral("Die temporäre Ergebnistabelle kann nicht angelegt werden."), rc);
    }
    std::shared_ptr<SqliteConnection> connection(new SqliteConnection(db, QString()));
    connection->setUp();
    return connection;
}

void SqliteConnection::setUp()
{
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_handler(m_db, &SqliteConnection::busyWait, this);
    if (!m_path.isEmpty()) {
        // Reading the journal mode touches the file: a file that is no database fails here.
        SqliteStatement journal(m_db, QStringLiteral("PRAGMA journal_mode=DELETE"));
        journal.step();
    }
    sqlite3_create_function_v2(m_db, "engine_fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               foldFunction, nullptr, nullptr, nullptr);
    prepareSqlConnection(m_db);
}

// SQLite's own busy timeout sleeps up to 100 ms between attempts, so among several busy
// writers a waiter keeps missing the short moments between their transactions; short jittered
// polls give every waiter its turn within the session's timeout.
int SqliteConnection::busyWait(void *connection, int attempt)
{
    auto *self = static_cast<SqliteConnection *>(connection);
    if (attempt == 0)
        self->m_busySince.start();
    if (self->m_busySince.elapsed() >= Session::instance().busyTimeoutMs())
        return 0;
    sqlite3_sleep(1 + static_cast<int>(QRandomGenerator::global()->bounded(9)));
    return 1;
}

void SqliteConnection::exec(const QString &sql)
{
    char *message = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(m_db));
        sqlite3_free(message);
        const int extended = sqlite3_extended_errcode(m_db);
        const int systemErrno = sqlite3_system_errno(m_db);
        const QString german = germanSqliteMessage(extended, m_path, systemErrno);
        throw EngineError(german.isEmpty() ? text : german, extended, systemErrno);
    }
}

int SqliteConnection::exec(const QString &sql, const QVariantList &values)
{
    SqliteStatement statement(m_db, sql);
    statement.bindAll(values);
    while (statement.step()) {
    }
    return sqlite3_changes(m_db);
}

QVariant SqliteConnection::queryValue(const QString &sql, const QVariantList &values)
{
    SqliteStatement statement(m_db, sql);
    statement.bindAll(values);
    return statement.step() ? statement.column(0) : QVariant();
}

qint64 SqliteConnection::lastInsertRowId() const { return sqlite3_last_insert_rowid(m_db); }

QString SqliteConnection::metaValue(const QString &key, const QString &schema)
{
    const QString sql = QStringLiteral("SELECT value FROM %1.%2 WHERE key = ?")
                            .arg(quoteIdentifier(schema), QLatin1String(kMetaTable));
    try {
        return queryValue(sql, {key}).toString();
    } catch (const EngineError &) {
        // A file made without metadata (by hand, by an older tool) simply has none.
        if (queryValue(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE name = ?").arg(quoteIdentifier(schema)),
                       {QLatin1String(kMetaTable)}).toInt() == 0)
            return {};
        throw;
    }
}

void SqliteConnection::setMetaValue(const QString &key, const QString &value, const QString &schema)
{
    const QString table = quoteIdentifier(schema) + QLatin1Char('.') + QLatin1String(kMetaTable);
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (key TEXT PRIMARY KEY, value TEXT)").arg(table));
    if (value.isEmpty())
        exec(QStringLiteral("DELETE FROM %1 WHERE key = ?").arg(table), {key});
    else
        exec(QStringLiteral("INSERT OR REPLACE INTO %1 (key, value) VALUES (?, ?)").arg(table), {key, value});
}

void SqliteConnection::lockExclusively()
{
    exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    try {
        exec(QStringLiteral("BEGIN EXCLUSIVE"));
        exec(QStringLiteral("COMMIT"));
    } catch (const EngineError &e) {
        exec(QStringLiteral("PRAGMA locking_mode=NORMAL"));
        throw EngineError(QStringLiteral("Die Tabelle \"%1\" kann nicht exklusiv geöffnet werden, sie wird von einem anderen Programm benutzt.")
                              .arg(QFileInfo(m_path).fileName()), e.sqliteCode());
    }
}

EngineError SqliteConnection::error(int code) const
{
    const int systemErrno = sqlite3_system_errno(m_db);
    const QString german = germanSqliteMessage(code, m_path, systemErrno);
    return EngineError(german.isEmpty() ? QString::fromUtf8(sqlite3_errmsg(m_db)) : german, code, systemErrno);
}

// WriteTransaction ----------------------------------------------------------------------------

WriteTransaction::WriteTransaction(SqliteConnection &connection, bool exclusive) : m_connection(connection)
{
    m_connection.exec(exclusive ? QStringLiteral("BEGIN EXCLUSIVE") : QStringLiteral("BEGIN IMMEDIATE"));
}

WriteTransaction::~WriteTransaction()
{
    if (m_open && sqlite3_get_autocommit(m_connection.handle()) == 0)
        sqlite3_exec(m_connection.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void WriteTransaction::commit()
{
    m_connection.exec(QStringLiteral("COMMIT"));
    m_open = false;
}

} // namespace engine
