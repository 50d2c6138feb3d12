#pragma once

#include <QString>
#include <QStringList>

namespace engine {
class DataSet;
}

// One envelope or label preset of "S_Format.DB". Lengths in millimetres.
struct Formatvorgabe {
    QString name = QStringLiteral("Unbenannt");
    QString k = QStringLiteral("B"); // "B" envelope, "E" label
    double breite = 0;
    double hoehe = 0;
    int eRand = 5;      // indentation of the text ("Einrückung Schrift")
    int randOben = 0;   // top margin of the label sheet
    int randLinks = 0;  // left (and right) margin of the label sheet
    double abVert = 0;  // gap between label rows
    double abHorz = 0;  // gap between label columns
    int spalten = 1;

    bool operator==(const Formatvorgabe &) const = default;
};

QString UmschlagVorgabeName();  // "Brief   220 x 110"
QString EtikettVorgabeName();   // "Zweckform No. 3342   71 x 36"

// The preset of the data set's current record (defaults when none).
Formatvorgabe FormatvorgabeLesen(const engine::DataSet &tabelle);
// Writes the preset into the current record (edit or insert state).
void FormatvorgabeSchreiben(engine::DataSet &tabelle, const Formatvorgabe &vorgabe);

// The presets of "S_Format.DB" seen through the data module's format table: opened from the
// system-tables folder in the order "Name;ID", filtered by kind, the stored preset located by
// name without regard to case.
class Formatvorgaben
{
public:
    explicit Formatvorgaben(engine::DataSet &tabelle);

    // Opens the table when closed; false when the file is missing or cannot be opened.
    bool oeffnen(const QString &systemOrdner);
    void schliessen();
    bool offen() const;

    // Shows only the presets of kind "B" or "E".
    void artFiltern(const QString &k);
    // Moves to the preset of that name (any case); false when there is none (the table then
    // stays on its first preset).
    bool suchen(const QString &name);
    QStringList namen() const;

    // The current preset; defaults when the filtered table is empty.
    Formatvorgabe aktuelle() const;
    bool vorhanden() const;

    // Appends a preset (its kind given by the table's rules), changes the current one, or
    // deletes it. False when the table refused.
    bool anlegen(const Formatvorgabe &vorgabe);
    bool aendern(const Formatvorgabe &vorgabe);
    bool loeschen();

private:
    bool schreiben(const Formatvorgabe &vorgabe, bool neu);

    engine::DataSet &m_tabelle;
};
