#pragma once

#include "Adressat.h"

#include <QString>

class TDM;
namespace engine {
class DataSet;
}

// The current addressee read from the data module's tables: the main record (Table1), the
// page's sub-record (TableU) and its linked address (TableA). The main window, the command
// line and every output that writes to an address take it from here.

// Switches of the main window that the addressee depends on.
struct AdressatSchalter {
    int seite = 1;
    bool seitenschaltung = true;       // "Seite"; false = "Fest"
    bool weitereAdresseOffen = false;  // page 12 with the further-address panel open
    bool zuHaenden = false;            // "persönlich zu Händen"
    bool unpersoenlich = false;        // "Unpersönlich"
    QString webdienst;                 // the web service shown on its button
};

// The data set behind a source; nullptr for Keine.
engine::DataSet *Quelltabelle(TDM &dm, Adressquelle quelle);

// The four sources of the page with the records of the data module.
Tabellenzuweisung HoleTabellenzuweisung(TDM &dm, const AdressatSchalter &schalter);

// The link of the web service `dienst` (S_Webdienst, name compared without case) for the
// address record, with sender fields where the record lacks one. While the service table is
// being edited its current record is used. Empty when the service or a record is missing.
QString HolWeblink(TDM &dm, const engine::DataSet &adresse, const QString &dienst);

// The addressee of the page (AdresseFuntion over the data module's records).
Adressat AktuellerAdressat(TDM &dm, const AdressatSchalter &schalter);
