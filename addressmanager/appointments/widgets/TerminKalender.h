#pragma once

#include <QCalendarWidget>

// The month calendar of the appointment list: weeks from Monday with their numbers, and a
// range of days chosen with Shift (click or arrow keys), at most 10000 days.
class TerminKalender : public QCalendarWidget
{
    Q_OBJECT
public:
    explicit TerminKalender(QWidget *parent = nullptr);

    QDate beginn() const { return m_beginn; }
    QDate ende() const { return m_ende; }
    // Selects the days from beginn to ende (one day when they are equal) and shows beginn.
    void bereichSetzen(const QDate &beginn, const QDate &ende);

signals:
    // The user chose a day or a range.
    void bereichGeaendert();

private:
    void gewaehlt(const QDate &tag);
    void markieren();

    QDate m_beginn;
    QDate m_ende;
    QDate m_anker;
    QList<QDate> m_markiert;
    bool m_setzen = false;
};
