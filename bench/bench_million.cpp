// The suite at 1 000 000 addresses and 1 250 000 sub-records, side by side with SQLite in the
// same run: German order, full reads, batch statements, a short statement, the list run,
// opening the main window, memory and the full scroll. Every figure is printed with its ratio
// (or its absolute goal) and whether the goal is met.
//
// The database is built once and kept in the build folder ("daten_1m" beside this program).
// Not run by ctest: build it in a release build folder and start it by hand.
#include "Adressgenerator.h"
#include "DM1.h"
#include "DataSet.h"
#include "Query.h"
#if __has_include("QueryCursor.h")
#include "QueryCursor.h"
#define HAT_VORWAERTSLESER 1
#endif
#include "Schema.h"
#include "SqlTranslator.h"
#include "TFormMR.h"
#include "Table.h"
#include "UserInteraction.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <sqlite3.h>

namespace {

constexpr int kAdressen = 1000000;
constexpr int kEinfuegungen = 100000;
// Bump when the generated data change, so the cached database is built anew.
constexpr const char *kDatenStand = "7";

QString g_programme; // folder of merul (the suite's bin folder)

// --- figures ---------------------------------------------------------------------------

struct Zeile {
    QString aufgabe;
    double suite = 0;  // ms, or MB for memory; negative when it could not be measured
    double sqlite = 0; // ms; 0 when the goal is absolute
    double ziel = 0;   // ratio, or absolute ms / MB
    QString einheit;   // "ms" or "MB"
};

// A row with a negative goal is shown for comparison only.
bool nurHinweis(const Zeile &z) { return z.ziel < 0; }

bool erreicht(const Zeile &z)
{
    if (nurHinweis(z))
        return true;
    if (z.suite < 0 || z.sqlite < 0)
        return false;
    return (z.sqlite > 0 ? z.suite / z.sqlite : z.suite) <= z.ziel;
}
QList<Zeile> g_zeilen;

void festhalten(const Zeile &z)
{
    g_zeilen << z;
    const bool verhaeltnis = z.sqlite > 0;
    const double wert = verhaeltnis ? z.suite / z.sqlite : z.suite;
    std::printf("  %s: Suite %.1f %s%s -> %s\n", qPrintable(z.aufgabe), z.suite, qPrintable(z.einheit),
                verhaeltnis ? qPrintable(QStringLiteral(", SQLite %1 ms, Verhaeltnis %2").arg(z.sqlite, 0, 'f', 1).arg(wert, 0, 'f', 2))
                            : "",
                nurHinweis(z) ? "zum Vergleich" : erreicht(z) ? "Ziel erreicht" : z.suite < 0 ? "nicht gemessen" : "Ziel verfehlt");
    std::fflush(stdout);
}

void tabelleDrucken()
{
    std::printf("\n%-58s %12s %12s %11s %9s  %s\n", "Aufgabe", "Suite", "SQLite", "Verhaeltnis", "Ziel", "erreicht");
    for (const Zeile &z : std::as_const(g_zeilen)) {
        const bool verhaeltnis = z.sqlite > 0;
        const double wert = verhaeltnis ? z.suite / z.sqlite : z.suite;
        const QString suite = QStringLiteral("%1 %2").arg(z.suite, 0, 'f', 1).arg(z.einheit);
        const QString sqlite = verhaeltnis ? QStringLiteral("%1 ms").arg(z.sqlite, 0, 'f', 1) : QStringLiteral("-");
        const QString quote = verhaeltnis ? QString::number(wert, 'f', 2) : QStringLiteral("-");
        const QString ziel = nurHinweis(z) ? QStringLiteral("-")
            : verhaeltnis                  ? QStringLiteral("<= %1").arg(z.ziel, 0, 'f', 1)
                                           : QStringLiteral("< %1 %2").arg(z.ziel, 0, 'f', 0).arg(z.einheit);
        std::printf("%-58s %12s %12s %11s %9s  %s\n", qPrintable(z.aufgabe), qPrintable(suite), qPrintable(sqlite),
                    qPrintable(quote), qPrintable(ziel), nurHinweis(z) ? "-" : erreicht(z) ? "ja" : "NEIN");
    }
}

// Best of several runs, in milliseconds.
double bestes(const std::function<void()> &arbeit, int laeufe)
{
    double schnellste = 1e18;
    for (int i = 0; i < laeufe; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        arbeit();
        schnellste = qMin(schnellste, uhr.nsecsElapsed() / 1e6);
    }
    return schnellste;
}

double median(QList<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte.isEmpty() ? 0 : werte.at(werte.size() / 2);
}

long statusKb(const char *feld)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &zeile : status.readAll().split('\n')) {
        if (zeile.startsWith(feld))
            return zeile.mid(int(qstrlen(feld))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// --- the database ----------------------------------------------------------------------

struct Zufall {
    QRandomGenerator r{815};
    int zahl(int bis) { return int(r.bounded(bis)); }
};

QString zweistellig(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString zeitstempel(Zufall &z)
{
    // Spread over ten years, also into the hours the clocks are changed.
    const QDate tag = QDate(2015, 1, 1).addDays(z.zahl(3650));
    return tag.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + zweistellig(z.zahl(24)) + QLatin1Char(':')
        + zweistellig(z.zahl(60)) + QLatin1Char(':') + zweistellig(z.zahl(60));
}

QString hauptId(int i) { return QStringLiteral("20240517%1").arg(i, 8, 10, QLatin1Char('0')); }

QString emailTeil(QString text)
{
    text = text.toLower();
    text.replace(QStringLiteral("ä"), QStringLiteral("ae")).replace(QStringLiteral("ö"), QStringLiteral("oe"));
    text.replace(QStringLiteral("ü"), QStringLiteral("ue")).replace(QStringLiteral("ß"), QStringLiteral("ss"));
    return text;
}

class Einfueger
{
public:
    Einfueger(sqlite3 *db, const QStringList &spalten) : m_db(db)
    {
        QStringList marken;
        for (int i = 0; i < spalten.size(); ++i)
            marken << QStringLiteral("?");
        const QByteArray sql = QStringLiteral("INSERT INTO daten (%1) VALUES (%2)")
                                   .arg(spalten.join(QLatin1String(", ")), marken.join(QLatin1String(", ")))
                                   .toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &m_stmt, nullptr) != SQLITE_OK)
            qFatal("%s", sqlite3_errmsg(db));
    }
    ~Einfueger() { sqlite3_finalize(m_stmt); }
    void zeile(const QVariantList &werte)
    {
        for (int c = 0; c < werte.size(); ++c) {
            const QVariant &w = werte.at(c);
            if (w.isNull()) {
                sqlite3_bind_null(m_stmt, c + 1);
            } else if (w.metaType().id() == QMetaType::Int) {
                sqlite3_bind_int(m_stmt, c + 1, w.toInt());
            } else {
                const QByteArray utf8 = w.toString().toUtf8();
                sqlite3_bind_text(m_stmt, c + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(m_stmt) != SQLITE_DONE)
            qFatal("%s", sqlite3_errmsg(m_db));
        sqlite3_reset(m_stmt);
    }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

sqlite3 *oeffnenRoh(const QString &pfad)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(pfad.toUtf8().constData(), &db) != SQLITE_OK)
        qFatal("%s", sqlite3_errmsg(db));
    // The engine's functions: the files may carry indexes that use them.
    engine::prepareSqlConnection(db);
    sqlite3_exec(db, "PRAGMA cache_size=-200000", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    return db;
}

void schliessenRoh(sqlite3 *db)
{
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

const QStringList kHauptSpalten = {"ID_0", "KundenNr", "Anrede", "Titel", "VorName", "Name", "Strasse", "PLZ", "Ort",
                                   "Staat", "Telefon", "Email", "Jahrestag", "Notizen", "Suchfeld", "Filtertyp",
                                   "Beziehung", "Geschlecht", "Satztyp", "Gruppe", "Erstellt", "Geaendert",
                                   "MR_Lastschrift", "MR_Bankeinzug", "MR_Email", "MR_Handy", "MR_TA",
                                   "ID_Statistik", "ID_PF", "ID_SKey"};

QVariantList hauptsatz(int i, const bench::Adresse &a, Zufall &z)
{
    const QString kundenNr = QString::number(10000 + i);
    const QString jahrestag = z.zahl(10) < 6 ? QStringLiteral("%1.%2.%3")
                                                   .arg(zweistellig(1 + z.zahl(28)), zweistellig(1 + z.zahl(12)))
                                                   .arg(1940 + z.zahl(65))
                                             : QString();
    const int typ = z.zahl(10);
    const QVariant filtertyp = typ < 2 ? QVariant(QStringLiteral("Kunden")) : typ < 3 ? QVariant(QStringLiteral("Lieferanten")) : QVariant();
    const QString erstellt = zeitstempel(z);
    return {hauptId(i), kundenNr, a.anrede(), z.zahl(20) == 0 ? QVariant(QStringLiteral("Dr.")) : QVariant(),
            a.vorname, a.name, a.strasse, a.plz, a.ort, QStringLiteral("Deutschland"),
            QStringLiteral("0%1 %2").arg(30 + z.zahl(900)).arg(100000 + z.zahl(899999)),
            emailTeil(a.vorname) + QLatin1Char('.') + emailTeil(a.name) + QStringLiteral("@beispiel.de"),
            jahrestag.isEmpty() ? QVariant() : QVariant(jahrestag),
            z.zahl(10) == 0 ? QVariant(QStringLiteral("Rückruf erbeten")) : QVariant(),
            a.name + QLatin1Char(' ') + a.vorname + QLatin1Char(' ') + a.ort + QLatin1Char(' ') + kundenNr,
            filtertyp, z.zahl(2) ? QStringLiteral("P") : QStringLiteral("G"),
            a.frau ? QStringLiteral("W") : QStringLiteral("M"), QStringLiteral("H"),
            z.zahl(10) == 0 ? QVariant(QStringLiteral("Verein;")) : QVariant(), erstellt, zeitstempel(z),
            0, 0, z.zahl(2), z.zahl(2), 0, z.zahl(40), 0, 0};
}

void hauptTabelleFuellen(const QString &pfad)
{
    sqlite3 *db = oeffnenRoh(pfad);
    Einfueger einfuegen(db, kHauptSpalten);
    bench::Adressgenerator generator;
    Zufall z;
    for (int i = 0; i < kAdressen; ++i) {
        einfuegen.zeile(hauptsatz(i, generator.naechste(), z));
        if (i == kAdressen / 2) {
            // The control record sits among the addresses, as in a database in use.
            QVariantList steuer(kHauptSpalten.size());
            steuer[0] = QStringLiteral("2024051699999999");
            steuer[5] = QStringLiteral("~");
            steuer[kHauptSpalten.indexOf(QStringLiteral("Satztyp"))] = QStringLiteral("#");
            einfuegen.zeile(steuer);
        }
    }
    schliessenRoh(db);
}

void unterTabelleFuellen(const QString &pfad)
{
    sqlite3 *db = oeffnenRoh(pfad);
    Einfueger einfuegen(db, {"ID_1", "Datum", "Bezeichnung", "ID_A", "ID_0", "ID_U", "Wert", "Telefon", "Erstellt",
                             "Geaendert", "ID_SKey"});
    Zufall z;
    static const char *seiten = "WJPKOFB";
    static const char *bezeichnungen[] = {"Weitere Adresse", "Arbeitsstelle", "Tochter", "Ansprechpartner",
                                          "Sportverein", "Girokonto", "Telefonat"};
    int nummer = 0;
    for (int i = 0; i < kAdressen; ++i) {
        const int anzahl = i % 4 == 0 ? 2 : 1;
        for (int n = 0; n < anzahl; ++n) {
            const int seite = z.zahl(7);
            const QString zeit = zeitstempel(z);
            einfuegen.zeile({hauptId(i), zeit, QString::fromUtf8(bezeichnungen[seite]),
                             seite == 2 ? QVariant(hauptId(z.zahl(kAdressen))) : QVariant(),
                             QStringLiteral("30240517%1").arg(nummer++, 8, 10, QLatin1Char('0')),
                             QString(QLatin1Char(seiten[seite])), QStringLiteral("Eintrag %1").arg(n + 1),
                             QStringLiteral("0%1 %2").arg(30 + z.zahl(900)).arg(100000 + z.zahl(899999)), zeit, zeit, 0});
        }
    }
    schliessenRoh(db);
}

// The database folder; built the first time and kept beside the program.
QString datenbankBereitstellen()
{
    const QString ordner = QCoreApplication::applicationDirPath() + QStringLiteral("/daten_1m/adressen/");
    const QString marke = ordner + QStringLiteral("stand.txt");
    QFile stand(marke);
    if (stand.open(QIODevice::ReadOnly) && stand.readAll().trimmed() == kDatenStand)
        return ordner;
    stand.close();
    QDir(ordner).removeRecursively();
    QDir().mkpath(ordner);
    std::printf("Erzeuge %d Adressen und %d Untersaetze (einmalig) ...\n", kAdressen, kAdressen + kAdressen / 4);
    std::fflush(stdout);
    QElapsedTimer uhr;
    uhr.start();
    DatenbankTabellenAnlegen(ordner, QStringLiteral("adressen"));
    hauptTabelleFuellen(ordner + QStringLiteral("adressen.db"));
    unterTabelleFuellen(ordner + QStringLiteral("adressen_unter.db"));
    {
        // One open through the data module: what it adds to a database it finds, it adds now.
        TDM dm;
        dm.setAktuelleDatenbank(ordner, QStringLiteral("adressen.db"));
        dm.TableOpen();
        dm.TabellenClose();
    }
    std::printf("  fertig nach %.1f s\n", uhr.nsecsElapsed() / 1e9);
    stand.open(QIODevice::WriteOnly);
    stand.write(kDatenStand);
    return ordner;
}

// --- in-process figures ----------------------------------------------------------------

// Steps through a statement reading every column as text, as a program showing rows would.
qint64 direktLesen(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        qFatal("%s", sqlite3_errmsg(db));
    qint64 zeichen = 0;
    const int spalten = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < spalten; ++c) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
            zeichen += QString::fromUtf8(text, sqlite3_column_bytes(stmt, c)).size();
        }
    }
    sqlite3_finalize(stmt);
    return zeichen;
}

qint64 suiteLesen(const QString &ordner, const QString &sql, int hoechstens);

// Every row once, front to back, as the command line and the copies read a whole result
// (before the forward reader existed, through the query's data set).
qint64 suiteVorwaerts(const QString &ordner, const QString &sql)
{
#ifndef HAT_VORWAERTSLESER
    return suiteLesen(ordner, sql, kAdressen + 1);
#else
    engine::QueryCursor zeilen(ordner, sql);
    qint64 zeichen = 0;
    while (zeilen.next()) {
        for (int c = 0; c < zeilen.columnCount(); ++c)
            zeichen += zeilen.text(c).size();
    }
    return zeichen;
#endif
}

// The first rows of a result as a window shows them: the query's data set.
qint64 suiteLesen(const QString &ordner, const QString &sql, int hoechstens)
{
    engine::Query abfrage(ordner);
    abfrage.setSql(sql);
    abfrage.open();
    const QStringList felder = abfrage.fieldNames();
    qint64 zeichen = 0;
    int n = 0;
    for (abfrage.first(); !abfrage.eof() && n < hoechstens; abfrage.next(), ++n) {
        for (const QString &feld : felder)
            zeichen += abfrage.asString(feld).size();
    }
    return zeichen;
}

void sortierung(const QString &ordner)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2((ordner + QStringLiteral("adressen.db")).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    struct Fall {
        const char *aufgabe, *suite, *sqlite;
        int zeilen;
        double ziel;
    };
    const Fall faelle[] = {
        {"Deutsche Sortierung Name, VorName: erste 50 Zeilen",
         "SELECT * FROM \"adressen.db\" H ORDER BY H.Name, H.VorName",
         "SELECT * FROM daten ORDER BY Name, VorName LIMIT 50", 50, 2.0},
        {"Deutsche Sortierung Name, VorName: alle Zeilen",
         "SELECT H.ID_0, H.Name, H.VorName, H.Ort FROM \"adressen.db\" H ORDER BY H.Name, H.VorName",
         "SELECT ID_0, Name, VorName, Ort FROM daten ORDER BY Name, VorName", kAdressen + 1, 1.5},
        {"Deutsche Sortierung Ort, Strasse (ohne Index): alle Zeilen",
         "SELECT H.ID_0, H.Ort, H.Strasse FROM \"adressen.db\" H ORDER BY H.Ort, H.Strasse",
         "SELECT ID_0, Ort, Strasse FROM daten ORDER BY Ort, Strasse", kAdressen + 1, 1.5},
    };
    const int nurFall = qEnvironmentVariableIntValue("BENCH_FALL"); // 1-based, for profiling one case
    for (const Fall &f : faelle) {
        if (nurFall > 0 && &f - faelle + 1 != nurFall)
            continue;
        const bool alle = f.zeilen > kAdressen;
        const double suite = bestes([&] {
            alle ? suiteVorwaerts(ordner, QString::fromUtf8(f.suite)) : suiteLesen(ordner, QString::fromUtf8(f.suite), f.zeilen);
        }, 3);
        const double direkt = bestes([&] { direktLesen(db, f.sqlite); }, 3);
        festhalten({QString::fromUtf8(f.aufgabe), suite, direkt, f.ziel, QStringLiteral("ms")});
    }
    sqlite3_close(db);
}

void durchlauf(const QString &ordner)
{
    engine::DataSet daten(ordner, QStringLiteral("adressen.db"));
    daten.open();
    qint64 suiteZeichen = 0;
    const double suite = bestes([&] {
        suiteZeichen = 0;
        for (daten.first(); !daten.eof(); daten.next())
            suiteZeichen += daten.asString(QStringLiteral("Name")).size() + daten.asString(QStringLiteral("Ort")).size();
    }, 3);
    sqlite3 *db = nullptr;
    sqlite3_open_v2((ordner + QStringLiteral("adressen.db")).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    qint64 direktZeichen = 0;
    const double direkt = bestes([&] { direktZeichen = direktLesen(db, "SELECT Name, Ort FROM daten ORDER BY ID_0"); }, 3);
    sqlite3_close(db);
    festhalten({QStringLiteral("Durchlauf aller Saetze der Haupttabelle (2 Felder)"), suite, direkt, 1.5, QStringLiteral("ms")});
    if (suiteZeichen != direktZeichen)
        std::printf("  FEHLER: unterschiedliche Daten (%lld / %lld Zeichen)\n", suiteZeichen, direktZeichen);
}

// --- whole programs --------------------------------------------------------------------

// Runs a program with its output thrown away; milliseconds, or -1 when it failed.
double programmZeit(const QString &programm, const QStringList &argumente)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer uhr;
    uhr.start();
    p.start(programm, argumente);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    return uhr.nsecsElapsed() / 1e6;
}

QString merul() { return g_programme + QStringLiteral("/merul"); }

void vollesLesen(const QString &ordner)
{
    QList<double> suite, direkt;
    for (int i = 0; i < 2; ++i) {
        suite << programmZeit(merul(), {QStringLiteral("sql"), ordner, QStringLiteral("SELECT * FROM adressen")});
        direkt << programmZeit(QStringLiteral("sqlite3"), {ordner + QStringLiteral("adressen.db"), QStringLiteral("SELECT * FROM daten")});
    }
    festhalten({QStringLiteral("SELECT * der Haupttabelle (merul sql / sqlite3)"), *std::min_element(suite.begin(), suite.end()),
                *std::min_element(direkt.begin(), direkt.end()), 2.0, QStringLiteral("ms")});
}

void kurzeAnweisung(const QString &ordner)
{
    const QString id = hauptId(4711);
    const QString leerstart = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_leerstart");
    // Beside merul, two floors: a program with the same libraries that does nothing, and one
    // that does only the SQLite work, the table attached as merul attaches it (the best merul
    // could reach while it loads Qt Core). All four run in turn, so that a drift of the machine
    // moves every figure alike.
    const QString uebersetzt = QStringLiteral("SELECT \"H\".\"Name\", \"H\".\"Ort\" FROM t0.daten AS \"H\" WHERE \"H\".\"ID_0\" = '%1'").arg(id);
    QList<double> suite, direkt, leer, bestenfalls;
    for (int i = 0; i < 21; ++i) {
        suite << programmZeit(merul(), {QStringLiteral("sql"), ordner,
                                        QStringLiteral("SELECT H.Name, H.Ort FROM adressen H WHERE H.ID_0 = '%1'").arg(id)});
        direkt << programmZeit(QStringLiteral("sqlite3"), {ordner + QStringLiteral("adressen.db"),
                                                           QStringLiteral("SELECT Name, Ort FROM daten WHERE ID_0 = '%1'").arg(id)});
        leer << programmZeit(leerstart, {});
        bestenfalls << programmZeit(leerstart, {ordner + QStringLiteral("adressen.db"), uebersetzt});
    }
    festhalten({QStringLiteral("Eine kurze Anweisung (Programmstart, Median)"), median(suite), median(direkt), 2.0, QStringLiteral("ms")});
    festhalten({QStringLiteral("  Programm mit Qt Core ohne Arbeit (Untergrenze)"), median(leer), median(direkt), -1, QStringLiteral("ms")});
    festhalten({QStringLiteral("  Programm mit Qt Core, nur dieselbe SQLite-Arbeit"), median(bestenfalls), median(direkt), -1, QStringLiteral("ms")});
}

// The insert statements, as a user would write them for the suite; the same text runs in sqlite3.
QStringList einfuegeAnweisungen()
{
    QStringList anweisungen;
    bench::Adressgenerator generator(99);
    Zufall z;
    for (int i = 0; i < kEinfuegungen; ++i) {
        const bench::Adresse a = generator.naechste();
        const QVariantList werte = hauptsatz(i, a, z);
        QStringList spalten, literale;
        for (int c = 0; c < kHauptSpalten.size(); ++c) {
            if (werte.at(c).isNull())
                continue;
            spalten << kHauptSpalten.at(c);
            literale << (werte.at(c).metaType().id() == QMetaType::Int
                             ? werte.at(c).toString()
                             : QLatin1Char('\'') + werte.at(c).toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''));
        }
        anweisungen << QStringLiteral("INSERT INTO adressen (%1) VALUES (%2)").arg(spalten.join(QStringLiteral(", ")), literale.join(QStringLiteral(", ")));
    }
    return anweisungen;
}

