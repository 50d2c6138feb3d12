#pragma once

#include "Befehl.h"

// Commands over the schema and the table utilities.
Befehl BefehlNeu();      // neu ORDNER NAME
Befehl BefehlStruktur(); // struktur TABELLE
Befehl BefehlSql();      // sql ORDNER "ANWEISUNG"
Befehl BefehlSqlDatei(); // sql ORDNER --datei DATEI|-
