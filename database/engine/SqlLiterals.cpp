#include "SqlLiterals.h"

#include "StorageConventions.h"

#include <QDateTime>
#include <QRegularExpression>

namespace engine {

namespace {

QString doubled(QString text, QChar quote)
{
    return quote + text.replace(quote, QString(2, quote)) + quote;
}

// "d.M.yyyy" or "yyyy-MM-dd", optionally followed (after blanks or ", ") by "H:mm[:ss]": a date
// and a wall-clock time, taken as written (no time zone is asked).
std::optional<std::pair<QDate, QTime>> parseDialectDateTime(const QString &text, bool *hasTime)
{
    static const QRegularExpression german(
        QStringLiteral(R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{4})(?:,?\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    static const QRegularExpression iso(
        QStringLiteral(R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    int day = 0, month = 0, year = 0;
    QRegularExpressionMatch match = german.match(text);
    if (match.hasMatch()) {
        day = match.captured(1).toInt();
        month = match.captured(2).toInt();
        year = match.captured(3).toInt();
    } else {
        match = iso.match(text);
        if (!match.hasMatch())
            return std::nullopt;
        year = match.captured(1).toInt();
        month = match.captured(2).toInt();
        day = match.captured(3).toInt();
    }
    const QDate date(year, month, day);
    *hasTime = match.hasCaptured(4);
    const QTime time = *hasTime ? QTime(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt())
                                : QTime(0, 0);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return std::pair{date, time};
}

std::optional<QTime> parseDialectTime(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*(\d{1,2}):(\d{2})(?::(\d{2}))?\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QTime time(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

std::optional<QString> booleanLiteral(const QString &text)
{
    const QString word = text.trimmed();
    if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("1");
    if (word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    return std::nullopt;
}

} // namespace

QString sqliteStringLiteral(const QString &text)
{
    return doubled(text, u'\'');
}

QString sqliteIdentifier(const QString &name)
{
    return doubled(name, u'"');
}

QString dialectStringLiteral(const QString &text)
{
    return doubled(text, u'"');
}

std::optional<QString> storedLiteral(SqlFieldType type, const QString &text)
{
    bool hasTime = false;
    switch (type) {
    case SqlFieldType::Timestamp:
        if (const auto stamp = parseDialectDateTime(text, &hasTime))
            return sqliteStringLiteral(stamp->first.toString(QLatin1String(kDateFormat)) + QLatin1Char(' ')
                                       + stamp->second.toString(QLatin1String(kTimeFormat)));
        return std::nullopt;
    case SqlFieldType::Date:
        if (const auto stamp = parseDialectDateTime(text, &hasTime))
            return sqliteStringLiteral(stamp->first.toString(QLatin1String(kDateFormat)));
        return std::nullopt;
    case SqlFieldType::Time:
        if (const auto time = parseDialectTime(text))
            return sqliteStringLiteral(time->toString(QLatin1String(kTimeFormat)));
        return std::nullopt;
    case SqlFieldType::Boolean:
        return booleanLiteral(text);
    default:
        return std::nullopt;
    }
}

} // namespace engine
