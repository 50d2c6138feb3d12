#pragma once

#include "Exportschreiber.h"

#include <QString>
#include <QStringList>

namespace engine {
class DataSet;
}

// The spreadsheet export as a workbook (.xlsx, through libxlsxwriter), for users whose
// spreadsheet is an Excel file type: the same exported fields and values as the delimited
// text, numbers as numbers (floats with the given decimals), dates as dates, a bold header.
Schreibergebnis ArbeitsmappeSchreiben(engine::DataSet &quelle, const QString &datei, int nachkommastellen,
                                      const QStringList &titelzeilen = {});
