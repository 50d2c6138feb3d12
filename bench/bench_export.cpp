// Times the spreadsheet export of 100 000 addresses (list copied into the work table, then the
// tab-separated text written) against a plain SQLite ".mode csv" export of the same rows with
// the same fields, in the same run.
#include "Adressgenerator.h"
#include "DM1.h"
#include "DataSet.h"
#include "Exportschreiber.h"
#include "M_Export.h"
#include "Schema.h"
#include "UserInteraction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <functional>
#include <sqlite3.h>

namespace {

constexpr int kAdressen = 100000;

// 100 000 addresses written straight into the main table of a fresh database.
void fuellen(const QString &tabelle)
{
    sqlite3 *db = nullptr;
    sqlite3_open(tabelle.toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO daten (ID_0, KundenNr, Anrede, VorName, Name, Strasse, PLZ, Ort, Staat, Telefon, "
                       "Email, Notizen, Suchfeld, Satztyp, Beziehung, Geschlecht, Erstellt, Geaendert) "
                       "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,'H','G',?,'2024-05-17 10:00:00','2024-05-17 10:00:00')",
                       -1, &insert, nullptr);
    bench::Adressgenerator generator;
    for (int i = 0; i < kAdressen; ++i) {
        const bench::Adresse a = generator.naechste();
        const QStringList werte = {QStringLiteral("2024%1").arg(i, 12, 10, QLatin1Char('0')),
                                   QString::number(10000 + i), a.anrede(), a.vorname, a.name, a.strasse, a.plz, a.ort,
                                   QStringLiteral("Deutschland"), QStringLiteral("0341 %1").arg(100000 + i),
                                   a.vorname.toLower() + QStringLiteral("@example.org"),
                                   i % 5 == 0 ? QStringLiteral("Rückruf erbeten\r\nbis Freitag") : QString(),
                                   a.name + u' ' + a.vorname + u' ' + a.ort, a.frau ? QStringLiteral("W") : QStringLiteral("M")};
        for (int c = 0; c < werte.size(); ++c) {
            const QByteArray utf8 = werte.at(c).toUtf8();
            if (utf8.isEmpty())
                sqlite3_bind_null(insert, c + 1);
            else
                sqlite3_bind_text(insert, c + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Processor time of this process in ms: on a loaded machine it tells what the work costs
// apart from waiting for a core.
double cpuMs()
{
    return std::clock() * 1000.0 / CLOCKS_PER_SEC;
}

double letzteCpuMs = 0;

double zeitMs(const std::function<void()> &arbeit)
{
    QElapsedTimer uhr;
    const double cpu = cpuMs();
    uhr.start();
    arbeit();
    letzteCpuMs = cpuMs() - cpu;
    return uhr.nsecsElapsed() / 1e6;
}

qint64 dateigroesse(const QString &pfad)
{
    return QFileInfo(pfad).size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    platform::ScriptedInteraction antworten;
    platform::setUserInteraction(&antworten);
    QTemporaryDir tmp;
    const QString ordner = tmp.path() + QStringLiteral("/adr/");
    DatenbankTabellenAnlegen(ordner, QStringLiteral("adr"));
    std::printf("Erzeuge %d Adressen ...\n", kAdressen);
    fuellen(ordner + QStringLiteral("adr.db"));

    TDM dm;
    dm.setAktuelleDatenbank(ordner, QStringLiteral("adr.db"));
    dm.TableOpen(false);
    if (!dm.AlleOpen() || dm.Table_Liste->recordCount() != kAdressen) {
        std::printf("FEHLER: Datenbank nicht geoeffnet (%s)\n", qPrintable(antworten.messageTexts().join(u' ')));
        return 1;
    }
    const QString arbeit = tmp.path() + QStringLiteral("/export.db");
    const QString text = tmp.path() + QStringLiteral("/export.txt");
    Schreibregel regel; // tab-separated, as the spreadsheet export by default

    QStringList felder;
    for (int i = 0; i < 3; ++i) {
        int kopiert = 0;
        Schreibergebnis ergebnis;
        const double kopieMs = zeitMs([&] { kopiert = ListenExport(dm, arbeit); });
        const double kopieCpu = letzteCpuMs;
        engine::DataSet tabelle(tmp.path() + u'/', QStringLiteral("export.db"));
        const double schreibMs = zeitMs([&] { ergebnis = ExportSchreiben(tabelle, text, regel); });
        const double schreibCpu = letzteCpuMs;
        if (felder.isEmpty()) {
            for (const int f : ExportierteFelder(tabelle))
                felder.append(engine::FieldDef(tabelle.fieldDefs().at(f)).name);
        }
        tabelle.close();

        // The same rows and fields, exported by SQLite itself.
        const QString csv = tmp.path() + QStringLiteral("/sqlite.csv");
        const QString sql = QStringLiteral(".mode csv\n.headers on\n.output %1\nSELECT %2 FROM daten WHERE Satztyp > '#' "
                                           "ORDER BY Suchfeld;\n")
                                .arg(csv, felder.join(QStringLiteral(", ")));
        const double sqliteMs = zeitMs([&] {
            QProcess sqlite;
            sqlite.start(QStringLiteral("sqlite3"), {ordner + QStringLiteral("adr.db")});
            sqlite.waitForStarted();
            sqlite.write(sql.toUtf8());
            sqlite.closeWriteChannel();
            sqlite.waitForFinished(-1);
        });
        const double gesamt = kopieMs + schreibMs;
        std::printf("Lauf %d: %d Adressen, %d Felder, sqlite3 .mode csv %.0f ms (%.1f MB)\n"
                    "  Datei schreiben (Arbeitstabelle -> export.txt): %.0f ms = %.0f Saetze/s (Ziel >= 100000), "
                    "Verhaeltnis zu sqlite3 %.2f (%.1f MB)\n"
                    "  ganzer Befehl (Liste in Arbeitstabelle %.0f ms + Datei): %.0f ms = %.0f Saetze/s, "
                    "Verhaeltnis zu sqlite3 %.2f\n",
                    i + 1, kopiert, int(felder.size()), sqliteMs, dateigroesse(csv) / 1048576.0, schreibMs,
                    ergebnis.saetze / (schreibMs / 1000.0), schreibMs / sqliteMs, dateigroesse(text) / 1048576.0, kopieMs,
                    gesamt, ergebnis.saetze / (gesamt / 1000.0), gesamt / sqliteMs);
        std::printf("  Prozessorzeit: Liste in Arbeitstabelle %.0f ms, Datei %.0f ms, zusammen %.0f ms = %.0f Saetze/s\n",
                    kopieCpu, schreibCpu, kopieCpu + schreibCpu, ergebnis.saetze / ((kopieCpu + schreibCpu) / 1000.0));
        if (kopiert != kAdressen || ergebnis.saetze != kAdressen)
            std::printf("  FEHLER: %d kopiert, %d geschrieben\n", kopiert, ergebnis.saetze);
    }
    dm.TabellenClose();
    platform::setUserInteraction(nullptr);
    return 0;
}
