#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The appointment store: one text file per day ("yyyy-mm-dd.ter") with the day's entries,
// the open-ended to-do list "ToDoList.ini", the time template "N_Terminzeiten.txt" and the
// keyword list "N_Terminschlagwort.txt", all in one folder that may lie on a network share
// and be used by several workstations at once. Past days move to "Alt/", days older than a
// year to "Archiv/".
//
// A day-file line: time "hh:mm", status "0" open / "1" done, a blank, the text. A day counts
// as open while one of its entries is open; the state is read from the lines themselves.
// Files are read as UTF-8 (Windows-1252 when they are not valid UTF-8) and written as UTF-8
// with CR LF, whole, through a temporary file renamed into place. A save re-reads the file
// under a short lock file and keeps what another workstation changed since this one read it.

// ---- unit-wide values (one set per process) -------------------------------------------
struct TerminWerte {
    QString Terminordner;       // folder whose days are listed: base, base + "Alt/" or "Archiv/"
    QString ToDoDatei;          // base + "ToDoList.ini" of the last settings load
    QString Tagesdatei;         // Terminordner + date + ".ter" of the day on the sheet
    QStringList Tageszeilen;    // lines of that day (or the template times when it has no file)
    QDateTime GewaehltesDatum;  // date selected in the calendar
    QDateTime GeladenesDatum;   // date whose sheet was loaded last
    double Arbeitszeitbeginn = 8.0;
    QString Einleseintervall = QStringLiteral("30");
    bool AuswahlAbgleichen = true;
    // What this workstation read or wrote last; a save keeps other workstations' changes
    // made since then.
    QStringList Tagesbasis;
    QString TagesbasisDatei;
    QStringList ToDoBasis; // of a view without its own
};
TerminWerte &Termine();
// The unit's start: settings, dates, today's file; run once before any window exists.
void TerminInitialisieren();

// ---- folders and settings -------------------------------------------------------------
QString TerminPfad(); // user value "Terminablage", default documents + maker + "_Termine/"
// A base folder for this process only, not stored (the command line works on a named
// folder); empty goes back to the user value.
void TerminablageVorgeben(const QString &ordner);
void TerminEinstellungenLaden();
// Folder dialog for "Terminablage", offering to move the old folder's content; returns the
// new base folder (the old one when cancelled) and makes it Terminordner.
QString TerminPfadAendern();
void TerminordnerOeffnen();
void TerminVorlageOeffnen();
void SchlagwortlisteOeffnen();
// Replaces "N_Terminzeiten.txt" by a prepared template of Default/_Termine/andere/.
bool TerminvorlageUebernehmen(const QString &vorlage);
QStringList Terminvorlagen(); // the prepared templates ("*.txt")
QStringList Schlagwoerter();  // the keyword file's lines, trimmed, blanks dropped
QStringList Vorlagezeiten();  // the time template's lines, trimmed; empty when missing

// Tabs, carriage returns and line feeds as blanks: an entry is one line.
QString Einzeilig(const QString &text);

// ---- day files --------------------------------------------------------------------------
QString TagesdateiName(const QDate &tag);     // "yyyy-mm-dd.ter"
QString TagesdateiDatum(const QString &name); // "yyyy-mm-dd..." -> "dd.mm.yyyy"; empty for blank
QDate TagesdateiTag(const QString &name);     // invalid when the name is no date
// Lines of a day file, nullopt when it cannot be read.
std::optional<QStringList> TagesdateiLesen(const QString &pfad);
// Whether a line carries an entry (more than five characters after trimming) and whether
// that entry is open.
bool IstEintrag(const QString &zeile);
bool EintragOffen(const QString &zeile);
// A day is open while one of its entries is open (what Windows kept in the hidden attribute).
bool TagOffen(const QString &pfad);
// Whether today's (or the day's) file exists in the base folder.
bool TagesdateiVorhanden(const QDate &tag);

