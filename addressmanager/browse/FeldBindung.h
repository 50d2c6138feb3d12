#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;
class TDM;
namespace engine {
class DataSet;
}

// Binds one edit, memo, check box or lookup box to a field of a data set: shows the field of
// the current record, and on the user's first change puts the data set into edit mode
// (append when the page allows it on an empty table) and writes the change into the field.
// Posting and cancelling stay with the navigator and the data module's rules.
class FeldBindung : public QObject
{
    Q_OBJECT
public:
    FeldBindung(TDM &dm, engine::DataSet *datensatz, const QString &feld, QWidget *widget, QObject *parent = nullptr);
    ~FeldBindung() override;

    engine::DataSet *datensatz() const { return m_ds; }
    QString feld() const { return m_feld; }
    QWidget *widget() const { return m_widget; }

    // Called before editing starts; may prepare records (page 5 self-link). False refuses.
    std::function<bool(engine::DataSet &)> vorBearbeitung;
    // Whether an empty data set may get a new record when the user types.
    std::function<bool()> anfuegenErlaubt;
    // The bound control got the focus.
    std::function<void(engine::DataSet *)> fokusErhalten;

    // Shows the field of the current record again.
    void anzeigen();
    // The control shows the field and never writes it.
    void setNurLesen(bool nurLesen);
    // Binds the control to another data set (the main record or a sub-record).
    void setDatensatz(engine::DataSet *datensatz);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    bool bearbeitungBeginnen();
    void schreiben(const QVariant &wert);
    void textGeaendert(const QString &text);
    void wertUebernehmen(const QVariant &wert);
    QString anzeigeText() const;

    TDM &m_dm;
    engine::DataSet *m_ds;
    QString m_feld;
    QPointer<QWidget> m_widget;
    int m_beobachter = -1;
    bool m_zeigt = false;
    bool m_schreibt = false;
    bool m_nurLesen = false;
};
