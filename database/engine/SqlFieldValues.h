#pragma once

#include "SqlTranslator.h"

#include <QString>

struct sqlite3;

namespace engine {

// Values written by INSERT and UPDATE to a typed field that the translator cannot check
// itself (another field, an expression) pass through the SQL function
// engine_feldwert(value, type code, field name): it turns them into the field's stored form,
// as the record commands do, and fails the statement with a German message otherwise.
QString fieldTypeCode(SqlFieldType type);
void registerFieldValueFunction(sqlite3 *db);

// Whether a statement failed with a message of that function: then it is already the text
// for the user.
bool isRefusedValueMessage(const QString &message);

} // namespace engine
