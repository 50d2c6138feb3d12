#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TDM;

// The customer modules of the "Modul" menu: each imports one address copied as text from
// another program. "Modul/modul.ini" in the program folder has one section per module; each
// entry maps a label of the copied text to a field of the main table ("Telefon Büro=Telefon").

// Programmpfad() + "Modul/modul.ini".
QString ModulIniDatei();
// The modules (section names) of the file; empty when it does not exist.
QStringList Kundenmodule(const QString &modulIni = ModulIniDatei());
// The entries of a module in their order: label, field name.
QList<QPair<QString, QString>> ModulEintraege(const QString &modulIni, const QString &modul);

// The values of copied text, one "label: value" (or "label : value", "label=value") per line,
// by lower-cased label; the first line of a label counts. A value may hold "=", ":" and "[";
// a line without a separator is no value.
QHash<QString, QString> Zwischenablagewerte(const QString &text);

// Imports the copied text by the module: a new main record (Beziehung "G") with the mapped
// fields; when the text has a "Firma", that record becomes the company and the person a linked
// record (Gruppe "_Schnelleingabe", Satztyp "L") with a contact sub-record on page 6. Returns
// the identifier of the new main record, or empty when nothing was imported (empty text, a
// module without entries, a record rule refusing, a write failing): the records are stored
// together or not at all.
QString ModulExecute(TDM &dm, const QString &modul, const QString &text, const QString &modulIni = ModulIniDatei());
