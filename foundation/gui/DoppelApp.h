#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class SingleInstance;
}

// One running instance per user and executable for the programs that need it (the SQL
// editor and the synchronisation program). A second start hands its command line to the
// first and must end at once without a message.

// Claims the instance for this executable's file name. Returns true when another instance
// already runs: the arguments have then been handed to it and the caller ends. The claim is
// held until the application object is destroyed.
bool DoppelApp(const QStringList &argumente = {});

// The name the instance is claimed under: the running executable's file name.
QString DoppelAppName();

// The claim of the first instance (nullptr before DoppelApp or in a second instance), for
// connecting to commandLineReceived.
platform::SingleInstance *DoppelAppInstanz();
