#include "M_Briefe.h"

#include <QtTest>

namespace {

const QString crlf = QStringLiteral("\r\n");

QString zeilen(const QStringList &teile)
{
    return teile.join(crlf);
}

QVariantMap herrDrBode()
{
    return {{"Anrede", "Herr"}, {"Titel", "Dr."}, {"VorName", "Karl"}, {"Name", "Bode"},
            {"Namenszusatz", "Geschäftsführer"}, {"Beziehung", "G"}};
}

} // namespace

class TestBriefe : public QObject
{
    Q_OBJECT

private slots:
    void satzwerteFindenFelderOhneRuecksichtAufSchreibung();
    void ohneDatensatzIstAllesLeer();

    void geschlechtscode_data();
    void geschlechtscode();

    void anreden_data();
    void anreden();

    void namensText_data();
    void namensText();

    void herrnForm_data();
    void herrnForm();

    void anschriftName_data();
    void anschriftName();

    void istFirma_data();
    void istFirma();

    void feldMitErsatz_data();
    void feldMitErsatz();

    void anschriftblock_data();
    void anschriftblock();

    void bankverbindungstext_data();
    void bankverbindungstext();
};

void TestBriefe::satzwerteFindenFelderOhneRuecksichtAufSchreibung()
{
    const QHash<QString, QString> tabelle = {{"VORNAME", "Anna"}, {"Ort", ""}};
    const QVariantMap map = {{"vorname", "Anna"}, {"ort", QVariant()}};
    const Satzwerte::Leser leser = [](const QString &feld) -> std::optional<QString> {
        if (feld.compare(u"VorName", Qt::CaseInsensitive) == 0)
            return QStringLiteral(" Anna ");
        if (feld.compare(u"Ort", Qt::CaseInsensitive) == 0)
            return QString();
        return std::nullopt;
    };

    for (const Satzwerte &satz : {Satzwerte(tabelle), Satzwerte(map), Satzwerte(leser)}) {
        QVERIFY(satz.verfuegbar());
        QCOMPARE(satz.feld("Vorname"), QStringLiteral("Anna"));
        QCOMPARE(satz.feld("VorName"), QStringLiteral("Anna"));
        QVERIFY(satz.hatFeld("ORT"));
        QVERIFY(satz.text("Ort").isEmpty());
        QVERIFY(!satz.hatFeld("PLZ"));
        QVERIFY(satz.text("PLZ").isEmpty());
    }
}

void TestBriefe::ohneDatensatzIstAllesLeer()
{
    const Satzwerte keiner;
    QVERIFY(!keiner.verfuegbar());
    QVERIFY(!keiner.hatFeld("Name"));
    QCOMPARE(Geschlechtscode(keiner), QString());
    QCOMPARE(NamensText("FULL_NA", keiner), QString());
    QCOMPARE(Briefanrede(keiner), QString());
    QCOMPARE(FormelleAnrede(keiner), QString());
    QCOMPARE(AnschriftName(keiner), QString());
    QCOMPARE(Anschriftblock(keiner), QString());
    QCOMPARE(FeldMitErsatz(keiner, "Telefon"), QString());
    QVERIFY(!IstFirma(keiner));
}

void TestBriefe::geschlechtscode_data()
{
    QTest::addColumn<QString>("anrede");
    QTest::addColumn<QString>("code");

    QTest::newRow("leer") << "" << "";
    QTest::newRow("nur Blanks") << "   " << "";
    QTest::newRow("Firma") << "Firma" << "";
    QTest::newRow("FIRMA mit Blanks") << "  FIRMA " << "";
    QTest::newRow("Fam.") << "Fam." << "";
    QTest::newRow("Familie") << "Familie" << "";
    QTest::newRow("Frau") << "Frau" << "W";
    QTest::newRow("Fräulein") << "Fräulein" << "W";
    QTest::newRow("FRÄULEIN") << "FRÄULEIN" << "W";
    QTest::newRow("Fa. sonst mit f") << "Fa." << "W";
    QTest::newRow("Mr.") << "Mr." << "M";
    QTest::newRow("MRS.") << "MRS." << "W";
    QTest::newRow("Ms.") << "Ms." << "";
    QTest::newRow("Madame") << "Madame" << "";
    QTest::newRow("Herr") << "Herr" << "M";
    QTest::newRow("herr klein mit Blanks") << " herr " << "M";
    QTest::newRow("Dr.") << "Dr." << "M";
    QTest::newRow("Sir") << "Sir" << "M";
}

