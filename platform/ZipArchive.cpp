#include "ZipArchive.h"

#include "Libzip.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <utility>

namespace platform {

const ZipEntry *ZipContent::entry(const QString &name) const
{
    for (const ZipEntry &e : entries) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

ZipEntry *ZipContent::entry(const QString &name)
{
    return const_cast<ZipEntry *>(std::as_const(*this).entry(name));
}

namespace {

struct ArchiveCloser {
    void operator()(zip_t *z) const { libzip()->discard(z); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

ZipError readEntry(const Libzip &lib, zip_t *z, zip_uint64_t index, ZipEntry &entry)
{
    zip_stat_t st;
    lib.stat_init(&st);
    if (lib.stat_index(z, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
        return ZipError::NotZip;
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
        return ZipError::Encrypted;
    entry.name = QString::fromUtf8(st.name);
    entry.stored = (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE;
    if (entry.name.endsWith(u'/'))
        return ZipError::None;
    zip_file_t *file = lib.fopen_index(z, index, 0);
    if (!file) {
        return lib.error_code_zip(lib.get_error(z)) == ZIP_ER_NOPASSWD ? ZipError::Encrypted
                                                                        : ZipError::NotZip;
    }
    QByteArray data;
    char buffer[65536];
    zip_int64_t n = 0;
    while ((n = lib.fread(file, buffer, sizeof buffer)) > 0)
        data.append(buffer, qsizetype(n));
    lib.fclose(file);
    if (n < 0 || ((st.valid & ZIP_STAT_SIZE) && zip_uint64_t(data.size()) != st.size))
        return ZipError::NotZip;
    entry.data = data;
    return ZipError::None;
}

} // namespace

ZipContent readZip(const QString &path)
{
    ZipContent content;
    if (!QFileInfo(path).isFile()) {
        content.error = ZipError::NotFound;
        return content;
    }
    const Libzip *lib = libzip();
    if (!lib) {
        content.error = ZipError::NotZip;
        return content;
    }
    int error = 0;
    Archive z(lib->open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error));
    if (!z) {
        content.error = (error == ZIP_ER_OPEN || error == ZIP_ER_READ) ? ZipError::NotFound : ZipError::NotZip;
        return content;
    }
    const zip_int64_t count = lib->get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        ZipEntry entry;
        content.error = readEntry(*lib, z.get(), zip_uint64_t(i), entry);
        if (content.error != ZipError::None) {
            content.entries.clear();
            return content;
        }
        content.entries.append(entry);
    }
    return content;
}

ZipError writeZip(const QString &path, const QList<ZipEntry> &entries)
{
    const Libzip *lib = libzip();
    if (!lib)
        return ZipError::WriteFailed;
    int error = 0;
    zip_t *raw = lib->open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!raw)
        return ZipError::WriteFailed;
    Archive z(raw);
    for (const ZipEntry &e : entries) {
        const QByteArray name = e.name.toUtf8();
        if (e.name.endsWith(u'/')) {
            if (lib->dir_add(z.get(), name.constData(), ZIP_FL_ENC_UTF_8) < 0)
                return ZipError::WriteFailed;
            continue;
        }
        // The buffers of `entries` outlive zip_close below.
        zip_source_t *source = lib->source_buffer(z.get(), e.data.constData(), zip_uint64_t(e.data.size()), 0);
        if (!source)
            return ZipError::WriteFailed;
        const zip_int64_t index = lib->file_add(z.get(), name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            lib->source_free(source);
            return ZipError::WriteFailed;
        }
        const zip_int32_t method = e.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        if (lib->set_file_compression(z.get(), zip_uint64_t(index), method, 0) != 0)
            return ZipError::WriteFailed;
    }
    // zip_close writes a temporary file beside the target and renames it into place.
    if (lib->close(z.get()) != 0)
        return ZipError::WriteFailed;
    z.release();
    return ZipError::None;
}

} // namespace platform
