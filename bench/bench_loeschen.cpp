// Times the delete of one address with many sub-records and notes through the data module:
// one transaction over the table files, set operations on each. Prints rows per second.
#include "DM1.h"
#include "Schema.h"

#include "DataSet.h"
#include "TableGroup.h"
#include "UserInteraction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kTeile = 20000;

QString adresseMitTeilen(const QString &ordner)
{
    DatenbankTabellenAnlegen(ordner, QStringLiteral("bench"));
    const QString id = QStringLiteral("7390000000000010");
    engine::TableGroup fuellen(ordner + QStringLiteral("bench.db"));
    fuellen.attach(QStringLiteral("u"), ordner + QStringLiteral("bench_unter.db"));
    fuellen.attach(QStringLiteral("n"), ordner + QStringLiteral("bench_notizen.db"));
    fuellen.begin();
    fuellen.exec(QStringLiteral("INSERT INTO main.daten (ID_0, Name, Suchfeld, Satztyp) VALUES (?, 'Grosz', 'Grosz', 'H')"), {id});
    for (int i = 0; i < kTeile; ++i) {
        const QString teil = QStringLiteral("73901%1").arg(i, 11, 10, QLatin1Char('0'));
        fuellen.exec(QStringLiteral("INSERT INTO u.daten (ID_1, Datum, Bezeichnung, ID_A, ID_0, ID_U) "
                                    "VALUES (?, '1900-01-01 00:00:00', ?, ?, ?, 'W')"),
                     {id, QStringLiteral("Teil %1").arg(i), id, teil});
        fuellen.exec(QStringLiteral("INSERT INTO n.daten (ID_1, Bezeichnung, ID_0, ID_U, Notizen) VALUES (?, ?, ?, 'N', 'Notiz')"),
                     {id, QStringLiteral("Notiz %1").arg(i), QStringLiteral("73902%1").arg(i, 11, 10, QLatin1Char('0'))});
    }
    fuellen.commit();
    return id;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    platform::ScriptedInteraction antworten;
    platform::setUserInteraction(&antworten);
    QTemporaryDir dir;
    const QString ordner = dir.path() + QStringLiteral("/bench/");
    std::printf("Erzeuge eine Adresse mit %d Unterdatensaetzen und %d Notizen ...\n", kTeile, kTeile);
    const QString id = adresseMitTeilen(ordner);

    TDM dm;
    dm.setAktuelleDatenbank(ordner, QStringLiteral("bench.db"));
    dm.TableOpen(false);
    if (!dm.AlleOpen() || !dm.Table1->locate(QStringLiteral("ID_0"), id)) {
        std::printf("Die Datenbank konnte nicht geoeffnet werden.\n");
        return 1;
    }
    dm.ScrollEnde();
    QElapsedTimer uhr;
    uhr.start();
    const bool geloescht = dm.Loeschen(*dm.Table1);
    const double ms = uhr.nsecsElapsed() / 1e6;
    const int zeilen = 2 * kTeile + 1;
    std::printf("Loeschen mit Kaskade: %s, %d Zeilen in %.0f ms, %.0f Zeilen/s (Ziel: tausende je Sekunde)\n",
                geloescht ? "ok" : "FEHLGESCHLAGEN", zeilen, ms, zeilen / (ms / 1000.0));
    dm.TabellenClose();
    platform::setUserInteraction(nullptr);
    return geloescht ? 0 : 1;
}
