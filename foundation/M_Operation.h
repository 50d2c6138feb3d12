#pragma once

#include <QDateTime>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

// The suite's common toolbox: special folders, settings values, form positions, machine facts,
// starting programs and documents, shortcuts, backups and restoring missing files, and text
// conversions for telephone numbers, e-mail lists, file names and umlauts.
//
// Unit-wide values are read through functions of their own name (Programmpfad(),
// Programmschluessel(), ...). OperationStart fills them once; only Programmname and
// Programmschluessel may be set again afterwards (ProgrammnameSetzen,
// ProgrammschluesselSetzen). Folder paths end with "/" unless a routine says otherwise.
// Settings keys are written with "\" as in the settings store ("Software\Velbrin\User").

// ---- unit-wide values ----------------------------------------------------------------
QString Herstellername();       // "Velbrin"
QString Programmname();
void ProgrammnameSetzen(const QString &name);
QString Programmpfad();         // folder of the running executable, with "/"
QString Windowspfad();          // no Windows folder on Linux: empty
QString Windowslaufwerk();      // root of the file system: "/"
QString Programmschluessel();   // "Software\Velbrin\" + Programmname
void ProgrammschluesselSetzen(const QString &schluessel);
double Mehrwertsteuer();
QString ExportTextdatei();      // "export.txt" in SpezialOrdner("TEM", 1)
QString ExportTabelle();        // "export.db" there
QString SQLTabelle();           // "querent.db" there
QString OrdnerAnzeigename();    // display text of the folder last resolved by SpezialOrdner
QString Trennstrich();          // " - "
QString Zeilenende();           // CR LF
int WindowsHaupt();             // kernel major version after WindowsVersion
int WindowsNeben();             // kernel minor version after WindowsVersion

// Called once by each program at start. Registers the executable under Programmschluessel
// (default value and "Datum") unless an argument is "/A"; with verknuepfungAnbieten it offers
// a menu entry when the registered path differs from the running one.
void OperationStart(const QString &programmname, bool verknuepfungAnbieten);

// ---- special folders and paths --------------------------------------------------------
// art: 0 the folder, 1 + Herstellername, 2 + Herstellername/Programmname, 3 + Herstellername/
// _common. AU1, AU2, DE1, DE2, SYS, TAS and ST1 always use art 0. A number is taken as a shell
// folder number. Unknown codes and codes without meaning on Linux give an empty text.
QString SpezialOrdner(const QString &code, int art);
QString ShellOrdner(int csidl);
// Trims, converts "\" to "/", collapses doubled "/" after the first character (a leading
// "//" stays), then adds or removes the trailing "/". "/" alone becomes empty.
QString PfadNormieren(const QString &pfad, bool abschliessend);
bool OrdnerSicherstellen(const QString &pfad);
QDateTime DateiDatum(const QString &pfad); // invalid when not found
// The share ("//server/share/") or the mount point the path lies on, with "/".
QString NetzLaufwerk(const QString &pfad);
QString SystemPfad64(const QString &pfad); // unchanged (trimmed) on Linux
bool IsWindows64();                        // false on Linux
QString FreierDateiname(const QString &ordner, const QString &name, const QString &endung);

// ---- settings values ------------------------------------------------------------------
QString BenutzerWertLesen(const QString &name, const QString &vorgabe = QString());
bool BenutzerWertSchreiben(const QString &name, const QString &text);

// What FormPositionLaden/Speichern need of a window; the window programs copy their
// QWidget's geometry in and out.
struct FormPosition {
    enum Zustand { Normal, Minimiert, Maximiert };
    QString name;
    QRect geometrie;   // left, top, width, height
    Zustand zustand = Normal;
    QSize bildschirm;  // size of the screen the form is on
};
void FormPositionLaden(FormPosition &form, bool mitGroesse = false);
void FormPositionSpeichern(const FormPosition &form);

// "[ROOT\key\value]rest": the stored value (+ trimmed rest when the value is a folder).
// With starten a non-empty result is run as a command line.
QString RegistryVerweis(const QString &text, bool starten);

// ---- machine facts --------------------------------------------------------------------
QString WindowsVersion(bool mitEdition); // the operating system's name
QString Computername();
QString Benutzername();
int CPUTakt();                           // MHz
QString ByteGroesse(qint64 bytes);       // "1023 Byte", "1,00 KB", ...
// Brings the program's window to the front; the window program installs how.
void FensterNachVorne();
void FensterNachVorneSetzen(std::function<void()> handler);

// ---- starting programs and documents --------------------------------------------------
// anzeige (0..9, window show mode) is accepted for the callers' sake; Linux starts programs
// normally. The parameter text is split like a command line; the list form hands every
// argument over unchanged.
bool ProgrammStarten(const QString &datei, const QString &parameter, int anzeige = 9,
                     bool mitMeldung = true);
