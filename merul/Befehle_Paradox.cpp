#include "Befehle_Paradox.h"

#include <WindowsDatenbank.h>

namespace {

int importParadox(const QStringList &argumente, QTextStream &aus, QTextStream &fehler)
{
    const WindowsUebernahme e = WindowsDatenbankUebernehmen(argumente.at(0), argumente.at(1));
    for (const QString &zeile : e.bericht)
        (zeile.startsWith(QLatin1String("Fehler:")) ? fehler : aus) << zeile << '\n';
    if (!e.ok) {
        fehler << e.fehler << '\n';
        return 1;
    }
    return 0;
}

} // namespace

Befehl BefehlImportParadox()
{
    return {QStringLiteral("import-paradox"), QStringLiteral("QUELLORDNER ZIELORDNER"),
            QStringLiteral("übernimmt eine Windows-Datenbank (Paradox-Tabellen) mit allen Tabellen und Ordnern"), 2,
            importParadox};
}
