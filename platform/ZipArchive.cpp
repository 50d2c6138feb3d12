#include "ZipArchive.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <utility>

#include <zip.h>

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

struct ArchivSchliessen {
    void operator()(zip_t *z) const { zip_discard(z); }
};
using Archiv = std::unique_ptr<zip_t, ArchivSchliessen>;

ZipError eintragLesen(zip_t *z, zip_uint64_t index, ZipEntry &eintrag)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
        return ZipError::NotZip;
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
        return ZipError::Encrypted;
    eintrag.name = QString::fromUtf8(st.name);
    eintrag.stored = (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE;
    if (eintrag.name.endsWith(u'/'))
        return ZipError::None;
    zip_file_t *datei = zip_fopen_index(z, index, 0);
    if (!datei) {
        return zip_error_code_zip(zip_get_error(z)) == ZIP_ER_NOPASSWD ? ZipError::Encrypted
                                                                        : ZipError::NotZip;
    }
    QByteArray daten;
    char puffer[65536];
    zip_int64_t n = 0;
    while ((n = zip_fread(datei, puffer, sizeof puffer)) > 0)
        daten.append(puffer, qsizetype(n));
    zip_fclose(datei);
    if (n < 0 || ((st.valid & ZIP_STAT_SIZE) && zip_uint64_t(daten.size()) != st.size))
        return ZipError::NotZip;
    eintrag.data = daten;
    return ZipError::None;
}

} // namespace

ZipContent readZip(const QString &path)
{
    ZipContent inhalt;
    if (!QFileInfo(path).isFile()) {
        inhalt.error = ZipError::NotFound;
        return inhalt;
    }
    int fehler = 0;
    Archiv z(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &fehler));
    if (!z) {
        inhalt.error = (fehler == ZIP_ER_OPEN || fehler == ZIP_ER_READ) ? ZipError::NotFound : ZipError::NotZip;
        return inhalt;
    }
    const zip_int64_t anzahl = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < anzahl; ++i) {
        ZipEntry eintrag;
        inhalt.error = eintragLesen(z.get(), zip_uint64_t(i), eintrag);
        if (inhalt.error != ZipError::None) {
            inhalt.entries.clear();
            return inhalt;
        }
        inhalt.entries.append(eintrag);
    }
    return inhalt;
}

ZipError writeZip(const QString &path, const QList<ZipEntry> &entries)
{
    int fehler = 0;
    zip_t *roh = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    if (!roh)
        return ZipError::WriteFailed;
    Archiv z(roh);
    for (const ZipEntry &e : entries) {
        const QByteArray name = e.name.toUtf8();
        if (e.name.endsWith(u'/')) {
            if (zip_dir_add(z.get(), name.constData(), ZIP_FL_ENC_UTF_8) < 0)
                return ZipError::WriteFailed;
            continue;
        }
        // The buffers of `entries` outlive zip_close below.
        zip_source_t *quelle = zip_source_buffer(z.get(), e.data.constData(), zip_uint64_t(e.data.size()), 0);
        if (!quelle)
            return ZipError::WriteFailed;
        const zip_int64_t index = zip_file_add(z.get(), name.constData(), quelle, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(quelle);
            return ZipError::WriteFailed;
        }
        const zip_int32_t methode = e.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        if (zip_set_file_compression(z.get(), zip_uint64_t(index), methode, 0) != 0)
            return ZipError::WriteFailed;
    }
    // zip_close writes a temporary file beside the target and renames it into place.
    if (zip_close(z.get()) != 0)
        return ZipError::WriteFailed;
    z.release();
    return ZipError::None;
}

} // namespace platform
