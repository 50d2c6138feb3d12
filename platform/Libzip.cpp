#include "Libzip.h"

#include "LazyLibrary.h"

#include <QtDebug>

namespace platform {

namespace {

struct Geladen {
    LazyLibrary bibliothek{"libzip.so.4"};
    Libzip f;
    bool ok = false;

    Geladen()
    {
        const LazyLibrary &b = bibliothek;
        ok = b.resolve("zip_open", f.open) && b.resolve("zip_close", f.close) && b.resolve("zip_discard", f.discard)
            && b.resolve("zip_get_num_entries", f.get_num_entries) && b.resolve("zip_stat_init", f.stat_init)
            && b.resolve("zip_stat_index", f.stat_index) && b.resolve("zip_fopen_index", f.fopen_index)
            && b.resolve("zip_fread", f.fread) && b.resolve("zip_fclose", f.fclose)
            && b.resolve("zip_get_error", f.get_error) && b.resolve("zip_error_code_zip", f.error_code_zip)
            && b.resolve("zip_dir_add", f.dir_add) && b.resolve("zip_source_buffer", f.source_buffer)
            && b.resolve("zip_source_free", f.source_free) && b.resolve("zip_file_add", f.file_add)
            && b.resolve("zip_set_file_compression", f.set_file_compression);
        if (!ok)
            qWarning("%s", qPrintable(b.missingMessage(QStringLiteral("(libzip) für Office-Dokumente"))));
    }
};

} // namespace

const Libzip *libzip()
{
    static const Geladen geladen;
    return geladen.ok ? &geladen.f : nullptr;
}

} // namespace platform
