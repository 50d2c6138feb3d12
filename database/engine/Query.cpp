#include "Query.h"

#include "SqlErrorText.h"
#include "SqlFieldValues.h"
#include "SqliteConnection.h"
#include "StorageConventions.h"
#include "Table.h"
#include "TableGroup.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <sqlite3.h>

namespace engine {

namespace {

constexpr int kMaxAttachedTables = 10;

QString schemaName(const SqlTableRef &table)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(table.schema).hasMatch())
        throw EngineError(QStringLiteral("Ungültiger Schemaname \"%1\".").arg(table.schema));
    return table.schema;
}

QStringList tablePaths(const QString &folder, const TranslatedStatement &statement)
{
    QStringList paths;
    for (const SqlTableRef &table : statement.tables)
        paths << resolveTableFile(folder, table.fileName);
    return paths;
}

// The file a changing statement writes: the first one it names.
QString writtenPath(const QString &folder, const TranslatedStatement &statement)
{
    if (statement.kind == TranslatedStatement::Kind::Select || statement.tables.isEmpty())
        return QString();
    return resolveTableFile(folder, statement.tables.first().fileName);
}

// A failed translated statement as the user should read it: SQL errors in German with the
// files named as written, locks, full disks, read-only or damaged files naming their file.
[[noreturn]] void failStatement(const EngineError &error, const QString &folder, const TranslatedStatement &statement)
{
    const int primary = error.sqliteCode() & 0xff;
    if ((primary == SQLITE_ERROR || primary == SQLITE_AUTH) && !isRefusedValueMessage(error.message()))
        throw EngineError(germanStatementError(error.message(), statement), error.sqliteCode());
    if (primary == SQLITE_ERROR || error.sqliteCode() == 0)
        throw error;
    throw failureNamingFile(error, tablePaths(folder, statement), writtenPath(folder, statement));
}

// While a translated statement is prepared and run, it may reach only the data tables of the
// files it names (and the result table): not the metadata, not SQLite's own tables.
class StatementScope
{
public:
    StatementScope(SqliteConnection &connection, const TranslatedStatement &statement, bool intoResult)
        : m_db(connection.handle()), m_intoResult(intoResult)
    {
        for (const SqlTableRef &table : statement.tables)
            m_schemas.insert(table.schema.toLower());
        m_ddl = statement.kind == TranslatedStatement::Kind::CreateTable || statement.kind == TranslatedStatement::Kind::DropTable
            || statement.kind == TranslatedStatement::Kind::AlterTable || statement.kind == TranslatedStatement::Kind::Other;
        sqlite3_set_authorizer(m_db, &StatementScope::authorize, this);
    }
    ~StatementScope() { sqlite3_set_authorizer(m_db, nullptr, nullptr); }
    StatementScope(const StatementScope &) = delete;
    StatementScope &operator=(const StatementScope &) = delete;

private:
    static int authorize(void *self, int action, const char *first, const char *second, const char *database, const char *)
    {
        const auto *scope = static_cast<const StatementScope *>(self);
        const QString schema = QString::fromUtf8(database ? database : "").toLower();
        const bool named = scope->m_schemas.contains(schema);
        const auto isData = [](const char *table) { return table && qstrcmp(table, kDataTable) == 0; };
        // Changing a structure reads and writes SQLite's catalog of that file.
        const bool catalog = first && (qstrcmp(first, "sqlite_master") == 0 || qstrcmp(first, "sqlite_schema") == 0
                                       || qstrcmp(first, "sqlite_temp_master") == 0);
        const bool catalogOfNamed = catalog && (named || schema == QLatin1String("temp"));
        switch (action) {
        case SQLITE_SELECT:
        case SQLITE_FUNCTION:
        case SQLITE_RECURSIVE:
            return SQLITE_OK;
        case SQLITE_READ:
        case SQLITE_UPDATE:
        case SQLITE_INSERT:
        case SQLITE_DELETE:
            if (named && isData(first))
                return SQLITE_OK;
            if (action == SQLITE_INSERT && scope->m_intoResult && schema == QLatin1String("main") && isData(first))
                return SQLITE_OK;
            return scope->m_ddl && catalogOfNamed ? SQLITE_OK : SQLITE_DENY;
        case SQLITE_CREATE_TABLE:
        case SQLITE_DROP_TABLE:
            return scope->m_ddl && named && isData(first) ? SQLITE_OK : SQLITE_DENY;
        case SQLITE_ALTER_TABLE:
            return scope->m_ddl && scope->m_schemas.contains(QString::fromUtf8(first ? first : "").toLower()) && isData(second)
                ? SQLITE_OK
                : SQLITE_DENY;
        case SQLITE_CREATE_INDEX:
        case SQLITE_DROP_INDEX:
        case SQLITE_REINDEX:
            return scope->m_ddl && named ? SQLITE_OK : SQLITE_DENY;
        default:
            return SQLITE_DENY;
        }
    }

    sqlite3 *m_db;
    QSet<QString> m_schemas;
    bool m_ddl = false;
    bool m_intoResult = false;
};

