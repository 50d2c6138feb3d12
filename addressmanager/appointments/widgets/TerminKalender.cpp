#include "TerminKalender.h"

#include <Clock.h>

#include <QApplication>
#include <QLocale>
#include <QTextCharFormat>
#include <QToolButton>

namespace {
constexpr int kHoechstensTage = 10000;
}

TerminKalender::TerminKalender(QWidget *parent)
    : QCalendarWidget(parent)
{
    setObjectName(QStringLiteral("Calendar1"));
    setLocale(QLocale(QLocale::German, QLocale::Germany));
    setFirstDayOfWeek(Qt::Monday);
    setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    setGridVisible(false);
    setMinimumDate(QDate(1900, 1, 1));
    setMaximumDate(QDate(4900, 12, 31));
    QFont schrift(QStringLiteral("Tahoma"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSize(font().pointSize());
    setFont(schrift);
    // title RGB 131/131/131 with sky-blue text, month RGB 244/244/244
    setStyleSheet(QStringLiteral(
        "#qt_calendar_navigationbar { background-color: rgb(131,131,131); }"
        "#qt_calendar_navigationbar QToolButton { color: rgb(166,202,240); font-weight: bold; }"
        "#qt_calendar_calendarview { background-color: rgb(244,244,244); alternate-background-color: rgb(244,244,244); }"));
    const QDate heute = platform::today();
    m_beginn = m_ende = m_anker = heute;
    setSelectedDate(heute);
    connect(this, &QCalendarWidget::selectionChanged, this, [this] {
        if (!m_setzen)
            gewaehlt(selectedDate());
    });
}

void TerminKalender::gewaehlt(const QDate &tag)
{
    if (QApplication::keyboardModifiers() & Qt::ShiftModifier) {
        m_beginn = qMin(m_anker, tag);
        m_ende = qMax(m_anker, tag);
        if (m_beginn.daysTo(m_ende) >= kHoechstensTage)
            m_ende = m_beginn.addDays(kHoechstensTage - 1);
    } else {
        m_beginn = m_ende = m_anker = tag;
    }
    markieren();
    emit bereichGeaendert();
}

void TerminKalender::bereichSetzen(const QDate &beginn, const QDate &ende)
{
    if (!beginn.isValid())
        return;
    m_beginn = qMax(beginn, minimumDate());
    m_ende = ende.isValid() && ende >= m_beginn ? qMin(ende, m_beginn.addDays(kHoechstensTage - 1)) : m_beginn;
    m_anker = m_beginn;
    m_setzen = true;
    setSelectedDate(m_beginn);
    m_setzen = false;
    markieren();
}

void TerminKalender::markieren()
{
    for (const QDate &d : std::as_const(m_markiert))
        setDateTextFormat(d, QTextCharFormat());
    m_markiert.clear();
    if (m_beginn == m_ende)
        return;
    QTextCharFormat format;
    format.setBackground(palette().color(QPalette::Highlight).lighter(160));
    for (QDate d = m_beginn; d <= m_ende && m_markiert.size() < 400; d = d.addDays(1)) {
        setDateTextFormat(d, format);
        m_markiert << d;
    }
}
