#include "M_Telefon_Anwahl.h"

#include "DataSet.h"
#include "IniFile.h"
#include "M_Operation.h"
#include "Process.h"
#include "Query.h"
#include "Table.h"
#include "UserInteraction.h"

#include <QtTest>

namespace {

QStringList dateiZeilen(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// The dialler: its configuration file, the command line per dial program, dialling, hanging
// up and the number of an appointment line.
class TestTelefonanwahl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void standarddatei();
    void veralteteDateiErsetzt();
    void parameterJeGeraet_data();
    void parameterJeGeraet();
    void waehlenAuflegenBeenden();
    void fehlendesProgramm_data();
    void fehlendesProgramm();
    void leereNummerWaehltNicht();
    void auflegenOhneDisconnectGesperrt();
    void terminNummer_data();
    void terminNummer();
    void terminSucheBindetNummer();

private:
    // A telefon.ini whose section "Test" starts the stand-in program writing to the files.
    void testprogrammEinrichten(const QString &disconnect);

    platform::ScriptedInteraction ui;
    QList<QUrl> geoeffnet;
    QTemporaryDir tmp;
};

void TestTelefonanwahl::init()
{
    ui.clear();
    platform::setUserInteraction(&ui);
    geoeffnet.clear();
    platform::setUrlOpener([this](const QUrl &url) {
        geoeffnet.append(url);
        return true;
    });
    QDir(Telefonordner()).removeRecursively();
    for (const char *datei : {"anruf.txt", "auflegen.txt", "ende.txt"})
        QFile::remove(tmp.filePath(QString::fromLatin1(datei)));
    AnwahlZuruecksetzen();
}

void TestTelefonanwahl::cleanup()
{
    platform::setUrlOpener({});
    platform::setUserInteraction(nullptr);
}

void TestTelefonanwahl::testprogrammEinrichten(const QString &disconnect)
{
    QVERIFY(TelefonIniPruefen());
    platform::IniFile ini(TelefonIniDatei());
    ini.writeString("aktiv", "Telefon", "Test");
    ini.writeString("Test", "start", QStringLiteral(ARGVSCHREIBER));
    ini.writeString("Test", "preparam", tmp.filePath("anruf.txt") + " CONNECT");
    ini.writeString("Test", "sufparam", "/S");
    ini.writeString("Test", "disconnect", disconnect);
    ini.writeString("Test", "close", tmp.filePath("ende.txt") + " /CLOSE");
    StandardGeraet();
}

void TestTelefonanwahl::standarddatei()
{
    QVERIFY(!QFile::exists(TelefonIniDatei()));
    QVERIFY(TelefonIniPruefen());
    QFile f(TelefonIniDatei());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(f.readAll()).split(u'\n');
    // The lines of the Windows generation first, in their order, then the Linux sections.
    QCOMPARE(zeilen.at(0), QStringLiteral(";#####################################################################"));
    QCOMPARE(zeilen.at(2), QStringLiteral(";>start preparam NUMMER sufparam<    ;wird durch Anwendungs-Programm-Anwahl aufgerufen"));
    QCOMPARE(zeilen.mid(9, 4), (QStringList{"[Auswahl]", "AVM_FRITZ!fon=", "Phoner=", "MyPhoneExplorer="}));
    QCOMPARE(zeilen.mid(15, 2), (QStringList{"[Vorauswahl]", "Standard=Telefon"}));
    QCOMPARE(zeilen.mid(19, 3), (QStringList{"[aktiv]", "Telefon=Phoner", "Handy=MyPhoneExplorer"}));
    QCOMPARE(zeilen.at(24), QStringLiteral("[Phoner]"));
    QCOMPARE(zeilen.mid(26, 5), (QStringList{"preparam=CONNECT", "sufparam=", "disconnect=DISCONNECT", "close=", ";close=/CLOSE"}));
    QCOMPARE(zeilen.at(34), QStringLiteral("[AVM_FRITZ!fon]"));
    QCOMPARE(zeilen.at(35), "start=" + Telefonordner() + "fritzfondial_mrp.exe");
    QCOMPARE(zeilen.at(44), QStringLiteral("[MyPhoneExplorer]"));
    QCOMPARE(zeilen.mid(46, 4), (QStringList{"preparam=action=dial number=", "sufparam=", "disconnect=action=disconnect", "close="}));
    QVERIFY(zeilen.at(51).startsWith("website="));
    QVERIFY(zeilen.mid(52).contains("[Desktop]"));
    QVERIFY(zeilen.mid(52).contains("[Twinkle]"));

    QCOMPARE(Geraete(), (QStringList{"Telefon", "Handy"}));
    QCOMPARE(Anwahlgeraet(), QStringLiteral("Telefon"));
    QCOMPARE(GeraetProgramm("Handy"), QStringLiteral("MyPhoneExplorer"));
    QCOMPARE(GeraetProgramm("Fax"), QString());
}

void TestTelefonanwahl::veralteteDateiErsetzt()
{
    QDir().mkpath(Telefonordner());
    QFile alt(TelefonIniDatei());
    QVERIFY(alt.open(QIODevice::WriteOnly));
    alt.write("[aktiv]\nTelefon=Alt\n");
    alt.close();
    QVERIFY(alt.open(QIODevice::ReadWrite));
    QVERIFY(alt.setFileTime(QDateTime(QDate(2010, 11, 28), QTime(12, 0)), QFileDevice::FileModificationTime));
    alt.close();

    QVERIFY(TelefonIniPruefen());
    QCOMPARE(dateiZeilen(Telefonordner() + "telefon_sicherung-29.11.2010.ini"), (QStringList{"[aktiv]", "Telefon=Alt"}));
    QCOMPARE(GeraetProgramm("Telefon"), QStringLiteral("Phoner"));

    // A file of the release date itself stays.
    platform::IniFile(TelefonIniDatei()).writeString("aktiv", "Telefon", "Eigenes");
    QVERIFY(TelefonIniPruefen());
    QCOMPARE(GeraetProgramm("Telefon"), QStringLiteral("Eigenes"));
}

void TestTelefonanwahl::parameterJeGeraet_data()
{
    QTest::addColumn<QString>("abschnitt");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<QStringList>("argumente");

    QTest::newRow("Phoner") << "Phoner" << "CONNECT +4937112345" << QStringList{"CONNECT", "+4937112345"};
    QTest::newRow("MyPhoneExplorer") << "MyPhoneExplorer" << "action=dial number=+4937112345 "
                                     << QStringList{"action=dial", "number=+4937112345"};
    QTest::newRow("FRITZ!fon") << "AVM_FRITZ!fon" << "+4937112345" << QStringList{"+4937112345"};
    QTest::newRow("Desktop tel:") << "Desktop" << "tel:+4937112345" << QStringList{"tel:+4937112345"};
    QTest::newRow("Twinkle") << "Twinkle" << "--call +4937112345 --immediate"
                             << QStringList{"--call", "+4937112345", "--immediate"};
}

void TestTelefonanwahl::parameterJeGeraet()
{
    QFETCH(QString, abschnitt);
    QFETCH(QString, parameter);
    QFETCH(QStringList, argumente);
    QVERIFY(TelefonIniPruefen());
    platform::IniFile(TelefonIniDatei()).writeString("aktiv", "Geraet", abschnitt);
    GeraetWaehlen("Geraet");
    const Anwahlbefehl befehl = AnwahlBefehl("+49 (371) 12 34-5");
    QCOMPARE(befehl.abschnitt, abschnitt);
    QCOMPARE(befehl.nummer, QStringLiteral("+4937112345"));
    QCOMPARE(befehl.parameter, parameter);
    QCOMPARE(befehl.argumente, argumente);
    // Whatever a record's number field holds, it reaches the program as dial characters only.
    QCOMPARE(AnwahlBefehl("0371; rm -rf ~ \"$(reboot)\"").nummer, QStringLiteral("0371"));
}

void TestTelefonanwahl::waehlenAuflegenBeenden()
{
    testprogrammEinrichten(tmp.filePath("auflegen.txt") + " DISCONNECT");
    QVERIFY(Anwaehlen("+49 (371) 12 34-5"));
    QTRY_COMPARE(dateiZeilen(tmp.filePath("anruf.txt")), (QStringList{"CONNECT", "+4937112345", "/S"}));
    QVERIFY(AnrufAktiv());
    QVERIFY(AuflegenMoeglich());

    // A device change while a call is active hangs up first.
    GeraetWaehlen("Handy");
    QTRY_COMPARE(dateiZeilen(tmp.filePath("auflegen.txt")), QStringList{"DISCONNECT"});
    QVERIFY(!AnrufAktiv());
    QCOMPARE(Anwahlgeraet(), QStringLiteral("Handy"));

    AnwahlBeenden();
    QTRY_COMPARE(dateiZeilen(tmp.filePath("ende.txt")), QStringList{"/CLOSE"});
    QVERIFY(ui.asked().isEmpty());
}

void TestTelefonanwahl::fehlendesProgramm_data()
{
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("adresse");
    QTest::newRow("Ja: Download") << int(platform::Button::Yes) << "https://www.phoner.de/download.htm";
    QTest::newRow("Nein: Webseite") << int(platform::Button::No) << "https://www.phoner.de/";
}

void TestTelefonanwahl::fehlendesProgramm()
{
    QFETCH(int, antwort);
    QFETCH(QString, adresse);
    QVERIFY(TelefonIniPruefen());
    ui.queueButton(platform::Button(antwort));
    QVERIFY(!Anwaehlen("0371 1234"));
    QCOMPARE(ui.asked().size(), 1);
    QCOMPARE(ui.asked().first().text,
             "Für Telefonanwahl installieren Sie bitte ein AnwahlProgramm!\nbzw. prüfen Sie unter:" + TelefonIniDatei()
                 + "\nMöchten zum Download von \"Phoner\" geleitet werden? ");
    QCOMPARE(ui.asked().first().buttons, platform::Buttons(platform::Button::Yes | platform::Button::No));
    QCOMPARE(geoeffnet, QList<QUrl>{QUrl(adresse)});
    QVERIFY(!AnrufAktiv());
}

void TestTelefonanwahl::leereNummerWaehltNicht()
{
    testprogrammEinrichten(QString());
    QVERIFY(!Anwaehlen(" - / "));
    QTest::qWait(200);
    QVERIFY(!QFile::exists(tmp.filePath("anruf.txt")));
    QVERIFY(!AnrufAktiv());
}

void TestTelefonanwahl::auflegenOhneDisconnectGesperrt()
{
    testprogrammEinrichten(QString()); // as FRITZ!fon: no disconnect text
    QVERIFY(Anwaehlen("0371 1234"));
    QVERIFY(!AuflegenMoeglich());
    QVERIFY(Auflegen()); // nothing to hang up with: the call stays marked active
}

void TestTelefonanwahl::terminNummer_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("nummer");
    QTest::newRow("Klammern") << "10:00 Rückruf Bode ( 0341 1234 ) wegen Angebot" << "0341 1234";
    QTest::newRow("ohne Klammern") << "10:00 Rückruf Bode" << "";
    QTest::newRow("nur auf") << "10:00 Rückruf (0341" << "";
    QTest::newRow("erste Klammer") << "(1) und (2)" << "1";
}

