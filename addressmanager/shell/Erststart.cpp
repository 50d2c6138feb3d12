#include "Erststart.h"

#include <M_Operation.h>
#include <M_Ostral_Start.h>
#include <SettingsStore.h>

#include <QFileInfo>

namespace {

QString systemAbschnitt(const QString &programmschluessel)
{
    return programmschluessel + QStringLiteral("\\System");
}

const QString kErledigt = QStringLiteral("ErststartErledigt");

} // namespace

bool IstErststart(const QString &programmschluessel)
{
    return platform::SettingsStore::readString(systemAbschnitt(programmschluessel), kErledigt) != QLatin1String("J");
}

bool ErststartAusfuehren(const QString &programmschluessel)
{
    // The suite's programs built beside this one register themselves for each other.
    for (const QString &name : {QStringLiteral("Lumiq"), QStringLiteral("Kalender"), QStringLiteral("Diderivovivuve"),
                                QStringLiteral("SQL-Editor"), QStringLiteral("Pinakel"), QStringLiteral("TandrelPro"),
                                QStringLiteral("Migrano")}) {
        const QString pfad = Programmpfad() + ProgrammDateiname(name);
        if (QFileInfo(pfad).isExecutable())
            ProgrammRegistrieren(name, pfad);
    }
    // Both start the program file MerulPro.
    const bool desktop = VerknuepfungErstellen(QString(), QString(), QString(), QStringLiteral("MerulinPro"), 1, 0,
                                               QStringLiteral("DE1"));
    const bool menue = VerknuepfungErstellen(QString(), QString(), QString(), QStringLiteral("Merulin"), 1, 2,
                                             QStringLiteral("SP1"));
    platform::SettingsStore::writeString(systemAbschnitt(programmschluessel), kErledigt, QStringLiteral("J"));
    return desktop && menue;
}
