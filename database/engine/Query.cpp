#include "Query.h"

#include "QueryResult.h"
#include "SqliteConnection.h"
#include "StorageConventions.h"
#include "Table.h"

#include <QFileInfo>

namespace engine {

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
    setResultLayout({}, {});
    auto connection = SqliteConnection::openTemporary();
    const TranslatedStatement statement = translateSql(m_sql, ConnectionSchemaLookup(*connection, m_folder));
    if (statement.kind != TranslatedStatement::Kind::Select)
        throw EngineError(QStringLiteral("Nur eine SELECT-Anweisung liefert eine Ergebnismenge."));
    attachTables(*connection, m_folder, statement);
    try {
        const QString select = withoutTrailingSemicolon(statement.sql);
        ResultColumns result;
        {
            const StatementScope scope(*connection, statement, false);
            result = describeResult(*connection, select);
        }
        const QStringList &names = result.names;
        const QStringList &types = result.types;
        // Fields of the table read as they are: the result is a view on the table, ordered
        // by its own terms; anything else is copied into a result table.
        if (statement.singleTable && !types.contains(QString())) {
            openAsView(*connection, *statement.singleTable, names);
            return connection;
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

// The view's rowid is the table's, so that the data set reads records by key; the order
// terms become hidden columns it orders by.
void Query::openAsView(SqliteConnection &connection, const TranslatedStatement::SingleTable &select,
                       const QStringList &names)
{
    QStringList columns = {QStringLiteral("rowid")};
    for (const QString &name : names)
        columns.append(quoteIdentifier(name));
    QStringList expressions = {select.alias + QLatin1String(".rowid"), select.items};
    QStringList hidden = {QStringLiteral("rowid")};
    QStringList order;
    for (int i = 0; i < select.orderTerms.size(); ++i) {
        QString term = select.orderTerms.at(i);
        QString direction;
        for (const QLatin1String suffix : {QLatin1String(" DESC"), QLatin1String(" ASC")}) {
            if (term.endsWith(suffix)) {
                term.chop(suffix.size());
                direction = suffix;
            }
        }
        const QString column = QStringLiteral("engine_ordnung_%1").arg(i + 1);
        columns.append(column);
        expressions.append(term);
        hidden.append(column);
        order.append(column + direction);
    }
    QString sql = QStringLiteral("CREATE TEMP VIEW %1 (%2) AS SELECT %3 FROM %4")
                      .arg(QLatin1String(kDataTable), columns.join(QLatin1String(", ")),
                           expressions.join(QLatin1String(", ")), select.from);
    if (!select.where.isEmpty())
        sql += QStringLiteral(" WHERE ") + select.where;
    connection.exec(sql);
    setResultLayout(hidden, order, !select.where.isEmpty());
}

int Query::execSql()
{
    close();
    auto connection = SqliteConnection::openTemporary();
    const TranslatedStatement statement = translateSql(m_sql, ConnectionSchemaLookup(*connection, m_folder));
    const QString created = statement.kind == TranslatedStatement::Kind::CreateTable && !statement.tables.isEmpty()
        ? resolveTableFile(m_folder, statement.tables.first().fileName)
        : QString();
    const bool creates = !created.isEmpty() && !QFileInfo::exists(created);
    // A table the statement was to create does not stay behind empty when it fails.
    const auto removeCreated = [&] {
        if (creates)
            Table(created).remove();
    };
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
