#include "IniFile.h"

#include "FileLock.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QLockFile>
#include <QSaveFile>

#include <algorithm>

namespace platform {

namespace {

// Our writes hold the lock for milliseconds; a lock this old belongs to a dead writer.
constexpr int kStaleLockMs = 10000;
constexpr int kLockWaitMs = 12000;

QString folded(const QString &name)
{
    return name.toCaseFolded();
}

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

bool isTrimmed(const QString &text)
{
    return text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace());
}

} // namespace

struct Entry {
    bool isKey = false;
    QString keyRaw; // text before "=" as written (key lines)
    QString key;    // trimmed key
    QString value;  // everything after the first "="
    QString raw;    // whole line (other lines)

    QString text() const { return isKey ? keyRaw + QLatin1Char('=') + value : raw; }
};

struct Section {
    QString name;
    QString headerRaw; // empty for the part before the first header
    QList<Entry> entries;

    int find(const QString &key) const
    {
        const QString wanted = folded(key);
        for (int i = 0; i < entries.size(); ++i) {
            if (entries[i].isKey && folded(entries[i].key) == wanted)
                return i;
        }
        return -1;
    }
    bool hasKeys() const
    {
        return std::any_of(entries.cbegin(), entries.cend(),
                           [](const Entry &e) { return e.isKey; });
    }
};

struct IniFile::Data {
    QString path;
    QList<Section> sections; // sections[0] is the part before the first header
    QByteArray diskBytes;    // what was last read from or written to disk
    bool diskExists = false;
    bool autoSave = true;
    bool inModify = false;
    bool dirty = false;
    QString eol = QStringLiteral("\n");

    void parse(const QByteArray &bytes);
    QByteArray serialize() const;
    QList<int> matching(const QString &section) const;
    const Entry *findEntry(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value);
    bool writeToDisk();
};

void IniFile::Data::parse(const QByteArray &bytes)
{
    sections.clear();
    sections.append(Section{});
    eol = bytes.contains("\r\n") ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text = decodeFileText(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the final line break ends a line, it does not start one
    for (const QString &line : std::as_const(lines)) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.contains(QLatin1Char(']'))) {
            Section section;
            section.name = trimmed.mid(1, trimmed.lastIndexOf(QLatin1Char(']')) - 1).trimmed();
            section.headerRaw = line;
            sections.append(section);
            continue;
        }
        Entry entry;
        const int eq = line.indexOf(QLatin1Char('='));
        const bool comment = trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
        if (!comment && eq > 0 && !line.left(eq).trimmed().isEmpty()) {
            entry.isKey = true;
            entry.keyRaw = line.left(eq);
            entry.key = entry.keyRaw.trimmed();
            entry.value = line.mid(eq + 1);
        } else {
            entry.raw = line;
        }
        sections.last().entries.append(entry);
    }
}

QByteArray IniFile::Data::serialize() const
{
    QString out;
    for (const Section &section : sections) {
        if (!section.headerRaw.isEmpty())
            out += section.headerRaw + eol;
        for (const Entry &entry : section.entries)
            out += entry.text() + eol;
    }
    return out.toUtf8();
}

QList<int> IniFile::Data::matching(const QString &section) const
{
    if (section.isEmpty())
        return {0};
    QList<int> result;
    const QString wanted = folded(section);
    for (int i = 1; i < sections.size(); ++i) {
        if (folded(sections[i].name) == wanted)
            result.append(i);
    }
    return result;
}

const Entry *IniFile::Data::findEntry(const QString &section, const QString &key) const
{
    for (int index : matching(section)) {
        const int at = sections[index].find(key);
        if (at >= 0)
            return &sections[index].entries[at];
    }
    return nullptr;
}

void IniFile::Data::setValue(const QString &section, const QString &key, const QString &value)
{
    const QList<int> candidates = matching(section);
    for (int index : candidates) {
        Section &s = sections[index];
        const int at = s.find(key);
        if (at >= 0) {
            if (s.entries[at].value != value) {
                s.entries[at].value = value;
                dirty = true;
            }
            return;
        }
    }
    Entry entry;
    entry.isKey = true;
    entry.keyRaw = key;
    entry.key = key;
    entry.value = value;
    if (candidates.isEmpty()) {
        Section s;
        s.name = section;
        s.headerRaw = QLatin1Char('[') + section + QLatin1Char(']');
        s.entries.append(entry);
        sections.append(s);
    } else {
        // After the section's last non-blank line, so a blank separator stays in place.
        Section &s = sections[candidates.first()];
        int insertAt = s.entries.size();
        while (insertAt > 0 && !s.entries[insertAt - 1].isKey
               && s.entries[insertAt - 1].raw.trimmed().isEmpty())
            --insertAt;
        s.entries.insert(insertAt, entry);
    }
    dirty = true;
}

bool IniFile::Data::writeToDisk()
{
    const QByteArray bytes = serialize();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return false;
    diskBytes = bytes;
    diskExists = true;
    dirty = false;
    return true;
}

IniFile::IniFile(const QString &path)
    : d(std::make_unique<Data>())
{
    d->path = path;
    reload();
}

IniFile::~IniFile() = default;

QString IniFile::fileName() const
{
    return d->path;
}

