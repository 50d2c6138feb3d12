#include "Pxlib.h"

#include "LazyLibrary.h"

namespace paradox {

namespace {

struct Geladen {
    platform::LazyLibrary bibliothek{"libpx.so.0"};
    Pxlib f;
    bool ok = false;

    Geladen()
    {
        const platform::LazyLibrary &b = bibliothek;
        ok = b.resolve("PX_new3", f.new3) && b.resolve("PX_open_file", f.open_file) && b.resolve("PX_close", f.close)
            && b.resolve("PX_delete", f.remove) && b.resolve("PX_get_num_fields", f.get_num_fields)
            && b.resolve("PX_get_field", f.get_field) && b.resolve("PX_get_recordsize", f.get_recordsize)
            && b.resolve("PX_get_num_records", f.get_num_records) && b.resolve("PX_get_record", f.get_record)
            && b.resolve("px_passwd_checksum", f.passwd_checksum);
    }
};

} // namespace

const Pxlib *pxlib(QString *fehler)
{
    static const Geladen geladen; // loaded once, kept for the rest of the run
    if (!geladen.ok && fehler)
        *fehler = geladen.bibliothek.missingMessage(QStringLiteral("(pxlib) zum Lesen von Paradox-Tabellen"));
    return geladen.ok ? &geladen.f : nullptr;
}

} // namespace paradox
