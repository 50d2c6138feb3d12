#pragma once

#include <QString>

// The tasks of the first start of the address manager for this user.

// True until ErststartAusfuehren has run once for this program key.
bool IstErststart(const QString &programmschluessel);

// Registers the suite's programs that lie beside this one, writes the desktop entry
// "MerulinPro" and the applications-menu entry "Merulin" (both start MerulPro) and marks the
// first start as done. Returns whether both entries exist afterwards.
bool ErststartAusfuehren(const QString &programmschluessel);