void TestBriefe::geschlechtscode()
{
    QFETCH(QString, anrede);
    QFETCH(QString, code);
    QCOMPARE(GeschlechtscodeAusAnrede(anrede), code);
    QCOMPARE(Geschlechtscode(Satzwerte(QVariantMap{{"Anrede", anrede}})), code);
}

void TestBriefe::anreden_data()
{
    QTest::addColumn<QVariantMap>("felder");
    QTest::addColumn<QString>("brief");
    QTest::addColumn<QString>("formell");

    const QString damenHerren = QStringLiteral("Sehr geehrte Damen und Herren");

    QTest::newRow("Firma")
        << QVariantMap{{"Anrede", "Firma"}, {"Name", "Müller GmbH"}, {"Beziehung", ""}}
        << damenHerren << damenHerren;
    QTest::newRow("Herr mit Titel, geschäftlich")
        << herrDrBode() << "Sehr geehrter Herr Dr. Bode" << "Sehr geehrter Herr Dr. Bode";
    QTest::newRow("Frau privat, Beziehung klein")
        << QVariantMap{{"Anrede", "Frau"}, {"Vorname", "Anna"}, {"Name", "Weber"},
                       {"Beziehung", "p"}}
        << "Hallo Anna" << "Sehr geehrte Frau Weber";
    QTest::newRow("Herr privat, Vorname mit Blanks")
        << QVariantMap{{"Anrede", "Herr"}, {"VorName", "  Karl "}, {"Name", "Bode"},
                       {"Beziehung", "P"}}
        << "Hallo Karl" << "Sehr geehrter Herr Bode";
    QTest::newRow("Familie privat")
        << QVariantMap{{"Anrede", "Familie"}, {"VorName", "Karl"}, {"Name", "Bode"},
                       {"Beziehung", "P"}}
        << damenHerren << damenHerren;
    QTest::newRow("Mrs.")
        << QVariantMap{{"Anrede", "Mrs."}, {"Name", "Smith"}}
        << "Sehr geehrte Frau Smith" << "Sehr geehrte Frau Smith";
    QTest::newRow("Mr.")
        << QVariantMap{{"Anrede", "Mr."}, {"Name", "Smith"}}
        << "Sehr geehrter Herr Smith" << "Sehr geehrter Herr Smith";
    QTest::newRow("Ms.")
        << QVariantMap{{"Anrede", "Ms."}, {"Name", "Smith"}} << damenHerren << damenHerren;
    QTest::newRow("Frau mit Titel ohne Vorname")
        << QVariantMap{{"Anrede", "Frau"}, {"Titel", "Prof. Dr."}, {"Name", "Berg"}}
        << "Sehr geehrte Frau Prof. Dr. Berg" << "Sehr geehrte Frau Prof. Dr. Berg";
    QTest::newRow("Herr ohne Name")
        << QVariantMap{{"Anrede", "Herr"}} << "Sehr geehrter Herr" << "Sehr geehrter Herr";
    QTest::newRow("gespeicherte Anrede gewinnt")
        << QVariantMap{{"Anrede", "Herr"}, {"VorName", "Karl"}, {"Name", "Bode"},
                       {"Beziehung", "P"}, {"PE_Dok_Anrede", "  Lieber Karli "}}
        << "Lieber Karli" << "Sehr geehrter Herr Bode";
    QTest::newRow("gespeicherte Anrede bei Firma")
        << QVariantMap{{"Anrede", "Firma"}, {"Name", "Müller GmbH"},
                       {"PE_Dok_Anrede", "Sehr geehrter Herr Müller"}}
        << "Sehr geehrter Herr Müller" << damenHerren;
    QTest::newRow("leere Felder")
        << QVariantMap{{"Anrede", ""}, {"Name", ""}} << damenHerren << damenHerren;
}

