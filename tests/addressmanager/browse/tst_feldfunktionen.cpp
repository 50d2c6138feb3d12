#include "Feldfunktionen.h"
#include "Kundenmodul.h"
#include "Schalterleiste.h"

#include "DM1.h"
#include "DataSet.h"
#include "IniFile.h"
#include "Session.h"
#include "M_Operation.h"
#include "UserInteraction.h"

#include <QFileInfo>
#include <QtTest>
#include <sqlite3.h>

// The widget-free rules behind the page bar, the field function buttons, the lookup lists
// and the customer modules, on a database made by the data module.
class TestFeldfunktionen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void schalterleiste();
    void fehlendeKnoepfeWerdenNachschlagelisten();
    void hinweiseUndSichtbarkeit();
    void nachschlagedatei_data();
    void nachschlagedatei();
    void nachschlagelisten();
    void feldkonfigurationGanzOderGarNicht();

    void zwischenablagewerte_data();
    void zwischenablagewerte();
    void modulOhneEintraegeImportiertNichts();
    void modulPerson();
    void modulFirmaMitAnsprechpartner();

private:
    QString modulIni(const QString &inhalt);

    platform::ScriptedInteraction ui;
    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<TDM> dm;
};

// One database for every test: making one takes a while.
void TestFeldfunktionen::initTestCase()
{
    platform::setUserInteraction(&ui);
    tmp = std::make_unique<QTemporaryDir>();
    dm = std::make_unique<TDM>();
    QVERIFY(dm->Neu(tmp->path() + u'/', QStringLiteral("adr")));
    QVERIFY(dm->AlleOpen());
}

void TestFeldfunktionen::cleanupTestCase()
{
    dm.reset();
    platform::setUserInteraction(nullptr);
}

QString TestFeldfunktionen::modulIni(const QString &inhalt)
{
    const QString pfad = tmp->filePath("modul.ini");
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(inhalt.toUtf8());
    return pfad;
}

void TestFeldfunktionen::schalterleiste()
{
    engine::DataSet &t = *dm->TableT;
    QVERIFY(t.locate("ID_Seite", 2));
    t.edit();
    t.setString("Seitenname", "Firma");
    t.setInteger("Sichtbar", 0);
    t.post();
    QVERIFY(t.locate("ID_Seite", 5));
    t.edit();
    t.setInteger("Sichtbar", 0);
    t.post();

    const QList<Seitenknopf> mitAutomatik = Schalterleiste(*dm, true);
    QCOMPARE(mitAutomatik.size(), 15);
    QCOMPARE(mitAutomatik.at(0).name, QStringLiteral("Anschrift"));
    QCOMPARE(mitAutomatik.at(0).hinweis, QStringLiteral("|Seite 1"));
    QCOMPARE(mitAutomatik.at(1).name, QStringLiteral("Firma"));
    QVERIFY(!mitAutomatik.at(1).sichtbar);
    QVERIFY(mitAutomatik.at(4).sichtbar);   // page 5 follows the company flag
    QVERIFY(!mitAutomatik.at(13).sichtbar); // page 14 never has a button
    QVERIFY(mitAutomatik.at(12).sichtbar);
    QVERIFY(!Schalterleiste(*dm, false).at(4).sichtbar);
    QCOMPARE(SeitenzielText(mitAutomatik.at(3)), QStringLiteral("Arbeit (Seite 4)"));
}

void TestFeldfunktionen::fehlendeKnoepfeWerdenNachschlagelisten()
{
    const QList<Feldknopf> vorlage = FeldknopfVorlage();
    QVERIFY(vorlage.size() > 60);
    QCOMPARE(vorlage.first(), (Feldknopf{111, "H", "Anrede", 2}));
    engine::DataSet &b = *dm->TableB;
    QVERIFY(b.locate("ID_0", 116));
    QCOMPARE(b.asInteger("Typ"), 7);
    b.deleteRecord(); // Telefon's button record is gone
    QVERIFY(b.locate("ID_0", 123));
    b.edit();
    b.setInteger("Typ", 0);
    b.post();

    const QList<Feldknopf> knoepfe = Benutzerbutton(*dm);
    QCOMPARE(knoepfe.size(), vorlage.size());
    auto typVon = [&](int tag) {
        for (const Feldknopf &k : knoepfe)
            if (k.tag == tag)
                return k.typ;
        return -1;
    };
    QCOMPARE(typVon(116), 2); // appended as a lookup button
    QCOMPARE(typVon(123), 0);
    QCOMPARE(typVon(121), 4);
    QVERIFY(b.locate("ID_0", 116));
    QCOMPARE(b.asInteger("Typ"), 2);
    QCOMPARE(b.asString("Feld"), QStringLiteral("Telefon"));

    // A record of its own naming a field is a button too.
    b.append();
    b.setInteger("ID_0", 301);
    b.setInteger("Typ", 5);
    b.setString("Tabelle", "U");
    b.setString("Feld", "FTP_Server");
    b.post();
    QVERIFY(Benutzerbutton(*dm).contains(Feldknopf{301, "U", "FTP_Server", 5}));

    // Without records nothing is configured.
    while (!b.isEmpty())
        b.deleteRecord();
    QVERIFY(Benutzerbutton(*dm).isEmpty());
}

