#include "SettingsStore.h"
#include "FileLock.h"

#include "IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStandardPaths>

#include <map>
#include <memory>
#include <algorithm>

namespace platform {

namespace {

const QString kDefaultValueName = QStringLiteral("@");
const QString kForeignFolder = QStringLiteral("_fremd/");
const QLatin1Char kSectionSeparator('\\');

struct StoreState {
    QMutex mutex;
    QString rootOverride;
    std::map<QString, std::unique_ptr<IniFile>> files; // by file path
    QHash<QString, QString> fileNames;              // folded wanted path -> path on disk
};

StoreState &state()
{
    static StoreState s;
    return s;
}

QString percent(QChar c)
{
    QString out;
    for (const char byte : QString(c).toUtf8())
        out += QStringLiteral("%%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
    return out;
}

QString decoded(const QString &stored)
{
    if (!stored.contains(QLatin1Char('%')))
        return stored;
    return QString::fromUtf8(QByteArray::fromPercentEncoding(stored.toUtf8()));
}

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Key and file names: line breaks and outer blanks cannot survive the INI form.
QString encodedKeyName(const QString &name)
{
    QString out;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        const bool outer = i == 0 || i == name.size() - 1;
        if (c == QLatin1Char('%') || isLineBreak(c) || (outer && c.isSpace()))
            out += percent(c);
        else
            out += c;
    }
    return out;
}

QString encodedValueName(const QString &name)
{
    if (name.isEmpty())
        return kDefaultValueName;
    if (name == kDefaultValueName)
        return percent(name.front());
    QString out;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        const bool outer = i == 0 || i == name.size() - 1;
        const bool leadingMark = i == 0
            && (c == QLatin1Char('[') || c == QLatin1Char(';') || c == QLatin1Char('#'));
        if (c == QLatin1Char('%') || c == QLatin1Char('=') || isLineBreak(c) || leadingMark
            || (outer && c.isSpace()))
            out += percent(c);
        else
            out += c;
    }
    return out;
}

QString decodedValueName(const QString &stored)
{
    return stored == kDefaultValueName ? QString() : decoded(stored);
}

QString encodedValue(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == QLatin1Char('%') || isLineBreak(c))
            out += percent(c);
        else
            out += c;
    }
    return out;
}

// Where a key path lives: the file of its top key and the section of its sub-key path.
struct Location {
    bool valid = false;
    bool branchRoot = false; // "Software\Velbrin" itself
    QString folder;
    QString file;
    QString section;
};

QString rootFolderLocked(const StoreState &s)
{
    if (!s.rootOverride.isEmpty())
        return s.rootOverride;
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base) + QStringLiteral("/Velbrin/");
}

// Top keys compare without case, so an existing file of any spelling is the one.
QString fileOnDisk(StoreState &s, const QString &folder, const QString &fileName)
{
    const QString wanted = (folder + fileName).toCaseFolded();
    const auto cached = s.fileNames.constFind(wanted);
    if (cached != s.fileNames.cend() && QFileInfo::exists(*cached))
        return *cached;
    const QStringList existing = QDir(folder).entryList({QStringLiteral("*.ini")}, QDir::Files);
    for (const QString &name : existing) {
        if (name.compare(fileName, Qt::CaseInsensitive) == 0) {
            s.fileNames.insert(wanted, folder + name);
            return folder + name;
        }
    }
    s.fileNames.remove(wanted);
    return folder + fileName;
}

Location locate(StoreState &s, const QString &keyPath)
{
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    QStringList parts = keyPath.split(separators, Qt::SkipEmptyParts);
    Location loc;
    loc.folder = rootFolderLocked(s);
    const bool inBranch = parts.size() >= 2
        && parts[0].compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0
        && parts[1].compare(QLatin1String("Velbrin"), Qt::CaseInsensitive) == 0;
    if (inBranch) {
        parts.remove(0, 2);
        if (parts.isEmpty()) {
            loc.valid = true;
            loc.branchRoot = true;
            return loc;
        }
    } else {
        if (parts.isEmpty())
            return loc;
        loc.folder += kForeignFolder;
    }
    loc.valid = true;
    loc.file = fileOnDisk(s, loc.folder, encodedKeyName(parts.takeFirst()) + QStringLiteral(".ini"));
    QStringList section;
    for (const QString &part : std::as_const(parts))
        section.append(encodedKeyName(part));
    loc.section = section.join(kSectionSeparator);
    return loc;
}

IniFile &fileFor(StoreState &s, const QString &path)
{
    auto &slot = s.files[path];
    if (!slot)
        slot = std::make_unique<IniFile>(path); // reads the file
    else
        slot->reloadIfChanged(); // other programs may have written since
    return *slot;
}

bool isBelow(const QString &section, const QString &prefix)
{
    return section.size() > prefix.size() + 1
        && section.startsWith(prefix + kSectionSeparator, Qt::CaseInsensitive);
}

} // namespace

QString SettingsStore::rootFolder()
{
    StoreState &s = state();
    QMutexLocker lock(&s.mutex);
    return rootFolderLocked(s);
}

void SettingsStore::setRootFolder(const QString &folder)
{
    StoreState &s = state();
    QMutexLocker lock(&s.mutex);
    s.rootOverride = folder.isEmpty() ? QString() : QDir::cleanPath(folder) + QLatin1Char('/');
    s.files.clear();
    s.fileNames.clear();
}

