#pragma once

#include "Adresszeilen.h"

#include <QString>
#include <QStringList>

#include <functional>

class TDM;
namespace engine {
class DataSet;
}

// The address lists of the dialog "Druck-Optionen für Adresse(n)": what is enabled, which
// fields are ticked under which settings name, and the lines collected from the data module.

// What the enabling rules make of the dialog's choices on page `seite`.
struct Druckoptionenzustand {
    bool feldlistenSichtbar = false; // the panel of the three field lists ("Alles")
    bool telefonAktiv = false;       // "mit Telefonnummer"
    bool unterAktiv = false;         // "incl. Unterdatensätze"
    bool unterlisteSichtbar = false; // list "Untertabelle"
    bool linkAktiv = false;          // "incl. Linkdatensätze"
    bool linklisteSichtbar = false;  // list "Linktabelle"
};
Druckoptionenzustand DruckoptionenRegeln(Listenlayout layout, bool unterAngehakt, bool linkAngehakt, int seite);

// Ticked fields of the three lists.
struct Feldauswahl {
    QStringList haupt;
    QStringList unter;
    QStringList link;
};

// "Seite-" + page number.
QString StandardEinstellungsName(int seite);
// Key of a settings name: program key + "\Druck\" + name.
QString EinstellungsSchluessel(const QString &programmschluessel, const QString &name);
// The ticked fields stored under the name ("1-", "U-", "A-" + field name); a name never
// stored ticks every field.
Feldauswahl EinstellungLesen(const QString &programmschluessel, const QString &name, const QStringList &haupt,
                             const QStringList &unter, const QStringList &link);
void EinstellungSpeichern(const QString &programmschluessel, const QString &name, const QStringList &haupt,
                          const QStringList &unter, const QStringList &link, const Feldauswahl &angehakt);

struct Adresslistenauftrag {
    bool alleAdressen = false;     // "alle Adressen aus Liste" or "aktuelle Adresse"
    Listenlayout layout = Listenlayout::Alles;
    bool mitTelefon = false;       // ticked (counts only when enabled)
    bool mitUnter = false;
    bool mitLink = false;
    int seite = 1;                 // the main window's page
    Feldauswahl felder;
};

// Field captions of a page: the user's own name of a "Feld..." field from the page
// definitions, else the field name.
QString Feldbeschriftung(const TDM &dm, int seite, const QString &feld);
// The title of a page from the page definitions ("Titelleiste", else "Seitenname").
QString Seitentitel(const TDM &dm, int seite);

// The field lines of the record's ticked fields (memo fields and fields of 110 characters
// and more as several lines).
QStringList DatensatzFeldZeilen(const engine::DataSet &ds, const QStringList &felder,
                                const std::function<QString(const QString &)> &beschriftung);

// Progress of the collection: called before each list address with its index (1-based) and
// the count; returning false stops (the lines so far are kept).
using Listenfortschritt = std::function<bool(int index, int anzahl)>;

// The lines of the current address or of every address of the current list.
QStringList AdresslistenZeilen(TDM &dm, const Adresslistenauftrag &auftrag, const Listenfortschritt &fortschritt = {});
