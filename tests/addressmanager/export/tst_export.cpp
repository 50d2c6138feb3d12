#include "M_Export.h"

#include "fixtures_dm.h"
#include "../../support/Bueroattrappe.h"

#include "Clock.h"
#include "DataSet.h"
#include "M_Balken.h"
#include "M_Operation.h"
#include "UserInteraction.h"

#include <QtTest>

// Settings, the list export from the data module and opening the written file.
class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listenExport();
    void listenExportEinzelnUndLeer();
    void listenExportAbgebrochen();

    void geoeffnetMitZugeordnetemProgramm();
    void ohneZuordnungMeldung();
    void dbExportMitAbfrage();

private:
    QString hauptsatz(const QVariantMap &werte);
    QStringList gestartet() const;

    platform::ScriptedInteraction ui;
    std::unique_ptr<TestDatenbank> db;
    std::unique_ptr<TDM> dm;
    QString m_aufruf; // the file the stand-in spreadsheet writes its arguments to
};

void TestExport::initTestCase()
{
    // A stand-in spreadsheet and word processor that the desktop associates with the
    // office file types of the export.
    const QString home = QDir::homePath();
    m_aufruf = home + QStringLiteral("/aufruf.txt");
    QVERIFY(BueroattrappeEinrichten(QStringLiteral(ARGVSCHREIBER), m_aufruf, QStringLiteral("--calc"),
                                    {"application/vnd.ms-excel", "application/vnd.oasis.opendocument.spreadsheet"}));
}

void TestExport::init()
{
    ui.clear();
    platform::setUserInteraction(&ui);
    db = std::make_unique<TestDatenbank>();
    db->anlegen();
    dm = std::make_unique<TDM>();
    dm->setAktuelleDatenbank(db->ordner, db->datei);
    dm->TableOpen(false);
    QVERIFY2(dm->AlleOpen(), qPrintable(ui.messageTexts().join(QLatin1Char('\n'))));
    ui.clear();
    QFile::remove(m_aufruf);
    Abbruch = false;
}

void TestExport::cleanup()
{
    dm.reset();
    db.reset();
    setBalken(nullptr);
    platform::setUserInteraction(nullptr);
    for (const char *name : {"TK", "TV", "TabellenTabulator", "TabellenTrennZeichnen", "TextTabulator", "E_TKProgramm"})
        BenutzerWertSchreiben(QString::fromLatin1(name), QString());
    Exporteinstellungen();
}

QString TestExport::hauptsatz(const QVariantMap &werte)
{
    engine::DataSet &t = *dm->Table1;
    t.append();
    for (auto it = werte.cbegin(); it != werte.cend(); ++it)
        t.setString(it.key(), it.value().toString());
    if (!dm->Posten(t))
        return {};
    platform::advanceClock(1);
    return t.asString(QStringLiteral("ID_0"));
}

