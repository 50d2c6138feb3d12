#include "Adressat.h"
#include "Anschriftvorlage.h"
#include "M_Operation.h"
#include "Weblink.h"

#include <QtTest>

Q_DECLARE_METATYPE(Tabellenzuweisung)

namespace {

using Q = Adressquelle;

// Every field a template may name, empty, so that placeholders of empty fields vanish as
// they do for a table record.
QVariantMap adresse(const QVariantMap &werte)
{
    QVariantMap satz;
    for (const char *feld : {"Anrede", "Titel", "VorName", "Name", "Namenszusatz", "PE_Name",
                             "PE_Abteilung", "PE_Dok_Anrede", "PE_Email_Anrede", "Strasse",
                             "Postfach", "PLZ", "Ort", "Ortsteil", "PF_PLZ", "PF_Ort", "ISO",
                             "Staat", "ID_PF", "Email", "Email2", "Internet", "Telefon",
                             "Telefon2", "Beziehung", "ID_0"})
        satz.insert(QString::fromLatin1(feld), QString());
    for (auto it = werte.constBegin(); it != werte.constEnd(); ++it)
        satz.insert(it.key(), it.value());
    return satz;
}

// The fields of a sub-record (no name or address fields).
QVariantMap untersatz(const QVariantMap &werte)
{
    QVariantMap satz{{"Bezeichnung", ""}, {"Feld11", ""}, {"Email", ""}, {"Telefon", ""},
                     {"Internet", ""}, {"ID_U", ""}};
    for (auto it = werte.constBegin(); it != werte.constEnd(); ++it)
        satz.insert(it.key(), it.value());
    return satz;
}

Satzwerte satz(const QVariantMap &felder)
{
    return felder.isEmpty() ? Satzwerte() : Satzwerte(felder);
}

const QVariantMap karlBode = adresse({{"Anrede", "Herr"}, {"Titel", "Dr."}, {"VorName", "Karl"},
                                      {"Name", "Bode"}, {"PE_Name", "Herr Dr. Karl Bode"},
                                      {"PE_Dok_Anrede", "Sehr geehrter Herr Dr. Bode"},
                                      {"Strasse", "Lindenweg 3"}, {"PLZ", "04109"},
                                      {"Ort", "Leipzig"}, {"Staat", "Deutschland"},
                                      {"Email", "k.bode@example.org"}, {"Telefon", "0341 1234"}});
const QVariantMap muellerGmbH =
    adresse({{"Anrede", "Firma"}, {"Name", "Müller GmbH"}, {"PE_Name", "Herr Hans Meier"},
             {"PE_Abteilung", "Einkauf"}, {"Strasse", "Industriestr. 5"}, {"PLZ", "09111"},
             {"Ort", "Chemnitz"}, {"Staat", "Deutschland"}, {"Email", "info@mueller.example"}});

} // namespace

class TestAdressat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void tabellenzuweisung_data();
    void tabellenzuweisung();

    void vorlagenDatei();

    void anschriftAusVorlage_data();
    void anschriftAusVorlage();

    void anschriftNachSeite_data();
    void anschriftNachSeite();

    void anredenUndKommunikation_data();
    void anredenUndKommunikation();

    void einstellungenAusBenutzerwerten();

    void weblink_data();
    void weblink();

private:
    QTemporaryDir m_ordner;
    QString m_nachschlage;
};

void TestAdressat::initTestCase()
{
    QVERIFY(m_ordner.isValid());
    m_nachschlage = m_ordner.path() + QStringLiteral("/NachschlageTabellen/");
    const QString quelle = Programmpfad() + QStringLiteral("Default/NachschlageTabellen/Anschrift/");
    QDir().mkpath(m_nachschlage + QStringLiteral("Anschrift"));
    for (const QString &datei : {QStringLiteral("A_Anschrift_.txt"), QStringLiteral("A_Anschrift_Deutschland.txt")})
        QVERIFY2(QFile::copy(quelle + datei, m_nachschlage + QStringLiteral("Anschrift/") + datei),
                 qPrintable(quelle + datei));
    // A template of our own in the other bracket forms, written with a lower-case name.
    QFile schweiz(m_nachschlage + QStringLiteral("Anschrift/a_anschrift_schweiz.txt"));
    QVERIFY(schweiz.open(QIODevice::WriteOnly));
    schweiz.write("{{ anrede }} [titel]\n[[vorname]] { name }\n<pe_name>\n<strasse>\nCH-<<plz>> <ort>\n<staat>\n");
}

