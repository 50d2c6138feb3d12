#include "TableGroup.h"

#include "DataSet.h"
#include "SqliteConnection.h"
#include "StorageConventions.h"
#include "Table.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <sqlite3.h>

namespace engine {

namespace {

QString checkedSchema(const QString &schema)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(schema).hasMatch() || schema.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0
        || schema.compare(QLatin1String("temp"), Qt::CaseInsensitive) == 0)
        throw EngineError(QStringLiteral("Ungültiger Schemaname \"%1\".").arg(schema));
    return schema;
}

// A second connection asks whether another program holds the file: without waiting, can it
// start writing? Only asked after a failure, once our own transaction has ended.
bool heldByAnother(const QString &path)
{
    sqlite3 *db = nullptr;
    bool held = false;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 0);
        const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        held = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
    return held;
}

bool unreadable(const QString &path)
{
    sqlite3 *db = nullptr;
    bool bad = true;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        const int rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        bad = (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
    }
    sqlite3_close_v2(db);
    return bad;
}

bool notWritable(const QString &path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    return !file.isWritable() || !folder.isWritable();
}

} // namespace

EngineError failureNamingFile(const EngineError &error, const QStringList &paths, const QString &written)
{
    const int code = error.sqliteCode();
    const int primary = code & 0xff;
    QString concerned = written.isEmpty() && !paths.isEmpty() ? paths.first() : written;
    bool (*suspect)(const QString &) = nullptr;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        suspect = heldByAnother;
    else if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        suspect = unreadable;
    else if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN)
        suspect = notWritable;
    if (suspect) {
        for (const QString &path : paths) {
            if (suspect(path)) {
                concerned = path;
                break;
            }
        }
    }
    const QString german = germanSqliteMessage(code, concerned, error.systemErrno());
    return german.isEmpty() ? error : EngineError(german, code, error.systemErrno());
}

TableGroup::TableGroup(const QString &mainFilePath)
{
    const QString path = resolveTableFile(QFileInfo(mainFilePath).path(), QFileInfo(mainFilePath).fileName());
    m_files.append({QStringLiteral("main"), path});
    try {
        m_connection = SqliteConnection::open(path);
        checkTableAccess(*m_connection);
    } catch (const EngineError &error) {
        fail(error);
    }
}

TableGroup::~TableGroup()
{
    const bool undone = m_state == State::Writing || m_state == State::Failed;
    rollBack();
    try {
        leaveAll(undone);
    } catch (...) {
        // a data set that cannot read its records again shows them at its next move
    }
}

QString TableGroup::schemaOf(const QString &filePath) const
{
    const QFileInfo info(filePath);
    const QString path = QFileInfo(resolveTableFile(info.path(), info.fileName())).absoluteFilePath();
    for (const File &file : m_files) {
        if (QFileInfo(file.path).absoluteFilePath() == path)
            return file.schema;
    }
    return {};
}

QStringList TableGroup::filePaths() const
{
    QStringList paths;
    for (const File &file : m_files)
        paths.append(file.path);
    return paths;
}

void TableGroup::join(DataSet &dataSet)
{
    if (dataSet.group() == this)
        return;
    const QString schema = schemaOf(dataSet.filePath());
    if (schema.isEmpty() || !dataSet.isActive() || dataSet.group())
        throw EngineError(QStringLiteral("Die Tabelle \"%1\" kann an der Änderung nicht teilnehmen.")
                              .arg(QFileInfo(dataSet.filePath()).fileName()));
    dataSet.enterGroup(this, m_connection, schema);
    m_joined.append(&dataSet);
}

void TableGroup::forget(DataSet *dataSet)
{
    m_joined.removeAll(dataSet);
}

// First every data set goes back to its own connection, then those that read or wrote in the
// group read again: their events may already start a group of their own.
void TableGroup::leaveAll(bool reread)
{
    const QList<DataSet *> joined = m_joined;
    m_joined.clear();
    for (DataSet *dataSet : joined)
        dataSet->leaveGroup();
    if (!reread)
        return;
    for (DataSet *dataSet : joined)
        dataSet->rereadAfterGroup();
}

