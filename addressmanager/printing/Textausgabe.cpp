#include "Textausgabe.h"

#include <DM1.h>
#include <DataSet.h>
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

QString TextAnTextverarbeitung(const QString &text)
{
    const QString datei = ExportTextdatei();
    OrdnerSicherstellen(QFileInfo(datei).absolutePath() + QLatin1Char('/'));
    if (!schreiben(datei, text))
        return {};
    DateiOeffnen(datei);
    return datei;
}

int TabelleAnTabellenkalkulation(TDM &dm, bool alleAdressen, const QStringList &felder, bool oeffnen)
{
    engine::DataSet &haupt = *dm.Table1;
    if (felder.isEmpty() || !haupt.isActive() || haupt.isEmpty())
        return 0;
    auto bereinigt = [](QString wert) {
        wert.replace(QLatin1String("\r\n"), QLatin1String(" - "));
        wert.replace(QLatin1Char('\r'), QLatin1Char(' '));
        wert.replace(QLatin1Char('\n'), QLatin1Char(' '));
        wert.replace(QLatin1Char('\t'), QLatin1Char(' '));
        return wert.trimmed();
    };
    QList<QStringList> zeilen;
    auto zeileAnhaengen = [&] {
        QStringList werte;
        for (const QString &f : felder)
            werte.append(haupt.hasField(f) ? bereinigt(haupt.asString(f)) : QString());
        zeilen.append(werte);
    };
    haupt.checkBrowseMode();
    if (!alleAdressen) {
        zeileAnhaengen();
    } else {
        const engine::DataSet &liste = *dm.Table_Liste;
        const int spalte = liste.isActive() ? liste.fieldNames().indexOf(QStringLiteral("ID_0")) : -1;
        const QString zurueck = haupt.asString(QStringLiteral("ID_0"));
        for (int i = 0; spalte >= 0 && i < liste.recordCount(); ++i) {
            if (haupt.locate(QStringLiteral("ID_0"), liste.stringAt(i, spalte)))
                zeileAnhaengen();
        }
        haupt.locate(QStringLiteral("ID_0"), zurueck);
    }
    const int suchfeld = felder.indexOf(QStringLiteral("Suchfeld"));
    if (suchfeld >= 0) {
        QCollator deutsch{QLocale(QLocale::German, QLocale::Germany)};
        std::stable_sort(zeilen.begin(), zeilen.end(),
                         [&](const QStringList &a, const QStringList &b) { return deutsch.compare(a[suchfeld], b[suchfeld]) < 0; });
    }
    QString text = felder.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const QStringList &z : std::as_const(zeilen))
        text += z.join(QLatin1Char('\t')) + QLatin1Char('\n');
    const QString datei = ExportTextdatei();
    OrdnerSicherstellen(QFileInfo(datei).absolutePath() + QLatin1Char('/'));
    if (zeilen.isEmpty() || !schreiben(datei, text))
        return 0;
    Protokoll(QStringLiteral("DB export    ") + datei);
    if (oeffnen)
        DateiOeffnen(datei);
    return int(zeilen.size());
}
