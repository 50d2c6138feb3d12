#pragma once

#include <QString>

// The example database "beispiel": a few dozen fictional German people and companies with
// further addresses, jobs, family members, contacts, organisations, finances, journal
// entries and notes, written through the data module so that identifiers, Suchfeld and
// salutations come from the record rules.

struct Beispielumfang {
    int adressen = 0;    // main records
    int untersaetze = 0; // sub-records of pages 3 to 9
    int notizen = 0;     // notes of pages 10 and 11
};

// What the generator writes.
Beispielumfang BeispielUmfang();

// Creates <wurzel>/beispiel/ with its tables and fills it. Fails (with a German reason in
// `fehler`) when that folder already exists or a record is refused.
bool BeispieldatenbankAnlegen(const QString &wurzel, QString *fehler = nullptr);
