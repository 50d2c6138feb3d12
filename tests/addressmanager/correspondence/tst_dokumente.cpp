// Document names, template folders and placeholder values.
#include "Dokumentdateiname.h"
#include "Dokumentvorlagen.h"
#include "OfficeDocument.h"
#include "Platzhalter.h"
#include "Vorlagenbau.h"

#include <M_Operation.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using platform::PlaceholderKind;

namespace {

void anlegen(const QString &datei)
{
    QDir().mkpath(QFileInfo(datei).absolutePath());
    QFile f(datei);
    f.open(QIODevice::WriteOnly);
}

Platzhalterquellen quellen()
{
    Platzhalterquellen q;
    q.heute = QDate(2024, 3, 5);
    q.dokumentanrede = QStringLiteral("Sehr geehrte Frau Dr. Müller");
    q.satz = Satzwerte(QVariantMap{{"Name", "Müller"}, {"VorName", "Anna"}, {"Ort", " Köln "}, {"Telefon", ""}});
    q.absender = Satzwerte(QVariantMap{{"AB_Name", "Velbrin GmbH"},
                                       {"AB_Telefon", "0221 1"},
                                       {"AB_Fax", "0221 2"},
                                       {"AB_Email", "post@velbrin.de"},
                                       {"AB_Initialien", "ab"},
                                       {"AB_Text_Brief", "Velbrin GmbH\r\nRing 1\r\n50667 Köln"},
                                       {"Ort", "Absenderort"}});
    q.unter = Satzwerte(QVariantMap{{"Feld11", "Einkauf"}});
    q.notiz = Satzwerte(QVariantMap{{"Wert", "Notizwert"}});
    q.anschrift = QStringLiteral("Frau\r\nDr. Anna Müller\r\nHauptstr. 1\r\n50667 Köln");
    return q;
}

} // namespace

class TestDokumente : public QObject
{
    Q_OBJECT

private slots:
    void datumsformat_data();
    void datumsformat();
    void dateiname_data();
    void dateiname();
    void dokumentnamenAusEinstellungen();

    void vorlagenListe();
    void vorlagenOrdnerUndAuftrag();
    void vorlagenBereitstellen();

    void platzhalterWert_data();
    void platzhalterWert();
    void platzhalterMitAuftrag();
    void platzhalterEinsetzenOdt();
    void platzhalterEinsetzenDocx();

private:
    QTemporaryDir m_dir;
    QString pfad(const QString &name) const { return m_dir.filePath(name); }
};

void TestDokumente::datumsformat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::newRow("leer") << "" << "";
    QTest::newRow("Strich") << "_" << "_";
    QTest::newRow("YYYY-MM-DD") << "YYYY-MM-DD" << "2024-03-05";
    QTest::newRow("YYYY-MM-DD_") << "YYYY-MM-DD_" << "2024-03-05_";
    QTest::newRow("YY-MM-DD") << "YY-MM-DD" << "24-03-05";
    QTest::newRow("YY-MM-DD_NN") << "YY-MM-DD_NN" << "24-03-05_07";
    QTest::newRow("YY-MM-DD_NN-SS_") << "YY-MM-DD_NN-SS_" << "24-03-05_07-09_";
    QTest::newRow("klein und Stunde") << "yyyymmdd-hhnn" << "20240305-1407";
    QTest::newRow("Text in Anfuehrung") << "'Stand' DD.MM." << "Stand 05.03.";
}

void TestDokumente::datumsformat()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    QCOMPARE(DatumsformatAnwenden(format, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), text);
}

void TestDokumente::dateiname_data()
{
    QTest::addColumn<QString>("zeit");
    QTest::addColumn<QString>("zeichen1");
    QTest::addColumn<QString>("zeichen2");
    QTest::addColumn<int>("suffix");
    QTest::addColumn<QString>("basis");
    QTest::addColumn<QStringList>("vorhanden");
    QTest::addColumn<QString>("name");

    QTest::newRow("Vorgabe") << "" << "" << "_" << 0 << "Brief" << QStringList() << "Brief_1.odt";
    QTest::newRow("Zaehler drei Stellen") << "" << "" << "" << 2 << "Brief" << QStringList{"Brief001.odt"}
                                          << "Brief002.odt";
    QTest::newRow("Zaehler uebersprungen") << "" << "" << "_" << 0 << "Brief"
                                           << QStringList{"Brief_1.odt", "Brief_2.odt", "Brief_4.odt"} << "Brief_3.odt";
    QTest::newRow("Datum vorn") << "YYYY-MM-DD_" << "" << "_" << 0 << "Angebot" << QStringList()
                                << "2024-03-05_Angebot_1.odt";
    QTest::newRow("Doppelstrich") << "YY-MM-DD_" << "_" << "_" << 1 << "_Standardbrief_Firma" << QStringList()
                                  << "_24-03-05_Standardbrief_Firma_01.odt";
    QTest::newRow("verbotene Zeichen") << "" << "Nr: 1/" << "" << 0 << "Brief?\"x\"" << QStringList()
                                       << "Nr 1 Brief x 1.odt";
    QTest::newRow("andere Endung zaehlt nicht") << "" << "" << "_" << 0 << "Brief" << QStringList{"Brief_1.docx"}
                                                << "Brief_1.odt";
}

