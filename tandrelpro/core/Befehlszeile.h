#pragma once

#include <QString>
#include <QStringList>

// The command line of the synchronisation program:
//   TandrelPro [database 1] [database 2] [/FTP] [/V] [/D] [/U] [/B] [/1|/2|/3] [/Z] [/S]
// A switch is one of these words (compared upper-case); every other argument is a path, the
// first one side 1's main table, the second side 2's. Only the first of "/1", "/2", "/3"
// counts.
struct Befehlszeile {
    QString datenbank1;
    QString datenbank2;
    bool ftp = false;
    bool nurVorhandene = false;    // /V
    bool loeschweitergabe = false; // /D
    bool untertabellen = false;    // /U
    bool bereinigen = false;       // /B
    int lauf = 0;                  // 1: pass 2->1, 2: pass 1->2, 3: two-way run
    bool zurueckkopieren = false;  // /Z
    bool adressprogramm = false;   // /S

    // The run goes to its end without asking anybody.
    bool unbeaufsichtigt() const { return ftp || lauf != 0 || zurueckkopieren || adressprogramm; }
    // The program closes by itself after the run.
    bool schliesstSelbst() const { return ftp || zurueckkopieren || adressprogramm; }
};

Befehlszeile BefehlszeileLesen(const QStringList &argumente);
