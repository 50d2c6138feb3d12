#include "Suchbegriff.h"

#include <M_Operation.h>


namespace {

const QString kUnbenutzt = QStringLiteral("<unbenutzt>");

// "a + b": joined with one blank, trimmed after every join.
QString verbunden(const FeldLeser &feld, const QStringList &namen)
{
    QString text;
    for (const QString &name : namen)
        text = (text + QLatin1Char(' ') + feld(name)).trimmed();
    return text;
}

QString ausEinstellung(const FeldLeser &feld, const QStringList &einstellung)
{
    QStringList namen;
    for (const QString &name : einstellung) {
        const QString n = name.trimmed();
        if (!n.isEmpty() && n.compare(kUnbenutzt, Qt::CaseInsensitive) != 0)
            namen << n;
    }
    return verbunden(feld, namen);
}

QStringList grundfelder(int art)
{
    switch (art) {
    case 0: return {"VorName", "Name"};
    case 1: return {"Name"};
    case 2: return {"Name", "VorName"};
    case 3: return {"Name", "VorName", "KundenNr"};
    case 4: return {"Name", "VorName", "Ort", "KundenNr"};
    case 5: return {"ID_0"};
    case 7: return {"Anrede", "Titel", "VorName", "Name"};
    case 8: return {"Name", "VorName", "Ort", "KundenNr", "OrdnerNr"};
    default: return {};
    }
}

} // namespace

SuchbegriffFelder StandardSuchbegriffFelder()
{
    return {{"Name", "Vorname", kUnbenutzt, "OrdnerNr", kUnbenutzt},
            {"Name", "Vorname", "Ort", "KundenNr", kUnbenutzt}};
}

QString DateinamenZeichenBereinigen(const QString &text)
{
    return SonderzeichenErsetzen(text, QStringLiteral(" "), false).trimmed();
}

QString Suchbegriff(int art, const FeldLeser &feld, const SuchbegriffFelder &felder)
{
    if (art == 6) {
        const QString text = ausEinstellung(feld, felder.dokname);
        if (text.isEmpty())
            return Suchbegriff(2, feld, felder);
        const QString gruppe = DateinamenZeichenBereinigen(feld(QStringLiteral("DokumentGruppe")));
        const QString ordner = DateinamenZeichenBereinigen(text);
        return gruppe.isEmpty() ? ordner : gruppe + QLatin1Char('/') + ordner;
    }
    if (art == 9) {
        const QString text = ausEinstellung(feld, felder.sortname);
        if (text.isEmpty())
            return Suchbegriff(4, feld, felder);
        return DateinamenZeichenBereinigen(text);
    }
    const QStringList namen = grundfelder(art);
    if (namen.isEmpty())
        return QString();
    return DateinamenZeichenBereinigen(verbunden(feld, namen));
}
