#pragma once

// The list editor "Personen-Listen erstellen": every address on the left, the list being
// built on the right ("new_liste.db" in the work folder, or a copy of a stored list). While
// it is open, the list run fills its left table.

#include <QString>
#include <QStringList>

#include <memory>

class Listenlauf;
namespace engine {
class DataSet;
}

class Listeneditor
{
public:
    // Enters list-editor mode and fills both sides.
    explicit Listeneditor(Listenlauf &lauf);
    // Leaves list-editor mode and re-applies the main list's filter.
    ~Listeneditor();

    engine::DataSet &links() const { return *m_links; }
    engine::DataSet &rechts() const { return *m_rechts; }
    // "unbenannte Liste" or the loaded list's name.
    QString listenName() const { return m_name; }

    // "Person in die Liste übernehmen": the left table's current row, when its ID_0 is not
    // in the list yet.
    bool Uebernehmen();
    // "Alle übernehmen": every row of the left table; returns how many were added.
    int AlleUebernehmen();
    bool Entfernen();
    void AlleEntfernen();
    // A stored list of the lists folder into the right table (a copy in the work folder).
    bool Laden(const QString &name);
    // Saves the right table as `datei` in the lists folder and loads it.
    bool SpeichernUnter(const QString &datei);
    // "Liste sortieren": the right table ordered by Suchfeld.
    bool Sortieren();
    // "markierte Liste löschen": deletes the stored list and starts a new empty one.
    bool Loeschen(const QString &name);
    void NeueListe();

private:
    bool zeileUebernehmen(int zeile);

    Listenlauf &m_lauf;
    std::unique_ptr<engine::DataSet> m_links;
    std::unique_ptr<engine::DataSet> m_rechts;
    QString m_name;
};
