#include "Process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace platform {
namespace {

std::function<bool(const QUrl &)> &urlOpener()
{
    static std::function<bool(const QUrl &)> opener;
    return opener;
}

// Why a start would fail, found before trying so that the caller can name the cause.
StartError checkProgram(const QString &program, const QString &workingFolder)
{
    if (!workingFolder.isEmpty() && !QFileInfo(workingFolder).isDir())
        return StartError::FolderNotFound;
    if (!program.contains(u'/'))
        return QStandardPaths::findExecutable(program).isEmpty() ? StartError::FileNotFound
                                                                 : StartError::None;
    const QFileInfo info(program);
    if (!info.exists())
        return info.absoluteDir().exists() ? StartError::FileNotFound
                                           : StartError::FolderNotFound;
    if (info.isDir() || !info.isExecutable())
        return StartError::AccessDenied;
    return StartError::None;
}

StartError fromProcessError(QProcess::ProcessError error)
{
    return error == QProcess::FailedToStart ? StartError::AccessDenied : StartError::Other;
}

QString xdgMimeDefault(const QString &mimeOrScheme)
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                            mimeOrScheme});
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit)
        return QString();
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

} // namespace

namespace {

// Checks the program and prepares a process for it; false when the check failed.
bool prepareProcess(QProcess &process, StartResult &result, const QString &program,
                    const QStringList &arguments, const QString &workingFolder)
{
    result.error = checkProgram(program, workingFolder);
    if (result.error != StartError::None)
        return false;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    return true;
}

} // namespace

StartResult startProgram(const QString &program, const QStringList &arguments,
                         const QString &workingFolder)
{
    StartResult result;
    QProcess process;
    if (!prepareProcess(process, result, program, arguments, workingFolder))
        return result;
    result.started = process.startDetached();
    if (!result.started)
        result.error = StartError::Other;
    return result;
}

StartResult runAndWait(const QString &program, const QStringList &arguments,
                       const QString &workingFolder)
{
    StartResult result;
    QProcess process;
    if (!prepareProcess(process, result, program, arguments, workingFolder))
        return result;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1)) {
        result.error = fromProcessError(process.error());
        return result;
    }
    result.started = true;
    process.waitForFinished(-1);
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

QStringList splitCommandLine(const QString &commandLine)
{
    return QProcess::splitCommand(commandLine);
}

bool openUrl(const QUrl &url)
{
    if (!url.isValid() || url.isEmpty())
        return false;
    // A window program installs the desktop's own opener (installGuiServices).
    if (urlOpener())
        return urlOpener()(url);
    const QString target = url.isLocalFile() ? url.toLocalFile() : url.toString();
    return QProcess::startDetached(QStringLiteral("xdg-open"), {target});
}

bool openPath(const QString &path)
{
    if (path.isEmpty())
        return false;
    return openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void setUrlOpener(std::function<bool(const QUrl &)> opener)
{
    urlOpener() = std::move(opener);
}

QString associatedApplication(const QString &file)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    if (!type.isValid())
        return QString();
    QStringList candidates{type.name()};
    candidates += type.allAncestors();
    for (const QString &mime : std::as_const(candidates)) {
        const QString id = xdgMimeDefault(mime);
        if (!id.isEmpty())
            return id;
    }
    return QString();
}

QString schemeHandler(const QString &scheme)
{
    return xdgMimeDefault(QStringLiteral("x-scheme-handler/") + scheme);
}

QString desktopEntryCommand(const QString &desktopId)
{
    if (desktopId.isEmpty())
        return QString();
    QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopId);
    if (path.isEmpty()) // "kde-foo.desktop" may live in "kde/foo.desktop"
        path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation,
                                      QString(desktopId).replace(u'-', u'/'));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            inEntry = line == u"[Desktop Entry]";
        else if (inEntry && line.startsWith(QStringLiteral("Exec="))) {
            static const QRegularExpression fieldCode(QStringLiteral("%[fFuUdDnNickvm]"));
            return line.mid(5).remove(fieldCode).replace(QStringLiteral("%%"), QStringLiteral("%"))
                .simplified();
        }
    }
    return QString();
}

} // namespace platform
