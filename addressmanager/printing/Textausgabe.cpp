#include "Textausgabe.h"

#include <DM1.h>
#include <DataSet.h>
#include <M_Export.h>
#include <M_LogDatei.h>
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

QString TextExportieren(const QString &text)
{
    const QString datei = ExportTextdatei();
    OrdnerSicherstellen(QFileInfo(datei).absolutePath() + QLatin1Char('/'));
    if (!schreiben(datei, text))
        return {};
    ExportFertigeDatei(QStringLiteral("TV"), datei);
    return datei;
}

QString TabellenExportAbfrage(const QStringList &felder)
{
    QStringList spalten;
    for (const QString &f : felder)
        spalten.append(QStringLiteral("H.") + f);
    QString sql = QStringLiteral("SELECT ") + spalten.join(QStringLiteral(", ")) + QStringLiteral(" FROM \"")
                  + QFileInfo(ExportTabelle()).fileName() + QStringLiteral("\" H ");
    if (spalten.contains(QStringLiteral("H.Suchfeld")))
        sql += QStringLiteral(" ORDER BY H.Suchfeld");
    return sql;
}

int TabelleExportieren(TDM &dm, bool alleAdressen, const QStringList &felder)
{
    if (felder.isEmpty() || !dm.Table1->isActive() || dm.Table1->isEmpty())
        return 0;
    // A single export copies the list's current row: keep it on the address shown.
    if (!alleAdressen && dm.Table_Liste->isActive()
        && !dm.Table_Liste->locate(QStringLiteral("ID_0"), dm.Table1->asString(QStringLiteral("ID_0"))))
        return 0;
    const int anzahl = ListenExport(dm, {}, !alleAdressen);
    if (anzahl == 0)
        return 0;
    Protokoll(QStringLiteral("DB export    ") + ExportTextdatei());
    ExportAbfrageSetzen(TabellenExportAbfrage(felder));
    return DBExport(ExportTabelle(), QStringLiteral("TK")) ? anzahl : 0;
}
