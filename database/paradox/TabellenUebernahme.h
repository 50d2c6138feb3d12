#pragma once

#include <QString>
#include <QStringList>

namespace paradox {

struct Uebernahmeergebnis {
    bool ok = false;
    int saetze = 0;         // records written
    QString fehler;         // why nothing was written (German, names the file)
    QStringList warnungen;  // records or fields that could not be carried, key not set, ...
};

// Writes the table at `quelle` (Paradox or the engine's own) as an engine table at `ziel`
// with the same fields in the same order, the same primary key and every readable record.
// The copy is written whole or not at all; the source is only read. A record that cannot be
// read is left out with a warning naming it.
Uebernahmeergebnis TabelleUebernehmen(const QString &quelle, const QString &ziel);

} // namespace paradox
