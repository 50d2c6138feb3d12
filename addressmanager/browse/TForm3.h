#pragma once

#include "Dialogsuche.h"

#include <QDialog>

class Listenbereich;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

// "Such-Optionen": the search dialog over the window's Dialogsuche. It starts collapsed
// (text, position, method and buttons); "Erweitert" shows the field lists, the date range and
// the sort order.
class TForm3 : public QDialog
{
    Q_OBJECT
public:
    TForm3(Listenbereich &bereich, QWidget *parent = nullptr);

    // Fills the controls from the window's Dialogsuche (after Suchenvorbereitung).
    void anzeigen();
    // The controls into the window's Dialogsuche.
    void uebernehmen();
    // The SQL window opened or closed: the search button reads "SQL-Text Erzeugen" or "Suchen".
    void sqlFensterSichtbar(bool sichtbar);
    void setErweitert(bool erweitert);
    bool erweitert() const;

    QComboBox *EditSuch() const { return m_text; }
    QListWidget *liste(Dialogsuche::Tabelle t) const { return m_listen[int(t)]; }
    QPushButton *BitBtnSuche() const { return m_suchen; }

protected:
    void showEvent(QShowEvent *ereignis) override;
    void hideEvent(QHideEvent *ereignis) override;

private:
    QWidget *listenAufbauen();
    void listeMenue(QListWidget *liste, const QPoint &punkt);
    void alleUmschalten(QListWidget *liste);
    void kalender(QLineEdit *feld);
    void datumSetzen(const QDate &von, const QDate &bis);

    Listenbereich &m_bereich;
    QComboBox *m_text = nullptr;
    QListWidget *m_listen[3] = {};
    QRadioButton *m_position[5] = {};
    QRadioButton *m_einzeln = nullptr;
    QRadioButton *m_verbunden = nullptr;
    QRadioButton *m_erstellt = nullptr;
    QRadioButton *m_geaendert = nullptr;
    QLineEdit *m_von = nullptr;
    QLineEdit *m_bis = nullptr;
    QCheckBox *m_nicht = nullptr;
    QCheckBox *m_seite = nullptr;
    QComboBox *m_sortierung = nullptr;
    QRadioButton *m_auf = nullptr;
    QRadioButton *m_ab = nullptr;
    QComboBox *m_saetze = nullptr;
    QPushButton *m_suchen = nullptr;
    QPushButton *m_erweitertKnopf = nullptr;
    QWidget *m_rechts = nullptr;
};
