#pragma once

#include <QString>

// Input checks with their German error messages. With mitMeldung a refused text is
// reported in an error box (OK). An empty text is refused by all three.

// A whole number after trimming.
bool GanzzahlPruefen(const QString &text, bool mitMeldung);
// A decimal number in German notation (decimal comma, no group separators) after trimming.
bool ZahlPruefen(const QString &text, bool mitMeldung);
// A valid date in the full form TT.MM.YYYY.
bool DatumPruefen(const QString &text, bool mitMeldung);

// The age in whole years on today (platform::today()) for a valid date "dd.mm.yyyy" not
// after today; empty otherwise.
QString AlterBerechnen(const QString &datum);

// teil * 100 / ganzes as "#.##0,00"; "0,00" when ganzes is 0.
QString Prozent(double teil, double ganzes);
