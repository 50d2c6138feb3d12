#include "OfficeConversion.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace platform {

namespace {

constexpr int kTimeoutMs = 180000; // a first start builds the profile, which takes a while

QString withSlash(QString path)
{
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

} // namespace

QString officeProgram()
{
    for (const char *name : {"soffice", "libreoffice"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

QString conversionCacheFolder()
{
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        + QStringLiteral("Velbrin/Vorlagen/");
}

OfficeConversion convertDocument(const QString &source, const QString &format, const QString &cacheFolder)
{
    OfficeConversion result;
    const QFileInfo src(source);
    if (!src.isFile()) {
        result.error = OfficeConversion::Error::SourceMissing;
        return result;
    }
    const QString extension = format.section(u':', 0, 0);
    const QString cache = withSlash(cacheFolder);
    const QByteArray key =
        QCryptographicHash::hash(src.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString targetFolder = cache + QString::fromLatin1(key) + u'/';
    const QString target = targetFolder + src.completeBaseName() + u'.' + extension;
    const QDateTime sourceDate = src.lastModified();
    if (QFileInfo(target).isFile() && QFileInfo(target).lastModified() == sourceDate) {
        result.file = target;
        return result;
    }

    const QString program = officeProgram();
    if (program.isEmpty()) {
        result.error = OfficeConversion::Error::NoOffice;
        return result;
    }
    const QString profile = cache + QStringLiteral("libreoffice-profil/");
    if (!QDir().mkpath(profile) || !QDir().mkpath(targetFolder)) {
        result.error = OfficeConversion::Error::Failed;
        result.detail = QStringLiteral("Ordner %1 kann nicht angelegt werden.").arg(cache);
        return result;
    }
    // One conversion at a time per profile: a second instance would hand its call to the first.
    QLockFile lock(cache + QStringLiteral("libreoffice-profil.lock"));
    lock.setStaleLockTime(kTimeoutMs + 10000);
    if (!lock.tryLock(kTimeoutMs)) {
        result.error = OfficeConversion::Error::Failed;
        result.detail = QStringLiteral("Eine andere Umwandlung läuft noch.");
        return result;
    }
    QTemporaryDir outDir(cache + QStringLiteral("umwandlung-XXXXXX"));
    QProcess lo;
    lo.setProcessChannelMode(QProcess::MergedChannels);
    lo.start(program, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                        QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"),
                        QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), outDir.path(),
                        src.absoluteFilePath()});
    const bool finished = lo.waitForFinished(kTimeoutMs);
    if (!finished)
        lo.kill();
    const QString produced = outDir.path() + u'/' + src.completeBaseName() + u'.' + extension;
    if (!finished || !QFileInfo(produced).isFile()) {
        result.error = OfficeConversion::Error::Failed;
        result.detail = QString::fromLocal8Bit(lo.readAll()).trimmed();
        if (result.detail.isEmpty())
            result.detail = lo.errorString();
        return result;
    }
    QFile::remove(target);
    QFile file(produced);
    if (!file.rename(target) || !file.open(QIODevice::ReadWrite)
        || !file.setFileTime(sourceDate, QFileDevice::FileModificationTime)) {
        result.error = OfficeConversion::Error::Failed;
        result.detail = QStringLiteral("%1 kann nicht gespeichert werden.").arg(target);
        return result;
    }
    result.file = target;
    return result;
}

} // namespace platform
