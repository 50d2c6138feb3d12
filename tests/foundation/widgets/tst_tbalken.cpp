// The progress window over the widget-free progress logic.
#include "M_Balken.h"
#include "TBalken.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestTBalken : public QObject
{
    Q_OBJECT
private slots:
    void init() { Abbruch = false; }
    void cleanup()
    {
        Abbruch = false;
        setBalken(nullptr);
    }

    void lageAufDemHauptfenster();
    void zeigtFortschritt();
    void abbrechenMitKnopfOderEscape_data();
    void abbrechenMitKnopfOderEscape();
    void schleifeEndetBeimAbbrechen();

private:
    QString text(TBalken &b, const char *name) { return b.findChild<QLabel *>(QLatin1String(name))->text(); }
};

void TestTBalken::lageAufDemHauptfenster()
{
    QWidget haupt;
    haupt.setGeometry(100, 50, 1000, 600);
    haupt.show();
    TBalken b(&haupt);
    b.Pos(0, 10);
    QVERIFY(b.isVisible());
    const QRect r = haupt.frameGeometry();
    QCOMPARE(b.height(), 88);
    QCOMPARE(b.width(), r.width() * 70 / 100);
    QCOMPARE(b.x(), r.left() + (r.width() - b.width()) / 2);
    QCOMPARE(b.y(), r.top() + (r.height() - 88) / 3);
    QCOMPARE(b.windowTitle(), QStringLiteral("Fortschritt"));
    QCOMPARE(b.windowModality(), Qt::ApplicationModal);
}

void TestTBalken::zeigtFortschritt()
{
    TBalken b;
    QCOMPARE(text(b, "LabelZaehler"), QStringLiteral("0 / 0"));
    b.setTitel(QStringLiteral("Umwandlung"));
    b.setInfo(QStringLiteral("adressen.db"));
    b.Pos(15, 10);
    QCOMPARE(text(b, "LabelTitel"), QStringLiteral("Umwandlung"));
    QCOMPARE(text(b, "LabelInfo"), QStringLiteral("adressen.db"));
    QCOMPARE(text(b, "LabelZaehler"), QStringLiteral("10 von 10"));
    auto *balken = b.findChild<QProgressBar *>();
    QCOMPARE(balken->maximum(), 10);
    QCOMPARE(balken->value(), 10);
    QCOMPARE(b.findChild<QPushButton *>()->text(), QStringLiteral("Abbrechen"));
}

void TestTBalken::abbrechenMitKnopfOderEscape_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Knopf") << false;
    QTest::newRow("Escape") << true;
}

void TestTBalken::abbrechenMitKnopfOderEscape()
{
    QFETCH(bool, escape);
    TBalken b;
    b.setTitel(QStringLiteral("Liste"));
    b.setInfo(QStringLiteral("Info"));
    b.Pos(5, 20);
    QVERIFY(b.isVisible());
    if (escape)
        QTest::keyClick(&b, Qt::Key_Escape);
    else
        b.findChild<QPushButton *>()->click();
    QVERIFY(Abbruch);
    QVERIFY(!b.isVisible());
    QVERIFY(!b.sichtbar());
    QCOMPARE(text(b, "LabelTitel"), QStringLiteral("Fortschritt"));
    QCOMPARE(text(b, "LabelInfo"), QString());
    QCOMPARE(b.findChild<QProgressBar *>()->value(), 0);
}

void TestTBalken::schleifeEndetBeimAbbrechen()
{
    // A long loop on the window thread: the click arrives while it processes messages.
    TBalken b;
    setBalken(&b);
    QTimer::singleShot(50, &b, [&b] { b.findChild<QPushButton *>()->click(); });
    int schritte = 0;
    for (int i = 0; i < 1000000 && !Abbruch; ++i) {
        balken().Pos(i, 1000000);
        schritte = i;
    }
    QVERIFY(Abbruch);
    QVERIFY(schritte < 1000000 - 1);
    QVERIFY(!b.isVisible());
}

QTEST_MAIN(TestTBalken)
#include "tst_tbalken.moc"
