#pragma once

#include "Befehlszeile.h"

#include <functional>

class Synchronisation;

// What the command line asks for, in order: both sides opened (side 1 from the settings when
// no path is given), the options of the switches set, then the FTP sequence ("/FTP") or the
// pass ("/1", "/2", "/3") and copy back ("/Z"), finally the address manager ("/S").
// The window runs it at its first idle moment; an unattended run asks nothing.
class Synchronisationslauf
{
public:
    explicit Synchronisationslauf(Synchronisation &sync) : m_sync(sync) {}

    // The unattended FTP run ("/FTP"); returns whether it succeeded.
    std::function<bool()> ftpStart;

    // Opens the sides and sets the options; the pass and the rest follow in ausfuehren().
    void oeffnen(const Befehlszeile &befehl);
    // True when every step succeeded and no error was logged.
    bool ausfuehren(const Befehlszeile &befehl);

private:
    Synchronisation &m_sync;
};
