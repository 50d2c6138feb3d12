#pragma once

#include <QMap>
#include <QWidget>

class QToolButton;

// A row of record buttons: moving, deleting, posting and cancelling. The window decides
// which buttons show for the active record and what a click does.
class DatensatzNavigator : public QWidget
{
    Q_OBJECT
public:
    enum class Knopf { Erster, Vorheriger, Naechster, Letzter, Loeschen, Speichern, Abbrechen };

    explicit DatensatzNavigator(QWidget *parent = nullptr);

    void setSichtbar(const QList<Knopf> &knoepfe);
    bool istSichtbar(Knopf knopf) const;
    QToolButton *knopf(Knopf knopf) const { return m_knoepfe.value(knopf); }

signals:
    void geklickt(DatensatzNavigator::Knopf knopf);

private:
    QMap<Knopf, QToolButton *> m_knoepfe;
};
