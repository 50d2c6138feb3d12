// Envelopes, labels and parcel forms from the data module to PDF: paper, pages and where the
// recipient, sender and label texts land; presets of S_Format.DB.
#include "Druckfixture.h"
#include "PdfText.h"

#include "Berichtseinheit.h"
#include "Druckausgabe.h"
#include "Umschlagdruck.h"
#include "Umschlaggeometrie.h"

#include <M_Operation.h>

#include <QRegularExpression>
#include <QtTest>

namespace {

constexpr double kMm = 0.5; // allowed deviation

bool nahe(double ist, double soll)
{
    return qAbs(ist - soll) <= kMm;
}

#define PRUEFE_NAHE(ist, soll) QVERIFY2(nahe((ist), (soll)), qPrintable(QStringLiteral("%1 statt %2").arg(ist).arg(soll)))

} // namespace

class TestUmschlagdruck : public QObject
{
    Q_OBJECT
private:
    Druckfixture f;
    QStringList ids;

    Umschlagauftrag auftrag(int reiter, bool serie, const Umschlageinstellungen &e = {})
    {
        Formatvorgabe format;
        const bool etikett = reiter == 2;
        if (!FormatvorgabeLaden(*f.dm, etikett, etikett ? e.etikettVorgabe : e.briefVorgabe, format))
            qWarning("kein Format");
        return UmschlagauftragErstellen(*f.dm, reiter, serie, e, format);
    }

    QString drucken(const Umschlagauftrag &a, const QString &name, int seiten)
    {
        const QString pdf = f.datei(name);
        const Druckausgabe aus = BerichtAlsPdf(DruckBericht(a), pdf);
        if (!aus.ok || aus.ergebnis.seiten != seiten || PdfSeitengroessen(pdf).size() != seiten)
            return QString();
        return pdf;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(f.aufbauen());
        f.absender(QStringLiteral("Max Muster\r\nHauptstr. 1\r\n09111 Chemnitz"));
        ids << f.adresse(person(QStringLiteral("Karl"), QStringLiteral("Bode")));
        ids << f.adresse(person(QStringLiteral("Anna"), QStringLiteral("Kurz"), QStringLiteral("Ring 2"), QStringLiteral("01067"),
                                QStringLiteral("Dresden")));
        ids << f.adresse(person(QStringLiteral("Otto"), QStringLiteral("Lang"), QStringLiteral("Weg 3"), QStringLiteral("04109"),
                                QStringLiteral("Leipzig")));
        QCOMPARE(ListenAnzahl(*f.dm), 3);
        f.gehe(ids.first());
    }

    void umschlagEinzeln()
    {
        const QString pdf = drucken(auftrag(1, false), QStringLiteral("umschlag.pdf"), 1);
        QVERIFY(!pdf.isEmpty());
        const QSizeF seite = PdfSeitengroessen(pdf).first();
        PRUEFE_NAHE(seite.width(), 220);
        PRUEFE_NAHE(seite.height(), 110);
        const auto w = PdfWoerter(pdf);
        // Recipient: left margin 6 mm + (rnd(110 × 3.03) − 60) units, below the page header of
        // rnd(110 / 1.75 × 3.03) − 10 units.
        const PdfWort herrn = PdfWortSuchen(w, QStringLiteral("Herrn"));
        PRUEFE_NAHE(herrn.bereich.left(), 6 + EinheitenZuMm(273));
        PRUEFE_NAHE(herrn.bereich.top(), EinheitenZuMm(180));
        QVERIFY(PdfWortSuchen(w, QStringLiteral("Bode")).seite == 0);
        const auto plz = std::find_if(w.cbegin(), w.cend(), [&](const PdfWort &x) {
            return x.text == QLatin1String("09111") && x.bereich.top() > herrn.bereich.top();
        });
        QVERIFY(plz != w.cend());
        PRUEFE_NAHE(plz->bereich.left(), herrn.bereich.left());
        // Sender: at the band's left, rnd(5 × 3.03) units down.
        const PdfWort max = PdfWortSuchen(w, QStringLiteral("Max"));
        PRUEFE_NAHE(max.bereich.left(), 6);
        PRUEFE_NAHE(max.bereich.top(), EinheitenZuMm(15));
        for (const PdfWort &wort : w)
            QVERIFY2(wort.bereich.right() <= 215 + kMm, qPrintable(wort.text));
    }

