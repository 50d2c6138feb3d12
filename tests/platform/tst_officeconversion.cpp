#include "OfficeConversion.h"
#include "OfficeDocument.h"
#include "Vorlagenbau.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using platform::OfficeConversion;
using platform::OfficeDocument;
using platform::PlaceholderKind;

// LibreOffice is a test-only dependency: without it the conversions are skipped with a message.
class TestOfficeConversion : public QObject
{
    Q_OBJECT

private slots:
    void ohneLibreOffice();
    void gefuelltesOdtZeigtWerte();
    void altesFormatEinmalUmgewandelt();

private:
    void libreOfficeNoetig();
    QString pdfText(const QString &pdf);
    QTemporaryDir m_dir;
    QString pfad(const QString &name) const { return m_dir.filePath(name); }
    QString cache() const { return m_dir.filePath(QStringLiteral("cache")); }
};

void TestOfficeConversion::libreOfficeNoetig()
{
    if (platform::officeProgram().isEmpty())
        QSKIP("LibreOffice (Paket libreoffice-writer-nogui) ist nicht installiert: Umwandlung nicht geprüft.");
}

QString TestOfficeConversion::pdfText(const QString &pdf)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return QStringLiteral("pdftotext fehlt (Paket poppler-utils)");
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void TestOfficeConversion::ohneLibreOffice()
{
    const QString vorlage = pfad(QStringLiteral("alt.doc"));
    QFile f(vorlage);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("kein echtes Dokument");
    f.close();
    const QByteArray pfadVorher = qgetenv("PATH");
    qputenv("PATH", m_dir.path().toLocal8Bit());
    const OfficeConversion ohne = platform::convertDocument(vorlage, QStringLiteral("odt"), cache());
    qputenv("PATH", pfadVorher);
    QCOMPARE(ohne.error, OfficeConversion::Error::NoOffice);
    QVERIFY(ohne.file.isEmpty());
    QCOMPARE(platform::convertDocument(pfad(QStringLiteral("fehlt.doc")), QStringLiteral("odt"), cache()).error,
             OfficeConversion::Error::SourceMissing);
}

void TestOfficeConversion::gefuelltesOdtZeigtWerte()
{
    libreOfficeNoetig();
    const QString vorlage = pfad(QStringLiteral("brief.odt"));
    QVERIFY(OdtVorlageSchreiben(
        vorlage,
        QStringLiteral("<text:p>Anrede: <text:bookmark text:name=\"Anrede\"/>,</text:p><text:p>")
            + OdtEingabefeld(QStringLiteral("Anschrift"), QStringLiteral("alt")) + QStringLiteral("</text:p>"),
        QStringLiteral("<text:p>Kopf <text:bookmark-start text:name=\"Name\"/>x<text:bookmark-end text:name=\"Name\"/></text:p>"),
        QStringLiteral("<text:p>Fuss ") + OdtEingabefeld(QStringLiteral("Telefon"), QStringLiteral("y"))
            + QStringLiteral("</text:p>")));
    OfficeDocument doc;
    QCOMPARE(doc.load(vorlage), OfficeDocument::Error::None);
    doc.setValue(PlaceholderKind::Bookmark, QStringLiteral("Anrede"), QStringLiteral("Sehr geehrte Frau <Dr.> Müller & Co"));
    doc.setValue(PlaceholderKind::InputField, QStringLiteral("Anschrift"), QStringLiteral("Hauptstr. 1\r\n50667 Köln"));
    doc.setValue(PlaceholderKind::Bookmark, QStringLiteral("Name"), QStringLiteral("Anna Müller"));
    doc.setValue(PlaceholderKind::InputField, QStringLiteral("Telefon"), QStringLiteral("0221 1234"));
    const QString gefuellt = pfad(QStringLiteral("gefuellt.odt"));
    QCOMPARE(doc.save(gefuellt), OfficeDocument::Error::None);

    const OfficeConversion pdf = platform::convertDocument(gefuellt, QStringLiteral("pdf"), cache());
    QVERIFY2(pdf.error == OfficeConversion::Error::None, qPrintable(pdf.detail));
    const QString text = pdfText(pdf.file);
    for (const char *wert : {"Kopf Anna Müller", "Anrede: Sehr geehrte Frau <Dr.> Müller & Co,", "Hauptstr. 1\n50667 Köln",
                             "Fuss 0221 1234"})
        QVERIFY2(text.contains(QString::fromUtf8(wert)), qPrintable(text));
}

