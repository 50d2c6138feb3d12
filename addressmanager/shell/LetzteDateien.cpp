#include "LetzteDateien.h"

#include <SettingsStore.h>

#include <QDir>

namespace {

QStringList aufFuenf(QStringList liste)
{
    while (liste.size() < kLetzteDateienAnzahl)
        liste.append(QString());
    return liste.mid(0, kLetzteDateienAnzahl);
}

QString wertName(int nummer)
{
    return QStringLiteral("D") + QString::number(nummer);
}

} // namespace

QStringList LetzteDateienNachOeffnen(const QStringList &bisher, const QString &pfad)
{
    QStringList liste = aufFuenf(bisher);
    if (pfad.isEmpty() || liste.contains(pfad))
        return liste;
    liste.prepend(pfad);
    return aufFuenf(liste);
}

QString LetzteDateiBeschriftung(const QString &pfad)
{
    constexpr int kSichtbar = 25;
    if (pfad.size() <= kSichtbar)
        return pfad;
    QString wurzel = QDir(pfad).isAbsolute() ? QStringLiteral("/") : QString();
    if (pfad.startsWith(QLatin1String("//"))) // a share: //server/share/
        wurzel = pfad.left(pfad.indexOf(QLatin1Char('/'), pfad.indexOf(QLatin1Char('/'), 2) + 1) + 1);
    return wurzel + QStringLiteral("...") + pfad.right(kSichtbar);
}

QList<LetzteDateiEintrag> LetzteDateienMenue(const QStringList &dateien)
{
    QList<LetzteDateiEintrag> eintraege;
    const QStringList liste = aufFuenf(dateien);
    for (int i = 0; i < liste.size(); ++i) {
        if (!liste.at(i).trimmed().isEmpty())
            eintraege.append({i + 1, liste.at(i), LetzteDateiBeschriftung(liste.at(i))});
    }
    return eintraege;
}

QStringList LetzteDateienLesen(const QString &programmschluessel)
{
    QStringList liste;
    for (int i = 1; i <= kLetzteDateienAnzahl; ++i)
        liste.append(platform::SettingsStore::readString(programmschluessel + QStringLiteral("\\Datei"), wertName(i)));
    return liste;
}

void LetzteDateienSchreiben(const QString &programmschluessel, const QStringList &dateien)
{
    const QStringList liste = aufFuenf(dateien);
    for (int i = 0; i < liste.size(); ++i)
        platform::SettingsStore::writeString(programmschluessel + QStringLiteral("\\Datei"), wertName(i + 1), liste.at(i));
}
