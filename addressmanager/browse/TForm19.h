#pragma once

#include "M_Seiten.h"

#include <QDialog>

class QCheckBox;
class QListWidget;
class TDM;

// The confirmation "Datensatz löschen?" for one or more main records, each entry kept as
// ID_0 + "###" + Suchfeld and shown by its Suchfeld. Modeless and on top.
class TForm19 : public QDialog
{
    Q_OBJECT
public:
    TForm19(TDM &dm, const QStringList &eintraege, QWidget *parent = nullptr);

    QStringList eintraege() const;
    QListWidget *liste() const { return m_liste; }
    QCheckBox *ordnerHaken() const { return m_ordner; }
    // "JA": deletes the listed records and closes.
    LoeschErgebnis ja();

signals:
    void geloescht(const QStringList &ids);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    TDM &m_dm;
    QListWidget *m_liste = nullptr;
    QCheckBox *m_ordner = nullptr;
};
