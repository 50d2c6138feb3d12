#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The send-to menu: a folder of freedesktop ".desktop" entries, each a program that receives
// files.

struct SendToEntry {
    QString file; // the .desktop file
    QString name; // its Name, else the file's base name
};

// The entries of the folder, sorted by name.
QList<SendToEntry> sendToEntries(const QString &folder);

// The program and arguments that start an entry with the files: the field codes of its Exec
// line are filled ("%F" all files, "%U" all as file URLs; "%f" and "%u" start the program once
// per file), every path its own argument; without a field code the files come last. Empty
// when the entry has no program.
QList<QStringList> sendToCommands(const QString &desktopFile, const QStringList &files);

// Starts the entry with the files; false when it could not be started.
bool sendTo(const QString &desktopFile, const QStringList &files);

} // namespace platform
