#pragma once

// The search of the dialog "Such-Optionen": chosen text fields of the main table, the
// sub-table and the notes table, tested one by one or joined into one text, with a position
// rule, a date range, negation and a sort direction. The dialog edits a Dialogsuche; the
// quick search's full search (RETURN) runs the same one without showing it.

#include "Abfragen.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace engine {
class DataSet;
}

struct Suchfeld {
    QString name;
    enum class Art { Text, Memo, Sonstiges } art = Art::Text;
    bool angehakt = true;
};

struct Dialogsuche {
    enum class Position { Ueberall, Anfang, Ende, Genau, Leer };
    enum class Tabelle { Haupt, Unter, Notizen };

    QString text;
    Position position = Position::Ueberall;
    bool verbunden = false;        // "Satz verbinden" instead of "Felder einzeln"
    bool nachGeaendert = true;     // date range on "Geändert" (else "Erstellt")
    QDate von = QDate(1900, 1, 1);
    QDate bis;                     // set by the preparation to today
    bool nicht = false;
    bool jeSeite = true;           // "für jede einzelne Seite ein Suchergebnis anz."
    bool absteigend = false;
    QList<Suchfeld> felder[3];     // CLBH, CLBU, CLBN

    // The searchable fields of a table: every text or memo field whose name is longer than two
    // characters and does not begin with "ID_", all ticked.
    static QList<Suchfeld> FelderVon(const engine::DataSet &tabelle);
    // Suchenvorbereitung: fields of the three open tables, dates "Immer", "Geändert", "Nicht"
    // off, position by the quick-search option, ascending.
    void vorbereiten(const engine::DataSet *haupt, const engine::DataSet *unter, const engine::DataSet *notizen,
                     bool nurAmAnfang, const QDate &heute);
    bool hatAngehakte(Tabelle t) const;

    // SucheTabelle: the block of one table.
    QStringList SucheTabelle(const Abfragekontext &k, Tabelle t) const;
    // Suche: the blocks of the tables with ticked fields joined by UNION, then the order.
    // Empty when the text is empty.
    QStringList Suche(const Abfragekontext &k) const;
};

// "Suchen_AlleSaetze" of the user values ("J" by default).
bool SucheJeSeiteLesen();
void SucheJeSeiteSchreiben(bool jeSeite);
