#include "Dokumentvorlagen.h"
#include "M_Auftrag.h"
#include "M_Ostral_Start.h"
#include "SettingsStore.h"

#include <IniFile.h>
#include <UserInteraction.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using platform::Button;

class TestAuftrag : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void neuerAuftrag();
    void vorhandenerOrdnerBleibt();
    void ordnerNamen_data();
    void ordnerNamen();
    void ohneTextfeldVorlage();
    void speichernUndEntfernen();
    void speichernVerweigert_data();
    void speichernVerweigert();
    void anredezeile_data();
    void anredezeile();
    void auftragsnummer();

private:
    QString person() const { return m_dir.filePath(QStringLiteral("Personen/Müller Anna/")); }
    QString vorlage() const { return m_dir.filePath(QStringLiteral("Texfeldvorgabe.ini")); }
    QTemporaryDir m_dir;
    platform::ScriptedInteraction m_ui;
};

void TestAuftrag::initTestCase()
{
    platform::setUserInteraction(&m_ui);
    QFile f(vorlage());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("; Vorgabe\r\n[Auftrag]\r\nAuftragNr=\r\nBetreff=Angebot\r\nBrief_Anrede=\r\n");
}

void TestAuftrag::init()
{
    m_ui.clear();
    QDir(m_dir.filePath(QStringLiteral("Personen"))).removeRecursively();
    QVERIFY(QDir().mkpath(person()));
}

void TestAuftrag::cleanupTestCase()
{
    platform::setUserInteraction(nullptr);
}

void TestAuftrag::neuerAuftrag()
{
    const AuftragsanlageErgebnis e = AuftragAnlegen(person(), QStringLiteral(" A-17  "), vorlage());
    QCOMPARE(e.art, Auftragsanlage::Angelegt);
    // Trailing blanks leave the folder name, the stored number keeps them; leading ones stay.
    QCOMPARE(e.ordner, person() + QStringLiteral(" A-17/"));
    QVERIFY(e.auftragsdatei);
    QVERIFY(IstAuftragsordner(e.ordner));
    QCOMPARE(AuftragswerteLesen(Auftragsdatei(e.ordner)),
             (Textfelder{{"AuftragNr", " A-17  "}, {"Betreff", "Angebot"}, {"Brief_Anrede", ""}, {"DokumentNr", " A-17  "}}));
    QCOMPARE(AuftragsNr(e.ordner), QStringLiteral(" A-17  "));
    QVERIFY(m_ui.asked().isEmpty());
}

void TestAuftrag::vorhandenerOrdnerBleibt()
{
    QVERIFY(AuftragAnlegen(person(), QStringLiteral("A-1"), vorlage()).auftragsdatei);
    platform::IniFile(person() + QStringLiteral("A-1/_auftrag.ini"))
        .writeString(QStringLiteral("Auftrag"), QStringLiteral("Betreff"), QStringLiteral("eigener Text"));

    m_ui.queueButton(Button::No);
    QCOMPARE(AuftragAnlegen(person(), QStringLiteral("A-1"), vorlage()).art, Auftragsanlage::Abgebrochen);
    QCOMPARE(m_ui.messageTexts(), QStringList{QStringLiteral("Auftrags-Ordner existiert bereits, Anzeigen?!")});

    m_ui.queueButton(Button::Yes);
    const AuftragsanlageErgebnis e = AuftragAnlegen(person(), QStringLiteral("A-1"), vorlage());
    QCOMPARE(e.art, Auftragsanlage::Vorhanden);
    QCOMPARE(e.ordner, person() + QStringLiteral("A-1/"));
    const Textfelder werte = AuftragswerteLesen(Auftragsdatei(e.ordner));
    QVERIFY(werte.contains({QStringLiteral("Betreff"), QStringLiteral("eigener Text")}));
    QVERIFY(werte.contains({QStringLiteral("AuftragNr"), QStringLiteral("A-1")}));

    // A plain folder of that name gets its order file.
    QVERIFY(QDir().mkpath(person() + QStringLiteral("Alt")));
    m_ui.queueButton(Button::Yes);
    QVERIFY(AuftragAnlegen(person(), QStringLiteral("Alt"), vorlage()).auftragsdatei);
}

void TestAuftrag::ordnerNamen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meldung"); // start of the message; empty when the folder is made
    QTest::newRow("leer") << "   " << "Bitte eindeutige Auftrags-NR/Bezeichnung eingeben!";
    QTest::newRow("Elternordner") << ".." << "Der Auftrags-Ordner";
    QTest::newRow("Punkt") << " . " << "Der Auftrags-Ordner";
    QTest::newRow("Schraegstrich") << "../../etc" << "Der Auftrags-Ordner";
    QTest::newRow("absolut") << "/tmp/x" << "Der Auftrags-Ordner";
    QTest::newRow("Rueckstrich") << "a\\b" << "Der Auftrags-Ordner";
    QTest::newRow("Zeilenumbruch") << "A\n[Auftrag]" << "Der Auftrags-Ordner";
    QTest::newRow("Gleich und Klammer") << "A=1 [x]" << "";
}