void TestDokumente::dateiname()
{
    QFETCH(QString, zeit);
    QFETCH(QString, zeichen1);
    QFETCH(QString, zeichen2);
    QFETCH(int, suffix);
    QFETCH(QString, basis);
    QFETCH(QStringList, vorhanden);
    QFETCH(QString, name);
    const QString ordner = pfad(QStringLiteral("namen/") + QString::fromLatin1(QTest::currentDataTag()) + u'/');
    for (const QString &d : vorhanden)
        anlegen(ordner + d);
    Dokumentnamen n;
    n.zeit = zeit;
    n.zeichen1 = zeichen1;
    n.zeichen2 = zeichen2;
    n.suffix = suffix;
    QCOMPARE(DokumentDateiname(ordner, basis, QStringLiteral("odt"), n, QDateTime(QDate(2024, 3, 5), QTime(14, 7))),
             name);
    QVERIFY(QFileInfo(ordner).isDir());
}

void TestDokumente::dokumentnamenAusEinstellungen()
{
    const QString ini = pfad(QStringLiteral("all_db_config.ini"));
    QCOMPARE(Dokumentnamen::lesen(ini).zeichen2, QStringLiteral("_"));
    QFile f(ini);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Dokumente]\ncbDoc_Datei_Zeit=YY-MM-DD_\ncbDoc_Datei_Zeichen1=#\ncbDoc_Datei_Zeichen2=\ncbDoc_Datei_Suffix=42\n");
    f.close();
    const Dokumentnamen n = Dokumentnamen::lesen(ini);
    QCOMPARE(n.zeit, QStringLiteral("YY-MM-DD_"));
    QCOMPARE(n.zeichen1, QStringLiteral("#"));
    QCOMPARE(n.zeichen2, QString());
    QCOMPARE(n.suffix, 10); // at most eleven digits
}

void TestDokumente::vorlagenListe()
{
    const QString ordner = pfad(QStringLiteral("OLE/DOC/"));
    for (const char *d : {"Zahlung.doc", "Angebot.DOC", "alt.dot", "Brief.odt", ".doc", "Mahnung.doc.bak"})
        anlegen(ordner + QLatin1String(d));
    QStringList namen;
    for (const Vorlage &v : VorlagenListe(ordner, QStringLiteral("DOC"))) {
        namen << v.name;
        QVERIFY(v.altesFormat);
        QVERIFY(QFileInfo(v.datei).isFile());
    }
    QCOMPARE(namen, (QStringList{"Angebot", "Zahlung"}));
    const QList<Vorlage> odt = VorlagenListe(ordner, QStringLiteral("odt"));
    QCOMPARE(odt.size(), 1);
    QVERIFY(!odt.first().altesFormat);
}

void TestDokumente::vorlagenOrdnerUndAuftrag()
{
    const QString vorlagen = pfad(QStringLiteral("Vorlagen"));
    QVERIFY(QDir().mkpath(vorlagen + QStringLiteral("/odt/_auftrag")));
    // Found without regard to case, as the Windows folders were.
    QCOMPARE(TextvorlagenOrdner(vorlagen, QStringLiteral("ODT")), vorlagen + QStringLiteral("/odt/"));
    QCOMPARE(AuftragsvorlagenOrdner(vorlagen, QStringLiteral("ODT")), vorlagen + QStringLiteral("/odt/_auftrag/"));
    QCOMPARE(WeitereVorlagenOrdner(vorlagen, QStringLiteral("ODT")), vorlagen + QStringLiteral("/odt/Weitere/"));
    QCOMPARE(TextvorlagenOrdner(vorlagen, QStringLiteral("DOCX")), vorlagen + QStringLiteral("/DOCX/"));

    const QString person = pfad(QStringLiteral("Personen/Müller Anna/"));
    QVERIFY(QDir().mkpath(person));
    QVERIFY(!IstAuftragsordner(person));
    QCOMPARE(VorlagenQuellordner(vorlagen, QStringLiteral("odt"), person), vorlagen + QStringLiteral("/odt/"));
    anlegen(person + QStringLiteral("_Auftrag.ini"));
    QVERIFY(IstAuftragsordner(person));
    QCOMPARE(VorlagenQuellordner(vorlagen, QStringLiteral("odt"), person), vorlagen + QStringLiteral("/odt/_auftrag/"));
    QCOMPARE(Standardbriefname(true, QStringLiteral("odt")), QStringLiteral("_Standardbrief_Privat.odt"));
    QCOMPARE(Standardbriefname(false, QStringLiteral("DOC")), QStringLiteral("_Standardbrief_Firma.DOC"));
}

