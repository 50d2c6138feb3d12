#include "LazyLibrary.h"

#include <dlfcn.h>

namespace platform {

// Kept loaded for the rest of the run: the resolved functions stay valid.
LazyLibrary::LazyLibrary(const char *fileName)
    : m_fileName(fileName)
    , m_handle(dlopen(fileName, RTLD_NOW | RTLD_LOCAL))
{
}

void *LazyLibrary::symbol(const char *name) const
{
    return m_handle ? dlsym(m_handle, name) : nullptr;
}

QString LazyLibrary::missingMessage(const QString &purpose) const
{
    return QStringLiteral("Die Bibliothek \"%1\" %2 ist nicht installiert.").arg(QString::fromLatin1(m_fileName), purpose);
}

} // namespace platform
