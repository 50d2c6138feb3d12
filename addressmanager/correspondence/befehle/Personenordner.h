#pragma once

#include <QString>

class TDM;

// The person folder of an address and the current document folder of a page.

struct Ordnerangaben {
    QString dokumenteOrdner;     // the database's documents folder
    QString personenordner;      // folder name of the main record
    QString linkOrdner;          // folder name of the page's linked address; empty without one
    QString quellOrdner;         // folder name of the page's address source (mode 4)
    int seite = 1;
    int seitenOrdner = 0;        // "SeitenOrdner" of the page (0 to 4)
    QString seitenname;          // "Seitenname" of the page
    QString praefix;             // "Praefix" of the page
};

struct Ordnerzuweisung {
    QString personenordner; // the folder name used
    QString unterordner;    // the page's sub-folder, without trailing "/"
    QString dokumentordner; // documents folder + person folder + sub-folder, with "/"
};

// "_Neuer_PersonenOdner" for an empty or blank name.
QString PersonenordnerOderNeu(const QString &name);

// Modes: 0 the person folder, 1 + prefix + page name, 2 + prefix + the linked address's folder
// name (pages 3 to 8), 3 + prefix + page name + "/" + linked folder name, 4 the folder of the
// page's address source instead of the main record's.
Ordnerzuweisung ScanOrdnerZuweisung(const Ordnerangaben &angaben);

// The same for the data module's current records: the page's settings from "S_TabDef", the
// main record, and on the link pages the linked address. `adressquelleLink` tells whether the
// page's address source is the linked address (mode 4).
Ordnerzuweisung DokumentordnerVon(TDM &dm, int seite, bool adressquelleLink);

// The title bar text ("Titelleiste" of "S_TabDef") of a page.
QString Seitentitel(TDM &dm, int seite);
