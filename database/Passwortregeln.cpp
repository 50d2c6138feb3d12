#include "Passwortregeln.h"

namespace {

bool beideGleichLang(const PasswortEingabe &e)
{
    return !e.passwort.isEmpty() && !e.wiederholung.isEmpty() && e.passwort.size() == e.wiederholung.size();
}

} // namespace

bool TabellenPasswortOkMoeglich(const PasswortEingabe &eingabe)
{
    return !eingabe.setzen || beideGleichLang(eingabe);
}

bool InternesPasswortOkMoeglich(const PasswortEingabe &eingabe)
{
    return beideGleichLang(eingabe);
}

QString PasswoerterUngleichText()
{
    return QStringLiteral("Die beiden Passwörter stimmen nicht überein\rBitte geben Sie diese neu ein.\r"
                          "Achten Sie auf Groß- und Kleinschreibung");
}

QString PasswortGesetztText()
{
    return QStringLiteral("       Passwort gesetzt !       ");
}

QString PasswortGeloeschtText()
{
    return QStringLiteral("       Passwort gelöscht !       ");
}

QString ExklusivZugriffText()
{
    return QStringLiteral("Sie müssen sicherstellen das die Datenbank kein anderer Benutzer geöffnet hat,\n"
                          "oder in zweiter Instanz von Ihnen geöffnet ist. (exklusiver Zugriff)");
}
