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

QDateTime parseDateTime(const QString &text)
{
    static const char *formats[] = {"dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy H:mm:ss", "d.M.yyyy H:mm:ss", "dd.MM.yyyy HH:mm",
                                    "d.M.yyyy H:mm", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz"};
    for (const char *format : formats) {
        const QDateTime moment = QDateTime::fromString(text, QLatin1String(format));
        if (moment.isValid())
            return moment;
    }
    static const char *dateFormats[] = {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd"};
    for (const char *format : dateFormats) {
        const QDate date = QDate::fromString(text, QLatin1String(format));
        if (date.isValid())
            return QDateTime(date, QTime(0, 0));
    }
    return {};
}

QDate parseDate(const QString &text)
{
    const QDateTime moment = parseDateTime(text);
    return moment.isValid() ? moment.date() : QDate();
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
    case FieldType::Timestamp: {
        const QDateTime moment = toValue(field, stored).toDateTime();
        return moment.isValid() ? moment.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) : stored.toString();
    }
    case FieldType::Date: {
        const QDate date = toValue(field, stored).toDate();
        return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : stored.toString();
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
        const QDateTime moment = parseDateTime(text.trimmed());
        if (!moment.isValid())
            invalid(field, text);
        return moment.toString(QLatin1String(kTimestampFormat));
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
        if (field.type == FieldType::Timestamp)
            return value.toDateTime().toString(QLatin1String(kTimestampFormat));
        if (field.type == FieldType::Date)
            return value.toDateTime().date().toString(QLatin1String(kDateFormat));
        if (field.type == FieldType::Time)
            return value.toDateTime().time().toString(QLatin1String(kTimeFormat));
        return fromText(field, value.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    case QMetaType::QDate:
        return fromValue(field, QDateTime(value.toDate(), QTime(0, 0)));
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
