#pragma once

#include <QString>

// The activity log of the open database: database name + "_db.log" beside the tables, one
// line per event: "yyyy.mm.dd, hh:nn:ss, <computer>, <user>, <message>".
//
// Logging is on while the value "Logdatei" of section "System" under Programmschluessel is
// true; it is read at every call, so the settings dialog takes effect at once.
// Several programs may append to the same log at once: every line goes out in one write
// under a lock file, so no line is lost or broken.

// Called whenever a database is opened: its folder (with trailing "/") and main-table file.
void ProtokollDatenbankSetzen(const QString &datenbankOrdner, const QString &datenbankDatei);
// The log file of the current database; empty while no database is set.
QString Protokolldatei();

bool ProtokollAktiv();
// One complete line (without line end) as it is written now.
QString ProtokollZeile(const QString &meldung);

// Appends one line when logging is on; creates the file and its folder when missing.
// Returns whether the line was written.
bool Protokoll(const QString &meldung);

// When logging is on and the log holds more than grenze lines while anzahl is smaller than
// grenze, drops the oldest anzahl + 1 lines (3500/1000 at program end: 3501 lines become
// 2500). Returns whether the file was shortened.
bool ProtokollKuerzen(int grenze, int anzahl);