void TestAdressat::tabellenzuweisung_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<bool>("seitenschaltung");
    QTest::addColumn<bool>("untersatz");
    QTest::addColumn<bool>("linkHatAnschrift");
    QTest::addColumn<bool>("weitereOffen");
    QTest::addColumn<Tabellenzuweisung>("erwartet");

    const Tabellenzuweisung haupt;
    QTest::newRow("Seite 1") << 1 << true << true << true << false << haupt;
    QTest::newRow("Seite 3") << 3 << true << true << true << false << Tabellenzuweisung{Q::Link, Q::Link, Q::Link, Q::Link};
    QTest::newRow("Seite 3 Fest") << 3 << false << true << true << false << haupt;
    QTest::newRow("Seite 3 ohne Untersatz") << 3 << true << false << true << false << haupt;
    QTest::newRow("Seite 4") << 4 << true << true << true << false << Tabellenzuweisung{Q::Link, Q::Haupt, Q::Unter, Q::Unter};
    QTest::newRow("Seite 4 Firma ohne Anschrift")
        << 4 << true << true << false << false << Tabellenzuweisung{Q::Haupt, Q::Haupt, Q::Unter, Q::Unter};
    QTest::newRow("Seite 5") << 5 << true << true << true << false << Tabellenzuweisung{Q::Link, Q::Link, Q::Keine, Q::Link};
    QTest::newRow("Seite 6") << 6 << true << true << false << false << Tabellenzuweisung{Q::Haupt, Q::Link, Q::Unter, Q::Unter};
    QTest::newRow("Seite 7") << 7 << true << true << true << false << Tabellenzuweisung{Q::Link, Q::Link, Q::Link, Q::Unter};
    QTest::newRow("Seite 8") << 8 << true << true << true << false << Tabellenzuweisung{Q::Link, Q::Link, Q::Link, Q::Unter};
    QTest::newRow("Seite 12 Tafel zu") << 12 << true << true << true << false << haupt;
    QTest::newRow("Seite 12 Tafel offen") << 12 << true << true << true << true << Tabellenzuweisung{Q::Link, Q::Link, Q::Link, Q::Link};
}

void TestAdressat::tabellenzuweisung()
{
    QFETCH(int, seite);
    QFETCH(bool, seitenschaltung);
    QFETCH(bool, untersatz);
    QFETCH(bool, linkHatAnschrift);
    QFETCH(bool, weitereOffen);
    QFETCH(Tabellenzuweisung, erwartet);
    QVERIFY(HoleTabellenzuweisung(seite, seitenschaltung, untersatz, linkHatAnschrift, weitereOffen) == erwartet);
}

void TestAdressat::vorlagenDatei()
{
    const QString ordner = m_nachschlage + QStringLiteral("Anschrift/");
    QCOMPARE(AnschriftVorlagenDatei(m_nachschlage, " Deutschland "), ordner + "A_Anschrift_Deutschland.txt");
    QCOMPARE(AnschriftVorlagenDatei(m_nachschlage, "Schweiz"), ordner + "a_anschrift_schweiz.txt");
    QCOMPARE(AnschriftVorlagenDatei(m_nachschlage, "Frankreich"), ordner + "A_Anschrift_.txt");
    QCOMPARE(AnschriftVorlagenDatei(m_nachschlage, ""), ordner + "A_Anschrift_.txt");
    QCOMPARE(AnschriftVorlageNormieren("<< Name >>|{{ plz }}|[[ ort ]]|< iso>"), QStringLiteral("<Name>|{plz}|[ort]|<iso>"));
}