void TestBriefe::anreden()
{
    QFETCH(QVariantMap, felder);
    QFETCH(QString, brief);
    QFETCH(QString, formell);
    const Satzwerte satz(felder);
    QCOMPARE(Briefanrede(satz), brief);
    QCOMPARE(FormelleAnrede(satz), formell);
}

void TestBriefe::namensText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QVariantMap>("felder");
    QTest::addColumn<QString>("text");

    const QVariantMap voll = herrDrBode();
    QVariantMap ohneTitel = voll;
    ohneTitel["Titel"] = "";
    QVariantMap mitBlanks = {{"Anrede", " Frau "}, {"Titel", ""}, {"VorName", "  Anna"},
                             {"Name", "Weber  "}};

    QTest::newRow("AN") << "AN" << voll << "Herr";
    QTest::newRow("TI") << "TI" << voll << "Dr.";
    QTest::newRow("VO") << "VO" << voll << "Karl";
    QTest::newRow("NA") << "NA" << voll << "Bode";
    QTest::newRow("VO_NA") << "VO_NA" << voll << "Karl Bode";
    QTest::newRow("TI_NA") << "TI_NA" << voll << "Dr. Bode";
    QTest::newRow("AN_TI_NA") << "AN_TI_NA" << voll << "Herr Dr. Bode";
    QTest::newRow("TI_VO_NA") << "TI_VO_NA" << voll << "Dr. Karl Bode";
    QTest::newRow("VO_TI_NA") << "VO_TI_NA" << voll << "Karl Dr. Bode";
    QTest::newRow("AN_TI_VO_NA") << "AN_TI_VO_NA" << voll << "Herr Dr. Karl Bode";
    QTest::newRow("FULL_NA") << "FULL_NA" << voll << "Herr Dr. Karl Bode";
    QTest::newRow("FULL_NA_NZ") << "FULL_NA_NZ" << voll
                                << "Herr Dr. Karl Bode\r\nGeschäftsführer";
    QTest::newRow("THUNDERBIRD") << "THUNDERBIRD" << voll << "Dr. Karl Bode";
    QTest::newRow("Code klein") << "full_na" << voll << "Herr Dr. Karl Bode";
    QTest::newRow("unbekannter Code") << "XY" << voll << "";
    QTest::newRow("leerer Code") << "" << voll << "";

    QTest::newRow("ohne Titel AN_TI_NA") << "AN_TI_NA" << ohneTitel << "Herr Bode";
    QTest::newRow("ohne Titel VO_TI_NA") << "VO_TI_NA" << ohneTitel << "Karl Bode";
    QTest::newRow("Blanks FULL_NA") << "FULL_NA" << mitBlanks << "Frau Anna Weber";
    QTest::newRow("Blanks TI_NA") << "TI_NA" << mitBlanks << "Weber";
    QTest::newRow("FULL_NA_NZ ohne Zusatz") << "FULL_NA_NZ" << mitBlanks << "Frau Anna Weber";
    QTest::newRow("FULL_NA_NZ nur Zusatz")
        << "FULL_NA_NZ" << QVariantMap{{"Namenszusatz", " c/o Bode "}} << "c/o Bode";

    QTest::newRow("PE im Akkusativ")
        << "PE" << QVariantMap{{"Anrede", "Firma"}, {"PE_Name", "Herr Max Muster"}}
        << "Herrn Max Muster";
    QTest::newRow("PE leer") << "PE" << voll << "";
}

void TestBriefe::namensText()
{
    QFETCH(QString, code);
    QFETCH(QVariantMap, felder);
    QFETCH(QString, text);
    QCOMPARE(NamensText(code, Satzwerte(felder)), text);
}

