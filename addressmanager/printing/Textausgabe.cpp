#include "Textausgabe.h"

#include <M_Operation.h>

#include <QCollator>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace {

bool schreiben(const QString &datei, const QString &text)
{
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(text.toUtf8());
    return f.commit();
}

} // namespace

bool TextfensterSpeichern(const QString &datei, const QString &klartext, const QString &html)
{
    const QString endung = QFileInfo(datei).suffix().toLower();
    const bool formatiert = endung == QLatin1String("htm") || endung == QLatin1String("html");
    return schreiben(datei, formatiert ? html : klartext);
}

QStringList ZeilenSortieren(QStringList zeilen)
{
    QCollator deutsch{QLocale(QLocale::German, QLocale::Germany)};
    deutsch.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(zeilen.begin(), zeilen.end(), [&](const QString &a, const QString &b) { return deutsch.compare(a, b) < 0; });
    return zeilen;
}

QString TextAnTextverarbeitung(const QString &text)
{
    const QString datei = ExportTextdatei();
    OrdnerSicherstellen(QFileInfo(datei).absolutePath() + QLatin1Char('/'));
    if (!schreiben(datei, text))
        return {};
    DateiOeffnen(datei);
    return datei;
}
