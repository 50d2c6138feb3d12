#pragma once

#include "Formatvorgabe.h"

#include <QMarginsF>
#include <QRect>
#include <QSizeF>

// The geometry of the envelope and label reports, computed from a preset. Field rectangles
// are report units (1/3.03 mm); paper, margins and gaps millimetres.

struct Etikettgeometrie {
    QSizeF papier;          // width × length (mm)
    QMarginsF raender;      // left, top, right, bottom (mm)
    int spalten = 1;
    double spaltenabstand = 0; // mm
    int bandhoehe = 0;      // units
    QRect rahmen;           // units
    QRect empfaenger;       // units
    bool absenderEin = false;
    QRect absender;         // units, the one-line sender field
};

// serie: a sheet of A4 length; otherwise the paper is one label.
Etikettgeometrie EtikettGeometrie(const Formatvorgabe &f, bool absenderEin, bool serie);

struct Umschlaggeometrie {
    QSizeF papier;          // width × length (mm) as fed, printed turned (landscape)
    QMarginsF raender;      // left, top, right, bottom of the turned page (mm)
    int kopfhoehe = 0;      // units
    int detailhoehe = 575;  // units
    QRect empfaenger;       // units, within the detail band
    int absenderOben = 0;   // units
};

// rechtsEingefuehrt: the envelope is fed at the printer's right side (RB2).
Umschlaggeometrie UmschlagGeometrie(const Formatvorgabe &f, bool rechtsEingefuehrt);

// Sender and logo in the page header of an envelope.
struct Kopfgeometrie {
    bool logo = false;
    QRect logoFeld;         // units
    QRect absender;         // units: left and top (width and height follow the band)
};

// logoEin: the logo file exists and "Logo ein" is set; logoOben: RB4.
Kopfgeometrie KopfGeometrie(int eRand, bool logoEin, bool logoOben, int logoB, int logoH);

// Places on a sheet of labels (columns × rows that fit the A4 length below the top margin).
int EtikettenJeBogen(const Formatvorgabe &f);
