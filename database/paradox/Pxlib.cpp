#include "Pxlib.h"

#include <dlfcn.h>

namespace paradox {

namespace {

template <typename F>
bool holen(void *bibliothek, const char *name, F &funktion)
{
    funktion = reinterpret_cast<F>(dlsym(bibliothek, name));
    return funktion != nullptr;
}

struct Geladen {
    Pxlib funktionen;
    bool ok = false;

    Geladen()
    {
        void *bibliothek = dlopen("libpx.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!bibliothek)
            return;
        Pxlib &f = funktionen;
        ok = holen(bibliothek, "PX_new3", f.new3) && holen(bibliothek, "PX_open_file", f.open_file)
            && holen(bibliothek, "PX_close", f.close) && holen(bibliothek, "PX_delete", f.remove)
            && holen(bibliothek, "PX_get_num_fields", f.get_num_fields) && holen(bibliothek, "PX_get_field", f.get_field)
            && holen(bibliothek, "PX_get_recordsize", f.get_recordsize)
            && holen(bibliothek, "PX_get_num_records", f.get_num_records) && holen(bibliothek, "PX_get_record", f.get_record)
            && holen(bibliothek, "px_passwd_checksum", f.passwd_checksum);
    }
};

} // namespace

const Pxlib *pxlib(QString *fehler)
{
    static const Geladen geladen; // loaded once, kept for the rest of the run
    if (!geladen.ok && fehler)
        *fehler = QStringLiteral("Die Bibliothek \"libpx.so.0\" (pxlib) zum Lesen von Paradox-Tabellen ist nicht installiert.");
    return geladen.ok ? &geladen.funktionen : nullptr;
}

} // namespace paradox
