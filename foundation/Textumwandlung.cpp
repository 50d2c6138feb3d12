#include "M_Operation.h"

#include <QDir>

#include <algorithm>
#include <QFileInfo>
#include <QSaveFile>

#include "UserInteraction.h"

namespace {

const QString verboteneZeichen = QStringLiteral("\\/:*?\"<>|");

void ersetzenBisKeins(QString &text, const QString &von, const QString &nach)
{
    if (von.isEmpty() || nach.contains(von))
        return;
    while (text.contains(von))
        text.replace(von, nach);
}

QString behalten(const QString &text, const QString &erlaubt)
{
    QString out;
    for (const QChar c : text)
        if (erlaubt.contains(c))
            out += c;
    return out;
}

} // namespace

bool SonderzeichenPruefen(const QString &text, bool keineLeerzeichen)
{
    bool verboten = std::any_of(text.begin(), text.end(),
                                [](QChar c) { return verboteneZeichen.contains(c); });
    if (keineLeerzeichen && text.contains(u' '))
        verboten = true;
    if (!verboten)
        return false;
    if (keineLeerzeichen)
        platform::meldung(QStringLiteral("In der Zeichenkette sind keine Leer- u. Sonder -Zeichen "
                                         "wie: \\ / : * ? \" < > | erlaubt!"));
    else
        platform::meldung(QStringLiteral("In der Zeichenkette sind keine SonderZeichen wie: "
                                         "\\ / : * ? \" < > | erlaubt!\r"
                                         "Zeichenkette wird mit für die Ordnererstellung benötigt"));
    return true;
}

QString SonderzeichenErsetzen(const QString &text, const QString &ersatz, bool leerzeichenAuch)
{
    QString t = text;
    for (const QChar c : verboteneZeichen)
        t.replace(c, ersatz);
    ersetzenBisKeins(t, QStringLiteral("  "), QStringLiteral(" "));
    if (leerzeichenAuch)
        t.replace(u' ', ersatz);
    ersetzenBisKeins(t, ersatz + ersatz, ersatz);
    return t;
}

QString NameBereinigen(const QString &text, const QString &ersatz, bool leerzeichenAuch)
{
    QString t = text;
    for (const QChar c : QStringLiteral("-.,()"))
        t.replace(c, ersatz);
    return SonderzeichenErsetzen(t, ersatz, leerzeichenAuch);
}

QString UmlauteErsetzen(const QString &text)
{
    QString t = text;
    t.replace(u'Ü', QStringLiteral("Ue"));
    t.replace(u'ü', QStringLiteral("ue"));
    t.replace(u'Ä', QStringLiteral("Ae"));
    t.replace(u'ä', QStringLiteral("ae"));
    t.replace(u'Ö', QStringLiteral("Oe"));
    t.replace(u'ö', QStringLiteral("oe"));
    t.replace(u'ß', QStringLiteral("ss"));
    t.replace(u'€', QStringLiteral("EURO"));
    return t;
}

QString EmailListeNormieren(const QString &text)
{
    QString t = text;
    t.remove(u'|');
    t = t.trimmed();
    if (t.isEmpty()) // an empty list stays empty instead of becoming ";"
        return t;
    ersetzenBisKeins(t, QStringLiteral("  "), QStringLiteral(" "));
    t.replace(u' ', u';');
    ersetzenBisKeins(t, QStringLiteral(";;"), QStringLiteral(";"));
    t.replace(u';', QStringLiteral("; "));
    ersetzenBisKeins(t, QStringLiteral("  "), QStringLiteral(" "));
    t = UmlauteErsetzen(t.trimmed());
    if (t.startsWith(u';'))
        t = t.mid(1).trimmed();
    if (!t.endsWith(u';'))
        t += u';';
    return t;
}

QString NurZiffern(const QString &text) { return behalten(text, QStringLiteral("0123456789")); }
QString NurWaehlzeichen(const QString &text) { return behalten(text, QStringLiteral("+0123456789")); }

QString Nullformat(int stellen, qint64 wert)
{
    const QString ziffern = QString::number(qAbs(wert)).rightJustified(qMax(stellen + 1, 1), u'0');
    return wert < 0 ? u'-' + ziffern : ziffern;
}

QString RechtsKuerzen(const QString &text, int n)
{
    return n <= 0 ? text : text.left(qMax<qsizetype>(text.size() - n, 0));
}

QString SlashPfad(const QString &text)
{
    QString t = text;
    return t.replace(u'\\', u'/');
}

bool ZeilenSpeichern(const QStringList &zeilen, const QString &datei)
{
    QDir().mkpath(QFileInfo(datei).absolutePath());
    QSaveFile out(datei);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    for (const QString &zeile : zeilen)
        out.write((zeile + u'\n').toUtf8());
    return out.commit();
}

CursorPosition MemoCursorPosition(const QString &text, int cursor)
{
    const qsizetype bis = std::clamp<qsizetype>(cursor, 0, text.size());
    CursorPosition pos;
    pos.zeile = int(text.left(bis).count(u'\n'));
    const qsizetype zeilenAnfang = bis > 0 ? text.lastIndexOf(u'\n', bis - 1) + 1 : 0;
    pos.spalte = int(bis - zeilenAnfang);
    return pos;
}
