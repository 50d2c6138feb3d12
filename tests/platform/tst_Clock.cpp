#include "Clock.h"

#include <QTest>

class TestClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { platform::resetClock(); }

    void frozenClockStandsAndAdvances()
    {
        const QDateTime fixed(QDate(2024, 12, 31), QTime(23, 59, 30));
        platform::setNow(fixed);
        QTest::qWait(20);
        QCOMPARE(platform::now(), fixed);
        QCOMPARE(platform::today(), QDate(2024, 12, 31));

        platform::advanceClock(45 * 1000);
        QCOMPARE(platform::now(), QDateTime(QDate(2025, 1, 1), QTime(0, 0, 15)));
        QCOMPARE(platform::today(), QDate(2025, 1, 1));
        platform::advanceClock(-15 * 1000);
        QCOMPARE(platform::now(), QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0)));
    }

    void resetReturnsToSystemTime()
    {
        platform::setNow(QDateTime(QDate(2001, 1, 1), QTime(8, 0)));
        platform::resetClock();
        QVERIFY(qAbs(platform::now().msecsTo(QDateTime::currentDateTime())) < 5000);
        QCOMPARE(platform::today(), QDate::currentDate());
    }

    void advancingRunningClockFreezesIt()
    {
        const QDateTime before = QDateTime::currentDateTime();
        platform::advanceClock(3600 * 1000);
        const QDateTime moved = platform::now();
        QVERIFY(before.msecsTo(moved) >= 3600 * 1000);
        QVERIFY(before.msecsTo(moved) < 3600 * 1000 + 5000);
        QTest::qWait(20);
        QCOMPARE(platform::now(), moved);
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "tst_Clock.moc"
