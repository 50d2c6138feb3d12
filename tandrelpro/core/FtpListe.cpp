#include "FtpListe.h"

#include <QRegularExpression>

namespace {

// The text after the first n blank-separated columns.
QString nachSpalten(const QString &zeile, int n)
{
    int i = 0;
    const int laenge = int(zeile.size());
    for (int spalte = 0; spalte < n; ++spalte) {
        while (i < laenge && zeile.at(i).isSpace())
            ++i;
        if (i >= laenge)
            return {};
        while (i < laenge && !zeile.at(i).isSpace())
            ++i;
    }
    while (i < laenge && zeile.at(i) == u' ')
        ++i;
    return zeile.mid(i);
}

} // namespace

QList<FtpEintrag> FtpListeLesen(const QStringList &zeilen)
{
    QList<FtpEintrag> eintraege;
    for (const QString &roh : zeilen) {
        const QString zeile = QString(roh).remove(QLatin1Char('\r'));
        if (zeile.trimmed().isEmpty() || zeile.startsWith(QLatin1String("total ")))
            continue;
        const QStringList spalten = zeile.simplified().split(QLatin1Char(' '));
        FtpEintrag e;
        if (zeile.at(0).isDigit() && spalten.size() >= 4) {
            e.ordner = spalten.at(2).compare(QLatin1String("<DIR>"), Qt::CaseInsensitive) == 0;
            if (!e.ordner)
                e.groesse = spalten.at(2).toLongLong();
            e.name = nachSpalten(zeile, 3);
        } else if (spalten.size() >= 9) {
            e.ordner = zeile.startsWith(QLatin1Char('d'));
            e.groesse = spalten.at(4).toLongLong();
            e.name = nachSpalten(zeile, 8);
            if (zeile.startsWith(QLatin1Char('l'))) {
                const int pfeil = int(e.name.indexOf(QLatin1String(" -> ")));
                if (pfeil >= 0)
                    e.name = e.name.left(pfeil);
            }
        } else {
            continue;
        }
        if (e.name.isEmpty() || e.name == u"." || e.name == u"..")
            continue;
        eintraege.append(e);
    }
    return eintraege;
}

QString SichererDateiname(const QString &name)
{
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    n = n.section(QLatin1Char('/'), -1);
    QString sauber;
    for (const QChar c : n)
        if (c.unicode() >= 32 && c != QChar(0x7f))
            sauber += c;
    sauber = sauber.trimmed();
    if (sauber.isEmpty() || sauber == u"." || sauber == u"..")
        return {};
    return sauber;
}
