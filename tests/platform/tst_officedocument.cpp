#include "OfficeDocument.h"
#include "Vorlagenbau.h"
#include "ZipArchive.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <zip.h>

using platform::OfficeDocument;
using platform::Placeholder;
using platform::PlaceholderKind;

class TestOfficeDocument : public QObject
{
    Q_OBJECT

private slots:
    void odtFuelltKoerperKopfUndFuss();
    void odtBleibtGueltigesPaket();
    void docxFuelltFormularfelder();
    void docxFeldOhneErgebnis();
    void ladefehler_data();
    void ladefehler();
    void schreibfehler();

private:
    QTemporaryDir m_dir;
    QString pfad(const QString &name) const { return m_dir.filePath(name); }
};

void TestOfficeDocument::odtFuelltKoerperKopfUndFuss()
{
    const QString vorlage = pfad(QStringLiteral("brief.odt"));
    QVERIFY(OdtVorlageSchreiben(
        vorlage,
        QStringLiteral("<text:p>Anrede: <text:bookmark text:name=\"Briefanrede\"/>,</text:p>"
                       "<text:p>Name: <text:bookmark-start text:name=\"Name\"/>[Name]<text:bookmark-end "
                       "text:name=\"Name\"/>!</text:p>"
                       "<text:p>Feld: ")
            + OdtEingabefeld(QStringLiteral("Ort"), QStringLiteral("Ort hier"))
            + QStringLiteral(".</text:p>"
                             "<text:p>Block <text:bookmark-start text:name=\"Anschrift\"/>alt <text:span>1</text:span>"
                             "</text:p><text:p>alt 2<text:bookmark-end text:name=\"Anschrift\"/> Ende</text:p>"
                             "<text:p>Bleibt: <text:bookmark-start text:name=\"Frei\"/>[Frei]<text:bookmark-end "
                             "text:name=\"Frei\"/></text:p>"),
        QStringLiteral("<text:p>Kopf ") + OdtEingabefeld(QStringLiteral(" Name "), QStringLiteral("x"))
            + QStringLiteral("</text:p>"),
        QStringLiteral("<text:p>Fuss <text:bookmark text:name=\"Telefon\"/></text:p>")));

    OfficeDocument doc;
    QCOMPARE(doc.load(vorlage), OfficeDocument::Error::None);
    QCOMPARE(doc.format(), platform::OfficeFormat::Odt);
    const QList<Placeholder> erwartet = {
        {PlaceholderKind::Bookmark, QStringLiteral("Briefanrede")}, {PlaceholderKind::Bookmark, QStringLiteral("Name")},
        {PlaceholderKind::InputField, QStringLiteral("Ort")},       {PlaceholderKind::Bookmark, QStringLiteral("Anschrift")},
        {PlaceholderKind::Bookmark, QStringLiteral("Frei")},        {PlaceholderKind::InputField, QStringLiteral("Name")},
        {PlaceholderKind::Bookmark, QStringLiteral("Telefon")}};
    QCOMPARE(doc.placeholders(), erwartet);

    doc.setValue(PlaceholderKind::Bookmark, QStringLiteral("Briefanrede"),
                 QStringLiteral("Sehr geehrte Frau <Dr.> \"Müller\" & Co"));
    doc.setValue(PlaceholderKind::Bookmark, QStringLiteral("Name"), QStringLiteral("Müller & Söhne"));
    doc.setValue(PlaceholderKind::InputField, QStringLiteral("Ort"), QStringLiteral("Köln\r\nPorz"));
    doc.setValue(PlaceholderKind::Bookmark, QStringLiteral("Anschrift"), QStringLiteral("Hauptstr. 1\r\n50667 Köln"));
    doc.setValue(PlaceholderKind::InputField, QStringLiteral("Name"), QStringLiteral("Anna\x01 Müller"));
    doc.setValue(PlaceholderKind::Bookmark, QStringLiteral("Telefon"), QStringLiteral("0221\t12   34"));
    const QString ziel = pfad(QStringLiteral("brief-gefuellt.odt"));
    QCOMPARE(doc.save(ziel), OfficeDocument::Error::None);

    QCOMPARE(OdtAbsaetze(ziel, QStringLiteral("content.xml")),
             (QStringList{QStringLiteral("Anrede: Sehr geehrte Frau <Dr.> \"Müller\" & Co,"),
                          QStringLiteral("Name: Müller & Söhne!"), QStringLiteral("Feld: Köln\nPorz."),
                          QStringLiteral("Block Hauptstr. 1\n50667 Köln"), QStringLiteral(" Ende"),
                          QStringLiteral("Bleibt: [Frei]")}));
    QCOMPARE(OdtAbsaetze(ziel, QStringLiteral("styles.xml")),
             (QStringList{QStringLiteral("Kopf Anna Müller"), QStringLiteral("Fuss 0221\t12   34")}));

    const QByteArray xml = DokumentTeil(ziel, QStringLiteral("content.xml"));
    QVERIFY(xml.contains("Frau &lt;Dr.&gt; &quot;Müller&quot; &amp; Co"));
    QVERIFY(xml.contains("<text:line-break/>"));
    QCOMPARE(xml.count("text:bookmark-start"), 3); // the ranges stay marked
    QCOMPARE(xml.count("text:bookmark-end"), 3);
    QVERIFY(xml.contains("<text:text-input text:description=\"Ort\">Köln\nPorz</text:text-input>"));
    const QByteArray stile = DokumentTeil(ziel, QStringLiteral("styles.xml"));
    QVERIFY(stile.contains("<text:tab/>12 <text:s text:c=\"2\"/>34"));
}

