#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Stand-in for the per-user registry branch "Software\Velbrin\...".
//
// A key path is written with "\" or "/" (both accepted), e.g. "Software\Velbrin\MerulPro\Pos".
// Below "Software\Velbrin\" the first component selects one INI-style file
// $XDG_CONFIG_HOME/Velbrin/<Top>.ini; deeper components form the section name. Keys outside
// that branch (e.g. "Software\Skype\Phone") live in $XDG_CONFIG_HOME/Velbrin/_fremd/...
// An empty value name is the key's default value.
//
// Layout on disk: the top key's own values stand before the first section header of its file;
// a sub-key "A\B" is the section [A\B]. The default value is stored under the name "@" (as in
// registry exports). Names and values are stored as given, except that "%" and what the INI
// form cannot hold (line breaks, "=" in names, a leading "[", ";" or "#", outer blanks of a
// name, a literal "@" name) are written as %XX, so every name and value reads back unchanged.
// Top keys outside the branch use the same layout below _fremd/ (file = first component).
//
// Key and value names compare without case; values are kept exactly. Every write is atomic
// (temporary file + rename) under a lock file, so two processes writing at once lose nothing,
// and every read sees the other programs' latest writes.
class SettingsStore
{
public:
    // $XDG_CONFIG_HOME/Velbrin/ (or ~/.config/Velbrin/), with trailing "/".
    static QString rootFolder();
    // Redirects the root for tests; an empty text returns to the default.
    static void setRootFolder(const QString &folder);

    static QString readString(const QString &keyPath, const QString &name,
                              const QString &defaultValue = QString());
    static bool writeString(const QString &keyPath, const QString &name, const QString &value);
    static int readInt(const QString &keyPath, const QString &name, int defaultValue = 0);
    static bool writeInt(const QString &keyPath, const QString &name, int value);

    static bool keyExists(const QString &keyPath);
    static bool valueExists(const QString &keyPath, const QString &name);
    static QStringList valueNames(const QString &keyPath);
    static QStringList subKeys(const QString &keyPath);
    static bool deleteValue(const QString &keyPath, const QString &name);
    // Deletes the key with all its sub-keys.
    static bool deleteKey(const QString &keyPath);
};

} // namespace platform
