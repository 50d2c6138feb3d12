#include "SqlParser.h"

#include "EngineError.h"
#include "FieldDef.h"
#include "FieldValue.h"
#include "SqlFieldValues.h"
#include "SqlLiterals.h"
#include "StorageConventions.h"

#include <QSet>

#include <limits>
#include <optional>

namespace engine {

namespace {

// Debian's SQLite attaches at most this many files to one connection.
constexpr int kMaxAttachedFiles = 10;

bool isReserved(const SqlToken &token)
{
    static const QSet<QString> words = {
        QStringLiteral("ADD"),     QStringLiteral("ALL"),      QStringLiteral("ALTER"),   QStringLiteral("AND"),
        QStringLiteral("AS"),      QStringLiteral("ASC"),      QStringLiteral("BETWEEN"), QStringLiteral("BY"),
        QStringLiteral("CASE"),    QStringLiteral("CREATE"),   QStringLiteral("CROSS"),   QStringLiteral("DELETE"),
        QStringLiteral("DESC"),    QStringLiteral("DISTINCT"), QStringLiteral("DROP"),    QStringLiteral("ELSE"),
        QStringLiteral("END"),     QStringLiteral("ESCAPE"),   QStringLiteral("EXCEPT"),  QStringLiteral("EXISTS"),
        QStringLiteral("FALSE"),   QStringLiteral("FOR"),      QStringLiteral("FROM"),    QStringLiteral("FULL"),
        QStringLiteral("GROUP"),   QStringLiteral("HAVING"),   QStringLiteral("IN"),      QStringLiteral("INDEX"),
        QStringLiteral("INNER"),   QStringLiteral("INSERT"),   QStringLiteral("INTERSECT"), QStringLiteral("INTO"),
        QStringLiteral("IS"),      QStringLiteral("JOIN"),     QStringLiteral("KEY"),     QStringLiteral("LEFT"),
        QStringLiteral("LIKE"),    QStringLiteral("NATURAL"),  QStringLiteral("NOT"),     QStringLiteral("NULL"),
        QStringLiteral("ON"),      QStringLiteral("OR"),       QStringLiteral("ORDER"),   QStringLiteral("OUTER"),
        QStringLiteral("PRIMARY"), QStringLiteral("RIGHT"),    QStringLiteral("SELECT"),  QStringLiteral("SET"),
        QStringLiteral("TABLE"),   QStringLiteral("THEN"),     QStringLiteral("TRUE"),    QStringLiteral("UNION"),
        QStringLiteral("UNIQUE"),  QStringLiteral("UPDATE"),   QStringLiteral("USING"),   QStringLiteral("VALUES"),
        QStringLiteral("WHEN"),    QStringLiteral("WHERE"),
    };
    return token.kind == SqlToken::Kind::Identifier && words.contains(token.text.toUpper());
}

QString displayed(const SqlToken &token)
{
    switch (token.kind) {
    case SqlToken::Kind::DoubleQuoted:
        return QLatin1Char('"') + token.text + QLatin1Char('"');
    case SqlToken::Kind::SingleQuoted:
        return QLatin1Char('\'') + token.text + QLatin1Char('\'');
    default:
        return token.text;
    }
}

QString baseName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot > 0 ? fileName.left(dot) : fileName;
}

bool isComparisonOperator(const SqlToken &token)
{
    static const char *const ops[] = {"=", "==", "<>", "!=", "<", ">", "<=", ">="};
    for (const char *op : ops) {
        if (token.isOperator(op))
            return true;
    }
    return false;
}

const QString kCollate = QStringLiteral(" COLLATE ") + QLatin1String(kGermanCollation);

// Column names SQLite keeps for the row id, which the engine reads every record by.
bool isRowidName(const QString &name)
{
    return name.compare(QLatin1String("rowid"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("oid"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("_rowid_"), Qt::CaseInsensitive) == 0;
}

QString typeName(SqlFieldType type)
{
    switch (type) {
    case SqlFieldType::Timestamp: return QStringLiteral("Datum/Zeit");
    case SqlFieldType::Date: return QStringLiteral("Datum");
    case SqlFieldType::Time: return QStringLiteral("Zeit");
    case SqlFieldType::Boolean: return QStringLiteral("Logisch");
    case SqlFieldType::Integer: return QStringLiteral("Ganzzahl");
    case SqlFieldType::Float: return QStringLiteral("Zahl");
    default: return QStringLiteral("Text");
    }
}

FieldType engineFieldType(SqlFieldType type)
{
    switch (type) {
    case SqlFieldType::Timestamp: return FieldType::Timestamp;
    case SqlFieldType::Date: return FieldType::Date;
    case SqlFieldType::Time: return FieldType::Time;
    case SqlFieldType::Boolean: return FieldType::Boolean;
    case SqlFieldType::Integer: return FieldType::Integer;
    case SqlFieldType::Float: return FieldType::Float;
    case SqlFieldType::Memo: return FieldType::Memo;
    default: return FieldType::Text;
    }
}

bool isTextType(SqlFieldType type)
{
    return type == SqlFieldType::Text || type == SqlFieldType::Memo;
}

[[noreturn]] void invalidValue(const QString &text, const QString &field, SqlFieldType type, int position)
{
    if (field.isEmpty())
        throw EngineError(QStringLiteral("\"%1\" ist kein gültiger Wert vom Typ %2 (Position %3).")
                              .arg(text, typeName(type))
                              .arg(position));
    throw EngineError(QStringLiteral("\"%1\" ist kein gültiger Wert für das Feld \"%2\" (Position %3).")
                          .arg(text, field)
                          .arg(position));
}

// The SQLite literal of a stored value (null, qint64, double, QString).
QString storedSql(const QVariant &stored)
{
    if (stored.isNull())
        return QStringLiteral("NULL");
    switch (stored.metaType().id()) {
    case QMetaType::LongLong:
    case QMetaType::Int: return QString::number(stored.toLongLong());
    case QMetaType::Double: return QString::number(stored.toDouble(), 'g', 17);
    default: return sqliteStringLiteral(stored.toString());
    }
}

// A number literal as a value of a typed field: integers only for integer fields, 0 and 1
// for logical ones, none for dates and times.
std::optional<QString> numberForType(SqlFieldType type, const QString &number)
{
    bool ok = false;
    switch (type) {
    case SqlFieldType::Integer: {
        const qint64 value = number.toLongLong(&ok);
        if (!ok || value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())
            return std::nullopt;
        return QString::number(value);
    }
    case SqlFieldType::Float:
        number.toDouble(&ok);
        return ok ? std::optional<QString>(number) : std::nullopt;
    case SqlFieldType::Boolean:
        if (number == QLatin1String("0") || number == QLatin1String("1"))
            return number;
        return std::nullopt;
    case SqlFieldType::Timestamp:
    case SqlFieldType::Date:
    case SqlFieldType::Time: return std::nullopt;
    default: return number;
    }
}

} // namespace

SqlParser::Nesting::Nesting(SqlParser &parser) : m_parser(parser)
{
    if (++m_parser.m_depth > kMaxSqlNesting) {
        --m_parser.m_depth;
        throw EngineError(QStringLiteral("Die SQL-Anweisung ist zu tief verschachtelt (mehr als %1 Ebenen).").arg(kMaxSqlNesting));
    }
}

SqlParser::SqlParser(const QList<SqlToken> &tokens, const SqlSchemaLookup &schema)
    : m_tokens(tokens), m_schema(schema)
{
}

// ---------------------------------------------------------------------------------------
// Token cursor

const SqlToken &SqlParser::peek(int ahead) const
{
    const int index = qMin(m_pos + ahead, int(m_tokens.size()) - 1);
    return m_tokens.at(index);
}

const SqlToken &SqlParser::take()
{
    const SqlToken &token = peek();
    if (token.kind != SqlToken::Kind::End)
        ++m_pos;
    return token;
}

bool SqlParser::acceptWord(const char *keyword)
{
    if (!peek().isWord(keyword))
        return false;
    ++m_pos;
    return true;
}

void SqlParser::expectWord(const char *keyword)
{
    if (!acceptWord(keyword))
        fail(peek(), QString::fromLatin1(keyword));
}

bool SqlParser::acceptOperator(const char *op)
{
    if (!peek().isOperator(op))
        return false;
    ++m_pos;
    return true;
}

void SqlParser::expectOperator(const char *op)
{
    if (!acceptOperator(op))
        fail(peek(), QString::fromLatin1(op));
}

void SqlParser::fail(const SqlToken &token, const QString &expected) const
{
    if (token.kind == SqlToken::Kind::End) {
        throw EngineError(expected.isEmpty()
                              ? QStringLiteral("Unerwartetes Ende der SQL-Anweisung.")
                              : QStringLiteral("Unerwartetes Ende der SQL-Anweisung, \"%1\" erwartet.").arg(expected));
    }
    if (expected.isEmpty())
        throw EngineError(QStringLiteral("Syntaxfehler bei %1 an Position %2.").arg(displayed(token)).arg(token.position));
    throw EngineError(QStringLiteral("Syntaxfehler bei %1 an Position %2: \"%3\" erwartet.")
                          .arg(displayed(token))
                          .arg(token.position)
                          .arg(expected));
}

void SqlParser::expectEndOfStatement()
{
    if (acceptOperator(";")) {
        if (peek().kind != SqlToken::Kind::End)
            throw EngineError(QStringLiteral("Nur eine SQL-Anweisung je Ausführung erlaubt (Position %1).")
                                  .arg(peek().position));
        return;
    }
    if (peek().kind != SqlToken::Kind::End)
        fail(peek());
}

// ---------------------------------------------------------------------------------------
// Statements

TranslatedStatement SqlParser::translate()
{
    TranslatedStatement statement;
    const SqlToken &first = peek();
    if (first.isWord("SELECT"))
        statement = selectStatement();
    else if (first.isWord("INSERT"))
        statement = insertStatement();
    else if (first.isWord("UPDATE"))
        statement = updateStatement();
    else if (first.isWord("DELETE"))
        statement = deleteStatement();
    else if (first.isWord("CREATE"))
        statement = createStatement();
    else if (first.isWord("DROP"))
        statement = dropStatement();
    else if (first.isWord("ALTER"))
        statement = alterStatement();
    else if (first.kind == SqlToken::Kind::End)
        throw EngineError(QStringLiteral("Die SQL-Anweisung ist leer."));
    else
        fail(first);
    expectEndOfStatement();
    statement.tables = m_tables;
    statement.aliases = m_aliases;
    return statement;
}

TranslatedStatement SqlParser::selectStatement()
{
    TranslatedStatement statement;
    statement.kind = TranslatedStatement::Kind::Select;
    statement.sql = select(nullptr);
    statement.singleTable = m_singleTable;
    return statement;
}

QString SqlParser::select(const Scope *outer, const TargetTypes *targets)
{
    const Nesting nesting(*this);
    struct Depth {
        int &depth;
        explicit Depth(int &d) : depth(++d) {}
        ~Depth() { --depth; }
    } depth(m_selectDepth);
    Scope firstScope;
    QString sql = selectCore(outer, targets, firstScope);
    bool isCompound = false;
    for (;;) {
        QString compound;
        if (acceptWord("UNION"))
            compound = acceptWord("ALL") ? QStringLiteral(" UNION ALL ") : QStringLiteral(" UNION ");
        else if (acceptWord("INTERSECT"))
            compound = QStringLiteral(" INTERSECT ");
        else if (acceptWord("EXCEPT"))
            compound = QStringLiteral(" EXCEPT ");
        else
            break;
        Scope scope;
        sql += compound + selectCore(outer, targets, scope);
        isCompound = true;
    }
    if (isCompound && m_selectDepth == 1)
        m_singleTable.reset();
    if (peek().isWord("ORDER"))
        sql += orderBy(firstScope, isCompound);
    return sql;
}

// The FROM clause is read before the select list, so that the list knows its tables.
QString SqlParser::selectCore(const Scope *outer, const TargetTypes *targets, Scope &scope)
{
    scope.parent = outer;
    const bool outermost = m_selectDepth == 1 && !m_outermostCoreSeen;
    m_outermostCoreSeen = m_outermostCoreSeen || m_selectDepth == 1;
    expectWord("SELECT");
    QString sql = QStringLiteral("SELECT ");
    bool distinct = false;
    if (acceptWord("DISTINCT")) {
        sql += QStringLiteral("DISTINCT ");
        distinct = true;
    } else if (acceptWord("ALL")) {
        sql += QStringLiteral("ALL ");
    }

    const int itemsStart = m_pos;
    const int fromPos = findFromOfSelect(itemsStart);
    QString from;
    int afterFrom = -1;
    if (fromPos >= 0) {
        m_pos = fromPos;
        from = fromClause(scope);
        afterFrom = m_pos;
        m_pos = itemsStart;
    }
    const QString items = selectItems(scope, targets, &scope.aliases);
    sql += items;
    if (fromPos >= 0) {
        if (m_pos != fromPos)
            fail(peek());
        sql += QLatin1Char(' ') + from;
        m_pos = afterFrom;
    }
    QString where;
    if (acceptWord("WHERE")) {
        where = expression(scope).sql;
        sql += QStringLiteral(" WHERE ") + where;
    }
    bool grouped = false;
    if (acceptWord("GROUP")) {
        expectWord("BY");
        QStringList terms;
        do {
            terms << expression(scope).sql;
        } while (acceptOperator(","));
        sql += QStringLiteral(" GROUP BY ") + terms.join(QStringLiteral(", "));
        grouped = true;
    }
    if (acceptWord("HAVING")) {
        sql += QStringLiteral(" HAVING ") + expression(scope).sql;
        grouped = true;
    }
    const bool oneFile = scope.tables.size() == 1 && !scope.tables.constFirst().fileName.isEmpty();
    if (outermost && oneFile && !distinct && !grouped)
        m_singleTable = TranslatedStatement::SingleTable{from.mid(int(qstrlen("FROM "))),
                                                         sqliteIdentifier(scope.tables.constFirst().alias), items,
                                                         where, {}};
    return sql;
}

int SqlParser::findFromOfSelect(int itemsStart) const
{
    int depth = 0;
    for (int i = itemsStart; i < m_tokens.size(); ++i) {
        const SqlToken &token = m_tokens.at(i);
        if (token.kind == SqlToken::Kind::End || token.isOperator(";"))
            return -1;
        if (token.isOperator("("))
            ++depth;
        else if (token.isOperator(")") && --depth < 0)
            return -1;
        else if (depth == 0 && token.isWord("FROM"))
            return i;
        else if (depth == 0 && (token.isWord("UNION") || token.isWord("ORDER") || token.isWord("WHERE")))
            return -1;
    }
    return -1;
}

QString SqlParser::selectItems(const Scope &scope, const TargetTypes *targets, QStringList *aliases)
{
    QStringList items;
    do {
        const qsizetype index = items.size();
        m_lastAlias.clear();
        items << selectItem(scope, targets && index < targets->size() ? targets->at(index) : Target());
        if (aliases && !m_lastAlias.isEmpty())
            aliases->append(m_lastAlias);
    } while (acceptOperator(","));
    return items.join(QStringLiteral(", "));
}

QString SqlParser::selectItem(const Scope &scope, Target target)
{
    if (acceptOperator("*"))
        return QStringLiteral("*");
    Expr value = expression(scope);
    QString sql = target.type == SqlFieldType::Unknown ? value.sql : forField(value, target);
    if (acceptWord("AS") || peek().kind == SqlToken::Kind::DoubleQuoted
        || (peek().kind == SqlToken::Kind::Identifier && !isReserved(peek()))) {
        m_lastAlias = sqliteIdentifier(identifierName());
        sql += QStringLiteral(" AS ") + m_lastAlias;
    }
    return sql;
}

QString SqlParser::fromClause(Scope &scope)
{
    expectWord("FROM");
    QString sql = QStringLiteral("FROM ") + tableReference(scope);
    for (;;) {
        if (acceptOperator(",")) {
            sql += QStringLiteral(", ") + tableReference(scope);
            continue;
        }
        QString join;
        if (acceptWord("NATURAL"))
            join += QStringLiteral("NATURAL ");
        if (acceptWord("INNER")) {
            join += QStringLiteral("INNER ");
        } else if (acceptWord("CROSS")) {
            join += QStringLiteral("CROSS ");
        } else {
            for (const char *side : {"LEFT", "RIGHT", "FULL"}) {
                if (acceptWord(side)) {
                    join += QString::fromLatin1(side) + (acceptWord("OUTER") ? QStringLiteral(" OUTER ") : QStringLiteral(" "));
                    break;
                }
            }
        }
        if (!acceptWord("JOIN")) {
            if (!join.isEmpty())
                fail(peek(), QStringLiteral("JOIN"));
            break;
        }
        sql += QLatin1Char(' ') + join + QStringLiteral("JOIN ") + tableReference(scope);
        if (acceptWord("ON")) {
            sql += QStringLiteral(" ON ") + expression(scope).sql;
        } else if (acceptWord("USING")) {
            expectOperator("(");
            QStringList columns;
            do {
                columns << sqliteIdentifier(identifierName());
            } while (acceptOperator(","));
            expectOperator(")");
            sql += QStringLiteral(" USING (") + columns.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
    }
    return sql;
}

QString SqlParser::tableReference(Scope &scope)
{
    if (peek().isOperator("(") && peek(1).isWord("SELECT")) {
        take();
        const QString sub = select(scope.parent);
        expectOperator(")");
        acceptWord("AS");
        const QString alias = identifierName();
        scope.tables.append({alias, QString()});
        return QLatin1Char('(') + sub + QStringLiteral(") AS ") + sqliteIdentifier(alias);
    }
    const QString fileName = tableFileName();
    const QString table = dataTable(fileName);
    const QString alias = optionalAlias(fileName);
    scope.tables.append({alias, fileName});
    m_aliases.insert(alias.toLower(), fileName);
    return table + QStringLiteral(" AS ") + sqliteIdentifier(alias);
}

QString SqlParser::orderBy(const Scope &scope, bool compound)
{
    expectWord("ORDER");
    expectWord("BY");
    QStringList terms;
    do {
        const Expr term = expression(scope);
        QString sql = term.sql;
        // Numbers compare as numbers under any collation; only known non-text fields skip it.
        const bool textual = isText(term) || term.type == SqlFieldType::Unknown;
        // Sorting on the German sort key computes it once per row (and can read a sort index)
        // instead of collating at every comparison. A compound select orders by its result
        // columns only, a number names a result column, and inside an expression a bare name
        // means the table's field rather than a result column of that name: those keep the
        // collation.
        const bool resultColumn = term.form == Expr::Form::NumberLiteral
            || (term.form == Expr::Form::Column && !sql.contains(QLatin1Char('.'))
                && scope.aliases.contains(sql, Qt::CaseInsensitive));
        if (resultColumn && m_selectDepth == 1)
            m_singleTable.reset(); // a result column has no meaning on the table itself
        if (textual && (compound || resultColumn))
            sql += kCollate;
        else if (textual)
            sql = QLatin1String(kSortKeyFunction) + QLatin1Char('(') + sql + QLatin1Char(')');
        if (acceptWord("DESC"))
            sql += QStringLiteral(" DESC");
        else if (acceptWord("ASC"))
            sql += QStringLiteral(" ASC");
        terms << sql;
    } while (acceptOperator(","));
    if (m_selectDepth == 1 && m_singleTable)
        m_singleTable->orderTerms = terms;
    return QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
}

TranslatedStatement SqlParser::insertStatement()
{
    expectWord("INSERT");
    expectWord("INTO");
    const QString fileName = tableFileName();
    TranslatedStatement statement;
    statement.kind = TranslatedStatement::Kind::Insert;
    QString sql = QStringLiteral("INSERT INTO ") + dataTable(fileName);

    QStringList columns;
    if (acceptOperator("(")) {
        do {
            const SqlToken &columnToken = peek();
            columns << identifierName();
            requireField(fileName, columns.constLast(), columnToken.position);
        } while (acceptOperator(","));
        expectOperator(")");
        QStringList quoted;
        for (const QString &column : std::as_const(columns))
            quoted << sqliteIdentifier(column);
        sql += QStringLiteral(" (") + quoted.join(QStringLiteral(", ")) + QLatin1Char(')');
    } else {
        columns = fieldNames(fileName);
    }
    TargetTypes targets;
    for (const QString &column : std::as_const(columns))
        targets << target(fileName, column);

    Scope scope;
    if (peek().isWord("SELECT")) {
        sql += QLatin1Char(' ') + select(nullptr, &targets);
    } else {
        expectWord("VALUES");
        QStringList rows;
        do {
            expectOperator("(");
            QStringList values;
            do {
                const qsizetype index = values.size();
                // A lone literal, as in most rows of a batch file, is its own expression.
                const SqlToken &next = peek();
                const bool lone = (next.kind == SqlToken::Kind::Number || next.kind == SqlToken::Kind::SingleQuoted
                                   || (next.kind == SqlToken::Kind::DoubleQuoted && !peek(1).isOperator(".")))
                    && (peek(1).isOperator(",") || peek(1).isOperator(")"));
                const Expr value = lone ? primary(scope) : expression(scope);
                values << (index < targets.size() ? forField(value, targets.at(index)) : value.sql);
            } while (acceptOperator(","));
            expectOperator(")");
            rows << QLatin1Char('(') + values.join(QStringLiteral(", ")) + QLatin1Char(')');
        } while (acceptOperator(","));
        sql += QStringLiteral(" VALUES ") + rows.join(QStringLiteral(", "));
    }
    statement.sql = sql;
    return statement;
}

TranslatedStatement SqlParser::updateStatement()
{
    expectWord("UPDATE");
    Scope scope;
    const QString table = tableReference(scope);
    const QString fileName = scope.tables.constFirst().fileName;
    expectWord("SET");
    QStringList assignments;
    do {
        int position = peek().position;
        QString column = identifierName();
        if (acceptOperator(".")) {
            position = peek().position;
            column = identifierName(); // SQLite takes the bare name: the table is given
        }
        requireField(fileName, column, position);
        expectOperator("=");
        const Expr value = expression(scope);
        assignments << sqliteIdentifier(column) + QStringLiteral(" = ") + forField(value, target(fileName, column));
    } while (acceptOperator(","));
    QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + assignments.join(QStringLiteral(", "));
    if (acceptWord("WHERE"))
        sql += QStringLiteral(" WHERE ") + expression(scope).sql;
    return TranslatedStatement{TranslatedStatement::Kind::Update, sql, {}, {}, {}};
}

TranslatedStatement SqlParser::deleteStatement()
{
    expectWord("DELETE");
    expectWord("FROM");
    Scope scope;
    QString sql = QStringLiteral("DELETE FROM ") + tableReference(scope);
    if (acceptWord("WHERE"))
        sql += QStringLiteral(" WHERE ") + expression(scope).sql;
    return TranslatedStatement{TranslatedStatement::Kind::Delete, sql, {}, {}, {}};
}

TranslatedStatement SqlParser::createStatement()
{
    expectWord("CREATE");
    if (peek().isWord("TABLE"))
        return createTableStatement();
    const bool unique = acceptWord("UNIQUE");
    if (peek().isWord("INDEX"))
        return createIndexStatement(unique);
    fail(peek(), QStringLiteral("TABLE"));
}

TranslatedStatement SqlParser::createTableStatement()
{
    expectWord("TABLE");
    const SqlToken &nameToken = peek();
    const QString fileName = tableFileName();
    if (!fieldNames(fileName).isEmpty())
        throw EngineError(QStringLiteral("Die Tabelle \"%1\" ist bereits vorhanden (Position %2).")
                              .arg(fileName)
                              .arg(nameToken.position));
    const QString schema = attach(fileName);
    expectOperator("(");
    QStringList parts;
    QStringList names;
    do {
        if (acceptWord("PRIMARY")) {
            expectWord("KEY");
            expectOperator("(");
            QStringList key;
            do {
                const int position = peek().position;
                const QString name = identifierName();
                if (indexOfName(names, name) < 0)
                    throw EngineError(QStringLiteral("Das Feld \"%1\" des Primärschlüssels ist in der Tabelle \"%2\" nicht vorhanden (Position %3).")
                                          .arg(name, fileName)
                                          .arg(position));
                key << sqliteIdentifier(name);
            } while (acceptOperator(","));
            expectOperator(")");
            parts << QStringLiteral("PRIMARY KEY (") + key.join(QStringLiteral(", ")) + QLatin1Char(')');
        } else {
            parts << columnDefinition(fileName, &names);
        }
    } while (acceptOperator(","));
    expectOperator(")");
    const QString sql = QStringLiteral("CREATE TABLE ") + schema + QLatin1Char('.') + QLatin1String(kDataTable)
        + QStringLiteral(" (") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
    return TranslatedStatement{TranslatedStatement::Kind::CreateTable, sql, {}, {}, {}};
}

TranslatedStatement SqlParser::createIndexStatement(bool unique)
{
    expectWord("INDEX");
    const QString name = identifierName();
    expectWord("ON");
    const QString schema = existingSchema(tableFileName());
    expectOperator("(");
    QStringList columns;
    do {
        QString column = sqliteIdentifier(identifierName());
        if (acceptWord("DESC"))
            column += QStringLiteral(" DESC");
        else if (acceptWord("ASC"))
            column += QStringLiteral(" ASC");
        columns << column;
    } while (acceptOperator(","));
    expectOperator(")");
    const QString sql = QStringLiteral("CREATE ") + (unique ? QStringLiteral("UNIQUE ") : QString())
        + QStringLiteral("INDEX ") + schema + QLatin1Char('.') + sqliteIdentifier(name) + QStringLiteral(" ON ")
        + QLatin1String(kDataTable) + QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + QLatin1Char(')');
    return TranslatedStatement{TranslatedStatement::Kind::Other, sql, {}, {}, {}};
}

TranslatedStatement SqlParser::dropStatement()
{
    expectWord("DROP");
    if (acceptWord("TABLE")) {
        const QString sql = QStringLiteral("DROP TABLE ") + dataTable(tableFileName());
        return TranslatedStatement{TranslatedStatement::Kind::DropTable, sql, {}, {}, {}};
    }
    expectWord("INDEX");
    // DROP INDEX "table.db".name
    const QString schema = existingSchema(tableFileName());
    expectOperator(".");
    const QString sql = QStringLiteral("DROP INDEX ") + schema + QLatin1Char('.') + sqliteIdentifier(identifierName());
    return TranslatedStatement{TranslatedStatement::Kind::Other, sql, {}, {}, {}};
}

TranslatedStatement SqlParser::alterStatement()
{
    expectWord("ALTER");
    expectWord("TABLE");
    const QString fileName = tableFileName();
    const QString prefix = QStringLiteral("ALTER TABLE ") + dataTable(fileName);
    // The fields as each clause leaves them, so that every clause is checked before any runs.
    QStringList names = fieldNames(fileName);
    QStringList clauses;
    do {
        if (acceptWord("ADD")) {
            acceptWord("COLUMN");
            clauses << prefix + QStringLiteral(" ADD COLUMN ") + columnDefinition(fileName, &names);
        } else if (acceptWord("DROP")) {
            acceptWord("COLUMN");
            const int position = peek().position;
            const QString name = identifierName();
            const qsizetype index = indexOfName(names, name);
            if (index < 0)
                throw EngineError(QStringLiteral("Das Feld \"%1\" ist in der Tabelle \"%2\" nicht vorhanden (Position %3).")
                                      .arg(name, fileName)
                                      .arg(position));
            names.removeAt(index);
            clauses << prefix + QStringLiteral(" DROP COLUMN ") + sqliteIdentifier(name);
        } else {
            fail(peek(), QStringLiteral("ADD"));
        }
    } while (acceptOperator(","));
    TranslatedStatement statement;
    statement.kind = TranslatedStatement::Kind::AlterTable;
    statement.sql = clauses.takeFirst();
    statement.followingSql = clauses;
    return statement;
}

QString SqlParser::columnDefinition(const QString &fileName, QStringList *names)
{
    const int position = peek().position;
    const QString name = identifierName();
    if (isRowidName(name))
        throw EngineError(QStringLiteral("Der Feldname \"%1\" ist dem Datenbankkern vorbehalten (Position %2).")
                              .arg(name)
                              .arg(position));
    if (indexOfName(*names, name) >= 0)
        throw EngineError(QStringLiteral("Das Feld \"%1\" ist in der Tabelle \"%2\" bereits vorhanden (Position %3).")
                              .arg(name, fileName)
                              .arg(position));
    names->append(name);
    return sqliteIdentifier(name) + QLatin1Char(' ') + declaredType(name);
}

qsizetype SqlParser::indexOfName(const QStringList &names, const QString &name)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void SqlParser::requireField(const QString &fileName, const QString &field, int position)
{
    if (indexOfName(fieldNames(fileName), field) < 0)
        throw EngineError(QStringLiteral("Das Feld \"%1\" ist in der Tabelle \"%2\" nicht vorhanden (Position %3).")
                              .arg(field, fileName)
                              .arg(position));
}

// The dialect's field types: CHAR(n) (also VARCHAR), MEMO(n) (also BLOB(n,1)), INTEGER,
// SMALLINT, AUTOINC, BOOLEAN, DATE, TIME, TIMESTAMP, FLOAT (also NUMERIC, DECIMAL with
// precision and scale), MONEY. Each becomes the declared column type the engine reads back
// (FieldDef::columnType); anything else is refused.
QString SqlParser::declaredType(const QString &fieldName)
{
    const SqlToken &typeToken = peek();
    if (typeToken.kind != SqlToken::Kind::Identifier || isReserved(typeToken))
        fail(typeToken, QStringLiteral("Feldtyp"));
    take();
    const QString type = typeToken.text.toUpper();
    QList<int> sizes;
    QStringList written;
    if (acceptOperator("(")) {
        do {
            const SqlToken &size = take();
            if (size.kind != SqlToken::Kind::Number)
                fail(size, QStringLiteral("Feldgröße"));
            bool whole = false;
            sizes << size.text.toInt(&whole);
            written << size.text;
            if (!whole)
                sizes.last() = -1;
        } while (acceptOperator(","));
        expectOperator(")");
    }
    const QString shown = written.isEmpty() ? typeToken.text : typeToken.text + QLatin1Char('(') + written.join(QLatin1Char(',')) + QLatin1Char(')');
    const auto badSize = [&](const QString &range) {
        throw EngineError(QStringLiteral("Ungültige Feldgröße in \"%1\" für das Feld \"%2\" (Position %3): %4.")
                              .arg(shown, fieldName)
                              .arg(typeToken.position)
                              .arg(range));
    };
    const auto plain = [&](FieldType fieldType) {
        if (!sizes.isEmpty())
            badSize(QStringLiteral("dieser Feldtyp hat keine Größe"));
        return FieldDef(fieldName, fieldType).columnType();
    };
    if (type == QLatin1String("CHAR") || type == QLatin1String("VARCHAR") || type == QLatin1String("CHARACTER")) {
        if (sizes.size() != 1 || sizes.first() < 1 || sizes.first() > 255)
            badSize(QStringLiteral("erlaubt ist CHAR(n) mit n von 1 bis 255"));
        return FieldDef(fieldName, FieldType::Text, sizes.first()).columnType();
    }
    const bool blobMemo = type == QLatin1String("BLOB") && sizes.size() == 2 && sizes.at(1) == 1;
    if (type == QLatin1String("MEMO") || blobMemo) {
        const int size = sizes.isEmpty() ? 1 : sizes.first();
        if ((!blobMemo && sizes.size() > 1) || size < 1 || size > 240)
            badSize(QStringLiteral("erlaubt ist MEMO(n) mit n von 1 bis 240"));
        return FieldDef(fieldName, FieldType::Memo, size).columnType();
    }
    if (type == QLatin1String("FLOAT") || type == QLatin1String("NUMERIC") || type == QLatin1String("DECIMAL")) {
        if (sizes.size() > 2 || (!sizes.isEmpty() && (sizes.first() < 1 || sizes.first() > 32))
            || (sizes.size() == 2 && (sizes.at(1) < 0 || sizes.at(1) > sizes.first())))
            badSize(QStringLiteral("erlaubt sind höchstens 32 Stellen"));
        return FieldDef(fieldName, FieldType::Float).columnType();
    }
    static const QHash<QString, FieldType> others = {
        {QStringLiteral("INTEGER"), FieldType::Integer},     {QStringLiteral("INT"), FieldType::Integer},
        {QStringLiteral("SMALLINT"), FieldType::SmallInt},   {QStringLiteral("AUTOINC"), FieldType::AutoInc},
        {QStringLiteral("BOOLEAN"), FieldType::Boolean},     {QStringLiteral("DATE"), FieldType::Date},
        {QStringLiteral("TIME"), FieldType::Time},           {QStringLiteral("TIMESTAMP"), FieldType::Timestamp},
        {QStringLiteral("MONEY"), FieldType::Money},
    };
    const auto known = others.constFind(type);
    if (known == others.constEnd())
        throw EngineError(QStringLiteral("Unbekannter Feldtyp \"%1\" für das Feld \"%2\" (Position %3). Erlaubt sind CHAR(n), "
                                         "MEMO(n), INTEGER, SMALLINT, AUTOINC, BOOLEAN, DATE, TIME, TIMESTAMP, FLOAT und MONEY.")
                              .arg(shown, fieldName)
                              .arg(typeToken.position));
    return plain(*known);
}

// ---------------------------------------------------------------------------------------
// Tables

// A table file: "adressen.db", "adressen" or a bare adressen (".db" added when there is no
// extension). Paths are refused: statements work on the tables of one folder.
QString SqlParser::tableFileName()
{
    const SqlToken &token = take();
    m_tablePosition = token.position;
    QString name;
    if (token.kind == SqlToken::Kind::DoubleQuoted) {
        name = token.text.trimmed();
    } else if (token.kind == SqlToken::Kind::Identifier && !isReserved(token)) {
        name = token.text;
        if (peek().isOperator(".") && peek(1).kind == SqlToken::Kind::Identifier && peek(1).isWord("db")) {
            take();
            name += QLatin1Char('.') + take().text;
        }
    } else {
        fail(token, QStringLiteral("Tabellenname"));
    }
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == QLatin1String("..")
        || name.contains(u'\0'))
        throw EngineError(QStringLiteral("Ungültiger Tabellenname %1 an Position %2.").arg(displayed(token)).arg(token.position));
    if (!name.contains(u'.'))
        name += QStringLiteral(".db");
    return name;
}

QString SqlParser::attach(const QString &fileName)
{
    for (const SqlTableRef &table : std::as_const(m_tables)) {
        if (table.fileName.compare(fileName, Qt::CaseInsensitive) == 0)
            return table.schema;
    }
    if (m_tables.size() >= kMaxAttachedFiles)
        throw EngineError(QStringLiteral("Eine SQL-Anweisung darf höchstens %1 Tabellen verwenden.").arg(kMaxAttachedFiles));
    const QString given = m_schema.schemaFor(fileName);
    const QString schema = given.isEmpty() ? QStringLiteral("t%1").arg(m_tables.size()) : given;
    m_tables.append({fileName, schema});
    return schema;
}

// The schema of an existing table file; attaching a missing one would create it.
QString SqlParser::existingSchema(const QString &fileName)
{
    if (fieldNames(fileName).isEmpty())
        throw EngineError(QStringLiteral("Die Tabelle \"%1\" ist nicht vorhanden (Position %2).")
                              .arg(fileName)
                              .arg(m_tablePosition));
    return attach(fileName);
}

QString SqlParser::dataTable(const QString &fileName)
{
    return existingSchema(fileName) + QLatin1Char('.') + QLatin1String(kDataTable);
}

QString SqlParser::optionalAlias(const QString &fileName)
{
    if (acceptWord("AS"))
        return identifierName();
    if (peek().kind == SqlToken::Kind::Identifier && !isReserved(peek()))
        return take().text;
    return baseName(fileName);
}

QStringList SqlParser::fieldNames(const QString &fileName)
{
    const QString key = fileName.toLower();
    auto found = m_fieldNames.constFind(key);
    if (found == m_fieldNames.constEnd())
        found = m_fieldNames.insert(key, m_schema.fieldNames(fileName));
    return *found;
}

SqlFieldType SqlParser::fieldType(const QString &fileName, const QString &field)
{
    return m_schema.fieldType(fileName, field);
}

SqlParser::Target SqlParser::target(const QString &fileName, const QString &field)
{
    const QString name = m_schema.fieldName(fileName, field);
    if (name.isEmpty())
        return Target();
    return Target{m_schema.fieldType(fileName, name), m_schema.fieldSize(fileName, name), name};
}

const SqlParser::TableInScope *SqlParser::findTable(const Scope &scope, const QString &qualifier) const
{
    for (const Scope *level = &scope; level; level = level->parent) {
        for (const TableInScope &table : level->tables) {
            if (table.alias.compare(qualifier, Qt::CaseInsensitive) == 0
                || (!table.fileName.isEmpty() && table.fileName.compare(qualifier, Qt::CaseInsensitive) == 0))
                return &table;
        }
    }
    return nullptr;
}

SqlFieldType SqlParser::typeOfColumn(const Scope &scope, const QString &qualifier, const QString &field)
{
    if (!qualifier.isEmpty()) {
        const TableInScope *table = findTable(scope, qualifier);
        return table && !table->fileName.isEmpty() ? fieldType(table->fileName, field) : SqlFieldType::Unknown;
    }
    for (const Scope *level = &scope; level; level = level->parent) {
        for (const TableInScope &table : level->tables) {
            if (table.fileName.isEmpty())
                continue;
            const SqlFieldType type = fieldType(table.fileName, field);
            if (type != SqlFieldType::Unknown)
                return type;
        }
    }
    return SqlFieldType::Unknown;
}

// A field or alias name: bare, or double-quoted where a name is expected.
QString SqlParser::identifierName()
{
    const SqlToken &token = take();
    if (token.kind == SqlToken::Kind::DoubleQuoted && !token.text.isEmpty())
        return token.text;
    if (token.kind == SqlToken::Kind::Identifier && !isReserved(token))
        return token.text;
    fail(token, QStringLiteral("Name"));
}

// ---------------------------------------------------------------------------------------
// Expressions

SqlParser::Expr SqlParser::expression(const Scope &scope)
{
    const Nesting nesting(*this);
    return disjunction(scope);
}

SqlParser::Expr SqlParser::disjunction(const Scope &scope)
{
    Expr left = conjunction(scope);
    while (acceptWord("OR")) {
        const Expr right = conjunction(scope);
        left = Expr{left.sql + QStringLiteral(" OR ") + right.sql, SqlFieldType::Boolean, Expr::Form::Other, {}};
    }
    return left;
}

SqlParser::Expr SqlParser::conjunction(const Scope &scope)
{
    Expr left = negation(scope);
    while (acceptWord("AND")) {
        const Expr right = negation(scope);
        left = Expr{left.sql + QStringLiteral(" AND ") + right.sql, SqlFieldType::Boolean, Expr::Form::Other, {}};
    }
    return left;
}

SqlParser::Expr SqlParser::negation(const Scope &scope)
{
    if (acceptWord("NOT")) {
        const Nesting nesting(*this);
        const Expr operand = negation(scope);
        return Expr{QStringLiteral("NOT ") + operand.sql, SqlFieldType::Boolean, Expr::Form::Other, {}};
    }
    return comparison(scope);
}

SqlParser::Expr SqlParser::comparison(const Scope &scope)
{
    Expr left = additive(scope);
    for (;;) {
        if (isComparisonOperator(peek())) {
            const QString op = take().text;
            left = compare(left, op, additive(scope));
            continue;
        }
        if (acceptWord("IS")) {
            const bool negated = acceptWord("NOT");
            expectWord("NULL");
            left = Expr{left.sql + (negated ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" IS NULL")),
                        SqlFieldType::Boolean, Expr::Form::Other, {}};
            continue;
        }
        const bool negated = peek().isWord("NOT")
            && (peek(1).isWord("LIKE") || peek(1).isWord("IN") || peek(1).isWord("BETWEEN"));
        if (negated)
            take();
        const QString notText = negated ? QStringLiteral(" NOT") : QString();
        if (acceptWord("LIKE")) {
            QString sql = left.sql + notText + QStringLiteral(" LIKE ") + additive(scope).sql;
            if (acceptWord("ESCAPE"))
                sql += QStringLiteral(" ESCAPE ") + additive(scope).sql;
            left = Expr{sql, SqlFieldType::Boolean, Expr::Form::Other, {}};
        } else if (acceptWord("IN")) {
            bool trimmed = false;
            const QString list = inList(scope, left, &trimmed);
            const QString value = trimmed ? QStringLiteral("rtrim(") + left.sql + QStringLiteral(", ' ')") : left.sql;
            left = Expr{value + notText + QStringLiteral(" IN ") + list, SqlFieldType::Boolean, Expr::Form::Other, {}};
        } else if (acceptWord("BETWEEN")) {
            Expr low = additive(scope);
            expectWord("AND");
            Expr high = additive(scope);
            matchLiteral(left, low);
            matchLiteral(left, high);
            const QString collate = isText(left) ? kCollate : QString();
            left = Expr{left.sql + notText + QStringLiteral(" BETWEEN ") + low.sql + collate + QStringLiteral(" AND ")
                            + high.sql + collate,
                        SqlFieldType::Boolean, Expr::Form::Other, {}};
        } else {
            if (negated)
                fail(peek());
            return left;
        }
    }
}

QString SqlParser::inList(const Scope &scope, const Expr &left, bool *trimmed)
{
    expectOperator("(");
    if (peek().isWord("SELECT")) {
        const QString sub = select(&scope);
        expectOperator(")");
        return QLatin1Char('(') + sub + QLatin1Char(')');
    }
    QStringList values;
    do {
        Expr value = expression(scope);
        matchLiteral(left, value);
        if (isFixedText(left) && value.form == Expr::Form::TextLiteral) {
            trimTrailingBlanks(value);
            *trimmed = true;
        }
        values << value.sql;
    } while (acceptOperator(","));
    expectOperator(")");
    return QLatin1Char('(') + values.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// A comparison in the dialect's sense: typed literals in stored form (a literal that is no
// value of the field's type is an error), a blank field equal to the empty text, trailing
// blanks of fixed-length text not counted, German order for text ranges.
SqlParser::Expr SqlParser::compare(Expr left, QString op, Expr right) const
{
    if (op == QLatin1String("=="))
        op = QStringLiteral("=");
    else if (op == QLatin1String("!="))
        op = QStringLiteral("<>");
    matchLiteral(left, right);
    matchLiteral(right, left);
    const bool equality = op == QLatin1String("=") || op == QLatin1String("<>");
    const bool literalRight = right.form == Expr::Form::TextLiteral && isFixedText(left);
    const bool literalLeft = left.form == Expr::Form::TextLiteral && isFixedText(right);
    if (equality && literalRight)
        trimTrailingBlanks(right);
    if (equality && literalLeft)
        trimTrailingBlanks(left);
    const auto isBlankLiteral = [](const Expr &e) { return e.form == Expr::Form::TextLiteral && e.text.isEmpty(); };
    QString sql;
    if (equality && (isBlankLiteral(left) || isBlankLiteral(right))) {
        const Expr &field = isBlankLiteral(right) ? left : right;
        QString value = QStringLiteral("ifnull(") + field.sql + QStringLiteral(", '')");
        if (isFixedText(field))
            value = QStringLiteral("rtrim(") + value + QStringLiteral(", ' ')");
        sql = value + QLatin1Char(' ') + op + QStringLiteral(" ''");
    } else if (equality && (literalRight || literalLeft)) {
        const Expr &field = literalRight ? left : right;
        const Expr &literal = literalRight ? right : left;
        const QString trimmed = QStringLiteral("rtrim(") + field.sql + QStringLiteral(", ' ')");
        if (op == QLatin1String("<>") || field.form != Expr::Form::Column) {
            sql = trimmed + QLatin1Char(' ') + op + QLatin1Char(' ') + literal.sql;
        } else {
            // The range keeps an index on the field usable: every text that is the literal
            // followed by blanks lies between the literal and the literal + "!".
            sql = QLatin1Char('(') + field.sql + QStringLiteral(" BETWEEN ") + literal.sql + QStringLiteral(" AND ")
                + sqliteStringLiteral(literal.text + QLatin1Char('!')) + QStringLiteral(" AND ") + trimmed
                + QStringLiteral(" = ") + literal.sql + QLatin1Char(')');
        }
    } else if (!equality
               && ((isText(left) && right.form == Expr::Form::TextLiteral)
                   || (isText(right) && left.form == Expr::Form::TextLiteral))) {
        sql = left.sql + QLatin1Char(' ') + op + QLatin1Char(' ') + right.sql + kCollate;
    } else {
        sql = left.sql + QLatin1Char(' ') + op + QLatin1Char(' ') + right.sql;
    }
    return Expr{sql, SqlFieldType::Boolean, Expr::Form::Other, {}};
}

// A literal compared with a typed value becomes the stored form of that type; one that is no
// value of the type is refused. Text and untyped values take literals as they are.
void SqlParser::matchLiteral(const Expr &typed, Expr &literal)
{
    if (typed.form == Expr::Form::TextLiteral || typed.form == Expr::Form::NumberLiteral || typed.form == Expr::Form::Null
        || typed.type == SqlFieldType::Unknown || isTextType(typed.type))
        return;
    if (literal.form == Expr::Form::TextLiteral) {
        if (literal.text.isEmpty())
            return; // the blank
        const auto stored = literalForType(typed.type, literal.text);
        if (!stored)
            invalidValue(literal.text, typed.field, typed.type, literal.position);
        literal.sql = *stored;
        literal.form = Expr::Form::Other;
    } else if (literal.form == Expr::Form::NumberLiteral && !numberForType(typed.type, literal.text)) {
        invalidValue(literal.text, typed.field, typed.type, literal.position);
    }
}

void SqlParser::trimTrailingBlanks(Expr &literal)
{
    qsizetype end = literal.text.size();
    while (end > 0 && literal.text.at(end - 1) == u' ')
        --end;
    literal.text.truncate(end);
    literal.sql = sqliteStringLiteral(literal.text);
}

// The SQLite literal of a text as a value of a typed field, in stored form: the dialect's
// date and logical spellings, and whatever the record commands take ("3,5", "ja").
std::optional<QString> SqlParser::literalForType(SqlFieldType type, const QString &text)
{
    if (const auto stored = storedLiteral(type, text))
        return stored;
    try {
        return storedSql(fieldvalue::fromText(FieldDef(QString(), engineFieldType(type)), text));
    } catch (const EngineError &) {
        return std::nullopt;
    }
}

bool SqlParser::isFixedText(const Expr &expr)
{
    return expr.form != Expr::Form::TextLiteral && expr.type == SqlFieldType::Text;
}

bool SqlParser::isText(const Expr &expr)
{
    return expr.form != Expr::Form::TextLiteral && (expr.type == SqlFieldType::Text || expr.type == SqlFieldType::Memo);
}

// A blank operand is the empty text in a concatenation, not NULL.
QString SqlParser::forConcatenation(const Expr &operand)
{
    if (operand.form == Expr::Form::TextLiteral || operand.form == Expr::Form::NumberLiteral)
        return operand.sql;
    return QStringLiteral("ifnull(") + operand.sql + QStringLiteral(", '')");
}

// A value written to a field: literals in stored form (refused when they are no value of the
// field's type), other values of another type checked row by row, a blank text stored as
// NULL, a text cut to its field's size.
QString SqlParser::forField(const Expr &value, Target target)
{
    const bool textField = isTextType(target.type);
    const bool typed = !textField && target.type != SqlFieldType::Unknown;
    const bool cut = target.type == SqlFieldType::Text && target.size > 0;
    if (value.form == Expr::Form::TextLiteral) {
        if (value.text.isEmpty() && target.type != SqlFieldType::Unknown)
            return QStringLiteral("NULL");
        if (typed) {
            if (const auto stored = literalForType(target.type, value.text))
                return *stored;
            invalidValue(value.text, target.name, target.type, value.position);
        }
        return cut ? sqliteStringLiteral(value.text.left(target.size)) : value.sql;
    }
    if (value.form == Expr::Form::Null || target.type == SqlFieldType::Unknown)
        return value.sql;
    if (typed) {
        if (value.form == Expr::Form::NumberLiteral) {
            if (!numberForType(target.type, value.text))
                invalidValue(value.text, target.name, target.type, value.position);
            return value.sql;
        }
        if (value.type == target.type || (target.type == SqlFieldType::Float && value.type == SqlFieldType::Integer))
            return value.sql;
        return QStringLiteral("engine_feldwert(%1, %2, %3)")
            .arg(value.sql, sqliteStringLiteral(fieldTypeCode(target.type)), sqliteStringLiteral(target.name));
    }
    QString sql = value.sql;
    if (value.form != Expr::Form::NumberLiteral)
        sql = QStringLiteral("nullif(") + sql + QStringLiteral(", '')");
    if (cut)
        sql = QStringLiteral("substr(%1, 1, %2)").arg(sql).arg(target.size);
    return sql;
}

SqlParser::Expr SqlParser::additive(const Scope &scope)
{
    Expr left = multiplicative(scope);
    while (peek().isOperator("+") || peek().isOperator("-")) {
        const QString op = take().text;
        const Expr right = multiplicative(scope);
        const SqlFieldType type = left.type == SqlFieldType::Integer && right.type == SqlFieldType::Integer
            ? SqlFieldType::Integer
            : SqlFieldType::Unknown;
        left = Expr{left.sql + QLatin1Char(' ') + op + QLatin1Char(' ') + right.sql, type, Expr::Form::Other, {}};
    }
    return left;
}

SqlParser::Expr SqlParser::multiplicative(const Scope &scope)
{
    Expr left = concatenation(scope);
    while (peek().isOperator("*") || peek().isOperator("/") || peek().isOperator("%")) {
        const QString op = take().text;
        const Expr right = concatenation(scope);
        left = Expr{left.sql + QLatin1Char(' ') + op + QLatin1Char(' ') + right.sql, SqlFieldType::Unknown,
                    Expr::Form::Other, {}};
    }
    return left;
}

SqlParser::Expr SqlParser::concatenation(const Scope &scope)
{
    Expr left = unary(scope);
    if (!peek().isOperator("||"))
        return left;
    QString sql = forConcatenation(left);
    while (acceptOperator("||"))
        sql += QStringLiteral(" || ") + forConcatenation(unary(scope));
    return Expr{sql, SqlFieldType::Text, Expr::Form::Other, {}};
}

SqlParser::Expr SqlParser::unary(const Scope &scope)
{
    if (peek().isOperator("-") || peek().isOperator("+")) {
        const Nesting nesting(*this);
        const QString op = take().text;
        const Expr operand = unary(scope);
        // A number keeps being a number literal; anything else is put in parentheses, so
        // that the sign never meets another "-" (a comment) or any other token.
        if (operand.form == Expr::Form::NumberLiteral) {
            QString number = operand.text;
            if (op == QLatin1String("-"))
                number = number.startsWith(u'-') ? number.mid(1) : QLatin1Char('-') + number;
            return Expr{QLatin1Char('(') + number + QLatin1Char(')'), operand.type, Expr::Form::NumberLiteral, number,
                        {}, operand.position};
        }
        return Expr{op + QLatin1Char('(') + operand.sql + QLatin1Char(')'), operand.type, Expr::Form::Other, {}};
    }
    return primary(scope);
}

SqlParser::Expr SqlParser::primary(const Scope &scope)
{
    const SqlToken &token = peek();
    switch (token.kind) {
    case SqlToken::Kind::Number:
        take();
        return Expr{token.text, SqlFieldType::Unknown, Expr::Form::NumberLiteral, token.text, {}, token.position};
    case SqlToken::Kind::SingleQuoted:
        take();
        return Expr{sqliteStringLiteral(token.text), SqlFieldType::Text, Expr::Form::TextLiteral, token.text, {},
                    token.position};
    case SqlToken::Kind::DoubleQuoted:
        if (peek(1).isOperator("."))
            return columnReference(scope); // "adressen.db".Feld
        take();
        return Expr{sqliteStringLiteral(token.text), SqlFieldType::Text, Expr::Form::TextLiteral, token.text, {},
                    token.position};
    case SqlToken::Kind::Operator:
        if (token.isOperator("("))
            return parenthesized(scope);
        fail(token);
    case SqlToken::Kind::End:
        fail(token);
    case SqlToken::Kind::Identifier:
        break;
    }
    if (acceptWord("NULL"))
        return Expr{QStringLiteral("NULL"), SqlFieldType::Unknown, Expr::Form::Null, {}};
    if (acceptWord("TRUE"))
        return Expr{QStringLiteral("1"), SqlFieldType::Boolean, Expr::Form::Other, {}};
    if (acceptWord("FALSE"))
        return Expr{QStringLiteral("0"), SqlFieldType::Boolean, Expr::Form::Other, {}};
    if (token.isWord("CASE"))
        return caseExpression(scope);
    if (acceptWord("EXISTS")) {
        expectOperator("(");
        const QString sub = select(&scope);
        expectOperator(")");
        return Expr{QStringLiteral("EXISTS (") + sub + QLatin1Char(')'), SqlFieldType::Boolean, Expr::Form::Other, {}};
    }
    if (isReserved(token))
        fail(token);
    if (peek(1).isOperator("("))
        return functionCall(scope);
    return columnReference(scope);
}

SqlParser::Expr SqlParser::parenthesized(const Scope &scope)
{
    expectOperator("(");
    if (peek().isWord("SELECT")) {
        const QString sub = select(&scope);
        expectOperator(")");
        return Expr{QLatin1Char('(') + sub + QLatin1Char(')'), SqlFieldType::Unknown, Expr::Form::Other, {}};
    }
    Expr inner = expression(scope);
    expectOperator(")");
    inner.sql = QLatin1Char('(') + inner.sql + QLatin1Char(')');
    if (inner.form != Expr::Form::TextLiteral)
        inner.form = Expr::Form::Other;
    return inner;
}

SqlParser::Expr SqlParser::caseExpression(const Scope &scope)
{
    expectWord("CASE");
    QString sql = QStringLiteral("CASE");
    if (!peek().isWord("WHEN"))
        sql += QLatin1Char(' ') + expression(scope).sql;
    SqlFieldType type = SqlFieldType::Unknown;
    do {
        expectWord("WHEN");
        sql += QStringLiteral(" WHEN ") + expression(scope).sql;
        expectWord("THEN");
        const Expr result = expression(scope);
        type = result.type;
        sql += QStringLiteral(" THEN ") + result.sql;
    } while (peek().isWord("WHEN"));
    if (acceptWord("ELSE"))
        sql += QStringLiteral(" ELSE ") + expression(scope).sql;
    expectWord("END");
    return Expr{sql + QStringLiteral(" END"), type, Expr::Form::Other, {}};
}

// H.Feld, Feld, H."Feld", "adressen.db".Feld, H.*
SqlParser::Expr SqlParser::columnReference(const Scope &scope)
{
    QString qualifier;
    QString field = identifierName();
    if (acceptOperator(".")) {
        qualifier = field;
        if (acceptOperator("*")) {
            const TableInScope *table = findTable(scope, qualifier);
            return Expr{sqliteIdentifier(table ? table->alias : qualifier) + QStringLiteral(".*"), SqlFieldType::Unknown,
                        Expr::Form::Other, {}};
        }
        field = identifierName();
    }
    const SqlFieldType type = typeOfColumn(scope, qualifier, field);
    QString sql = sqliteIdentifier(field);
    if (!qualifier.isEmpty()) {
        const TableInScope *table = findTable(scope, qualifier);
        sql = sqliteIdentifier(table ? table->alias : qualifier) + QLatin1Char('.') + sql;
    }
    return Expr{sql, type, Expr::Form::Column, {}, field};
}

SqlParser::Expr SqlParser::functionCall(const Scope &scope)
{
    const SqlToken &name = peek();
    if (name.isWord("CAST"))
        return castCall(scope);
    if (name.isWord("SUBSTRING"))
        return substringCall(scope);
    if (name.isWord("TRIM"))
        return trimCall(scope);
    if (name.isWord("EXTRACT"))
        return extractCall(scope);
    for (const char *aggregate : {"COUNT", "SUM", "AVG", "MIN", "MAX"}) {
        if (name.isWord(aggregate))
            return aggregateCall(scope, QString::fromLatin1(aggregate));
    }
    return genericCall(scope, name.text);
}

SqlParser::Expr SqlParser::castCall(const Scope &scope)
{
    expectWord("CAST");
    expectOperator("(");
    const Expr value = expression(scope);
    expectWord("AS");
    const SqlToken &typeToken = take();
    const QString type = typeToken.text.toUpper();
    QString size;
    if (acceptOperator("(")) {
        const SqlToken &sizeToken = take();
        if (sizeToken.kind != SqlToken::Kind::Number)
            fail(sizeToken, QStringLiteral("Feldgröße"));
        size = sizeToken.text;
        if (acceptOperator(","))
            take();
        expectOperator(")");
    }
    expectOperator(")");

    const auto stored = [&](SqlFieldType target, const QString &otherwise) {
        if (value.form == Expr::Form::TextLiteral) {
            if (const auto literal = storedLiteral(target, value.text))
                return Expr{*literal, target, Expr::Form::Other, {}};
        }
        return Expr{otherwise, target, Expr::Form::Other, {}};
    };
    if (type == QLatin1String("CHAR") || type == QLatin1String("VARCHAR")) {
        // Dates become text as the user reads them, not in their stored form.
        QString text = QStringLiteral("CAST(") + value.sql + QStringLiteral(" AS TEXT)");
        if (value.type == SqlFieldType::Timestamp)
            text = QStringLiteral("strftime('%d.%m.%Y %H:%M:%S', ") + value.sql + QLatin1Char(')');
        else if (value.type == SqlFieldType::Date)
            text = QStringLiteral("strftime('%d.%m.%Y', ") + value.sql + QLatin1Char(')');
        return Expr{size.isEmpty() ? text : QStringLiteral("substr(%1, 1, %2)").arg(text, size), SqlFieldType::Text,
                    Expr::Form::Other, {}};
    }
    if (type == QLatin1String("INTEGER") || type == QLatin1String("SMALLINT") || type == QLatin1String("INT"))
        return Expr{QStringLiteral("CAST(") + value.sql + QStringLiteral(" AS INTEGER)"), SqlFieldType::Integer,
                    Expr::Form::Other, {}};
    if (type == QLatin1String("FLOAT") || type == QLatin1String("NUMERIC") || type == QLatin1String("DECIMAL")
        || type == QLatin1String("MONEY"))
        return Expr{QStringLiteral("CAST(") + value.sql + QStringLiteral(" AS REAL)"), SqlFieldType::Float,
                    Expr::Form::Other, {}};
    if (type == QLatin1String("TIMESTAMP"))
        return stored(SqlFieldType::Timestamp, value.sql);
    if (type == QLatin1String("DATE"))
        return stored(SqlFieldType::Date, value.sql);
    if (type == QLatin1String("TIME"))
        return stored(SqlFieldType::Time, value.sql);
    if (type == QLatin1String("BOOLEAN"))
        return stored(SqlFieldType::Boolean, QStringLiteral("CAST(") + value.sql + QStringLiteral(" AS INTEGER)"));
    fail(typeToken, QStringLiteral("Feldtyp"));
}

// SUBSTRING(x FROM n [FOR m]) and SUBSTRING(x, n [, m])
SqlParser::Expr SqlParser::substringCall(const Scope &scope)
{
    expectWord("SUBSTRING");
    expectOperator("(");
    const Expr value = expression(scope);
    QString sql = QStringLiteral("substr(") + value.sql;
    if (acceptWord("FROM")) {
        sql += QStringLiteral(", ") + expression(scope).sql;
        if (acceptWord("FOR"))
            sql += QStringLiteral(", ") + expression(scope).sql;
    } else {
        expectOperator(",");
        sql += QStringLiteral(", ") + expression(scope).sql;
        if (acceptOperator(","))
            sql += QStringLiteral(", ") + expression(scope).sql;
    }
    expectOperator(")");
    return Expr{sql + QLatin1Char(')'), SqlFieldType::Text, Expr::Form::Other, {}};
}

// TRIM([LEADING|TRAILING|BOTH] [chars] FROM x) and TRIM(x)
SqlParser::Expr SqlParser::trimCall(const Scope &scope)
{
    expectWord("TRIM");
    expectOperator("(");
    QString function = QStringLiteral("trim");
    if (acceptWord("LEADING"))
        function = QStringLiteral("ltrim");
    else if (acceptWord("TRAILING"))
        function = QStringLiteral("rtrim");
    else
        acceptWord("BOTH");
    QString characters;
    Expr value;
    if (acceptWord("FROM")) {
        value = expression(scope);
    } else {
        value = expression(scope);
        if (acceptWord("FROM")) {
            characters = value.sql;
            value = expression(scope);
        }
    }
    expectOperator(")");
    QString sql = function + QLatin1Char('(') + value.sql;
    if (!characters.isEmpty())
        sql += QStringLiteral(", ") + characters;
    return Expr{sql + QLatin1Char(')'), SqlFieldType::Text, Expr::Form::Other, {}};
}

// EXTRACT(YEAR FROM x): the dates are stored as ISO text, which strftime reads.
SqlParser::Expr SqlParser::extractCall(const Scope &scope)
{
    expectWord("EXTRACT");
    expectOperator("(");
    const SqlToken &part = take();
    static const QHash<QString, QString> formats = {
        {QStringLiteral("YEAR"), QStringLiteral("%Y")},   {QStringLiteral("MONTH"), QStringLiteral("%m")},
        {QStringLiteral("DAY"), QStringLiteral("%d")},    {QStringLiteral("HOUR"), QStringLiteral("%H")},
        {QStringLiteral("MINUTE"), QStringLiteral("%M")}, {QStringLiteral("SECOND"), QStringLiteral("%S")},
    };
    const QString format = part.kind == SqlToken::Kind::Identifier ? formats.value(part.text.toUpper()) : QString();
    if (format.isEmpty())
        fail(part, QStringLiteral("YEAR"));
    expectWord("FROM");
    const Expr value = expression(scope);
    expectOperator(")");
    return Expr{QStringLiteral("CAST(strftime('%1', %2) AS INTEGER)").arg(format, value.sql), SqlFieldType::Integer,
                Expr::Form::Other, {}};
}

SqlParser::Expr SqlParser::aggregateCall(const Scope &scope, const QString &name)
{
    take();
    expectOperator("(");
    if (name == QLatin1String("COUNT") && acceptOperator("*")) {
        expectOperator(")");
        return Expr{QStringLiteral("COUNT(*)"), SqlFieldType::Integer, Expr::Form::Other, {}};
    }
    const bool distinct = acceptWord("DISTINCT");
    if (!distinct)
        acceptWord("ALL");
    const Expr value = expression(scope);
    expectOperator(")");
    SqlFieldType type = value.type;
    if (name == QLatin1String("COUNT"))
        type = SqlFieldType::Integer;
    else if (name == QLatin1String("AVG"))
        type = SqlFieldType::Float;
    return Expr{name + QLatin1Char('(') + (distinct ? QStringLiteral("DISTINCT ") : QString()) + value.sql
                    + QLatin1Char(')'),
                type, Expr::Form::Other, {}};
}

// lower(), upper() and any other function by name; lower and upper are the connection's
// umlaut-aware ones.
SqlParser::Expr SqlParser::genericCall(const Scope &scope, const QString &name)
{
    const SqlToken &nameToken = take();
    for (const QChar c : name) {
        if (c.unicode() > 0x7f || !(c.isLetterOrNumber() || c == u'_'))
            fail(nameToken);
    }
    expectOperator("(");
    QStringList arguments;
    SqlFieldType firstType = SqlFieldType::Unknown;
    if (!peek().isOperator(")")) {
        do {
            const Expr argument = expression(scope);
            if (arguments.isEmpty())
                firstType = argument.type;
            arguments << argument.sql;
        } while (acceptOperator(","));
    }
    expectOperator(")");
    const QString lowerName = name.toLower();
    SqlFieldType type = SqlFieldType::Unknown;
    if (lowerName == QLatin1String("lower") || lowerName == QLatin1String("upper"))
        type = firstType == SqlFieldType::Memo ? SqlFieldType::Memo : SqlFieldType::Text;
    return Expr{lowerName + QLatin1Char('(') + arguments.join(QStringLiteral(", ")) + QLatin1Char(')'), type,
                Expr::Form::Other, {}};
}

} // namespace engine
