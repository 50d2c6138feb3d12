#pragma once

#include "SqlTranslator.h"

#include <QString>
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

} // namespace engine
