#pragma once

#include <QDialog>

class AdressAuswahl;
class FeldBindung;
class QCheckBox;
class QRadioButton;
class QTabWidget;
class TDM;

// "Neuer Unterdatensatz mit Verlinkung zu einem Hauptdatensatz": the user picks an existing
// main record or types a new one (appended to the link view), or links the address to itself.
class TForm18 : public QDialog
{
    Q_OBJECT
public:
    TForm18(TDM &dm, const QString &seitenname, QWidget *parent = nullptr);
    ~TForm18() override;

    AdressAuswahl *auswahl() const { return m_auswahl; }
    QRadioButton *personenKnopf() const { return m_personen; }
    QCheckBox *kommunikation1() const { return m_komm1; }
    QCheckBox *kommunikation2() const { return m_komm2; }

    // Picking an existing record: a sub-record linked to it.
    bool uebernehmen(const QString &id0);
    // Saving the new record typed on the second tab, with a sub-record linked to it.
    bool neuenSpeichern();
    // "Selbstlink".
    bool selbstlink();

protected:
    void done(int ergebnis) override;

private:
    void neuenAnfuegen();

    TDM &m_dm;
    AdressAuswahl *m_auswahl = nullptr;
    QRadioButton *m_personen = nullptr;
    QRadioButton *m_organisationen = nullptr;
    QCheckBox *m_komm1 = nullptr;
    QCheckBox *m_komm2 = nullptr;
    QTabWidget *m_reiter = nullptr;
    QList<FeldBindung *> m_bindungen;
};
