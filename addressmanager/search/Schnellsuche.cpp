#include "Schnellsuche.h"

#include "SettingsStore.h"

using platform::SettingsStore;

namespace {

QString abschnitt(const QString &programmschluessel) { return programmschluessel + QStringLiteral("\\Suchen1"); }

bool wahr(const QString &wert, bool vorgabe)
{
    const QString w = wert.trimmed().toLower();
    if (w.isEmpty())
        return vorgabe;
    return w == QLatin1String("true") || w == QLatin1String("1") || w == QLatin1String("j");
}

} // namespace

Schnellsuchoptionen Schnellsuchoptionen::laden(const QString &programmschluessel)
{
    const QString s = abschnitt(programmschluessel);
    Schnellsuchoptionen o;
    o.locate = wahr(SettingsStore::readString(s, QStringLiteral("mi_Suchen_verwende_Locate")), false);
    o.anfang = wahr(SettingsStore::readString(s, QStringLiteral("mi_Suchen_Suche_Anfang")), false);
    o.beiTastenanschlag = wahr(SettingsStore::readString(s, QStringLiteral("mi_Suchen_bei_Tastenanschlag")), true);
    return o;
}

void Schnellsuchoptionen::speichern(const QString &programmschluessel) const
{
    const QString s = abschnitt(programmschluessel);
    auto text = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    SettingsStore::writeString(s, QStringLiteral("mi_Suchen_verwende_Locate"), text(locate));
    SettingsStore::writeString(s, QStringLiteral("mi_Suchen_Suche_Anfang"), text(anfang));
    SettingsStore::writeString(s, QStringLiteral("mi_Suchen_bei_Tastenanschlag"), text(beiTastenanschlag));
}

Suchaktion SuchaktionFuer(const Schnellsuchoptionen &o, const QString &text, int taste)
{
    if (text.isEmpty())
        return Suchaktion::Keine;
    const bool zurueck = taste == kTasteReturn;
    if (o.beiTastenanschlag) {
        if (o.locate)
            return Suchaktion::Locate;
        return zurueck ? Suchaktion::Voll : Suchaktion::Select;
    }
    if (!zurueck)
        return Suchaktion::Keine;
    return o.locate ? Suchaktion::Locate : Suchaktion::Select;
}
