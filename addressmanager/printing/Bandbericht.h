#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// A small banded report: a page header on every page, a title once, detail bands in one or
// more columns, a page footer at the bottom of every page. All lengths are millimetres.
// Bands are laid out first (BerichtAnordnen, no drawing) and then drawn onto a printer or a
// PDF writer as text, never as pictures.

struct Berichtsfeld {
    enum class Art { Text, Bild, Rahmen };

    Art art = Art::Text;
    QString name;            // for messages and tests
    QRectF bereich;          // within the band, mm
    bool sichtbar = true;
    // Text: lines break at line breaks; with umbrechen also at word ends within the width.
    // Lines below the field's bottom are not printed; without umbrechen a long line is cut at
    // the right edge.
    QString text;
    QFont schrift;
    bool umbrechen = true;
    // Bild: stretched into the area.
    QImage bild;
    // Rahmen: line width in mm.
    double linienstaerke = 0.2;
};

struct Band {
    QString name;
    bool aktiv = true;
    double hoehe = 0;        // mm
    bool neueSeite = false;  // detail bands: each one starts on a new page
    QList<Berichtsfeld> felder;
};

struct Seitenformat {
    QSizeF papier{210, 297};  // as fed: width × length (mm)
    bool querformat = false;  // printed turned: the page is length wide and width high
    QMarginsF raender;        // left, top, right, bottom of the printed page (mm)
    int spalten = 1;
    double spaltenabstand = 0; // mm

    // The page as printed (landscape turns it).
    QSizeF seitengroesse() const;
    double spaltenbreite() const;
};

struct Bandbericht {
    QString titelText;       // document name for the printer queue and the PDF
    Seitenformat seite;
    Band seitenkopf;
    Band titel;
    Band seitenfuss;
    QList<Band> details;
    // Detail places left empty before the first band (a part-used label sheet).
    int leerePlaetze = 0;

    Bandbericht();
};

// Where one band lands.
struct BandPlatz {
    int seite = 0;           // 0-based page
    QRectF bereich;          // on the page (mm); cut at the page's printable bottom
    const Band *band = nullptr;
    bool abgeschnitten = false; // the band is taller than the room left on an empty page
};

struct Berichtsanordnung {
    int seiten = 0;
    QList<BandPlatz> plaetze;
};

// Lays the report out. A band that does not fit below others starts a new page; a band
// taller than an empty page is cut at the page's bottom (abgeschnitten), never pushed on to
// another page.
Berichtsanordnung BerichtAnordnen(const Bandbericht &bericht);

struct Druckergebnis {
    int seiten = 0;
    // German notes for the user: text that did not fit its band or page.
    QStringList hinweise;
};

// Sets the page layout of the device (paper, orientation, no margins: the report places
// everything from the paper's corner) and draws the report.
Druckergebnis BerichtZeichnen(const Bandbericht &bericht, QPagedPaintDevice &geraet);

// The page layout BerichtZeichnen gives the device.
void SeiteEinrichten(const Seitenformat &format, QPagedPaintDevice &geraet);