void TestBriefe::herrnForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("akkusativ");

    QTest::newRow("Herr mit Titel") << "Herr Dr. Bode" << "Herrn Dr. Bode";
    QTest::newRow("Blanks am Rand") << "  Herr Bode  " << "Herrn Bode";
    QTest::newRow("nur erstes Herr") << "Herr und Herr Bode" << "Herrn und Herr Bode";
    QTest::newRow("Herr und Frau") << "Herr und Frau Bode" << "Herrn und Frau Bode";
    QTest::newRow("GROSS") << "HERR MÜLLER" << "HERRN MÜLLER";
    QTest::newRow("klein") << "herr müller" << "herrn müller";
    QTest::newRow("Freiherr") << "Herr Freiherr von Bode" << "Freiherrn von Bode";
    QTest::newRow("Freiherr klein") << "herr freiherr von bode" << "freiherrn von bode";
    QTest::newRow("Freiherr ohne Anrede") << "Freiherr von Bode" << "Freiherrn von Bode";
    QTest::newRow("Freifrau") << "Frau Freifrau von Bode" << "Freifrau von Bode";
    QTest::newRow("herr im Namen vor Freiherr")
        << "Dr. Scherr Freiherr von Bode" << "Dr. Scherr Freiherrn von Bode";
    QTest::newRow("Frau bleibt") << "Frau Anna Bode" << "Frau Anna Bode";
    QTest::newRow("schon Akkusativ") << "Herrn Dr. Bode" << "Herrn Dr. Bode";
    QTest::newRow("Herrmann ist kein Herr") << "Herrmann Bode" << "Herrmann Bode";
    QTest::newRow("herr im Nachnamen")
        << "Frau Eva Scherr Lopez" << "Frau Eva Scherr Lopez";
    QTest::newRow("HERR im Nachnamen")
        << "FRAU EVA SCHERR LOPEZ" << "FRAU EVA SCHERR LOPEZ";
    QTest::newRow("Herr vor herr im Nachnamen")
        << "Herr Udo Scherr Lopez" << "Herrn Udo Scherr Lopez";
    QTest::newRow("leer") << "" << "";
}

void TestBriefe::herrnForm()
{
    QFETCH(QString, text);
    QFETCH(QString, akkusativ);
    QCOMPARE(HerrnForm(text), akkusativ);
}

void TestBriefe::anschriftName_data()
{
    QTest::addColumn<QVariantMap>("felder");
    QTest::addColumn<QString>("zeile");

    QTest::newRow("Firma") << QVariantMap{{"Anrede", "Firma"}, {"Name", "Müller GmbH"}} << "";
    QTest::newRow("ohne Anrede")
        << QVariantMap{{"VorName", "Karl"}, {"Name", "Bode"}} << "";
    QTest::newRow("Herr Dr.")
        << QVariantMap{{"Anrede", "Herr"}, {"Titel", "Dr."}, {"Name", "Bode"}}
        << "Herrn Dr. Bode";
    QTest::newRow("Freiherr")
        << QVariantMap{{"Anrede", "Herr"}, {"Titel", "Freiherr von"}, {"VorName", "Karl"},
                       {"Name", "Bode"}}
        << "Freiherrn von Karl Bode";
    QTest::newRow("Frau") << QVariantMap{{"Anrede", "Frau"}, {"VorName", "Anna"},
                                         {"Name", "Weber"}}
                          << "Frau Anna Weber";
    QTest::newRow("Ansprechpartner einer Firma")
        << QVariantMap{{"Anrede", "Firma"}, {"Name", "Müller GmbH"},
                       {"PE_Name", " Herr Max Muster "}}
        << "Herrn Max Muster";
    QTest::newRow("Ansprechpartner vor eigenem Namen")
        << QVariantMap{{"Anrede", "Frau"}, {"Name", "Weber"}, {"PE_Name", "Herr Weber"}}
        << "Herrn Weber";
}

