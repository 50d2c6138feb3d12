// Letters, mail merge and mailto addresses on the command line, run as a script would.
#include "LibreOfficePruefung.h"
#include "MerulLauf.h"
#include "Vorlagenbau.h"

#include <DataSet.h>
#include <OfficeDataSource.h>
#include <Schema.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestMerulBrief : public QObject
{
    Q_OBJECT
    QTemporaryDir m_tmp;
    QString m_tabelle;
    QString m_anna;
    QString m_karl;

    QString pfad(const QString &name) const { return m_tmp.filePath(name); }

private slots:
    void initTestCase()
    {
        QCOMPARE(merul({"neu", m_tmp.path(), "adr"}).status, 0);
        m_tabelle = pfad("adr/adr.db");
        m_anna = merul({"anlegen", m_tabelle, "Anrede=Frau", "Titel=Dr.", "VorName=Anna", "Name=Müller",
                        "Strasse=Hauptstr. 1 & 2", "PLZ=50667", "Ort=Köln", "Email=a&b@example.de", "KundenNr=K<17>"})
                     .aus.trimmed();
        m_karl = merul({"anlegen", m_tabelle, "Anrede=Herr", "VorName=Karl", "Name=Bode; Sohn", "Ort=Bonn"}).aus.trimmed();
        QCOMPARE(m_anna.size(), 16);
        QCOMPARE(m_karl.size(), 16);
    }

    void hilfeNenntDieBefehle()
    {
        const Lauf hilfe = merul({"hilfe"});
        for (const char *befehl : {"brief TABELLE ID_0 VORLAGE ZIEL [SEITE]", "serienbrief TABELLE ORDNER [--liste NAME]",
                                   "mailto TABELLE ID_0"})
            QVERIFY2(hilfe.aus.contains(QLatin1String(befehl)), befehl);
    }

    void briefInKoerperKopfUndFuss_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("odt") << "odt";
        QTest::newRow("docx") << "docx";
    }

    void briefInKoerperKopfUndFuss()
    {
        QFETCH(QString, art);
        const QString vorlage = pfad("vorlage." + art);
        const QString ziel = pfad("Briefe/an Anna." + art);
        QDir().mkpath(pfad("Briefe"));
        if (art == QLatin1String("odt")) {
            QVERIFY(OdtVorlageSchreiben(
                vorlage,
                "<text:p>" + OdtEingabefeld("Adresse0", "") + "</text:p><text:p><text:bookmark text:name=\"Adresse1\"/>"
                    "</text:p><text:p>" + OdtEingabefeld("Brief_Anrede", "") + ",</text:p>",
                "<text:p>Kunde <text:bookmark-start text:name=\"KundenNr\"/>x<text:bookmark-end text:name=\"KundenNr\"/></text:p>",
                "<text:p>" + OdtEingabefeld("Ort", "") + "</text:p>"));
        } else {
            QVERIFY(DocxVorlageSchreiben(
                vorlage,
                DocxAbsatz(DocxFormularfeld("Adresse0", "", 1)) + DocxAbsatz(DocxFormularfeld("Adresse1", "", 2))
                    + DocxAbsatz(DocxFormularfeld("Brief_Anrede", "", 3) + DocxText(",")),
                DocxAbsatz(DocxText("Kunde ") + DocxFormularfeld("KundenNr", "x", 4)),
                DocxAbsatz(DocxFormularfeld("Ort", "", 5))));
        }
        const Lauf brief = merul({"brief", m_tabelle, m_anna, vorlage, ziel});
        QCOMPARE(brief.fehler, QString());
        QCOMPARE(brief.status, 0);
        QCOMPARE(brief.aus.trimmed(), ziel);
        const bool odt = art == QLatin1String("odt");
        QCOMPARE(odt ? OdtAbsaetze(ziel, "content.xml") : DocxAbsaetze(ziel, "word/document.xml"),
                 (QStringList{"Frau Dr.", "Anna Müller", "Sehr geehrte Frau Dr. Müller,"}));
        QCOMPARE(odt ? OdtAbsaetze(ziel, "styles.xml")
                     : DocxAbsaetze(ziel, "word/header1.xml") + DocxAbsaetze(ziel, "word/footer1.xml"),
                 (QStringList{"Kunde K<17>", "Köln"}));
    }

    void briefFehler_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("unbekannte Adresse") << QStringList{"adr/adr.db", "1234", "vorlage.odt", "x.odt"} << 1
                                            << "Kein Datensatz mit ID_0 1234";
        QTest::newRow("Vorlage fehlt") << QStringList{"adr/adr.db", "ANNA", "fehlt.odt", "x.odt"} << 1
                                       << "nicht gefunden oder passwortgeschützt";
        QTest::newRow("Zielordner fehlt") << QStringList{"adr/adr.db", "ANNA", "vorlage.odt", "gibts/nicht/x.odt"} << 1
                                          << "existiert nicht";
        QTest::newRow("Seite") << QStringList{"adr/adr.db", "ANNA", "vorlage.odt", "x.odt", "16"} << 2
                               << "SEITE muss eine Zahl von 1 bis 15 sein.";
        QTest::newRow("Tabelle fehlt") << QStringList{"fehlt.db", "ANNA", "vorlage.odt", "x.odt"} << 1
                                       << "Tabelle nicht gefunden";
    }

    void briefFehler()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, status);
        QFETCH(QString, meldung);
        argumente[0] = pfad(argumente[0]);
        if (argumente[1] == QLatin1String("ANNA"))
            argumente[1] = m_anna;
        argumente[2] = pfad(argumente[2]);
        argumente[3] = pfad(argumente[3]);
        const Lauf l = merul(QStringList{"brief"} + argumente);
        QCOMPARE(l.status, status);
        QVERIFY2(l.fehler.contains(meldung), qPrintable(l.fehler));
        QVERIFY(l.aus.isEmpty());
        QVERIFY(!QFileInfo::exists(pfad("x.odt")));
    }

    void serienbrief()
    {
        // A further address (record kind "L") is not in the list the window starts with.
        QCOMPARE(merul({"anlegen", m_tabelle, "Satztyp=L", "Name=Weitere Anschrift"}).status, 0);
        const QString ordner = pfad("Serien druck");
        const Lauf l = merul({"serienbrief", m_tabelle, ordner});
        QCOMPARE(l.status, 0);
        QVERIFY(l.aus.contains(ordner + "/seriendruck.csv"));
        QVERIFY(l.aus.contains("2 Adressen"));
        QFile csv(ordner + "/seriendruck.csv");
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(csv.readAll());
        QVERIFY(text.startsWith("KundenNr;Anrede;Titel;VorName;Name;"));
        QVERIFY(text.contains("K<17>;Frau;Dr.;Anna;Müller;;Hauptstr. 1 & 2;50667;Köln;"));
        QVERIFY(text.contains(";Herr;;Karl;\"Bode; Sohn\";"));
        QCOMPARE(text.count("\r\n"), 3);
        QVERIFY(!text.contains("Weitere Anschrift"));
        QVERIFY(QFileInfo::exists(ordner + "/seriendruck.odb"));
        QVERIFY(QFileInfo::exists(ordner + "/Serienbrief.odt"));

        // LibreOffice finds the registered source and reads the rows.
        const Datenquellenlesung lesung = DatenquelleLesen(
            QDir::cleanPath(platform::officeUserProfile() + ".."), "Seriendruck", "seriendruck");
        if (!lesung.fehlt.isEmpty())
            QSKIP(qPrintable(lesung.fehlt + ": die Datenquelle wurde nicht mit LibreOffice geöffnet."));
        QVERIFY2(lesung.fehler.isEmpty(), qPrintable(lesung.fehler));
        QVERIFY(lesung.registriert);
        QCOMPARE(lesung.zeilen.size(), 3);
        QVERIFY(lesung.zeilen.join('\n').contains("Bode; Sohn"));
    }

    void serienbriefMitGespeicherterListe()
    {
        // A stored list with Karl alone, as the window's "Liste speichern" leaves it.
        const QString datei = pfad("adr/adr_listen/Nur Karl.db");
        TabelleAnlegen(datei, ListenSchema());
        engine::DataSet liste(pfad("adr/adr_listen/"), "Nur Karl.db");
        liste.open();
        liste.append();
        liste.setString("ID_0", m_karl);
        liste.setString("Suchfeld", "Bode Karl");
        liste.post();
        liste.close();
        const QString ordner = pfad("nurkarl");
        const Lauf l = merul({"serienbrief", m_tabelle, ordner, "--liste", "Nur Karl"});
        QCOMPARE(l.status, 0);
        QFile csv(ordner + "/seriendruck.csv");
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(csv.readAll());
        QCOMPARE(text.count("\r\n"), 2);
        QVERIFY(text.contains("Bode; Sohn"));

        const Lauf fehlt = merul({"serienbrief", m_tabelle, ordner, "--liste", "../adr"});
        QCOMPARE(fehlt.status, 1);
        QVERIFY(fehlt.fehler.startsWith("Keine gespeicherte Liste \"../adr\""));
    }

    void mailto()
    {
        const Lauf l = merul({"mailto", m_tabelle, m_anna});
        QCOMPARE(l.status, 0);
        QCOMPARE(l.aus.trimmed(), QStringLiteral("mailto:a%26b@example.de?subject=Standard-Absender"
                                                 "&body=Sehr%20geehrte%20Frau%20Dr.%20M%C3%BCller%2C%20%0A%0A%0A"));
        const Lauf ohne = merul({"mailto", m_tabelle, m_karl});
        QCOMPARE(ohne.status, 1);
        QCOMPARE(ohne.fehler.trimmed(), "Die Adresse " + m_karl + " hat keine E-Mail-Adresse.");
    }
};

QTEST_GUILESS_MAIN(TestMerulBrief)
#include "tst_merul_brief.moc"
