#pragma once

#include <QString>

// Field rules the data module applies when records are posted. Pure text functions, so the
// rules can be checked without a database.

// A record counts as a company when its salutation is empty or "Firma" (any case, trimmed).
bool SatzIstFirma(const QString &anrede);

// Runs of blanks reduced to one, trimmed ("Name", "BLZ").
QString LeerzeichenVerdichten(const QString &text);

// Characters forbidden in file names replaced by blanks, runs collapsed, trimmed ("OrdnerNr").
QString OrdnerNrBereinigen(const QString &text);

// True when text holds a character forbidden in file names.
bool EnthaeltVerboteneZeichen(const QString &text);

// Designation of a sub-record by the page rule. seite is 1..15; anzahl the number of
// sub-records already shown; bisher the stored value; the kinds are Suchbegriff kinds 0 and 2
// of the linked address; eigenerEintrag is true when ID_A equals ID_1 ("*" in front).
QString UnterBezeichnung(int seite, const QString &bisher, int anzahl, const QString &verknuepftArt0,
                         const QString &verknuepftArt2, bool eigenerEintrag);

// Designation of a note without one: "Sonstiges-n" on page 10, "Notizen-n" on page 11.
QString NotizBezeichnung(int seite, const QString &bisher, int anzahl);

// " - ID: " + id + " -  LT: " + page letter + " - " + Suchbegriff kind 3.
QString LogEndung(const QString &id, const QString &seitenBuchstabe, const QString &suchbegriff3);

// Texts of the confirmations.
QString AenderungSpeichernFrage(const QString &suchbegriff6);
QString UnterLoeschenFrage(const QString &bezeichnung);

// Texts of the person-folder move.
QString OrdnerKopierenFrage(const QString &neuerPfad, const QString &alterPfad);
QString OrdnerNichtGeloeschtFrage(const QString &alterPfad);
QString OrdnerNichtKopiertFrage(const QString &alterPfad, const QString &neuerPfad, bool zweiterVersuch);

// Caption of a user field on an S_TabDef page: "Feld" + page + "-" + characters 5 and 6 of the
// field name (Feld11 on page 3: "Feld3-11").
QString StandardFeldBeschriftung(int seite, const QString &feldname);

// Letter of a page 1..15 as ID_U stores it; numbers outside 1..15 are page 1 ("A").
QString SeitenBuchstabe(int seite);
