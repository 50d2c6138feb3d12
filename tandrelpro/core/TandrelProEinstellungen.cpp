#include "TandrelProEinstellungen.h"

#include "MerulProEinstellungen.h"

#include <M_Operation.h>
#include <SettingsStore.h>

namespace {

using platform::SettingsStore;

QString abschnitt(const char *name)
{
    return Programmschluessel() + QLatin1Char('\\') + QLatin1String(name);
}

} // namespace

TandrelProEinstellungen TandrelProEinstellungenLesen()
{
    TandrelProEinstellungen e;
    const QString adressDatei = MerulProSchluessel() + QStringLiteral("\\Datei");
    const QString eigeneDatei = abschnitt("Datei");
    e.pfad = SettingsStore::readString(adressDatei, QStringLiteral("Pfad")).trimmed();
    if (e.pfad.isEmpty())
        e.pfad = BeispielOrdner();
    e.name = SettingsStore::readString(adressDatei, QStringLiteral("Name")).trimmed();
    if (e.name.isEmpty())
        e.name = BeispielDatei();
    e.pfad = PfadNormieren(SettingsStore::readString(eigeneDatei, QStringLiteral("Pfad"), e.pfad).trimmed(), true);
    e.name = SettingsStore::readString(eigeneDatei, QStringLiteral("Name"), e.name).trimmed();
    e.spalte = SettingsStore::readString(eigeneDatei, QStringLiteral("Spalte"), e.spalte).trimmed();
    if (e.spalte.isEmpty())
        e.spalte = QStringLiteral("Suchfeld");
    const int monate = SettingsStore::readInt(abschnitt("System"), QStringLiteral("DeleteIntervall"), 24);
    e.deleteIntervall = qBound(1, monate, 120);
    return e;
}

void DateiSpeichern(const QString &pfad, const QString &name)
{
    SettingsStore::writeString(abschnitt("Datei"), QStringLiteral("Pfad"), pfad);
    SettingsStore::writeString(abschnitt("Datei"), QStringLiteral("Name"), name);
}

void SpalteSpeichern(const QString &spalte)
{
    SettingsStore::writeString(abschnitt("Datei"), QStringLiteral("Spalte"), spalte);
}

void DeleteIntervallSpeichern(int monate)
{
    SettingsStore::writeInt(abschnitt("System"), QStringLiteral("DeleteIntervall"), qBound(1, monate, 120));
}

QString ArbeitsOrdner(int seite)
{
    return SpezialOrdner(QStringLiteral("APD"), 2) + (seite == 2 ? QStringLiteral("T2/") : QStringLiteral("T1/"));
}

QString FTPTempOrdner()
{
    return SpezialOrdner(QStringLiteral("APD"), 2) + QStringLiteral("FTPTemp/");
}
