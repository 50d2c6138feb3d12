#pragma once

// SQLite's query plan of a statement on one table file, its steps joined by "; ": tests read
// from it which index a statement uses.

#include "SqlTranslator.h"

#include <QString>
#include <QStringList>
#include <sqlite3.h>

inline QString Abfrageplan(const QString &dateipfad, const QString &sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(dateipfad.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    engine::prepareSqlConnection(db); // the indexes call the engine's functions
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).toUtf8().constData(), -1, &stmt, nullptr);
    QStringList plan;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        plan.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 3))));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return plan.join(QLatin1String("; "));
}
