#include "M_SatzRegeln.h"

#include <QRegularExpression>

namespace {

const QString kVerboteneZeichen = QStringLiteral("\\/:*?\"<>|");
const QString kOrdnerName = QStringLiteral("Merulin-Dokumenteordner");

QString mitZaehler(const QString &bisher, const QString &vorsatz, int anzahl)
{
    if (!bisher.trimmed().isEmpty())
        return bisher;
    return vorsatz + QString::number(anzahl + 1);
}

} // namespace

bool SatzIstFirma(const QString &anrede)
{
    const QString a = anrede.trimmed().toLower();
    return a.isEmpty() || a == QLatin1String("firma");
}

QString LeerzeichenVerdichten(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    QString t = text;
    t.replace(blanks, QStringLiteral(" "));
    return t.trimmed();
}

bool EnthaeltVerboteneZeichen(const QString &text)
{
    for (QChar c : text) {
        if (kVerboteneZeichen.contains(c))
            return true;
    }
    return false;
}

QString OrdnerNrBereinigen(const QString &text)
{
    QString t = text;
    for (QChar c : kVerboteneZeichen)
        t.replace(c, QLatin1Char(' '));
    return LeerzeichenVerdichten(t);
}

QString UnterBezeichnung(int seite, const QString &bisher, int anzahl, const QString &verknuepftArt0,
                         const QString &verknuepftArt2, bool eigenerEintrag)
{
    const QString marker = eigenerEintrag ? QStringLiteral("*") : QString();
    switch (seite) {
    case 1:
    case 2:
        return QStringLiteral("Seite-") + QString::number(seite) + QStringLiteral("- ") + verknuepftArt2;
    case 3:
    case 12:
        return mitZaehler(bisher, QStringLiteral("Zusatzadresse-"), anzahl);
    case 4:
    case 6:
        return marker + verknuepftArt2;
    case 5:
        return marker + verknuepftArt0;
    case 7:
        return mitZaehler(bisher, QStringLiteral("Organisat.-"), anzahl);
    case 8:
        return mitZaehler(bisher, QStringLiteral("Finanzen-"), anzahl);
    case 9:
        return mitZaehler(bisher, QStringLiteral("Fortlaufend-"), anzahl);
    default:
        return bisher;
    }
}

QString NotizBezeichnung(int seite, const QString &bisher, int anzahl)
{
    if (seite == 10)
        return mitZaehler(bisher, QStringLiteral("Sonstiges-"), anzahl);
    if (seite == 11)
        return mitZaehler(bisher, QStringLiteral("Notizen-"), anzahl);
    return bisher;
}

QString LogEndung(const QString &id, const QString &seitenBuchstabe, const QString &suchbegriff3)
{
    return QStringLiteral(" - ID: ") + id + QStringLiteral(" -  LT: ") + seitenBuchstabe
        + QStringLiteral(" - ") + suchbegriff3;
}

QString AenderungSpeichernFrage(const QString &suchbegriff6)
{
    return QStringLiteral("Haupttabelle:\rDatensatz : ") + suchbegriff6 + QStringLiteral("\r")
        + QStringLiteral("Änderung speichern?");
}

QString UnterLoeschenFrage(const QString &bezeichnung)
{
    return QStringLiteral("Untertabelle:\rDatensatz : ") + bezeichnung + QStringLiteral("\r")
        + QStringLiteral("LÖSCHEN?");
}

QString OrdnerKopierenFrage(const QString &neuerPfad, const QString &alterPfad)
{
    return QStringLiteral("Der aktuelle ") + kOrdnerName + QStringLiteral(" wird jetzt kopiert nach:")
        + QLatin1Char('\n') + QLatin1Char('"') + neuerPfad + QLatin1Char('"') + QStringLiteral("\n\n")
        + QStringLiteral("Bitte beenden Sie die Anwendungen, die im ") + kOrdnerName + QStringLiteral(":")
        + QLatin1Char('\n') + QLatin1Char('"') + alterPfad + QLatin1Char('"') + QLatin1Char('\n')
        + QStringLiteral("zugreifen und bestätigen Sie dann erst mit [OK]!");
}

QString OrdnerNichtGeloeschtFrage(const QString &alterPfad)
{
    return kOrdnerName + QLatin1Char('\n') + alterPfad + QLatin1Char('\n')
        + QStringLiteral("konnte nicht gelöscht werden!") + QLatin1Char('\n')
        + QStringLiteral("Möchten Sie den alten Ordner von Hand im Explorer löschen? (Explorer wir im alten Ordner geöffnet)");
}

QString OrdnerNichtKopiertFrage(const QString &alterPfad, const QString &neuerPfad, bool zweiterVersuch)
{
    const QString frage = zweiterVersuch
        ? QStringLiteral("Möchten Sie den alten Ordner von Hand im Explorer kopieren?(Explorer wir im alten Ordner geöffnet)")
        : QStringLiteral("Soll es nochmal versucht werden, nachdem Sie jetzt die Anwendungen geschlossen haben?");
    return kOrdnerName + QLatin1Char('\n') + alterPfad + QLatin1Char('\n') + QStringLiteral("konnte nicht nach")
        + QLatin1Char('\n') + neuerPfad + QLatin1Char('\n') + QStringLiteral("kopiert werden!")
        + QLatin1Char('\n') + QStringLiteral("Bitte beenden Sie die Anwendungen, die im ") + kOrdnerName
        + QStringLiteral(":") + QLatin1Char('\n') + alterPfad + QLatin1Char('\n') + QStringLiteral("zugreifen!")
        + QStringLiteral("\n\n") + frage;
}

QString StandardFeldBeschriftung(int seite, const QString &feldname)
{
    return QStringLiteral("Feld") + QString::number(seite) + QLatin1Char('-') + feldname.mid(4, 2);
}

QString SeitenBuchstabe(int seite)
{
    static const QString buchstaben = QStringLiteral("AGWJPKOFBSNDXUT");
    if (seite < 1 || seite > buchstaben.size())
        seite = 1;
    return buchstaben.at(seite - 1);
}
