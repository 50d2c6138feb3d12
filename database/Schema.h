#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Field layouts of the tables of an address database. The field order is part of the
// format; the types are the dialect's declared types ("CHAR(16)", "TIMESTAMP",
// "BOOLEAN", "INTEGER", "MEMO(1)"), from which the engine computes the record size.
struct Felddefinition {
    QString name;
    QString typ;
};

struct Tabellenschema {
    QList<Felddefinition> felder;
    QStringList schluessel; // primary key fields, the first fields in this order; may be empty
    QStringList feldnamen() const;
};

// Record size of the current main table; older layouts are smaller.
inline constexpr int kHaupttabelleSatzgroesse = 4167;

// The main table (one record per address and the control record). The copies of the card
// viewer and the update program create it without its last field MR_TA, which the address
// manager adds at the first open.
Tabellenschema HaupttabelleSchema(bool mitMrTa = true);
Tabellenschema UntertabelleSchema();   // <name>_unter.db
Tabellenschema NotizenSchema();        // <name>_notizen.db
Tabellenschema LoeschprotokollSchema(); // <name>_delete.db
Tabellenschema ListenSchema();         // stored lists and Favoriten.db

// Record size in engine bytes of a field list: CHAR(n) n, TIMESTAMP 8, DATE 4, TIME 4,
// BOOLEAN 1, INTEGER 4, SMALLINT 2, AUTOINC 4, FLOAT 8, MONEY 8, MEMO(n) 10 + n.
int Satzgroesse(const Tabellenschema &schema);

// Creates the table file `datei` with this layout and its primary key.
// Throws engine::EngineError when the engine refuses.
void TabelleAnlegen(const QString &datei, const Tabellenschema &schema);

// The four tables of a new database in `ordner` ("/"-terminated): <name>.db, <name>_unter.db,
// <name>_notizen.db and <name>_delete.DB. Returns the files created, in this order.
// Throws engine::EngineError when one cannot be created, after removing those it made.
QStringList DatenbankTabellenAnlegen(const QString &ordner, const QString &name,
                                     bool mitMrTa = true);