void TestOfficeDocument::odtBleibtGueltigesPaket()
{
    const QString vorlage = pfad(QStringLiteral("paket.odt"));
    QVERIFY(OdtVorlageSchreiben(vorlage, QStringLiteral("<text:p><text:bookmark text:name=\"A\"/></text:p>")));
    // A template whose "mimetype" is not first (written by a careless tool).
    platform::ZipContent zip = platform::readZip(vorlage);
    zip.entries.move(0, zip.entries.size() - 1);
    zip.entries.last().stored = false;
    QCOMPARE(platform::writeZip(vorlage, zip.entries), platform::ZipError::None);

    OfficeDocument doc;
    QCOMPARE(doc.load(vorlage), OfficeDocument::Error::None);
    doc.setValue(PlaceholderKind::Bookmark, QStringLiteral("A"), QStringLiteral("x"));
    const QString ziel = pfad(QStringLiteral("paket-gefuellt.odt"));
    QCOMPARE(doc.save(ziel), OfficeDocument::Error::None);

    QFile f(ziel);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray kopf = f.read(200);
    // First local header: signature, compression method 0 (stored), name "mimetype", no extra
    // field, then the media type itself.
    QCOMPARE(kopf.left(4), QByteArray("PK\x03\x04", 4));
    QCOMPARE(kopf.mid(8, 2), QByteArray(2, '\0'));
    QCOMPARE(kopf.mid(26, 2), QByteArray("\x08\x00", 2));
    QCOMPARE(kopf.mid(28, 2), QByteArray(2, '\0'));
    QCOMPARE(kopf.mid(30, 8), QByteArray("mimetype"));
    QCOMPARE(kopf.mid(38, 39), QByteArray("application/vnd.oasis.opendocument.text"));
    QCOMPARE(DokumentTeil(ziel, QStringLiteral("META-INF/manifest.xml")),
             DokumentTeil(vorlage, QStringLiteral("META-INF/manifest.xml")));
}