QStringList TestExport::gestartet() const
{
    QFile f(m_aufruf);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void TestExport::listenExport()
{
    const QString bode = hauptsatz({{"Anrede", "Herr"}, {"Name", "Bode"}, {"Ort", "Leipzig"}});
    const QString adam = hauptsatz({{"Anrede", "Frau"}, {"Name", "Adam"}, {"Notizen", "Zeile 1\r\nZeile 2"}});
    const QString meier = hauptsatz({{"Anrede", "Firma"}, {"Name", "Meier GmbH"}});
    engine::DataSet &liste = *dm->Table_Liste;
    QStringList inListe;
    for (int i = 0; i < liste.recordCount(); ++i)
        inListe.append(liste.stringAt(i, engine::indexOfField(liste.fieldDefs(), "ID_0")));
    QCOMPARE(QSet<QString>(inListe.begin(), inListe.end()), (QSet<QString>{bode, adam, meier}));

    const QString ziel = db->wurzel + "arbeit/export.db";
    QCOMPARE(ListenExport(*dm, ziel), 3);
    engine::DataSet arbeit(db->wurzel + "arbeit/", "export.db");
    arbeit.open();
    QCOMPARE(arbeit.fieldNames(), dm->Table1->fieldNames());
    QCOMPARE(arbeit.recordCount(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(arbeit.stringAt(i, 0), inListe.at(i)); // in the list's order
    QVERIFY(arbeit.locate("ID_0", adam));
    QCOMPARE(arbeit.asString("Notizen"), QStringLiteral("Zeile 1\r\nZeile 2"));
    QCOMPARE(arbeit.asString("Suchfeld"), dm->Table1->locate("ID_0", adam) ? dm->Table1->asString("Suchfeld") : QString());

    // The spreadsheet export of that work table: the notes on one line, ID_0 not written.
    BenutzerWertSchreiben("TK", "ods");
    Exporteinstellungen();
    const QString text = db->wurzel + "arbeit/export.txt";
    QVERIFY(SelbstDBExport(arbeit, "TK", 2, text));
    QVERIFY(!arbeit.isActive());
    QFile f(text);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    QVERIFY(inhalt.contains("\tZeile 1 - Zeile 2\t")); // a text field, not a memo
    QVERIFY(!inhalt.contains("ID_0"));
    QCOMPARE(inhalt.count("\r\n"), 4);
    QTRY_COMPARE(gestartet(), (QStringList{"--calc", text}));
    QVERIFY(QFile::exists(db->wurzel + "arbeit/export.ods")); // the copy that found the program
}

void TestExport::listenExportEinzelnUndLeer()
{
    const QString ziel = db->wurzel + "export.db";
    QCOMPARE(ListenExport(*dm, ziel), 0); // empty list
    QVERIFY(!QFile::exists(ziel));

    hauptsatz({{"Anrede", "Herr"}, {"Name", "Bode"}});
    const QString adam = hauptsatz({{"Anrede", "Frau"}, {"Name", "Adam"}});
    QVERIFY(dm->Table_Liste->locate("ID_0", adam));
    QCOMPARE(ListenExport(*dm, ziel, true), 1);
    engine::DataSet arbeit(db->wurzel, "export.db");
    arbeit.open();
    QCOMPARE(arbeit.recordCount(), 1);
    QCOMPARE(arbeit.asString("ID_0"), adam);
}

void TestExport::listenExportAbgebrochen()
{
    for (int i = 0; i < 3; ++i)
        hauptsatz({{"Anrede", "Herr"}, {"Name", QStringLiteral("Name%1").arg(i)}});
    ScriptedBalken balkenTest;
    balkenTest.abbrechenBei(0);
    setBalken(&balkenTest);
    QCOMPARE(ListenExport(*dm, db->wurzel + "export.db"), 0);
    QVERIFY(Abbruch);
    // Nothing is opened after a cancelled run.
    QVERIFY(!ExportFertigeDatei("TK", db->wurzel + "export.txt"));
    QTest::qWait(200);
    QVERIFY(gestartet().isEmpty());
}

void TestExport::geoeffnetMitZugeordnetemProgramm()
{
    const QString datei = db->wurzel + "export.txt";
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Name\r\n");
    f.close();
    BenutzerWertSchreiben("TK", "XLS");
    Exporteinstellungen();
    const ExportStart start = ExportStartBefehl("TK", datei);
    QCOMPARE(start.programm, QStringLiteral(ARGVSCHREIBER));
    QCOMPARE(start.argumente, (QStringList{m_aufruf, "--calc", datei}));
    QVERIFY(QFile::exists(db->wurzel + "export.XLS"));
    // A workbook is written for the Excel file types.
    QVERIFY(ArbeitsmappeFuer("TK", AktuelleExporteinstellungen()));
    QCOMPARE(ExportZieldatei("TK", datei), db->wurzel + "export.xlsx");
    QVERIFY(!ArbeitsmappeFuer("TV", AktuelleExporteinstellungen()));
}

void TestExport::ohneZuordnungMeldung()
{
    const QString datei = db->wurzel + "export.txt";
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    BenutzerWertSchreiben("TV", "gibtsnicht");
    Exporteinstellungen();
    QVERIFY(!ExportFertigeDatei("TV", datei));
    QCOMPARE(ui.messageTexts(), QStringList{"Keine registrierte Anwendung für DateiTyp\".gibtsnicht\" gefunden!"});
    QVERIFY(QFile::exists(datei));
}

void TestExport::dbExportMitAbfrage()
{
    hauptsatz({{"Anrede", "Herr"}, {"Name", "Bode"}, {"Ort", "Leipzig"}});
    hauptsatz({{"Anrede", "Herr"}, {"Name", "Adam"}, {"Ort", "Köln"}});
    BenutzerWertSchreiben("TK", "ods");
    Exporteinstellungen();
    const QString text = db->wurzel + "abfrage.txt";
    ExportAbfrageSetzen(QString());
    QVERIFY(!DBExport(db->pfad(), "TK", 2, text));
    ExportAbfrageSetzen("SELECT Name, Ort FROM \"adr.db\" WHERE Ort = 'Köln'");
    TitelzeilenSetzen({"Kölner"});
    QVERIFY(DBExport(db->pfad(), "TK", 2, text));
    QVERIFY(Titelzeilen().isEmpty());
    QFile f(text);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("K\xC3\xB6lner\r\n\r\nName\tOrt\r\nAdam\tK\xC3\xB6ln\r\n"));
    QTRY_COMPARE(gestartet(), (QStringList{"--calc", text}));

    ExportAbfrageFuerTabelle("adr.db");
    QCOMPARE(ExportAbfrage(), QStringLiteral("SELECT * FROM \"adr.db\""));
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
