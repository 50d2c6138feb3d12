#include "Feldanzeige.h"

#include "DataSet.h"
#include "SettingsStore.h"

QString Anzeigename(const engine::DataSet &tabDef, int seite, const QString &feld)
{
    if (!feld.startsWith(QLatin1String("feld"), Qt::CaseInsensitive) || !tabDef.isActive() || !tabDef.hasField(feld))
        return feld;
    const engine::FieldDefs defs = tabDef.fieldDefs();
    const int spalteSeite = engine::indexOfField(defs, QStringLiteral("ID_Seite"));
    const int spalteFeld = engine::indexOfField(defs, feld);
    for (int z = 0; spalteSeite >= 0 && z < tabDef.recordCount(); ++z) {
        if (tabDef.stringAt(z, spalteSeite).toInt() == seite) {
            const QString titel = tabDef.stringAt(z, spalteFeld).trimmed();
            return titel.isEmpty() ? feld : titel;
        }
    }
    return feld;
}

bool Systemschalter(const QString &programmschluessel, const QString &name, bool vorgabe)
{
    const QString wert = platform::SettingsStore::readString(programmschluessel + QStringLiteral("\\System"), name)
                             .trimmed()
                             .toLower();
    if (wert.isEmpty())
        return vorgabe;
    return wert == QLatin1String("j") || wert == QLatin1String("1") || wert == QLatin1String("true");
}
