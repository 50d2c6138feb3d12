// The banded layout engine: page breaks, columns, empty places, bands taller than the page,
// footers, PDF output and the font stand-ins.
#include "Bandbericht.h"
#include "Druckausgabe.h"
#include "PdfText.h"
#include "Schriftersatz.h"

#include <QFontDatabase>
#include <QTemporaryDir>
#include <QtTest>

namespace {

Band band(const QString &name, double hoehe, const QString &text = QString(), bool neueSeite = false)
{
    Band b;
    b.name = name;
    b.hoehe = hoehe;
    b.neueSeite = neueSeite;
    if (!text.isEmpty()) {
        Berichtsfeld f;
        f.name = name;
        f.bereich = QRectF(0, 0, 50, hoehe);
        f.text = text;
        f.schrift = BerichtSchrift(QStringLiteral("Arial"), 10);
        b.felder.append(f);
    }
    return b;
}

QList<BandPlatz> plaetzeVon(const Berichtsanordnung &a, const QString &prefix)
{
    QList<BandPlatz> liste;
    for (const BandPlatz &p : a.plaetze) {
        if (p.band->name.startsWith(prefix))
            liste.append(p);
    }
    return liste;
}

} // namespace

class TestBandbericht : public QObject
{
    Q_OBJECT
private slots:
    void seitenumbruchMitKopfUndFuss()
    {
        Bandbericht b;
        b.seite.papier = QSizeF(100, 100);
        b.seite.raender = QMarginsF(5, 10, 5, 10);
        b.seitenkopf = band(QStringLiteral("Kopf"), 20);
        b.seitenfuss = band(QStringLiteral("Fuss"), 8);
        for (int i = 0; i < 5; ++i)
            b.details.append(band(QStringLiteral("D%1").arg(i), 25));
        // Room per page: 100 - 10 - 10 - 8 (footer) - 20 (header) = 52 mm, two details.
        const Berichtsanordnung a = BerichtAnordnen(b);
        QCOMPARE(a.seiten, 3);
        const auto details = plaetzeVon(a, QStringLiteral("D"));
        QCOMPARE(details.size(), 5);
        const QList<int> seiten{details[0].seite, details[1].seite, details[2].seite, details[3].seite, details[4].seite};
        QCOMPARE(seiten, (QList<int>{0, 0, 1, 1, 2}));
        QCOMPARE(details[0].bereich, QRectF(5, 30, 90, 25));
        QCOMPARE(details[1].bereich.top(), 55.0);
        QCOMPARE(details[2].bereich.top(), 30.0);
        const auto kopf = plaetzeVon(a, QStringLiteral("Kopf"));
        const auto fuss = plaetzeVon(a, QStringLiteral("Fuss"));
        QCOMPARE(kopf.size(), 3);
        QCOMPARE(fuss.size(), 3);
        QCOMPARE(fuss[2].bereich, QRectF(5, 82, 90, 8));
        for (const BandPlatz &p : a.plaetze)
            QVERIFY(!p.abgeschnitten);
    }

    void spaltenZeilenweiseMitLeerenPlaetzen()
    {
        Bandbericht b;
        b.seite.papier = QSizeF(210, 297);
        b.seite.raender = QMarginsF(10, 20, 10, 0);
        b.seite.spalten = 3;
        b.seite.spaltenabstand = 5;
        b.seitenkopf.aktiv = false;
        b.leerePlaetze = 4;
        for (int i = 0; i < 3; ++i)
            b.details.append(band(QStringLiteral("E%1").arg(i), 40));
        const Berichtsanordnung a = BerichtAnordnen(b);
        QCOMPARE(a.seiten, 1);
        const auto e = plaetzeVon(a, QStringLiteral("E"));
        QCOMPARE(e.size(), 3);
        // Column width (210 - 20 - 10) / 3 = 60; place 5 is row 2, column 2.
        QCOMPARE(e[0].bereich, QRectF(75, 60, 60, 40));
        QCOMPARE(e[1].bereich.topLeft(), QPointF(140, 60));
        QCOMPARE(e[2].bereich.topLeft(), QPointF(10, 100));
    }

    void spaltenFuellenMehrereBogen()
    {
        Bandbericht b;
        b.seite.papier = QSizeF(210, 297);
        b.seite.spalten = 2;
        b.seitenkopf.aktiv = false;
        for (int i = 0; i < 33; ++i)
            b.details.append(band(QStringLiteral("E%1").arg(i), 36));
        // 8 rows of 36 mm fit on 297 mm: 16 labels per sheet.
        const Berichtsanordnung a = BerichtAnordnen(b);
        QCOMPARE(a.seiten, 3);
        QCOMPARE(a.plaetze[15].seite, 0);
        QCOMPARE(a.plaetze[16].seite, 1);
        QCOMPARE(a.plaetze[16].bereich.topLeft(), QPointF(0, 0));
        QCOMPARE(a.plaetze[32].seite, 2);
    }