void TestFeldfunktionen::hinweiseUndSichtbarkeit()
{
    const QStringList hinweise = {"", "", "Nachschlageliste aufrufen|", "Kalender aufrufen|", "Email aufrufen|",
                                  "Internet aufrufen|", "WKN aufrufen|", "Telefonwahl aufrufen|", "Skype-Name aufrufen|", ""};
    for (int typ = 0; typ <= 9; ++typ) {
        QCOMPARE(FeldknopfHinweis(typ), hinweise.at(typ));
        QCOMPARE(FeldknopfFeldSichtbar(typ), typ != 0);
        QCOMPARE(FeldknopfSichtbar(typ), typ >= 2);
    }
    QCOMPARE(WknAdresse("https://kurse.example/?q=", "840400", " "), QStringLiteral("https://kurse.example/?q=840400"));
}

void TestFeldfunktionen::nachschlagedatei_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("tabelle");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<int>("seite");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("system");

    QTest::newRow("Anrede") << 111 << "H" << "Anrede" << 1 << "N_Anrede.txt" << false;
    QTest::newRow("Abteilung") << 134 << "H" << "pe_abteilung" << 3 << "N_Abteilung.txt" << false;
    QTest::newRow("Bundesland des Staates") << 115 << "H" << "Bundesland" << 1 << "Bundesland/N_Bundesland_Österreich.txt" << false;
    QTest::newRow("Filtertyp im Systemordner") << 132 << "H" << "Filtertyp" << 1 << "S_Filtertyp.txt" << true;
    QTest::newRow("Benutzerfeld mit eigener Liste") << 156 << "H" << "Feld51" << 1 << "N_Sicherheit.txt" << false;
    QTest::newRow("Benutzerfeld ohne Liste") << 146 << "H" << "Feld36" << 1 << "N_Feld_146.txt" << false;
    QTest::newRow("Bezeichnung Organisation") << 171 << "U" << "Bezeichnung" << 7 << "N_Organisation.txt" << false;
    QTest::newRow("Bezeichnung weitere Adresse") << 171 << "U" << "Bezeichnung" << 3 << "S_WeitereAdressen.txt" << true;
    QTest::newRow("Bezeichnung Arbeit") << 171 << "U" << "Bezeichnung" << 4 << "N_Feld_171.txt" << false;
    QTest::newRow("Kündigungsfrist") << 999 << "U" << "Feld29" << 7 << "N_Kündigungsfrist.txt" << false;
    QTest::newRow("Untersatzfeld Anrede hat keine") << 172 << "U" << "Anrede" << 4 << "N_Feld_172.txt" << false;
}

void TestFeldfunktionen::nachschlagedatei()
{
    QFETCH(int, tag);
    QFETCH(QString, tabelle);
    QFETCH(QString, feld);
    QFETCH(int, seite);
    QFETCH(QString, datei);
    QFETCH(bool, system);
    const Nachschlagedatei d = NachschlagedateiFuer(tag, tabelle, feld, seite, " Österreich ");
    QCOMPARE(d.datei, datei);
    QCOMPARE(d.systemOrdner, system);
}