bool merulKennt(const QString &text)
{
    QProcess p;
    p.start(merul(), {QStringLiteral("hilfe")});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput()).contains(text);
}

void einfuegungen()
{
    const QStringList anweisungen = einfuegeAnweisungen();
    QTemporaryDir arbeit;
    const QString datei = arbeit.filePath(QStringLiteral("einfuegen.sql"));
    {
        QFile f(datei);
        f.open(QIODevice::WriteOnly);
        f.write((anweisungen.join(QStringLiteral(";\n")) + QStringLiteral(";\n")).toUtf8());
    }
    // sqlite3 runs the same file on a plain table of the same columns with the same key.
    QList<double> suite, direkt;
    for (int lauf = 0; lauf < 3; ++lauf) {
        const QString ordner = arbeit.filePath(QStringLiteral("lauf%1/").arg(lauf));
        QDir().mkpath(ordner);
        TabelleAnlegen(ordner + QStringLiteral("adressen.db"), HaupttabelleSchema());
        const QString roh = ordner + QStringLiteral("sqlite.db");
        {
            sqlite3 *db = nullptr;
            sqlite3_open(roh.toUtf8().constData(), &db);
            QStringList spalten;
            for (const Felddefinition &f : HaupttabelleSchema().felder)
                spalten << f.name + QLatin1Char(' ') + f.typ;
            sqlite3_exec(db, QStringLiteral("CREATE TABLE adressen (%1)").arg(spalten.join(QStringLiteral(", "))).toUtf8().constData(), nullptr, nullptr, nullptr);
            sqlite3_exec(db, "CREATE UNIQUE INDEX schluessel ON adressen (ID_0)", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
        // For profiling: the file and both empty tables, kept where BENCH_EINFUEGEN_NACH says.
        const QString behalten = qEnvironmentVariable("BENCH_EINFUEGEN_NACH");
        if (lauf == 0 && !behalten.isEmpty()) {
            QDir().mkpath(behalten);
            for (const QString &kopie : {datei, ordner + QStringLiteral("adressen.db"), roh}) {
                const QString ziel = QDir(behalten).filePath(QFileInfo(kopie).fileName());
                QFile::remove(ziel);
                QFile::copy(kopie, ziel);
            }
        }
        if (merulKennt(QStringLiteral("--datei"))) {
            suite << programmZeit(merul(), {QStringLiteral("sql"), ordner, QStringLiteral("--datei"), datei});
        } else {
            // Without batch files: one multi-row statement of up to 470 rows per call, rows of
            // the same fields together.
            QMap<QString, QStringList> gruppen;
            for (const QString &anweisung : anweisungen)
                gruppen[anweisung.section(QStringLiteral(" VALUES "), 0, 0)] << anweisung.section(QStringLiteral(" VALUES "), 1);
            QElapsedTimer uhr;
            uhr.start();
            for (auto it = gruppen.cbegin(); it != gruppen.cend(); ++it) {
                for (int von = 0; von < it->size(); von += 470)
                    programmZeit(merul(), {QStringLiteral("sql"), ordner, it.key() + QStringLiteral(" VALUES ") + it->mid(von, 470).join(QStringLiteral(", "))});
            }
            suite << uhr.nsecsElapsed() / 1e6;
        }
        direkt << programmZeit(QStringLiteral("sqlite3"), {roh, QStringLiteral("BEGIN"), QStringLiteral(".read ") + datei, QStringLiteral("COMMIT")});
        engine::DataSet pruefen(ordner, QStringLiteral("adressen.db"));
        pruefen.open();
        if (pruefen.recordCount() != kEinfuegungen)
            std::printf("  FEHLER: %d statt %d Saetze eingefuegt\n", pruefen.recordCount(), kEinfuegungen);
    }
    festhalten({QStringLiteral("100 000 Einfuegungen aus einer Datei (merul / sqlite3)"), median(suite), median(direkt), 1.5, QStringLiteral("ms")});
}

// --- child processes -------------------------------------------------------------------

QMap<QString, double> kindAusfuehren(const QString &art, const QString &ordner)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {art, ordner});
    p.waitForFinished(-1);
    QMap<QString, double> werte;
    for (const QByteArray &zeile : p.readAllStandardOutput().split('\n')) {
        const int gleich = zeile.indexOf('=');
        if (gleich > 0)
            werte.insert(QString::fromLatin1(zeile.left(gleich)), zeile.mid(gleich + 1).toDouble());
        else if (!zeile.trimmed().isEmpty())
            std::printf("  %s\n", zeile.constData());
    }
    return werte;
}

