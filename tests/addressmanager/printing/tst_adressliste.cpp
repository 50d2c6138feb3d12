// Address lists: the lines of each layout, field lines, the enabling rules, sub-record and
// link blocks, whole lists with separators and Stop, stored settings and the line report.
#include "Druckfixture.h"
#include "PdfText.h"

#include "Adresslistendruck.h"
#include "Adresszeilen.h"
#include "Berichtseinheit.h"
#include "Druckausgabe.h"
#include "M_Druck.h"
#include "Schriftersatz.h"

#include <SettingsStore.h>

#include <QtTest>

using Felder = QHash<QString, QString>;

namespace {

Satzwerte satz(const QHash<QString, QString> &felder)
{
    return Satzwerte(felder);
}

const QHash<QString, QString> kBode{{"Anrede", "Herr"},     {"VorName", "Karl"},    {"Name", "Bode"},
                                    {"Strasse", "Ring 2"},  {"PLZ", "09111"},       {"Ort", "Chemnitz"},
                                    {"ISO", "D"},           {"Staat", "Deutschland"}, {"Telefon", "0371 1"},
                                    {"Handy", "0171 2"},    {"Telefon2", ""}};

} // namespace

class TestAdressliste : public QObject
{
    Q_OBJECT
private slots:
    void layouts_data()
    {
        QTest::addColumn<Felder>("felder");
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("telefon");
        QTest::addColumn<QStringList>("zeilen");
        auto ohneStaat = kBode;
        ohneStaat["Staat"] = "";
        auto ohneAnrede = kBode;
        ohneAnrede["Anrede"] = "";
        auto zweiStrassen = kBode;
        zweiStrassen["Strasse"] = "Hof 3\r\nRing 2";
        QTest::newRow("Standard") << kBode << 3 << false
                                  << QStringList{"Herr Karl Bode", "Ring 2", "D-09111 Chemnitz", "Deutschland", ""};
        QTest::newRow("Standard mit Telefon")
            << kBode << 3 << true
            << QStringList{"Herr Karl Bode", "Ring 2", "D-09111 Chemnitz", "Deutschland", "Tel1.   0371 1", "Handy   0171 2", ""};
        QTest::newRow("ohne Anrede nur Name") << ohneAnrede << 3 << false
                                              << QStringList{"Bode", "Ring 2", "D-09111 Chemnitz", "Deutschland", ""};
        QTest::newRow("Strasse zweizeilig") << zweiStrassen << 3 << false
                                            << QStringList{"Herr Karl Bode", "Hof 3", "Ring 2", "D-09111 Chemnitz", "Deutschland", ""};
        QTest::newRow("einzeilig") << kBode << 2 << false
                                   << QStringList{"Herr Karl Bode, Ring 2, D-09111 Chemnitz, Deutschland"};
        QTest::newRow("einzeilig ohne Staat") << ohneStaat << 2 << false
                                              << QStringList{"Herr Karl Bode, Ring 2, D-09111 Chemnitz"};
        QTest::newRow("einzeilig mit Telefon")
            << ohneStaat << 2 << true << QStringList{"Herr Karl Bode, Ring 2, D-09111 Chemnitz, 0371 1, 0171 2"};
        QTest::newRow("Handzettel") << kBode << 4 << false << QStringList{"Karl Bode"};
        QTest::newRow("Handzettel mit Telefon") << kBode << 4 << true << QStringList{"Karl Bode  0371 1  0171 2"};
        QTest::newRow("Handzettel ohne Namen") << Felder{{"Ort", "Chemnitz"}} << 4 << false << QStringList{};
    }
    void layouts()
    {
        QFETCH(Felder, felder);
        QFETCH(int, layout);
        QFETCH(bool, telefon);
        QFETCH(QStringList, zeilen);
        QCOMPARE(AdressZeilen(satz(felder), static_cast<Listenlayout>(layout), telefon), zeilen);
    }

    void feldZeilen()
    {
        QCOMPARE(FeldZeilen("Name", "Bode", false), QStringList{"Name             : Bode"});
        QCOMPARE(FeldZeilen("Name", "  ", false), QStringList{});
        const QString einzug(19, QLatin1Char(' '));
        QCOMPARE(FeldZeilen("Notizen", "eins\r\nzwei\ndrei", true),
                 (QStringList{"Notizen          : eins", einzug + "zwei", einzug + "drei"}));
    }

