#pragma once

#include "M_Export.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// "Export-Anwendungen": the word processor and spreadsheet the exports are meant for, their
// file types and separators; the detected mail program and browser are shown only.
// "Speichern und schließen" stores the settings, "Abbrechen" closes without storing.
class TFormExport : public QDialog
{
    Q_OBJECT
public:
    explicit TFormExport(QWidget *parent = nullptr);

    // What the dialog shows now, as it would store it.
    ExportEinstellungen einstellungen() const;

    void accept() override;

private:
    void anzeigen(const ExportEinstellungen &e);

    QComboBox *m_tv = nullptr;
    QComboBox *m_tvEndung = nullptr;
    QRadioButton *m_textTab = nullptr;
    QRadioButton *m_textFest = nullptr;
    QComboBox *m_tk = nullptr;
    QComboBox *m_tkEndung = nullptr;
    QRadioButton *m_tabellenTab = nullptr;
    QRadioButton *m_tabellenZeichen = nullptr;
    QLineEdit *m_zeichen = nullptr;
    QLabel *m_mail = nullptr;
    QLabel *m_browser = nullptr;
};
