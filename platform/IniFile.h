#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace platform {

// The suite's INI files: sections and keys keep their order and spelling, keys and sections
// compare without case, values are kept exactly as written (no quoting, no escapes).
// Written as UTF-8; a file that is not valid UTF-8 is read as Windows-1252.
// Like the Windows INI routines, every write goes to disk at once (atomically): under a lock
// file "<file>.lock" the file is re-read, the change applied and the result renamed into place,
// so programs changing different keys of one file at the same time lose nothing.
//
// Keys standing before the first section header belong to the section with the empty name.
// Section names are read trimmed; key names trimmed; the value is everything after the first
// "=" exactly (blanks, quotes and further "=" included). A key containing "=" or a line break,
// a key starting with "[", ";" or "#", or a value containing a line break cannot be stored in
// this format: such writes are refused (return false) and change nothing.
class IniFile
{
public:
    explicit IniFile(const QString &path);
    ~IniFile();
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    QString fileName() const;
    // Re-reads the file from disk (another program may have written it), dropping unsaved
    // changes.
    void reload();
    // Re-reads only when the bytes on disk differ from those last read or written; returns
    // whether anything changed.
    bool reloadIfChanged();

    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = QString()) const;
    int readInteger(const QString &section, const QString &key, int defaultValue = 0) const;
    // "1", "J", "j", "true", "ja" are true; "0", "N", "n", "false", "nein" false; else default.
    bool readBool(const QString &section, const QString &key, bool defaultValue = false) const;

    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeInteger(const QString &section, const QString &key, int value);
    bool writeBool(const QString &section, const QString &key, bool value); // "1" / "0"

    QStringList sections() const; // "" first when keys stand before the first header
    QStringList keys(const QString &section) const;
    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    bool eraseSection(const QString &section);
    bool deleteKey(const QString &section, const QString &key);

    // Deferred mode for bulk changes: writes stay in memory until save().
    void setAutoSave(bool on);
    bool autoSave() const;
    bool save();

    // Several changes as one atomic step: under the lock the file is re-read, change() runs
    // (its writes stay in memory) and the result is saved when it returns true.
    bool modify(const std::function<bool(IniFile &)> &change);

    // Whether a key/value can be stored unchanged in this format (see above).
    static bool isStorableKey(const QString &key);
    static bool isStorableValue(const QString &value);

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace platform
