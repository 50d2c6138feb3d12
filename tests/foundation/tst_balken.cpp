#include "M_Balken.h"

#include <QTest>

class TestBalken : public QObject
{
    Q_OBJECT

private slots:
    void init() { Abbruch = false; }
    void cleanup()
    {
        Abbruch = false;
        setBalken(nullptr);
    }

    void zaehler_data();
    void zaehler();
    void nachrichtenNurBeiVielfachenVonZehn();
    void abbrechenSchliesstUndSetztZurueck();
    void gesetztesAbbruchFlagSchliesstBeimNaechstenPos();
    void installierteAnzeige();
};

void TestBalken::zaehler_data()
{
    QTest::addColumn<int>("wert");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("zaehler");
    QTest::addColumn<int>("position");
    QTest::newRow("innerhalb") << 3 << 10 << "3 von 10" << 3;
    QTest::newRow("über dem Maximum") << 15 << 10 << "10 von 10" << 10;
    QTest::newRow("Maximum 0") << 4 << 0 << "0 von 0" << 0;
    QTest::newRow("ohne Maximum: Vorgabe 100") << 40 << -1 << "40 von 100" << 40;
}

void TestBalken::zaehler()
{
    QFETCH(int, wert);
    QFETCH(int, maximum);
    QFETCH(QString, zaehler);
    QFETCH(int, position);

    ScriptedBalken b;
    QVERIFY(!b.sichtbar());
    b.Pos(wert, maximum);
    QVERIFY(b.sichtbar());
    QCOMPARE(b.geoeffnet(), 1);
    QCOMPARE(b.zaehler(), zaehler);
    QCOMPARE(b.position(), position);
}

void TestBalken::nachrichtenNurBeiVielfachenVonZehn()
{
    ScriptedBalken b;
    b.Pos(0, 25);
    for (int i = 1; i <= 25; ++i)
        b.Pos(i); // the maximum stays
    QCOMPARE(b.zaehler(), QStringLiteral("25 von 25"));
    QCOMPARE(b.nachrichtenRunden(), 3); // 0, 10, 20
    QCOMPARE(b.geoeffnet(), 1);
    QCOMPARE(b.gezeigteZaehler().size(), 26);
}

void TestBalken::abbrechenSchliesstUndSetztZurueck()
{
    ScriptedBalken b;
    b.setTitel(QStringLiteral("Export"));
    b.setInfo(QStringLiteral("adressen.db"));
    b.abbrechenBei(20);
    int i = 0;
    for (; i < 100 && !Abbruch; ++i)
        b.Pos(i, 100);
    QVERIFY(Abbruch);
    QCOMPARE(i, 21); // the click is seen when messages are processed at 20
    QVERIFY(!b.sichtbar());
    QCOMPARE(b.position(), 0);
    QCOMPARE(b.titel(), QStringLiteral("Fortschritt"));
    QVERIFY(b.info().isEmpty());
}

void TestBalken::gesetztesAbbruchFlagSchliesstBeimNaechstenPos()
{
    ScriptedBalken b;
    b.Pos(1, 5);
    QVERIFY(b.sichtbar());
    Abbruch = true; // e.g. a cancelled file operation
    b.Pos(2);
    QVERIFY(!b.sichtbar());
    QCOMPARE(b.geoeffnet(), 1);
}

void TestBalken::installierteAnzeige()
{
    ScriptedBalken b;
    QVERIFY(&balken() != &b);
    balken().Pos(5, 10); // the silent fallback takes it without a window
    setBalken(&b);
    balken().Pos(7, 10);
    QCOMPARE(b.zaehler(), QStringLiteral("7 von 10"));
    setBalken(nullptr);
    QVERIFY(&balken() != &b);
}

QTEST_GUILESS_MAIN(TestBalken)
#include "tst_balken.moc"
