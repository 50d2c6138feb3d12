#pragma once

#include "TDMBeobachter.h"

#include <QDialog>

// "Mitteilung": the chosen file is no current address table. Offers the update program
// ("Datenbank - Update..."), another database, a new database, or nothing. When the update
// program is not installed, its button says so and the window stays open.
class TForm8 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm8(const QString &pfad, QWidget *parent = nullptr);

    TDMBeobachter::Form8Wahl wahl() const { return m_wahl; }

    static TDMBeobachter::Form8Wahl ausfuehren(QWidget *parent, const QString &pfad);

private:
    void waehlen(TDMBeobachter::Form8Wahl wahl);

    QString m_pfad;
    TDMBeobachter::Form8Wahl m_wahl = TDMBeobachter::Form8Wahl::Abbrechen;
};
