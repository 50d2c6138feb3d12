// Times the quick search in select mode and the list run on 100 000 addresses, against the
// same statement run directly on SQLite, and the quick search through the trigram index on
// 100 000 and 1 000 000 addresses (rows compared with the statement's own), and the first search at
// 1 000 000 while the index is still being built beside it.
//
//   bench_suche [ANZAHL_GROSS]     (default 1000000)

#include "Adressgenerator.h"

#include "BatchCopy.h"
#include "Abfragen.h"
#include "DM1.h"
#include "DataSet.h"
#include "Listenlauf.h"
#include "SqlTranslator.h"
#include "Suchindex.h"
#include "Table.h"
#include "UserInteraction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Rows straight into the main table file in one transaction, Suchfeld as the record rules
// build it ("Name Vorname Ort KundenNr"): the rules are not what is timed.
bool fuellen(const QString &pfad, int anzahl)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(pfad.toUtf8().constData(), &db) != SQLITE_OK)
        return false;
    engine::prepareSqlConnection(db); // the sort indexes call the engine's functions
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO daten (ID_0, KundenNr, Anrede, VorName, Name, Ort, PLZ, Suchfeld, Satztyp, Filtertyp)"
                       " VALUES (?,?,?,?,?,?,?,?,'H','')",
                       -1, &st, nullptr);
    bench::Adressgenerator gen;
    bool ok = st != nullptr;
    for (int i = 0; i < anzahl && ok; ++i) {
        const bench::Adresse a = gen.naechste();
        const QString nr = QString::number(20000 + i);
        const QStringList werte = {QStringLiteral("S%1").arg(i, 15, 10, QLatin1Char('0')), nr, a.anrede(), a.vorname,
                                   a.name, a.ort, a.plz,
                                   a.name + QLatin1Char(' ') + a.vorname + QLatin1Char(' ') + a.ort + QLatin1Char(' ') + nr};
        for (int c = 0; c < werte.size(); ++c) {
            const QByteArray t = werte.at(c).toUtf8();
            sqlite3_bind_text(st, c + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ok;
}

// Median of five runs in milliseconds.
double median(const std::function<void()> &lauf)
{
    std::vector<double> zeiten;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        lauf();
        zeiten.push_back(uhr.nsecsElapsed() / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[2];
}

// The quick-search statement run directly on SQLite with the engine's functions and order.
int direkt(const QString &pfad, const QString &muster)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(pfad.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    engine::prepareSqlConnection(db);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT ID_0, Satztyp, Filtertyp, Suchfeld FROM daten WHERE lower(Suchfeld) LIKE ?"
                       " ORDER BY Suchfeld COLLATE DEUTSCH",
                       -1, &st, nullptr);
    const QByteArray m = muster.toUtf8();
    sqlite3_bind_text(st, 1, m.constData(), int(m.size()), SQLITE_TRANSIENT);
    int zeilen = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < 4; ++c)
            sqlite3_column_text(st, c);
        ++zeilen;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return zeilen;
}

QStringList ids(const TDM &dm)
{
    const engine::DataSet &l = *dm.Table_Liste;
    QStringList r;
    for (int z = 0; z < l.recordCount(); ++z)
        r << l.stringAt(z, 0);
    return r;
}

struct Datenbank {
    QTemporaryDir dir;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<Listenlauf> lauf;

    bool anlegen(int anzahl)
    {
        {
            TDM neu;
            if (!neu.Neu(dir.path() + QStringLiteral("/"), QStringLiteral("adr"))) {
                std::fprintf(stderr, "Die Datenbank konnte nicht angelegt werden.\n");
                return false;
            }
            if (!fuellen(neu.datenbankOrdner() + neu.datenbankDatei(), anzahl)) {
                std::fprintf(stderr, "Die Adressen konnten nicht geschrieben werden.\n");
                return false;
            }
        }
        dm = std::make_unique<TDM>();
        dm->setAktuelleDatenbank(dir.path() + QStringLiteral("/adr/"), QStringLiteral("adr.db"));
        dm->TableOpen();
        lauf = std::make_unique<Listenlauf>(*dm);
        return dm->AlleOpen();
    }
    QString pfad() const { return dm->datenbankOrdner() + dm->datenbankDatei(); }
};

bool indexVergleich(Datenbank &d, const char *text, double &mitIndex, double &ohneIndex, int &zeilen)
{
    const QString t = QString::fromUtf8(text);
    d.lauf->setSuchindex(false);
    ohneIndex = median([&] { d.lauf->Schnellsuche(t, false); });
    const QStringList erwartet = ids(*d.dm);
    d.lauf->setSuchindex(true);
    d.lauf->Schnellsuche(t, false);
    d.lauf->suchindexAbwarten();
    mitIndex = median([&] { d.lauf->Schnellsuche(t, false); });
    zeilen = int(erwartet.size());
    return d.lauf->letzteUeberIndex() && ids(*d.dm) == erwartet;
}

// Where the time of a run through the index goes: the index's candidates alone.
void nurIndexergebnis(Datenbank &d, const char *text)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(d.pfad().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const QByteArray match = engine::Suchindex::matchAusdruck(QStringLiteral("%%1%").arg(QString::fromUtf8(text))).toUtf8();
    int kandidaten = 0;
    const double zeit = median([&] {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM suchindex_suchfeld WHERE suchindex_suchfeld MATCH ?", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, match.constData(), int(match.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW)
            kandidaten = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    });
    sqlite3_close(db);
    // The set-based copy of the narrowed statement into a list file, without the window's list.
    const QString sql = SchnellsucheSql(d.lauf->kontext(), QString::fromUtf8(text), false).join(QLatin1Char('\n'));
    const QString muster = QStringLiteral("%%1%").arg(QString::fromUtf8(text));
    const double kopie = median([&] {
        engine::BatchCopy::copyQuery(d.dm->datenbankOrdner(), sql, d.dir.path(), QStringLiteral("probe.db"),
                                     engine::BatchCopy::Mode::Create, {},
                                     engine::Suchindex::eingrenzung(QStringLiteral("Suchfeld"), muster));
    });
    std::printf("  davon Suchindex-Kandidaten allein (\"%s\", %d): %.1f ms, Kopie in eine Listentabelle allein %.1f ms\n", text,
                kandidaten, zeit, kopie);
}

// The window's first search while the index is still being built: the statement over the
// whole table, the build going on beside it.
void sucheWaehrendAufbau(Datenbank &d, const char *text)
{
    d.lauf->setSuchindex(true);
    QElapsedTimer uhr;
    uhr.start();
    d.lauf->Schnellsuche(QString::fromUtf8(text), false);
    const double erste = uhr.nsecsElapsed() / 1e6;
    const bool ueberIndex = d.lauf->letzteUeberIndex();
    const int prozent = d.lauf->suchindexProzent();
    d.lauf->suchindexAbwarten();
    std::printf("Erste Schnellsuche \"%s\" beim Aufbau des Suchindex: %.1f ms (%s, Aufbau bei %d %%), Aufbau im Hintergrund fertig nach %.0f ms\n",
                text, erste, ueberIndex ? "ueber den Index" : "ohne Index", prozent, uhr.nsecsElapsed() / 1e6);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    platform::ScriptedInteraction fragen;
    platform::setUserInteraction(&fragen);
    const int gross = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000000;
    bool fehler = false;
    const auto abbruch = [&fragen] {
        for (const auto &f : fragen.asked())
            std::fprintf(stderr, "%s\n", qPrintable(f.text));
        return 1;
    };

    Datenbank klein;
    std::printf("Erzeuge 100000 Adressen ...\n");
    if (!klein.anlegen(100000))
        return abbruch();
    const char *texte[] = {"köln", "weber anna"};
    for (const char *text : texte) {
        const QString muster = QLatin1Char('%') + QString::fromUtf8(text) + QLatin1Char('%');
        int zeilen = 0;
        klein.lauf->setSuchindex(false);
        const double wir = median([&] { klein.lauf->Schnellsuche(QString::fromUtf8(text), false); });
        const double sqlite = median([&] { zeilen = direkt(klein.pfad(), muster); });
        std::printf("Schnellsuche SELECT \"%s\" (%d Treffer): %.1f ms, direkt SQLite %.1f ms, Verhaeltnis %.2f (Ziel < 100 ms, <= 1,5)\n",
                    text, zeilen, wir, sqlite, wir / sqlite);
        // The set-based copy alone, without the window's list around it.
        const QString sql = SchnellsucheSql(klein.lauf->kontext(), QString::fromUtf8(text), false).join(QLatin1Char('\n'));
        const double kopie = median([&] {
            engine::BatchCopy::copyQuery(klein.dm->datenbankOrdner(), sql, klein.dir.path(), QStringLiteral("probe.db"));
        });
        std::printf("  davon Kopie in eine Listentabelle allein %.1f ms\n", kopie);
        fehler = fehler || klein.dm->Table_Liste->recordCount() != zeilen;
    }

    // Appending a result of 100 000 rows to the list table.
    klein.lauf->FilterAUS();
    klein.lauf->ausfuehren(SchnellsucheSql(klein.lauf->kontext(), QStringLiteral("*"), false), QStringLiteral("*"));
    klein.lauf->anhaengen = true;
    QElapsedTimer uhr;
    uhr.start();
    klein.lauf->ausfuehren(SchnellsucheSql(klein.lauf->kontext(), QStringLiteral("*"), false), QStringLiteral("*"));
    const double anhaengen = uhr.nsecsElapsed() / 1e6;
    klein.lauf->anhaengen = false;
    std::printf("Liste anhaengen (%d Zeilen dazu, danach %d): %.1f ms (Ziel < 1000 ms)\n", 100001,
                klein.dm->Table_Liste->recordCount(), anhaengen);

    for (const char *text : texte) {
        double mit = 0, ohne = 0;
        int zeilen = 0;
        const bool gleich = indexVergleich(klein, text, mit, ohne, zeilen);
        std::printf("Suchindex 100000 \"%s\" (%d Treffer): %.1f ms, ohne Index %.1f ms, Verhaeltnis %.2f, Zeilen %s\n", text,
                    zeilen, mit, ohne, mit / ohne, gleich ? "gleich" : "VERSCHIEDEN");
        fehler = fehler || !gleich;
    }

    Datenbank gr;
    std::printf("Erzeuge %d Adressen ...\n", gross);
    if (!gr.anlegen(gross))
        return abbruch();
    sucheWaehrendAufbau(gr, "weber anna");
    for (const char *text : texte) {
        double mit = 0, ohne = 0;
        int zeilen = 0;
        const bool gleich = indexVergleich(gr, text, mit, ohne, zeilen);
        std::printf("Suchindex %d \"%s\" (%d Treffer): %.1f ms (Ziel < 20 ms), ohne Index %.1f ms, Verhaeltnis %.2f, Zeilen %s\n",
                    gross, text, zeilen, mit, ohne, mit / ohne, gleich ? "gleich" : "VERSCHIEDEN");
        fehler = fehler || !gleich;
    }
    for (const char *text : texte)
        nurIndexergebnis(gr, text);
    return fehler ? 1 : 0;
}
