#include "SqlFieldValues.h"

#include "EngineError.h"
#include "FieldDef.h"
#include "FieldValue.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <cmath>
#include <sqlite3.h>

namespace engine {

namespace {

const QHash<QString, FieldType> &typeCodes()
{
    static const QHash<QString, FieldType> codes = {
        {QStringLiteral("TIMESTAMP"), FieldType::Timestamp}, {QStringLiteral("DATE"), FieldType::Date},
        {QStringLiteral("TIME"), FieldType::Time},           {QStringLiteral("BOOLEAN"), FieldType::Boolean},
        {QStringLiteral("INTEGER"), FieldType::Integer},     {QStringLiteral("FLOAT"), FieldType::Float},
    };
    return codes;
}

QMutex g_refusedLock;
QSet<QString> g_refused; // messages handed to SQLite, few distinct ones

QString text(sqlite3_value *value)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
}

QVariant storedFor(const FieldDef &field, sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: {
        const qint64 number = sqlite3_value_int64(value);
        if (field.type == FieldType::Boolean && number != 0 && number != 1)
            return fieldvalue::fromText(field, QString::number(number)); // refused
        return fieldvalue::fromValue(field, QVariant(number));
    }
    case SQLITE_FLOAT: {
        const double number = sqlite3_value_double(value);
        if (field.isInteger() && number != std::floor(number))
            return fieldvalue::fromText(field, QString::number(number)); // refused
        if (field.type == FieldType::Boolean)
            return fieldvalue::fromText(field, QString::number(number));
        return fieldvalue::fromValue(field, QVariant(number));
    }
    default:
        return fieldvalue::fromText(field, text(value));
    }
}

void fieldValue(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const FieldDef field(text(argv[2]), typeCodes().value(text(argv[1]), FieldType::Text));
    try {
        const QVariant stored = storedFor(field, argv[0]);
        if (stored.isNull()) {
            sqlite3_result_null(context);
        } else if (stored.metaType().id() == QMetaType::LongLong) {
            sqlite3_result_int64(context, stored.toLongLong());
        } else if (stored.metaType().id() == QMetaType::Double) {
            sqlite3_result_double(context, stored.toDouble());
        } else {
            const QByteArray utf8 = stored.toString().toUtf8();
            sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
    } catch (const EngineError &error) {
        {
            QMutexLocker lock(&g_refusedLock);
            if (g_refused.size() > 1000)
                g_refused.clear();
            g_refused.insert(error.message());
        }
        const QByteArray utf8 = error.message().toUtf8();
        sqlite3_result_error(context, utf8.constData(), int(utf8.size()));
    }
}

} // namespace

QString fieldTypeCode(SqlFieldType type)
{
    switch (type) {
    case SqlFieldType::Timestamp: return QStringLiteral("TIMESTAMP");
    case SqlFieldType::Date: return QStringLiteral("DATE");
    case SqlFieldType::Time: return QStringLiteral("TIME");
    case SqlFieldType::Boolean: return QStringLiteral("BOOLEAN");
    case SqlFieldType::Integer: return QStringLiteral("INTEGER");
    case SqlFieldType::Float: return QStringLiteral("FLOAT");
    default: return QStringLiteral("TEXT");
    }
}

void registerFieldValueFunction(sqlite3 *db)
{
    const int rc = sqlite3_create_function_v2(db, "engine_feldwert", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                              &fieldValue, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw EngineError(QStringLiteral("SQL-Verbindung kann nicht vorbereitet werden (engine_feldwert)."), rc);
}

bool isRefusedValueMessage(const QString &message)
{
    QMutexLocker lock(&g_refusedLock);
    return g_refused.contains(message);
}

} // namespace engine
