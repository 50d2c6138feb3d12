#pragma once

#include <Satzwerte.h>

#include <QString>
#include <QStringList>

// The text lines of one address in the layouts of the dialog "Druck-Optionen für Adresse(n)".

enum class Listenlayout {
    Alles = 1,             // every ticked field
    StandardEinzeilig = 2, // "Standard in einer Zeile"
    Standard = 3,          // name, street, town
    Handzettel = 4,        // name only
};

// "Anrede" + " " + (first name + " " + name, trimmed) when "Anrede" holds text, else "Name".
QString NamensTeil(const Satzwerte &adresse);
// ("ISO" + "-" when set) + "PLZ" + " " + "Ort", trimmed.
QString OrtsTeil(const Satzwerte &adresse);

// The lines of the layouts Standard, Standard in einer Zeile and Handzettel (Alles takes
// the field lines below).
QStringList AdressZeilen(const Satzwerte &adresse, Listenlayout layout, bool mitTelefon);

// A field line: the caption left-aligned in 16 characters, " : ", the value; further lines
// of a multi-line value (memo or field of 110 characters and more) indented by 19 blanks.
// An empty value gives no line.
QStringList FeldZeilen(const QString &beschriftung, const QString &wert, bool mehrzeilig);

// The separator line before the n-th address of a list: "- n -".
QString Trennzeile(int nummer);