QString SettingsStore::readString(const QString &keyPath, const QString &name,
                                  const QString &defaultValue)
{
    StoreState &s = state();
    QMutexLocker lock(&s.mutex);
    const Location loc = locate(s, keyPath);
    if (!loc.valid || loc.branchRoot)
        return defaultValue;
    const IniFile &ini = fileFor(s, loc.file);
    const QString storedName = encodedValueName(name);
    if (!ini.valueExists(loc.section, storedName))
        return defaultValue;
    return decoded(ini.readString(loc.section, storedName));
}

bool SettingsStore::writeString(const QString &keyPath, const QString &name, const QString &value)
{
    StoreState &s = state();
    QMutexLocker lock(&s.mutex);
    const Location loc = locate(s, keyPath);
    if (!loc.valid || loc.branchRoot)
        return false;
    return fileFor(s, loc.file).writeString(loc.section, encodedValueName(name), encodedValue(value));
}

int SettingsStore::readInt(const QString &keyPath, const QString &name, int defaultValue)
{
    bool ok = false;
    const int value = readString(keyPath, name).trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

bool SettingsStore::writeInt(const QString &keyPath, const QString &name, int value)
{
    return writeString(keyPath, name, QString::number(value));
}

bool SettingsStore::keyExists(const QString &keyPath)
{
    StoreState &s = state();
    QMutexLocker lock(&s.mutex);
    const Location loc = locate(s, keyPath);
    if (!loc.valid)
        return false;
    if (loc.branchRoot)
        return QFileInfo(loc.folder).isDir();
    if (!QFileInfo::exists(loc.file))
        return false;
    if (loc.section.isEmpty())
        return true;
    const IniFile &ini = fileFor(s, loc.file);
    if (ini.sectionExists(loc.section))
        return true;
    const QStringList sections = ini.sections();
    return std::any_of(sections.cbegin(), sections.cend(),
                       [&](const QString &section) { return isBelow(section, loc.section); });
}

bool SettingsStore::valueExists(const QString &keyPath, const QString &name)
{
    StoreState &s = state();
    QMutexLocker lock(&s.mutex);
    const Location loc = locate(s, keyPath);
    if (!loc.valid || loc.branchRoot)
        return false;
    return fileFor(s, loc.file).valueExists(loc.section, encodedValueName(name));
}

QStringList SettingsStore::valueNames(const QString &keyPath)
{
    StoreState &s = state();
    QMutexLocker lock(&s.mutex);
    const Location loc = locate(s, keyPath);
    if (!loc.valid || loc.branchRoot)
        return {};
    QStringList names;
    for (const QString &stored : fileFor(s, loc.file).keys(loc.section))
        names.append(decodedValueName(stored));
    return names;
}

QStringList SettingsStore::subKeys(const QString &keyPath)
{
    StoreState &s = state();
    QMutexLocker lock(&s.mutex);
    const Location loc = locate(s, keyPath);
    if (!loc.valid)
        return {};
    QStringList result;
    if (loc.branchRoot) {
        const QStringList files =
            QDir(loc.folder).entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
        for (const QString &file : files)
            result.append(decoded(file.chopped(4)));
        return result;
    }
    for (const QString &section : fileFor(s, loc.file).sections()) {
        QString rest;
        if (loc.section.isEmpty())
            rest = section;
        else if (isBelow(section, loc.section))
            rest = section.mid(loc.section.size() + 1);
        if (rest.isEmpty())
            continue;
        const QString child = decoded(rest.section(kSectionSeparator, 0, 0));
        if (!result.contains(child, Qt::CaseInsensitive))
            result.append(child);
    }
    return result;
}

bool SettingsStore::deleteValue(const QString &keyPath, const QString &name)
{
    StoreState &s = state();
    QMutexLocker lock(&s.mutex);
    const Location loc = locate(s, keyPath);
    if (!loc.valid || loc.branchRoot)
        return false;
    const QString storedName = encodedValueName(name);
    bool existed = false;
    const bool ok = fileFor(s, loc.file).modify([&](IniFile &ini) {
        existed = ini.valueExists(loc.section, storedName);
        return !existed || ini.deleteKey(loc.section, storedName);
    });
    return ok && existed;
}

bool SettingsStore::deleteKey(const QString &keyPath)
{
    StoreState &s = state();
    QMutexLocker lock(&s.mutex);
    const Location loc = locate(s, keyPath);
    if (!loc.valid || loc.branchRoot)
        return false; // the whole branch is never deleted in one go
    if (loc.section.isEmpty()) {
        QLockFile fileLock(loc.file + QStringLiteral(".lock"));
        if (!lockWithin(fileLock, 12000))
            return false;
        const bool removed = QFile::remove(loc.file);
        if (auto it = s.files.find(loc.file); it != s.files.end())
            it->second->reloadIfChanged();
        return removed;
    }
    bool existed = false;
    const bool ok = fileFor(s, loc.file).modify([&](IniFile &ini) {
        for (const QString &section : ini.sections()) {
            if (section.compare(loc.section, Qt::CaseInsensitive) == 0
                || isBelow(section, loc.section)) {
                existed = true;
                ini.eraseSection(section);
            }
        }
        return true;
    });
    return ok && existed;
}

} // namespace platform