void TestOfficeDocument::docxFuelltFormularfelder()
{
    const QString vorlage = pfad(QStringLiteral("brief.docx"));
    QVERIFY(DocxVorlageSchreiben(
        vorlage,
        DocxAbsatz(DocxText(QStringLiteral("Sehr geehrte ")) + DocxFormularfeld(QStringLiteral("Anrede"), QString(5, QChar(0x2002)), 1)
                   + DocxText(QStringLiteral(",")))
            + DocxAbsatz(DocxFormularfeld(QStringLiteral("Anschrift"), QStringLiteral("alt"), 2))
            + DocxAbsatz(DocxText(QStringLiteral("Bleibt: ")) + DocxFormularfeld(QStringLiteral("Frei"), QStringLiteral("[Frei]"), 3)),
        DocxAbsatz(DocxText(QStringLiteral("Kopf ")) + DocxFormularfeld(QStringLiteral("Name"), QStringLiteral("x"), 4)),
        DocxAbsatz(DocxText(QStringLiteral("Fuss ")) + DocxFormularfeld(QStringLiteral("Telefon"), QStringLiteral("y"), 5))));

    OfficeDocument doc;
    QCOMPARE(doc.load(vorlage), OfficeDocument::Error::None);
    QCOMPARE(doc.format(), platform::OfficeFormat::Docx);
    QCOMPARE(doc.textParts(), (QStringList{QStringLiteral("word/document.xml"), QStringLiteral("word/footer1.xml"),
                                           QStringLiteral("word/header1.xml")}));
    QCOMPARE(doc.placeholders().size(), 5);
    QVERIFY(doc.placeholders().contains(Placeholder{PlaceholderKind::FormField, QStringLiteral("Telefon")}));
    QVERIFY(doc.hasBookmark(QStringLiteral("Name")));
    QVERIFY(!doc.hasBookmark(QStringLiteral("Fehlt")));

    doc.setValue(PlaceholderKind::FormField, QStringLiteral("Anrede"), QStringLiteral("Frau <Dr.> Müller & Co"));
    doc.setValue(PlaceholderKind::FormField, QStringLiteral("Anschrift"), QStringLiteral("Hauptstr. 1\r\n50667\tKöln"));
    doc.setValue(PlaceholderKind::FormField, QStringLiteral("Name"), QStringLiteral("Anna Müller"));
    doc.setValue(PlaceholderKind::FormField, QStringLiteral("Telefon"), QStringLiteral("0221 1234"));
    const QString ziel = pfad(QStringLiteral("brief-gefuellt.docx"));
    QCOMPARE(doc.save(ziel), OfficeDocument::Error::None);

    QCOMPARE(DocxAbsaetze(ziel, QStringLiteral("word/document.xml")),
             (QStringList{QStringLiteral("Sehr geehrte Frau <Dr.> Müller & Co,"),
                          QStringLiteral("Hauptstr. 1\n50667\tKöln"), QStringLiteral("Bleibt: [Frei]")}));
    QCOMPARE(DocxAbsaetze(ziel, QStringLiteral("word/header1.xml")), QStringList{QStringLiteral("Kopf Anna Müller")});
    QCOMPARE(DocxAbsaetze(ziel, QStringLiteral("word/footer1.xml")), QStringList{QStringLiteral("Fuss 0221 1234")});

    const QByteArray xml = DokumentTeil(ziel, QStringLiteral("word/document.xml"));
    QVERIFY(xml.contains("Frau &lt;Dr.&gt; Müller &amp; Co"));
    QVERIFY(xml.contains("mc:Ignorable=\"w14\""));
    QVERIFY(xml.contains("xmlns:w14="));
    QVERIFY(xml.contains("<w:t xml:space=\"preserve\">Hauptstr. 1</w:t><w:br/>"));
    for (const char *art : {"begin", "separate", "end"})
        QCOMPARE(xml.count(QByteArray("w:fldCharType=\"") + art + '"'), 3);
    QCOMPARE(xml.count("w:bookmarkStart"), 3);
    QCOMPARE(DokumentTeil(ziel, QStringLiteral("[Content_Types].xml")),
             DokumentTeil(vorlage, QStringLiteral("[Content_Types].xml")));
}

void TestOfficeDocument::docxFeldOhneErgebnis()
{
    // Begin, code and end in one run, without a result: the value gets its separate mark.
    const QString vorlage = pfad(QStringLiteral("kurz.docx"));
    QVERIFY(DocxVorlageSchreiben(
        vorlage, DocxAbsatz(QStringLiteral(
                     "<w:bookmarkStart w:id=\"1\" w:name=\"Ort\"/><w:r><w:fldChar w:fldCharType=\"begin\"><w:ffData>"
                     "<w:name w:val=\"Ort\"/><w:textInput/></w:ffData></w:fldChar><w:instrText> FORMTEXT </w:instrText>"
                     "<w:fldChar w:fldCharType=\"end\"/></w:r><w:bookmarkEnd w:id=\"1\"/>"
                     "<w:r><w:t xml:space=\"preserve\"> am Rhein</w:t></w:r>"))));
    OfficeDocument doc;
    QCOMPARE(doc.load(vorlage), OfficeDocument::Error::None);
    doc.setValue(PlaceholderKind::FormField, QStringLiteral("Ort"), QStringLiteral("Köln"));
    const QString ziel = pfad(QStringLiteral("kurz-gefuellt.docx"));
    QCOMPARE(doc.save(ziel), OfficeDocument::Error::None);
    QCOMPARE(DocxAbsaetze(ziel, QStringLiteral("word/document.xml")), QStringList{QStringLiteral("Köln am Rhein")});
    const QByteArray xml = DokumentTeil(ziel, QStringLiteral("word/document.xml"));
    QVERIFY(xml.indexOf("\"separate\"") < xml.indexOf("Köln"));
    QVERIFY(xml.indexOf("Köln") < xml.indexOf("\"end\""));
}

