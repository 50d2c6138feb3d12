#pragma once

#include "Suchbegriff.h"

#include <QString>
#include <QStringList>

// The file set of one address database, named by the base name of its main table.
// Every folder ends with "/".
//
//   <root>/<name>/<name>.db              main table (the database folder is <root>/<name>/)
//   <name>_unter.db, _notizen.db, _delete.db, _config.ini, _db.log   beside it
//   <name>_listen/, <name>_Bilder/, <name>_Notizen/, SQL/              beside it
//   <root>/_gemeinsame_daten/{NachschlageTabellen,SystemTabellen}/     shared by the root
//   <root>/_sicherungs_kopie/                                          backups
//   <root>/<name>.db.desktop                                           shortcut to the main table
struct DatenbankPfade {
    QString datenbankOrdner;      // folder of the main table
    QString datenbankWurzel;      // its parent
    QString haupttabelle;         // file name of the main table, "adressen.db"
    QString name;                 // "adressen"
    QString unterTabelle;         // "adressen_unter.db"
    QString notizenTabelle;       // "adressen_notizen.db"
    QString deleteTabelle;        // "adressen_delete.db"
    QString listenOrdner;
    QString bilderOrdner;
    QString notizDateiOrdner;
    QString sqlOrdner;
    QString einstellungsDatei;    // <name>_config.ini
    QString logDatei;             // <name>_db.log
    QString gemeinsamerOrdner;    // <root>/_gemeinsame_daten/
    QString sicherungsOrdner;     // <root>/_sicherungs_kopie/
    QString nachschlageOrdner;
    QString systemOrdner;
    QString dokumenteOrdner;
    QString alleDbEinstellungsDatei; // <system folder>all_db_config.ini
    QString lokalKopieOrdner;
    QString vorlagenOrdner;       // word-processor templates
    QString seriendruckOrdner;    // mail merge
    QString verknuepfung;         // <root>/<name>.db.desktop
    QString schluesselText;       // per-database settings key text
    QString programmschluessel;   // program key whose section "Datei" holds moved folders
    bool sicherungsModus = false; // opened from a backup or local copy
    SuchbegriffFelder felder;     // Dokname/Sortname of the per-database settings

    bool gueltig() const { return !haupttabelle.isEmpty(); }
};

// Resolves all paths of the database whose main table is `ordner` + `haupttabelle`: reads
// the moved lookup, system-tables and documents folders from the program key
// (`programmschluessel`, e.g. "Software\Velbrin\Merulin", section "Datei"), the local-copy,
// template and mail-merge folders from the user values, and the per-database settings.
// Creates the shared data, backup and lists folders unless in backup-copy mode.
DatenbankPfade DatenbankPfadeErmitteln(const QString &ordner, const QString &haupttabelle,
                                       const QString &programmschluessel);

// The current database's paths; only the open routine sets them.
const DatenbankPfade &AktuelleDatenbank();
void AktuelleDatenbankSetzen(const DatenbankPfade &pfade);

// Folder getters of the current database: create the folder unless in backup-copy mode
// and return it with a trailing "/" (also when it could not be created).
QString NachschlageOrdner();
QString SystemtabellenOrdner();
QString DokumenteOrdner();
QString LokalKopieOrdner();
QString VorlagenOrdner();
QString SeriendruckOrdner();

// The settings key text of a database: folder + name without "-", ".", ",", brackets,
// blanks and the characters forbidden in file names.
QString DatenbankSchluesselText(const QString &ordner, const QString &name);

// True when the folder (compared in lower case) lies in a backup or local copy.
bool IstSicherungsKopie(const QString &ordner);

// Reserved suffixes: a file whose lower-case name contains one of them is never a main table.
QStringList ReservierteEndungen();
bool IstReservierterTabellenname(const QString &dateiname);

// Reads "Dokname1".."Dokname5" and "Sortname1".."Sortname5" of section "System" of the
// per-database settings file; missing keys take their defaults.
SuchbegriffFelder SuchbegriffFelderLesen(const QString &einstellungsDatei);

// Writes the shortcut <root>/<name>.db.desktop, which starts the address manager on the main
// table (AdressprogrammPfad), when it is missing. Returns whether the shortcut exists afterwards.
bool DatenbankVerknuepfungAnlegen(const DatenbankPfade &pfade);

// Folder changers of the current database: the user chooses a new folder (the old folder's
// files may be copied over, `OrdnerWechseln`); when it differs from the current one
// (compared in lower case after normalising) it is stored in section "Datei" of the
// program key under the database's key text + "_NachschlageVerz", "_SystemtabellenVerz"
// or "_DocPfad" and becomes the current folder. Returns whether the folder changed.
bool NachschlageOrdnerWechseln();
bool SystemtabellenOrdnerWechseln();
bool DokumenteOrdnerWechseln();
