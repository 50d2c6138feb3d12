#pragma once

#include "M_Auftrag.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QStatusBar;
class QTableWidget;

// "Auftrags-Daten": the text fields of the order file of the current document folder.
class TFormAuftragsDaten : public QDialog
{
    Q_OBJECT
public:
    // `anreden` are the formal salutations of the address's contact persons, offered in the
    // salutation row.
    TFormAuftragsDaten(const QString &dokumentordner, const QString &vorlagenordner, const QString &tv,
                       const QStringList &anreden, QWidget *parent = nullptr);

    // The rows as the list shows them.
    Textfelder werte() const;
    QTableWidget *liste() const { return m_liste; }
    QLineEdit *nummer() const { return m_nummer; }
    QString status() const;

    // "Speichern": the rows replace section "Auftrag" of the order file.
    bool speichern();
    void eintragNeu();
    void eintragEntfernen();

private:
    void laden();
    void zeileSetzen(int zeile, const QString &schluessel, const QString &wert);
    int zeileVon(const QString &schluessel) const;

    QString m_ordner;
    QString m_vorlagenordner;
    QString m_tv;
    QStringList m_anreden;
    QLineEdit *m_nummer = nullptr;
    QTableWidget *m_liste = nullptr;
    QStatusBar *m_status = nullptr;
};
