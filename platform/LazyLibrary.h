#pragma once

#include <QString>

namespace platform {

// A shared library opened at its first use instead of at program start: a program that never
// needs it (the command line running SQL, the address manager opening its database) starts
// without it and the libraries it pulls in.
class LazyLibrary
{
public:
    explicit LazyLibrary(const char *fileName);
    LazyLibrary(const LazyLibrary &) = delete;
    LazyLibrary &operator=(const LazyLibrary &) = delete;

    bool isLoaded() const { return m_handle != nullptr; }

    // Looks a function up; false when the library or the function is missing.
    template <typename F>
    bool resolve(const char *name, F &function) const
    {
        function = reinterpret_cast<F>(symbol(name));
        return function != nullptr;
    }

    // "Die Bibliothek "libzip.so.4" (libzip) für Office-Dokumente ist nicht installiert."
    QString missingMessage(const QString &purpose) const;

private:
    void *symbol(const char *name) const;

    const char *m_fileName;
    void *m_handle = nullptr;
};

} // namespace platform
