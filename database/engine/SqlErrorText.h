#pragma once

#include "SqlTranslator.h"

#include <QString>

namespace engine {

// The German text for SQLite's message about a translated statement ("no such column: H.X",
// "ambiguous column name: ID_0", ...), naming the table files the user wrote instead of the
// engine's internal names (t0.daten, aliases). Texts it does not know are put into a German
// sentence with the internal names replaced.
QString germanStatementError(const QString &sqliteMessage, const TranslatedStatement &statement);

} // namespace engine
