#pragma once

#include <QString>
#include <QStringList>

class TDM;
struct MerulProEinstellungen;

// Which database the start opens and what stays of the command line.
struct Startdatenbank {
    QString ordner;    // ends with "/"
    QString datei;     // main-table file name
    QString parameter; // what ParamStart runs afterwards; empty for none
};

// The first argument names an existing ".db" file: that database, and the other arguments
// joined with blanks are the parameter. Otherwise the database of the settings ("Datei"/
// "Pfad" + "Name") and all arguments are the parameter. `argumente` excludes the program.
Startdatenbank StartdatenbankWaehlen(const QStringList &argumente, const MerulProEinstellungen &einstellungen);

// True when folder + file is the example database of BeispielOrdner().
bool IstBeispieldatenbank(const QString &ordner, const QString &datei);

// Creates the example database when it is the one to open and does not exist yet.
// True when it exists afterwards (or is not the one to open).
bool BeispieldatenbankSicherstellen(const QString &ordner, const QString &datei);

// Makes folder + file the current database of the data module and opens it (TableOpen).
// After a successful open outside backup-copy mode it is remembered (OeffnenMerken).
// True when all tables are open.
bool DatenbankOeffnen(TDM &dm, const QString &ordner, const QString &datei);

// After a successful open: the user value "LetzteAdressdatei" (folder + file), "Datei"/
// "Name" and "Pfad" of the program key and the recent databases "D1" ... "D5". Nothing is
// written for a database opened from a backup or local copy.
void OeffnenMerken(const QString &programmschluessel, const QString &ordner, const QString &datei);

// True when both name the same file (also through different spellings of the folder).
bool GleicheDatei(const QString &a, const QString &b);