// An open table of 1 000 000 rows: memory above the program without it.
int speicherKind(const QString &ordner)
{
    const long vorher = statusKb("VmRSS:");
    engine::DataSet daten(ordner, QStringLiteral("adressen.db"));
    daten.open();
    daten.locate(QStringLiteral("ID_0"), hauptId(kAdressen - 10));
    for (int i = 0; i < 5000 && !daten.eof(); ++i)
        daten.next();
    daten.setRecordNumber(kAdressen / 2);
    daten.asString(QStringLiteral("Name"));
    std::printf("TABELLE_MB=%.1f\n", (statusKb("VmRSS:") - vorher) / 1024.0);
    return 0;
}

bool warten(const std::function<bool()> &bedingung, int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The main window on the database: until it is usable, how long the event loop stood still,
// a list run over every address, and the peak memory.
int fensterKind(const QString &ordner)
{
    platform::ScriptedInteraction fragen;
    platform::setUserInteraction(&fragen);
    QElapsedTimer ticks;
    ticks.start();
    qint64 letzterTick = 0;
    qint64 laengsteBlockade = 0;
    QTimer waechter;
    waechter.setInterval(5);
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        const qint64 jetzt = ticks.elapsed();
        laengsteBlockade = qMax(laengsteBlockade, jetzt - letzterTick);
        letzterTick = jetzt;
    });

    QElapsedTimer uhr;
    uhr.start();
    TDM dm;
