#pragma once

#include "Exportschreiber.h"

#include <QString>
#include <QStringList>

class TDM;
namespace engine {
class DataSet;
}

// Export of records and lists for word processors and spreadsheets.
//
// The settings are shared user values written by the dialog "Export-Anwendungen" and read by
// every program. The writers put "export.txt" (ExportTextdatei) into the maker's temporary
// folder; the list export copies the current list into the work table "export.db"
// (ExportTabelle), from which every export and the mail merge start. A finished file is
// opened with the program the desktop associates with the chosen office file type.
//
// kind ("art") is "TK" for the spreadsheet export and any other text ("TV") for the word
// processor export.

// ---- settings ---------------------------------------------------------------------------

struct ExportEinstellungen {
    int textverarbeitung = 0;                                        // "E_TVProgramm"
    QString textverarbeitungName = QStringLiteral("Microsoft Word"); // "E_NameTV"
    QString tv = QStringLiteral("DOC");                              // "TV"
    int tabellenkalkulation = 0;                                     // "E_TKProgramm"
    QString tabellenkalkulationName = QStringLiteral("Microsoft Excel"); // "E_NameTK"
    QString tk = QStringLiteral("XLS");                              // "TK"
    bool textTabulator = false;                                      // "TextTabulator" "J"
    bool tabellenTabulator = true;                                   // "TabellenTabulator"
    QString tabellenTrennzeichen = QStringLiteral("\t");             // "TabellenTrennZeichnen"
    // Detected, shown only: the default mail program and browser as indexes of the lists below
    // (asking the desktop takes a while, so only the dialog asks).
    int mailClient = 3;
    int browser = 3;
};

const QStringList &TextverarbeitungNamen();    // "Microsoft Word", ..., "andere Textverarbeitung"
const QStringList &TabellenkalkulationNamen(); // "Microsoft Excel", ..., "andere Tabellenkalkulation"
const QStringList &TextEndungen();             // "doc", "docx", "odt", "sdw"
const QStringList &TabellenEndungen();         // "xls", "xlsx", "ods", "sdc"
const QStringList &MailClientNamen();          // "Microsoft Outlook", ..., "Anderer Client"
const QStringList &BrowserNamen();             // "Internet Explorer", ..., "Anderer Browser"

// The mail client and browser index of a program's command line (its file name compared
// lower-cased: "outloo", "msimn", "thunde"; "iexplo", "opera", "firefo").
int MailClientIndex(const QString &befehl);
int BrowserIndex(const QString &befehl);

// Reads the settings into the process and returns them (dialog open and close, start);
// `mitClients` also detects the mail client and browser.
ExportEinstellungen Exporteinstellungen(bool mitClients = false);
// The settings as read last (read once when not yet read).
const ExportEinstellungen &AktuelleExporteinstellungen();
// Stores the settings as "Speichern und schließen" does and reads them again.
void ExporteinstellungenSpeichern(const ExportEinstellungen &einstellungen);

// How a kind is written: "TK" delimited by tab or, with TabellenTabulator "N", by
// TabellenTrennZeichnen; other kinds tab-delimited with TextTabulator "J", else fixed-width.
Schreibregel SchreibregelFuer(const QString &art, const ExportEinstellungen &einstellungen,
                              int nachkommastellen = 2);
// True when a spreadsheet export is written as a workbook (.xlsx): the chosen spreadsheet
// extension is "xls" or "xlsx".
bool ArbeitsmappeFuer(const QString &art, const ExportEinstellungen &einstellungen);

// ---- export query and title lines (process-wide) ----------------------------------------

QString ExportAbfrage();
void ExportAbfrageSetzen(const QString &sql);
// "SELECT * FROM \"" + table file + "\"" (a table was opened).
void ExportAbfrageFuerTabelle(const QString &tabellenDatei);
// Lines written before the header; cleared after every export.
QStringList Titelzeilen();
void TitelzeilenSetzen(const QStringList &zeilen);

// ---- writing and opening ------------------------------------------------------------------

// The file written for a kind: `datei`, or ExportTextdatei() when empty; a workbook kind
// writes the file with the extension ".xlsx" instead.
QString ExportZieldatei(const QString &art, const QString &datei = {});

// Writes the data set as the kind asks, without opening it (the command line). Title lines
// are used and cleared. Returns the result of the writer.
Schreibergebnis ExportDateiSchreiben(engine::DataSet &quelle, const QString &art, int nachkommastellen = 2,
                                     const QString &datei = {});

// The data set written and opened (SelbstDBExport); the data set is closed afterwards.
bool SelbstDBExport(engine::DataSet &quelle, const QString &art, int nachkommastellen = 2,
                    const QString &datei = {});
// The export query run on the database of `tabellenPfad` (a table file), written and opened.
// Nothing happens when the query is empty or returns no rows.
bool DBExport(const QString &tabellenPfad, const QString &art, int nachkommastellen = 2,
              const QString &datei = {});

// What ExportFertigeDatei starts: the program associated with the kind's extension and its
// arguments (the written file last); `meldung` says why nothing can be started.
struct ExportStart {
    QString programm;
    QStringList argumente;
    QString meldung;
};
ExportStart ExportStartBefehl(const QString &art, const QString &datei);
// Closes the progress display, clears the title lines and, unless cancelled, opens the file
// with the associated program (a copy with the kind's extension serves to find it).
bool ExportFertigeDatei(const QString &art, const QString &datei = {});

// ---- list export ----------------------------------------------------------------------------

// Copies the addresses of the current list (`einzeln`: only its current row) from the main
// table into a fresh work table at `datei` (ExportTabelle() when empty) with the main table's
// fields. Returns the number copied; 0 when cancelled, when the list is empty or on an error
// (which is shown).
int ListenExport(TDM &dm, const QString &datei = {}, bool einzeln = false);
