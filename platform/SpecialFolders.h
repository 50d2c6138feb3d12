#pragma once

#include <QString>

namespace platform {

// The suite's special folders on a freedesktop system, by their three-letter codes:
// EIG documents, DE1 desktop, APD and AP2 the user's data folder ($XDG_DATA_HOME), TEM the
// user's temporary folder (the cache folder, $XDG_CACHE_HOME), SM1 and SP1 the applications folder (~/.local/share/applications),
// AU1 autostart ($XDG_CONFIG_HOME/autostart), FA1 and ST1 folders of the suite below the
// data folder, TAS the systemd user unit folder, USE home. Codes that mean nothing on Linux
// (public and common folders, program files, the system folder, Quick Launch) give an empty
// text. Every folder returned ends with "/". The code is compared trimmed and without case.
QString specialFolder(const QString &code);

// The code a numeric shell folder number (CSIDL) stands for, e.g. "EIG" for 5 and "DE1"
// for 0; empty for numbers without a counterpart.
QString specialFolderCode(int csidl);

} // namespace platform
