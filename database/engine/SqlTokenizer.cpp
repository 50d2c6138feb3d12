#include "SqlTokenizer.h"

#include "EngineError.h"

namespace engine {

namespace {

bool isIdentifierStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isIdentifierPart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

class Tokenizer
{
public:
    explicit Tokenizer(const QString &sql) : m_sql(sql) {}

    QList<SqlToken> run()
    {
        m_tokens.reserve(m_sql.size() / 4 + 2);
        while (skipBlanksAndComments())
            m_tokens.append(nextToken());
        m_tokens.append(SqlToken{SqlToken::Kind::End, QString(), int(m_sql.size()) + 1});
        return m_tokens;
    }

private:
    QChar at(qsizetype i) const { return i < m_sql.size() ? m_sql.at(i) : QChar(); }

    // Returns false at the end of the text.
    bool skipBlanksAndComments()
    {
        for (;;) {
            while (m_pos < m_sql.size() && m_sql.at(m_pos).isSpace())
                ++m_pos;
            if (at(m_pos) == u'-' && at(m_pos + 1) == u'-') {
                while (m_pos < m_sql.size() && m_sql.at(m_pos) != u'\n')
                    ++m_pos;
            } else if (at(m_pos) == u'/' && at(m_pos + 1) == u'*') {
                const qsizetype end = m_sql.indexOf(QLatin1String("*/"), m_pos + 2);
                if (end < 0)
                    throw EngineError(QStringLiteral("Nicht abgeschlossener Kommentar ab Position %1.").arg(m_pos + 1));
                m_pos = end + 2;
            } else {
                return m_pos < m_sql.size();
            }
        }
    }

    SqlToken nextToken()
    {
        const QChar c = m_sql.at(m_pos);
        if (c == u'"')
            return quoted(u'"', SqlToken::Kind::DoubleQuoted);
        if (c == u'\'')
            return quoted(u'\'', SqlToken::Kind::SingleQuoted);
        if (c.isDigit() || (c == u'.' && at(m_pos + 1).isDigit()))
            return number();
        if (isIdentifierStart(c))
            return identifier();
        return operatorToken();
    }

    SqlToken quoted(QChar quote, SqlToken::Kind kind)
    {
        const int start = int(m_pos) + 1;
        // Usually no doubled quote inside: the text is a piece of the statement.
        const qsizetype end = m_sql.indexOf(quote, m_pos + 1);
        if (end >= 0 && at(end + 1) != quote) {
            const QString text = m_sql.mid(m_pos + 1, end - m_pos - 1);
            m_pos = end + 1;
            return SqlToken{kind, text, start};
        }
        QString text;
        for (qsizetype i = m_pos + 1; i < m_sql.size(); ++i) {
            if (m_sql.at(i) != quote) {
                text.append(m_sql.at(i));
            } else if (at(i + 1) == quote) {
                text.append(quote);
                ++i;
            } else {
                m_pos = i + 1;
                return SqlToken{kind, text, start};
            }
        }
        throw EngineError(QStringLiteral("Nicht abgeschlossene Zeichenkette ab Position %1.").arg(start));
    }

    SqlToken number()
    {
        const qsizetype start = m_pos;
        while (at(m_pos).isDigit())
            ++m_pos;
        if (at(m_pos) == u'.') {
            ++m_pos;
            while (at(m_pos).isDigit())
                ++m_pos;
        }
        if ((at(m_pos) == u'e' || at(m_pos) == u'E')
            && (at(m_pos + 1).isDigit() || ((at(m_pos + 1) == u'+' || at(m_pos + 1) == u'-') && at(m_pos + 2).isDigit()))) {
            m_pos += 2;
            while (at(m_pos).isDigit())
                ++m_pos;
        }
        if (isIdentifierStart(at(m_pos)))
            throw EngineError(QStringLiteral("Ungültige Zahl an Position %1.").arg(start + 1));
        return SqlToken{SqlToken::Kind::Number, m_sql.mid(start, m_pos - start), int(start) + 1};
    }

    SqlToken identifier()
    {
        const qsizetype start = m_pos;
        while (isIdentifierPart(at(m_pos)))
            ++m_pos;
        return SqlToken{SqlToken::Kind::Identifier, m_sql.mid(start, m_pos - start), int(start) + 1};
    }

    SqlToken operatorToken()
    {
        static const char *const twoChar[] = {"||", "<>", "!=", "<=", ">=", "=="};
        const int start = int(m_pos) + 1;
        const QStringView two = QStringView(m_sql).mid(m_pos, 2);
        for (const char *op : twoChar) {
            if (two == QLatin1String(op)) {
                m_pos += 2;
                return SqlToken{SqlToken::Kind::Operator, two.toString(), start};
            }
        }
        const QChar c = m_sql.at(m_pos);
        if (QStringLiteral("=<>+-*/%(),.;").contains(c)) {
            ++m_pos;
            return SqlToken{SqlToken::Kind::Operator, QString(c), start};
        }
        throw EngineError(QStringLiteral("Unerwartetes Zeichen \"%1\" an Position %2.").arg(c).arg(start));
    }

    const QString &m_sql;
    qsizetype m_pos = 0;
    QList<SqlToken> m_tokens;
};

} // namespace

QList<SqlToken> tokenizeSql(const QString &sql)
{
    return Tokenizer(sql).run();
}

} // namespace engine
