#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Order folders: a folder below a person folder that holds the order file "_auftrag.ini"
// (section "Auftrag": one text field per key). New order files start as a copy of the
// text-field template "Texfeldvorgabe.ini" in the order templates folder.

using Textfelder = QList<QPair<QString, QString>>;

// "<vorlagenordner>/<TV>/_Auftrag/Texfeldvorgabe.ini".
QString TextfeldVorlage(const QString &vorlagenordner, const QString &tv);

// The text fields of section "Auftrag" of an INI file, in file order.
Textfelder AuftragswerteLesen(const QString &datei);
// "AuftragNr" of the order file of the folder; empty when there is none.
QString AuftragsNr(const QString &dokumentordner);

// The folder "Neuer Auftrag" creates for the text of its box, or empty after telling the user
// why not: an empty text, a text that would leave the document folder ("/", "\", "." or "..")
// or a folder that cannot be created. The text loses its trailing blanks, leading blanks stay.
QString AuftragsordnerPfad(const QString &dokumentordner, const QString &text);

enum class Auftragsanlage { Angelegt, Vorhanden, Abgebrochen, Fehler };
struct AuftragsanlageErgebnis {
    Auftragsanlage art = Auftragsanlage::Fehler;
    QString ordner;        // the folder to show (Angelegt, Vorhanden)
    bool auftragsdatei = false; // it holds an order file now
};

// "OK" of "Neuer Auftrag": asks whether an existing folder is to be shown, creates the folder,
// copies the text-field template into a folder without order file and writes "AuftragNr" and
// "DokumentNr" = text (as typed). An order file already there is left untouched.
AuftragsanlageErgebnis AuftragAnlegen(const QString &dokumentordner, const QString &text,
                                      const QString &textfeldVorlage);

// "Speichern" of "Auftrags-Daten": section "Auftrag" of the order file is replaced by the rows
// in their order. A key the file format cannot hold ("=", a line break, "[" ";" "#" at the
// start), an empty or a repeated key is refused with a message and nothing is written; a line
// break inside a value becomes a blank (values are single lines).
bool AuftragswerteSpeichern(const QString &datei, const Textfelder &werte);

// The row that gets the salutation pick list: the first of "PE_Dok_Anrede", "Brief_Anrede",
// "Ansprechpartner" among the keys; -1 when none.
int AnredezeileIndex(const Textfelder &werte);

// A new order number from the business-number program ("Diderivovivuve" with "Au"). When the
// program is not installed the user is told so and the result is empty; an empty answer (the
// user cancelled) is empty too.
QString NeueAuftragsnummer();
