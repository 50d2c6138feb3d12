#include "Query.h"

#include "SqliteConnection.h"
#include "StorageConventions.h"
#include "Table.h"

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
        connection.exec(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schemaName(table)), {path});
        if (!creates) {
            const QString stored = connection.metaValue(QStringLiteral("password_hash"), table.schema);
            if (!stored.isEmpty())
                Table(path).checkAccess();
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
    setResultLayout({}, {});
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
        // The ORDER BY of the select becomes the physical (rowid) order of the result.
        connection->exec(QStringLiteral("INSERT INTO main.%1 %2").arg(QLatin1String(kDataTable), select), {});
        typeExpressionColumns(*connection, names, types);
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
    setResultLayout(hidden, order);
}

int Query::execSql()
{
    close();
    const TranslatedStatement statement = translateSql(m_sql, FolderSchemaLookup(m_folder));
    auto connection = SqliteConnection::openTemporary();
    attachTables(*connection, m_folder, statement);
    int changes = 0;
    try {
        WriteTransaction transaction(*connection);
        changes = connection->exec(withoutTrailingSemicolon(statement.sql), {});
        for (const QString &following : statement.followingSql)
            connection->exec(withoutTrailingSemicolon(following), {});
        if (statement.kind == TranslatedStatement::Kind::CreateTable && !statement.tables.isEmpty())
            connection->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.%2 (key TEXT PRIMARY KEY, value TEXT)")
                                 .arg(schemaName(statement.tables.first()), QLatin1String(kMetaTable)));
        transaction.commit();
        if (statement.kind == TranslatedStatement::Kind::CreateTable || statement.kind == TranslatedStatement::Kind::DropTable
            || statement.kind == TranslatedStatement::Kind::AlterTable)
            changes = 0;
    } catch (...) {
        detachTables(*connection, statement);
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
