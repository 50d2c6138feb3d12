#pragma once

#include "Befehl.h"

// The main window's quick search and lists without a window.
Befehl BefehlSuche(); // suche TABELLE TEXT [--anfang]
Befehl BefehlListe(); // liste TABELLE NAME
