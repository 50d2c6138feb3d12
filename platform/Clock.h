#pragma once

#include <QDate>
#include <QDateTime>

namespace platform {

// The one source of "now" for core code; tests fix or advance it.
QDateTime now();
QDate today();
void setNow(const QDateTime &fixed);   // freezes the clock at this moment
void advanceClock(qint64 milliseconds); // moves a frozen clock on (freezes a running one first)
void resetClock();                     // back to the system clock

} // namespace platform
