#pragma once

#include "Befehl.h"

// Printing from the command line: envelopes, labels, parcel forms and address lists to a PDF
// file, and the text lines of an address list. Printing needs Qt Gui, which merul does not
// load: both commands run in the program merul-druck beside it, which merul starts in its
// place. Each program gives the command its own way of running.
inline Befehl BefehlDrucken(const Befehl::Ausfuehrung &ausfuehren) // drucken umschlag|etikett|paket|liste TABELLE PDFDATEI [...]
{
    return {QStringLiteral("drucken"), QStringLiteral("ART TABELLE PDFDATEI [...]"),
            QStringLiteral("Briefumschläge, Etiketten, Paketscheine oder die Adressliste als PDF-Datei"), 3, ausfuehren};
}

inline Befehl BefehlZeilen(const Befehl::Ausfuehrung &ausfuehren) // zeilen TABELLE [...]
{
    return {QStringLiteral("zeilen"), QStringLiteral("TABELLE [--layout N] [--liste NAME]"),
            QStringLiteral("Textzeilen der Adressliste (Layout 1 Alles, 2 Standard in einer Zeile, 3 Standard, 4 Handzettel)"),
            1, ausfuehren};
}

// The two commands themselves (in merul-druck).
int Drucken(const QStringList &argumente, QTextStream &aus, QTextStream &fehler);
int Zeilen(const QStringList &argumente, QTextStream &aus, QTextStream &fehler);
