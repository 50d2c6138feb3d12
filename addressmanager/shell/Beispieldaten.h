#pragma once

#include <QList>

// The fictional records of the example database (Beispieldatenbank.cpp writes them).
namespace beispiel {

struct Person {
    const char *anrede, *titel, *vorname, *name, *strasse, *plz, *ort, *telefon, *handy, *email,
        *geburtstag, *beruf, *gruppe;
};

struct Firma {
    const char *name, *zusatz, *strasse, *plz, *ort, *telefon, *fax, *email, *internet, *branche,
        *kundennr, *gruppe;
};

// A person's job at a company (page 4) and the matching contact at the company (page 6).
struct Arbeit {
    int person, firma;
    const char *abteilung, *telefon, *email;
};

// Two persons of one family (page 5, entered at both).
struct Familie {
    int person, angehoeriger;
    const char *beziehung, *gegenseite;
};

// A further address of a person (page 3), kept as a link record.
struct WeitereAdresse {
    int person;
    const char *bezeichnung, *strasse, *plz, *ort, *telefon;
};

// Membership in an organisation (page 7), the organisation being a company record.
struct Organisation {
    int person, firma;
    const char *wert;
};

// A bank account (page 8) at a bank that is a company record.
struct Finanzen {
    int person, bank;
    const char *kontoNr, *iban;
};

// A journal entry (page 9); adresse counts persons first, then companies.
struct Journal {
    int adresse;
    const char *datum, *aktion, *text;
};

// A note (page 11) or a miscellaneous entry (page 10); adresse as for the journal.
struct Notiz {
    int adresse, seite;
    const char *bezeichnung, *wert, *text;
};

const QList<Person> &personen();
const QList<Firma> &firmen();
const QList<Arbeit> &arbeit();
const QList<Familie> &familien();
const QList<WeitereAdresse> &weitereAdressen();
const QList<Organisation> &organisationen();
const QList<Finanzen> &finanzen();
const QList<Journal> &journal();
const QList<Notiz> &notizen();

} // namespace beispiel
