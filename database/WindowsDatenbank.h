#pragma once

#include <QString>
#include <QStringList>

// Bringing over a database folder of the Windows generation whose tables are Paradox files:
// every table becomes a table of the engine with the same fields, key and records (the record
// stamps keep their values), the other files and the folders beside the tables are copied, and
// so is the shared data folder of the database root (system tables and lookup lists). The
// Windows files are only read.
struct WindowsUebernahme {
    bool ok = false;
    QString fehler;       // why nothing was done (German)
    QString haupttabelle; // file name of the main table in the target folder
    int satzgroesse = 0;  // record size of the main table (older layouts are converted at open)
    QStringList bericht;  // one line per table with its record count, then copies and warnings
};

// The main table of a Windows database folder: the Paradox table that has a sub-record table
// beside it, else the only table without a reserved ending; empty when there is none.
QString WindowsHaupttabelle(const QString &ordner);

// quellOrdner is the folder holding the main table; zielOrdner becomes the new database
// folder (created). Files of the target that are replaced in the shared data folder are saved
// first as name + "_sicherung-" + date.
WindowsUebernahme WindowsDatenbankUebernehmen(const QString &quellOrdner, const QString &zielOrdner);
