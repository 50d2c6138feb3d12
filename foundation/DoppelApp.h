#pragma once

#include <QString>
#include <QStringList>

// One running instance per user and executable for the programs that need it (the SQL
// editor and the synchronisation program). A second start hands its command line to the
// first and must end at once without a message.

// Claims the instance for this executable's file name. Returns true when another instance
// already runs (the caller then ends); the claim is held until the program ends.
bool DoppelApp(const QStringList &argumente = {});

// The name the instance is claimed under: the running executable's file name.
QString DoppelAppName();
