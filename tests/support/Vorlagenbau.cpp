#include "Vorlagenbau.h"

#include <ZipArchive.h>

#include <QDomDocument>

using platform::ZipEntry;

namespace {

const char *kOdfNamensraeume =
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" office:version=\"1.3\"";

const char *kWordNamensraeume =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
    "xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" mc:Ignorable=\"w14\"";

ZipEntry eintrag(const QString &name, const QString &text, bool gespeichert = false)
{
    return ZipEntry{name, text.toUtf8(), gespeichert};
}

} // namespace

bool OdtVorlageSchreiben(const QString &datei, const QString &koerper, const QString &kopf, const QString &fuss)
{
    const QString ns = QString::fromLatin1(kOdfNamensraeume);
    const QString inhalt = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content ") + ns
        + QStringLiteral("><office:body><office:text>") + koerper
        + QStringLiteral("</office:text></office:body></office:document-content>");
    QString seite = QStringLiteral("<style:master-page style:name=\"Standard\" style:page-layout-name=\"pm1\">");
    if (!kopf.isEmpty())
        seite += QStringLiteral("<style:header>") + kopf + QStringLiteral("</style:header>");
    if (!fuss.isEmpty())
        seite += QStringLiteral("<style:footer>") + fuss + QStringLiteral("</style:footer>");
    seite += QStringLiteral("</style:master-page>");
    const QString stile = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles ") + ns
        + QStringLiteral("><office:automatic-styles><style:page-layout style:name=\"pm1\"><style:page-layout-properties "
                         "fo:page-width=\"21cm\" fo:page-height=\"29.7cm\"/><style:header-style/><style:footer-style/>"
                         "</style:page-layout></office:automatic-styles><office:master-styles>")
        + seite + QStringLiteral("</office:master-styles></office:document-styles>");
    const QString manifest = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.3\">"
        "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.3\" "
        "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
        "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
        "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>"
        "</manifest:manifest>");
    return platform::writeZip(datei, {eintrag(QStringLiteral("mimetype"),
                                              QStringLiteral("application/vnd.oasis.opendocument.text"), true),
                                      eintrag(QStringLiteral("content.xml"), inhalt),
                                      eintrag(QStringLiteral("styles.xml"), stile),
                                      eintrag(QStringLiteral("META-INF/manifest.xml"), manifest)})
        == platform::ZipError::None;
}

bool DocxVorlageSchreiben(const QString &datei, const QString &koerper, const QString &kopf, const QString &fuss)
{
    const QString ns = QString::fromLatin1(kWordNamensraeume);
    const QString kopfZeile = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
    QString verweise;
    QString abschnitt = QStringLiteral("<w:sectPr>");
    QList<ZipEntry> teile;
    QString typen = QStringLiteral(
        "<Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>");
    if (!kopf.isEmpty()) {
        verweise += QStringLiteral("<Relationship Id=\"rIdKopf\" Type=\"http://schemas.openxmlformats.org/"
                                   "officeDocument/2006/relationships/header\" Target=\"header1.xml\"/>");
        abschnitt += QStringLiteral("<w:headerReference w:type=\"default\" r:id=\"rIdKopf\"/>");
        teile << eintrag(QStringLiteral("word/header1.xml"),
                         kopfZeile + QStringLiteral("<w:hdr ") + ns + u'>' + kopf + QStringLiteral("</w:hdr>"));
        typen += QStringLiteral("<Override PartName=\"/word/header1.xml\" ContentType=\"application/"
                                "vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>");
    }
    if (!fuss.isEmpty()) {
        verweise += QStringLiteral("<Relationship Id=\"rIdFuss\" Type=\"http://schemas.openxmlformats.org/"
                                   "officeDocument/2006/relationships/footer\" Target=\"footer1.xml\"/>");
        abschnitt += QStringLiteral("<w:footerReference w:type=\"default\" r:id=\"rIdFuss\"/>");
        teile << eintrag(QStringLiteral("word/footer1.xml"),
                         kopfZeile + QStringLiteral("<w:ftr ") + ns + u'>' + fuss + QStringLiteral("</w:ftr>"));
        typen += QStringLiteral("<Override PartName=\"/word/footer1.xml\" ContentType=\"application/"
                                "vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>");
    }
    abschnitt += QStringLiteral("<w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr>");
    const QString dokument = kopfZeile + QStringLiteral("<w:document ") + ns + QStringLiteral("><w:body>") + koerper
        + abschnitt + QStringLiteral("</w:body></w:document>");
    const QString inhaltsTypen = kopfZeile
        + QStringLiteral("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                         "<Default Extension=\"rels\" ContentType=\"application/"
                         "vnd.openxmlformats-package.relationships+xml\"/>"
                         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>")
        + typen + QStringLiteral("</Types>");
    const QString paket = kopfZeile
        + QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                         "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>");
    const QString dokumentVerweise = kopfZeile
        + QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">")
        + verweise + QStringLiteral("</Relationships>");
    QList<ZipEntry> alle{eintrag(QStringLiteral("[Content_Types].xml"), inhaltsTypen),
                         eintrag(QStringLiteral("_rels/.rels"), paket),
                         eintrag(QStringLiteral("word/document.xml"), dokument),
                         eintrag(QStringLiteral("word/_rels/document.xml.rels"), dokumentVerweise)};
    alle += teile;
    return platform::writeZip(datei, alle) == platform::ZipError::None;
}

