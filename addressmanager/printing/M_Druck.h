#pragma once

#include "Bandbericht.h"

#include <QFont>
#include <QStringList>

// The line report: one detail band per text line, in order, no title band. The address
// lists, the text window and the SQL editor print through it.

struct Zeilenbericht {
    QStringList zeilen;
    QFont schrift;            // the text window's font
    bool querformat = false;  // "Querformat" or "Hochformat"
    bool fussleiste = false;  // page footer with the page number
    QString titel = QStringLiteral("Liste");
};

// Band height: font size × 1.5 report units, rounded.
double ZeilenHoeheMm(const QFont &schrift);

Bandbericht ZeilenBericht(const Zeilenbericht &bericht);

// The placeholder a page footer's text holds for the page number.
QString SeitennummerPlatzhalter(); // "%SEITE%"
