#pragma once

#include "SqlTokenizer.h"
#include "SqlTranslator.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace engine {

// 'text' with single quotes doubled: how every literal reaches SQLite.
QString sqliteStringLiteral(const QString &text);
// "name" with double quotes doubled.
QString sqliteIdentifier(const QString &name);

// The SQLite literal for a dialect literal compared with or written to a field of the given
// type, in the field's stored form: "01.02.2020 10:30" -> '2020-02-01 10:30:00' for a
// timestamp, "true" -> 1 for a logical field. Empty when the text has no such meaning.
std::optional<QString> storedLiteral(SqlFieldType type, const QString &text);
// The same as a value (text or whole number).
std::optional<QVariant> storedValue(SqlFieldType type, const QString &text);

// The value an INSERT of the dialect writes for a lone literal (a quoted text, a number, the
// word NULL) into a field of this type and size: what translateSql makes of it, to be bound
// to a prepared statement instead. Empty where only the translation can tell (a value it may
// refuse, a text read by the record commands' rules).
std::optional<QVariant> insertedValue(const SqlToken &literal, SqlFieldType type, int size);

// A valid "yyyy-MM-dd HH:mm:ss" from the year 1000 on: a time stamp in the form it is stored
// in, which storedValue() gives back unchanged.
bool isStoredTimestamp(QStringView text);

} // namespace engine
