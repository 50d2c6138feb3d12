// Times the address manager's main window on 100 000 addresses: opening the database with
// the window, stepping to the next record as the navigator does, and jumps through the
// page-15 grid and the result list.
#include "Adressgenerator.h"
#include "DM1.h"
#include "DataSet.h"
#include "SqlTranslator.h"
#include "TFormMR.h"
#include "Table.h"
#include "UserInteraction.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <functional>
#include <memory>
#include <sqlite3.h>

namespace {

constexpr int kRecords = 100000;
constexpr int kSchritte = 1000;
constexpr int kSpruenge = 200;
constexpr int kSprungweite = 500;

QByteArray ms(double wert)
{
    return QByteArray::number(wert, 'f', 2).replace('.', ',');
}

void zeile(const char *was, double gesamtMs, int anzahl)
{
    std::printf("%s: gesamt %s ms, Schritt: %s ms (%d Schritte)\n", was, ms(gesamtMs).constData(),
                ms(gesamtMs / anzahl).constData(), anzahl);
}

// Rows straight into the main table file in one transaction: the record rules are not what is timed.
bool adressenEinfuegen(const QString &ordner, const QString &datei)
{
    const engine::Table table(ordner, datei);
    sqlite3 *db = nullptr;
    if (sqlite3_open(table.filePath().toUtf8().constData(), &db) != SQLITE_OK)
        return false;
    engine::prepareSqlConnection(db); // the sort indexes call the engine's functions
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *insert = nullptr;
    const char *sql = "INSERT INTO daten (ID_0, KundenNr, Anrede, VorName, Name, Strasse, PLZ, Ort, Staat, Suchfeld,"
                      " Geschlecht, Satztyp, Erstellt, Geaendert) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
    if (sqlite3_prepare_v2(db, sql, -1, &insert, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    bench::Adressgenerator generator;
    bool ok = true;
    for (int i = 0; i < kRecords && ok; ++i) {
        const bench::Adresse a = generator.naechste();
        const QString zeit = QStringLiteral("2024-05-17 10:%1:00").arg(i % 60, 2, 10, QLatin1Char('0'));
        const QStringList werte = {QStringLiteral("B%1").arg(i, 15, 10, QLatin1Char('0')),
                                   QString::number(10000 + i), a.anrede(), a.vorname, a.name, a.strasse, a.plz, a.ort,
                                   QStringLiteral("Deutschland"),
                                   a.name + QStringLiteral(", ") + a.vorname + QLatin1Char(' ') + a.ort,
                                   a.frau ? QStringLiteral("W") : QStringLiteral("M"), QStringLiteral("H"), zeit, zeit};
        for (int c = 0; c < werte.size(); ++c) {
            const QByteArray utf8 = werte.at(c).toUtf8();
            sqlite3_bind_text(insert, c + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    if (!ok)
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    sqlite3_finalize(insert);
    sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ok;
}

// What the window does once the user stops: the detail views catch up.
void folgen(TDM &dm)
{
    if (dm.scrollPausiert())
        dm.ScrollEnde();
    QCoreApplication::processEvents();
}

// Clicks a grid row the way the user does, after scrolling it into view.
void zeileKlicken(QTableView &gitter, int zeile)
{
    int spalte = 0;
    while (gitter.isColumnHidden(spalte))
        ++spalte; // the result list shows only its search column
    const QModelIndex index = gitter.model()->index(zeile, spalte);
    gitter.scrollTo(index);
    QTest::mouseClick(gitter.viewport(), Qt::LeftButton, {}, gitter.visualRect(index).center());
}

double spruenge(TDM &dm, QTableView &gitter, int &fehler, const std::function<int()> &position)
{
    const int zeilen = gitter.model()->rowCount();
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < kSpruenge; ++i) {
        const int ziel = (position() - 1 + kSprungweite) % zeilen;
        zeileKlicken(gitter, ziel);
        folgen(dm);
        if (position() != ziel + 1)
            ++fehler;
    }
    return uhr.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ScriptedInteraction fragen;
    platform::setUserInteraction(&fragen);

    QTemporaryDir dir;
    QString ordner, datei;
    {
        TDM anlegen;
        if (!anlegen.Neu(dir.path() + QStringLiteral("/"), QStringLiteral("adr"))) {
            std::fprintf(stderr, "Datenbank konnte nicht angelegt werden\n");
            return 1;
        }
        ordner = anlegen.datenbankOrdner();
        datei = anlegen.datenbankDatei();
    }
    std::printf("Erzeuge %d Adressen ...\n", kRecords);
    if (!adressenEinfuegen(ordner, datei))
        return 1;

    // Opening: the data module with every check, then the window on page 1.
    QElapsedTimer uhr;
    uhr.start();
    TDM dm;
    dm.setAktuelleDatenbank(ordner, datei);
    dm.TableOpen();
    auto fenster = std::make_unique<TFormMR>(dm);
    fenster->resize(1200, 800);
    fenster->show();
    fenster->seiteAnzeigen(1);
    folgen(dm);
    const double oeffnen = uhr.nsecsElapsed() / 1e6;
    const int saetze = dm.Table1->recordCount();
    std::printf("Oeffnen (%d Saetze, Datenmodul und Fenster): %s ms\n", saetze, ms(oeffnen).constData());
    if (saetze < kRecords) {
        std::fprintf(stderr, "FEHLER: nur %d Saetze geoeffnet\n", saetze);
        return 1;
    }

    // Next record through the navigator: the click runs the page check and the refresh.
    auto *weiter = fenster->findChild<QToolButton *>(QStringLiteral("NavNaechster"));
    dm.Table1->first();
    folgen(dm);
    const int start = dm.Table1->recordNumber();
    uhr.restart();
    for (int i = 0; i < kSchritte; ++i) {
        weiter->click();
        folgen(dm);
    }
    zeile("Naechster Datensatz (Navigator)", uhr.nsecsElapsed() / 1e6, kSchritte);
    if (dm.Table1->recordNumber() != start + kSchritte)
        std::printf("  FEHLER: Satz %d statt %d erreicht\n", dm.Table1->recordNumber(), start + kSchritte);

    // Page 15: the main grid's current row moves by 500 per click.
    fenster->seiteAnzeigen(15);
    folgen(dm);
    auto *gitter = fenster->findChild<QTableView *>(QStringLiteral("DBGridHaupt"));
    int fehler = 0;
    zeile("Sprung im Gitter der Seite 15 (+500 Zeilen)",
          spruenge(dm, *gitter, fehler, [&] { return dm.Table1->recordNumber(); }), kSpruenge);

    // The result list on the left, from page 1.
    fenster->seiteAnzeigen(1);
    folgen(dm);
    auto *liste = fenster->findChild<QTableView *>(QStringLiteral("DBGrid1"));
    zeile("Sprung in der Ergebnisliste (+500 Zeilen)",
          spruenge(dm, *liste, fehler, [&] { return dm.Table_Liste->recordNumber(); }), kSpruenge);
    if (dm.Table1->asString(QStringLiteral("ID_0")) != dm.Table_Liste->asString(QStringLiteral("ID_0")))
        std::printf("  FEHLER: der Hauptsatz folgt der Ergebnisliste nicht\n");
    if (fehler)
        std::printf("  FEHLER: %d Spruenge landeten nicht auf der geklickten Zeile\n", fehler);

    fenster.reset();
    platform::setUserInteraction(nullptr);
    return 0;
}