void TestOfficeDocument::ladefehler_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<int>("fehler");
    const int unlesbar = int(OfficeDocument::Error::Unreadable);
    QTest::newRow("fehlt") << "fehlt" << int(OfficeDocument::Error::NotFound);
    QTest::newRow("kein Zip") << "keinzip" << unlesbar;
    QTest::newRow("Zip mit Passwort") << "zippasswort" << unlesbar;
    QTest::newRow("Dokument mit Passwort") << "odfpasswort" << unlesbar;
    QTest::newRow("kaputtes XML") << "kaputt" << unlesbar;
    QTest::newRow("Tabelle statt Text") << "tabelle" << unlesbar;
}

void TestOfficeDocument::ladefehler()
{
    QFETCH(QString, art);
    QFETCH(int, fehler);
    const QString datei = pfad(art + QStringLiteral(".odt"));
    const QString mime = QStringLiteral("application/vnd.oasis.opendocument.text");
    auto odt = [&](const QString &mimeText, const QByteArray &inhalt, const QByteArray &manifest) {
        QCOMPARE(platform::writeZip(datei, {{QStringLiteral("mimetype"), mimeText.toUtf8(), true},
                                            {QStringLiteral("content.xml"), inhalt, false},
                                            {QStringLiteral("META-INF/manifest.xml"), manifest, false}}),
                 platform::ZipError::None);
    };
    const QByteArray gut = "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\"/>";
    if (art == QLatin1String("keinzip")) {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Dies ist kein Dokument.");
    } else if (art == QLatin1String("zippasswort")) {
        int z = 0;
        zip_t *zip = zip_open(QFile::encodeName(datei).constData(), ZIP_CREATE | ZIP_TRUNCATE, &z);
        QVERIFY(zip);
        static const char inhalt[] = "<x/>";
        zip_source_t *quelle = zip_source_buffer(zip, inhalt, sizeof inhalt - 1, 0);
        const zip_int64_t index = zip_file_add(zip, "content.xml", quelle, 0);
        QVERIFY(index >= 0);
        QCOMPARE(zip_file_set_encryption(zip, zip_uint64_t(index), ZIP_EM_AES_256, "geheim"), 0);
        QCOMPARE(zip_close(zip), 0);
    } else if (art == QLatin1String("odfpasswort")) {
        odt(mime, QByteArray("\x8f\x11\x02 verschluesselt", 16),
            "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\">"
            "<manifest:file-entry manifest:full-path=\"content.xml\"><manifest:encryption-data/></manifest:file-entry>"
            "</manifest:manifest>");
    } else if (art == QLatin1String("kaputt")) {
        odt(mime, "<office:document-content><text:p>offen", "<m/>");
    } else if (art == QLatin1String("tabelle")) {
        odt(QStringLiteral("application/vnd.oasis.opendocument.spreadsheet"), gut, "<m/>");
    }
    OfficeDocument doc;
    QCOMPARE(int(doc.load(datei)), fehler);
    QVERIFY(doc.placeholders().isEmpty());
}

void TestOfficeDocument::schreibfehler()
{
    const QString vorlage = pfad(QStringLiteral("s.odt"));
    QVERIFY(OdtVorlageSchreiben(vorlage, QStringLiteral("<text:p/>")));
    OfficeDocument doc;
    QCOMPARE(doc.load(vorlage), OfficeDocument::Error::None);
    QCOMPARE(doc.save(pfad(QStringLiteral("fehlt/ordner/s.odt"))), OfficeDocument::Error::WriteFailed);
    QVERIFY(!QFileInfo::exists(pfad(QStringLiteral("fehlt"))));
}

QTEST_GUILESS_MAIN(TestOfficeDocument)
#include "tst_officedocument.moc"
