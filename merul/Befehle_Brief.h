#pragma once

#include "Befehl.h"

// Letters, mail merge and e-mail addresses through the same code as the main window.
Befehl BefehlBrief();       // brief TABELLE ID_0 VORLAGE ZIEL [SEITE]
Befehl BefehlSerienbrief(); // serienbrief TABELLE ORDNER [--liste NAME]
Befehl BefehlMailto();      // mailto TABELLE ID_0
