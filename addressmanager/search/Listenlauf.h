#pragma once

// The list run of the main window and everything that feeds or filters the result list:
// the query buffer, append mode, list-editor mode, the record-type and type filters with
// their status texts, stored lists and SQL files, the SQL editor's hand-over and the
// history steps. No widgets: the window shows what it says, the command line prints it.

#include "Abfragen.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TDM;
namespace engine {
class DataSet;
class SuchindexAufbau;
}

// A consistent copy of a (possibly open) list table onto `ziel`, which it replaces; a
// failure is shown and gives false.
bool TabellenKopie(const QString &quelle, const QString &ziel);

class Listenlauf
{
public:
    explicit Listenlauf(TDM &dm);
    ~Listenlauf();

    TDM &dm() const { return m_dm; }
    // The builders' values for the open database (sort choice kept between databases).
    Abfragekontext &kontext();

    // --- The run ---------------------------------------------------------------------------
    QStringList Memo1;            // the query buffer
    bool anhaengen = false;       // CheckBox1 "dazuaddieren"
    // List-editor mode: runs fill this table (the editor's left grid) instead of the list.
    engine::DataSet *editorZiel = nullptr;

    // Listen: runs the buffer into the list and shows "Abfrage: " + name. An engine error is
    // shown and leaves the previous list; the buffer keeps the failed text.
    bool Listen(const QString &name);
    // The buffer set to these lines, then Listen.
    bool ausfuehren(const QStringList &zeilen, const QString &name);
    // The quick search in select mode. On the main list it narrows the statement down through
    // the trigram index of Suchfeld when the text has a run of three characters; the rows are
    // those of the statement in the buffer either way. The first search starts building the
    // index on a worker thread (the table file's triggers keep it current afterwards); until
    // it is complete the statement runs over the whole table.
    bool Schnellsuche(const QString &text, bool nurAmAnfang);
    void setSuchindex(bool an) { m_suchindex = an; }
    // Off: an index someone else built is used, none is built (a command that only reads).
    void setSuchindexAufbauen(bool an) { m_suchindexAufbauen = an; }
    // The last run went through the index.
    bool letzteUeberIndex() const { return m_ueberIndex; }
    // Percentage of the index built while it is being built, else -1.
    int suchindexProzent() const;
    void suchindexAbwarten();
    // Alphabet register (TabWechsel): "*" also switches append mode off.
    bool Register(const QString &knopf);
    // The text the last run executed (the SQL window shows it).
    QString letzteSql() const { return m_letzteSql; }
    QString listenName() const { return m_listenName; }

    // --- Filters ---------------------------------------------------------------------------
    enum Satzart { H = 1, L = 2, V = 3, Alle = 4 };
    int satzart() const { return m_satzart; }
    QString typFilter() const { return m_typ; }      // "<ALLE>" or a type of S_Filtertyp.txt
    void setTypFilter(const QString &typ) { m_typ = typ.isEmpty() ? QStringLiteral("<ALLE>") : typ; }
    // -1 all kinds and every type, 0 kind H and every type, 1..4 that kind, other values keep
    // the kind (the type box uses 100).
    void FilterEIN(int art);
    void FilterAUS();
    // Re-applies the filter to the list (after every open of the list table).
    void FilterCHECKEN();
    // Every entry of the list visible (FilterEIN(-1)).
    void AlleSichtbar() { FilterEIN(-1); }
    QString filterAusdruck() const;
    // Panel 1: "Sätze: H" ...; the filter panel is shown while the list can be filtered.
    QString satzartText() const;
    bool filterAktiv() const { return m_filterAktiv; }

    // --- Status texts ----------------------------------------------------------------------
    int anzahlListe() const;
    int anzahlGesamt() const; // main-table records without the control record
    QString auswahlText() const;  // "N Auswahl / M ges."
    QString ergebnisText() const; // "N    (p%)"
    QString satzNummerText() const;

    // --- Moving in the list ----------------------------------------------------------------
    // First entry whose Suchfeld begins with the text (case-insensitive); false leaves it.
    bool Locate(const QString &text);
    // "Aus Liste ausblenden": deletes the current list row (the address stays).
    bool AusListeAusblenden();

    // --- Stored lists and SQL files --------------------------------------------------------
    QString listenOrdner() const;
    QStringList gespeicherteListen() const; // names of the "*.db" files, without extension
    QString listenVorschlag() const;        // first free "PersonenListe" name
    // Copies the list table's file onto `ziel` (not onto itself).
    bool ListenTabelleSpeichern(const engine::DataSet &liste, const QString &ziel);
    bool ListeSpeichern(const QString &ziel);
    bool ListeOeffnen(const QString &datei);
    bool ListeLaden(const QString &datei);
    // A stored list of the lists folder by name (ListeStart).
    bool ListeStart(const QString &name);
    QString sqlOrdner() const; // database folder + "SQL/"
    QStringList sqlDateien() const;
    QString sqlVorschlag() const; // first free "Unbenannt.sql"
    // SQLStart: the file into the buffer, run as "SQL-Abfrage" without the filter, filter back.
    bool SQLStart(const QString &name);
    // The SQL editor's answer: "QUERENT-LADEN" loads its result table as the list (or into
    // the list editor's left table); any other answer changes nothing.
    bool QuerentUebergabe(const QString &antwort, const QString &ergebnisDatei);
    bool FavoritenLaden();

    // A quick selection, a stored list or "Favoriten" by name (the command line).
    bool NachName(const QString &name);

    // --- History ---------------------------------------------------------------------------
    // "Vorheriger" (false) / "Folgender" (true): moves the history's selection and shows that
    // address, with the full list when the shown one lacks it. Returns the page letter to show
    // ("" when nothing moved).
    QString AlteAbfrage(bool vor, bool mitSeite);

    // Told after every change of the list or its filter (the window refreshes).
    std::function<void()> geaendert;
    // Told before a run of the main list (the window leaves pages above 12).
    std::function<void()> vorLauf;

private:
    void melden();

    TDM &m_dm;
    Abfragekontext m_k;
    QString m_letzteSql;
    QString m_listenName = QStringLiteral("*");
    int m_satzart = H;
    QString m_typ = QStringLiteral("<ALLE>");
    bool m_filterAktiv = false;
    bool m_suchindex = true;
    bool m_suchindexAufbauen = true;
    std::unique_ptr<engine::SuchindexAufbau> m_aufbau;
    bool m_ueberIndex = false;
};