    void umschlagRechtsEingefuehrtOhneEmpfaenger()
    {
        Umschlageinstellungen e;
        e.rb = {false, true, true, false};
        e.cb[0] = false; // no recipient: sender only
        const QString pdf = drucken(auftrag(0, true, e), QStringLiteral("rechts.pdf"), 3);
        QVERIFY(!pdf.isEmpty());
        const QSizeF seite = PdfSeitengroessen(pdf).first();
        PRUEFE_NAHE(seite.width(), 220);
        PRUEFE_NAHE(seite.height(), 210);
        const auto w = PdfWoerter(pdf);
        QVERIFY(PdfWortSuchen(w, QStringLiteral("Herrn")).text.isEmpty());
        const PdfWort max = PdfWortSuchen(w, QStringLiteral("Max"), 2);
        PRUEFE_NAHE(max.bereich.top(), 100 + EinheitenZuMm(15));
    }

    void umschlagMitLogoLinks()
    {
        QImage bild(240, 32, QImage::Format_RGB32);
        bild.fill(Qt::darkBlue);
        Umschlageinstellungen e;
        e.logo = f.datei(QStringLiteral("logo.bmp"));
        QVERIFY(bild.save(e.logo));
        e.cb[2] = true;
        const QString pdf = drucken(auftrag(1, false, e), QStringLiteral("logo.pdf"), 1);
        QVERIFY(!pdf.isEmpty());
        // The sender moves right of the logo: 120 + 5 units.
        const PdfWort max = PdfWortSuchen(PdfWoerter(pdf), QStringLiteral("Max"));
        PRUEFE_NAHE(max.bereich.left(), 6 + EinheitenZuMm(125));
        PRUEFE_NAHE(max.bereich.top(), EinheitenZuMm(15));
    }

    // A sheet of "Etikett 70 x 37 (3 Spalten)" from place 5: two rows of three per page
    // minus the four used places.
    void etikettenbogenAbStartposition()
    {
        for (int i = 0; i < 23; ++i)
            f.adresse(person(QStringLiteral("Vor"), QStringLiteral("Muster%1").arg(i, 2, 10, QLatin1Char('0'))));
        Umschlageinstellungen e;
        e.etikettVorgabe = QStringLiteral("etikett 70 x 37 (3 spalten)"); // found without regard to case
        Umschlagauftrag a = auftrag(2, true, e);
        QCOMPARE(a.format.name, QStringLiteral("Etikett 70 x 37 (3 Spalten)"));
        QCOMPARE(a.empfaenger.size(), 26);
        QCOMPARE(EtikettenJeBogen(a.format), 24);
        a.startPosition = 5;
        const QString pdf = drucken(a, QStringLiteral("etiketten.pdf"), 2);
        QVERIFY(!pdf.isEmpty());
        const QSizeF seite = PdfSeitengroessen(pdf).first();
        PRUEFE_NAHE(seite.width(), 210);
        PRUEFE_NAHE(seite.height(), 297);

        const auto w = PdfWoerter(pdf);
        QList<PdfWort> herrn;
        for (const PdfWort &wort : w) {
            if (wort.text == QLatin1String("Herrn"))
                herrn.append(wort);
        }
        QCOMPARE(herrn.size(), 26);
        QCOMPARE(std::count_if(herrn.cbegin(), herrn.cend(), [](const PdfWort &x) { return x.seite == 0; }), 20);
        // Place 5: row 2, column 2. Rows of rnd(37 × 3.03) = 112 units; the recipient starts
        // at 15 units + one fifth of the label (rnd(22.422) = 22), the sender line at 15.
        const double zeile = EinheitenZuMm(112);
        PRUEFE_NAHE(herrn[0].bereich.left(), 70 + EinheitenZuMm(15));
        PRUEFE_NAHE(herrn[0].bereich.top(), zeile + EinheitenZuMm(37));
        PRUEFE_NAHE(herrn[1].bereich.left(), 140 + EinheitenZuMm(15));
        PRUEFE_NAHE(herrn[2].bereich.left(), EinheitenZuMm(15));
        PRUEFE_NAHE(herrn[2].bereich.top(), 2 * zeile + EinheitenZuMm(37));
        QCOMPARE(herrn[20].seite, 1);
        PRUEFE_NAHE(herrn[20].bereich.top(), EinheitenZuMm(37));
        const PdfWort absender = PdfWortSuchen(w, QStringLiteral("Max"), 0);
        PRUEFE_NAHE(absender.bereich.left(), 70 + EinheitenZuMm(15));
        PRUEFE_NAHE(absender.bereich.top(), zeile + EinheitenZuMm(15));
        QVERIFY(PdfSeitentext(pdf).contains(QStringLiteral("Max Muster, Hauptstr. 1, 09111 Chemnitz")));
    }

