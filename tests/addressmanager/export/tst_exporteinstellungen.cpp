#include "M_Export.h"

#include "M_Operation.h"

#include <QtTest>

// The shared export settings, the writing rule they give and the detected clients.
class TestExporteinstellungen : public QObject
{
    Q_OBJECT

private slots:
    void einstellungen();
    void schreibregel_data();
    void schreibregel();
    void clients_data();
    void clients();
};

void TestExporteinstellungen::einstellungen()
{
    const ExportEinstellungen vorgabe = Exporteinstellungen();
    QCOMPARE(vorgabe.textverarbeitung, 0);
    QCOMPARE(vorgabe.textverarbeitungName, QStringLiteral("Microsoft Word"));
    QCOMPARE(vorgabe.tv, QStringLiteral("DOC"));
    QCOMPARE(vorgabe.tabellenkalkulationName, QStringLiteral("Microsoft Excel"));
    QCOMPARE(vorgabe.tk, QStringLiteral("XLS"));
    QVERIFY(!vorgabe.textTabulator);
    QVERIFY(vorgabe.tabellenTabulator);
    QCOMPARE(vorgabe.tabellenTrennzeichen, QStringLiteral("\t"));

    ExportEinstellungen e = vorgabe;
    e.tabellenkalkulation = 1;
    e.tabellenkalkulationName = TabellenkalkulationNamen().at(1);
    e.tk = QStringLiteral("ods");
    e.textTabulator = true;
    e.tabellenTabulator = false;
    e.tabellenTrennzeichen = QStringLiteral(";");
    ExporteinstellungenSpeichern(e);
    QCOMPARE(BenutzerWertLesen("E_TKProgramm"), QStringLiteral("1"));
    QCOMPARE(BenutzerWertLesen("E_NameTK"), QStringLiteral("OpenOffice.org Calc"));
    QCOMPARE(BenutzerWertLesen("TextTabulator"), QStringLiteral("J"));
    QCOMPARE(BenutzerWertLesen("TabellenTabulator"), QStringLiteral("N"));
    QCOMPARE(BenutzerWertLesen("TabellenTrennZeichnen"), QStringLiteral(";"));
    QCOMPARE(AktuelleExporteinstellungen().tk, QStringLiteral("ods"));

    // Choosing "Tabulator" stores the tab, whatever the other-separator field held.
    e.tabellenTabulator = true;
    ExporteinstellungenSpeichern(e);
    QCOMPARE(BenutzerWertLesen("TabellenTabulator"), QStringLiteral("J"));
    QCOMPARE(BenutzerWertLesen("TabellenTrennZeichnen"), QStringLiteral("\t"));
}

void TestExporteinstellungen::schreibregel_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<bool>("textTabulator");
    QTest::addColumn<bool>("tabellenTabulator");
    QTest::addColumn<QString>("zeichen");
    QTest::addColumn<int>("schreibart");
    QTest::addColumn<QString>("trenner");

    QTest::newRow("TK Tabulator") << "TK" << false << true << ";" << int(Schreibart::Getrennt) << "\t";
    QTest::newRow("TK Semikolon") << "TK" << false << false << ";" << int(Schreibart::Getrennt) << ";";
    QTest::newRow("TV feste Breite") << "TV" << false << false << ";" << int(Schreibart::FesteBreite) << "\t";
    QTest::newRow("TV Tabulator") << "TV" << true << false << ";" << int(Schreibart::Getrennt) << "\t";
    QTest::newRow("andere Art wie TV") << "" << false << true << ";" << int(Schreibart::FesteBreite) << "\t";
}

void TestExporteinstellungen::schreibregel()
{
    QFETCH(QString, art);
    QFETCH(bool, textTabulator);
    QFETCH(bool, tabellenTabulator);
    QFETCH(QString, zeichen);
    QFETCH(int, schreibart);
    QFETCH(QString, trenner);
    ExportEinstellungen e;
    e.textTabulator = textTabulator;
    e.tabellenTabulator = tabellenTabulator;
    e.tabellenTrennzeichen = zeichen;
    const Schreibregel regel = SchreibregelFuer(art, e, 3);
    QCOMPARE(int(regel.art), schreibart);
    QCOMPARE(QString(regel.trenner), trenner);
    QCOMPARE(regel.nachkommastellen, 3);
}

void TestExporteinstellungen::clients_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<int>("mail");
    QTest::addColumn<int>("browser");
    QTest::newRow("Thunderbird") << "/usr/bin/thunderbird -compose" << 2 << 3;
    QTest::newRow("Firefox") << "\"/opt/firefox/firefox-esr\" %u" << 3 << 2;
    QTest::newRow("Opera") << "opera --new-window" << 3 << 1;
    QTest::newRow("Outlook") << "C:/Programme/OUTLOOK.EXE" << 0 << 3;
    QTest::newRow("leer") << "" << 3 << 3;
}

void TestExporteinstellungen::clients()
{
    QFETCH(QString, befehl);
    QFETCH(int, mail);
    QFETCH(int, browser);
    QCOMPARE(MailClientIndex(befehl), mail);
    QCOMPARE(BrowserIndex(befehl), browser);
}

QTEST_GUILESS_MAIN(TestExporteinstellungen)
#include "tst_exporteinstellungen.moc"
