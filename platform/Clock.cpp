#include "Clock.h"

#include <QMutex>
#include <QMutexLocker>

#include <optional>

namespace platform {

namespace {

struct ClockState {
    QMutex mutex;
    std::optional<QDateTime> fixed;
};

ClockState &clock()
{
    static ClockState s;
    return s;
}

} // namespace

QDateTime now()
{
    ClockState &c = clock();
    QMutexLocker lock(&c.mutex);
    return c.fixed ? *c.fixed : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void setNow(const QDateTime &fixed)
{
    ClockState &c = clock();
    QMutexLocker lock(&c.mutex);
    c.fixed = fixed;
}

void advanceClock(qint64 milliseconds)
{
    ClockState &c = clock();
    QMutexLocker lock(&c.mutex);
    // A running clock is frozen at the current moment first, so the step is exact.
    const QDateTime from = c.fixed ? *c.fixed : QDateTime::currentDateTime();
    c.fixed = from.addMSecs(milliseconds);
}

void resetClock()
{
    ClockState &c = clock();
    QMutexLocker lock(&c.mutex);
    c.fixed.reset();
}

} // namespace platform
