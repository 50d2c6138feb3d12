#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;
class TDM;
namespace engine {
class DataSet;
}

// The record editor "Kompletter Datensatzinhalt": every field of the active record (or one
// field group, "Datenauszug") as name and value; a changed value is written trimmed into the
// field. Protected fields stay read-only until the internal password was given.
class TForm17 : public QDialog
{
    Q_OBJECT
public:
    // gruppe: 0 all fields, 5 Feld36..Feld38, 6 "Account_", 8 "ISDN_", 9 "FTP_", 10 "My_".
    TForm17(TDM &dm, engine::DataSet &datensatz, int gruppe = 0, QWidget *parent = nullptr);
    ~TForm17() override;

    // The fields shown for a group, in table order.
    static QStringList gruppenFelder(const QStringList &felder, int gruppe);

    QTableWidget *tabelle() const { return m_tabelle; }
    QPushButton *decodierenKnopf() const { return m_decodieren; }
    QPushButton *speichernKnopf() const { return m_speichern; }
    // Writes the text into the field of the row (as leaving the value cell does).
    void wertSetzen(int zeile, const QString &text);
    // "Passwörter und Notizen decodieren": asks the internal password first.
    bool decodieren();
    bool speichern();

protected:
    void reject() override;

private:
    void fuellen();
    void zeileAnzeigen(int zeile);
    void aktuelleZeileGewechselt();

    TDM &m_dm;
    engine::DataSet &m_ds;
    QStringList m_felder;
    QTableWidget *m_tabelle = nullptr;
    QPushButton *m_decodieren = nullptr;
    QPushButton *m_waehlen = nullptr;
    QPushButton *m_speichern = nullptr;
    bool m_fuellt = false;
};