void TestOfficeConversion::altesFormatEinmalUmgewandelt()
{
    libreOfficeNoetig();
    // A Word template in the binary format, with text form fields in body and header.
    const QString docx = pfad(QStringLiteral("vorlage.docx"));
    QVERIFY(DocxVorlageSchreiben(
        docx, DocxAbsatz(DocxText(QStringLiteral("An ")) + DocxFormularfeld(QStringLiteral("Name"), QStringLiteral("x"), 1)),
        DocxAbsatz(DocxText(QStringLiteral("Kopf ")) + DocxFormularfeld(QStringLiteral("Ort"), QStringLiteral("y"), 2))));
    const OfficeConversion alt = platform::convertDocument(docx, QStringLiteral("doc"), cache());
    QVERIFY2(alt.error == OfficeConversion::Error::None, qPrintable(alt.detail));
    const QString vorlage = pfad(QStringLiteral("vorlage.doc"));
    QVERIFY(QFile::copy(alt.file, vorlage));

    const OfficeConversion odt = platform::convertDocument(vorlage, QStringLiteral("odt"), cache());
    QVERIFY2(odt.error == OfficeConversion::Error::None, qPrintable(odt.detail));
    QVERIFY(odt.file.endsWith(QLatin1String("/vorlage.odt")));
    OfficeDocument doc;
    QCOMPARE(doc.load(odt.file), OfficeDocument::Error::None);
    // Word's form fields arrive as bookmarks of their names around the field.
    QVERIFY(doc.placeholders().contains({PlaceholderKind::Bookmark, QStringLiteral("Name")}));
    QVERIFY(doc.placeholders().contains({PlaceholderKind::Bookmark, QStringLiteral("Ort")}));
    doc.setValue(PlaceholderKind::Bookmark, QStringLiteral("Name"), QStringLiteral("Anna Müller"));
    doc.setValue(PlaceholderKind::Bookmark, QStringLiteral("Ort"), QStringLiteral("Köln"));
    const QString gefuellt = pfad(QStringLiteral("alt-gefuellt.odt"));
    QCOMPARE(doc.save(gefuellt), OfficeDocument::Error::None);
    QCOMPARE(OdtAbsaetze(gefuellt, QStringLiteral("content.xml")), QStringList{QStringLiteral("An Anna Müller")});
    QCOMPARE(OdtAbsaetze(gefuellt, QStringLiteral("styles.xml")), QStringList{QStringLiteral("Kopf Köln")});

    // Cached by the template's date: a marker put in place of the cached file stays ...
    const QDateTime datum = QFileInfo(odt.file).lastModified();
    QVERIFY(OdtVorlageSchreiben(odt.file, QStringLiteral("<text:p>MARKE</text:p>")));
    QFile zwischen(odt.file);
    QVERIFY(zwischen.open(QIODevice::ReadWrite));
    QVERIFY(zwischen.setFileTime(datum, QFileDevice::FileModificationTime));
    zwischen.close();
    QCOMPARE(platform::convertDocument(vorlage, QStringLiteral("odt"), cache()).file, odt.file);
    QCOMPARE(OdtAbsaetze(odt.file, QStringLiteral("content.xml")), QStringList{QStringLiteral("MARKE")});
    // ... and a changed template is converted again.
    QFile neu(vorlage);
    QVERIFY(neu.open(QIODevice::ReadWrite));
    QVERIFY(neu.setFileTime(datum.addSecs(60), QFileDevice::FileModificationTime));
    neu.close();
    const OfficeConversion wieder = platform::convertDocument(vorlage, QStringLiteral("odt"), cache());
    QCOMPARE(wieder.error, OfficeConversion::Error::None);
    QCOMPARE(OdtAbsaetze(wieder.file, QStringLiteral("content.xml")), QStringList{QStringLiteral("An x")});
}

QTEST_GUILESS_MAIN(TestOfficeConversion)
#include "tst_officeconversion.moc"
