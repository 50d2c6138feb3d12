#pragma once

#include "SqlTokenizer.h"
#include "SqlTranslator.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace engine {

// Recursive-descent parser of the local SQL dialect that writes the SQLite text while it
// parses. Expressions carry their field type, so that literals compared with timestamp,
// date, time and logical fields are turned into the stored form, and text operands get the
// dialect's blank semantics and German order.
class SqlParser
{
public:
    SqlParser(const QList<SqlToken> &tokens, const SqlSchemaLookup &schema);

    TranslatedStatement translate();

private:
    struct TableInScope {
        QString alias;    // as written, or the file's base name
        QString fileName; // empty for a derived table
    };
    struct Scope {
        QList<TableInScope> tables;
        const Scope *parent = nullptr;
        QStringList aliases; // result column names given with AS, as SQLite identifiers
    };
    struct Expr {
        enum class Form { Other, TextLiteral, NumberLiteral, Null, Column };
        Expr() = default;
        Expr(QString sqlText, SqlFieldType fieldType, Form exprForm = Form::Other, QString value = {},
             QString fieldName = {}, int literalPosition = 0)
            : sql(std::move(sqlText)), type(fieldType), form(exprForm), text(std::move(value)),
              field(std::move(fieldName)), position(literalPosition)
        {
        }
        QString sql;
        SqlFieldType type = SqlFieldType::Unknown;
        Form form = Form::Other;
        QString text;     // the value of a text or number literal
        QString field;    // the field a column reference names
        int position = 0; // of a literal, for messages
    };
    // A field a value is written to.
    struct Target {
        SqlFieldType type = SqlFieldType::Unknown;
        int size = 0;
        QString name;
    };
    using TargetTypes = QList<Target>;

    // Token cursor
    const SqlToken &peek(int ahead = 0) const;
    const SqlToken &take();
    bool acceptWord(const char *keyword);
    void expectWord(const char *keyword);
    bool acceptOperator(const char *op);
    void expectOperator(const char *op);
    [[noreturn]] void fail(const SqlToken &token, const QString &expected = QString()) const;
    void expectEndOfStatement();

    // Statements
    TranslatedStatement selectStatement();
    TranslatedStatement insertStatement();
    TranslatedStatement updateStatement();
    TranslatedStatement deleteStatement();
    TranslatedStatement createStatement();
    TranslatedStatement createTableStatement();
    TranslatedStatement createIndexStatement(bool unique);
    TranslatedStatement dropStatement();
    TranslatedStatement alterStatement();

    QString select(const Scope *outer, const TargetTypes *targets = nullptr);
    QString selectCore(const Scope *outer, const TargetTypes *targets, Scope &scope);
    QString selectItems(const Scope &scope, const TargetTypes *targets, QStringList *aliases = nullptr);
    QString selectItem(const Scope &scope, Target target);
    QString fromClause(Scope &scope);
    QString tableReference(Scope &scope);
    QString orderBy(const Scope &scope, bool compound);
    QString columnDefinition(const QString &fileName, QStringList *names);
    QString declaredType(const QString &fieldName);
    void requireField(const QString &fileName, const QString &field, int position);
    static qsizetype indexOfName(const QStringList &names, const QString &name);
    int findFromOfSelect(int itemsStart) const;

    // Tables
    QString tableFileName();
    QString attach(const QString &fileName);
    QString existingSchema(const QString &fileName);
    QString dataTable(const QString &fileName);
    QString optionalAlias(const QString &fileName);
    QStringList fieldNames(const QString &fileName);
    SqlFieldType fieldType(const QString &fileName, const QString &field);
    Target target(const QString &fileName, const QString &field);
    const TableInScope *findTable(const Scope &scope, const QString &qualifier) const;
    SqlFieldType typeOfColumn(const Scope &scope, const QString &qualifier, const QString &field);
    QString identifierName();

    // Expressions
    Expr expression(const Scope &scope);
    Expr disjunction(const Scope &scope);
    Expr conjunction(const Scope &scope);
    Expr negation(const Scope &scope);
    Expr comparison(const Scope &scope);
    Expr additive(const Scope &scope);
    Expr multiplicative(const Scope &scope);
    Expr concatenation(const Scope &scope);
    Expr unary(const Scope &scope);
    Expr primary(const Scope &scope);
    Expr parenthesized(const Scope &scope);
    Expr caseExpression(const Scope &scope);
    Expr columnReference(const Scope &scope);
    Expr functionCall(const Scope &scope);
    Expr castCall(const Scope &scope);
    Expr substringCall(const Scope &scope);
    Expr trimCall(const Scope &scope);
    Expr extractCall(const Scope &scope);
    Expr aggregateCall(const Scope &scope, const QString &name);
    Expr genericCall(const Scope &scope, const QString &name);

    Expr compare(Expr left, QString op, Expr right) const;
    QString inList(const Scope &scope, const Expr &left, bool *trimmed);
    static void matchLiteral(const Expr &typed, Expr &literal);
    static void trimTrailingBlanks(Expr &literal);
    static std::optional<QString> literalForType(SqlFieldType type, const QString &text);
    static QString forConcatenation(const Expr &operand);
    static QString forField(const Expr &value, Target target);
    static bool isText(const Expr &expr);
    static bool isFixedText(const Expr &expr);

    // Nesting of expressions and sub-selects; deeper statements are refused before the
    // recursion could exhaust the stack.
    class Nesting
    {
    public:
        explicit Nesting(SqlParser &parser);
        ~Nesting() { --m_parser.m_depth; }
        Nesting(const Nesting &) = delete;
        Nesting &operator=(const Nesting &) = delete;

    private:
        SqlParser &m_parser;
    };

    const QList<SqlToken> &m_tokens;
    const SqlSchemaLookup &m_schema;
    int m_pos = 0;
    int m_tablePosition = 0; // of the table name read last, for messages
    QList<SqlTableRef> m_tables;
    QString m_lastAlias; // alias of the select item parsed last
    int m_selectDepth = 0;
    bool m_outermostCoreSeen = false;
    std::optional<TranslatedStatement::SingleTable> m_singleTable;
    QHash<QString, QString> m_aliases;
    QHash<QString, QStringList> m_fieldNames;
    int m_depth = 0;
};

} // namespace engine
