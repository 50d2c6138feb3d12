#pragma once

#include <QString>

namespace engine {
class DataSet;
}

// The display name of a field: for a field whose name begins with "feld", the caption the
// user gave it in the page's record of S_TabDef (when set); the field name otherwise.
QString Anzeigename(const engine::DataSet &tabDef, int seite, const QString &feld);

// A "System" switch of the program key ("J", "1", "true" are on; missing is the default).
bool Systemschalter(const QString &programmschluessel, const QString &name, bool vorgabe);
