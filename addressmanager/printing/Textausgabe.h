#pragma once

#include <QString>
#include <QStringList>

// Texts of the text window and the list dialog written to files.

// Saves the text window's content: a ".htm"/".html" file gets the formatted text, every other
// file (".txt" above all) the plain text, UTF-8, replaced whole. False on a write error.
bool TextfensterSpeichern(const QString &datei, const QString &klartext, const QString &html);

// Lines sorted alphabetically in German order.
QStringList ZeilenSortieren(QStringList zeilen);

// "Export Textverarbeitung" of the list dialog and the text window: the text goes to
// ExportTextdatei ("export.txt" in the maker's temporary folder), which the export unit then
// opens with the word processor. Returns the file, empty on a write error.
QString TextExportieren(const QString &text);

class TDM;

// "Export Tabellenkalkulation" of the list dialog: the current address (the list on the main
// record) or the whole list is copied into the export work table, and the ticked main-table
// fields of it (ordered by "Suchfeld" when it is among them) are written and opened as the
// spreadsheet export. Returns the count of addresses copied (0: nothing exported).
int TabelleExportieren(TDM &dm, bool alleAdressen, const QStringList &felder);

// The query over the export work table for the ticked fields.
QString TabellenExportAbfrage(const QStringList &felder);