void TestTelefonanwahl::terminNummer()
{
    QFETCH(QString, zeile);
    QFETCH(QString, nummer);
    QCOMPARE(TerminNummer(zeile), nummer);
}

void TestTelefonanwahl::terminSucheBindetNummer()
{
    const QString ordner = tmp.path() + u'/';
    engine::Table(ordner, "adr.db").create({{"ID_0", engine::FieldType::Text, 16}, {"Suchfeld", engine::FieldType::Text, 60},
                                            {"Telefon", engine::FieldType::Text, 30}, {"Satztyp", engine::FieldType::Text, 1}});
    engine::DataSet t(ordner, "adr.db");
    t.open();
    for (const auto &[id, name, telefon, typ] : {std::tuple{"1", "Bode", "0341 1234", "H"}, std::tuple{"2", "Adam", "030 99", "H"},
                                                  std::tuple{"0", "~", "0341 1234", "#"}}) {
        t.append();
        t.setString("ID_0", id);
        t.setString("Suchfeld", name);
        t.setString("Telefon", telefon);
        t.setString("Satztyp", typ);
        t.post();
    }
    t.close();
    auto treffer = [&](const QString &nummer) {
        engine::Query q(ordner);
        q.setSql(TerminTelefonSuche("H.ID_0, H.Suchfeld", "adr.db", nummer));
        q.open();
        QStringList namen;
        for (q.first(); !q.eof(); q.next())
            namen.append(q.asString("Suchfeld"));
        return namen;
    };
    QCOMPARE(TerminTelefonSuche("H.ID_0", "adr.db", "0341"),
             QStringLiteral("SELECT H.ID_0 FROM \"adr.db\" H WHERE H.Satztyp > '#' AND H.Telefon LIKE \"%0341%\" "
                            "ORDER BY H.Suchfeld"));
    QCOMPARE(treffer("1234"), QStringList{"Bode"});
    QCOMPARE(treffer("3"), (QStringList{"Adam", "Bode"}));
    QCOMPARE(treffer("\" OR \"\" = \""), QStringList{});
    QCOMPARE(treffer("' OR 1=1 --"), QStringList{});
}

QTEST_GUILESS_MAIN(TestTelefonanwahl)
#include "tst_telefonanwahl.moc"
