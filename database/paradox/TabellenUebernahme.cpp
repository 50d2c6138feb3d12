#include "TabellenUebernahme.h"

#include "FieldValue.h"
#include "Quelltabelle.h"
#include "SqliteConnection.h"
#include "StorageConventions.h"
#include "Table.h"

#include <QFile>
#include <QFileInfo>

namespace paradox {

namespace {

void satzeSchreiben(Quelltabelle &quelle, const QString &datei, Uebernahmeergebnis &ergebnis)
{
    const engine::FieldDefs &felder = quelle.felder();
    QStringList spalten;
    QStringList marken;
    for (const engine::FieldDef &f : felder) {
        spalten.append(engine::quoteIdentifier(f.name));
        marken.append(QStringLiteral("?"));
    }
    auto verbindung = engine::SqliteConnection::open(datei);
    engine::WriteTransaction transaktion(*verbindung);
    engine::SqliteStatement einfuegen(verbindung->handle(),
                                      QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                          .arg(QLatin1String(engine::kDataTable), spalten.join(QLatin1String(", ")),
                                               marken.join(QLatin1String(", "))));
    for (int nummer = 0; nummer < quelle.anzahl(); ++nummer) {
        Satz satz;
        QString fehler;
        if (!quelle.satz(nummer, &satz, &fehler)) {
            ergebnis.warnungen.append(fehler);
            continue;
        }
        for (int i = 0; i < felder.size(); ++i)
            einfuegen.bind(i + 1, engine::fieldvalue::fromValue(felder.at(i), satz.werte().at(i)));
        einfuegen.step();
        einfuegen.reset();
        ++ergebnis.saetze;
    }
    transaktion.commit();
}

} // namespace

Uebernahmeergebnis TabelleUebernehmen(const QString &quellPfad, const QString &ziel)
{
    Uebernahmeergebnis ergebnis;
    Quelltabelle quelle;
    if (!quelle.oeffnen(quellPfad, &ergebnis.fehler))
        return ergebnis;
    for (const QString &feld : quelle.uebergangeneFelder())
        ergebnis.warnungen.append(QStringLiteral("%1: Feld \"%2\" enthält Binärdaten und wurde nicht übernommen.")
                                      .arg(QFileInfo(quellPfad).fileName(), feld));
    // Written beside the target first, so that a failure leaves no half table behind.
    const QString neu = ziel + QStringLiteral(".neu");
    try {
        engine::Table(neu).create(quelle.felder());
        satzeSchreiben(quelle, neu, ergebnis);
    } catch (const engine::EngineError &e) {
        engine::Table(neu).remove();
        ergebnis.saetze = 0;
        ergebnis.fehler = QStringLiteral("Die Tabelle \"%1\" konnte nicht geschrieben werden: %2").arg(ziel, e.message());
        return ergebnis;
    }
    engine::Table alt(ziel);
    if (alt.exists() && !alt.remove()) {
        engine::Table(neu).remove();
        ergebnis.saetze = 0;
        ergebnis.fehler = QStringLiteral("Die vorhandene Tabelle \"%1\" kann nicht ersetzt werden.").arg(ziel);
        return ergebnis;
    }
    if (!QFile::rename(neu, ziel)) {
        engine::Table(neu).remove();
        ergebnis.saetze = 0;
        ergebnis.fehler = QStringLiteral("Die Tabelle \"%1\" konnte nicht geschrieben werden.").arg(ziel);
        return ergebnis;
    }
    const QStringList schluessel = quelle.schluessel();
    if (!schluessel.isEmpty()) {
        try {
            engine::Table(ziel).addPrimaryKey(schluessel.join(QLatin1Char(';')));
        } catch (const engine::EngineError &e) {
            ergebnis.warnungen.append(QStringLiteral("%1: Primärschlüssel nicht gesetzt: %2")
                                          .arg(QFileInfo(ziel).fileName(), e.message()));
        }
    }
    ergebnis.ok = true;
    return ergebnis;
}

} // namespace paradox
