#include "M_Web.h"

#include "M_Operation.h"

#include <QFileInfo>
#include <QSaveFile>

#include "IniFile.h"

namespace {

bool istUrlZeichen(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
           || QByteArrayView("#%&-./:=?@_").contains(c);
}

QString prozent(uchar byte)
{
    return u'%' + QString::number(byte, 16).toUpper().rightJustified(2, u'0');
}

bool istWortGrenze(QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; }

QString dateiUrlZeichen(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x80) {
        // Non-ASCII goes out as its UTF-8 bytes, percent-escaped.
        QString out;
        for (const char byte : QString(c).toUtf8())
            out += prozent(uchar(byte));
        return out;
    }
    switch (u) {
    case '%': return QStringLiteral("%25");
    case ' ': return QStringLiteral("%20");
    case '<': return QStringLiteral("%3C");
    case '>': return QStringLiteral("%3E");
    case '#': return QStringLiteral("%23");
    case '"': return QStringLiteral("%22");
    case '{': return QStringLiteral("%7B");
    case '}': return QStringLiteral("%7D");
    case '|': return QStringLiteral("%7C");
    case '\\': return QStringLiteral("%5C");
    case '^': return QStringLiteral("%5E");
    case '[': return QStringLiteral("%5B");
    case ']': return QStringLiteral("%5D");
    case '`': return QStringLiteral("%60");
    default: return QString(c);
    }
}

} // namespace

QString URLKodieren(const QString &text, bool leerAlsPlus)
{
    QString out;
    for (const char c : text.toUtf8()) {
        if (c == ' ')
            out += leerAlsPlus ? QStringLiteral("+") : QStringLiteral("%20");
        else if (istUrlZeichen(c))
            out += QLatin1Char(c);
        else
            out += prozent(uchar(c));
    }
    return out;
}

QString URLausVerknuepfung(const QString &datei)
{
    return platform::IniFile(datei).readString(QStringLiteral("InternetShortcut"),
                                               QStringLiteral("URL"));
}

bool InternetVerknuepfungSchreiben(const QString &datei, const QString &adresse)
{
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // One line each: a line break in the address would start a key of its own.
    QString url = adresse.trimmed();
    url.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    f.write(QByteArray("[InternetShortcut]\nURL=") + url.toUtf8() + '\n');
    return f.commit();
}

QString PfadMitPlus(const QString &pfad)
{
    QString p = pfad;
    return QFileInfo(pfad).isFile() ? p.replace(u' ', u'+') : p;
}

QString WortUnterCursor(const QString &text, int cursor)
{
    if (text.isEmpty() || cursor <= 0 || cursor >= text.size())
        return QString();
    const QChar davor = text.at(cursor - 1);
    if (davor == u'\n' || davor == u'\r' || davor == u' ' || text.at(cursor) == u' ')
        return QString();
    qsizetype anfang = cursor;
    while (anfang > 0 && !istWortGrenze(text.at(anfang - 1)))
        --anfang;
    qsizetype ende = cursor;
    while (ende < text.size() && !istWortGrenze(text.at(ende)))
        ++ende;
    return text.mid(anfang, ende - anfang);
}

bool LinkUnterCursor(const QString &text, int cursor)
{
    const QString wort = WortUnterCursor(text, cursor);
    if (wort.isEmpty())
        return false;
    const QString pfad = QString(wort).replace(u'+', u' ');
    if (QFileInfo::exists(pfad)) {
        DateiOeffnen(pfad);
        return true;
    }
    if (IstLink(wort)) {
        LinkOeffnen(wort);
        return true;
    }
    return false;
}

QString DateiURL(const QString &pfad)
{
    const QString text = SlashPfad(pfad);
    const QString klein = text.toLower();
    static const QStringList schemata = {
        QStringLiteral("file:"), QStringLiteral("ftp:"),    QStringLiteral("news:"),
        QStringLiteral("http:"), QStringLiteral("mailto:"), QStringLiteral("macro:"),
        QStringLiteral("private:")};
    QString url;
    if (std::none_of(schemata.begin(), schemata.end(),
                     [&](const QString &s) { return klein.startsWith(s); })) {
        if (text.contains(u'@'))
            url = QStringLiteral("mailto:");
        else // an absolute POSIX path brings its own leading "/"
            url = text.startsWith(u'/') ? QStringLiteral("file://") : QStringLiteral("file:///");
    }
    for (const QChar c : text)
        url += dateiUrlZeichen(c);
    return url;
}
