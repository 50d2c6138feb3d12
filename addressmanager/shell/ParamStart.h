#pragma once

#include <QString>

class StartFenster;
class TDM;

// Executes a command line in the running address manager: a path of another existing
// ".db" file opens that database first (DatenbankOeffnen); then each switch runs, only
// while all tables are open. True when the last switch built a result list.
bool ParamStart(const QString &befehlszeile, TDM &dm, StartFenster &fenster);
