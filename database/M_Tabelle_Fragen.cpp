#include "M_Tabelle.h"
#include "Passwortregeln.h"

#include <UserInteraction.h>

bool ExklusivFrage(const QString &text)
{
    const QString frage = text + QStringLiteral("\n\n") + ExklusivZugriffText();
    return platform::frage(frage, platform::MessageKind::Information,
                           platform::Button::Ok | platform::Button::Cancel)
           != platform::Button::Cancel;
}