void TestAdressat::anschriftAusVorlage_data()
{
    QTest::addColumn<QString>("vorlage");
    QTest::addColumn<QVariantMap>("felder");
    QTest::addColumn<QString>("zuHaenden");
    QTest::addColumn<QString>("abteilung");
    QTest::addColumn<QStringList>("zeilen");

    const QString deutsch = "<anrede> <titel>\n<vorname> <name>\n<namenszusatz>\n<pe_name>\n<pe_abteilung>\n"
                            "<strasse>\n<postfach>\n<plz> <ort>\n<pf_plz> <pf_ort>\n";
    QTest::newRow("Herr ohne Titel wird Herrn")
        << deutsch << adresse({{"Anrede", "Herr"}, {"VorName", "Karl"}, {"Name", "Bode"}, {"Strasse", "Lindenweg 3"},
                               {"PLZ", "04109"}, {"Ort", "Leipzig"}})
        << "" << "" << QStringList{"Herrn", "Karl Bode", "Lindenweg 3", "04109 Leipzig"};
    QTest::newRow("Postfach: Zeile aus plz und ort entfällt ganz")
        << deutsch << adresse({{"Anrede", "Frau"}, {"Name", "Meier"}, {"Strasse", "Am Markt 1"}, {"PLZ", "04109"},
                               {"Ort", "Leipzig"}, {"ID_PF", "True"}, {"Postfach", "12 34"}, {"PF_PLZ", "04001"},
                               {"PF_Ort", "Leipzig"}})
        << "" << "" << QStringList{"Frau", "Meier", "12 34", "04001 Leipzig"};
    QTest::newRow("ohne Postfach-Flag entfällt das Postfach")
        << deutsch << adresse({{"Anrede", "Frau"}, {"Name", "Meier"}, {"Strasse", "Am Markt 1"}, {"PLZ", "04109"},
                               {"Ort", "Leipzig"}, {"ID_PF", "False"}, {"Postfach", "12 34"}, {"PF_PLZ", "04001"},
                               {"PF_Ort", "Leipzig"}})
        << "" << "" << QStringList{"Frau", "Meier", "Am Markt 1", "04109 Leipzig"};
    QTest::newRow("zu Händen und Abteilung, Firma bleibt als Anrede")
        << deutsch << muellerGmbH << "z. Hd. Herrn Hans Meier" << "Einkauf"
        << QStringList{"Firma", "Müller GmbH", "z. Hd. Herrn Hans Meier", "-Einkauf-", "Industriestr. 5", "09111 Chemnitz"};
    QTest::newRow("leere Iso lässt keinen Strich")
        << "<name>\n<iso>-<plz> <ort>\n<staat>" << adresse({{"Name", "Bode"}, {"PLZ", "75001"}, {"Ort", "Paris"}, {"Staat", "Frankreich"}})
        << "" << "" << QStringList{"Bode", "75001 Paris", "Frankreich"};
    QTest::newRow("gleiche Folgezeilen, Leerzeichen und §")
        << "<name>\n<name>\n  <strasse>   § <ortsteil>  \n<plz>§§<ort>"
        << adresse({{"Name", "Bode"}, {"Strasse", "Weg 1"}, {"Ortsteil", "Mitte"}, {"PLZ", "10115"}, {"Ort", "Berlin"}})
        << "" << "" << QStringList{"Bode", "Weg 1§Mitte", "10115  Berlin"};
    QTest::newRow("nur der zu-Händen-Text fällt weg")
        << "<name>\nz. Hd.\n<ort>" << adresse({{"Name", "Bode"}, {"Ort", "Berlin"}}) << "" << ""
        << QStringList{"Bode", "Berlin"};
    QTest::newRow("unbekannter Platzhalter bleibt stehen")
        << "<name> <gibtsnicht>" << adresse({{"Name", "Bode"}}) << "" << "" << QStringList{"Bode <gibtsnicht>"};
    QTest::newRow("kein Datensatz") << deutsch << QVariantMap() << "" << "" << QStringList{};
}

void TestAdressat::anschriftAusVorlage()
{
    QFETCH(QString, vorlage);
    QFETCH(QVariantMap, felder);
    QFETCH(QString, zuHaenden);
    QFETCH(QString, abteilung);
    QFETCH(QStringList, zeilen);
    const AnschriftZusatz zusatz{zuHaenden, abteilung, QStringLiteral("z. Hd.")};
    QCOMPARE(AnschriftAusVorlage(vorlage, satz(felder), zusatz), zeilen.join(QStringLiteral("\r\n")));
}

