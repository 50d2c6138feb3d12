#pragma once

#include "Satzwerte.h"

#include <QString>

// The address block of the current addressee, laid out by a country template.
//
// A template is a plain text file, one line per address line, with placeholders naming
// fields of the address record in lower case between "<" and ">", "{" and "}" or "[" and "]"
// (the three forms are equal). The lookup folder's "Anschrift/" holds one template per
// country, "A_Anschrift_" + country + ".txt", and the fallback "A_Anschrift_.txt".

// The template file for a country: "Anschrift/A_Anschrift_" + staat + ".txt" in the lookup
// folder when it exists (the name is also found without regard to case), else
// "Anschrift/A_Anschrift_.txt".
QString AnschriftVorlagenDatei(const QString &nachschlageOrdner, const QString &staat);

// The template's text (UTF-8, or Windows-1252 when it is not valid UTF-8); empty when the
// file cannot be read.
QString AnschriftVorlageLesen(const QString &datei);

// Doubled and padded brackets reduced: "<<" -> "<", "< " -> "<", " >" -> ">" and the same
// for "{}" and "[]".
QString AnschriftVorlageNormieren(const QString &vorlage);

// What the block takes besides the address record.
struct AnschriftZusatz {
    QString zuHaenden;      // the attention line ("z. Hd. Herrn Karl Bode"), or empty
    QString abteilung;      // the contact's department, unframed, or empty
    QString zuHaendenText;  // the bare attention prefix ("z. Hd."): a line holding only it goes
};

// Fills the template with the record's fields and tidies the lines: P.O.-box placeholders
// or street placeholders dropped by the record's flag ID_PF, empty and repeated lines
// removed, the first four lines in the addressee form ("Herrn"), "§§" as two blanks,
// `pe_name` as the attention line and `pe_abteilung` as "-" + department + "-". Lines are
// joined with CR LF; the result is trimmed. Empty when the record is not available.
QString AnschriftAusVorlage(const QString &vorlage, const Satzwerte &adresse,
                            const AnschriftZusatz &zusatz);
