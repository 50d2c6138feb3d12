#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// Batch copy, move, delete and rename of a list of files and folders. Deleting moves to the
// freedesktop trash (QFile::moveToTrash) and never removes anything for good.

enum class FileOperationKind { Copy, Move, Delete, Rename };

enum class OverwriteAnswer { Yes, YesToAll, No, Cancel };

struct FileOperationHooks {
    // Called before each top-level item with the number done so far; false cancels.
    std::function<bool(int done, int total, const QString &item)> progress;
    // Asked before a file is replaced; nullptr replaces without asking.
    std::function<OverwriteAnswer(const QString &existingTarget)> confirmOverwrite;
};

struct FileOperationResult {
    bool ok = true;
    bool cancelled = false;
    QStringList failed; // items that could not be handled
};

// Copy and Move take a target folder (created when missing); Delete ignores the target;
// Rename takes exactly one source and the new name or path as target.
FileOperationResult runFileOperation(FileOperationKind kind, const QStringList &sources,
                                     const QString &target,
                                     const FileOperationHooks &hooks = {});

// Copies a folder with everything below it; existing files are replaced.
bool copyFolder(const QString &source, const QString &target);

} // namespace platform