QString OdtEingabefeld(const QString &hinweis, const QString &text)
{
    return QStringLiteral("<text:text-input text:description=\"") + hinweis + QStringLiteral("\">") + text
        + QStringLiteral("</text:text-input>");
}

QString DocxText(const QString &text)
{
    return QStringLiteral("<w:r><w:t xml:space=\"preserve\">") + text + QStringLiteral("</w:t></w:r>");
}

QString DocxAbsatz(const QString &inhalt)
{
    return QStringLiteral("<w:p>") + inhalt + QStringLiteral("</w:p>");
}

QString DocxFormularfeld(const QString &name, const QString &ergebnis, int id)
{
    const QString nr = QString::number(id);
    return QStringLiteral("<w:bookmarkStart w:id=\"") + nr + QStringLiteral("\" w:name=\"") + name
        + QStringLiteral("\"/><w:r><w:rPr><w:b/></w:rPr><w:fldChar w:fldCharType=\"begin\"><w:ffData><w:name w:val=\"")
        + name
        + QStringLiteral("\"/><w:enabled/><w:calcOnExit w:val=\"0\"/><w:textInput/></w:ffData></w:fldChar></w:r>"
                         "<w:r><w:instrText xml:space=\"preserve\"> FORMTEXT </w:instrText></w:r>"
                         "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
                         "<w:r><w:rPr><w:noProof/></w:rPr><w:t>")
        + ergebnis
        + QStringLiteral("</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r><w:bookmarkEnd w:id=\"") + nr
        + QStringLiteral("\"/>");
}

QByteArray DokumentTeil(const QString &datei, const QString &teil)
{
    const platform::ZipContent zip = platform::readZip(datei);
    const ZipEntry *e = zip.entry(teil);
    return e ? e->data : QByteArray();
}

namespace {

const QString kTextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kWordNs = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

void odtSammeln(const QDomNode &knoten, QString &text)
{
    for (QDomNode k = knoten.firstChild(); !k.isNull(); k = k.nextSibling()) {
        if (k.isText()) {
            text += k.toText().data();
            continue;
        }
        const QDomElement e = k.toElement();
        if (e.isNull())
            continue;
        if (e.namespaceURI() == kTextNs && e.localName() == QLatin1String("s"))
            text += QString(e.attributeNS(kTextNs, QStringLiteral("c"), QStringLiteral("1")).toInt(), u' ');
        else if (e.namespaceURI() == kTextNs && e.localName() == QLatin1String("tab"))
            text += u'\t';
        else if (e.namespaceURI() == kTextNs && e.localName() == QLatin1String("line-break"))
            text += u'\n';
        else
            odtSammeln(e, text);
    }
}

void wordSammeln(const QDomNode &knoten, QString &text)
{
    for (QDomNode k = knoten.firstChild(); !k.isNull(); k = k.nextSibling()) {
        const QDomElement e = k.toElement();
        if (e.isNull() || e.namespaceURI() != kWordNs)
            continue;
        if (e.localName() == QLatin1String("t"))
            text += e.text();
        else if (e.localName() == QLatin1String("tab"))
            text += u'\t';
        else if (e.localName() == QLatin1String("br"))
            text += u'\n';
        else if (e.localName() != QLatin1String("instrText"))
            wordSammeln(e, text);
    }
}

QStringList absaetze(const QString &datei, const QString &teil, const QString &ns, const QString &name,
                     void (*sammeln)(const QDomNode &, QString &))
{
    QDomDocument dom;
    if (!dom.setContent(DokumentTeil(datei, teil), true))
        return {QStringLiteral("<kein XML>")};
    QStringList ergebnis;
    const QDomNodeList liste = dom.elementsByTagNameNS(ns, name);
    for (int i = 0; i < liste.size(); ++i) {
        QString text;
        sammeln(liste.at(i), text);
        ergebnis << text;
    }
    return ergebnis;
}

} // namespace

QStringList OdtAbsaetze(const QString &datei, const QString &teil)
{
    return absaetze(datei, teil, kTextNs, QStringLiteral("p"), odtSammeln);
}

QStringList DocxAbsaetze(const QString &datei, const QString &teil)
{
    return absaetze(datei, teil, kWordNs, QStringLiteral("p"), wordSammeln);
}
