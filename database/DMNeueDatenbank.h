#pragma once

#include <QString>
#include <QStringList>

// The rules of the new-database dialog, without the dialog.

// Name as the user types it, cleaned for the preview labels: "-", ".", ",", brackets, blanks
// and the characters forbidden in file names become "_".
QString NeuerDatenbankname(const QString &eingabe);

// Name as OK takes it: a file extension is cut off first, then the name is cleaned.
QString NeuerDatenbanknameBeiOk(const QString &eingabe);

// The labels shown under the name as the user types: name + ".db", "_unter.db", "_notizen.db",
// "_listen", "_bilder", with the name as OK will take it (so the preview names what is made).
QStringList NeueDatenbankVorschau(const QString &eingabe);

struct NeueDatenbankPruefung {
    bool zulaessig = false;
    QString name;     // cleaned name
    QString ordner;   // root + name + "/"
    QString datei;    // name + ".db"
    QString meldung;  // "Pfad: "<folder>" ist nicht zulässig!" when refused
};

// The folder of a new database: root + name + "/" ("/x/" below the file-system root); empty
// for a root that is no absolute path.
QString NeuerDatenbankordner(const QString &wurzel, const QString &name);

// OK of the dialog: creates the root when missing; the new folder must not exist yet, the
// name must not be empty and the folder must be creatable (it is created).
NeueDatenbankPruefung NeueDatenbankPruefen(const QString &wurzel, const QString &eingabe);
