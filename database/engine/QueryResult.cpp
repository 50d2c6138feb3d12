#include "QueryResult.h"

#include "SqlErrorText.h"
#include "SqlFieldValues.h"
#include "SqliteConnection.h"
#include "StorageConventions.h"
#include "Table.h"
#include "TableGroup.h"

#include <QFileInfo>
#include <QSet>
#include <sqlite3.h>

namespace engine {

namespace {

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

} // namespace

namespace {

constexpr int kMaxAttachedTables = 10;

} // namespace

QString schemaName(const SqlTableRef &table)
{
    const auto plain = [](const QString &name) {
        if (name.isEmpty() || name.front().isDigit())
            return false;
        for (const QChar c : name) {
            if (!(c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'_')))
                return false;
        }
        return true;
    };
    if (!plain(table.schema))
        throw EngineError(QStringLiteral("Ungültiger Schemaname \"%1\".").arg(table.schema));
    return table.schema;
}

namespace {

void attachTable(SqliteConnection &connection, const QString &folder, const SqlTableRef &table, bool creates)
{
    if (sqlite3_db_filename(connection.handle(), table.schema.toUtf8().constData()))
        return; // attached already
    const QString path = resolveTableFile(folder, table.fileName);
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

} // namespace

void attachTables(SqliteConnection &connection, const QString &folder, const TranslatedStatement &statement)
{
    if (statement.tables.size() > kMaxAttachedTables)
        throw EngineError(QStringLiteral("Eine SQL-Anweisung kann höchstens %1 Tabellen verwenden (hier: %2).")
                              .arg(kMaxAttachedTables)
                              .arg(statement.tables.size()));
    for (int i = 0; i < statement.tables.size(); ++i)
        attachTable(connection, folder, statement.tables.at(i), statement.kind == TranslatedStatement::Kind::CreateTable && i == 0);
}

struct ConnectionSchemaLookup::Fields {
    QStringList names;
    QHash<QString, FieldDef> byName; // in lower case
    const FieldDef *find(const QString &name) const
    {
        auto found = byName.constFind(name.toLower());
        return found == byName.constEnd() ? nullptr : &*found;
    }
};

ConnectionSchemaLookup::ConnectionSchemaLookup(SqliteConnection &connection, const QString &folder)
    : m_connection(connection), m_folder(folder)
{
}

ConnectionSchemaLookup::~ConnectionSchemaLookup() = default;

QString ConnectionSchemaLookup::schemaFor(const QString &tableFile) const
{
    const QString key = tableFile.toLower();
    auto known = m_schemas.constFind(key);
    if (known == m_schemas.constEnd())
        known = m_schemas.insert(key, QStringLiteral("t%1").arg(m_schemas.size()));
    return *known;
}

const ConnectionSchemaLookup::Fields *ConnectionSchemaLookup::fieldsOf(const QString &tableFile) const
{
    const QString key = tableFile.toLower();
    auto known = m_fields.constFind(key);
    if (known != m_fields.constEnd())
        return known->get();
    auto fields = std::make_shared<Fields>();
    if (!QFileInfo(resolveTableFile(m_folder, tableFile)).isFile())
        return m_fields.insert(key, fields)->get();
    if (!m_schemas.contains(key) && m_schemas.size() >= kMaxAttachedTables) {
        // One more than a statement may use: answered from the file, the translator refuses it.
        for (const FieldDef &field : Table(m_folder, tableFile).fieldDefs()) {
            fields->names.append(field.name);
            fields->byName.insert(field.name.toLower(), field);
        }
        return m_fields.insert(key, fields)->get();
    }
    {
        const SqlTableRef table{tableFile, schemaFor(tableFile)};
        attachTable(m_connection, m_folder, table, false);
        SqliteStatement info(m_connection.handle(), QStringLiteral("PRAGMA %1.table_info(%2)")
                                                         .arg(table.schema, QLatin1String(kDataTable)));
        while (info.step()) {
            const QString name = info.column(1).toString();
            const auto field = FieldDef::fromDeclaredType(name, info.column(2).toString());
            fields->names.append(name);
            fields->byName.insert(name.toLower(), field ? *field : FieldDef(name, FieldType::Memo, 1));
        }
    }
    return m_fields.insert(key, fields)->get();
}

QStringList ConnectionSchemaLookup::fieldNames(const QString &tableFile) const { return fieldsOf(tableFile)->names; }

SqlFieldType ConnectionSchemaLookup::fieldType(const QString &tableFile, const QString &field) const
{
    const FieldDef *found = fieldsOf(tableFile)->find(field);
    return found ? sqlFieldType(found->type) : SqlFieldType::Unknown;
}

QString ConnectionSchemaLookup::fieldName(const QString &tableFile, const QString &field) const
{
    const FieldDef *found = fieldsOf(tableFile)->find(field);
    return found ? found->name : QString();
}

int ConnectionSchemaLookup::fieldSize(const QString &tableFile, const QString &field) const
{
    const FieldDef *found = fieldsOf(tableFile)->find(field);
    return found && found->type == FieldType::Text ? found->size : 0;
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

namespace {

// Declared type of a result column taken from its origin column; empty for an expression.
QString originColumnType(const SqliteStatement &select, int column)
{
    const auto field = FieldDef::fromDeclaredType(QString(), select.columnDeclaredType(column));
    return field ? field->columnType() : QString();
}

} // namespace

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


[[noreturn]] void failStatement(const EngineError &error, const QString &folder, const TranslatedStatement &statement)
{
    const int primary = error.sqliteCode() & 0xff;
    if ((primary == SQLITE_ERROR || primary == SQLITE_AUTH) && !isRefusedValueMessage(error.message()))
        throw EngineError(germanStatementError(error.message(), statement), error.sqliteCode());
    if (primary == SQLITE_ERROR || error.sqliteCode() == 0)
        throw error;
    throw failureNamingFile(error, tablePaths(folder, statement), writtenPath(folder, statement));
}

StatementScope::StatementScope(SqliteConnection &connection, const TranslatedStatement &statement, bool intoResult,
                               const QStringList &alsoRead)
: m_db(connection.handle()), m_alsoRead(alsoRead), m_intoResult(intoResult)
{
    for (const SqlTableRef &table : statement.tables)
        m_schemas.insert(table.schema.toLower());
    m_ddl = statement.kind == TranslatedStatement::Kind::CreateTable || statement.kind == TranslatedStatement::Kind::DropTable
        || statement.kind == TranslatedStatement::Kind::AlterTable || statement.kind == TranslatedStatement::Kind::Other;
    sqlite3_set_authorizer(m_db, &StatementScope::authorize, this);
}

StatementScope::~StatementScope() { sqlite3_set_authorizer(m_db, nullptr, nullptr); }

bool StatementScope::alsoReadable(const QString &schema, const char *table) const
{
    return m_alsoRead.contains(schema + QLatin1Char('.') + QString::fromUtf8(table ? table : "").toLower());
}

int StatementScope::authorize(void *self, int action, const char *first, const char *second, const char *database, const char *)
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
        if ((named && isData(first)) || (action == SQLITE_READ && scope->alsoReadable(schema, first)))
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

ResultColumns describeResult(SqliteConnection &connection, const QString &select)
{
    return describeResult(SqliteStatement(connection.handle(), select));
}

ResultColumns describeResult(const SqliteStatement &probe)
{
    ResultColumns result;
    QSet<QString> used;
    for (int i = 0; i < probe.columnCount(); ++i) {
        QString name = probe.columnName(i);
        if (name.isEmpty())
            name = QStringLiteral("Feld%1").arg(i + 1);
        const QString base = name;
        for (int n = 1; used.contains(name.toLower()); ++n)
            name = base + QLatin1Char('_') + QString::number(n);
        used.insert(name.toLower());
        result.names.append(name);
        result.types.append(originColumnType(probe, i));
    }
    return result;
}

bool readsSortIndexRowByRow(SqliteConnection &connection, const QString &sql, const QVariantList &values)
{
    SqliteStatement plan(connection.handle(), QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    plan.bindAll(values);
    while (plan.step()) {
        const QString detail = plan.column(3).toString();
        if (detail.contains(QLatin1String("USING INDEX daten_sortierung_")))
            return true; // not "USING COVERING INDEX"
    }
    return false;
}

QStringList unindexedOrder(const QStringList &orderTerms)
{
    QStringList terms;
    for (const QString &term : orderTerms)
        terms.append(QLatin1Char('+') + term);
    return terms;
}

} // namespace engine
