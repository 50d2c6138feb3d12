#include "Xlsxwriter.h"

#include "LazyLibrary.h"

#include <QString>

namespace {

struct Geladen {
    platform::LazyLibrary bibliothek{"libxlsxwriter.so.4"};
    Xlsxwriter f;
    bool ok = false;

    Geladen()
    {
        const platform::LazyLibrary &b = bibliothek;
        ok = b.resolve("workbook_new_opt", f.newWorkbook) && b.resolve("workbook_close", f.closeWorkbook)
            && b.resolve("workbook_add_worksheet", f.addWorksheet)
            && b.resolve("workbook_add_format", f.addFormat) && b.resolve("format_set_bold", f.setBold)
            && b.resolve("format_set_num_format", f.setNumFormat)
            && b.resolve("worksheet_write_string", f.writeString)
            && b.resolve("worksheet_write_number", f.writeNumber)
            && b.resolve("worksheet_write_datetime", f.writeDatetime)
            && b.resolve("worksheet_write_boolean", f.writeBoolean);
    }
};

} // namespace

const Xlsxwriter *xlsxwriter(QString *fehler)
{
    static const Geladen geladen; // loaded once, kept for the rest of the run
    if (!geladen.ok && fehler)
        *fehler = geladen.bibliothek.missingMessage(QStringLiteral("(libxlsxwriter) für Excel-Arbeitsmappen"));
    return geladen.ok ? &geladen.f : nullptr;
}
