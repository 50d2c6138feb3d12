#pragma once

#include <QString>

#include <xlsxwriter.h>

// libxlsxwriter's functions, from the library loaded when the first workbook is written: the
// command line and the address manager start without it (see platform's LazyLibrary).
struct Xlsxwriter {
    decltype(&workbook_new_opt) newWorkbook = nullptr;
    decltype(&workbook_close) closeWorkbook = nullptr;
    decltype(&workbook_add_worksheet) addWorksheet = nullptr;
    decltype(&workbook_add_format) addFormat = nullptr;
    decltype(&format_set_bold) setBold = nullptr;
    decltype(&format_set_num_format) setNumFormat = nullptr;
    decltype(&worksheet_write_string) writeString = nullptr;
    decltype(&worksheet_write_number) writeNumber = nullptr;
    decltype(&worksheet_write_datetime) writeDatetime = nullptr;
    decltype(&worksheet_write_boolean) writeBoolean = nullptr;
};

// The loaded functions; nullptr with a German message when libxlsxwriter is not installed.
const Xlsxwriter *xlsxwriter(QString *fehler);
