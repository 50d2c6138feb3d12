#include "Dateiablage.h"

#include <M_Web.h>

#include <QFileInfo>

Ablage AblageEntscheiden(int seite, const QStringList &dateien)
{
    if (dateien.isEmpty())
        return {};
    switch (seite) {
    case 12:
        return {Ablageziel::Personenordner, dateien};
    case 13:
        return {Ablageziel::Termin, dateien};
    case 1:
    case 4:
    case 11: {
        const QString erste = dateien.first();
        const QString endung = QFileInfo(erste).suffix().toLower();
        if (endung == QLatin1String("jpg") || endung == QLatin1String("bmp"))
            return {Ablageziel::Bild, {erste}};
        if (endung == QLatin1String("vcf"))
            return {Ablageziel::Visitenkarte, {erste}};
        if (endung == QLatin1String("db"))
            return {Ablageziel::Datenbank, {erste}};
        return {};
    }
    default:
        return {};
    }
}

QString TerminAblageText(const QString &datei)
{
    if (QFileInfo(datei).suffix().compare(QLatin1String("url"), Qt::CaseInsensitive) == 0) {
        const QString adresse = URLausVerknuepfung(datei);
        if (!adresse.isEmpty())
            return adresse;
    }
    return PfadMitPlus(datei);
}