void TestBriefe::anschriftName()
{
    QFETCH(QVariantMap, felder);
    QFETCH(QString, zeile);
    QCOMPARE(AnschriftName(Satzwerte(felder)), zeile);
}

void TestBriefe::istFirma_data()
{
    QTest::addColumn<QVariantMap>("felder");
    QTest::addColumn<bool>("firma");

    QTest::newRow("Anrede leer") << QVariantMap{{"Anrede", ""}} << true;
    QTest::newRow("kein Feld Anrede") << QVariantMap{{"Name", "Bode"}} << true;
    QTest::newRow("Firma") << QVariantMap{{"Anrede", "Firma"}} << true;
    QTest::newRow("FIRMA mit Blanks") << QVariantMap{{"Anrede", " FIRMA "}} << true;
    QTest::newRow("Herr") << QVariantMap{{"Anrede", "Herr"}} << false;
    QTest::newRow("Familie") << QVariantMap{{"Anrede", "Familie"}} << false;
    QTest::newRow("Firmen") << QVariantMap{{"Anrede", "Firmen"}} << false;
}

void TestBriefe::istFirma()
{
    QFETCH(QVariantMap, felder);
    QFETCH(bool, firma);
    QCOMPARE(IstFirma(Satzwerte(felder)), firma);
}

void TestBriefe::feldMitErsatz_data()
{
    QTest::addColumn<QVariantMap>("felder");
    QTest::addColumn<QString>("wert");

    QTest::newRow("erstes Feld")
        << QVariantMap{{"Telefon", " 030 1234 "}, {"Telefon2", "040 5678"}} << "030 1234";
    QTest::newRow("erstes leer")
        << QVariantMap{{"Telefon", "  "}, {"Telefon2", "040 5678"}} << "040 5678";
    QTest::newRow("erstes fehlt") << QVariantMap{{"TELEFON2", "040 5678"}} << "040 5678";
    QTest::newRow("beide leer") << QVariantMap{{"Telefon", ""}, {"Telefon2", ""}} << "";
    QTest::newRow("kein Ersatzfeld") << QVariantMap{{"Telefon", ""}} << "";
}

void TestBriefe::feldMitErsatz()
{
    QFETCH(QVariantMap, felder);
    QFETCH(QString, wert);
    QCOMPARE(FeldMitErsatz(Satzwerte(felder), "Telefon"), wert);
}

