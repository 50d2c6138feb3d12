#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// Shell links are freedesktop ".desktop" files (type Application) with the base name the
// suite gives its ".lnk" files.
struct DesktopLink {
    QString target;         // program or document path
    QStringList arguments;  // handed over one by one (quoted in Exec as the format requires)
    QString workingFolder;
    QString description;    // Comment; not written when it equals the name
    QString name;           // Name; the file's base name when empty
};

// "x/MerulPro.lnk" -> "x/MerulPro.desktop"; any other name gets ".desktop" appended.
QString desktopLinkFile(const QString &linkFile);

// Writes the entry atomically, marked executable as desktops require for launchers.
bool writeDesktopLink(const QString &file, const DesktopLink &link);
// Reads an entry written by writeDesktopLink (or any launcher with an Exec line).
std::optional<DesktopLink> readDesktopLink(const QString &file);

// The Exec value for a program and its arguments, and the way back.
QString execLine(const QString &program, const QStringList &arguments);
QStringList splitExecLine(const QString &exec);

} // namespace platform
