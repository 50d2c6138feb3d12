#pragma once

#include "PasswortFormular.h"

class TDM;

// "Datensatz Passwort": sets or removes the internal password that locks the notes and the
// password fields of the access data. OK is enabled only when both fields are filled and
// equally long, also for deleting.
class TFormDPW : public PasswortFormular
{
    Q_OBJECT
public:
    explicit TFormDPW(QWidget *parent = nullptr);

    // "Passwort für verschlüsselte Felder festlegen/ändern": asks for a set password first
    // ("Internes Passwort ändern"), then this window; the data module stores the result.
    static bool ausfuehren(TDM &dm, QWidget *parent);

protected:
    bool regel(const PasswortEingabe &eingabe) const override { return InternesPasswortOkMoeglich(eingabe); }
    bool vergleichBeimLoeschen() const override { return true; }
};
