#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct sqlite3;

namespace engine {

// Field types of the dialect as the translator needs them.
enum class SqlFieldType { Unknown, Text, Memo, Timestamp, Date, Time, Boolean, Integer, Float };

// What the translator may ask about the tables of the folder a statement runs in. Fields are
// named without regard to case; a field the table lacks has type Unknown and size 0.
class SqlSchemaLookup
{
public:
    virtual ~SqlSchemaLookup() = default;
    // Fields of a table file in order ("adressen.db"); empty when the file does not exist.
    virtual QStringList fieldNames(const QString &tableFile) const = 0;
    virtual SqlFieldType fieldType(const QString &tableFile, const QString &field) const = 0;
    // Declared size of a CHAR(n) field; 0 when unknown. Texts written by INSERT and UPDATE
    // are cut to it.
    virtual int fieldSize(const QString &tableFile, const QString &field) const { return 0; }
    // The schema name the file is attached as; empty to let the translator number them
    // (t0, t1, ...). A run of statements on one connection keeps each file's name.
    virtual QString schemaFor(const QString &tableFile) const { return {}; }
    // The field's name as the table declares it; empty when the table has no such field.
    virtual QString fieldName(const QString &tableFile, const QString &field) const
    {
        for (const QString &name : fieldNames(tableFile)) {
            if (name.compare(field, Qt::CaseInsensitive) == 0)
                return name;
        }
        return {};
    }
};

// A table file a statement uses, and the schema name under which it must be attached.
struct SqlTableRef {
    QString fileName; // as written, with ".db" added when missing: "adressen.db"
    QString schema;   // "t0", "t1", ... (the data table is then <schema>.daten)
};

struct TranslatedStatement {
    enum class Kind { Select, Insert, Update, Delete, AlterTable, CreateTable, DropTable, Other };
    Kind kind = Kind::Other;
    QString sql;                // SQLite text, exactly one statement
    QList<SqlTableRef> tables;  // files to attach before running it
    // Further statements to run after sql, in the same transaction: an ALTER TABLE with
    // several ADD/DROP clauses yields one SQLite ALTER TABLE per clause.
    QStringList followingSql;

    // A SELECT of one table file without DISTINCT, grouping or compound parts, in pieces, so
    // that its rows can be read from the table itself instead of from a copy of the result.
    struct SingleTable {
        QString from;           // "t0.daten AS H"
        QString alias;          // "H"
        QString items;          // the select list
        QString where;          // the condition; empty when there is none
        QStringList orderTerms; // each with its ASC or DESC
    };
    std::optional<SingleTable> singleTable = std::nullopt;
    // Table aliases of the statement (lower case) and the files they stand for, so that
    // messages can name the file the user wrote.
    QHash<QString, QString> aliases;
};

// How deeply parentheses, function calls, operators and sub-selects may nest.
inline constexpr int kMaxSqlNesting = 100;

// Translates one statement of the suite's local SQL dialect (see the translator's tests) to
// SQLite. Throws EngineError with a German message on a syntax it does not accept. Never
// returns more than one statement: a ";" followed by another statement is an error.
// CreateTable: sql creates <schema>.daten in the (new) attached file; the engine adds its
// metadata. DropTable: sql drops <schema>.daten; the engine then deletes the file.
TranslatedStatement translateSql(const QString &dialectSql, const SqlSchemaLookup &schema);

// The dialect's string literal for a text a user typed ("a""b" for a"b), so that a statement
// built from it searches for the text itself.
QString dialectStringLiteral(const QString &text);

// Installs on a connection what translated statements rely on: case-sensitive LIKE,
// umlaut-aware lower()/upper(), the German collation and any helper functions.
void prepareSqlConnection(sqlite3 *db);

} // namespace engine
