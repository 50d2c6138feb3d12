#pragma once

#include "Passwortregeln.h"

#include <QDialog>

class QGridLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// What the two password windows share: two masked fields of at most 15 characters, the choice
// "Passwort setzen" / "Passwort löschen" and OK, which is enabled by the window's rule. OK with
// two different entries shows the mismatch message, clears both fields and keeps the window.
class PasswortFormular : public QDialog
{
    Q_OBJECT
public:
    PasswortEingabe eingabe() const;
    bool okMoeglich() const;

protected:
    PasswortFormular(const QString &titel, const QString &ersteBeschriftung, const QString &zweiteBeschriftung,
                     QWidget *parent);
    // Texts above the fields.
    QVBoxLayout *kopf() const { return m_kopf; }
    virtual bool regel(const PasswortEingabe &eingabe) const = 0;
    // Whether two different entries are refused also when deleting.
    virtual bool vergleichBeimLoeschen() const = 0;
    void okAktualisieren();

private:
    void BitBtnOkClick();

    QVBoxLayout *m_kopf;
    QLineEdit *m_passwort;
    QLineEdit *m_wiederholung;
    QRadioButton *m_setzen;
    QRadioButton *m_loeschen;
    QPushButton *m_ok;
};
