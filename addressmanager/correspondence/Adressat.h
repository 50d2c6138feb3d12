#pragma once

#include "Satzwerte.h"

#include <QString>

// The current addressee: the address block, salutations and communication data of the page
// being shown. Letters, e-mails, envelopes, address lists and dialling take their data from it.
//
// Four sources feed it: the address source (the block), the salutation source, the
// department source and the communication source (e-mail, web, telephone). Each is the main
// record, the linked address of the page's sub-record, the sub-record itself, or none.

enum class Adressquelle { Haupt, Link, Unter, Keine };

struct Tabellenzuweisung {
    Adressquelle adresse = Adressquelle::Haupt;
    Adressquelle anrede = Adressquelle::Haupt;
    Adressquelle abteilung = Adressquelle::Haupt;
    Adressquelle kommunikation = Adressquelle::Haupt;
    bool operator==(const Tabellenzuweisung &) const = default;
};

// True when the record has an address to write to: with its P.O.-box flag ID_PF set one of
// PF_PLZ, PF_Ort, Postfach; otherwise one of Strasse, Ort, PLZ.
bool HatVerwendbareAnschrift(const Satzwerte &satz);

// The sources of a page. With `seitenschaltung` off ("Fest") or without a sub-record on the
// page all four are the main record; otherwise by page (3 link; 4 link, main, sub, sub; 5
// link, link, none, link; 6 main, link, sub, sub; 7 and 8 link, link, link, sub; 12 with
// the further-address panel open link). A link address source without a usable address
// (`linkHatAnschrift` false) falls back to the main record.
Tabellenzuweisung HoleTabellenzuweisung(int seite, bool seitenschaltung, bool untersatzVorhanden,
                                        bool linkHatAnschrift, bool weitereAdresseOffen);

// The shared user values the addressee reads.
struct AdressatEinstellungen {
    QString zuHaendenText = QStringLiteral("z. Hd.");                         // "ZuHaendenText"
    QString textUnPers = QStringLiteral("Sehr geehrte Damen und Herren");     // "TextUnPers"
    bool emailThunderbird = false;                                            // "Email_Thunderbird"

    static AdressatEinstellungen lesen();
};

struct AdressatEingabe {
    int seite = 1;
    Tabellenzuweisung quellen;
    Satzwerte haupt;  // the main record
    Satzwerte link;   // the linked address of the page's sub-record
    Satzwerte unter;  // the page's sub-record
    QString nachschlageOrdner; // holds "Anschrift/" with the country templates
    bool zuHaenden = false;     // "persönlich zu Händen"
    bool unpersoenlich = false; // "Unpersönlich"
    QString weblink;            // link of the web service shown, for the address source
};

struct Adressat {
    QString anschrift;    // the address block, lines separated by CR LF
    QString email;        // with Email_Thunderbird: "Titel Vorname Name <address>"
    QString internet;
    QString telefon;
    QString weblink;
    QString zuHaenden;    // attention line, or empty
    QString abteilung;    // "-" + department + "-", or empty
    QString briefanrede;
    QString emailanrede;
    // The record whose "PE_Dok_Anrede" the salutation edit shows (Haupt or Link); Keine when the
    // edit is hidden or unbound.
    Adressquelle anredeQuelle = Adressquelle::Keine;
    QString anredeHinweis; // "Haupttabelle - PE_Dok_Anrede" or "Linktabelle - PE_Dok_Anrede"
};

// Computes the addressee from the records and switches of the page.
Adressat AdresseFuntion(const AdressatEingabe &eingabe, const AdressatEinstellungen &einstellungen);
