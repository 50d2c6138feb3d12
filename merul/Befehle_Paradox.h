#pragma once

#include "Befehl.h"

// Bringing over databases of the Windows generation.
Befehl BefehlImportParadox(); // import-paradox QUELLORDNER ZIELORDNER