// The whole addressee as the main window computes it, through the shipped templates.
void TestAdressat::anschriftNachSeite_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<QVariantMap>("haupt");
    QTest::addColumn<QVariantMap>("link");
    QTest::addColumn<QVariantMap>("unter");
    QTest::addColumn<bool>("zuHaenden");
    QTest::addColumn<QStringList>("zeilen");

    const QVariantMap arbeit = untersatz({{"Feld11", "Vertrieb"}, {"Email", "bode@mueller.example"}, {"Telefon", "0371 555"}});
    const QVariantMap annaMeier = adresse({{"Anrede", "Frau"}, {"VorName", "Anna"}, {"Name", "Meier"}, {"Strasse", "Bachgasse 2"},
                                           {"PLZ", "09112"}, {"Ort", "Chemnitz"}, {"Staat", "Deutschland"}});
    const QVariantMap ferienhaus = adresse({{"Anrede", "Herr"}, {"VorName", "Karl"}, {"Name", "Bode"}, {"Strasse", "12 rue de Rivoli"},
                                            {"PLZ", "75001"}, {"Ort", "Paris"}, {"ISO", "FR"}, {"Staat", "Frankreich"}});
    const QVariantMap zuerich = adresse({{"Anrede", "Herr"}, {"Titel", "Prof."}, {"VorName", "Urs"}, {"Name", "Keller"},
                                         {"PE_Name", "Herr Prof. Urs Keller"}, {"Strasse", "Seestrasse 9"},
                                         {"PLZ", "8002"}, {"Ort", "Zürich"}, {"Staat", "Schweiz"}});
    QVariantMap firmaOhneAnschrift = muellerGmbH;
    firmaOhneAnschrift["Strasse"] = QString();
    firmaOhneAnschrift["PLZ"] = QString();
    firmaOhneAnschrift["Ort"] = QString();

    QTest::newRow("Person, Seite 1")
        << 1 << karlBode << QVariantMap() << QVariantMap() << false
        << QStringList{"Herrn Dr.", "Karl Bode", "Lindenweg 3", "04109 Leipzig"};
    QTest::newRow("Person, zu Händen wirkt nur für Firmen")
        << 1 << karlBode << QVariantMap() << QVariantMap() << true
        << QStringList{"Herrn Dr.", "Karl Bode", "Lindenweg 3", "04109 Leipzig"};
    QTest::newRow("Firma mit Ansprechpartner, Seite 1")
        << 1 << muellerGmbH << QVariantMap() << QVariantMap() << true
        << QStringList{"Firma", "Müller GmbH", "z. Hd. Herrn Hans Meier", "-Einkauf-", "Industriestr. 5", "09111 Chemnitz"};
    QTest::newRow("Arbeitsstelle, Seite 4: Firma, zu Händen der Person, Abteilung des Untersatzes")
        << 4 << karlBode << muellerGmbH << arbeit << true
        << QStringList{"Firma", "Müller GmbH", "z. Hd. Herrn Dr. Karl Bode", "-Vertrieb-", "Industriestr. 5", "09111 Chemnitz"};
    QTest::newRow("Arbeitsstelle, Firma ohne Anschrift: eigene Anschrift der Person")
        << 4 << karlBode << firmaOhneAnschrift << arbeit << false
        << QStringList{"Herrn Dr.", "Karl Bode", "Lindenweg 3", "04109 Leipzig"};
    QTest::newRow("Kontaktperson, Seite 6: Anschrift der Firma, zu Händen der Kontaktperson")
        << 6 << muellerGmbH << annaMeier << arbeit << true
        << QStringList{"Firma", "Müller GmbH", "z. Hd. Frau Anna Meier", "-Vertrieb-", "Industriestr. 5", "09111 Chemnitz"};
    QTest::newRow("weitere Adresse, Seite 3, Frankreich ohne eigene Vorlage")
        << 3 << karlBode << ferienhaus << untersatz({{"Bezeichnung", "Ferienhaus"}}) << false
        << QStringList{"Herrn", "Karl Bode", "12 rue de Rivoli", "FR-75001 Paris", "Frankreich"};
    QTest::newRow("Schweiz mit eigener Vorlage in anderen Klammern")
        << 1 << zuerich << QVariantMap() << QVariantMap() << false
        << QStringList{"Herrn Prof.", "Urs Keller", "Seestrasse 9", "CH-8002 Zürich", "Schweiz"};
}

void TestAdressat::anschriftNachSeite()
{
    QFETCH(int, seite);
    QFETCH(QVariantMap, haupt);
    QFETCH(QVariantMap, link);
    QFETCH(QVariantMap, unter);
    QFETCH(bool, zuHaenden);
    QFETCH(QStringList, zeilen);

    AdressatEingabe e;
    e.seite = seite;
    e.haupt = satz(haupt);
    e.link = satz(link);
    e.unter = satz(unter);
    e.quellen = HoleTabellenzuweisung(seite, true, !unter.isEmpty(), HatVerwendbareAnschrift(e.link), false);
    e.nachschlageOrdner = m_nachschlage;
    e.zuHaenden = zuHaenden;
    const Adressat a = AdresseFuntion(e, AdressatEinstellungen());
    QCOMPARE(a.anschrift.split(QStringLiteral("\r\n")), zeilen);
}

