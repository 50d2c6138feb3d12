#pragma once

#include <QString>

// Record identifiers of main records, sub-records, notes and the control record.
//
// The identifier is the day number (days since 1 January of year 1, plus one), the
// milliseconds since midnight, a per-millisecond counter starting at 10, then "0"
// characters up to 16 characters. It is unique within one running program.
QString NeueIdentifikation();

// Forgets the previous stamp; for tests that restart the clock.
void NeueIdentifikationZuruecksetzen();