void IniFile::reload()
{
    QFile file(d->path);
    d->diskExists = file.open(QIODevice::ReadOnly);
    d->diskBytes = d->diskExists ? file.readAll() : QByteArray();
    d->parse(d->diskBytes);
    d->dirty = false;
}

bool IniFile::reloadIfChanged()
{
    QFile file(d->path);
    const bool exists = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = exists ? file.readAll() : QByteArray();
    if (exists == d->diskExists && bytes == d->diskBytes)
        return false;
    d->diskExists = exists;
    d->diskBytes = bytes;
    d->parse(bytes);
    d->dirty = false;
    return true;
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    const Entry *entry = d->findEntry(section, key);
    return entry ? entry->value : defaultValue;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const Entry *entry = d->findEntry(section, key);
    if (!entry)
        return defaultValue;
    const QString text = entry->value.trimmed();
    bool ok = false;
    int value = text.toInt(&ok, 10);
    if (!ok && text.startsWith(QLatin1Char('$')))
        value = text.mid(1).toInt(&ok, 16);
    if (!ok && text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toInt(&ok, 16);
    return ok ? value : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    const Entry *entry = d->findEntry(section, key);
    if (!entry)
        return defaultValue;
    const QString text = entry->value.trimmed().toLower();
    if (text == QLatin1String("1") || text == QLatin1String("j") || text == QLatin1String("true")
        || text == QLatin1String("ja"))
        return true;
    if (text == QLatin1String("0") || text == QLatin1String("n") || text == QLatin1String("false")
        || text == QLatin1String("nein"))
        return false;
    return defaultValue;
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    if (hasLineBreak(section) || !isTrimmed(section) || !isStorableKey(key)
        || !isStorableValue(value))
        return false;
    return modify([&](IniFile &ini) {
        ini.d->setValue(section, key, value);
        return true;
    });
}

bool IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList IniFile::sections() const
{
    QStringList result;
    if (d->sections.first().hasKeys())
        result.append(QString());
    for (int i = 1; i < d->sections.size(); ++i) {
        const QString &name = d->sections[i].name;
        if (!result.contains(name, Qt::CaseInsensitive))
            result.append(name);
    }
    return result;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList result;
    for (int index : d->matching(section)) {
        for (const Entry &entry : std::as_const(d->sections[index].entries)) {
            if (entry.isKey && !result.contains(entry.key, Qt::CaseInsensitive))
                result.append(entry.key);
        }
    }
    return result;
}

bool IniFile::sectionExists(const QString &section) const
{
    if (section.isEmpty())
        return d->sections.first().hasKeys();
    return !d->matching(section).isEmpty();
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    return d->findEntry(section, key) != nullptr;
}

bool IniFile::eraseSection(const QString &section)
{
    return modify([&](IniFile &ini) {
        Data &data = *ini.d;
        if (section.isEmpty()) {
            auto &entries = data.sections.first().entries;
            const auto removed = entries.removeIf([](const Entry &e) { return e.isKey; });
            data.dirty = data.dirty || removed > 0;
            return true;
        }
        const QList<int> found = data.matching(section);
        for (auto it = found.crbegin(); it != found.crend(); ++it)
            data.sections.removeAt(*it);
        data.dirty = data.dirty || !found.isEmpty();
        return true;
    });
}

bool IniFile::deleteKey(const QString &section, const QString &key)
{
    return modify([&](IniFile &ini) {
        Data &data = *ini.d;
        const QString wanted = folded(key);
        for (int index : data.matching(section)) {
            const auto removed = data.sections[index].entries.removeIf([&](const Entry &e) {
                return e.isKey && folded(e.key) == wanted;
            });
            data.dirty = data.dirty || removed > 0;
        }
        return true;
    });
}

void IniFile::setAutoSave(bool on)
{
    d->autoSave = on;
}

bool IniFile::autoSave() const
{
    return d->autoSave;
}

bool IniFile::save()
{
    QLockFile lock(d->path + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLockMs);
    QDir().mkpath(QFileInfo(d->path).absolutePath());
    if (!lockWithin(lock, kLockWaitMs))
        return false;
    return d->writeToDisk();
}

bool IniFile::modify(const std::function<bool(IniFile &)> &change)
{
    if (!d->autoSave || d->inModify)
        return change(*this);

    QDir().mkpath(QFileInfo(d->path).absolutePath());
    QLockFile lock(d->path + QStringLiteral(".lock"));
    lock.setStaleLockTime(kStaleLockMs);
    if (!lockWithin(lock, kLockWaitMs))
        return false;
    reloadIfChanged();
    d->inModify = true;
    const bool ok = change(*this);
    d->inModify = false;
    if (!ok || !d->dirty) {
        if (d->dirty)
            reload();
        return ok;
    }
    if (d->writeToDisk())
        return true;
    reload(); // keep memory equal to what is on disk
    return false;
}

bool IniFile::isStorableKey(const QString &key)
{
    if (key.isEmpty() || !isTrimmed(key) || hasLineBreak(key) || key.contains(QLatin1Char('=')))
        return false;
    const QChar first = key.front();
    return first != QLatin1Char('[') && first != QLatin1Char(';') && first != QLatin1Char('#');
}

bool IniFile::isStorableValue(const QString &value)
{
    return !hasLineBreak(value);
}

} // namespace platform
