#include "Oeffnen.h"

#include "Process.h"
#include "UserInteraction.h"

#include <QFileInfo>

bool OeffnenOderMelden(const QString &pfad)
{
    if (platform::openPath(pfad))
        return true;
    if (QFileInfo(pfad).isDir())
        platform::meldung(QStringLiteral("Der Ordner \"%1\" konnte nicht geöffnet werden: es ist kein Dateimanager "
                                         "eingerichtet.")
                              .arg(pfad));
    else
        platform::meldung(QStringLiteral("Datei besitzt keine Verknüpfung mit einer Anwendung !\nbzw. Datei nicht vorhanden."));
    return false;
}
