#pragma once

#include "SqlTranslator.h"

#include <QString>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <memory>
#include <QVariantList>

// What a query result and a copy of it share: attaching the statement's table files, the
// names and types of the result's columns. Engine-internal.
struct sqlite3;

namespace engine {

class EngineError;
class SqliteConnection;
class SqliteStatement;

// The schema a statement's table file is attached as; refuses anything but a plain name.
QString schemaName(const SqlTableRef &table);

// A failed translated statement as the user should read it: SQL errors in German with the
// files named as written, locks, full disks, read-only or damaged files naming their file.
[[noreturn]] void failStatement(const EngineError &error, const QString &folder, const TranslatedStatement &statement);

// While a translated statement is prepared and run, it may reach only the data tables of the
// files it names (and, when it writes a result, the result table): not the metadata, not
// SQLite's own tables.
class StatementScope
{
public:
    // `alsoRead`: further tables it may read, as "schema.table" in lower case (the candidates
    // a search index found, for instance).
    StatementScope(SqliteConnection &connection, const TranslatedStatement &statement, bool intoResult,
                   const QStringList &alsoRead = {});
    ~StatementScope();
    StatementScope(const StatementScope &) = delete;
    StatementScope &operator=(const StatementScope &) = delete;

private:
    static int authorize(void *self, int action, const char *first, const char *second, const char *database, const char *);
    bool alsoReadable(const QString &schema, const char *table) const;

    sqlite3 *m_db;
    QSet<QString> m_schemas;
    QStringList m_alsoRead;
    bool m_ddl = false;
    bool m_intoResult = false;
};

// Attaches the files a statement uses that are not attached yet; every file must exist except
// the one it creates.
void attachTables(SqliteConnection &connection, const QString &folder, const TranslatedStatement &statement);

// The translator's questions answered over the connection the statement will run on: a table
// file is attached when first asked about (with the checks of attachTables), so that SQLite
// reads its structure once. Schema names t0, t1, ... in the order the files come up.
class ConnectionSchemaLookup : public SqlSchemaLookup
{
public:
    ConnectionSchemaLookup(SqliteConnection &connection, const QString &folder);
    ~ConnectionSchemaLookup() override;
    QStringList fieldNames(const QString &tableFile) const override;
    SqlFieldType fieldType(const QString &tableFile, const QString &field) const override;
    int fieldSize(const QString &tableFile, const QString &field) const override;
    QString fieldName(const QString &tableFile, const QString &field) const override;
    QString schemaFor(const QString &tableFile) const override;

private:
    struct Fields;
    const Fields *fieldsOf(const QString &tableFile) const;

    SqliteConnection &m_connection;
    QString m_folder;
    mutable QHash<QString, QString> m_schemas; // lower-case file name -> schema
    mutable QHash<QString, std::shared_ptr<Fields>> m_fields;
};
void detachTables(SqliteConnection &connection, const TranslatedStatement &statement);

QString withoutTrailingSemicolon(QString sql);

// Column names of a result, made unique ("Feld<n>" for a nameless one), with the declared
// type of the column each comes from; empty types for expressions.
struct ResultColumns {
    QStringList names;
    QStringList types;
};
ResultColumns describeResult(SqliteConnection &connection, const QString &select);
ResultColumns describeResult(const SqliteStatement &prepared);

// Gives the expression columns of main.daten the type of their values, rebuilding the table.
void typeExpressionColumns(SqliteConnection &connection, const QStringList &names, const QStringList &types);

// An ORDER BY of sort keys reads a sort index when one fits. That pays when the index answers
// the statement by itself; when each row must still be fetched from the table in the index's
// order, one pass through the table and a sort are far quicker. True when the statement's
// plan reads a sort index row by row from the table.
bool readsSortIndexRowByRow(SqliteConnection &connection, const QString &sql, const QVariantList &values = {});
// The same order terms, kept from using an index ("+" before each).
QStringList unindexedOrder(const QStringList &orderTerms);

} // namespace engine