void TestAdressat::anredenUndKommunikation_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<QVariantMap>("haupt");
    QTest::addColumn<QVariantMap>("link");
    QTest::addColumn<QVariantMap>("unter");
    QTest::addColumn<bool>("unpersoenlich");
    QTest::addColumn<bool>("thunderbird");
    QTest::addColumn<QStringList>("erwartet"); // Brief, Email-Anrede, Email, Telefon, Internet, Hinweis

    const QString unpers = QStringLiteral("Sehr geehrte Damen und Herren");
    const QString hinweisHaupt = QStringLiteral("Haupttabelle - PE_Dok_Anrede");
    QVariantMap mitEmailAnrede = karlBode;
    mitEmailAnrede["PE_Email_Anrede"] = "Lieber Karl";
    mitEmailAnrede["Email"] = "";
    mitEmailAnrede["Email2"] = "karl@privat.example";
    mitEmailAnrede["Internet"] = " www.bode.example ";
    const QVariantMap arbeit = untersatz({{"Email", "bode@mueller.example"}, {"Telefon", "0371 555"}});

    QTest::newRow("Person") << 1 << karlBode << QVariantMap() << QVariantMap() << false << false
                            << QStringList{"Sehr geehrter Herr Dr. Bode", "Sehr geehrter Herr Dr. Bode",
                                           "k.bode@example.org", "0341 1234", "", hinweisHaupt};
    QTest::newRow("eigene Email-Anrede, Email2 als Ersatz")
        << 1 << mitEmailAnrede << QVariantMap() << QVariantMap() << false << false
        << QStringList{"Sehr geehrter Herr Dr. Bode", "Lieber Karl", "karl@privat.example", "0341 1234",
                       "www.bode.example", hinweisHaupt};
    QTest::newRow("unpersönlich") << 1 << karlBode << QVariantMap() << QVariantMap() << true << false
                                  << QStringList{unpers, unpers, "k.bode@example.org", "0341 1234", "", ""};
    QTest::newRow("Thunderbird-Form") << 1 << karlBode << QVariantMap() << QVariantMap() << false << true
                                      << QStringList{"Sehr geehrter Herr Dr. Bode", "Sehr geehrter Herr Dr. Bode",
                                                     "Dr. Karl Bode <k.bode@example.org>", "0341 1234", "", hinweisHaupt};
    QTest::newRow("Arbeitsstelle: Anrede der Person, Kommunikation des Untersatzes")
        << 4 << karlBode << muellerGmbH << arbeit << false << false
        << QStringList{"Sehr geehrter Herr Dr. Bode", "Sehr geehrter Herr Dr. Bode", "bode@mueller.example",
                       "0371 555", "", hinweisHaupt};
    QTest::newRow("Firma ohne gespeicherte Anrede") << 1 << adresse({{"Anrede", "Firma"}, {"Name", "X"}}) << QVariantMap()
                                                    << QVariantMap() << false << false
                                                    << QStringList{unpers, unpers, "", "", "", hinweisHaupt};
    QTest::newRow("Seite 5: Anrede aus dem Link")
        << 5 << karlBode << adresse({{"Anrede", "Frau"}, {"VorName", "Eva"}, {"PE_Dok_Anrede", "Liebe Eva"}, {"Telefon", "0341 9"}})
        << untersatz({}) << false << false
        << QStringList{"Liebe Eva", "Liebe Eva", "", "0341 9", "", "Linktabelle - PE_Dok_Anrede"};
}

void TestAdressat::anredenUndKommunikation()
{
    QFETCH(int, seite);
    QFETCH(QVariantMap, haupt);
    QFETCH(QVariantMap, link);
    QFETCH(QVariantMap, unter);
    QFETCH(bool, unpersoenlich);
    QFETCH(bool, thunderbird);
    QFETCH(QStringList, erwartet);

    AdressatEingabe e;
    e.seite = seite;
    e.haupt = satz(haupt);
    e.link = satz(link);
    e.unter = satz(unter);
    e.quellen = HoleTabellenzuweisung(seite, true, !unter.isEmpty(), true, false);
    e.nachschlageOrdner = m_nachschlage;
    e.unpersoenlich = unpersoenlich;
    AdressatEinstellungen einstellungen;
    einstellungen.emailThunderbird = thunderbird;
    const Adressat a = AdresseFuntion(e, einstellungen);
    QCOMPARE((QStringList{a.briefanrede, a.emailanrede, a.email, a.telefon, a.internet, a.anredeHinweis}), erwartet);
    QCOMPARE(a.anredeQuelle == Adressquelle::Keine, erwartet.last().isEmpty());
}

