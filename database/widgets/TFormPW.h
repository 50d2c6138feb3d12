#pragma once

#include "PasswortFormular.h"

class TDM;

// "Tabellen-Passwort": sets or removes the table password of the main table. OK is enabled
// when deleting, or when both fields are filled and equally long.
class TFormPW : public PasswortFormular
{
    Q_OBJECT
public:
    explicit TFormPW(const QString &haupttabelle, QWidget *parent = nullptr);

    // Menu "Passwort...": the exclusive-access question, then this window on the closed tables;
    // the database opens again afterwards.
    static bool ausfuehren(TDM &dm, QWidget *parent);

protected:
    bool regel(const PasswortEingabe &eingabe) const override { return TabellenPasswortOkMoeglich(eingabe); }
    bool vergleichBeimLoeschen() const override { return false; }
};
