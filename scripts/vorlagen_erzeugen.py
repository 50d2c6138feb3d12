#!/usr/bin/env python3
"""Writes the shipped document templates into resources/Default/OLE/.

ODT/ and DOCX/ are written directly; DOC/ is made from the .docx files by LibreOffice without a
window (it keeps Word's form fields). Run it after changing a template here:

    scripts/vorlagen_erzeugen.py

The templates mark their places as the suite fills them: bookmarks and input fields (.odt),
text form fields with their bookmarks (.docx/.doc). Names are placeholder names of the letter
function (address lines "Adresse0".., sender lines "Absender0".., "Brief_Anrede", "Datum",
sender fields "AB_...", "Telefonnummer", ...); in an order folder only the keys of the order
file ("AuftragNr", ...).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile
from xml.sax.saxutils import escape, quoteattr

DEFAULT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Default")
ROOT = os.path.join(DEFAULT, "OLE")
SERIENDRUCK = os.path.join(DEFAULT, "Seriendruck")

# The columns of the mail-merge source (fields of the address table; never passwords).
SERIEN_SPALTEN = ["KundenNr", "Anrede", "Titel", "VorName", "Name", "Namenszusatz", "Strasse", "PLZ", "Ort",
                  "Ortsteil", "Staat", "ISO", "Postfach", "PF_PLZ", "PF_Ort", "Telefon", "Fax", "Handy", "Email",
                  "Internet", "PE_Name", "PE_Abteilung", "PE_Dok_Anrede", "PE_Email_Anrede", "Jahrestag", "Beruf",
                  "Branche", "Gruppe", "Bundesland", "Notizen", "Sonstiges"]

# A mail-merge main document: pieces ("db", column) are database fields of "Seriendruck".
SERIENBRIEF = [("Anschrift", [("db", "Anrede"), " ", ("db", "Titel"), " ", ("db", "VorName"), " ", ("db", "Name")]),
               ("Anschrift", [("db", "Namenszusatz")]),
               ("Anschrift", [("db", "Strasse")]),
               ("Anschrift", [("db", "PLZ"), " ", ("db", "Ort")]),
               ("Anschrift", [("db", "Staat")]),
               ("Rechts", [("datum",)]),
               ("Betreff", ["Betreff"]),
               ("Standard", [("db", "PE_Dok_Anrede"), ","]),
               ("Standard", ["Text"]),
               ("Standard", ["Mit freundlichen Grüßen"])]

# A template: a list of paragraphs; each paragraph is (style, [pieces]); a piece is a text or
# ("feld", name, shown text). Header and footer likewise.
BRIEF_KOPF = [("Kopf", [("feld", "Absender0", "Absender"), "  ·  ", ("feld", "Absender1", "Strasse"), "  ·  ",
                        ("feld", "Absender2", "Ort")])]
BRIEF_FUSS = [("Fuss", ["Telefon ", ("feld", "Telefonnummer", "..."), "  ·  Fax ", ("feld", "Faxnummer", "..."),
                        "  ·  ", ("feld", "Emailadresse", "...")])]


def anschrift():
    return [("Anschrift", [("feld", "Adresse%d" % i, "")]) for i in range(6)]


def brief(anrede_text, gruss):
    return ([("Klein", [("feld", "Absender0", "Absender"), ", ", ("feld", "Absender1", "Strasse"), ", ",
                        ("feld", "Absender2", "Ort")])]
            + anschrift()
            + [("Rechts", [("feld", "AB_Ort", "Ort"), ", ", ("feld", "Datum", "Datum")]),
               ("Betreff", ["Betreff"]),
               ("Standard", [("feld", "Brief_Anrede", anrede_text), ","]),
               ("Standard", ["Text"]),
               ("Standard", [gruss]),
               ("Unterschrift", [("feld", "AB_Vorname", "Vorname"), " ", ("feld", "AB_Name", "Name")])])


AUFTRAG = [("Betreff", ["Auftrag ", ("feld", "AuftragNr", "Nr.")]),
           ("Standard", ["Dokument: ", ("feld", "DokumentNr", "Nr.")]),
           ("Standard", [("feld", "Brief_Anrede", "Sehr geehrte Damen und Herren"), ","]),
           ("Standard", ["wir bestätigen Ihren Auftrag: ", ("feld", "Betreff", "")]),
           ("Standard", ["Leistung: ", ("feld", "Leistung", "")]),
           ("Standard", ["Betrag: ", ("feld", "Betrag", ""), " EUR, zahlbar innerhalb von ",
                         ("feld", "Zahlungsziel", ""), "."]),
           ("Standard", ["Mit freundlichen Grüßen"]),
           ("Unterschrift", [("feld", "Bearbeiter", "")])]

KURZ = ([("Betreff", ["Kurzmitteilung"])] + anschrift()
        + [("Rechts", [("feld", "Datum", "Datum")]),
           ("Standard", ["☐ zur Kenntnis   ☐ mit der Bitte um Rückruf   ☐ zur Erledigung"]),
           ("Standard", ["Text"]),
           ("Unterschrift", [("feld", "AB_Vorname", ""), " ", ("feld", "AB_Name", "")])])

VORLAGEN = {
    "_Standardbrief_Firma": (BRIEF_KOPF, brief("Sehr geehrte Damen und Herren", "Mit freundlichen Grüßen"),
                             BRIEF_FUSS),
    "_Standardbrief_Privat": (BRIEF_KOPF, brief("Hallo", "Viele Grüße"), BRIEF_FUSS),
    "Weitere/Kurzmitteilung": (BRIEF_KOPF, KURZ, BRIEF_FUSS),
    # In an order folder only the order file's fields are filled: no sender fields here.
    "_Auftrag/_Standard_Auftrag": ([("Kopf", ["Auftragsbestätigung"])], AUFTRAG, [("Fuss", ["Bitte bei Rückfragen die Auftragsnummer angeben."])]),
}

TEXTFELDVORGABE = """[Auftrag]
AuftragNr=
DokumentNr=
Brief_Anrede=Sehr geehrte Damen und Herren
Betreff=
Leistung=
Betrag=
Zahlungsziel=14 Tagen
Bearbeiter=
"""

# ---- OpenDocument -----------------------------------------------------------------------

ODF_NS = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
          'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
          'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
          'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" '
          'xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.3"')

ODF_STILE = """<office:font-face-decls><style:font-face style:name="Liberation Sans" svg:font-family="'Liberation Sans'"/></office:font-face-decls>
<office:styles>
<style:default-style style:family="paragraph"><style:paragraph-properties fo:margin-top="0cm" fo:margin-bottom="0.2cm"/>
<style:text-properties style:font-name="Liberation Sans" fo:font-size="11pt" fo:language="de" fo:country="DE"/></style:default-style>
<style:style style:name="Standard" style:family="paragraph"><style:paragraph-properties fo:margin-bottom="0.35cm"/></style:style>
<style:style style:name="Klein" style:family="paragraph"><style:paragraph-properties fo:margin-top="1.2cm" fo:margin-bottom="0.3cm"/><style:text-properties fo:font-size="7pt" style:text-underline-style="solid" style:text-underline-width="auto" style:text-underline-color="font-color"/></style:style>
<style:style style:name="Anschrift" style:family="paragraph"><style:paragraph-properties fo:margin-bottom="0cm"/></style:style>
<style:style style:name="Rechts" style:family="paragraph"><style:paragraph-properties fo:text-align="end" fo:margin-top="1cm" fo:margin-bottom="0.8cm"/></style:style>
<style:style style:name="Betreff" style:family="paragraph"><style:paragraph-properties fo:margin-bottom="0.6cm"/><style:text-properties fo:font-weight="bold"/></style:style>
<style:style style:name="Unterschrift" style:family="paragraph"><style:paragraph-properties fo:margin-top="1.2cm"/></style:style>
<style:style style:name="Kopf" style:family="paragraph"><style:paragraph-properties fo:text-align="end"/><style:text-properties fo:font-size="9pt" fo:color="#404040"/></style:style>
<style:style style:name="Fuss" style:family="paragraph"><style:paragraph-properties fo:text-align="center"/><style:text-properties fo:font-size="8pt" fo:color="#404040"/></style:style>
</office:styles>"""


def odf_absatz(stil, teile):
    inhalt = ""
    for t in teile:
        if isinstance(t, tuple) and t[0] == "db":
            inhalt += ('<text:database-display text:table-name="seriendruck" text:table-type="table" '
                       'text:column-name=%s text:database-name="Seriendruck">&lt;%s&gt;</text:database-display>'
                       % (quoteattr(t[1]), escape(t[1])))
        elif isinstance(t, tuple) and t[0] == "datum":
            inhalt += '<text:date>Datum</text:date>'
        elif isinstance(t, tuple):
            # Shown empty: a place the letter cannot fill stays blank instead of showing a hint.
            inhalt += '<text:text-input text:description=%s></text:text-input>' % quoteattr(t[1])
        else:
            inhalt += escape(t)
    return '<text:p text:style-name="%s">%s</text:p>' % (stil, inhalt)


def eintrag(name, methode=zipfile.ZIP_DEFLATED):
    # A fixed date keeps the written files the same from run to run.
    info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
    info.compress_type = methode
    return info


def odt_schreiben(datei, kopf, koerper, fuss):
    inhalt = ('<?xml version="1.0" encoding="UTF-8"?>\n<office:document-content %s><office:body><office:text>%s'
              '</office:text></office:body></office:document-content>'
              % (ODF_NS, "".join(odf_absatz(s, t) for s, t in koerper)))
    stile = ('<?xml version="1.0" encoding="UTF-8"?>\n<office:document-styles %s>%s<office:automatic-styles>'
             '<style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="21cm" '
             'fo:page-height="29.7cm" fo:margin-top="1cm" fo:margin-bottom="1cm" fo:margin-left="2.5cm" '
             'fo:margin-right="2cm"/><style:header-style><style:header-footer-properties fo:min-height="0cm" '
             'fo:margin-bottom="0.8cm"/></style:header-style><style:footer-style><style:header-footer-properties '
             'fo:min-height="0cm" fo:margin-top="0.5cm"/></style:footer-style></style:page-layout>'
             '</office:automatic-styles><office:master-styles><style:master-page style:name="Standard" '
             'style:page-layout-name="pm1"><style:header>%s</style:header><style:footer>%s</style:footer>'
             '</style:master-page></office:master-styles></office:document-styles>'
             % (ODF_NS, ODF_STILE, "".join(odf_absatz(s, t) for s, t in kopf),
                "".join(odf_absatz(s, t) for s, t in fuss)))
    manifest = ('<?xml version="1.0" encoding="UTF-8"?>\n<manifest:manifest '
                'xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3">'
                '<manifest:file-entry manifest:full-path="/" manifest:version="1.3" '
                'manifest:media-type="application/vnd.oasis.opendocument.text"/>'
                '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
                '<manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/>'
                '</manifest:manifest>')
    with zipfile.ZipFile(datei, "w") as z:
        z.writestr(eintrag("mimetype", zipfile.ZIP_STORED), "application/vnd.oasis.opendocument.text")
        z.writestr(eintrag("content.xml"), inhalt)
        z.writestr(eintrag("styles.xml"), stile)
        z.writestr(eintrag("META-INF/manifest.xml"), manifest)


# ---- Word -------------------------------------------------------------------------------

W_NS = ('xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" '
        'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"')

W_ABSATZ = {
    "Standard": '<w:spacing w:after="200"/>',
    "Klein": '<w:spacing w:before="680" w:after="160"/>',
    "Anschrift": '<w:spacing w:after="0"/>',
    "Rechts": '<w:spacing w:before="560" w:after="440"/><w:jc w:val="right"/>',
    "Betreff": '<w:spacing w:after="340"/>',
    "Unterschrift": '<w:spacing w:before="680"/>',
    "Kopf": '<w:jc w:val="right"/>',
    "Fuss": '<w:jc w:val="center"/>',
}
W_ZEICHEN = {"Klein": '<w:sz w:val="14"/><w:u w:val="single"/>', "Betreff": "<w:b/>",
             "Kopf": '<w:color w:val="404040"/><w:sz w:val="18"/>', "Fuss": '<w:color w:val="404040"/><w:sz w:val="16"/>'}


class Zaehler:
    n = 0


def w_text(text, rpr):
    return '<w:r>%s<w:t xml:space="preserve">%s</w:t></w:r>' % (rpr, escape(text))


def w_feld(name, gezeigt, rpr):
    Zaehler.n += 1
    gezeigt = "\u2002" * 5  # Word's empty text form field
    return ('<w:bookmarkStart w:id="%d" w:name=%s/><w:r>%s<w:fldChar w:fldCharType="begin"><w:ffData>'
            '<w:name w:val=%s/><w:enabled/><w:calcOnExit w:val="0"/><w:textInput/></w:ffData></w:fldChar></w:r>'
            '<w:r>%s<w:instrText xml:space="preserve"> FORMTEXT </w:instrText></w:r>'
            '<w:r>%s<w:fldChar w:fldCharType="separate"/></w:r>%s'
            '<w:r>%s<w:fldChar w:fldCharType="end"/></w:r><w:bookmarkEnd w:id="%d"/>'
            % (Zaehler.n, quoteattr(name), rpr, quoteattr(name), rpr, rpr, w_text(gezeigt, rpr), rpr, Zaehler.n))


def w_absatz(stil, teile):
    rpr = "<w:rPr>%s</w:rPr>" % W_ZEICHEN[stil] if stil in W_ZEICHEN else ""
    inhalt = "".join(w_feld(t[1], t[2], rpr) if isinstance(t, tuple) else w_text(t, rpr) for t in teile)
    return '<w:p><w:pPr>%s</w:pPr>%s</w:p>' % (W_ABSATZ[stil], inhalt)


def docx_schreiben(datei, kopf, koerper, fuss):
    kopfzeile = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    fussverweis = '<w:footerReference w:type="default" r:id="rIdFuss"/>' if fuss else ""
    dokument = (kopfzeile + '<w:document %s><w:body>%s<w:sectPr><w:headerReference w:type="default" r:id="rIdKopf"/>'
                % (W_NS, "".join(w_absatz(s, t) for s, t in koerper))
                + fussverweis + '<w:pgSz w:w="11906" w:h="16838"/>'
                '<w:pgMar w:top="1134" w:right="1134" w:bottom="1134" w:left="1418" w:header="567" w:footer="567" '
                'w:gutter="0"/></w:sectPr></w:body></w:document>')
    stile = (kopfzeile + '<w:styles %s><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Liberation Sans" '
             'w:hAnsi="Liberation Sans" w:cs="Liberation Sans"/><w:sz w:val="22"/><w:lang w:val="de-DE"/></w:rPr>'
             '</w:rPrDefault></w:docDefaults></w:styles>' % W_NS)
    typen = (kopfzeile + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
             '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
             '<Default Extension="xml" ContentType="application/xml"/>'
             '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.'
             'wordprocessingml.document.main+xml"/>'
             '<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.'
             'wordprocessingml.styles+xml"/>'
             '<Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.'
             'wordprocessingml.header+xml"/>'
             '<Override PartName="/word/footer1.xml" ContentType="application/vnd.openxmlformats-officedocument.'
             'wordprocessingml.footer+xml"/></Types>')
    paket = (kopfzeile + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
             '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
             'officeDocument" Target="word/document.xml"/></Relationships>')
    verweise = (kopfzeile + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                '<Relationship Id="rIdStile" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                'relationships/styles" Target="styles.xml"/>'
                '<Relationship Id="rIdKopf" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                'relationships/header" Target="header1.xml"/>'
                '<Relationship Id="rIdFuss" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                'relationships/footer" Target="footer1.xml"/></Relationships>')
    with zipfile.ZipFile(datei, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr(eintrag("[Content_Types].xml"), typen)
        z.writestr(eintrag("_rels/.rels"), paket)
        z.writestr(eintrag("word/document.xml"), dokument)
        z.writestr(eintrag("word/styles.xml"), stile)
        z.writestr(eintrag("word/_rels/document.xml.rels"), verweise)
        z.writestr(eintrag("word/header1.xml"), kopfzeile + "<w:hdr %s>%s</w:hdr>"
                   % (W_NS, "".join(w_absatz(s, t) for s, t in kopf)))
        if fuss:
            z.writestr(eintrag("word/footer1.xml"), kopfzeile + "<w:ftr %s>%s</w:ftr>"
                       % (W_NS, "".join(w_absatz(s, t) for s, t in fuss)))


def main():
    for endung, schreiben in (("ODT", odt_schreiben), ("DOCX", docx_schreiben)):
        for name, (kopf, koerper, fuss) in VORLAGEN.items():
            datei = os.path.join(ROOT, endung, name + "." + endung.lower())
            os.makedirs(os.path.dirname(datei), exist_ok=True)
            schreiben(datei, kopf, koerper, fuss)
    for endung in ("ODT", "DOCX", "DOC"):
        ordner = os.path.join(ROOT, endung, "_Auftrag")
        os.makedirs(ordner, exist_ok=True)
        with open(os.path.join(ordner, "Texfeldvorgabe.ini"), "w", encoding="utf-8", newline="\r\n") as f:
            f.write(TEXTFELDVORGABE)
    os.makedirs(SERIENDRUCK, exist_ok=True)
    with open(os.path.join(SERIENDRUCK, "seriendruck.csv"), "w", encoding="utf-8", newline="") as f:
        f.write(";".join(SERIEN_SPALTEN) + "\r\n")
    odt_schreiben(os.path.join(SERIENDRUCK, "Serienbrief.odt"),
                  [("Kopf", ["Ihr Name  ·  Straße  ·  PLZ Ort (Briefkopf einmal anpassen)"])], SERIENBRIEF,
                  [("Fuss", ["Telefon  ·  Fax  ·  E-Mail"])])
    soffice = shutil.which("soffice")
    if not soffice:
        print("LibreOffice fehlt: die .doc-Vorlagen wurden nicht erneuert.", file=sys.stderr)
        return 1
    with tempfile.TemporaryDirectory() as profil, tempfile.TemporaryDirectory() as zwischen:
        for name, (kopf, koerper, fuss) in VORLAGEN.items():
            # LibreOffice's .doc export loses the bookmarks of a footer when there is a header
            # too: the .doc templates carry the footer's line at the end of the body.
            quelle = os.path.join(zwischen, os.path.basename(name) + ".docx")
            docx_schreiben(quelle, kopf, koerper + fuss, [])
            ziel = os.path.dirname(os.path.join(ROOT, "DOC", name + ".doc"))
            os.makedirs(ziel, exist_ok=True)
            subprocess.run([soffice, "-env:UserInstallation=file://" + profil, "--headless", "--convert-to",
                            "doc:MS Word 97", "--outdir", ziel, quelle], check=True, stdout=subprocess.DEVNULL)
    return 0


if __name__ == "__main__":
    sys.exit(main())