// Attaches the files a statement uses; every file must exist except the one it creates.
void attachTables(SqliteConnection &connection, const QString &folder, const TranslatedStatement &statement)
{
    if (statement.tables.size() > kMaxAttachedTables)
        throw EngineError(QStringLiteral("Eine SQL-Anweisung kann höchstens %1 Tabellen verwenden (hier: %2).")
                              .arg(kMaxAttachedTables)
                              .arg(statement.tables.size()));
    for (int i = 0; i < statement.tables.size(); ++i) {
        const SqlTableRef &table = statement.tables.at(i);
        const QString path = resolveTableFile(folder, table.fileName);
        const bool creates = statement.kind == TranslatedStatement::Kind::CreateTable && i == 0;
        if (creates && QFileInfo::exists(path))
            throw EngineError(QStringLiteral("Die Tabelle \"%1\" existiert bereits.").arg(table.fileName));
        if (!creates && !QFileInfo(path).isFile())
            throw EngineError(QStringLiteral("Die Tabelle \"%1\" wurde nicht gefunden.").arg(table.fileName));
        try {
            connection.exec(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schemaName(table)), {path});
            if (!creates) {
                const QString stored = connection.metaValue(QStringLiteral("password_hash"), table.schema);
                if (!stored.isEmpty())
                    Table(path).checkAccess();
            }
        } catch (const EngineError &error) {
            if (error.sqliteCode() == 0)
                throw;
            throw failureNamingFile(error, {path}, path);
        }
    }
}

void detachTables(SqliteConnection &connection, const TranslatedStatement &statement)
{
    for (const SqlTableRef &table : statement.tables)
        sqlite3_exec(connection.handle(), QStringLiteral("DETACH DATABASE %1").arg(table.schema).toUtf8().constData(),
                     nullptr, nullptr, nullptr);
}

QString withoutTrailingSemicolon(QString sql)
{
    sql = sql.trimmed();
    while (sql.endsWith(QLatin1Char(';')))
        sql = sql.left(sql.size() - 1).trimmed();
    return sql;
}

// Declared type of a result column taken from its origin column; empty for an expression.
QString originColumnType(const SqliteStatement &select, int column)
{
    const auto field = FieldDef::fromDeclaredType(QString(), select.columnDeclaredType(column));
    return field ? field->columnType() : QString();
}

// Gives expression columns (stored untyped) the type of their values, rebuilding the table.
void typeExpressionColumns(SqliteConnection &connection, const QStringList &names, const QStringList &types)
{
    if (!types.contains(QString()))
        return;
    const QString table = QLatin1String(kDataTable);
    QStringList columns;
    for (int i = 0; i < names.size(); ++i) {
        QString type = types.at(i);
        if (type.isEmpty()) {
            const QString column = quoteIdentifier(names.at(i));
            const QString kind = connection.queryValue(QStringLiteral("SELECT typeof(%1) FROM %2 WHERE %1 IS NOT NULL LIMIT 1")
                                                           .arg(column, table)).toString();
            if (kind == QLatin1String("integer")) {
                type = QStringLiteral("INTEGER");
            } else if (kind == QLatin1String("real")) {
                type = QStringLiteral("FLOAT");
            } else {
                const int longest = connection.queryValue(QStringLiteral("SELECT max(length(%1)) FROM %2").arg(column, table)).toInt();
                type = longest > 255 ? FieldDef(QString(), FieldType::Memo, 1).columnType()
                                     : QStringLiteral("CHAR(%1)").arg(qMax(1, longest));
            }
        }
        columns.append(quoteIdentifier(names.at(i)) + QLatin1Char(' ') + type);
    }
    connection.exec(QStringLiteral("CREATE TABLE main.typisiert (%1)").arg(columns.join(QLatin1String(", "))));
    connection.exec(QStringLiteral("INSERT INTO main.typisiert SELECT * FROM main.%1 ORDER BY rowid").arg(table));
    connection.exec(QStringLiteral("DROP TABLE main.%1").arg(table));
    connection.exec(QStringLiteral("ALTER TABLE main.typisiert RENAME TO %1").arg(table));
}

} // namespace

Query::Query() { setReadOnly(true); }
Query::Query(const QString &folder) : Query() { m_folder = folder; }
Query::~Query() { close(); }

void Query::setFolder(const QString &folder)
{
    close();
    m_folder = folder;
}

QString Query::queryFolder() const { return m_folder; }

void Query::setSql(const QString &sql)
{
    close();
    m_sql = sql;
}

QString Query::sql() const { return m_sql; }
int Query::rowCount() const { return isActive() ? recordCount() : m_rowsAffected; }