void TestDokumente::vorlagenBereitstellen()
{
    // The shipped templates lie in "Default/OLE/" beside the test programs.
    const QString vorlagen = pfad(QStringLiteral("bereit"));
    QVERIFY(VorlagenBereitstellen(vorlagen, QStringLiteral("odt")));
    const QStringList namen = [&] {
        QStringList n;
        for (const Vorlage &v : VorlagenListe(TextvorlagenOrdner(vorlagen, QStringLiteral("odt")), QStringLiteral("odt")))
            n << v.name;
        return n;
    }();
    QVERIFY2(namen.contains(QStringLiteral("_Standardbrief_Privat")), qPrintable(namen.join(u',')));
    QVERIFY(namen.contains(QStringLiteral("_Standardbrief_Firma")));
    QVERIFY(QFileInfo::exists(AuftragsvorlagenOrdner(vorlagen, QStringLiteral("odt")) + QStringLiteral("Texfeldvorgabe.ini")));
    // A template the user removed stays removed.
    QVERIFY(QFile::remove(TextvorlagenOrdner(vorlagen, QStringLiteral("odt")) + QStringLiteral("_Standardbrief_Privat.odt")));
    QVERIFY(!VorlagenBereitstellen(vorlagen, QStringLiteral("odt")));
    QVERIFY(!QFileInfo::exists(TextvorlagenOrdner(vorlagen, QStringLiteral("odt")) + QStringLiteral("_Standardbrief_Privat.odt")));
}

void TestDokumente::platzhalterWert_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("notizseite");
    QTest::addColumn<QString>("wert"); // "<keiner>": the place stays as it is

    QTest::newRow("leer") << "  " << false << "<keiner>";
    QTest::newRow("Datum") << "DATUM" << false << "05.03.2024";
    QTest::newRow("Briefanrede") << "brief_anrede" << false << "Sehr geehrte Frau Dr. Müller";
    QTest::newRow("Ansprechpartner") << " Ansprechpartner " << false << "Sehr geehrte Frau Dr. Müller";
    QTest::newRow("Feld der Adresse") << "ort" << false << "Köln";
    QTest::newRow("leeres Feld der Adresse") << "Telefon" << false << "";
    QTest::newRow("Feld des Absenders") << "AB_Name" << false << "Velbrin GmbH";
    QTest::newRow("Untersatz") << "Feld11" << false << "Einkauf";
    QTest::newRow("Notiz nur auf Notizseiten") << "Wert" << true << "Notizwert";
    QTest::newRow("kein Untersatz auf Notizseiten") << "Feld11" << true << "<keiner>";
    QTest::newRow("Telefonnummer") << "Telefonnummer" << false << "0221 1";
    QTest::newRow("Faxnummer") << "faxnummer" << false << "0221 2";
    QTest::newRow("Emailadresse") << "EmailAdresse" << false << "post@velbrin.de";
    QTest::newRow("Bearbeiterzeichen") << "BearbZeichen" << false << "ab";
    QTest::newRow("Adresse0") << "Adresse0" << false << "Frau";
    QTest::newRow("Adresse3") << "adresse3" << false << "50667 Köln";
    QTest::newRow("Adresse ohne Zeile") << "Adresse7" << false << "<keiner>";
    QTest::newRow("Adresse12") << "Adresse12" << false << "<keiner>";
    QTest::newRow("Adresse ohne Ziffer") << "Adresse" << false << "<keiner>";
    QTest::newRow("Absender1") << "Absender1" << false << "Ring 1";
    QTest::newRow("Absenderadresse1") << "Absenderadresse1" << false << "Ring 1";
    QTest::newRow("AbsenderAdresse2") << "AbsenderAdresse2" << false << "50667 Köln";
    QTest::newRow("unbekannt") << "Irgendwas" << false << "<keiner>";
}

void TestDokumente::platzhalterWert()
{
    QFETCH(QString, name);
    QFETCH(bool, notizseite);
    QFETCH(QString, wert);
    Platzhalterquellen q = quellen();
    q.notizseite = notizseite;
    const std::optional<QString> w = PlatzhalterWert(name, q);
    QCOMPARE(w.value_or(QStringLiteral("<keiner>")), wert);
}

