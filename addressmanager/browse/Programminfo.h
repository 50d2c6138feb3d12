#pragma once

// What "Programm-Info" lists of the current database: table files, record counts and the
// folders beside the tables. Widget-free.

#include <QString>
#include <QStringList>

class TDM;

// One statistics line: the label left-aligned in 25 characters, a blank, the value
// right-aligned in 16 ("%-25s %16s").
QString StatistikZeile(const QString &bezeichnung, const QString &wert);

// The lines behind "&mehr..." for the open database of the data module.
QStringList Datenbankstatistik(TDM &dm);

// The group list of the main window: the distinct group words of the given `Gruppe` values,
// sorted, without case-insensitive duplicates, "|" and empty entries, with an empty first
// entry (the box's "no group").
QStringList Gruppenliste(const QStringList &gruppenWerte);

// Total size of the files below a folder (the folder itself not counted), with the number of
// files and sub-folders found.
struct Ordnerinhalt {
    qint64 bytes = 0;
    int dateien = 0;
    int ordner = 0;
};
Ordnerinhalt OrdnerDurchsuchen(const QString &ordner);
