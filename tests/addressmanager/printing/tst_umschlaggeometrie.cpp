// Geometry of envelopes and labels in report units, sender line of labels.
#include "Absendertext.h"
#include "Berichtseinheit.h"
#include "Umschlaggeometrie.h"

#include <QtTest>

namespace {

Formatvorgabe etikett(double breite, double hoehe, int spalten, double abHorz, int randLinks, int randOben = 0,
                      double abVert = 0, int eRand = 5)
{
    Formatvorgabe f;
    f.k = QStringLiteral("E");
    f.breite = breite;
    f.hoehe = hoehe;
    f.spalten = spalten;
    f.abHorz = abHorz;
    f.randLinks = randLinks;
    f.randOben = randOben;
    f.abVert = abVert;
    f.eRand = eRand;
    return f;
}

} // namespace

class TestUmschlaggeometrie : public QObject
{
    Q_OBJECT
private slots:
    void rundung_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("halb zur geraden 2") << 2.5 << 2;
        QTest::newRow("halb zur geraden 4") << 3.5 << 4;
        QTest::newRow("fast halb") << 36 * 3.03 * 0.2 << 22;
        QTest::newRow("negativ") << -2.5 << -2;
        QTest::newRow("108.5 -> 108") << 108.5 << 108;
    }
    void rundung()
    {
        QFETCH(double, wert);
        QFETCH(int, erwartet);
        QCOMPARE(rnd(wert), erwartet);
    }

    void etikettPapier_data()
    {
        QTest::addColumn<Formatvorgabe>("format");
        QTest::addColumn<bool>("serie");
        QTest::addColumn<QSizeF>("papier");
        QTest::newRow("Serie 3 x 70, ohne Rand") << etikett(70, 37, 3, 0, 0) << true << QSizeF(210, 297);
        QTest::newRow("Serie 2 x 71 + 28") << etikett(71, 36, 2, 28, 20, 4) << true << QSizeF(210, 297);
        QTest::newRow("Einzeln: Rand + Maß") << etikett(71, 36, 2, 28, 20, 4) << false << QSizeF(91, 40);
        QTest::newRow("Einzeln, halbe mm") << etikett(70.5, 36.5, 1, 0, 0, 0) << false << QSizeF(70, 36);
    }
    void etikettPapier()
    {
        QFETCH(Formatvorgabe, format);
        QFETCH(bool, serie);
        QFETCH(QSizeF, papier);
        const Etikettgeometrie g = EtikettGeometrie(format, true, serie);
        QCOMPARE(g.papier, papier);
        QCOMPARE(g.raender, QMarginsF(format.randLinks, format.randOben, format.randLinks, 0));
    }

    void etikettFelder()
    {
        const Formatvorgabe f = etikett(71, 36, 2, 28, 20, 4, 0.5);
        const Etikettgeometrie ohne = EtikettGeometrie(f, false, true);
        // Indentation 5 mm = 15 units; label 71 x 36 mm = 215 x 109 units.
        QCOMPARE(ohne.empfaenger, QRect(15, 15, 215 - 15 - 1, 109 - 15 - 1));
        QCOMPARE(ohne.rahmen, QRect(0, 0, 215, 109));
        QCOMPARE(ohne.bandhoehe, rnd(36.5 * 3.03));
        QCOMPARE(ohne.spalten, 2);
        QCOMPARE(ohne.spaltenabstand, 28.0);

        // With the sender the recipient starts one fifth of the label height lower.
        const Etikettgeometrie mit = EtikettGeometrie(f, true, true);
        QCOMPARE(mit.absender, QRect(15, 15, 215 - 15 - 1, 22));
        QCOMPARE(mit.empfaenger.top(), 15 + 22);
        QCOMPARE(mit.empfaenger.height(), 109 - 37 - 1);
        QCOMPARE(mit.empfaenger.left(), ohne.empfaenger.left());
        // Rows of 111 units (36.63 mm) below 4 mm: seven fit, the eighth would end at 297.4 mm.
        QCOMPARE(EtikettenJeBogen(f), 2 * 7);
        QCOMPARE(EtikettenJeBogen(etikett(71, 36, 2, 28, 20, 4)), 2 * 8);
        QCOMPARE(EtikettenJeBogen(etikett(70, 37, 3, 0, 0)), 3 * 8);
    }

    void umschlag()
    {
        Formatvorgabe f;
        f.breite = 220;
        f.hoehe = 110;
        f.eRand = 5;
        const Umschlaggeometrie g = UmschlagGeometrie(f, false);
        QCOMPARE(g.papier, QSizeF(110, 220));
        QCOMPARE(g.raender, QMarginsF(6, 0, 5, 5));
        QCOMPARE(g.kopfhoehe, rnd(110 / 1.75 * 3.03) - 10);
        QCOMPARE(g.kopfhoehe, 180);
        QCOMPARE(g.detailhoehe, 575);
        QCOMPARE(g.empfaenger.left(), 333 - 60);
        QCOMPARE(g.empfaenger.top(), 0);
        QCOMPARE(g.empfaenger.height(), 303);
        // left + 100 units would end 4 mm past the printable edge (220 - 6 - 5 = 209 mm):
        // the width is cut to it.
        QCOMPARE(g.empfaenger.width(), rnd(209 * 3.03) - 273);
        QCOMPARE(g.absenderOben, 15);

        // Fed at the printer's right: the envelope sits below a top margin of 210 - height.
        const Umschlaggeometrie rechts = UmschlagGeometrie(f, true);
        QCOMPARE(rechts.raender.top(), 100.0);
        QCOMPARE(rechts.papier, QSizeF(210, 220));
        QCOMPARE(rechts.kopfhoehe, g.kopfhoehe);

        // A narrow envelope keeps its full width.
        Formatvorgabe c6;
        c6.breite = 162;
        c6.hoehe = 114;
        c6.eRand = 5;
        const Umschlaggeometrie klein = UmschlagGeometrie(c6, false);
        QCOMPARE(klein.empfaenger.left(), rnd(81 * 3.03) - 60);
        QCOMPARE(klein.empfaenger.width(), rnd(151 * 3.03) - klein.empfaenger.left());
    }

    void kopf_data()
    {
        QTest::addColumn<bool>("logo");
        QTest::addColumn<bool>("oben");
        QTest::addColumn<QPoint>("absender");
        QTest::newRow("ohne Logo am Band") << false << false << QPoint(0, 15);
        QTest::newRow("Logo links") << true << false << QPoint(125, 15);
        QTest::newRow("Logo oben") << true << true << QPoint(0, 15 + 16 + 5);
    }
    void kopf()
    {
        QFETCH(bool, logo);
        QFETCH(bool, oben);
        QFETCH(QPoint, absender);
        const Kopfgeometrie k = KopfGeometrie(5, logo, oben, 120, 16);
        QCOMPARE(k.absender.topLeft(), absender);
        QCOMPARE(k.logo, logo);
        if (logo)
            QCOMPARE(k.logoFeld, QRect(0, 15, 120, 16));
    }

    void absenderEinzeilig_data()
    {
        QTest::addColumn<QString>("briefkopf");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("Zeilen") << "Max Muster\r\nHauptstr. 1\r\n09111 Chemnitz" << "Max Muster, Hauptstr. 1, 09111 Chemnitz";
        QTest::newRow("Kommas") << " Max Muster, Hauptstr. 1 " << "Max Muster, Hauptstr. 1";
        QTest::newRow("Tab und Doppelblank") << "Max\tMuster  GmbH\n09111  Chemnitz" << "Max Muster GmbH, 09111 Chemnitz";
    }
    void absenderEinzeilig()
    {
        QFETCH(QString, briefkopf);
        QFETCH(QString, zeile);
        QCOMPARE(AbsenderEinzeilig(briefkopf), zeile);
    }
};

QTEST_MAIN(TestUmschlaggeometrie)
#include "tst_umschlaggeometrie.moc"
