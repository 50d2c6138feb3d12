#include "M_Seiten.h"
#include "Schema.h"
#include "Seiteninhalt.h"

#include <QSet>
#include <QtTest>

// The page model without a window or database.
class TestSeitenmodell : public QObject
{
    Q_OBJECT
private slots:
    void seiteAusBuchstabe_data();
    void seiteAusBuchstabe();
    void unterFilter_data();
    void unterFilter();
    void firmaUmleitung_data();
    void firmaUmleitung();
    void feldnamenEindeutig();
    void felderGibtEsInIhrerTabelle();
};

void TestSeitenmodell::seiteAusBuchstabe_data()
{
    QTest::addColumn<QString>("buchstabe");
    QTest::addColumn<int>("seite");
    QTest::newRow("journal") << "B" << 9;
    QTest::newRow("lower case") << "k" << 6;
    QTest::newRow("table") << "T" << 15;
    QTest::newRow("unknown") << "Z" << 1;
    QTest::newRow("none") << "" << 1;
    QTest::newRow("two letters") << "WW" << 1;
}

void TestSeitenmodell::seiteAusBuchstabe()
{
    QFETCH(QString, buchstabe);
    QFETCH(int, seite);
    QCOMPARE(SeiteAusBuchstabe(buchstabe), seite);
}

void TestSeitenmodell::unterFilter_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<QString>("filter");
    QTest::newRow("work") << 4 << "[ID_U] = 'J'";
    QTest::newRow("documents show further addresses") << 12 << "[ID_U] = 'W'";
    QTest::newRow("table unfiltered") << 15 << "";
    QTest::newRow("out of range is page 1") << 16 << "[ID_U] = 'A'";
}

void TestSeitenmodell::unterFilter()
{
    QFETCH(int, seite);
    QFETCH(QString, filter);
    QCOMPARE(UnterFilterText(seite), filter);
}

void TestSeitenmodell::firmaUmleitung_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<bool>("firma");
    QTest::addColumn<int>("ziel");
    QTest::newRow("company leaves work") << 4 << true << 3;
    QTest::newRow("company leaves family") << 5 << true << 6;
    QTest::newRow("person leaves contacts") << 6 << false << 5;
    QTest::newRow("person stays on work") << 4 << false << 4;
    QTest::newRow("company stays on contacts") << 6 << true << 6;
}

void TestSeitenmodell::firmaUmleitung()
{
    QFETCH(int, seite);
    QFETCH(bool, firma);
    QFETCH(int, ziel);
    QCOMPARE(SeiteNachFirma(seite, firma), ziel);
}

// Widgets are found by source and field name: a page must not bind one field twice.
void TestSeitenmodell::feldnamenEindeutig()
{
    for (int seite = 1; seite <= 12; ++seite) {
        QSet<QString> namen;
        int anzahl = 0;
        for (const Feldreihe &reihe : Seitenfelder(seite)) {
            for (const Feldeintrag &e : reihe) {
                namen.insert(QuellenKuerzel(e.quelle) + e.feld.toLower());
                ++anzahl;
            }
        }
        QVERIFY2(namen.size() == anzahl, qPrintable(QStringLiteral("Seite %1").arg(seite)));
    }
}

// A misspelt field would leave its edit disabled on every record.
void TestSeitenmodell::felderGibtEsInIhrerTabelle()
{
    auto klein = [](const QStringList &namen) {
        QSet<QString> menge;
        for (const QString &n : namen)
            menge.insert(n.toLower());
        return menge;
    };
    const QSet<QString> haupt = klein(HaupttabelleSchema().feldnamen());
    const QSet<QString> unter = klein(UntertabelleSchema().feldnamen());
    const QSet<QString> notizen = klein(NotizenSchema().feldnamen());
    for (int seite = 1; seite <= 12; ++seite) {
        for (const Feldreihe &reihe : Seitenfelder(seite)) {
            for (const Feldeintrag &e : reihe) {
                const QString f = e.feld.toLower();
                bool da = true;
                switch (e.quelle) {
                case Feldquelle::Haupt:
                case Feldquelle::Link: da = haupt.contains(f); break;
                case Feldquelle::Unter: da = unter.contains(f); break;
                case Feldquelle::Notiz: da = notizen.contains(f); break;
                case Feldquelle::Absender: break;
                }
                QVERIFY2(da, qPrintable(QStringLiteral("Seite %1: %2").arg(seite).arg(e.feld)));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestSeitenmodell)
#include "tst_seitenmodell.moc"
