#include "Adresszeilen.h"

#include <QRegularExpression>

namespace {

QStringList zeilenVon(const QString &text)
{
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
    return text.split(umbruch);
}

void anhaengen(QStringList &zeilen, const QString &text)
{
    if (!text.isEmpty())
        zeilen.append(text);
}

} // namespace

QString NamensTeil(const Satzwerte &a)
{
    const QString anrede = a.feld(QStringLiteral("Anrede"));
    if (anrede.isEmpty())
        return a.feld(QStringLiteral("Name"));
    const QString name = (a.feld(QStringLiteral("VorName")) + QLatin1Char(' ') + a.feld(QStringLiteral("Name"))).trimmed();
    return (anrede + QLatin1Char(' ') + name).trimmed();
}

QString OrtsTeil(const Satzwerte &a)
{
    const QString iso = a.feld(QStringLiteral("ISO"));
    const QString vorsatz = iso.isEmpty() ? QString() : iso + QLatin1Char('-');
    return (vorsatz + a.feld(QStringLiteral("PLZ")) + QLatin1Char(' ') + a.feld(QStringLiteral("Ort"))).trimmed();
}

QStringList AdressZeilen(const Satzwerte &a, Listenlayout layout, bool mitTelefon)
{
    QStringList zeilen;
    if (!a.verfuegbar())
        return zeilen;
    const QString telefon = a.feld(QStringLiteral("Telefon"));
    const QString handy = a.feld(QStringLiteral("Handy"));
    const QString telefon2 = a.feld(QStringLiteral("Telefon2"));
    const QStringList strasse = zeilenVon(a.feld(QStringLiteral("Strasse")));
    switch (layout) {
    case Listenlayout::Handzettel: {
        QString name = (a.feld(QStringLiteral("VorName")) + QLatin1Char(' ') + a.feld(QStringLiteral("Name"))).trimmed();
        if (name.isEmpty())
            break;
        if (mitTelefon)
            name = (name + QStringLiteral("  ") + telefon + QStringLiteral("  ") + handy + QStringLiteral("  ") + telefon2)
                       .trimmed();
        zeilen.append(name);
        break;
    }
    case Listenlayout::Standard:
        anhaengen(zeilen, NamensTeil(a));
        for (const QString &z : strasse)
            anhaengen(zeilen, z.trimmed());
        anhaengen(zeilen, OrtsTeil(a));
        anhaengen(zeilen, a.feld(QStringLiteral("Staat")));
        if (mitTelefon) {
            if (!telefon.isEmpty())
                zeilen.append(QStringLiteral("Tel1.   ") + telefon);
            if (!handy.isEmpty())
                zeilen.append(QStringLiteral("Handy   ") + handy);
            if (!telefon2.isEmpty())
                zeilen.append(QStringLiteral("Tel2.   ") + telefon2);
        }
        zeilen.append(QString());
        break;
    case Listenlayout::StandardEinzeilig: {
        // Empty parts leave no dangling separators (an empty "Staat" gave a trailing ",").
        QStringList teile{NamensTeil(a)};
        for (const QString &z : strasse)
            teile.append(z.trimmed());
        teile.append(OrtsTeil(a));
        teile.append(a.feld(QStringLiteral("Staat")));
        if (mitTelefon)
            teile << telefon << handy << telefon2;
        teile.removeAll(QString());
        zeilen.append(teile.join(QStringLiteral(", ")).trimmed());
        break;
    }
    case Listenlayout::Alles:
        break;
    }
    return zeilen;
}

QStringList FeldZeilen(const QString &beschriftung, const QString &wert, bool mehrzeilig)
{
    if (wert.trimmed().isEmpty())
        return {};
    const QString kopf = beschriftung.leftJustified(16) + QStringLiteral(" : ");
    if (!mehrzeilig)
        return {kopf + wert};
    const QStringList teile = zeilenVon(wert);
    QStringList zeilen{kopf + teile.first()};
    for (int i = 1; i < teile.size(); ++i)
        zeilen.append(QString(19, QLatin1Char(' ')) + teile.at(i));
    return zeilen;
}

QString Trennzeile(int nummer)
{
    return QStringLiteral("- %1 -").arg(nummer);
}
