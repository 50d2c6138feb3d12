#pragma once

#include "Konfliktliste.h"

#include <QDialog>
#include <QList>

class QTableWidget;
class Synchronisation;

// The versions that lost a conflict, kept beside Tabelle 1; one can be put back.
class TFormKonflikte : public QDialog
{
    Q_OBJECT
public:
    explicit TFormKonflikte(Synchronisation &sync, QWidget *parent = nullptr);

private:
    void fuellen();
    void WiederherstellenClick();

    Synchronisation &m_sync;
    QTableWidget *m_liste;
    QList<konflikt::Eintrag> m_eintraege;
};
