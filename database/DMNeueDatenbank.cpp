#include "DMNeueDatenbank.h"

#include "M_Operation.h"

#include <QDir>

QString NeuerDatenbankname(const QString &eingabe)
{
    return NameBereinigen(eingabe, QStringLiteral("_"), true);
}

QString NeuerDatenbanknameBeiOk(const QString &eingabe)
{
    // Cut the extension before cleaning: cleaning turns "." into "_" and the extension
    // would otherwise stay in the name.
    const int punkt = eingabe.indexOf(QLatin1Char('.'));
    return NeuerDatenbankname(punkt >= 0 ? eingabe.left(punkt) : eingabe);
}

QStringList NeueDatenbankVorschau(const QString &eingabe)
{
    const QString n = NeuerDatenbanknameBeiOk(eingabe);
    return {n + QStringLiteral(".db"), n + QStringLiteral("_unter.db"), n + QStringLiteral("_notizen.db"),
            n + QStringLiteral("_listen"), n + QStringLiteral("_bilder")};
}

NeueDatenbankPruefung NeueDatenbankPruefen(const QString &wurzel, const QString &eingabe)
{
    NeueDatenbankPruefung p;
    p.name = NeuerDatenbanknameBeiOk(eingabe);
    const QString basis = PfadNormieren(wurzel, true);
    p.ordner = basis + p.name + QLatin1Char('/');
    p.datei = p.name + QStringLiteral(".db");
    QDir().mkpath(basis);
    const bool frei = !p.name.isEmpty() && !QDir(p.ordner).exists();
    if (frei && QDir().mkpath(p.ordner)) {
        p.zulaessig = true;
        return p;
    }
    p.meldung = QStringLiteral("Pfad: \"") + p.ordner + QStringLiteral("\" ist nicht zulässig!");
    return p;
}
