#pragma once

#include "Befehl.h"

// One run of a command line: the option --heute=TT.MM.JJJJ, then the command and its
// arguments. Prints the usage text for "hilfe" or no command; returns the exit status.
int BefehlAusfuehren(const QList<Befehl> &befehle, QStringList argumente, QTextStream &aus, QTextStream &fehler);
