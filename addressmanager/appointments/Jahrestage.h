#pragma once

#include <QDate>
#include <QString>

class TDM;

// The address manager's side of the anniversaries: the export "jahrestag.txt" for the year
// calendar and tomorrow's anniversaries for the reminder at program end.

// One line of "jahrestag.txt": "dd.mm.yyyy;V. Name" (the initial only with a first name).
QString JahrestagExportzeile(const QString &jahrestag, const QString &vorname, const QString &name);
// Writes the anniversaries of the open database into JahrestagDatei(), replacing it; no file
// is written when no address has one. Returns the number of lines, -1 on an engine error.
int GeburtstagstabelleExport(TDM &dm);
// "Geburtstag: " + list text for every anniversary of the list falling on `morgen` (the
// 29 February ones on 28 February of other years), one per line, trimmed.
QString MorgenGeburtstage(TDM &dm, const QDate &morgen);
