#pragma once

#include "M_CopyDialog.h"

#include <QDialog>

class QLabel;

// The question "Bestätigung" for dropped files: "&Kopieren", "&Verschieben", "&Abbrechen".
// Escape and closing the window answer "Abbrechen". Installed with setKopierFrage() by the
// window programs; KopierenOderVerschieben() then asks through it.
class TCopyDialog : public QDialog, public KopierFrage
{
    Q_OBJECT
public:
    explicit TCopyDialog(QWidget *parent = nullptr);

    KopierWahl frage(const QString &titel, const QString &text) override;

    // The answer of the last exec().
    KopierWahl wahl() const { return m_wahl; }
    void setText(const QString &text);

private:
    QLabel *m_text;
    KopierWahl m_wahl = KopierWahl::Abbrechen;
};
