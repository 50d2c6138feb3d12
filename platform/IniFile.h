#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace platform {

// The suite's INI files: sections and keys keep their order and spelling, keys and sections
// compare without case, values are kept exactly as written (no quoting, no escapes).
// Written as UTF-8; a file that is not valid UTF-8 is read as Windows-1252.
// Like the Windows INI routines, every write goes to disk at once (atomically).
class IniFile
{
public:
    explicit IniFile(const QString &path);
    ~IniFile();
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    QString fileName() const;
    // Re-reads the file from disk (another program may have written it).
    void reload();

    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = QString()) const;
    int readInteger(const QString &section, const QString &key, int defaultValue = 0) const;
    // "1", "J", "j", "true", "ja" are true; "0", "N", "n", "false", "nein" false; else default.
    bool readBool(const QString &section, const QString &key, bool defaultValue = false) const;

    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeInteger(const QString &section, const QString &key, int value);
    bool writeBool(const QString &section, const QString &key, bool value); // "1" / "0"

    QStringList sections() const;
    QStringList keys(const QString &section) const;
    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    bool eraseSection(const QString &section);
    bool deleteKey(const QString &section, const QString &key);

    // Deferred mode for bulk changes: writes stay in memory until save().
    void setAutoSave(bool on);
    bool save();

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace platform
