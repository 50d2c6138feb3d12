#include "DatenbankPfade.h"
#include "Suchbegriff.h"

#include <DataSet.h>

QString Suchbegriff(int art, const engine::DataSet &datensatz)
{
    if (!datensatz.isActive())
        return QString();
    const auto feld = [&](const QString &name) {
        return datensatz.hasField(name) ? datensatz.asString(name) : QString();
    };
    const DatenbankPfade &db = AktuelleDatenbank();
    return Suchbegriff(art, feld, db.gueltig() ? db.felder : StandardSuchbegriffFelder());
}
