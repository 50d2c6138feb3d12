#include "QueryCursor.h"

#include "FieldValue.h"
#include "Query.h"
#include "QueryResult.h"
#include "SqliteConnection.h"

#include <sqlite3.h>

namespace engine {

QueryCursor::QueryCursor(const QString &folder, const QString &sql)
{
    m_connection = SqliteConnection::openTemporary();
    const TranslatedStatement statement = translateSql(sql, ConnectionSchemaLookup(*m_connection, folder));
    if (statement.kind != TranslatedStatement::Kind::Select)
        throw EngineError(QStringLiteral("Nur eine SELECT-Anweisung liefert eine Ergebnismenge."));
    attachTables(*m_connection, folder, statement);
    m_statement = std::make_unique<TranslatedStatement>(statement);
    try {
        prepare(statement);
    } catch (const EngineError &error) {
        failStatement(error, folder, statement);
    }
}

QueryCursor::QueryCursor(std::shared_ptr<SqliteConnection> connection, const TranslatedStatement &statement, bool ownsTables)
    : m_connection(std::move(connection))
{
    if (ownsTables)
        m_statement = std::make_unique<TranslatedStatement>(statement);
    prepare(statement);
}

QueryCursor::~QueryCursor()
{
    m_select.reset();
    if (m_statement)
        detachTables(*m_connection, *m_statement);
}

void QueryCursor::prepare(const TranslatedStatement &statement)
{
    const StatementScope scope(*m_connection, statement, false);
    QString select = withoutTrailingSemicolon(statement.sql);
    // Prepared once for its columns and its rows: a short statement's run is mostly preparing.
    auto prepared = std::make_unique<SqliteStatement>(m_connection->handle(), select);
    const ResultColumns columns = describeResult(*prepared);
    m_names = columns.names;
    for (int i = 0; i < columns.names.size(); ++i)
        m_fields.append(FieldDef::fromDeclaredType(columns.names.at(i), columns.types.at(i)));
    // Every row is read: along a sort index only when it answers the statement by itself.
    if (statement.singleTable && !statement.singleTable->orderTerms.isEmpty()
        && readsSortIndexRowByRow(*m_connection, select)) {
        const TranslatedStatement::SingleTable &parts = *statement.singleTable;
        select = QStringLiteral("SELECT ") + parts.items + QStringLiteral(" FROM ") + parts.from;
        if (!parts.where.isEmpty())
            select += QStringLiteral(" WHERE ") + parts.where;
        select += QStringLiteral(" ORDER BY ") + unindexedOrder(parts.orderTerms).join(QLatin1String(", "));
        prepared = std::make_unique<SqliteStatement>(m_connection->handle(), select);
    }
    m_select = std::move(prepared);
}

bool QueryCursor::next() { return m_select->step(); }

QString QueryCursor::text(int column) const
{
    sqlite3_stmt *select = m_select->handle();
    const std::optional<FieldDef> &field = m_fields.at(column);
    if (sqlite3_column_type(select, column) == SQLITE_TEXT && (!field || field->isText()))
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(select, column)),
                                 sqlite3_column_bytes(select, column));
    const QVariant stored = m_select->column(column);
    if (stored.isNull())
        return {};
    if (field)
        return fieldvalue::toText(*field, stored);
    switch (stored.metaType().id()) {
    case QMetaType::LongLong: return QString::number(stored.toLongLong());
    case QMetaType::Double: return fieldvalue::toText(FieldDef(QString(), FieldType::Float), stored);
    default: return stored.toString();
    }
}

void QueryCursor::appendText(int column, QByteArray &out) const
{
    sqlite3_stmt *select = m_select->handle();
    const int type = sqlite3_column_type(select, column);
    if (type == SQLITE_NULL)
        return;
    const std::optional<FieldDef> &field = m_fields.at(column);
    // Texts and whole numbers pass as SQLite holds them; the rest through the field's text.
    if ((type == SQLITE_TEXT && (!field || field->isText())) || (type == SQLITE_INTEGER && (!field || field->isInteger()))) {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(select, column));
        out.append(bytes, sqlite3_column_bytes(select, column));
        return;
    }
    out.append(text(column).toUtf8());
}

} // namespace engine
