#pragma once

#include <QString>

// The three exclusive document modes of the main window: they choose the salutation of
// documents and e-mails and whether an attention line is used.
enum class Dokumentmodus { Unpersoenlich, Persoenlich, PersoenlichZuHaenden };

struct Dokumentmodustexte {
    QString beschriftung;  // caption of the mode display
    QString dokumentHinweis; // hint of the standard document entry ("short|long")
    QString emailHinweis;    // hint of the standard e-mail entry
};

Dokumentmodustexte Modustexte(Dokumentmodus modus);