void TestAdressat::einstellungenAusBenutzerwerten()
{
    const AdressatEinstellungen vorgabe = AdressatEinstellungen::lesen();
    QCOMPARE(vorgabe.zuHaendenText, QStringLiteral("z. Hd."));
    QCOMPARE(vorgabe.textUnPers, QStringLiteral("Sehr geehrte Damen und Herren"));
    QVERIFY(!vorgabe.emailThunderbird);

    QVERIFY(BenutzerWertSchreiben("ZuHaendenText", "Attn."));
    QVERIFY(BenutzerWertSchreiben("TextUnPers", "Guten Tag"));
    QVERIFY(BenutzerWertSchreiben("Email_Thunderbird", "J"));
    const AdressatEinstellungen gelesen = AdressatEinstellungen::lesen();
    QCOMPARE(gelesen.zuHaendenText, QStringLiteral("Attn."));
    QCOMPARE(gelesen.textUnPers, QStringLiteral("Guten Tag"));
    QVERIFY(gelesen.emailThunderbird);

    AdressatEingabe e;
    e.haupt = satz(muellerGmbH);
    e.nachschlageOrdner = m_nachschlage;
    e.zuHaenden = true;
    const Adressat a = AdresseFuntion(e, gelesen);
    QCOMPARE(a.zuHaenden, QStringLiteral("Attn. Herrn Hans Meier"));
    QCOMPARE(a.briefanrede, QStringLiteral("Guten Tag"));
    QVERIFY(a.anschrift.contains(QStringLiteral("Attn. Herrn Hans Meier")));
    for (const char *name : {"ZuHaendenText", "TextUnPers", "Email_Thunderbird"})
        BenutzerWertSchreiben(QString::fromLatin1(name), QString());
}

void TestAdressat::weblink_data()
{
    QTest::addColumn<QStringList>("teile");
    QTest::addColumn<QVariantMap>("adresse");
    QTest::addColumn<QString>("erwartet");

    const QStringList karte = {"https://www.openstreetmap.org/search?query=", "Strasse", "%2C+", "PLZ", "+", "Ort", "", ""};
    QTest::newRow("Karte") << karte << QVariantMap{{"Strasse", "Hauptstr. 1"}, {"PLZ", "04109"}, {"Ort", "Leipzig"}}
                           << "https://www.openstreetmap.org/search?query=Hauptstr.+1%2C+04109+Leipzig";
    QTest::newRow("mehrzeilige Straße: die Zeile mit str.")
        << karte << QVariantMap{{"Strasse", "Hinterhaus\r\nHauptstr. 1\r\n3. OG"}, {"PLZ", "04109"}, {"Ort", "Leipzig"}}
        << "https://www.openstreetmap.org/search?query=Hauptstr.+1%2C+04109+Leipzig";
    QTest::newRow("mehrzeilig ohne Straße: die letzte Zeile")
        << QStringList{"q=", "Strasse"} << QVariantMap{{"Strasse", "Hof 2\nHaus B"}} << "q=Haus+B";
    QTest::newRow("Feld nur beim Absender") << QStringList{"von=", "AB_Ort", "&nach=", "Ort"}
                                           << QVariantMap{{"Ort", "Köln"}} << "von=Berlin&nach=K%C3%B6ln";
    QTest::newRow("Feld nirgends, Sonderzeichen kodiert")
        << QStringList{"q=", "Gibtsnicht", "&n=", "Name"} << QVariantMap{{"Name", "A&B \"C\""}} << "q=&n=A%26B+%22C%22";
}

void TestAdressat::weblink()
{
    QFETCH(QStringList, teile);
    QFETCH(QVariantMap, adresse);
    QFETCH(QString, erwartet);
    const Satzwerte absender(QVariantMap{{"AB_Ort", "Berlin"}, {"Ort", "Absenderort"}});
    QCOMPARE(WeblinkZusammensetzen(teile, Satzwerte(adresse), absender), erwartet);
}

QTEST_GUILESS_MAIN(TestAdressat)
#include "tst_adressat.moc"
