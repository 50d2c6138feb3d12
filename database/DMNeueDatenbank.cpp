#include "DMNeueDatenbank.h"

#include "M_Operation.h"

#include <QDir>
#include <QFileInfo>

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

QString NeuerDatenbankordner(const QString &wurzel, const QString &name)
{
    QString basis = PfadNormieren(wurzel, true);
    if (basis.isEmpty() && wurzel.trimmed().startsWith(QLatin1Char('/')))
        basis = QStringLiteral("/"); // the file-system root, which the normalisation drops
    if (basis.isEmpty() || QDir::isRelativePath(basis))
        return QString();
    return basis + name + QLatin1Char('/');
}

NeueDatenbankPruefung NeueDatenbankPruefen(const QString &wurzel, const QString &eingabe)
{
    NeueDatenbankPruefung p;
    p.name = NeuerDatenbanknameBeiOk(eingabe);
    p.ordner = NeuerDatenbankordner(wurzel, p.name);
    p.datei = p.name + QStringLiteral(".db");
    if (p.ordner.isEmpty()) {
        p.meldung = QStringLiteral("Pfad: \"") + PfadNormieren(wurzel, true) + p.name + QStringLiteral("/\" ist nicht zulässig!");
        return p;
    }
    QDir().mkpath(QFileInfo(p.ordner.chopped(1)).path());
    const bool frei = !p.name.isEmpty() && !QDir(p.ordner).exists();
    if (frei && QDir().mkpath(p.ordner)) {
        p.zulaessig = true;
        return p;
    }
    p.meldung = QStringLiteral("Pfad: \"") + p.ordner + QStringLiteral("\" ist nicht zulässig!");
    return p;
}
