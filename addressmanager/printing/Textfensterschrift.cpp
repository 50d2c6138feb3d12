#include "Textfensterschrift.h"

#include "Schriftersatz.h"

#include <SettingsStore.h>

using platform::SettingsStore;

namespace {

QString abschnitt(const QString &schluessel)
{
    return schluessel + QStringLiteral("\\Textfenster");
}

} // namespace

QFont TextfensterSchrift(const QString &schluessel)
{
    const QString name = SettingsStore::readString(abschnitt(schluessel), QStringLiteral("Font"), QStringLiteral("Courier New"));
    bool ok = false;
    const double groesse = SettingsStore::readString(abschnitt(schluessel), QStringLiteral("Groesse")).toDouble(&ok);
    QFont schrift = BerichtSchrift(name, ok && groesse > 0 ? groesse : 10.0);
    return schrift;
}

void TextfensterSchriftSpeichern(const QString &schluessel, const QFont &schrift)
{
    SettingsStore::writeString(abschnitt(schluessel), QStringLiteral("Font"), schrift.family());
    SettingsStore::writeString(abschnitt(schluessel), QStringLiteral("Groesse"), QString::number(schrift.pointSizeF()));
}

QString SchriftBeschreibung(const QFont &schrift)
{
    return QString::number(schrift.pointSizeF()) + QStringLiteral(" / ") + schrift.family();
}
