#include "FilterExpression.h"
#include "SqlTranslator.h"

#include "EngineError.h"
#include "FieldValue.h"
#include "SqliteConnection.h"

#include <QList>

namespace engine {

struct FilterExpression::Node {
    enum class Kind { And, Or, Not, Compare };
    Kind kind = Kind::Compare;
    std::unique_ptr<Node> left, right;
    QString field;
    QString op;
    QString literal;
    bool literalIsNumber = false;
};

namespace {

struct Token {
    enum class Kind { Field, Literal, Number, Operator, Open, Close, Word, End };
    Kind kind;
    QString text;
    int position;
};

[[noreturn]] void syntaxError(const QString &expression, int position)
{
    throw EngineError(QStringLiteral("Fehler im Filterausdruck \"%1\" an Position %2.").arg(expression).arg(position + 1));
}

QList<Token> tokenize(const QString &s)
{
    QList<Token> tokens;
    int i = 0;
    while (i < s.size()) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('[')) {
            const int end = s.indexOf(QLatin1Char(']'), i + 1);
            if (end < 0)
                syntaxError(s, i);
            tokens.append({Token::Kind::Field, s.mid(i + 1, end - i - 1).trimmed(), i});
            i = end + 1;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString text;
            int j = i + 1;
            for (;; ++j) {
                if (j >= s.size())
                    syntaxError(s, i);
                if (s.at(j) == c) {
                    if (j + 1 < s.size() && s.at(j + 1) == c) {
                        text += c;
                        ++j;
                        continue;
                    }
                    break;
                }
                text += s.at(j);
            }
            tokens.append({Token::Kind::Literal, text, i});
            i = j + 1;
        } else if (c == QLatin1Char('(')) {
            tokens.append({Token::Kind::Open, QStringLiteral("("), i++});
        } else if (c == QLatin1Char(')')) {
            tokens.append({Token::Kind::Close, QStringLiteral(")"), i++});
        } else if (QStringLiteral("=<>").contains(c)) {
            QString op(c);
            if (i + 1 < s.size() && (s.mid(i, 2) == QLatin1String("<>") || s.mid(i, 2) == QLatin1String("<=")
                                     || s.mid(i, 2) == QLatin1String(">=")))
                op = s.mid(i, 2);
            tokens.append({Token::Kind::Operator, op, i});
            i += int(op.size());
        } else if (c.isDigit() || ((c == QLatin1Char('-') || c == QLatin1Char('+')) && i + 1 < s.size() && s.at(i + 1).isDigit())) {
            int j = i + 1;
            while (j < s.size() && (s.at(j).isDigit() || s.at(j) == QLatin1Char('.') || s.at(j) == QLatin1Char(',')))
                ++j;
            tokens.append({Token::Kind::Number, s.mid(i, j - i), i});
            i = j;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i + 1;
            while (j < s.size() && (s.at(j).isLetterOrNumber() || s.at(j) == QLatin1Char('_')))
                ++j;
            tokens.append({Token::Kind::Word, s.mid(i, j - i), i});
            i = j;
        } else {
            syntaxError(s, i);
        }
    }
    tokens.append({Token::Kind::End, QString(), int(s.size())});
    return tokens;
}

class Parser
{
public:
    Parser(const QString &expression) : m_expression(expression), m_tokens(tokenize(expression)) {}

    std::unique_ptr<FilterExpression::Node> parse()
    {
        if (peek().kind == Token::Kind::End)
            return nullptr;
        auto root = parseOr();
        if (peek().kind != Token::Kind::End)
            syntaxError(m_expression, peek().position);
        return root;
    }

private:
    using Node = FilterExpression::Node;

