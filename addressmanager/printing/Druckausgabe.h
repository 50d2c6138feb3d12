#pragma once

#include "Bandbericht.h"

#include <QString>
#include <QStringList>

// Where a report goes: a printer of the system (CUPS) or a PDF file.

// "PDF-Datei": the entry offered beside the printers.
QString PdfDateiEintrag();

// The system's printers followed by "PDF-Datei".
QStringList DruckerListe();
// The system's default printer, or "PDF-Datei" when there is none.
QString StandardDrucker();
// The printer stored for a dialog tab when it still exists, otherwise the default.
QString DruckerAuswahl(const QString &gespeichert);

struct Druckausgabe {
    bool ok = false;
    QString fehler;          // German, when not ok
    Druckergebnis ergebnis;
};

// Writes the report to a PDF file (replaced whole, never left half-written).
Druckausgabe BerichtAlsPdf(const Bandbericht &bericht, const QString &datei);
// Sends the report to a printer of the system.
Druckausgabe BerichtDrucken(const Bandbericht &bericht, const QString &drucker);
