#pragma once

#include <QString>

class TDM;

// Stand-in for the list export of the export module until that is part of the program: the
// addresses of the current list (`einzeln`: only its current row) copied into a fresh work
// table with the main table's fields. Returns the number copied.
int ListeKopieren(TDM &dm, const QString &datei, bool einzeln);
