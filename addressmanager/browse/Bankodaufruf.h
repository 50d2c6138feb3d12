#pragma once

// The postcode and bank-code lookups of the pages through the maker's module "Bankod": what
// it is started with and how its answer goes into the record. Widget-free.

#include <QString>
#include <QStringList>

namespace engine {
class DataSet;
}

// Arguments of the postcode lookup of an address: "ansistring", the town and the last line of
// the street; for the post box "ansistring", the post-box town and "PF".
QStringList PlzArgumente(const engine::DataSet &adresse, bool postfach);
// An answer "PLZ Ort": characters 1 to 5 become PLZ (PF_PLZ), characters 7 onward, trimmed and
// when not empty, Ort (PF_Ort); the record goes into edit mode first. An empty answer (the user
// cancelled) or a record that is not there changes nothing. True when it wrote.
bool PlzAntwortUebernehmen(engine::DataSet &adresse, bool postfach, const QString &antwort);

// Arguments of the bank-code lookup: "ansistring", the town shown and "BLZ".
QStringList BlzArgumente(const QString &ort);
// An answer "BLZ Name": characters 1 to 8 become BLZ, characters 9 onward, trimmed and when
// not empty, Name of the bank record. True when it wrote.
bool BlzAntwortUebernehmen(engine::DataSet &bank, const QString &antwort);
