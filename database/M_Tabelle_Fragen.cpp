#include "M_Tabelle.h"

#include <UserInteraction.h>

bool ExklusivFrage(const QString &text)
{
    const QString frage = text + QStringLiteral("\n\n")
                          + QString::fromUtf8("Sie müssen sicherstellen das die Datenbank kein anderer "
                                              "Benutzer geöffnet hat,")
                          + QLatin1Char('\n')
                          + QString::fromUtf8("oder in zweiter Instanz von Ihnen geöffnet ist. "
                                              "(exklusiver Zugriff)");
    return platform::frage(frage, platform::MessageKind::Information,
                           platform::Button::Ok | platform::Button::Cancel)
           != platform::Button::Cancel;
}
