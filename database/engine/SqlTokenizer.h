#pragma once

#include <QList>
#include <QString>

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

// Splits a statement of the local SQL dialect into tokens; comments ("--", "/* */") are
// dropped. The list always ends with one End token. Throws EngineError on an unterminated
// quote or comment and on a character that belongs to no token.
QList<SqlToken> tokenizeSql(const QString &sql);

} // namespace engine
