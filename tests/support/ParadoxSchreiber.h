#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

// Writes Paradox tables for tests with pxlib's writing functions (test fixtures only).
namespace testdaten {

struct PxFeld {
    QString name;
    // 'A' alpha, 'M' memo, 'F' formatted memo, 'D' date, 'T' time, '@' timestamp,
    // 'L' logical, 'S' short, 'I' long, '+' autoincrement, 'N' number, '$' money
    char typ = 'A';
    int laenge = 0; // alpha: characters; memo: bytes kept in the record (>= 11)
};

struct PxTabelle {
    QString pfad; // the .db; memos go to the .mb beside it, a key to the .px
    QList<PxFeld> felder;
    // Values per record in field order: QString, QDate, QTime, QDateTime, bool, int,
    // double; an invalid QVariant is an empty field.
    QList<QVariantList> saetze;
    int codepage = 1252;
    int schluesselfelder = 0;
    QString passwort; // protects the table (pxlib leaves the memo file unscrambled)
};

// Texts are encoded in the table's code page and cut to the field length first (pxlib
// crashes on longer input). False with a message on failure.
bool ParadoxSchreiben(const PxTabelle &tabelle, QString *fehler = nullptr);

// Shorthands for field lists.
PxFeld A(const QString &name, int laenge);
PxFeld M(const QString &name, int imSatz = 11);

} // namespace testdaten
