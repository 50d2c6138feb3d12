#include "DesktopLink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {
namespace {

// Escapes of the desktop entry "string" type, applied to the whole value.
QString escapeValue(const QString &value)
{
    QString out;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

QString unescapeValue(const QString &value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's': out += u' '; break;
        case 'n': out += u'\n'; break;
        case 't': out += u'\t'; break;
        case 'r': out += u'\r'; break;
        default: out += next; // "\\" and anything unknown
        }
    }
    return out;
}

QString quoteArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString escaped = argument;
    escaped.replace(u'%', QStringLiteral("%%"));
    const bool needsQuotes =
        escaped.isEmpty() || std::any_of(escaped.begin(), escaped.end(),
                                         [](QChar c) { return reserved.contains(c); });
    if (!needsQuotes)
        return escaped;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : std::as_const(escaped)) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

} // namespace

QString desktopLinkFile(const QString &linkFile)
{
    if (linkFile.endsWith(QStringLiteral(".lnk"), Qt::CaseInsensitive))
        return linkFile.chopped(4) + QStringLiteral(".desktop");
    if (linkFile.endsWith(QStringLiteral(".desktop")))
        return linkFile;
    return linkFile + QStringLiteral(".desktop");
}

QString execLine(const QString &program, const QStringList &arguments)
{
    QStringList parts{quoteArgument(program)};
    for (const QString &argument : arguments)
        parts += quoteArgument(argument);
    return parts.join(u' ');
}

QStringList splitExecLine(const QString &exec)
{
    QStringList parts;
    QString current;
    bool inQuotes = false;
    bool hasPart = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (inQuotes) {
            if (c == u'\\' && i + 1 < exec.size())
                current += exec.at(++i);
            else if (c == u'"')
                inQuotes = false;
            else
                current += c;
        } else if (c == u'"') {
            inQuotes = hasPart = true;
        } else if (c.isSpace()) {
            if (hasPart)
                parts += current;
            current.clear();
            hasPart = false;
        } else {
            current += c;
            hasPart = true;
        }
    }
    if (hasPart)
        parts += current;
    for (QString &part : parts)
        part.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return parts;
}

bool writeDesktopLink(const QString &file, const DesktopLink &link)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QString name = link.name.isEmpty() ? QFileInfo(file).completeBaseName() : link.name;
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\n");
    text += QStringLiteral("Name=") + escapeValue(name) + u'\n';
    // A comment that repeats the name tells nothing (and validators warn about it).
    if (!link.description.isEmpty() && link.description != name)
        text += QStringLiteral("Comment=") + escapeValue(link.description) + u'\n';
    text += QStringLiteral("Exec=") + escapeValue(execLine(link.target, link.arguments)) + u'\n';
    if (!link.workingFolder.isEmpty())
        text += QStringLiteral("Path=") + escapeValue(link.workingFolder) + u'\n';
    text += QStringLiteral("Terminal=false\n");

    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(text.toUtf8());
    if (!out.commit())
        return false;
    QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::ExeOwner
                                    | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

std::optional<DesktopLink> readDesktopLink(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    DesktopLink link;
    bool inEntry = false;
    bool hasExec = false;
    while (!in.atEnd()) {
        const QString line = QString::fromUtf8(in.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            inEntry = line == u"[Desktop Entry]";
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!inEntry || eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = unescapeValue(line.mid(eq + 1).trimmed());
        if (key == u"Exec") {
            QStringList parts = splitExecLine(value);
            link.target = parts.isEmpty() ? QString() : parts.takeFirst();
            link.arguments = parts;
            hasExec = true;
        } else if (key == u"Name") {
            link.name = value;
        } else if (key == u"Comment") {
            link.description = value;
        } else if (key == u"Path") {
            link.workingFolder = value;
        }
    }
    if (!hasExec)
        return std::nullopt;
    return link;
}

} // namespace platform
