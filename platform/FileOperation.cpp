#include "FileOperation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {
namespace {

QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// One run of an operation: carries the "yes to all" answer and the cancel state.
class Runner
{
public:
    explicit Runner(const FileOperationHooks &hooks) : m_hooks(hooks) {}

    bool cancelled() const { return m_cancelled; }

    // Whether target may be written; removes an existing file the user lets replace.
    bool mayReplace(const QString &target)
    {
        if (!QFileInfo::exists(target))
            return true;
        if (QFileInfo(target).isDir())
            return false;
        if (!m_replaceAll && m_hooks.confirmOverwrite) {
            switch (m_hooks.confirmOverwrite(target)) {
            case OverwriteAnswer::Yes: break;
            case OverwriteAnswer::YesToAll: m_replaceAll = true; break;
            case OverwriteAnswer::No: return false;
            case OverwriteAnswer::Cancel: m_cancelled = true; return false;
            }
        }
        return QFile::remove(target);
    }

    bool copyFile(const QString &source, const QString &target)
    {
        if (!mayReplace(target))
            return !m_cancelled; // a file the user keeps is no failure
        return QFile::copy(source, target);
    }

    bool copyTree(const QString &source, const QString &target)
    {
        if (!QDir().mkpath(target))
            return false;
        bool ok = true;
        const QDir dir(source);
        const auto entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                               | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries) {
            if (m_cancelled)
                return false;
            const QString to = joined(target, entry.fileName());
            ok = (entry.isDir() && !entry.isSymLink() ? copyTree(entry.filePath(), to)
                                                      : copyFile(entry.filePath(), to))
                 && ok;
        }
        return ok;
    }

    bool copyItem(const QString &source, const QString &targetFolder)
    {
        const QFileInfo info(source);
        const QString to = joined(targetFolder, info.fileName());
        if (info.isDir() && !info.isSymLink())
            return copyTree(source, to);
        return copyFile(source, to);
    }

    bool moveItem(const QString &source, const QString &targetFolder)
    {
        const QFileInfo info(source);
        const QString to = joined(targetFolder, info.fileName());
        if (!info.isDir() && !mayReplace(to))
            return !m_cancelled;
        if (!QFileInfo::exists(to) && QDir().rename(source, to))
            return true;
        // Another file system (or a folder merged into an existing one): copy, then remove.
        if (!copyItem(source, targetFolder))
            return false;
        return info.isDir() ? QDir(source).removeRecursively() : QFile::remove(source);
    }

private:
    const FileOperationHooks &m_hooks;
    bool m_replaceAll = false;
    bool m_cancelled = false;
};

// QFile::moveToTrash falls back to the working folder when the data folder holding the
// home trash does not exist yet, so make sure it does.
bool moveToTrash(const QString &path)
{
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    return QFile::moveToTrash(path);
}

QString renameTarget(const QString &source, const QString &target)
{
    if (target.contains(u'/'))
        return target;
    return joined(QFileInfo(source).absolutePath(), target);
}

} // namespace

FileOperationResult runFileOperation(FileOperationKind kind, const QStringList &sources,
                                     const QString &target, const FileOperationHooks &hooks)
{
    FileOperationResult result;
    if (kind == FileOperationKind::Rename) {
        const QString to = sources.size() == 1 ? renameTarget(sources.first(), target) : QString();
        result.ok = !to.isEmpty() && !QFileInfo::exists(to) && QDir().rename(sources.first(), to);
        if (!result.ok)
            result.failed = sources;
        return result;
    }
    if ((kind == FileOperationKind::Copy || kind == FileOperationKind::Move)
        && !QDir().mkpath(target)) {
        result.ok = false;
        result.failed = sources;
        return result;
    }
    Runner runner(hooks);
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const QString &source = sources.at(i);
        if (hooks.progress && !hooks.progress(int(i), int(sources.size()), source)) {
            result.cancelled = true;
            break;
        }
        bool done = false;
        switch (kind) {
        case FileOperationKind::Copy: done = runner.copyItem(source, target); break;
        case FileOperationKind::Move: done = runner.moveItem(source, target); break;
        case FileOperationKind::Delete: done = moveToTrash(source); break;
        case FileOperationKind::Rename: break;
        }
        if (runner.cancelled()) {
            result.cancelled = true;
            break;
        }
        if (!done)
            result.failed += source;
    }
    if (hooks.progress && !result.cancelled)
        hooks.progress(int(sources.size()), int(sources.size()), QString());
    result.ok = !result.cancelled && result.failed.isEmpty();
    return result;
}

bool copyFolder(const QString &source, const QString &target)
{
    FileOperationHooks none;
    Runner runner(none);
    return QFileInfo(source).isDir() && runner.copyTree(source, target);
}

} // namespace platform
