#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class TDM;

// "Benutzerdefinierte Felder": the kind of a field's function button and, for a user field,
// its caption on the page. "Übernehmen" stores both; closing copies the captions of the main
// record's user fields to every page.
class TForm26 : public QDialog
{
    Q_OBJECT
public:
    TForm26(TDM &dm, int tag, int seite, const QString &feld, int typ, QWidget *parent = nullptr);

    // Whether "Übernehmen" stored something (the buttons are to be rebuilt).
    bool uebernommen() const { return m_uebernommen; }

    void done(int ergebnis) override;

private:
    void uebernehmen();

    TDM &m_dm;
    int m_tag;
    int m_seite;
    QString m_feld;
    QComboBox *m_typ = nullptr;
    QLineEdit *m_titel = nullptr;
    bool m_uebernommen = false;
};