void TestFeldfunktionen::nachschlagelisten()
{
    const QString neu = tmp->filePath("N_Feld_146.txt");
    QVERIFY(NachschlagelisteBereitstellen(neu, "146"));
    QCOMPARE(NachschlagelisteLesen(neu), (QStringList{"Nachschlagen-146-Bsp.1", "Nachschlagen-146-Bsp.2",
                                                      "Nachschlagen-146-Bsp.3", "Rechtsklick = bearbeiten"}));
    QFile eigen(neu);
    QVERIFY(eigen.open(QIODevice::WriteOnly));
    eigen.write("Mein Eintrag\n");
    eigen.close();
    QVERIFY(NachschlagelisteBereitstellen(neu, "146")); // an existing list stays
    QCOMPARE(NachschlagelisteLesen(neu), QStringList{"Mein Eintrag"});

    QFile umleitung(tmp->filePath("N_Titel2.txt"));
    QVERIFY(umleitung.open(QIODevice::WriteOnly));
    umleitung.write("N_Feld_146.txt\nwird nicht gezeigt\n");
    umleitung.close();
    QCOMPARE(NachschlagelisteLesen(tmp->filePath("N_Titel2.txt")), QStringList{"Mein Eintrag"});

    const QString staaten = tmp->filePath("N_Staat.txt");
    platform::IniFile(staaten).writeString("Iso", "Deutschland", "DE");
    platform::IniFile(staaten).writeString("Iso", "Österreich", "AT");
    QCOMPARE(NachschlagelisteLesen(staaten), (QStringList{"Deutschland", "Österreich"}));
    QCOMPARE(NachschlageIso(staaten, "Österreich"), QStringLiteral("AT"));
    QCOMPARE(NachschlageIso(neu, "Mein Eintrag"), QString());
}

