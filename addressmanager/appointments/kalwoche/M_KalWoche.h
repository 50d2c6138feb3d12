#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// Calendar facts of a year: German public and regional holidays, church and memorial days,
// the daylight-saving days, Easter and the feasts that hang on it, leap years, the ISO
// calendar week and the zodiac sign, with the anniversaries of "jahrestag.txt" merged into
// the same year list. Shared by the address manager and the year calendar.

// The calendar folder shared with the year calendar: user value "KalenderPfad", by default
// the suite's common data folder + "Kalender/"; created when missing. Ends with "/".
QString KalenderPfad();
// KalenderPfad() + "jahrestag.txt".
QString JahrestagDatei();

// The leap-year flag of the year last built by Jahresliste.
bool Schaltjahr();

// Builds the year list of `jahr` into `liste` when the year differs from `gelisteterJahrgang`
// or `erzwingen` is set; returns whether it built. Each line: "mm.dd." + kind digit + four
// blanks + name (45 wide) + footnote digit or blank + "(" class ")" + colour; the first line
// is the header (57 blanks + "(6)clBtnFace"); the list is sorted. The colours are the
// caller's: one for anniversaries and one for each kind 1, 0 and 2.
bool Jahresliste(int jahr, int gelisteterJahrgang, QStringList &liste, bool erzwingen,
                 const QString &farbeJahrestag, const QString &farbeArt1,
                 const QString &farbeArt0, const QString &farbeArt2);
// The same with the colours of the address manager's date display.
QStringList JahreslisteMerulPro(int jahr);
// The anniversary lines of a year from the lines of "jahrestag.txt"; lines that are no
// "dd.mm.yyyy;text" are skipped. In other years a 29 February anniversary is on 28 February.
QStringList Jahrestagzeilen(int jahr, const QStringList &dateizeilen, const QString &farbe);

QDate Ostersonntag(int jahr); // Gregorian after 1582, Julian up to 1582 (month and day only)
QDate ErsterAdvent(int jahr);
QDate Sommerzeit(int jahr);
QDate Winterzeit(int jahr);
QDate Muttertag(int jahr);
// The first date on or after `datum` whose ISO weekday (Monday 1 ... Sunday 7) is `wochentag`.
QDate NaechsterWochentag(int wochentag, const QDate &datum);
// "dd.mm.yyyy" read by position; invalid when it is no date.
QDate DatumAusText(const QString &text);
bool IstSchaltjahr(int jahr);
// The ISO 8601 week number.
int KalenderWoche(const QDate &datum);
// The sign's symbol, a blank, the German name, two blanks and the Latin name with its range,
// e.g. "♑ Steinbock  (Capricornus 22.12 - 20.01)".
QString Tierkreiszeichen(const QDate &datum);

// A colour of the year list ("clPurple" or "$00BBGGRR") as 0xRRGGBB; nullopt when unknown.
std::optional<unsigned int> FarbeAusText(const QString &text);

// The event names of one day in the year list (characters 12-36, trimmed) in list order, and
// the colour of the last of them.
struct Tagesereignisse {
    QStringList namen;
    QString farbe;
};
Tagesereignisse EreignisseAmTag(const QStringList &jahresliste, const QDate &datum);
