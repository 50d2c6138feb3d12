#pragma once

#include <QString>

class TDM;

// The rebuild of a database of the 2004 layout: its main table, sub-record table and notes
// table are written anew with the current structures, every field that exists under the same
// name in both carried over ("Vermerk" becomes "Notizen"), and the tables of that layout that
// no longer exist (_last, _link, _intern) are removed. The source tables may be the engine's or
// Paradox tables of the Windows generation. Main records pass the data module's main-record
// rules; a record's change stamp survives.
//
// Asks first ("Möchten Sie ein Datenbankupdate durchgeführen lassen? "); No gives false. Each
// table is rebuilt only when the one before it could be read. True when the notes table had
// records and was replaced.
bool MRPROUPDATE(TDM &dm, const QString &pfad);

// Step 01 of the conversion chain: the database files are copied into sicherungsOrdner first,
// then MRPROUPDATE runs. False with a message in *fehler when the copy could not be made; the
// caller tells from the record size whether the table is current afterwards.
bool Update2004Ausfuehren(TDM &dm, const QString &pfad, const QString &sicherungsOrdner, QString *fehler);
