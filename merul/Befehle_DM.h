#pragma once

#include "Befehl.h"

// Commands that go through the data module, so that the record rules run without a window.
Befehl BefehlPruefen(); // pruefen TABELLE [--umwandeln]
Befehl BefehlAnlegen(); // anlegen TABELLE FELD=WERT ...
Befehl BefehlAendern(); // aendern TABELLE ID FELD=WERT ...
Befehl BefehlLoeschen(); // loeschen TABELLE ID
Befehl BefehlZeigen();  // zeigen TABELLE ID
Befehl BefehlUnter();   // unter TABELLE ID SEITE FELD=WERT ...