void TestBriefe::anschriftblock_data()
{
    QTest::addColumn<QVariantMap>("felder");
    QTest::addColumn<QString>("block");

    const QVariantMap berlin = {{"Strasse", " Hauptstr. 5 "}, {"PLZ", "10115"},
                                {"Ort", "Berlin"}, {"Ortsteil", "Mitte"}, {"Staat", ""}};
    QVariantMap mitStaat = berlin;
    mitStaat["Staat"] = "Deutschland";
    QVariantMap postfach = berlin;
    postfach["Strasse"] = "";
    postfach["Postfach"] = "12 34";
    QVariantMap strasseUndPostfach = berlin;
    strasseUndPostfach["Postfach"] = "PF 12 34";

    QTest::newRow("Inland") << berlin << zeilen({"Hauptstr. 5", "10115 Berlin Mitte"});
    QTest::newRow("Inland mit Staat")
        << mitStaat << zeilen({"Hauptstr. 5", "10115 Berlin Mitte", "DEUTSCHLAND"});
    QTest::newRow("Postfach ohne Strasse")
        << postfach << zeilen({"Postfach 12 34", "10115 Berlin Mitte"});
    QTest::newRow("Postfach als Text neben Strasse")
        << strasseUndPostfach << zeilen({"Hauptstr. 5", "PF 12 34", "10115 Berlin Mitte"});
    QTest::newRow("nur Ort") << QVariantMap{{"Ort", "Berlin"}} << "Berlin";
    QTest::newRow("Ortsteil ohne Ort: kein doppeltes Blank")
        << QVariantMap{{"PLZ", "10115"}, {"Ortsteil", "Mitte"}} << "10115 Mitte";
    QTest::newRow("alles leer") << QVariantMap{{"Strasse", ""}, {"Ort", ""}} << "";

    QTest::newRow("Frankreich")
        << QVariantMap{{"Strasse", "Rue de Rivoli 1"}, {"PLZ", "75001"}, {"Ort", "Paris"},
                       {"Staat", "Frankreich"}}
        << zeilen({"Rue de Rivoli 1", "75001 PARIS", "FRANKREICH"});
    QTest::newRow("ISO fr ohne Staat")
        << QVariantMap{{"ISO", " FR "}, {"PLZ", "69001"}, {"Ort", "Lyon"}} << "69001 LYON";
    QTest::newRow("Ungarn: Strasse unter dem Ort")
        << QVariantMap{{"Strasse", "Fő utca 1"}, {"PLZ", "1011"}, {"Ort", "Budapest"},
                       {"Staat", "Ungarn"}}
        << zeilen({"1011 BUDAPEST", "Fő UTCA 1", "UNGARN"});
    QTest::newRow("Ungarn mit Postfach und Umlauten")
        << QVariantMap{{"Strasse", "Kossuth Straße 3"}, {"Postfach", "77"}, {"PLZ", "7621"},
                       {"Ort", "Pécs"}, {"Staat", "hungary"}}
        << zeilen({"Postfach 77", "7621 PéCS", "KOSSUTH STRASSE 3", "HUNGARY"});

    QTest::newRow("Grossbritannien nach ISO")
        << QVariantMap{{"Strasse", "10 Downing Street"}, {"PLZ", "SW1A 2AA"}, {"Ort", "London"},
                       {"ISO", "GB"}, {"Staat", "Großbritannien"}}
        << zeilen({"10 Downing Street", "LONDON", "SW1A 2AA", "GROßBRITANNIEN"});
    QTest::newRow("Großbritannien mit ß ohne ISO")
        << QVariantMap{{"Strasse", "10 Downing Street"}, {"PLZ", "SW1A 2AA"}, {"Ort", "London"},
                       {"Staat", "Großbritannien"}}
        << zeilen({"10 Downing Street", "SW1A 2AA London", "GROßBRITANNIEN"});
    QTest::newRow("Grossbritannien nach Staat")
        << QVariantMap{{"PLZ", "EH1 1YZ"}, {"Ort", "Edinburgh"}, {"Ortsteil", "Old Town"},
                       {"Staat", "Grossbritannien"}}
        << zeilen({"EDINBURGH OLD TOWN", "EH1 1YZ", "GROSSBRITANNIEN"});
    QTest::newRow("Aegypten, Ort transliteriert")
        << QVariantMap{{"PLZ", "11511"}, {"Ort", "Kairo Süd"}, {"Staat", "Aegypten"}}
        << zeilen({"KAIRO SUED", "11511", "AEGYPTEN"});

    QTest::newRow("Kanada nach ISO")
        << QVariantMap{{"PLZ", "K1A 0B1"}, {"Ort", "Ottawa"}, {"ISO", "ca"}, {"Staat", "Kanada"}}
        << zeilen({"OTTAWA K1A 0B1", "KANADA"});
    QTest::newRow("Pakistan")
        << QVariantMap{{"Strasse", "Mall Road 4"}, {"PLZ", "54000"}, {"Ort", "Lahore"},
                       {"Staat", "Pakistan"}}
        << zeilen({"Mall Road 4", "LAHORE - 54000", "PAKISTAN"});
    QTest::newRow("Pakistan ohne PLZ: kein haengender Trenner")
        << QVariantMap{{"Ort", "Lahore"}, {"Staat", "pakistan"}} << zeilen({"LAHORE", "PAKISTAN"});

    QTest::newRow("USA")
        << QVariantMap{{"Strasse", "5th Avenue 1"}, {"PLZ", "10001"}, {"Ort", "New York"},
                       {"ISO", "NY"}, {"Staat", "USA"}}
        << zeilen({"5th Avenue 1", "NEW YORK NY  10001", "USA"});
    QTest::newRow("USA ohne Bundesstaat, mit Ortsteil")
        << QVariantMap{{"PLZ", "10027"}, {"Ort", "New York"}, {"Ortsteil", "Harlem"},
                       {"Staat", "Vereinigte Staaten"}}
        << zeilen({"NEW YORK 10027 HARLEM", "VEREINIGTE STAATEN"});

    QTest::newRow("Österreich klein: nur A bis Z")
        << QVariantMap{{"PLZ", "1010"}, {"Ort", "Wien"}, {"Staat", "österreich"}}
        << zeilen({"1010 Wien", "öSTERREICH"});
    QTest::newRow("Österreich gross")
        << QVariantMap{{"PLZ", "1010"}, {"Ort", "Wien"}, {"Staat", "Österreich"}}
        << zeilen({"1010 Wien", "ÖSTERREICH"});
}

