#pragma once

#include <QDialog>

class AdressAuswahl;
class QCheckBox;
class TDM;

// "Unterdatensatz kopieren/verschieben": moves or copies the current sub-record (the notes
// record on pages 10 and 11) to another main record picked from the list.
class TForm27 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm27(TDM &dm, QWidget *parent = nullptr);

    AdressAuswahl *auswahl() const { return m_auswahl; }
    QCheckBox *nurPersonen() const { return m_nurPersonen; }
    bool verschieben();
    bool kopieren();

private:
    TDM &m_dm;
    AdressAuswahl *m_auswahl = nullptr;
    QCheckBox *m_nurPersonen = nullptr;
};