void TableGroup::rollBack()
{
    if (m_connection && sqlite3_get_autocommit(m_connection->handle()) == 0)
        sqlite3_exec(m_connection->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void TableGroup::attach(const QString &schema, const QString &filePath)
{
    const QString path = resolveTableFile(QFileInfo(filePath).path(), QFileInfo(filePath).fileName());
    if (!QFileInfo(path).isFile())
        throw EngineError(QStringLiteral("Die Tabelle \"%1\" wurde nicht gefunden.").arg(QFileInfo(path).fileName()));
    const QString name = checkedSchema(schema);
    try {
        m_connection->exec(QStringLiteral("ATTACH DATABASE ? AS %1").arg(name), {path});
        m_files.append({name, path});
        // Only the rollback journal makes a commit over several files atomic.
        m_connection->exec(QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(name));
        if (!m_connection->metaValue(QStringLiteral("password_hash"), name).isEmpty())
            Table(path).checkAccess();
    } catch (const EngineError &error) {
        throw failureNamingFile(error, {path}, path);
    }
}

void TableGroup::begin()
{
    if (m_state != State::Idle)
        throw EngineError(QStringLiteral("Die Änderung der Tabellen %1 ist schon abgeschlossen.").arg(filePaths().join(QStringLiteral(", "))));
    try {
        m_connection->exec(QStringLiteral("BEGIN IMMEDIATE"));
        m_state = State::Writing;
    } catch (const EngineError &error) {
        fail(error);
    }
}

void TableGroup::beginWrite()
{
    if (m_state == State::Idle) {
        begin();
        return;
    }
    // SQLite ends a transaction by itself after some failures (a full disk, an I/O error):
    // what came after would be written on its own.
    if (m_state != State::Writing || sqlite3_get_autocommit(m_connection->handle()) != 0) {
        m_state = State::Failed;
        throw EngineError(QStringLiteral("Die Änderung wurde nicht gespeichert: ein früherer Schritt ist gescheitert."));
    }
}

EngineError TableGroup::abandon(const EngineError &error, const QString &written)
{
    rollBack();
    m_state = State::Failed;
    return failureNamingFile(error, filePaths(), written);
}

int TableGroup::exec(const QString &sql, const QVariantList &values)
{
    try {
        return m_connection->exec(sql, values);
    } catch (const EngineError &error) {
        fail(error);
    }
}

QVariant TableGroup::value(const QString &sql, const QVariantList &values)
{
    try {
        return m_connection->queryValue(sql, values);
    } catch (const EngineError &error) {
        fail(error);
    }
}

void TableGroup::commit()
{
    if (m_state == State::Failed)
        throw EngineError(QStringLiteral("Die Änderung wurde nicht gespeichert: ein früherer Schritt ist gescheitert."));
    if (m_state == State::Writing) {
        try {
            m_connection->exec(QStringLiteral("COMMIT"));
        } catch (const EngineError &error) {
            fail(error);
        }
    }
    m_state = State::Committed;
    leaveAll(false);
}

QStringList TableGroup::fieldNames(const QString &schema)
{
    QStringList names;
    SqliteStatement info(m_connection->handle(),
                         QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, QLatin1String(kDataTable)));
    while (info.step())
        names.append(info.column(1).toString());
    return names;
}

void TableGroup::fail(const EngineError &error)
{
    // Our own locks end before the files are asked who holds them.
    rollBack();
    if (m_state == State::Writing)
        m_state = State::Failed;
    QStringList paths;
    QStringList names;
    for (const File &file : m_files) {
        paths.append(file.path);
        names.append(QLatin1Char('"') + QFileInfo(file.path).fileName() + QLatin1Char('"'));
    }
    if ((error.sqliteCode() & 0xff) == SQLITE_ERROR)
        throw EngineError(QStringLiteral("Die Tabellen %1 können nicht geändert werden (Meldung des Datenbankkerns: %2).")
                              .arg(names.join(QStringLiteral(", ")), error.message()),
                          error.sqliteCode());
    throw failureNamingFile(error, paths, QString());
}

} // namespace engine
