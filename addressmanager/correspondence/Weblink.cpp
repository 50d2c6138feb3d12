#include "Weblink.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// A field value is data inside the address: unlike URLKodieren it also encodes "#", "%",
// "&", "=" and "?", so that "Müller & Söhne" cannot cut the query short.
QString wertKodieren(const QString &wert)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(wert, " /:@")).replace(u' ', u'+');
}

} // namespace

QString WeblinkEinzeilig(const QString &wert)
{
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\n|\r"));
    if (!wert.contains(umbruch))
        return wert.trimmed();
    static const QStringList strassen = {QStringLiteral("str."), QStringLiteral("straße"),
                                         QStringLiteral("weg "), QStringLiteral("allee")};
    const QStringList zeilen = wert.split(umbruch);
    for (const QString &zeile : zeilen) {
        const QString klein = zeile.toLower();
        for (const QString &strasse : strassen) {
            if (klein.contains(strasse))
                return zeile.trimmed();
        }
    }
    return zeilen.last().trimmed();
}

QString WeblinkZusammensetzen(const QStringList &teile, const Satzwerte &adresse,
                              const Satzwerte &absender)
{
    QString link;
    for (qsizetype i = 0; i < teile.size(); ++i) {
        if (i % 2 == 0) {
            link += teile.at(i);
            continue;
        }
        const QString feld = teile.at(i).trimmed();
        if (feld.isEmpty())
            continue;
        QString wert;
        if (adresse.hatFeld(feld))
            wert = adresse.feld(feld);
        else if (absender.hatFeld(feld))
            wert = absender.feld(feld);
        if (!wert.isEmpty())
            link += wertKodieren(WeblinkEinzeilig(wert));
    }
    return link.trimmed();
}
