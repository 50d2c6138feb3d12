// A program linked as the command line is (Qt Core, SQLite, ICU): the floors for the start of a
// short statement, which the large-stock benchmark prints beside it.
//   bench_leerstart                    does no work
//   bench_leerstart DATEI ANWEISUNG    runs one SQLite statement on a table file, as merul must
//                                      (attached to a temporary connection), and prints its rows
#include <QString>

#include <sqlite3.h>

#include <cstdio>

namespace {

int anweisungAusfuehren(const char *datei, const char *anweisung)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2("", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return 1;
    sqlite3_stmt *anhaengen = nullptr;
    sqlite3_prepare_v2(db, "ATTACH DATABASE ? AS t0", -1, &anhaengen, nullptr);
    sqlite3_bind_text(anhaengen, 1, datei, -1, SQLITE_STATIC);
    const bool angehaengt = sqlite3_step(anhaengen) == SQLITE_DONE;
    sqlite3_finalize(anhaengen);
    sqlite3_stmt *zeilen = nullptr;
    if (!angehaengt || sqlite3_prepare_v2(db, anweisung, -1, &zeilen, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        sqlite3_close(db);
        return 1;
    }
    const int spalten = sqlite3_column_count(zeilen);
    while (sqlite3_step(zeilen) == SQLITE_ROW) {
        for (int i = 0; i < spalten; ++i)
            std::printf(i ? "\t%s" : "%s", reinterpret_cast<const char *>(sqlite3_column_text(zeilen, i)));
        std::printf("\n");
    }
    sqlite3_finalize(zeilen);
    sqlite3_close(db);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QString name = QString::fromLocal8Bit(argc > 0 ? argv[0] : "");
    if (argc == 3)
        return anweisungAusfuehren(argv[1], argv[2]);
    return name.isEmpty() ? 1 : 0;
}
