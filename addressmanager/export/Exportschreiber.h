#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace engine {
class DataSet;
}

// The writers of the export: delimited text, fixed-width text and CSV (RFC 4180) files from
// the records of a data set (a table, a query result or a list work table).
//
// Files are UTF-8 with CR LF line ends; CSV files start with a byte-order mark, so that
// spreadsheets read them as UTF-8. Written are the exported fields (ExportierteFelder), with
// the field names as the header line.

enum class Schreibart {
    Getrennt,     // one separator character between the fields
    FesteBreite,  // columns of the fields' display width, for word processors
    Csv,          // RFC 4180: comma-separated, quoted where needed
};

struct Schreibregel {
    Schreibart art = Schreibart::Getrennt;
    QChar trenner = u'\t';       // only Getrennt
    int nachkommastellen = 2;    // float and currency fields
};

// Indexes of the fields the export writes: listed fields (name longer than two characters,
// not beginning with "ID_", no time or auto-increment field) that are visible. An empty
// `sichtbar` means every field is visible; otherwise it names the visible fields.
QList<int> ExportierteFelder(const engine::DataSet &quelle, const QStringList &sichtbar = {});

// Opens the data set when needed and ends a pending edit; false when it has no records.
bool ExportQuelleBereit(engine::DataSet &quelle);

struct Schreibergebnis {
    bool geschrieben = false;  // the file was created
    bool abgebrochen = false;  // the cancel flag stopped the records
    int saetze = 0;            // records written
    QString fehler;            // why the file could not be written
};

// Writes the data set from its first record into `datei` (replaced). Title lines, when given,
// come first. Every record advances the progress display (M_Balken) and the cancel flag
// Abbruch stops the records; what was written stays. An empty or closed data set writes
// nothing (geschrieben false, no error).
Schreibergebnis ExportSchreiben(engine::DataSet &quelle, const QString &datei, const Schreibregel &regel,
                                const QStringList &titelzeilen = {}, const QStringList &sichtbar = {});

// The texts of one field of every record, in the data set's order (read in one pass over the
// table file when the data set shows a whole table).
QStringList Spaltenwerte(const engine::DataSet &quelle, int feld);

// The text of one value as the delimited writer puts it (tests and the CSV targets).
QString GetrennterWert(const engine::DataSet &quelle, int zeile, int feld, int nachkommastellen);
// A German number with thousands separators and the given decimals: 1234.5 -> "1.234,50".
QString ExportZahl(double wert, int nachkommastellen);
// RFC 4180 quoting of one CSV field.
QString CsvFeld(const QString &wert);