    void neueSeiteJeBand()
    {
        Bandbericht b;
        b.seitenkopf = band(QStringLiteral("Kopf"), 10);
        for (int i = 0; i < 3; ++i)
            b.details.append(band(QStringLiteral("U%1").arg(i), 5, QString(), true));
        const Berichtsanordnung a = BerichtAnordnen(b);
        QCOMPARE(a.seiten, 3);
        const auto u = plaetzeVon(a, QStringLiteral("U"));
        QCOMPARE(u[2].seite, 2);
        QCOMPARE(u[2].bereich.top(), 10.0);
    }

    // A band taller than the page is cut on each page and never pushed on to the next.
    void zuHohesBandWirdAbgeschnitten()
    {
        Bandbericht b;
        b.seite.papier = QSizeF(100, 50);
        b.seitenkopf = band(QStringLiteral("Kopf"), 10);
        QString viele;
        for (int i = 0; i < 60; ++i)
            viele += QStringLiteral("Zeile %1\n").arg(i);
        b.details.append(band(QStringLiteral("Lang"), 400, viele.trimmed()));
        b.details.append(band(QStringLiteral("Kurz"), 400, QStringLiteral("Nur eine Zeile")));
        const Berichtsanordnung a = BerichtAnordnen(b);
        QCOMPARE(a.seiten, 2);
        const auto lang = plaetzeVon(a, QStringLiteral("Lang"));
        QVERIFY(lang.first().abgeschnitten);
        QCOMPARE(lang.first().bereich.height(), 40.0);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("lang.pdf"));
        const Druckausgabe aus = BerichtAlsPdf(b, pdf);
        QVERIFY2(aus.ok, qPrintable(aus.fehler));
        QCOMPARE(aus.ergebnis.seiten, 2);
        QCOMPARE(PdfSeitengroessen(pdf).size(), 2);
        // Only the band whose text was lost is named.
        QCOMPARE(aus.ergebnis.hinweise.size(), 1);
        QVERIFY(aus.ergebnis.hinweise.first().contains(QStringLiteral("\"Lang\"")));
        const auto woerter = PdfWoerter(pdf);
        QVERIFY(PdfWortSuchen(woerter, QStringLiteral("eine"), 1).seite == 1);
        for (const PdfWort &w : woerter)
            QVERIFY2(w.bereich.bottom() <= 50.01, qPrintable(w.text));
    }

    // Text lands where the field is, and the paper is the custom size, turned for landscape.
    void pdfSeiteUndTextposition()
    {
        Bandbericht b;
        b.seite.papier = QSizeF(110, 220);
        b.seite.querformat = true;
        b.seite.raender = QMarginsF(12, 8, 5, 5);
        b.seitenkopf.aktiv = false;
        Band d = band(QStringLiteral("Feld"), 60, QStringLiteral("Herrn\nKarl Bode"));
        d.felder.first().bereich = QRectF(40.5, 17.25, 100, 40);
        d.felder.first().schrift = BerichtSchrift(QStringLiteral("Times New Roman"), 14);
        b.details.append(d);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("quer.pdf"));
        QVERIFY(BerichtAlsPdf(b, pdf).ok);
        const auto seiten = PdfSeitengroessen(pdf);
        QCOMPARE(seiten.size(), 1);
        QVERIFY(qAbs(seiten.first().width() - 220) < 0.5);
        QVERIFY(qAbs(seiten.first().height() - 110) < 0.5);
        const auto woerter = PdfWoerter(pdf);
        const PdfWort herrn = PdfWortSuchen(woerter, QStringLiteral("Herrn"));
        QVERIFY(qAbs(herrn.bereich.left() - 52.5) < 0.5);
        QVERIFY(qAbs(herrn.bereich.top() - 25.25) < 0.5);
        const PdfWort karl = PdfWortSuchen(woerter, QStringLiteral("Karl"));
        QVERIFY(qAbs(karl.bereich.left() - 52.5) < 0.5);
        QVERIFY(karl.bereich.top() > herrn.bereich.bottom() - 0.5);
    }

    void unbeschreibbareDateiWirdGemeldet()
    {
        Bandbericht b;
        b.details.append(band(QStringLiteral("x"), 10, QStringLiteral("x")));
        const Druckausgabe aus = BerichtAlsPdf(b, QStringLiteral("/proc/kein/ordner/x.pdf"));
        QVERIFY(!aus.ok);
        QVERIFY(aus.fehler.startsWith(QStringLiteral("Die PDF-Datei")));
    }

    void schriftErsatz_data()
    {
        QTest::addColumn<QString>("familie");
        QTest::addColumn<QString>("ersatz");
        QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("Courier New") << "Courier New" << "Liberation Mono";
        QTest::newRow("Verdana") << "Verdana" << "DejaVu Sans";
    }

    void schriftErsatz()
    {
        QFETCH(QString, familie);
        QFETCH(QString, ersatz);
        const QString gewaehlt = SchriftFamilie(familie);
        if (QFontDatabase::families().contains(familie, Qt::CaseInsensitive))
            QCOMPARE(gewaehlt, familie);
        else
            QCOMPARE(gewaehlt, ersatz);
        QVERIFY(QFontDatabase::families().contains(SchriftFamilie(QStringLiteral("Gibt es nicht"))));
    }
};

QTEST_MAIN(TestBandbericht)
#include "tst_bandbericht.moc"