void TestAuftrag::ordnerNamen()
{
    QFETCH(QString, text);
    QFETCH(QString, meldung);
    const QStringList vorher = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const AuftragsanlageErgebnis e = AuftragAnlegen(person(), text, vorlage());
    if (meldung.isEmpty()) {
        QCOMPARE(e.art, Auftragsanlage::Angelegt);
        QCOMPARE(AuftragswerteLesen(Auftragsdatei(e.ordner)).first(), (QPair<QString, QString>{"AuftragNr", text}));
        return;
    }
    QCOMPARE(e.art, Auftragsanlage::Fehler);
    QCOMPARE(m_ui.messageTexts().size(), 1);
    QVERIFY2(m_ui.messageTexts().first().startsWith(meldung), qPrintable(m_ui.messageTexts().first()));
    QCOMPARE(m_ui.asked().first().messageKind, platform::MessageKind::Error);
    QCOMPARE(QDir(person()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), vorher);
}

void TestAuftrag::ohneTextfeldVorlage()
{
    const AuftragsanlageErgebnis e = AuftragAnlegen(person(), QStringLiteral("B-2"), m_dir.filePath(QStringLiteral("fehlt.ini")));
    QCOMPARE(e.art, Auftragsanlage::Angelegt);
    QVERIFY(QFileInfo(e.ordner).isDir());
    QVERIFY(!e.auftragsdatei);
    QVERIFY(!IstAuftragsordner(e.ordner));
}

void TestAuftrag::speichernUndEntfernen()
{
    const QString ordner = AuftragAnlegen(person(), QStringLiteral("C-3"), vorlage()).ordner;
    const QString datei = Auftragsdatei(ordner);
    QVERIFY(AuftragswerteSpeichern(datei, {{"Betreff", "Zeile 1\r\nZeile 2"}, {"Schlüssel", "a=b [c]"}}));
    QCOMPARE(AuftragswerteLesen(datei), (Textfelder{{"Betreff", "Zeile 1 Zeile 2"}, {"Schlüssel", "a=b [c]"}}));
    // Without the row "AuftragNr" the folder has no order number any more.
    QCOMPARE(AuftragsNr(ordner), QString());
    QFile f(datei);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()).count(QStringLiteral("[Auftrag]")), 1);
}

void TestAuftrag::speichernVerweigert_data()
{
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Gleichheitszeichen") << "a=b" << "Der Textfeldname \"a=b\" darf kein";
    QTest::newRow("Abschnitt") << "[Neu]" << "Der Textfeldname \"[Neu]\" darf kein";
    QTest::newRow("Zeilenumbruch") << "a\nb" << "Der Textfeldname";
    QTest::newRow("leer") << "  " << "Ein Textfeldname ist leer.";
    QTest::newRow("doppelt") << "betreff" << "Der Textfeldname \"betreff\" kommt mehrfach vor.";
}

void TestAuftrag::speichernVerweigert()
{
    QFETCH(QString, schluessel);
    QFETCH(QString, meldung);
    const QString datei = Auftragsdatei(AuftragAnlegen(person(), QStringLiteral("D-4"), vorlage()).ordner);
    const Textfelder vorher = AuftragswerteLesen(datei);
    QVERIFY(!AuftragswerteSpeichern(datei, {{"Betreff", "x"}, {schluessel, "y"}}));
    QCOMPARE(AuftragswerteLesen(datei), vorher);
    QVERIFY2(m_ui.messageTexts().value(0).startsWith(meldung), qPrintable(m_ui.messageTexts().value(0)));
    QVERIFY(m_ui.messageTexts().value(0).endsWith(QStringLiteral("nicht gespeichert.")));
}

void TestAuftrag::anredezeile_data()
{
    QTest::addColumn<QStringList>("schluessel");
    QTest::addColumn<int>("zeile");
    QTest::newRow("keine") << QStringList{"AuftragNr", "Betreff"} << -1;
    QTest::newRow("Brief_Anrede") << QStringList{"AuftragNr", "Brief_Anrede", "Ansprechpartner"} << 1;
    QTest::newRow("PE_Dok_Anrede zuerst") << QStringList{"Brief_Anrede", "pe_dok_anrede"} << 1;
    QTest::newRow("Ansprechpartner") << QStringList{"Ansprechpartner"} << 0;
}

void TestAuftrag::anredezeile()
{
    QFETCH(QStringList, schluessel);
    QFETCH(int, zeile);
    Textfelder werte;
    for (const QString &s : schluessel)
        werte.append({s, QString()});
    QCOMPARE(AnredezeileIndex(werte), zeile);
}

void TestAuftrag::auftragsnummer()
{
    QCOMPARE(NeueAuftragsnummer(), QString());
    QCOMPARE(m_ui.messageTexts().size(), 1);
    QVERIFY(m_ui.messageTexts().first().contains(QStringLiteral("\"Diderivovivuve\" ist nicht installiert")));
    QVERIFY(m_ui.messageTexts().first().contains(QStringLiteral("eine neue Auftragsnummer")));

    // Installed, it hands back the next order number for "Au".
    QVERIFY(ProgrammRegistrieren(QStringLiteral("Diderivovivuve"), QStringLiteral(NUMMERNATTRAPPE)));
    QCOMPARE(NeueAuftragsnummer(), QStringLiteral("A-2027-017"));
    platform::SettingsStore::deleteKey(QStringLiteral("Software\\Velbrin\\Diderivovivuve"));
}

QTEST_GUILESS_MAIN(TestAuftrag)
#include "tst_auftrag.moc"