#if __has_include("QueryCursor.h")
    dm.setListenImHintergrund(true); // as MerulPro does
#endif
    auto fenster = std::make_unique<TFormMR>(dm);
    fenster->resize(1200, 800);
    fenster->show();
    QCoreApplication::processEvents();
    waechter.start();
    letzterTick = ticks.elapsed();
    uhr.restart();
    dm.setAktuelleDatenbank(ordner, QStringLiteral("adressen.db"));
    dm.TableOpen();
    std::printf("TABLEOPEN_MS=%.1f\n", uhr.nsecsElapsed() / 1e6); // the synchronous part of the open
    fenster->seiteAnzeigen(1);
    const auto listeDa = [&] { return dm.Table_Liste->isActive() && dm.Table_Liste->recordCount() >= kAdressen; };
    const bool bereit = warten([&] { return listeDa() && dm.Table_Geburtstag->isActive(); }, 120000);
    QCoreApplication::processEvents();
    const double oeffnen = uhr.nsecsElapsed() / 1e6;
    if (!bereit)
        std::printf("FEHLER: Ergebnisliste oder Jahrestagsliste fehlt\n");
    std::printf("OEFFNEN_MS=%.1f\nBLOCKADE_MS=%lld\n", oeffnen, laengsteBlockade);

    // The list of every address, as a list run of the window (the statement of the list at open).
    dm.Table_Liste->close();
    uhr.restart();
    const bool gelaufen = fenster->listeAusSql(
        QStringLiteral("SELECT H.ID_0, H.Suchfeld, H.Filtertyp, H.Satztyp FROM \"adressen.db\" H WHERE H.Satztyp > \"#\" ORDER BY H.Suchfeld"));
    if (!gelaufen || !warten(listeDa, 120000)) {
        std::printf("FEHLER: die Liste aller Adressen wurde nicht erstellt\n");
        return 1;
    }
    std::printf("LISTE_MS=%.1f\n", uhr.nsecsElapsed() / 1e6);

    // A little work in the window: steps in the list and the main table.
    for (int i = 0; i < 200; ++i) {
        dm.Table_Liste->moveBy(997);
        QCoreApplication::processEvents();
    }
    std::printf("SPITZE_MB=%.1f\n", statusKb("VmHWM:") / 1024.0);
    fenster.reset();
    platform::setUserInteraction(nullptr);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_programme = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath();
    if (argc == 3 && qstrcmp(argv[1], "--speicher") == 0)
        return speicherKind(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--fenster") == 0)
        return fensterKind(QString::fromLocal8Bit(argv[2]));
    const QString nur = argc == 3 && qstrcmp(argv[1], "--nur") == 0 ? QString::fromLocal8Bit(argv[2]) : QString();
    const auto teil = [&](const char *name) { return nur.isEmpty() || nur == QLatin1String(name); };

    platform::ScriptedInteraction fragen;
    platform::setUserInteraction(&fragen);
    const QString ordner = datenbankBereitstellen();
    std::printf("Datenbank: %s\n", qPrintable(ordner));

    if (teil("sortierung"))
        sortierung(ordner);
    if (teil("lesen"))
        vollesLesen(ordner);
    if (teil("einfuegen"))
        einfuegungen();
    if (teil("kurz"))
        kurzeAnweisung(ordner);
    if (teil("fenster")) {
        // The best of three starts: the machine is shared.
        QMap<QString, double> werte;
        for (int lauf = 0; lauf < 3; ++lauf) {
            const auto einmal = kindAusfuehren(QStringLiteral("--fenster"), ordner);
            std::printf("  Start %d:", lauf + 1);
            for (auto it = einmal.cbegin(); it != einmal.cend(); ++it)
                std::printf(" %s=%.1f", qPrintable(it.key()), it.value());
            std::printf("\n");
            for (auto it = einmal.cbegin(); it != einmal.cend(); ++it)
                werte[it.key()] = lauf == 0 ? it.value() : qMin(werte.value(it.key()), it.value());
        }
        festhalten({QStringLiteral("MerulPro oeffnet bis zum benutzbaren Fenster"), werte.value("OEFFNEN_MS", -1), 0, 1500, QStringLiteral("ms")});
        festhalten({QStringLiteral("  laengste Blockade der Ereignisschleife dabei"), werte.value("BLOCKADE_MS", -1), 0, 500, QStringLiteral("ms")});
        festhalten({QStringLiteral("Ergebnisliste aller 1 000 000 Adressen"), werte.value("LISTE_MS", -1), 0, 1000, QStringLiteral("ms")});
        festhalten({QStringLiteral("Speicher MerulPro (Spitze)"), werte.value("SPITZE_MB", -1), 0, 150, QStringLiteral("MB")});
    }
    if (teil("speicher")) {
        const auto werte = kindAusfuehren(QStringLiteral("--speicher"), ordner);
        festhalten({QStringLiteral("Speicher einer offenen Tabelle (ueber dem Programm)"), werte.value("TABELLE_MB", -1), 0, 50, QStringLiteral("MB")});
    }
    if (teil("durchlauf"))
        durchlauf(ordner);
    tabelleDrucken();
    platform::setUserInteraction(nullptr);
    return 0;
}
