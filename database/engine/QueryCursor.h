#pragma once

#include "FieldDef.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace engine {

class SqliteConnection;
class SqliteStatement;
struct TranslatedStatement;

// The rows of a SELECT of local SQL read once, front to back, straight from the tables: no
// copy of the result and no keys, for output that passes the rows on (the command line).
// Field names are those a Query of the statement has; each value reads as the Query's
// asString() reads it. A column that is an expression has no declared type: its values read
// as what they are (text, a whole number, a German decimal).
class QueryCursor
{
public:
    QueryCursor(const QString &folder, const QString &sql);
    ~QueryCursor();
    QueryCursor(const QueryCursor &) = delete;
    QueryCursor &operator=(const QueryCursor &) = delete;

    QStringList fieldNames() const { return m_names; }
    // Steps to the next row; false after the last.
    bool next();
    int columnCount() const { return int(m_names.size()); }
    QString text(int column) const;
    // The text of the column appended as UTF-8.
    void appendText(int column, QByteArray &out) const;

private:
    friend class SqlBatch;
    // On a connection that has the statement's tables attached already.
    QueryCursor(std::shared_ptr<SqliteConnection> connection, const TranslatedStatement &statement, bool ownsTables);
    void prepare(const TranslatedStatement &statement);

    std::shared_ptr<SqliteConnection> m_connection;
    std::unique_ptr<TranslatedStatement> m_statement; // its tables are detached at the end
    std::unique_ptr<SqliteStatement> m_select;
    QStringList m_names;
    QList<std::optional<FieldDef>> m_fields;
};

} // namespace engine
