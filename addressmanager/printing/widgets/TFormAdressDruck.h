#pragma once

#include <Adresslistendruck.h>

#include <QDialog>
#include <QFont>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;
class TDM;
class TFormTextFenster;

// The dialog "Druck-Optionen für Adresse(n)": the current address or the whole list as text
// lines in one of four layouts, printed, shown in the text window or handed to the word
// processor or the spreadsheet.
class TFormAdressDruck : public QDialog
{
    Q_OBJECT
public:
    // `textfenster` gives the main window's text window (created on first use); `offen`
    // tells whether it is open now (its text is then what "Drucken" prints).
    TFormAdressDruck(TDM &dm, int seite, std::function<TFormTextFenster *()> textfenster,
                     std::function<bool()> textfensterOffen, QWidget *parent = nullptr);

    Adresslistenauftrag auftrag() const;
    Druckoptionenzustand zustand() const;
    QString status() const;

    // The lines of the chosen addresses (status, progress and "Stop" as the dialog shows them).
    QStringList ZeilenSammeln();
    void Drucken();
    void ExportTextfenster();
    void ExportTextverarbeitung();
    void ExportTabellenkalkulation();
    void SchriftartWaehlen();
    void EinstellungSpeichern();
    void EinstellungEntfernen();
    void EinstellungLaden(const QString &name);

protected:
    void done(int ergebnis) override;

private:
    QListWidget *feldliste(const QString &name, const QStringList &felder);
    void RegelnAnwenden();
    void statusSetzen(const QString &text);
    QStringList angehakt(const QListWidget *liste) const;
    void anhaken(QListWidget *liste, const QStringList &felder);
    void listenMenue(QListWidget *liste, const QPoint &wo);

    TDM &m_dm;
    int m_seite;
    std::function<TFormTextFenster *()> m_textfenster;
    std::function<bool()> m_textfensterOffen;
    QFont m_schrift;
    bool m_quer = false;
    bool m_stop = false;

    QRadioButton *m_aktuelle = nullptr;
    QRadioButton *m_alle = nullptr;
    std::array<QRadioButton *, 4> m_layout{};
    QCheckBox *m_link = nullptr;
    QCheckBox *m_telefon = nullptr;
    QCheckBox *m_unter = nullptr;
    QWidget *m_listen = nullptr;
    QWidget *m_unterRahmen = nullptr;
    QWidget *m_linkRahmen = nullptr;
    QListWidget *m_haupt = nullptr;
    QListWidget *m_unterListe = nullptr;
    QListWidget *m_linkListe = nullptr;
    QComboBox *m_einstellung = nullptr;
    QLabel *m_schriftLabel = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_stopKnopf = nullptr;
};
