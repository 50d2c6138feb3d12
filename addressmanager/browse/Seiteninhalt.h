#pragma once

#include <QList>
#include <QString>

// What each record page shows, row by row: widget-free, so the window builds its panels
// from it and tests can check the lists without a window.

// The record a field belongs to.
enum class Feldquelle {
    Haupt,    // the main record (Table1)
    Unter,    // the current sub-record of the page (TableU)
    Link,     // the linked main record of the sub-record (TableA)
    Notiz,    // the current notes record (TableN)
    Absender, // the current sender (S_Absender.DB)
};

enum class Feldart {
    Zeile,    // single-line edit
    Memo,     // multi-line edit
    Haken,    // check box, its text in `hakenText`
    Auswahl,  // lookup box over the sub-record's ID_A (page 5)
};

struct Feldeintrag {
    Feldquelle quelle = Feldquelle::Haupt;
    QString beschriftung; // caption of the label in front; empty: none, or from S_TabDef for Feld<n>
    QString feld;
    QString hinweis;      // the part of the hint after "|"
    Feldart art = Feldart::Zeile;
    QString hakenText;
    // Extra rows that start hidden: 1 the page's row panel "PanelZ" + page, 2 the second
    // panel of page 9 ("PanelZ92"); 0 always shown.
    int zusatzreihe = 0;
    bool nurLesen = false; // shown, never edited (the data module computes it)

    bool versteckt() const { return zusatzreihe != 0; }
    // "Feld" + number: the caption comes from the page's S_TabDef record.
    bool benutzerfeld() const;
};

using Feldreihe = QList<Feldeintrag>;

// The rows of page 1..15 (pages 13 to 15 hold no field rows).
QList<Feldreihe> Seitenfelder(int seite);

// The row panel "PanelZ11" ("Suchkriterien"), which page 1 (in a large layout) and page 11
// (by its switch) both show.
QList<Feldreihe> Suchkriterienfelder();

// Caption of the page button and the "Seite" menu item ("Anschrift", ..., "Tabelle").
QString Seitenname(int seite);

// "H", "U", "A", "N", "S": prefix of the object names of the page's field widgets.
QString QuellenKuerzel(Feldquelle quelle);
