#pragma once

#include "Befehl.h"

// Commands of the outputs that write to an address: the current addressee, the export and
// the dialler, through the same units as the main window.
Befehl BefehlAdressat(); // adressat TABELLE ID_0 [SEITE]
Befehl BefehlExport();   // export TABELLE DATEI [--format text|fest|csv] [--liste NAME]
Befehl BefehlWaehlen();  // waehlen NUMMER --trocken [--geraet GERAET]
