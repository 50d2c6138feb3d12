#pragma once

#include "Adressat.h"
#include "Adressatquellen.h"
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

// The switches of the addressee in a document mode: "Unpersönlich" and "persönlich zu Händen".
void ModusEinstellen(AdressatSchalter &schalter, Dokumentmodus modus);
Dokumentmodus ModusVon(const AdressatSchalter &schalter);

// The addressee of the page (the address function over the data module's records) with the
// record its address comes from: the linked address where the page takes the address from it,
// else the main record.
Adressatdaten AdressatAusDatensatz(TDM &dm, const AdressatSchalter &schalter);
Adressatdaten AdressatAusDatensatz(TDM &dm, int seite, Dokumentmodus modus);