// The list of days of view 0 "Aktuell", 1 "Vorbei" or 2 "Archiv", after ageing the files:
// past days move to "Alt/" (their open entries into the to-do list), days older than 365
// days to "Archiv/", and in "Vorbei" days of today or later back to the base. Names that are
// no date are skipped. nullopt when the base folder is unreachable (the list keeps its content).
struct Alterung {
    QStringList nachAlt, nachArchiv, zurueck; // file names moved
};
std::optional<QStringList> TerminlisteEinlesen(int ansicht, Alterung *bericht = nullptr);
void OffeneInToDoUebernehmen(const QString &tagesdatei);
// One day for list, hint and print: " ddd. dd.mm.  " + the first text, or every entry.
QString TagesText(const QString &name, bool nurErste);

struct Tageszeile {
    QString zeit;
    QString text;
    QString status;
};
enum class Tagesspeicherung { Geschrieben, Geloescht, Nichts, Fehler };
// Writes the day sheet's rows to Tagesdatei (rows without text are no entries).
Tagesspeicherung TagesblattSpeichern(const QList<Tageszeile> &zeilen);
// Writes Tageszeilen to Tagesdatei unchanged (with the other workstations' changes kept).
bool TagesdateiSchreiben();
// The rows of the day sheet: one per template time, each day line placed on its time's row
// or on a new row in time order. `ersteZeile` gets the row of the first entry on a template
// time (-1 when none).
QList<Tageszeile> TagesblattZeilen(const QStringList &vorlage, const QStringList &tag,
                                   int *ersteZeile = nullptr);
// Loads Tagesdatei into Tageszeilen (template times when it has no file); whether it existed.
bool TagesdateiLaden();

// ---- to-do list ---------------------------------------------------------------------------
struct ToDoZeile {
    QString stempel; // "yyyy-mm-dd hh:mm"
    QString text;
    QString status;
};
// `basis` keeps what was read for the view that shows it (default: the unit's ToDoBasis),
// so that its next save knows what others changed meanwhile.
QList<ToDoZeile> ToDoListeLaden(QStringList *basis = nullptr);
// Writes the rows and returns the list as it is now on disk (with other workstations' changes).
QList<ToDoZeile> ToDoBlattSave(const QList<ToDoZeile> &zeilen, QStringList *basis = nullptr);
bool ToDoErledigtInTagesdatei(const QString &stempel);
// The open tasks' texts as printed into "ToDoList.txt".
QStringList ToDoDruckzeilen();

// ---- whole days -------------------------------------------------------------------------
void TageErledigtSetzen(const QStringList &dateien);
// Rewrites day files of the older format (state only in the file attribute) into the
// per-entry format; `fortschritt` hears each file name first. Returns the files rewritten.
int TermineUpdaten(const QString &ordner, const std::function<void(const QString &)> &fortschritt = {});

// ---- reminder and the year calendar -----------------------------------------------------
// Tomorrow's open entries after `praefix`; asks OK/Cancel when there is anything. True when
// the program may end.
bool MorgenErinnerung(const QString &praefix);
// Asks the year calendar for a date, starting at `start`; says so plainly when the calendar is
// not installed. nullopt when it is missing or gave no date.
std::optional<QDate> KalenderDatumWaehlen(const QDate &start);
// Asks the year calendar for a date; the answer becomes GewaehltesDatum.
std::optional<QDate> KalenderDatumHolen();
// Starts the year calendar without waiting; says so plainly when it is not installed.
bool KalenderStarten(const QStringList &argumente = {});

// ---- list of days -----------------------------------------------------------------------
// "Mark.  n Tage / w Wo. d Tage" for a range, else "Diff.  n Tage / ..." from today.
QString DiffText(const QDate &beginn, const QDate &ende, const QDate &heute);
// Which list names to select for the calendar range (or exactly the current day file).
QList<int> AuswahlFuerZeitraum(const QStringList &namen, const QDate &beginn, const QDate &ende,
                               const QString &tagesdatei);
// "terminliste.txt": the summaries of the chosen days (only open days unless alle).
QStringList TerminlisteDruckzeilen(const QStringList &namen, bool alle);
