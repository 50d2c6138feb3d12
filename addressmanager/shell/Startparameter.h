#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The command line of the address manager as text: [path of a main table] followed by the
// switches "/z", "/id=", "/na=", "/te=" and "/su=". Pure functions; ParamStart.h runs them.

struct Startschalter {
    enum class Art {
        Zwischenablage, // "/z": search the clipboard's surname
        Identifikation, // "/id=": list the address with that ID_0
        Name,           // "/na=": list addresses whose Suchfeld contains the text
        Termin,         // "/te=": appointments page on that day
        Schnellsuche,   // "/su=": quick search for the text
    };
    Art art;
    QString wert; // the text after "=", trimmed and lower-cased
};

struct Startbefehl {
    QString pfad;                  // path before the switches, quotes removed, case kept
    QList<Startschalter> schalter; // the known switches in their order; others are dropped
};

// Splits a command line. A switch is a "/" at the start or after a blank followed by letters
// and "=", a blank or the end, so that POSIX paths ("/home/x/a.db") and a "/" inside a text
// stay whole. Switch names compare in lower case.
Startbefehl StartbefehlZerlegen(const QString &befehlszeile);

// What "/z" searches for in a clipboard text: a leading title word ("Herr", "Frau", "Frl.",
// "Fam.", "Dr.", "Prof.", "Prof.Dr.", "Dipl.Ing.", "Ing.") is dropped; then, when a blank
// remains, everything up to the first blank too; the rest in lower case.
QString ZwischenablageSuchtext(const QString &zwischenablage);

// A text as a double-quoted literal of the local SQL dialect; an inner quote is doubled so
// that it searches for itself.
QString SqlTextLiteral(const QString &text);

// The result-list statement on main table `haupttabelle` (alias H) with one condition,
// ordinary records only, ordered by Suchfeld.
QString ErgebnislistenSql(const QString &haupttabelle, const QString &bedingung);

// The statement a switch lists, or empty for "/te=" and "/su=", which build no list.
// "/z" takes its text from `zwischenablage`.
QString SchalterSql(const QString &haupttabelle, const Startschalter &schalter,
                    const QString &zwischenablage = QString());

// The day of "/te=": "dd.mm.yyyy", "d.m.yyyy" or "dd.mm.yy"; invalid when it is none.
QDate TerminDatum(const QString &text);
