#include "Erststart.h"

#include <M_Operation.h>
#include <M_Ostral_Start.h>
#include <SettingsStore.h>

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString systemAbschnitt(const QString &programmschluessel)
{
    return programmschluessel + QStringLiteral("\\System");
}

const QString kErledigt = QStringLiteral("ErststartErledigt");

// A desktop or menu entry that starts the running program (the program file MerulPro).
bool eintragSchreiben(const QString &ordnerCode, int art, const QString &name)
{
    const QString ordner = SpezialOrdner(ordnerCode, art);
    if (ordner.isEmpty())
        return false;
    const QString datei = ordner + name + QStringLiteral(".desktop");
    return VerknuepfungSpeichern(QCoreApplication::applicationFilePath(), QString(), Programmpfad(),
                                 QStringLiteral("Adressen verwalten, suchen und anschreiben"), datei)
        && QFileInfo::exists(datei);
}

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
    const bool desktop = eintragSchreiben(QStringLiteral("DE1"), 0, QStringLiteral("MerulinPro"));
    const bool menue = eintragSchreiben(QStringLiteral("SP1"), 2, QStringLiteral("Merulin"));
    platform::SettingsStore::writeString(systemAbschnitt(programmschluessel), kErledigt, QStringLiteral("J"));
    return desktop && menue;
}
