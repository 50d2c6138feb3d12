#include "SqlLiterals.h"

#include "StorageConventions.h"

#include <QDateTime>
#include <QRegularExpression>
#include <sqlite3.h>

#include <limits>

namespace engine {

namespace {

QString doubled(const QString &text, QChar quote)
{
    QString result;
    result.reserve(text.size() + 2);
    result.append(quote);
    if (text.contains(quote))
        result.append(QString(text).replace(quote, QString(2, quote)));
    else
        result.append(text);
    result.append(quote);
    return result;
}

// "yyyy-MM-dd HH:mm:ss" exactly, the form of stored time stamps, read without a pattern.
bool isoTimestamp(QStringView text, int &year, int &month, int &day, int &hour, int &minute, int &second)
{
    if (text.size() != 19 || text.at(4) != u'-' || text.at(7) != u'-' || text.at(10) != u' ' || text.at(13) != u':'
        || text.at(16) != u':')
        return false;
    auto number = [&](int from, int length, int &value) {
        value = 0;
        for (int i = from; i < from + length; ++i) {
            const QChar c = text.at(i);
            if (c < u'0' || c > u'9')
                return false;
            value = value * 10 + (c.unicode() - u'0');
        }
        return true;
    };
    return number(0, 4, year) && number(5, 2, month) && number(8, 2, day) && number(11, 2, hour) && number(14, 2, minute)
           && number(17, 2, second);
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
    int hour = 0, minute = 0, second = 0;
    if (isoTimestamp(text, year, month, day, hour, minute, second)) {
        *hasTime = true;
        const QDate date(year, month, day);
        const QTime time(hour, minute, second);
        if (!date.isValid() || !time.isValid())
            return std::nullopt;
        return std::pair{date, time};
    }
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

std::optional<QVariant> storedValue(SqlFieldType type, const QString &text)
{
    bool hasTime = false;
    switch (type) {
    case SqlFieldType::Timestamp:
        if (const auto stamp = parseDialectDateTime(text, &hasTime))
            return QVariant(stamp->first.toString(QLatin1String(kDateFormat)) + QLatin1Char(' ')
                            + stamp->second.toString(QLatin1String(kTimeFormat)));
        return std::nullopt;
    case SqlFieldType::Date:
        if (const auto stamp = parseDialectDateTime(text, &hasTime))
            return QVariant(stamp->first.toString(QLatin1String(kDateFormat)));
        return std::nullopt;
    case SqlFieldType::Time:
        if (const auto time = parseDialectTime(text))
            return QVariant(time->toString(QLatin1String(kTimeFormat)));
        return std::nullopt;
    case SqlFieldType::Boolean:
        if (const auto flag = booleanLiteral(text))
            return QVariant(qint64(flag == QLatin1String("1") ? 1 : 0));
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<QString> storedLiteral(SqlFieldType type, const QString &text)
{
    const std::optional<QVariant> value = storedValue(type, text);
    if (!value)
        return std::nullopt;
    return value->metaType().id() == QMetaType::QString ? sqliteStringLiteral(value->toString()) : value->toString();
}

bool isStoredTimestamp(QStringView text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // From the year 1000 on the stored form has four digits of its own.
    return isoTimestamp(text, year, month, day, hour, minute, second) && year >= 1000 && QDate::isValid(year, month, day)
        && QTime::isValid(hour, minute, second);
}

std::optional<QVariant> insertedValue(const SqlToken &literal, SqlFieldType type, int size)
{
    const bool typed = type != SqlFieldType::Unknown && type != SqlFieldType::Text && type != SqlFieldType::Memo;
    const bool cut = type == SqlFieldType::Text && size > 0;
    if (literal.kind == SqlToken::Kind::Number) {
        // As SQLite reads the number; a text field holds SQLite's text of it.
        bool whole = false;
        const qint64 number = literal.text.toLongLong(&whole);
        if (typed) {
            // Numbers a typed field takes as they are: whole ones of 32 bits, any for a
            // floating field, 0 and 1 for a logical one.
            bool readable = false;
            literal.text.toDouble(&readable);
            const bool taken = type == SqlFieldType::Integer
                ? whole && number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<qint32>::max()
                : type == SqlFieldType::Float   ? readable
                : type == SqlFieldType::Boolean ? literal.text == QLatin1String("0") || literal.text == QLatin1String("1")
                                                : false;
            if (!taken)
                return std::nullopt;
        }
        const QVariant value = whole ? QVariant(number) : QVariant(literal.text.toDouble());
        if (!cut)
            return value;
        char text[64];
        if (whole)
            sqlite3_snprintf(sizeof text, text, "%lld", number);
        else
            sqlite3_snprintf(sizeof text, text, "%!.15g", literal.text.toDouble());
        return QVariant(QString::fromLatin1(text).left(size));
    }
    if (literal.kind != SqlToken::Kind::SingleQuoted && literal.kind != SqlToken::Kind::DoubleQuoted)
        return QVariant(); // NULL
    if (literal.text.isEmpty() && type != SqlFieldType::Unknown)
        return QVariant();
    if (typed) {
        if (const auto stored = storedValue(type, literal.text))
            return stored;
        return std::nullopt;
    }
    return QVariant(cut ? literal.text.left(size) : literal.text);
}

} // namespace engine