bool ProgrammStarten(const QString &datei, const QStringList &argumente, int anzeige = 9,
                     bool mitMeldung = true);
QString ProgrammStartFehlertext(int code);
// Starts in the program's folder and waits for its end; false (after
// "Fehler bei Programmausführung!") when it cannot be started.
bool ProgrammStartenWarten(const QString &datei, const QString &parameter,
                           bool anzeigeNutzen = false, bool zeigen = true);
bool ProgrammStartenWarten(const QString &datei, const QStringList &argumente,
                           bool anzeigeNutzen = false, bool zeigen = true);
void DateiOeffnen(const QString &text);

struct LinkTeile {
    QString ziel;
    QString parameter;
    QChar art = u'A'; // A program/document, R settings path, W web address, O folder
};
LinkTeile LinkZerlegen(const QString &text);
QString ProgrammTeil(const QString &text);
QString ParameterTeil(const QString &text);
QString UmgebungErsetzen(const QString &text);
QString Anfuehrungszeichen(const QString &text, bool umschliessen);
QString ZugehoerigesProgramm(const QString &datei);
QString MailProgramm(bool starten);
QString Browser(bool starten);
void LinkOeffnen(const QString &text);
bool IstLink(const QString &text);
void SkypeAnruf(const QString &nummer);
// Opens the FTP address without its password (other users see the addresses of running
// programs); returns whether a password was left out, so that the caller can hand it over
// another way.
bool FTPOeffnen(const QString &benutzer, const QString &passwort, const QString &host);
// The FTP address of the settings ("ftp://user:password@host"); FTPOeffnen opens it without
// the password.
QString FTPAdresse(const QString &benutzer, const QString &passwort, const QString &host);

// ---- shortcuts and scheduled tasks ----------------------------------------------------
// Shortcuts are ".desktop" files beside the given ".lnk" name; a task ("TAS") is a systemd
// user timer (".timer" with its ".service").
bool VerknuepfungSpeichern(const QString &ziel, const QString &argumente,
                           const QString &arbeitsordner, const QString &beschreibung,
                           const QString &linkDatei);
// modus: 0 exists?, 1 create, 2 ask then create, 3 delete. Returns whether the link exists
// afterwards.
bool VerknuepfungErstellen(const QString &exe, const QString &argumente, const QString &suffix,
                           const QString &linkName, int modus, int art,
                           const QString &ordnerCode);

// ---- checks and text conversions ------------------------------------------------------
// true when the text holds one of \ / : * ? " < > | (or a blank with keineLeerzeichen);
// the user is told why.
bool SonderzeichenPruefen(const QString &text, bool keineLeerzeichen);
QString SonderzeichenErsetzen(const QString &text, const QString &ersatz, bool leerzeichenAuch);
QString NameBereinigen(const QString &text, const QString &ersatz, bool leerzeichenAuch);
QString UmlauteErsetzen(const QString &text);
QString EmailListeNormieren(const QString &text);
QString NurZiffern(const QString &text);
QString NurWaehlzeichen(const QString &text);
bool IstTelefonfeld(const QString &feldname);
QString TelefonnummerFormatieren(const QString &text);
QString Nullformat(int stellen, qint64 wert); // at least stellen + 1 digits
QString RechtsKuerzen(const QString &text, int n);
QString SlashPfad(const QString &text);
bool ZeilenSpeichern(const QStringList &zeilen, const QString &datei);
struct CursorPosition {
    int spalte = 0;
    int zeile = 0;
};
CursorPosition MemoCursorPosition(const QString &text, int cursor);

// Symmetric scrambler for values kept unreadable in the database; applying it twice gives
// the text back. Not encryption.
QString Verschluesseln(const QString &text, bool steuerzeichenLeeren);

// ---- files ----------------------------------------------------------------------------
bool FehlendeDateiErsetzen(const QString &datei, const QString &unterordner, bool erzwingen);
bool FehlendeDateienKopieren(const QString &quellordner, const QString &zielordner,
                             const QString &pruefname);
bool DateienVorhanden(const QString &ordner, const QString &maske);
bool DateiAktualisieren(const QString &quelle, const QString &ziel, const QString &datumText,
                        bool vorherSichern);
bool DateiSichern(const QString &datei, const QString &datumText, bool loeschen);

// ---- maker ----------------------------------------------------------------------------
// 'D' download page, 'K' contact page, 'W' start page; other letters open the start page.
// The addresses are the user values "HerstellerWeb", "HerstellerDownload",
// "HerstellerKontakt".
QString HerstellerSeite(QChar welche);
// The "mailto:" address of the error report and the routine that opens it; the support
// mailbox is the user value "SupportEmail".
QString FehlerMeldungAdresse(const QString &zusatzText);
void FehlerMelden(const QString &zusatzText);