    void einzelEtikett()
    {
        f.gehe(ids.at(1));
        Umschlageinstellungen e;
        e.cb[3] = false; // no sender: the recipient starts at the indentation
        const Umschlagauftrag a = auftrag(2, false, e);
        const QString pdf = drucken(a, QStringLiteral("einzel.pdf"), 1);
        QVERIFY(!pdf.isEmpty());
        // "Zweckform No. 3342   71 x 36": paper rnd(20 + 71) × rnd(4 + 36).
        const QSizeF seite = PdfSeitengroessen(pdf).first();
        PRUEFE_NAHE(seite.width(), 91);
        PRUEFE_NAHE(seite.height(), 40);
        const auto w = PdfWoerter(pdf);
        const PdfWort herrn = PdfWortSuchen(w, QStringLiteral("Herrn"));
        PRUEFE_NAHE(herrn.bereich.left(), 20 + EinheitenZuMm(15));
        PRUEFE_NAHE(herrn.bereich.top(), 4 + EinheitenZuMm(15));
        QVERIFY(!PdfWortSuchen(w, QStringLiteral("Kurz")).text.isEmpty());
        QVERIFY(PdfWortSuchen(w, QStringLiteral("Max")).text.isEmpty());

        // On a part-used sheet the one address goes to its place on the whole sheet: place 4
        // of the two-column sheet is row 2, column 2 (20 + 71 + 28 mm from the left).
        Umschlagauftrag bogen = a;
        bogen.startPosition = 4;
        const QString teilbogen = drucken(bogen, QStringLiteral("teilbogen.pdf"), 1);
        QVERIFY(!teilbogen.isEmpty());
        PRUEFE_NAHE(PdfSeitengroessen(teilbogen).first().height(), 297);
        const PdfWort platz4 = PdfWortSuchen(PdfWoerter(teilbogen), QStringLiteral("Herrn"));
        PRUEFE_NAHE(platz4.bereich.left(), 20 + 71 + 28 + EinheitenZuMm(15));
        PRUEFE_NAHE(platz4.bereich.top(), 4 + EinheitenZuMm(109) + EinheitenZuMm(15));
        f.gehe(ids.first());
    }

    void paketscheine_data()
    {
        QTest::addColumn<bool>("neu");
        QTest::newRow("neu") << true;
        QTest::newRow("alt") << false;
    }
    void paketscheine()
    {
        QFETCH(bool, neu);
        Umschlagauftrag a = auftrag(3, false);
        a.paketNeu = neu;
        const QString pdf = drucken(a, QStringLiteral("paket.pdf"), 1);
        QVERIFY(!pdf.isEmpty());
        const auto w = PdfWoerter(pdf);
        QList<PdfWort> herrn, max;
        for (const PdfWort &wort : w) {
            if (wort.text == QLatin1String("Herrn"))
                herrn.append(wort);
            if (wort.text == QLatin1String("Max"))
                max.append(wort);
        }
        QCOMPARE(herrn.size(), neu ? 1 : 2);
        QCOMPARE(max.size(), neu ? 1 : 2);
        PRUEFE_NAHE(max[0].bereich.left(), 67.2);
        PRUEFE_NAHE(max[0].bereich.top(), 17.2);
        PRUEFE_NAHE(herrn[0].bereich.left(), 132.3);
        PRUEFE_NAHE(herrn[0].bereich.top(), 67.7 + (neu ? 0 : 2.6));
        if (!neu) {
            PRUEFE_NAHE(max[1].bereich.top(), 67.7 + 145.3);
            PRUEFE_NAHE(herrn[1].bereich.left(), 134.9);
            PRUEFE_NAHE(herrn[1].bereich.top(), 67.7 + 199.8);
        }
    }

    void vorgabenAnlegenAendernLoeschen()
    {
        Formatvorgaben v(*f.dm->Table_Format);
        QVERIFY(v.oeffnen(SystemtabellenOrdnerFuerTest()));
        f.beobachter.etikett = true;
        v.artFiltern(QStringLiteral("E"));
        const int vorher = v.namen().size();
        Formatvorgabe neu;
        neu.name = QStringLiteral("Test 50 x 20");
        neu.breite = 50;
        neu.hoehe = 20;
        neu.spalten = 4;
        QVERIFY(v.anlegen(neu));
        QCOMPARE(v.namen().size(), vorher + 1);
        QVERIFY(v.suchen(QStringLiteral("TEST 50 X 20")));
        QCOMPARE(v.aktuelle().k, QStringLiteral("E"));
        QCOMPARE(v.aktuelle().spalten, 4);
        neu.spalten = 3;
        neu.abHorz = 2.5;
        QVERIFY(v.aendern(neu));
        QVERIFY(v.suchen(neu.name));
        QCOMPARE(v.aktuelle().abHorz, 2.5);
        QVERIFY(v.loeschen());
        QVERIFY(!v.suchen(neu.name));
        QCOMPARE(v.namen().size(), vorher);
        v.artFiltern(QStringLiteral("B"));
        QVERIFY(v.namen().contains(UmschlagVorgabeName()));
        QVERIFY(!v.namen().contains(EtikettVorgabeName()));
        f.beobachter.etikett = false;
        v.schliessen();
    }

