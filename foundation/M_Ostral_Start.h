#pragma once

#include <QString>
#include <QStringList>

// Finding, starting and calling the suite's sibling programs, and the hand-over value.
//
// A program registers its path as the default value of "Software\Velbrin\" + name (the older
// branch "Software\Ostral-Software\" + name is read first and loses). On Linux every program
// is built into one bin/ folder, so a sibling is also found beside the running executable
// under its executable name ("SQL-Editor" is Querent, "Merulin" is MerulPro).
// Programs are started with an argument list, never through a shell.

// The registered path of a program, or its file beside the running executable; empty when
// neither names an existing file.
QString ProgrammPfad(const QString &name);
// "(Vorgabe)", then "(Standard)" of section name under "Software\Velbrin"; when empty the
// executable beside the running one (not tested for existence).
QString ProgrammVorgabe(const QString &name);
// The executable file name of a suite name ("SQL-Editor" -> "Querent").
QString ProgrammDateiname(const QString &name);

// The address manager as the suite starts it: the program named by the user value
// "Adressprogramm" (default "Merulin"), registered or beside the running executable; also found
// under its executable name. Empty when there is none.
QString AdressprogrammPfad();

// Writes path as the default value of "Software\Velbrin\" + name when the stored value is
// empty or names a missing file. Returns whether it wrote.
bool ProgrammRegistrieren(const QString &name, const QString &pfad);

// Starts a sibling without waiting. When it cannot be started the installation message is
// shown and the folder above the program folder is opened. Returns whether it started.
bool GeschwisterStarten(const QString &name, const QStringList &argumente = {});

// Empties the hand-over value, starts the sibling in its folder, waits for its end and returns
// the hand-over value it left (empty when it wrote none, e.g. when the user cancelled).
// "Fehler bei Programmausführung!" when it cannot be started.
QString GeschwisterAufrufen(const QString &name, const QStringList &argumente = {});

// A new number of the business-number program "Diderivovivuve" of a kind ("Ku" customer number,
// "Au" order number); empty when the user cancelled. When the program is not installed the user
// is told that `was` (e.g. "eine neue Kundennummer") cannot be made, and the result is empty.
QString NeueGeschaeftsnummer(const QString &art, const QString &was);

// The hand-over value, re-read from the settings store at every access.
void UebergabeSchreiben(const QString &wert);
QString UebergabeLesen();

// Shows a help page in the help viewer Lumiq: Lumiq <helpFolder> <topic>. When Lumiq is not
// there, says so and opens the page directly when it exists. Returns whether Lumiq started.
bool HilfeZeigen(const QString &hilfeOrdner, const QString &thema);

// The message shown when a sibling cannot be started.
QString InstallationsMeldung(const QString &name);
