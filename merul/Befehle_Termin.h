#pragma once

#include "Befehl.h"

// Commands over the appointment store and the holiday unit.
Befehl BefehlFeiertage(); // feiertage JAHR
Befehl BefehlWoche();     // woche DATUM
Befehl BefehlTermine();   // termine ORDNER DATUM
Befehl BefehlAltern();    // altern ORDNER