std::shared_ptr<SqliteConnection> Query::openConnection()
{
    setReadOnly(true);
    const TranslatedStatement statement = translateSql(m_sql, FolderSchemaLookup(m_folder));
    if (statement.kind != TranslatedStatement::Kind::Select)
        throw EngineError(QStringLiteral("Nur eine SELECT-Anweisung liefert eine Ergebnismenge."));
    auto connection = SqliteConnection::openTemporary();
    attachTables(*connection, m_folder, statement);
    try {
        const QString select = withoutTrailingSemicolon(statement.sql);
        QStringList names;
        QStringList types;
        {
            const StatementScope scope(*connection, statement, false);
            SqliteStatement probe(connection->handle(), select);
            QSet<QString> used;
            for (int i = 0; i < probe.columnCount(); ++i) {
                QString name = probe.columnName(i);
                if (name.isEmpty())
                    name = QStringLiteral("Feld%1").arg(i + 1);
                const QString base = name;
                for (int n = 1; used.contains(name.toLower()); ++n)
                    name = base + QLatin1Char('_') + QString::number(n);
                used.insert(name.toLower());
                names.append(name);
                types.append(originColumnType(probe, i));
            }
        }
        QStringList columns;
        for (int i = 0; i < names.size(); ++i)
            columns.append((quoteIdentifier(names.at(i)) + QLatin1Char(' ') + types.at(i)).trimmed());
        connection->exec(QStringLiteral("CREATE TABLE main.%1 (%2)").arg(QLatin1String(kDataTable), columns.join(QLatin1String(", "))));
        {
            // The ORDER BY of the select becomes the physical (rowid) order of the result.
            const StatementScope scope(*connection, statement, true);
            connection->exec(QStringLiteral("INSERT INTO main.%1 %2").arg(QLatin1String(kDataTable), select), {});
        }
        typeExpressionColumns(*connection, names, types);
    } catch (const EngineError &error) {
        detachTables(*connection, statement);
        failStatement(error, m_folder, statement);
    } catch (...) {
        detachTables(*connection, statement);
        throw;
    }
    detachTables(*connection, statement);
    return connection;
}

int Query::execSql()
{
    close();
    const TranslatedStatement statement = translateSql(m_sql, FolderSchemaLookup(m_folder));
    const QString created = statement.kind == TranslatedStatement::Kind::CreateTable && !statement.tables.isEmpty()
        ? resolveTableFile(m_folder, statement.tables.first().fileName)
        : QString();
    const bool creates = !created.isEmpty() && !QFileInfo::exists(created);
    // A table the statement was to create does not stay behind empty when it fails.
    const auto removeCreated = [&] {
        if (creates)
            Table(created).remove();
    };
    auto connection = SqliteConnection::openTemporary();
    try {
        attachTables(*connection, m_folder, statement);
    } catch (...) {
        connection.reset();
        removeCreated();
        throw;
    }
    int changes = 0;
    try {
        WriteTransaction transaction(*connection);
        {
            const StatementScope scope(*connection, statement, false);
            changes = connection->exec(withoutTrailingSemicolon(statement.sql), {});
            for (const QString &following : statement.followingSql)
                connection->exec(withoutTrailingSemicolon(following), {});
        }
        if (statement.kind == TranslatedStatement::Kind::CreateTable && !statement.tables.isEmpty())
            connection->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.%2 (key TEXT PRIMARY KEY, value TEXT)")
                                 .arg(schemaName(statement.tables.first()), QLatin1String(kMetaTable)));
        transaction.commit();
        if (statement.kind == TranslatedStatement::Kind::CreateTable || statement.kind == TranslatedStatement::Kind::DropTable
            || statement.kind == TranslatedStatement::Kind::AlterTable)
            changes = 0;
    } catch (const EngineError &error) {
        detachTables(*connection, statement);
        connection.reset();
        removeCreated();
        failStatement(error, m_folder, statement);
    } catch (...) {
        detachTables(*connection, statement);
        connection.reset();
        removeCreated();
        throw;
    }
    detachTables(*connection, statement);
    if (statement.kind == TranslatedStatement::Kind::DropTable && !statement.tables.isEmpty())
        Table(m_folder, statement.tables.first().fileName).remove();
    m_rowsAffected = changes;
    return changes;
}

FieldDefs FolderSchemaLookup::fieldsOf(const QString &tableFile) const
{
    const QString key = tableFile.toLower();
    auto cached = m_cache.constFind(key);
    if (cached != m_cache.constEnd())
        return *cached;
    const Table table(m_folder, tableFile);
    const FieldDefs fields = table.exists() ? table.fieldDefs() : FieldDefs();
    m_cache.insert(key, fields);
    return fields;
}

QStringList FolderSchemaLookup::fieldNames(const QString &tableFile) const
{
    QStringList names;
    for (const FieldDef &field : fieldsOf(tableFile))
        names.append(field.name);
    return names;
}

SqlFieldType FolderSchemaLookup::fieldType(const QString &tableFile, const QString &field) const
{
    const FieldDefs fields = fieldsOf(tableFile);
    const int index = indexOfField(fields, field);
    return index < 0 ? SqlFieldType::Unknown : sqlFieldType(fields.at(index).type);
}

int FolderSchemaLookup::fieldSize(const QString &tableFile, const QString &field) const
{
    const FieldDefs fields = fieldsOf(tableFile);
    const int index = indexOfField(fields, field);
    return index >= 0 && fields.at(index).type == FieldType::Text ? fields.at(index).size : 0;
}

} // namespace engine
