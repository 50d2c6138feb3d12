#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace platform {

// Starting programs and handing files, folders and addresses to the desktop.
// Programs always get their arguments as a list; nothing here runs a shell, so no text
// handed in can add a command.

enum class StartError {
    None,
    FileNotFound,   // the program file does not exist
    FolderNotFound, // the program's folder (or the working folder) does not exist
    AccessDenied,   // exists but may not be executed
    Other,          // any other failure of the start
};

struct StartResult {
    bool started = false;
    StartError error = StartError::None;
    int exitCode = -1; // only after runAndWait
};

// Starts the program without waiting. A program without "/" is looked up in PATH.
// An empty working folder keeps the current one.
StartResult startProgram(const QString &program, const QStringList &arguments,
                         const QString &workingFolder = QString());
// Starts the program and waits without limit for it to end.
StartResult runAndWait(const QString &program, const QStringList &arguments,
                       const QString &workingFolder = QString());

// Splits a user-configured command line into program and arguments (QProcess rules:
// blanks separate, double quotes group, tripled quotes give one quote).
QStringList splitCommandLine(const QString &commandLine);

// Opens an address (file://, http://, mailto:, ftp://, tel:, ...) with the desktop's
// handler: the one a window program installs (installGuiServices), xdg-open otherwise.
bool openUrl(const QUrl &url);
// Opens a file or folder with the desktop.
bool openPath(const QString &path);

// The opener a window program installs; tests install one to see what would have been
// opened. An empty function leaves it to xdg-open.
void setUrlOpener(std::function<bool(const QUrl &)> opener);

// The desktop entry id (e.g. "libreoffice-writer.desktop") of the application associated
// with the file's type (QMimeDatabase + "xdg-mime query default"); empty when none.
QString associatedApplication(const QString &file);
// The default handler of a URL scheme ("mailto", "https"); empty when none.
QString schemeHandler(const QString &scheme);
// The Exec line of an installed desktop entry id with its field codes removed; empty when the
// entry is not found.
QString desktopEntryCommand(const QString &desktopId);

} // namespace platform