    void regeln_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("unter");
        QTest::addColumn<bool>("link");
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("zustand"); // listen, telefon, unter, unterliste, link, linkliste
        QTest::newRow("Alles Seite 1") << 1 << true << true << 1 << "100000";
        QTest::newRow("Alles Seite 2") << 1 << false << true << 2 << "101000";
        QTest::newRow("Alles Seite 4 mit Unter") << 1 << true << true << 4 << "101111";
        QTest::newRow("Alles Seite 4 ohne Link") << 1 << true << false << 4 << "101110";
        QTest::newRow("Alles Seite 9") << 1 << true << true << 9 << "101100";
        QTest::newRow("Standard Seite 4") << 3 << true << true << 4 << "010000";
    }
    void regeln()
    {
        QFETCH(int, layout);
        QFETCH(bool, unter);
        QFETCH(bool, link);
        QFETCH(int, seite);
        QFETCH(QString, zustand);
        const Druckoptionenzustand z = DruckoptionenRegeln(static_cast<Listenlayout>(layout), unter, link, seite);
        QString ist;
        for (bool b : {z.feldlistenSichtbar, z.telefonAktiv, z.unterAktiv, z.unterlisteSichtbar, z.linkAktiv, z.linklisteSichtbar})
            ist += b ? '1' : '0';
        QCOMPARE(ist, zustand);
    }

    void listeMitTrennzeilen()
    {
        Druckfixture f;
        QVERIFY(f.aufbauen());
        f.adresse(person("Karl", "Bode"));
        f.adresse(person("Anna", "Kurz", "Ring 2", "01067", "Dresden"));
        f.adresse(person("Otto", "Lang", "Weg 3", "04109", "Leipzig"));
        Adresslistenauftrag a;
        a.alleAdressen = true;
        a.layout = Listenlayout::Standard;
        QCOMPARE(AdresslistenZeilen(*f.dm, a),
                 (QStringList{"- 1 -", "Herr Karl Bode", "Hauptstr. 1", "09111 Chemnitz", "", "- 2 -", "Herr Anna Kurz",
                              "Ring 2", "01067 Dresden", "", "- 3 -", "Herr Otto Lang", "Weg 3", "04109 Leipzig", ""}));
        a.layout = Listenlayout::Handzettel;
        QCOMPARE(AdresslistenZeilen(*f.dm, a), (QStringList{"Karl Bode", "Anna Kurz", "Otto Lang"}));
        // Stop after the second address: what was collected stays.
        a.layout = Listenlayout::StandardEinzeilig;
        const QStringList bisStop = AdresslistenZeilen(*f.dm, a, [](int index, int) { return index <= 2; });
        QCOMPARE(bisStop, (QStringList{"- 1 -", "Herr Karl Bode, Hauptstr. 1, 09111 Chemnitz", "- 2 -",
                                       "Herr Anna Kurz, Ring 2, 01067 Dresden"}));
        // The current address alone.
        a.alleAdressen = false;
        QCOMPARE(AdresslistenZeilen(*f.dm, a).size(), 1);
    }

    void allesMitUnterUndLinkdatensaetzen()
    {
        Druckfixture f;
        QVERIFY(f.aufbauen());
        const QString firma = f.adresse({{"Anrede", "Firma"}, {"Name", "Bode GmbH"}, {"Ort", "Chemnitz"}});
        const QString id = f.adresse(person("Karl", "Bode"));
        f.dm->setAktuelleSeite(3);
        f.untersatz("W", {{"Bezeichnung", "Büro"}, {"ID_A", firma}, {"Notizen", "erste\r\nzweite"}});
        f.untersatz("W", {{"Bezeichnung", "*intern"}, {"Telefon", "999"}});
        f.gehe(id);
        Adresslistenauftrag a;
        a.layout = Listenlayout::Alles;
        a.seite = 3;
        a.mitUnter = true;
        a.mitLink = true;
        a.felder.haupt = QStringList{"Name", "VorName", "Telefon"};
        a.felder.unter = QStringList{"Bezeichnung", "Notizen", "Telefon"};
        a.felder.link = QStringList{"Name"};
        const QString einzug(19, QLatin1Char(' '));
        const QStringList erwartet{"Name             : Bode",
                                   "VorName          : Karl",
                                   "-----------------",
                                   "Unterdatensatz   - [ Weitere Adr. ]",
                                   "-----------------",
                                   "Name             : Bode GmbH",
                                   "Bezeichnung      : Büro",
                                   "Notizen          : erste",
                                   einzug + "zweite",
                                   "-----------------",
                                   "",
                                   ""};
        QCOMPARE(AdresslistenZeilen(*f.dm, a), erwartet);

        // Without the sub-record option, or on a page where it is disabled, no block.
        a.seite = 1;
        QCOMPARE(AdresslistenZeilen(*f.dm, a), (QStringList{"Name             : Bode", "VorName          : Karl", "", ""}));
    }

    void einstellungen()
    {
        const QString schluessel = QStringLiteral("Software\\Velbrin\\ListenTest");
        const QStringList haupt{"Name", "Ort"}, unter{"Bezeichnung"}, link{"Name"};
        // Never stored: every field ticked.
        const Feldauswahl alle = EinstellungLesen(schluessel, StandardEinstellungsName(4), haupt, unter, link);
        QCOMPARE(alle.haupt, haupt);
        QCOMPARE(StandardEinstellungsName(4), QStringLiteral("Seite-4"));
        EinstellungSpeichern(schluessel, QStringLiteral("Seite-4"), haupt, unter, link, {{"Ort"}, {}, {"Name"}});
        QCOMPARE(platform::SettingsStore::readString(schluessel + "\\Druck\\Seite-4", "1-Name"), QStringLiteral("0"));
        QCOMPARE(platform::SettingsStore::readString(schluessel + "\\Druck\\Seite-4", "A-Name"), QStringLiteral("1"));
        const Feldauswahl gelesen = EinstellungLesen(schluessel, QStringLiteral("Seite-4"), haupt, unter, link);
        QCOMPARE(gelesen.haupt, QStringList{"Ort"});
        QCOMPARE(gelesen.unter, QStringList{});
        QCOMPARE(gelesen.link, QStringList{"Name"});
    }

    // One band per line, font size × 1.5 units high; portrait or landscape A4.
    void zeilenbericht()
    {
        Zeilenbericht z;
        z.schrift = BerichtSchrift(QStringLiteral("Courier New"), 10);
        for (int i = 1; i <= 80; ++i)
            z.zeilen.append(QStringLiteral("Zeile%1").arg(i));
        QCOMPARE(ZeilenHoeheMm(z.schrift), EinheitenZuMm(15));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("zeilen.pdf"));
        const Druckausgabe aus = BerichtAlsPdf(ZeilenBericht(z), pdf);
        QVERIFY(aus.ok);
        // (297 - 15 - 15) / 4.95 = 53 lines per page.
        QCOMPARE(aus.ergebnis.seiten, 2);
        const auto w = PdfWoerter(pdf);
        const PdfWort erste = PdfWortSuchen(w, QStringLiteral("Zeile1"));
        const PdfWort zweite = PdfWortSuchen(w, QStringLiteral("Zeile2"));
        QVERIFY(qAbs(erste.bereich.left() - 20) < 0.5);
        QVERIFY(qAbs(erste.bereich.top() - 15) < 0.5);
        QVERIFY(qAbs(zweite.bereich.top() - erste.bereich.top() - EinheitenZuMm(15)) < 0.1);
        QCOMPARE(PdfWortSuchen(w, QStringLiteral("Zeile54")).seite, 1);

        z.querformat = true;
        z.fussleiste = true;
        QVERIFY(BerichtAlsPdf(ZeilenBericht(z), pdf).ok);
        const QSizeF seite = PdfSeitengroessen(pdf).first();
        QVERIFY(qAbs(seite.width() - 297) < 0.5);
        QVERIFY(PdfSeitentext(pdf).contains(QStringLiteral("Seite 2")));
    }
};

QTEST_MAIN(TestAdressliste)
#include "tst_adressliste.moc"
