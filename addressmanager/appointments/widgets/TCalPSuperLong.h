#pragma once

#include <QDate>
#include <QFrame>
#include <functional>

class QLabel;
class TFormHint;

// The large date display above the day sheet: day, weekday, month, year, calendar week,
// the day's holiday or anniversary, the zodiac sign and the leap-year mark. A double-click
// anywhere on it asks the year calendar for a date.
class TCalPSuperLong : public QFrame
{
    Q_OBJECT
public:
    explicit TCalPSuperLong(QWidget *parent = nullptr);

    void SetDatum(const QDate &datum);
    QDate datum() const { return m_datum; }
    // Whether the appointment page is shown; the hint window appears only there.
    std::function<bool()> terminseiteSichtbar;
    TFormHint *hintFenster() const { return m_hint; }

    QLabel *LabelD = nullptr;
    QLabel *LabelDDDD = nullptr;
    QLabel *LabelMMMM = nullptr;
    QLabel *LabelYYYY = nullptr;
    QLabel *LabelKW = nullptr;
    QLabel *LabelFT = nullptr;
    QLabel *LabelTKZ = nullptr;
    QLabel *LabelSJ = nullptr;

signals:
    void AlleLabelDblClick();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QLabel *label(const char *name);
    void farbe(QLabel *l, const QColor &c);

    TFormHint *m_hint = nullptr;
    QDate m_datum;
    QString m_gezeigt;
};
