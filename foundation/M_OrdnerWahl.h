#pragma once

#include <QString>

// Choosing a folder, and moving a folder setting to a new place.

// Asks for a folder starting at ordner (cleared first when it is no existing folder). On OK
// ordner receives the chosen path without trailing "/" and the result is true.
bool OrdnerWaehlen(const QString &titel, const QString &wurzelOrdner, QString &ordner);

// Lets the user choose a new folder for the setting einstellung, stores it with
// BenutzerWertSchreiben and returns it in ordner with trailing "/". With umzugAnbieten the
// old folder's contents may be copied over and the old folder deleted (to the trash).
// Returns whether a folder was chosen.
bool OrdnerWechseln(const QString &einstellung, const QString &aktuellerOrdner,
                    const QString &maske, QString &ordner, bool umzugAnbieten);
