#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace engine {

struct SqlToken {
    enum class Kind { Identifier, DoubleQuoted, SingleQuoted, Number, Operator, End };
    Kind kind = Kind::End;
    QString text;     // quoted texts without their quotes, doubled quotes made single
    int position = 0; // 1-based character position in the statement

    bool isWord(const char *keyword) const
    {
        return kind == Kind::Identifier && text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
    }
    bool isOperator(const char *op) const { return kind == Kind::Operator && text == QLatin1String(op); }
};

// A token as a piece of the statement it was read from (which must outlive it): a quoted
// text without its quotes, but with doubled quotes still doubled where `doubledQuotes` says so.
struct SqlTokenView {
    SqlToken::Kind kind = SqlToken::Kind::End;
    QStringView text;
    int position = 0;
    bool doubledQuotes = false;

    bool isWord(const char *keyword) const
    {
        return kind == SqlToken::Kind::Identifier && text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
    }
    bool isOperator(const char *op) const
    {
        if (kind != SqlToken::Kind::Operator)
            return false;
        qsizetype i = 0;
        for (; op[i] != 0; ++i) {
            if (i == text.size() || text.at(i) != QLatin1Char(op[i]))
                return false;
        }
        return i == text.size();
    }
    // The text as SqlToken holds it.
    QString toString() const;
    SqlToken toToken() const { return SqlToken{kind, toString(), position}; }
};

// Reads a statement of the local SQL dialect token by token without copying; comments ("--",
// "/* */") are skipped. Gives End tokens at the end. Throws EngineError on an unterminated
// quote or comment and on a character that belongs to no token.
class SqlLexer
{
public:
    explicit SqlLexer(QStringView sql) : m_sql(sql) {}
    SqlTokenView next();

private:
    QChar at(qsizetype i) const { return i < m_sql.size() ? m_sql.at(i) : QChar(); }
    bool skipBlanksAndComments();
    SqlTokenView quoted(QChar quote, SqlToken::Kind kind);
    SqlTokenView number();
    SqlTokenView identifier();
    SqlTokenView operatorToken();

    QStringView m_sql;
    qsizetype m_pos = 0;
};

// Splits a statement of the local SQL dialect into tokens (see SqlLexer). The list always
// ends with one End token.
QList<SqlToken> tokenizeSql(const QString &sql);

} // namespace engine