    const Token &peek() const { return m_tokens.at(m_pos); }
    bool isWord(const char *word) const
    {
        return peek().kind == Token::Kind::Word && peek().text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    std::unique_ptr<Node> joined(Node::Kind kind, std::unique_ptr<Node> left, std::unique_ptr<Node> right)
    {
        auto node = std::make_unique<Node>();
        node->kind = kind;
        node->left = std::move(left);
        node->right = std::move(right);
        return node;
    }

    std::unique_ptr<Node> parseOr()
    {
        auto left = parseAnd();
        while (isWord("OR")) {
            ++m_pos;
            left = joined(Node::Kind::Or, std::move(left), parseAnd());
        }
        return left;
    }

    std::unique_ptr<Node> parseAnd()
    {
        auto left = parseNot();
        while (isWord("AND")) {
            ++m_pos;
            left = joined(Node::Kind::And, std::move(left), parseNot());
        }
        return left;
    }

    std::unique_ptr<Node> parseNot()
    {
        // Deeper nesting is refused before the recursion could exhaust the stack.
        if (++m_depth > kMaxSqlNesting)
            throw EngineError(QStringLiteral("Der Filter \"%1\" ist zu tief verschachtelt (mehr als %2 Ebenen).")
                                  .arg(m_expression.left(40))
                                  .arg(kMaxSqlNesting));
        auto node = parseNested();
        --m_depth;
        return node;
    }

    std::unique_ptr<Node> parseNested()
    {
        if (isWord("NOT")) {
            ++m_pos;
            return joined(Node::Kind::Not, parseNot(), nullptr);
        }
        if (peek().kind == Token::Kind::Open) {
            ++m_pos;
            auto inner = parseOr();
            if (peek().kind != Token::Kind::Close)
                syntaxError(m_expression, peek().position);
            ++m_pos;
            return inner;
        }
        return parseComparison();
    }

    std::unique_ptr<Node> parseComparison()
    {
        const Token field = peek();
        if (field.kind != Token::Kind::Field && field.kind != Token::Kind::Word)
            syntaxError(m_expression, field.position);
        ++m_pos;
        const Token op = peek();
        if (op.kind != Token::Kind::Operator)
            syntaxError(m_expression, op.position);
        ++m_pos;
        const Token value = peek();
        if (value.kind != Token::Kind::Literal && value.kind != Token::Kind::Number)
            syntaxError(m_expression, value.position);
        ++m_pos;
        auto node = std::make_unique<Node>();
        node->field = field.text;
        node->op = op.text;
        node->literal = value.text;
        node->literalIsNumber = value.kind == Token::Kind::Number;
        return node;
    }

    QString m_expression;
    QList<Token> m_tokens;
    int m_pos = 0;
    int m_depth = 0;
};

QString compareSql(const FilterExpression::Node &node, const FieldDefs &fields, QVariantList &values)
{
    const int index = indexOfField(fields, node.field);
    if (index < 0)
        throw EngineError(QStringLiteral("Feld \"%1\" nicht gefunden.").arg(node.field));
    const FieldDef &field = fields.at(index);
    const QString column = quoteIdentifier(field.name);
    if (node.literal.isEmpty()) {
        // The blank: equal to every empty field, less than everything else.
        if (node.op == QLatin1String("=") || node.op == QLatin1String("<="))
            return column + QLatin1String(" IS NULL");
        if (node.op == QLatin1String("<>") || node.op == QLatin1String(">"))
            return column + QLatin1String(" IS NOT NULL");
        return node.op == QLatin1String(">=") ? QStringLiteral("1") : QStringLiteral("0");
    }
    if (field.isText()) {
        // A value without letters of two cases is equal only to itself: compared as it is,
        // an index of the field finds it.
        if (node.op == QLatin1String("=") && node.literal.toLower() == node.literal && node.literal.toUpper() == node.literal) {
            values.append(node.literal);
            return column + QLatin1String(" = ?");
        }
        values.append(node.literal.toLower());
        return QStringLiteral("engine_fold(coalesce(%1, '')) %2 ?").arg(column, node.op);
    }
    values.append(fieldvalue::fromText(field, node.literal));
    return QStringLiteral("%1 %2 ?").arg(column, node.op);
}

QString nodeSql(const FilterExpression::Node &node, const FieldDefs &fields, QVariantList &values)
{
    using Kind = FilterExpression::Node::Kind;
    switch (node.kind) {
    case Kind::And:
    case Kind::Or: {
        // Left before right: the bound values must follow the text's order.
        const QString left = nodeSql(*node.left, fields, values);
        const QString right = nodeSql(*node.right, fields, values);
        return QLatin1Char('(') + left + (node.kind == Kind::And ? QLatin1String(" AND ") : QLatin1String(" OR ")) + right
               + QLatin1Char(')');
    }
    case Kind::Not: return QLatin1String("(NOT coalesce(") + nodeSql(*node.left, fields, values) + QLatin1String(", 0))");
    case Kind::Compare: return compareSql(node, fields, values);
    }
    return QStringLiteral("1");
}

} // namespace

FilterExpression::FilterExpression(const QString &expression) : m_text(expression), m_root(Parser(expression).parse()) {}
FilterExpression::~FilterExpression() = default;
FilterExpression::FilterExpression(FilterExpression &&) noexcept = default;
FilterExpression &FilterExpression::operator=(FilterExpression &&) noexcept = default;

QString FilterExpression::toSql(const FieldDefs &fields, QVariantList &values) const
{
    if (!m_root)
        return QStringLiteral("1");
    return nodeSql(*m_root, fields, values);
}

} // namespace engine
