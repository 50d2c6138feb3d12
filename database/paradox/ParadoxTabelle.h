#pragma once

#include "FieldDef.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace paradox {

// One Paradox table of the Windows generation (.db, with its .mb for memos), read through
// pxlib and never written. Records come as values in the engine's types, aligned with
// felder(): QString (decoded from the table's code page), QDate, QTime, QDateTime, bool,
// qint64, double; an empty field is a null QVariant, as the engine reads a blank.
class Tabelle
{
public:
    Tabelle();
    ~Tabelle();
    Tabelle(const Tabelle &) = delete;
    Tabelle &operator=(const Tabelle &) = delete;

    // Checks the header, opens the table and, when it has memo fields, the .mb beside it
    // (found without regard to case). False with a German message naming the file.
    bool oeffnen(const QString &pfad, QString *fehler);
    void schliessen();
    bool istOffen() const;

    QString pfad() const;
    // Fields in table order, as the engine declares them: alpha n is CHAR(n), a memo of
    // record length n is MEMO(n - 10), date DATE, time TIME, timestamp TIMESTAMP, logical
    // BOOLEAN, short SMALLINT, long INTEGER, autoincrement AUTOINC, number FLOAT, money MONEY.
    const engine::FieldDefs &felder() const;
    // Binary fields (graphic, OLE, binary, bytes, BCD) that have no counterpart and are left out.
    QStringList uebergangeneFelder() const;
    // The primary key: the first fields of the table.
    QStringList schluessel() const;
    int codepage() const;
    int anzahl() const;

    // Record `nummer` (0-based). False with a German message on a damaged record or memo.
    bool satz(int nummer, QVariantList *werte, QString *fehler);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Name of the Qt text codec for a Paradox code page number (1252 when unknown or 0).
QByteArray CodepageName(int codepage);

} // namespace paradox
