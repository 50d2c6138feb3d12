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
// ExportTextdatei ("export.txt" in the maker's temporary folder), which is then handed to the
// word processor. Interim until the export unit's opener is linked here: the file is opened
// with the desktop's program for text files. Returns the file, empty on a write error.
QString TextAnTextverarbeitung(const QString &text);

class TDM;

// "Export Tabellenkalkulation" of the list dialog: the ticked main-table fields of the
// current address or of every list address (ordered by "Suchfeld" when it is among them) as
// a tab-separated ExportTextdatei with a header line, handed to the spreadsheet program.
// Interim until the list export and the spreadsheet writer of the export unit are linked
// here. Returns the count of addresses written (0: nothing exported).
int TabelleAnTabellenkalkulation(TDM &dm, bool alleAdressen, const QStringList &felder, bool oeffnen = true);
