#pragma once

#include <QDateTime>
#include <QString>

// The file name proposed for a new document in a person folder.

// How new documents are named: section "Dokumente" of "all_db_config.ini".
struct Dokumentnamen {
    QString zeit;                        // "cbDoc_Datei_Zeit": date-time format, empty = none
    QString zeichen1;                    // "cbDoc_Datei_Zeichen1": text before
    QString zeichen2 = QStringLiteral("_"); // "cbDoc_Datei_Zeichen2": text after
    int suffix = 0;                      // "cbDoc_Datei_Suffix": counter width minus one (0 to 10)

    static Dokumentnamen lesen(const QString &allDbEinstellungen);
};

// A date-time in one of the formats of the settings ("YYYY-MM-DD_", "YY-MM-DD_NN-SS", ...):
// YYYY and YY the year, MM the month, DD the day, HH the hour, NN the minutes, SS the
// seconds (any case, single letters without leading zero); text in quotes and every other
// character stand for themselves.
QString DatumsformatAnwenden(const QString &format, const QDateTime &zeit);

// Stem = Zeichen1 + time + base name + Zeichen2, with characters forbidden in file names as
// blanks and "__" as "_"; then the first counter (at least suffix + 1 digits) for which the
// folder holds no such file. Returns the name without the folder, e.g. "Brief_1.odt". The
// folder is created.
QString DokumentDateiname(const QString &ordner, const QString &basis, const QString &endung,
                          const Dokumentnamen &namen, const QDateTime &jetzt);
