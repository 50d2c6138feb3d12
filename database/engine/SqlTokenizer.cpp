#include "SqlTokenizer.h"

#include "EngineError.h"

namespace engine {

namespace {

bool isIdentifierStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isIdentifierPart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

} // namespace

QString SqlTokenView::toString() const
{
    if (!doubledQuotes)
        return text.toString();
    const QChar quote = kind == SqlToken::Kind::SingleQuoted ? u'\'' : u'"';
    return text.toString().replace(QString(2, quote), QString(quote));
}

SqlTokenView SqlLexer::next()
{
    if (!skipBlanksAndComments())
        return SqlTokenView{SqlToken::Kind::End, QStringView(), int(m_sql.size()) + 1};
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

// Returns false at the end of the text.
bool SqlLexer::skipBlanksAndComments()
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

SqlTokenView SqlLexer::quoted(QChar quote, SqlToken::Kind kind)
{
    const int start = int(m_pos) + 1;
    bool doubled = false;
    for (qsizetype from = m_pos + 1;;) {
        const qsizetype end = m_sql.indexOf(quote, from);
        if (end < 0)
            throw EngineError(QStringLiteral("Nicht abgeschlossene Zeichenkette ab Position %1.").arg(start));
        if (at(end + 1) == quote) {
            doubled = true;
            from = end + 2;
            continue;
        }
        const QStringView text = m_sql.mid(m_pos + 1, end - m_pos - 1);
        m_pos = end + 1;
        return SqlTokenView{kind, text, start, doubled};
    }
}

SqlTokenView SqlLexer::number()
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
    return SqlTokenView{SqlToken::Kind::Number, m_sql.mid(start, m_pos - start), int(start) + 1};
}

SqlTokenView SqlLexer::identifier()
{
    const qsizetype start = m_pos;
    while (isIdentifierPart(at(m_pos)))
        ++m_pos;
    return SqlTokenView{SqlToken::Kind::Identifier, m_sql.mid(start, m_pos - start), int(start) + 1};
}

SqlTokenView SqlLexer::operatorToken()
{
    const int start = int(m_pos) + 1;
    const QChar c = m_sql.at(m_pos);
    const QChar d = at(m_pos + 1);
    qsizetype length = 0;
    switch (c.unicode()) {
    case u'|': length = d == u'|' ? 2 : 0; break;
    case u'!': length = d == u'=' ? 2 : 0; break;
    case u'<': length = d == u'>' || d == u'=' ? 2 : 1; break;
    case u'>':
    case u'=': length = d == u'=' ? 2 : 1; break;
    case u'+': case u'-': case u'*': case u'/': case u'%': case u'(': case u')': case u',': case u'.': case u';':
        length = 1;
        break;
    default: break;
    }
    if (length == 0)
        throw EngineError(QStringLiteral("Unerwartetes Zeichen \"%1\" an Position %2.").arg(c).arg(start));
    m_pos += length;
    return SqlTokenView{SqlToken::Kind::Operator, m_sql.mid(start - 1, length), start};
}

QList<SqlToken> tokenizeSql(const QString &sql)
{
    QList<SqlToken> tokens;
    tokens.reserve(sql.size() / 4 + 2);
    SqlLexer lexer(sql);
    for (SqlTokenView token = lexer.next(); token.kind != SqlToken::Kind::End; token = lexer.next())
        tokens.append(token.toToken());
    tokens.append(SqlToken{SqlToken::Kind::End, QString(), int(sql.size()) + 1});
    return tokens;
}

} // namespace engine
