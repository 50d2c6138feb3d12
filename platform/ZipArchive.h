#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// Whole-archive reading and writing of zip files (office documents) through libzip.

struct ZipEntry {
    QString name;       // path inside the archive; a folder ends with "/"
    QByteArray data;
    bool stored = false; // written without compression
};

enum class ZipError {
    None,
    NotFound,    // the file does not exist or cannot be read
    NotZip,      // not a zip archive, or a damaged one
    Encrypted,   // an entry needs a password
    WriteFailed,
};

struct ZipContent {
    QList<ZipEntry> entries; // in archive order
    ZipError error = ZipError::None;

    const ZipEntry *entry(const QString &name) const;
    ZipEntry *entry(const QString &name);
};

ZipContent readZip(const QString &path);

// Writes the entries in the given order into a new archive at path (replacing a file there
// only once the archive is complete). Stored entries keep no compression, so an office
// document's "mimetype" can stay the first, uncompressed entry.
ZipError writeZip(const QString &path, const QList<ZipEntry> &entries);

} // namespace platform
