#include "FieldValue.h"

#include "EngineError.h"
#include "StorageConventions.h"

#include <QDateTime>
#include <QLocale>
#include <limits>

namespace engine::fieldvalue {

namespace {

const QLocale &german()
{
    static const QLocale locale = [] {
        QLocale l(QLocale::German, QLocale::Germany);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return locale;
}

[[noreturn]] void invalid(const FieldDef &field, const QString &text)
{
    throw EngineError(QStringLiteral("\"%1\" ist kein gültiger Wert für das Feld \"%2\".").arg(text, field.name));
}

// A date and a wall-clock time, never a moment in some time zone: a time stamp keeps the
// time it was written with, also in the hour the clocks are changed, and reading it needs no
// time-zone rules.
struct DateAndTime {
    QDate date;
    QTime time;
    bool isValid() const { return date.isValid() && time.isValid(); }
};

DateAndTime parseDateTime(const QString &text)
{
    struct Format { const char *date; char separator; const char *time; };
    static const Format formats[] = {{"dd.MM.yyyy", ' ', "HH:mm:ss"}, {"dd.MM.yyyy", ' ', "H:mm:ss"},
                                     {"d.M.yyyy", ' ', "H:mm:ss"},    {"dd.MM.yyyy", ' ', "HH:mm"},
                                     {"d.M.yyyy", ' ', "H:mm"},       {"yyyy-MM-dd", ' ', "HH:mm:ss"},
                                     {"yyyy-MM-dd", 'T', "HH:mm:ss"}, {"yyyy-MM-dd", ' ', "HH:mm:ss.zzz"}};
    for (const Format &format : formats) {
        const qsizetype split = text.indexOf(QLatin1Char(format.separator));
        if (split < 0)
            continue;
        const DateAndTime moment{QDate::fromString(text.left(split), QLatin1String(format.date)),
                                 QTime::fromString(text.mid(split + 1), QLatin1String(format.time))};
        if (moment.isValid())
            return moment;
    }
    static const char *dateFormats[] = {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd"};
    for (const char *format : dateFormats) {
        const QDate date = QDate::fromString(text, QLatin1String(format));
        if (date.isValid())
            return {date, QTime(0, 0)};
    }
    return {};
}

QString storedTimestamp(const QDate &date, const QTime &time)
{
    return date.toString(QLatin1String(kDateFormat)) + QLatin1Char(' ') + time.toString(QLatin1String(kTimeFormat));
}

bool isDigits(QStringView text)
{
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss" as stored, shown as "dd.MM.yyyy[ HH:mm:ss]" by moving
// the digits; empty when the text is not a valid stored value of that form.
QString germanFromStored(const QString &stored, bool withTime)
{
    const qsizetype size = withTime ? 19 : 10;
    if (stored.size() != size || stored.at(4) != u'-' || stored.at(7) != u'-')
        return {};
    const QStringView text(stored);
    if (!isDigits(text.mid(0, 4)) || !isDigits(text.mid(5, 2)) || !isDigits(text.mid(8, 2))
        || !QDate::isValid(text.mid(0, 4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt()))
        return {};
    QString german;
    german.reserve(size);
    german.append(text.mid(8, 2)).append(u'.').append(text.mid(5, 2)).append(u'.').append(text.mid(0, 4));
    if (withTime) {
        if (stored.at(10) != u' ' || stored.at(13) != u':' || stored.at(16) != u':' || !isDigits(text.mid(11, 2))
            || !isDigits(text.mid(14, 2)) || !isDigits(text.mid(17, 2))
            || !QTime::isValid(text.mid(11, 2).toInt(), text.mid(14, 2).toInt(), text.mid(17, 2).toInt()))
            return {};
        german.append(text.mid(10));
    }
    return german;
}

QDate parseDate(const QString &text)
{
    return parseDateTime(text).date;
}

QTime parseTime(const QString &text)
{
    static const char *formats[] = {"HH:mm:ss", "H:mm:ss", "HH:mm", "H:mm"};
    for (const char *format : formats) {
        const QTime time = QTime::fromString(text, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return {};
}

std::optional<bool> parseBoolean(const QString &text)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("wahr") || t == QLatin1String("j") || t == QLatin1String("ja")
        || t == QLatin1String("t") || t == QLatin1String("1") || t == QLatin1String("yes") || t == QLatin1String("y"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("falsch") || t == QLatin1String("n") || t == QLatin1String("nein")
        || t == QLatin1String("f") || t == QLatin1String("0") || t == QLatin1String("no"))
        return false;
    return std::nullopt;
}

QVariant integerInRange(const FieldDef &field, qint64 number, const QString &shown)
{
    const qint64 limit = field.type == FieldType::SmallInt ? 32767 : std::numeric_limits<qint32>::max();
    if (number > limit || number < -limit - 1)
        invalid(field, shown);
    return QVariant(number);
}

QVariant fromDateAndTime(const FieldDef &field, const QDate &date, const QTime &time)
{
    if (!date.isValid())
        return {};
    switch (field.type) {
    case FieldType::Timestamp: return storedTimestamp(date, time);
    case FieldType::Date: return date.toString(QLatin1String(kDateFormat));
    case FieldType::Time: return time.toString(QLatin1String(kTimeFormat));
    default:
        return fromText(field, date.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm:ss")));
    }
}

} // namespace

QVariant toValue(const FieldDef &field, const QVariant &stored)
{
    if (stored.isNull())
        return {};
    switch (field.type) {
    case FieldType::Text:
    case FieldType::Memo: return stored.toString();
    case FieldType::Timestamp: return QDateTime::fromString(stored.toString(), QLatin1String(kTimestampFormat));
    case FieldType::Date: return QDate::fromString(stored.toString(), QLatin1String(kDateFormat));
    case FieldType::Time: return QTime::fromString(stored.toString(), QLatin1String(kTimeFormat));
    case FieldType::Boolean: return stored.toLongLong() != 0;
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc: return stored.toLongLong();
    case FieldType::Float:
    case FieldType::Money: return stored.toDouble();
    }
    return stored;
}

QString toText(const FieldDef &field, const QVariant &stored)
{
    if (stored.isNull())
        return {};
    switch (field.type) {
    case FieldType::Text:
    case FieldType::Memo:
        // The common case, without the variant's conversion machinery.
        if (stored.metaType().id() == QMetaType::QString)
            return *static_cast<const QString *>(stored.constData());
        return stored.toString();
    case FieldType::Timestamp:
    case FieldType::Date: {
        const QString german = germanFromStored(stored.toString(), field.type == FieldType::Timestamp);
        return german.isEmpty() ? stored.toString() : german;
    }
    case FieldType::Time: return stored.toString();
    case FieldType::Boolean: return stored.toLongLong() != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc: return QString::number(stored.toLongLong());
    case FieldType::Float:
    case FieldType::Money: return german().toString(stored.toDouble(), 'g', 15);
    }
    return stored.toString();
}

QVariant fromText(const FieldDef &field, const QString &text)
{
    if (text.isEmpty())
        return {};
    switch (field.type) {
    case FieldType::Text: return field.size > 0 && text.size() > field.size ? text.left(field.size) : text;
    case FieldType::Memo: return text;
    case FieldType::Timestamp: {
        const DateAndTime moment = parseDateTime(text.trimmed());
        if (!moment.isValid())
            invalid(field, text);
        return storedTimestamp(moment.date, moment.time);
    }
    case FieldType::Date: {
        const QDate date = parseDate(text.trimmed());
        if (!date.isValid())
            invalid(field, text);
        return date.toString(QLatin1String(kDateFormat));
    }
    case FieldType::Time: {
        const QTime time = parseTime(text.trimmed());
        if (!time.isValid())
            invalid(field, text);
        return time.toString(QLatin1String(kTimeFormat));
    }
    case FieldType::Boolean: {
        const auto flag = parseBoolean(text);
        if (!flag)
            invalid(field, text);
        return QVariant(qint64(*flag ? 1 : 0));
    }
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc: {
        bool ok = false;
        const qint64 number = text.trimmed().toLongLong(&ok);
        if (!ok)
            invalid(field, text);
        return integerInRange(field, number, text);
    }
    case FieldType::Float:
    case FieldType::Money: {
        bool ok = false;
        double number = german().toDouble(text.trimmed(), &ok);
        if (!ok)
            number = text.trimmed().toDouble(&ok);
        if (!ok)
            invalid(field, text);
        return QVariant(number);
    }
    }
    return text;
}

QVariant fromValue(const FieldDef &field, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QString: return fromText(field, value.toString());
    case QMetaType::QDateTime:
        return fromDateAndTime(field, value.toDateTime().date(), value.toDateTime().time());
    case QMetaType::QDate:
        return fromDateAndTime(field, value.toDate(), QTime(0, 0));
    case QMetaType::QTime:
        if (field.type == FieldType::Time)
            return value.toTime().toString(QLatin1String(kTimeFormat));
        return fromText(field, value.toTime().toString(QLatin1String(kTimeFormat)));
    case QMetaType::Bool:
        if (field.type == FieldType::Boolean || field.isInteger() || field.isFloat())
            return QVariant(qint64(value.toBool() ? 1 : 0));
        return fromText(field, value.toBool() ? QStringLiteral("True") : QStringLiteral("False"));
    case QMetaType::Double:
    case QMetaType::Float:
        if (field.isFloat())
            return QVariant(value.toDouble());
        if (field.isInteger())
            return integerInRange(field, qRound64(value.toDouble()), value.toString());
        if (field.type == FieldType::Boolean)
            return QVariant(qint64(value.toDouble() != 0 ? 1 : 0));
        return fromText(field, german().toString(value.toDouble(), 'g', 15));
    default:
        if (value.canConvert<qint64>() && value.metaType().id() != QMetaType::QByteArray) {
            const qint64 number = value.toLongLong();
            if (field.isInteger())
                return integerInRange(field, number, value.toString());
            if (field.isFloat())
                return QVariant(double(number));
            if (field.type == FieldType::Boolean)
                return QVariant(qint64(number != 0 ? 1 : 0));
            return fromText(field, QString::number(number));
        }
        return fromText(field, value.toString());
    }
}

int compareStored(const QVariant &left, const QVariant &right)
{
    auto rank = [](const QVariant &v) {
        if (v.isNull())
            return 0;
        const int id = v.metaType().id();
        return (id == QMetaType::LongLong || id == QMetaType::Double || id == QMetaType::Int) ? 1 : 2;
    };
    const int leftRank = rank(left);
    const int rightRank = rank(right);
    if (leftRank != rightRank)
        return leftRank < rightRank ? -1 : 1;
    if (leftRank == 0)
        return 0;
    if (leftRank == 1) {
        const double a = left.toDouble();
        const double b = right.toDouble();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    const int order = QString::compare(left.toString(), right.toString(), Qt::CaseSensitive);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace engine::fieldvalue
