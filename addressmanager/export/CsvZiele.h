#pragma once

#include "Exportschreiber.h"

#include <QList>
#include <QString>

class TDM;
namespace engine {
class DataSet;
}

// CSV files for other address books and phone programs, written by the suite itself (RFC 4180,
// UTF-8 with byte-order mark). Each target names the work table the list is copied into, the
// CSV file and its columns.

struct CsvSpalte {
    QString titel;   // header of the column as the target program names it
    QString quelle;  // a field of the address table, or "=" + a name format ("=VO_NA")
};

struct CsvZiel {
    QString befehl;   // menu command, "Export - CSV für Thunderbird"
    QString tabelle;  // work table in the maker's documents folder, "Thunderbird.db"
    QString datei;    // the CSV file beside it, "CSV-Datei Thunderbird.csv"
    QList<CsvSpalte> spalten; // empty: every exported field under its own name
};

const QList<CsvZiel> &CsvZiele();
// The target of a menu command; nullptr when there is none.
const CsvZiel *CsvZielFuer(const QString &befehl);

// Writes the records of the data set as the target's CSV file.
Schreibergebnis CsvZielSchreiben(engine::DataSet &quelle, const CsvZiel &ziel, const QString &datei);

// The whole command: the current list copied into the target's work table in the maker's
// documents folder (created when missing), then the CSV file written beside it. Returns the
// CSV file's path, or empty when nothing was exported (empty list, cancelled, error shown).
QString CsvExport(TDM &dm, const CsvZiel &ziel);
