#pragma once

#include "Dokumentmodus.h"
#include "Satzwerte.h"

#include <QString>

class TDM;

// What letters and e-mails take from the current addressee.
struct Adressatdaten {
    Satzwerte satz;         // the address the page shows (main or linked address)
    QString anschrift;      // the address text, lines separated by CR LF
    QString dokumentanrede; // the letter salutation of the document mode
    QString emailanrede;
    QString email;          // with "Email_Thunderbird" the display name and address
    bool link = false;      // satz is the linked address
};

// The addressee from the data module's records alone: the main record, or on the pages 3 to 8
// the linked address when the page has one; the address text is its name line and address
// block; the salutations are its stored ones ("TextUnPers" in the impersonal mode).
Adressatdaten AdressatAusDatensatz(TDM &dm, int seite, Dokumentmodus modus);
