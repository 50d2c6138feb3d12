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
    void zusatzreihen_data();
    void zusatzreihen();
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

void TestSeitenmodell::zusatzreihen_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<bool>("reihe2Schalter");
    QTest::addColumn<bool>("suchkriterien");
    QTest::addColumn<bool>("reihe1");
    QTest::addColumn<bool>("reihe2");
    QTest::newRow("variable, 580 pixels: none") << 4 << 1 << 580 << true << false << false << false;
    QTest::newRow("variable, one pixel more") << 4 << 1 << 581 << true << false << true << false;
    QTest::newRow("normal never on page 1") << 1 << 0 << 2000 << true << false << false << false;
    QTest::newRow("normal never on page 9") << 9 << 0 << 2000 << true << false << false << false;
    QTest::newRow("large, page 9 both rows") << 9 << 2 << 300 << true << false << true << true;
    QTest::newRow("large, page 9 second row off") << 9 << 2 << 300 << false << false << true << false;
    QTest::newRow("normal, page 10 by its switch") << 10 << 0 << 300 << true << false << true << false;
    QTest::newRow("page 11 without search criteria") << 11 << 2 << 900 << true << false << false << false;
    QTest::newRow("page 11 with search criteria") << 11 << 0 << 300 << true << true << true << false;
    QTest::newRow("table page has none") << 15 << 2 << 900 << true << true << false << false;
}

void TestSeitenmodell::zusatzreihen()
{
    QFETCH(int, seite);
    QFETCH(int, layout);
    QFETCH(int, hoehe);
    QFETCH(bool, reihe2Schalter);
    QFETCH(bool, suchkriterien);
    QFETCH(bool, reihe1);
    QFETCH(bool, reihe2);
    Reihenschalter schalter;
    schalter.frcb9_2 = reihe2Schalter;
    schalter.frcb11_1 = suchkriterien;
    const Zusatzreihen z = ZusatzreihenFuer(seite, layout, hoehe, schalter);
    QCOMPARE(z.reihe1, reihe1);
    QCOMPARE(z.reihe2, reihe2);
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
