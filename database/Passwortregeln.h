#pragma once

#include <QString>

// What the two password windows ask for and the texts around them, without the windows:
// the table password of the main table ("Tabellen-Passwort") and the internal password for
// scrambled fields ("Datensatz Passwort").

struct PasswortEingabe {
    QString passwort;
    QString wiederholung;
    bool setzen = true; // "Passwort setzen"; false: "Passwort löschen"
};

// Both windows take at most this many characters per field.
inline constexpr int kPasswortHoechstlaenge = 15;

// Table password: OK while deleting, or when both fields are filled and equally long.
bool TabellenPasswortOkMoeglich(const PasswortEingabe &eingabe);
// Internal password: OK only when both fields are filled and equally long, also for deleting.
bool InternesPasswortOkMoeglich(const PasswortEingabe &eingabe);

QString PasswoerterUngleichText(); // "Die beiden Passwörter stimmen nicht überein\r..."
QString PasswortGesetztText();     // "       Passwort gesetzt !       "
QString PasswortGeloeschtText();   // "       Passwort gelöscht !       "
// The question before the table password changes: nobody else may have the database open.
QString ExklusivZugriffText();