void TestBriefe::anschriftblock()
{
    QFETCH(QVariantMap, felder);
    QFETCH(QString, block);
    QCOMPARE(Anschriftblock(Satzwerte(felder)), block);
}

void TestBriefe::bankverbindungstext_data()
{
    QTest::addColumn<QVariantMap>("haupt");
    QTest::addColumn<bool>("mitKonto");
    QTest::addColumn<bool>("mitBank");
    QTest::addColumn<QString>("text");

    const QVariantMap firma = {{"Anrede", "Firma"}, {"Name", "Müller GmbH"},
                               {"UST_ID", "DE123456789"}, {"SteuerNr", "12/345/67890"}};
    QVariantMap ohneUstId = firma;
    ohneUstId["UST_ID"] = " ";

    QTest::newRow("mit USt.-ID")
        << firma << true << true
        << zeilen({"Firma Müller GmbH", "USt.-ID : DE123456789", "", "Girokonto:",
                   "Sparkasse Musterstadt", "Marktplatz 1", "12345 Musterstadt", "",
                   "BLZ     : 12345678", "K.Nr.   : 1234567",
                   "IBAN    : DE02120300000000202051", "BIC     : SPKADE2XXXX"});
    QTest::newRow("mit Steuernummer")
        << ohneUstId << true << true
        << zeilen({"Firma Müller GmbH", "St.-Nr. : 12/345/67890", "", "Girokonto:",
                   "Sparkasse Musterstadt", "Marktplatz 1", "12345 Musterstadt", "",
                   "BLZ     : 12345678", "K.Nr.   : 1234567",
                   "IBAN    : DE02120300000000202051", "BIC     : SPKADE2XXXX"});
    QTest::newRow("Konto ohne Bank")
        << firma << true << false
        << zeilen({"Firma Müller GmbH", "USt.-ID : DE123456789", "", "Girokonto:", "", "", "",
                   "BLZ     : ", "K.Nr.   : 1234567", "IBAN    : DE02120300000000202051",
                   "BIC     : "});
    QTest::newRow("ohne Konto") << firma << false << true << "";
}

void TestBriefe::bankverbindungstext()
{
    QFETCH(QVariantMap, haupt);
    QFETCH(bool, mitKonto);
    QFETCH(bool, mitBank);
    QFETCH(QString, text);

    const Satzwerte konto(QVariantMap{{"Bezeichnung", "Girokonto"}, {"KontoNr", "1234567"},
                                      {"IBAN", "DE02120300000000202051"}});
    const Satzwerte bank(QVariantMap{{"Name", "Sparkasse Musterstadt"},
                                     {"Strasse", "Marktplatz 1"}, {"PLZ", "12345"},
                                     {"Ort", "Musterstadt"}, {"BLZ", "12345678"},
                                     {"BIC", "SPKADE2XXXX"}});
    QCOMPARE(Bankverbindungstext(Satzwerte(haupt), mitKonto ? konto : Satzwerte(),
                                 mitBank ? bank : Satzwerte()),
             text);
}

QTEST_GUILESS_MAIN(TestBriefe)
#include "tst_briefe.moc"