    // The recipient is the addressee of the address page with the window's switches: a
    // company gets the attention line and department only with "persönlich zu Händen".
    void empfaengerMitZuHaenden()
    {
        f.gehe(f.adresse({{QStringLiteral("Anrede"), QStringLiteral("Firma")},
                          {QStringLiteral("Name"), QStringLiteral("Müller GmbH")},
                          {QStringLiteral("PE_Name"), QStringLiteral("Herr Hans Meier")},
                          {QStringLiteral("PE_Abteilung"), QStringLiteral("Einkauf")},
                          {QStringLiteral("Strasse"), QStringLiteral("Industriestr. 5")},
                          {QStringLiteral("PLZ"), QStringLiteral("09111")},
                          {QStringLiteral("Ort"), QStringLiteral("Chemnitz")}}));
        AdressatSchalter schalter;
        schalter.seite = 4; // the print always takes the address page
        QCOMPARE(EmpfaengerSammeln(*f.dm, false, true, schalter),
                 QStringList{QStringLiteral("Firma\r\nMüller GmbH\r\nIndustriestr. 5\r\n09111 Chemnitz")});
        schalter.zuHaenden = true;
        QCOMPARE(EmpfaengerSammeln(*f.dm, false, true, schalter),
                 QStringList{QStringLiteral("Firma\r\nMüller GmbH\r\nz. Hd. Herrn Hans Meier\r\n-Einkauf-\r\n"
                                            "Industriestr. 5\r\n09111 Chemnitz")});
        QCOMPARE(EmpfaengerSammeln(*f.dm, false, false, schalter), QStringList{QString()});

        Umschlagauftrag a = auftrag(1, false);
        a.empfaenger = EmpfaengerSammeln(*f.dm, false, true, schalter);
        const QString pdf = drucken(a, QStringLiteral("zuhaenden.pdf"), 1);
        QVERIFY(!pdf.isEmpty());
        const auto w = PdfWoerter(pdf);
        const PdfWort firma = PdfWortSuchen(w, QStringLiteral("Firma"));
        const PdfWort hd = PdfWortSuchen(w, QStringLiteral("Hd."));
        PRUEFE_NAHE(firma.bereich.left(), 6 + EinheitenZuMm(273));
        QVERIFY(hd.bereich.top() > firma.bereich.top());
        f.gehe(ids.first());
    }

    // "Absenderzeile umbrechen" is also the shared user value "Brief_Absender_umbrechen":
    // once set it wins over the dialog's own copy, and the dialog writes both.
    void absenderUmbruchAusBenutzerwert()
    {
        const QString schluessel = f.dm->programmschluessel();
        BenutzerWertSchreiben(QStringLiteral("Brief_Absender_umbrechen"), QString());
        QCOMPARE(Umschlageinstellungen::lesen(schluessel).absenderUmbrechen(), true);
        BenutzerWertSchreiben(QStringLiteral("Brief_Absender_umbrechen"), QStringLiteral("N"));
        QCOMPARE(Umschlageinstellungen::lesen(schluessel).absenderUmbrechen(), false);
        Umschlageinstellungen e;
        e.cb[4] = true;
        e.speichern(schluessel);
        QCOMPARE(BenutzerWertLesen(QStringLiteral("Brief_Absender_umbrechen")), QStringLiteral("J"));
        QCOMPARE(Umschlageinstellungen::lesen(schluessel).absenderUmbrechen(), true);
        BenutzerWertSchreiben(QStringLiteral("Brief_Absender_umbrechen"), QStringLiteral("N"));
        QCOMPARE(Umschlageinstellungen::lesen(schluessel).absenderUmbrechen(), false);
        BenutzerWertSchreiben(QStringLiteral("Brief_Absender_umbrechen"), QString());
    }

private:
    static QString SystemtabellenOrdnerFuerTest();
};

#include "DatenbankPfade.h"
QString TestUmschlagdruck::SystemtabellenOrdnerFuerTest()
{
    return SystemtabellenOrdner();
}

QTEST_MAIN(TestUmschlagdruck)
#include "tst_umschlagdruck.moc"