// A button's kind and its field's caption live in two table files: while another program
// holds the caption's file, neither is stored and the user hears which file is locked.
void TestFeldfunktionen::feldkonfigurationGanzOderGarNicht()
{
    const auto typ = [&] {
        engine::DataSet b(QFileInfo(dm->TableB->filePath()).absolutePath(), QFileInfo(dm->TableB->filePath()).fileName());
        b.open();
        return b.locate(QStringLiteral("ID_0"), 146) ? b.asInteger(QStringLiteral("Typ")) : -1;
    };
    const qint64 vorher = typ();
    QVERIFY(vorher != 4);
    sqlite3 *fremd = nullptr;
    QCOMPARE(sqlite3_open(dm->TableT->filePath().toUtf8().constData(), &fremd), SQLITE_OK);
    QCOMPARE(sqlite3_exec(fremd, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const int warten = engine::Session::instance().busyTimeoutMs();
    engine::Session::instance().setBusyTimeoutMs(100);
    ui.clear();
    const bool gespeichert = FeldkonfigurationSpeichern(*dm, 146, 4, 1, "Feld36", "Gesperrt");
    engine::Session::instance().setBusyTimeoutMs(warten);
    sqlite3_close(fremd);
    QVERIFY(!gespeichert);
    QCOMPARE(ui.messageTexts().size(), 1);
    QVERIFY2(ui.messageTexts().first().contains(QFileInfo(dm->TableT->filePath()).fileName()), qPrintable(ui.messageTexts().first()));
    QCOMPARE(typ(), vorher);
    QVERIFY(Feldtitel(*dm, 1, "Feld36") != QStringLiteral("Gesperrt"));

    QVERIFY(FeldkonfigurationSpeichern(*dm, 146, 4, 1, "Feld36", "Frei"));
    QCOMPARE(typ(), 4);
    QCOMPARE(Feldtitel(*dm, 1, "Feld36"), QStringLiteral("Frei"));
}

void TestFeldfunktionen::zwischenablagewerte_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("wert");

    QTest::newRow("Doppelpunkt") << "Name: Müller\r\nOrt : Köln" << "name" << "Müller";
    QTest::newRow("Blank vor Doppelpunkt") << "Name: Müller\r\nOrt : Köln" << "ort" << "Köln";
    QTest::newRow("Gleichheitszeichen im Wert") << "Notiz: a=b=c" << "notiz" << "a=b=c";
    QTest::newRow("Gleichheitszeichen als Trenner") << "PLZ=04109" << "plz" << "04109";
    QTest::newRow("Klammer am Zeilenanfang") << "[Kunde]\nName: X\n[Zeile: mit Klammer" << "[zeile" << "mit Klammer";
    QTest::newRow("Adresse mit Doppelpunkt") << "Web: http://x.example:8080/" << "web" << "http://x.example:8080/";
    QTest::newRow("erster gewinnt") << "Telefon: 1\nTelefon: 2" << "telefon" << "1";
    QTest::newRow("Zeile ohne Trenner") << "nur Text\nName: X" << "nur text" << "";
}

void TestFeldfunktionen::zwischenablagewerte()
{
    QFETCH(QString, text);
    QFETCH(QString, label);
    QFETCH(QString, wert);
    QCOMPARE(Zwischenablagewerte(text).value(label), wert);
}

void TestFeldfunktionen::modulOhneEintraegeImportiertNichts()
{
    const QString ini = modulIni("[Leer]\n[Telefonbuch]\nName=Name\n");
    QCOMPARE(Kundenmodule(ini), (QStringList{"Leer", "Telefonbuch"}));
    const int vorher = dm->Table1->recordCount();
    QVERIFY(ModulExecute(*dm, "Leer", "Name: Müller", ini).isEmpty());
    QVERIFY(ModulExecute(*dm, "Telefonbuch", "   ", ini).isEmpty());
    QCOMPARE(dm->Table1->recordCount(), vorher);
    QVERIFY(Kundenmodule(tmp->filePath("fehlt.ini")).isEmpty());
}

void TestFeldfunktionen::modulPerson()
{
    const QString ini = modulIni("[Telefonbuch]\nVorname=VorName\nNachname=Name\nAnrede=Anrede\nRufnummer=Telefon\n"
                                 "Bemerkung=Notizen\nSchluessel=ID_0\nUnbekannt=GibtsNicht\n");
    const QString id = ModulExecute(*dm, "Telefonbuch",
                                    "Anrede: Frau\nVorname : Anna\nNachname: Meier=Schulz\nRufnummer: 0341 99\n"
                                    "Bemerkung: [wichtig] Rückruf\nSchluessel: 123\n",
                                    ini);
    QCOMPARE(id.size(), 16);
    engine::DataSet &h = *dm->Table1;
    QVERIFY(h.locate("ID_0", id));
    QCOMPARE(h.asString("Name"), QStringLiteral("Meier=Schulz"));
    QCOMPARE(h.asString("VorName"), QStringLiteral("Anna"));
    QCOMPARE(h.asString("Telefon"), QStringLiteral("0341 99"));
    QCOMPARE(h.asString("Notizen"), QStringLiteral("[wichtig] Rückruf"));
    QCOMPARE(h.asString("Beziehung"), QStringLiteral("G"));
    QCOMPARE(h.asString("PE_Email_Anrede"), QStringLiteral("Sehr geehrte Frau Meier=Schulz"));
}

void TestFeldfunktionen::modulFirmaMitAnsprechpartner()
{
    const QString ini = modulIni("[Branchenbuch]\nAnrede=Anrede\nVorname=VorName\nName=Name\nFirma=Feld36\n"
                                 "Telefon=Telefon\nEmail=Email\nOrt=Ort\nGruppe=Gruppe\n");
    const QString id = ModulExecute(*dm, "Branchenbuch",
                                    "Anrede: Herr\nVorname: Hans\nName: Meier\nFirma: Müller GmbH\nTelefon: 0371 1\n"
                                    "Email: hm@mueller.example\nOrt: Chemnitz\nGruppe: Kunde\n",
                                    ini);
    engine::DataSet &h = *dm->Table1;
    QVERIFY(h.locate("ID_0", id));
    QCOMPARE(h.asString("Name"), QStringLiteral("Müller GmbH"));
    QCOMPARE(h.asString("Anrede"), QString());
    QCOMPARE(h.asString("PE_Name"), QStringLiteral("Herr Hans Meier"));
    QCOMPARE(h.asString("PE_Dok_Anrede"), QStringLiteral("Sehr geehrter Herr Meier"));
    QCOMPARE(h.asString("PE_Email_Anrede"), QStringLiteral("Sehr geehrter Herr Meier"));
    QCOMPARE(h.asString("PE_Telefon"), QStringLiteral("0371 1"));

    engine::DataSet unter(dm->datenbankOrdner(), "adr_unter.db");
    unter.open();
    unter.setFilter(QStringLiteral("[ID_1] = '%1'").arg(id));
    unter.setFiltered(true);
    QCOMPARE(unter.recordCount(), 1);
    QCOMPARE(unter.asString("ID_U"), QStringLiteral("K"));
    QCOMPARE(unter.asString("Email"), QStringLiteral("hm@mueller.example"));
    QCOMPARE(unter.asString("Sonstiges"), QStringLiteral("Kunde;")); // the company's group as the record rules stored it
    const QString person = unter.asString("ID_A");
    QVERIFY(h.locate("ID_0", person));
    QCOMPARE(h.asString("Name"), QStringLiteral("Meier"));
    QCOMPARE(h.asString("VorName"), QStringLiteral("Hans"));
    QCOMPARE(h.asString("Satztyp"), QStringLiteral("L"));
    QCOMPARE(h.asString("Gruppe"), QStringLiteral("_Schnelleingabe;"));
    QCOMPARE(h.asString("Ort"), QStringLiteral("Chemnitz"));
}

QTEST_MAIN(TestFeldfunktionen)
#include "tst_feldfunktionen.moc"
