#pragma once

#include <QString>
#include <QStringList>

// What files dropped on the main window do, by the page shown.
enum class Ablageziel {
    Keins,          // nothing to do on this page or with this file
    Personenordner, // page 12: copy or move all files into the person folder
    Termin,         // page 13: insert each file's address into the appointment text
    Bild,           // pages 1, 4, 11: a ".jpg" or ".bmp" becomes the address picture
    Visitenkarte,   // pages 1, 4, 11: a ".vcf" is imported as an address
    Datenbank,      // pages 1, 4, 11: a ".db" is opened as database
};

struct Ablage {
    Ablageziel ziel = Ablageziel::Keins;
    QStringList dateien; // the files the action takes (only the first on pages 1, 4, 11)
};

Ablage AblageEntscheiden(int seite, const QStringList &dateien);

// The text page 13 inserts for one file: the web address of a ".url" file, otherwise the
// path with blanks turned into "+".
QString TerminAblageText(const QString &datei);