void TestDokumente::platzhalterMitAuftrag()
{
    Platzhalterquellen q = quellen();
    q.auftrag = QList<QPair<QString, QString>>{{"AuftragNr", " A-17 "}, {"Betreff", ""}, {"Lieferung", "morgen"}};
    QCOMPARE(PlatzhalterWert(QStringLiteral("auftragnr"), q).value_or(QString()), QStringLiteral("A-17"));
    QCOMPARE(PlatzhalterWert(QStringLiteral("Lieferung"), q).value_or(QString()), QStringLiteral("morgen"));
    // Only keys with a value are filled; the address's fields are not.
    QVERIFY(!PlatzhalterWert(QStringLiteral("Betreff"), q));
    QVERIFY(!PlatzhalterWert(QStringLiteral("Name"), q));
    QVERIFY(!PlatzhalterWert(QStringLiteral("Datum"), q));
}

void TestDokumente::platzhalterEinsetzenOdt()
{
    const QString vorlage = pfad(QStringLiteral("platz.odt"));
    QVERIFY(OdtVorlageSchreiben(
        vorlage,
        QStringLiteral("<text:p><text:bookmark-start text:name=\"Telefon\"/>[Telefon]<text:bookmark-end "
                       "text:name=\"Telefon\"/>|<text:bookmark-start text:name=\"Fremd\"/>[Fremd]<text:bookmark-end "
                       "text:name=\"Fremd\"/>|")
            + OdtEingabefeld(QStringLiteral("Adresse1"), QStringLiteral("x")) + QStringLiteral("</text:p>"),
        // Two overlapping bookmarks of one place, as LibreOffice leaves them around a copied
        // header's field: filled once.
        QStringLiteral("<text:p><text:bookmark text:name=\"Datum\"/></text:p><text:p><text:bookmark-start "
                       "text:name=\"Ort_Copy_1\"/><text:bookmark-start text:name=\"Ort\"/>[alt]<text:bookmark-end "
                       "text:name=\"Ort_Copy_1\"/><text:bookmark-end text:name=\"Ort\"/></text:p>")));
    platform::OfficeDocument doc;
    QCOMPARE(doc.load(vorlage), platform::OfficeDocument::Error::None);
    QCOMPARE(PlatzhalterEinsetzen(doc, quellen()), 5);
    const QString ziel = pfad(QStringLiteral("platz-voll.odt"));
    QCOMPARE(doc.save(ziel), platform::OfficeDocument::Error::None);
    // An empty field empties its place, an unknown name leaves it.
    QCOMPARE(OdtAbsaetze(ziel, QStringLiteral("content.xml")), QStringList{QStringLiteral("|[Fremd]|Dr. Anna Müller")});
    QCOMPARE(OdtAbsaetze(ziel, QStringLiteral("styles.xml")), (QStringList{QStringLiteral("05.03.2024"), QStringLiteral("Köln")}));
}

void TestDokumente::platzhalterEinsetzenDocx()
{
    const QString vorlage = pfad(QStringLiteral("platz.docx"));
    const QString ohneLesezeichen = QStringLiteral(
        "<w:r><w:fldChar w:fldCharType=\"begin\"><w:ffData><w:name w:val=\"Ort\"/><w:textInput/></w:ffData>"
        "</w:fldChar></w:r><w:r><w:instrText> FORMTEXT </w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/>"
        "</w:r><w:r><w:t>[Ort]</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>");
    QVERIFY(DocxVorlageSchreiben(vorlage,
                                 DocxAbsatz(DocxFormularfeld(QStringLiteral("Notiz"), QStringLiteral("a"), 1)
                                            + DocxText(QStringLiteral("|"))
                                            + DocxFormularfeld(QStringLiteral("Telefon"), QStringLiteral("[Telefon]"), 2)
                                            + DocxText(QStringLiteral("|")) + ohneLesezeichen)));
    Platzhalterquellen q = quellen();
    q.satz = Satzwerte(QVariantMap{{"Notiz", QString(300, u'x') + QStringLiteral("ENDE")}, {"Telefon", " "}, {"Ort", "Köln"}});
    platform::OfficeDocument doc;
    QCOMPARE(doc.load(vorlage), platform::OfficeDocument::Error::None);
    QCOMPARE(PlatzhalterEinsetzen(doc, q), 1);
    const QString ziel = pfad(QStringLiteral("platz-voll.docx"));
    QCOMPARE(doc.save(ziel), platform::OfficeDocument::Error::None);
    // Cut to Word's 255 characters; a blank value and a field without bookmark stay.
    QCOMPARE(DocxAbsaetze(ziel, QStringLiteral("word/document.xml")),
             QStringList{QString(255, u'x') + QStringLiteral("|[Telefon]|[Ort]")});
}

QTEST_GUILESS_MAIN(TestDokumente)
#include "tst_dokumente.moc"
