#pragma once

#include <QString>
#include <QStringList>

// Dialling through external dial programs, configured in "telefon.ini" in the telephone
// folder and shared by every program of the suite that dials.
//
// The file names the dial programs (one section each: "start", "preparam", "sufparam",
// "disconnect", "close", "download", "website"), the device chosen at start
// ("Vorauswahl"/"Standard") and which program serves each device ("aktiv"). A number is
// reduced to "+" and digits and handed to the program as its own argument: the program is
// started with an argument list, never through a shell, so a number can never add a command.
//
// Unit state (one per process): the current device, what the last dialling read (start
// program and close text) and whether a call is active.

// The telephone folder: the suite's shared data folder + "Telefon/".
QString Telefonordner();
// Telefonordner() + "telefon.ini".
QString TelefonIniDatei();
// Release date of the configuration; older files are replaced.
inline constexpr const char *TelefonIniDatum = "29.11.2010";

// The lines of the default "telefon.ini", Linux sections at the end.
QStringList TelefonIniStandardZeilen();

// Prepares the telephone folder and files: relay files of the ISDN card refreshed, an
// outdated "telefon.ini" saved as "telefon_sicherung-29.11.2010.ini" and replaced, a missing
// one written. Returns whether "telefon.ini" exists; when it does the default device becomes
// the current one.
bool TelefonIniPruefen();

// "Standard" of section "Vorauswahl" (default "Telefon"), made the current device.
QString StandardGeraet();
// The program section that serves the device (section "aktiv").
QString GeraetProgramm(const QString &geraet);
// The devices of section "aktiv", for the device list of the main window.
QStringList Geraete();
// Hangs up first when a call is active, then makes the device current.
void GeraetWaehlen(const QString &geraet);
QString Anwahlgeraet();

// What dialling a number starts.
struct Anwahlbefehl {
    QString abschnitt;      // program section of the current device
    QString programm;       // its "start"
    QString nummer;         // "+" and digits of the number
    QString parameter;      // the parameter text: preparam, number, sufparam
    QStringList argumente;  // the parameter text as the program receives it
    bool programmFehlt = false;
    QString download;
    QString website;
};
// Reads the current device's section afresh; nothing is started.
Anwahlbefehl AnwahlBefehl(const QString &nummer);
// The question shown when the dial program is missing.
QString FehlendesProgrammText(const QString &abschnitt);

// Dials the number: a missing program asks whether to open its download page (Yes) or its
// home page (No) and dials nothing; an empty number does nothing. Returns the call-active flag.
bool Anwaehlen(const QString &nummer);
// Hangs up through the program's "disconnect" text; returns the call-active flag.
bool Auflegen();
bool AnrufAktiv();
// The hang-up button is enabled: a call is active and the program has a disconnect text.
bool AuflegenMoeglich();
// When the main window closes: the program is run once more with the close text read at the
// last dialling, when there is one.
void AnwahlBeenden();
// Forgets the unit state (tests).
void AnwahlZuruecksetzen();

// ---- the number of an appointment line -------------------------------------------------

// The text between "(" and ")" of an appointment line, trimmed; empty when there is none.
QString TerminNummer(const QString &terminzeile);
// The statement of the address list "Termin" for that number: main records (not the control
// record) whose telephone field holds it. The number and the table's file name are quoted
// literals, never part of the statement's text.
QString TerminTelefonSuche(const QString &listenfelder, const QString &haupttabelle, const QString &nummer);
