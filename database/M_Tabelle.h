#pragma once

// Small table routines shared by every program that opens the suite's tables.

#include "Codepage.h"
#include "Identifikation.h"
#include "Suchbegriff.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace engine {
class DataSet;
class Query;
class Session;
struct FieldDef;
}

// --- Engine configuration --------------------------------------------------------------
// Values live under the settings key "Software\Velbrin\Engine" + path, e.g.
// "\SYSTEM\INIT" / "LOCAL SHARE". The engine itself reads none of them.
QString EngineWert(const QString &pfad, const QString &name);
void EngineWertSetzen(const QString &pfad, const QString &name, const QString &wert);

struct ProfilErgebnis {
    bool geaendert = false; // at least one value differed; the restart message was shown
    QStringList bericht;    // what was written, and what was left out on this system
};
// Write the network or standard profile; the restart message appears only when a value
// changed. The Windows oplock values of the network profile are not written (see bericht).
ProfilErgebnis ProfilNetz();
ProfilErgebnis ProfilStandard();
// The listing of the settings dialog: "[KONFIGURATION]-[SYSTEM]-[INIT]", "NAME=WERT" ...
QStringList EngineWerteListe();
// A "NET DIR" on the file-system root is moved to the public folder; true when it was.
bool NetzVerzeichnisKorrektur();

// --- Files -----------------------------------------------------------------------------
// Deletes the old engine's lock files: "PDOXUSRS.NET" in `ordner`, every "PARADOX.LCK"
// and "PDOXUSRS.LCK" below it, and with `mitNetzdatei` "PDOXUSRS.NET" in `netzOrdner`.
// Only files that are present are removed; errors are ignored.
void SperrdateienEntfernen(const QString &ordner, bool mitNetzdatei,
                           const QString &netzOrdner = QString());
// Deletes the table file (and a journal left beside it), the ".MB", ".PX" and with
// `familie` the ".FAM" and ".TV" files of the same base name, companions found without
// regard to case. Stops at the first failure; true when all requested files are gone.
bool TabellenDateienLoeschen(const QString &datei, bool tabelle = true, bool memo = true,
                             bool index = true, bool familie = true);

// --- Queries and tables ----------------------------------------------------------------
// Run local SQL on the tables of `ordner`. An engine error closes the query, clears its
// text, is shown with the engine's message (error box) and is thrown on.
int AbfrageOeffnen(engine::Query &abfrage, const QString &ordner, const QString &sql);
int AbfrageAusfuehren(engine::Query &abfrage, const QString &ordner, const QString &sql);
// Close, delete all records exclusively, reopen.
void TabelleLeeren(engine::DataSet &tabelle);
// Appends every row of the open query to the table at `tabellenPfad` (optionally emptied
// first), copying the fields the table has, except auto-increment fields. A failing row is
// shown and skipped. Returns the rows handled.
int AbfrageInTabelle(engine::Query &abfrage, const QString &tabellenPfad, bool zuerstLeeren);
// Closes every data set (errors of one do not stop the others), then the session.
void AlleSchliessen(const QList<engine::DataSet *> &datensaetze, engine::Session *sitzung);
// Opens the table at `pfad`; false when the path is empty or the file is missing. With key
// fields, a table without primary key gets one on them first.
bool TabelleOeffnen(engine::DataSet &tabelle, const QString &pfad,
                    const QString &schluesselfelder = QString());
// A trimmed `feld` shorter than 16 characters gets a new identifier.
void IdentifikationSichern(engine::DataSet &datensatz, const QString &feld);
// 0 record size, 1 current record number, 2 record count, 3 "number / count"; "0" when empty.
QString DatensatzInfo(const engine::DataSet &datensatz, int art);
bool HatSaetze(const engine::DataSet &datensatz);
void Speichern(engine::DataSet &datensatz);
void Verwerfen(engine::DataSet &datensatz);
void Bearbeiten(engine::DataSet &datensatz);
// Asks whether the user has made sure nobody else has the database open; true unless Cancel.
bool ExklusivFrage(const QString &text);

// --- Fields ----------------------------------------------------------------------------
// Display names of the field types in their standard order, 0 "Unbekannt" ... 37.
QString FeldtypName(int typNummer);
int FeldtypNummer(const engine::FieldDef &feld);
// Type name + " [" + (data size - 1) + "]": text fields show their size.
QString Feldbeschreibung(const engine::FieldDef &feld);
bool IstListenfeld(const engine::FieldDef &feld);
bool IstTextfeld(const engine::FieldDef &feld);
bool IstEditierbaresTextfeld(const engine::FieldDef &feld);
bool IstSichtbaresNichtMemofeld(const engine::FieldDef &feld);
// The listed fields of the data set, one name per entry.
QStringList FeldlisteText(const engine::DataSet &datensatz);
// Hint of a data-aware control: name + " (" + size + ")|".
QString FeldHinweis(const QString &feldname, int groesse);
// Width of the column that fills the grid: grid width minus the other columns minus 20.
int SpalteAuffuellen(int gitterBreite, const QList<int> &andereSpalten);

// Progress of a list run for engine::BatchCopy: clears the cancel flag, shows the progress
// window (titel) once a result holds abAnzahl rows or more, and stops the copy when the user
// cancels (the list then holds the rows found so far).
std::function<bool(int, int)> ListenlaufFortschritt(const QString &titel, int abAnzahl = 5000);

// --- Structure listing -----------------------------------------------------------------
struct StrukturFeld {
    QString name;
    QString beschreibung; // Feldbeschreibung(): "String [16]"
};
QStringList StrukturListeZeilen(const QString &datei, const QList<StrukturFeld> &felder);
QStringList StrukturListeZeilen(const QString &datei, const QList<engine::FieldDef> &felder);
// Writes the listing of the data set's fields to the desktop as
// "Datenbankstruktur_<base name>.txt" and opens it; returns the file written (empty on failure).
QString StrukturListe(const engine::DataSet &datensatz, const QString &datei);
QString StrukturListeSchreiben(const QStringList &zeilen, const QString &datei);

// --- Text conversions of whole tables --------------------------------------------------
// Lines ended by CR LF, surrounding blanks removed.
QString MemoTextNormieren(const QString &text);
void MemoNormieren(engine::DataSet &tabelle);
void OemAnsi(engine::DataSet &tabelle, OemRichtung richtung);
