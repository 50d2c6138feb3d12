#include "OfficeDocument.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kWord = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString kXml = QStringLiteral("http://www.w3.org/XML/1998/namespace");

// One token of an XML stream, kept so that it can be written again unchanged.
struct Token {
    QXmlStreamReader::TokenType typ = QXmlStreamReader::NoToken;
    QString ns;
    QString name;
    QXmlStreamAttributes attribute;
    QXmlStreamNamespaceDeclarations deklarationen;
    QString text;
    bool cdata = false;
    QString verarbeitung; // processing instruction data

    bool start(const QString &n, const QString &local) const
    {
        return typ == QXmlStreamReader::StartElement && ns == n && name == local;
    }
    QString attribut(const QString &n, const QString &local) const
    {
        return attribute.value(n, local).toString();
    }
};

Token tokenVon(const QXmlStreamReader &r)
{
    Token t;
    t.typ = r.tokenType();
    t.ns = r.namespaceUri().toString();
    t.name = r.name().toString();
    if (t.typ == QXmlStreamReader::StartElement) {
        t.attribute = r.attributes();
        t.deklarationen = r.namespaceDeclarations();
    } else if (t.typ == QXmlStreamReader::Characters || t.typ == QXmlStreamReader::Comment
               || t.typ == QXmlStreamReader::DTD) {
        t.text = r.text().toString();
        t.cdata = r.isCDATA();
    } else if (t.typ == QXmlStreamReader::ProcessingInstruction) {
        t.name = r.processingInstructionTarget().toString();
        t.verarbeitung = r.processingInstructionData().toString();
    } else if (t.typ == QXmlStreamReader::StartDocument) {
        t.text = r.documentVersion().toString();
        t.cdata = r.isStandaloneDocument();
    }
    return t;
}

// Writes tokens back with the prefixes the document declared, so that attributes naming
// prefixes (such as "mc:Ignorable" in Word files) stay true.
class Schreiber
{
public:
    explicit Schreiber(QByteArray *ziel) : w(ziel) {}

    void schreiben(const Token &t)
    {
        switch (t.typ) {
        case QXmlStreamReader::StartDocument:
            w.writeStartDocument(t.text.isEmpty() ? QStringLiteral("1.0") : t.text, t.cdata);
            break;
        case QXmlStreamReader::StartElement:
            for (const auto &d : t.deklarationen) {
                if (d.prefix().isEmpty())
                    w.writeDefaultNamespace(d.namespaceUri().toString());
                else
                    w.writeNamespace(d.namespaceUri().toString(), d.prefix().toString());
            }
            w.writeStartElement(t.ns, t.name);
            w.writeAttributes(t.attribute);
            break;
        case QXmlStreamReader::EndElement:
            w.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (t.cdata)
                w.writeCDATA(t.text);
            else
                w.writeCharacters(t.text);
            break;
        case QXmlStreamReader::Comment:
            w.writeComment(t.text);
            break;
        case QXmlStreamReader::ProcessingInstruction:
            w.writeProcessingInstruction(t.name, t.verarbeitung);
            break;
        case QXmlStreamReader::EndDocument:
            w.writeEndDocument();
            break;
        default:
            break;
        }
    }

    QXmlStreamWriter w;
};

// Characters XML 1.0 cannot carry are dropped; line ends become "\n".
QStringList zeilenVon(const QString &wert)
{
    QString sauber;
    sauber.reserve(wert.size());
    for (QChar c : wert) {
        if (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r')
            sauber.append(c);
    }
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
    return sauber.split(umbruch);
}

// ---- OpenDocument ------------------------------------------------------------------------

// Inside a replaced bookmark range the paragraph structure stays; everything else goes.
bool odfStruktur(const Token &t)
{
    static const QStringList struktur = {QStringLiteral("p"),         QStringLiteral("h"),
                                         QStringLiteral("span"),      QStringLiteral("list"),
                                         QStringLiteral("list-item"), QStringLiteral("list-header"),
                                         QStringLiteral("a"),         QStringLiteral("bookmark-start"),
                                         QStringLiteral("bookmark-end"), QStringLiteral("bookmark")};
    return t.ns == kText && struktur.contains(t.name);
}

void odfWertSchreiben(QXmlStreamWriter &w, const QString &wert)
{
    const QStringList zeilen = zeilenVon(wert);
    for (qsizetype z = 0; z < zeilen.size(); ++z) {
        if (z > 0)
            w.writeEmptyElement(kText, QStringLiteral("line-break"));
        const QString &zeile = zeilen.at(z);
        QString lauf;
        auto ausgeben = [&] {
            if (!lauf.isEmpty())
                w.writeCharacters(lauf);
            lauf.clear();
        };
        for (qsizetype i = 0; i < zeile.size();) {
            const QChar c = zeile.at(i);
            if (c == u'\t') {
                ausgeben();
                w.writeEmptyElement(kText, QStringLiteral("tab"));
                ++i;
                continue;
            }
            if (c != u' ') {
                lauf.append(c);
                ++i;
                continue;
            }
            qsizetype n = 0;
            while (i + n < zeile.size() && zeile.at(i + n) == u' ')
                ++n;
            // One blank survives as text except at the line start; the rest are text:s.
            qsizetype rest = n;
            if (i > 0) {
                lauf.append(u' ');
                --rest;
            }
            if (rest > 0) {
                ausgeben();
                w.writeEmptyElement(kText, QStringLiteral("s"));
                if (rest > 1)
                    w.writeAttribute(kText, QStringLiteral("c"), QString::number(rest));
            }
            i += n;
        }
        ausgeben();
    }
}

// Rewrites one OpenDocument part; nullopt when it is no well-formed XML.
std::optional<QByteArray> odfFuellen(const QByteArray &xml, const QHash<QString, QString> &lesezeichen,
                                     const QHash<QString, QString> &eingaben)
{
    QXmlStreamReader r(xml);
    QByteArray aus;
    Schreiber s(&aus);
    int ueberspringen = 0;        // depth of a dropped subtree
    int eingabeTiefe = -1;        // depth inside a filled input field, -1 outside
    QString bereich;              // name of the bookmark range being replaced
    std::optional<QString> danach; // value to write after the current element's end

    while (!r.atEnd()) {
        r.readNext();
        if (r.hasError())
            break;
        const Token t = tokenVon(r);
        if (ueberspringen > 0) {
            if (t.typ == QXmlStreamReader::StartElement)
                ++ueberspringen;
            else if (t.typ == QXmlStreamReader::EndElement)
                --ueberspringen;
            continue;
        }
        if (eingabeTiefe >= 0) {
            if (t.typ == QXmlStreamReader::StartElement) {
                ++eingabeTiefe;
            } else if (t.typ == QXmlStreamReader::EndElement) {
                if (eingabeTiefe-- == 0)
                    s.schreiben(t);
            }
            continue;
        }
        if (t.typ == QXmlStreamReader::StartElement) {
            if (!bereich.isEmpty() && !odfStruktur(t)) {
                ueberspringen = 1;
                continue;
            }
            s.schreiben(t);
            if (t.start(kText, QStringLiteral("text-input"))) {
                const QString name = t.attribut(kText, QStringLiteral("description")).trimmed();
                if (!name.isEmpty() && eingaben.contains(name)) {
                    // A field's content is plain text: the office program keeps its line
                    // breaks as "\n" characters.
                    s.w.writeCharacters(zeilenVon(eingaben.value(name)).join(u'\n'));
                    eingabeTiefe = 0;
                }
            } else if (t.start(kText, QStringLiteral("bookmark"))
                       || t.start(kText, QStringLiteral("bookmark-start"))) {
                const QString name = t.attribut(kText, QStringLiteral("name"));
                if (lesezeichen.contains(name)) {
                    danach = lesezeichen.value(name);
                    if (t.name == QLatin1String("bookmark-start"))
                        bereich = name;
                }
            } else if (t.start(kText, QStringLiteral("bookmark-end"))
                       && t.attribut(kText, QStringLiteral("name")) == bereich) {
                bereich.clear();
            }
            continue;
        }
        if (t.typ == QXmlStreamReader::Characters && !bereich.isEmpty())
            continue;
        s.schreiben(t);
        if (t.typ == QXmlStreamReader::EndElement && danach) {
            odfWertSchreiben(s.w, *danach);
            danach.reset();
        }
    }
    if (r.hasError())
        return std::nullopt;
    return aus;
}

// ---- Word --------------------------------------------------------------------------------

// The value as run content: text, line breaks and tabs.
void wordWertSchreiben(QXmlStreamWriter &w, const QString &wert)
{
    const QStringList zeilen = zeilenVon(wert);
    for (qsizetype z = 0; z < zeilen.size(); ++z) {
        if (z > 0)
            w.writeEmptyElement(kWord, QStringLiteral("br"));
        const QStringList stuecke = zeilen.at(z).split(u'\t');
        for (qsizetype i = 0; i < stuecke.size(); ++i) {
            if (i > 0)
                w.writeEmptyElement(kWord, QStringLiteral("tab"));
            if (stuecke.at(i).isEmpty())
                continue;
            w.writeStartElement(kWord, QStringLiteral("t"));
            w.writeAttribute(kXml, QStringLiteral("space"), QStringLiteral("preserve"));
            w.writeCharacters(stuecke.at(i));
            w.writeEndElement();
        }
    }
}

// The subtree of the current start element, the element itself included.
QList<Token> teilbaumLesen(QXmlStreamReader &r)
{
    QList<Token> tokens{tokenVon(r)};
    int tiefe = 1;
    while (tiefe > 0 && !r.atEnd()) {
        r.readNext();
        if (r.hasError())
            break;
        tokens.append(tokenVon(r));
        if (r.isStartElement())
            ++tiefe;
        else if (r.isEndElement())
            --tiefe;
    }
    return tokens;
}

bool istWordText(const Token &t)
{
    static const QStringList text = {QStringLiteral("t"),   QStringLiteral("br"),  QStringLiteral("tab"),
                                     QStringLiteral("cr"),  QStringLiteral("sym"), QStringLiteral("noBreakHyphen"),
                                     QStringLiteral("softHyphen")};
    return t.typ == QXmlStreamReader::StartElement && t.ns == kWord && text.contains(t.name);
}

// A field (w:fldChar begin ... separate ... end) the part passes through.
struct Wordfeld {
    QString name;
    bool textfeld = false; // a text form field
    bool ffData = false;   // inside its form-field data
    bool fuellen = false;  // "separate" seen and its result is replaced
};

// Fields may span runs and paragraphs; every run is read whole and written with the old
// result of a filled text form field left out and the new value standing before the end mark.
class WordFueller
{
public:
    WordFueller(Schreiber &s, const QHash<QString, QString> &werte) : m_s(s), m_werte(werte) {}

    void run(const QList<Token> &tokens)
    {
        const bool hatMarke = std::any_of(tokens.begin(), tokens.end(),
                                          [](const Token &t) { return t.start(kWord, QStringLiteral("fldChar")); });
        if (ergebnisAusblenden() && !hatMarke)
            return; // wholly old result
        int ueberspringen = 0;
        for (const Token &t : tokens) {
            if (ueberspringen > 0) {
                if (t.typ == QXmlStreamReader::StartElement)
                    ++ueberspringen;
                else if (t.typ == QXmlStreamReader::EndElement)
                    --ueberspringen;
                continue;
            }
            if (istWordText(t) && ergebnisAusblenden()) {
                ueberspringen = 1;
                continue;
            }
            if (t.start(kWord, QStringLiteral("fldChar")))
                marke(t.attribut(kWord, QStringLiteral("fldCharType")));
            else
                formulardaten(t);
            m_s.schreiben(t);
        }
    }

private:
    bool fuellbar(const Wordfeld &f) const { return f.textfeld && m_werte.contains(f.name); }

    bool ergebnisAusblenden() const
    {
        return std::any_of(m_felder.begin(), m_felder.end(), [](const Wordfeld &f) { return f.fuellen; });
    }

    // Called before the fldChar itself is written.
    void marke(const QString &art)
    {
        if (art == QLatin1String("begin")) {
            m_felder.append(Wordfeld());
        } else if (art == QLatin1String("separate") && !m_felder.isEmpty()) {
            m_felder.last().fuellen = fuellbar(m_felder.last());
        } else if (art == QLatin1String("end") && !m_felder.isEmpty()) {
            const Wordfeld f = m_felder.takeLast();
            if (!fuellbar(f))
                return;
            if (!f.fuellen) { // a field without result gets its separate mark
                m_s.w.writeEmptyElement(kWord, QStringLiteral("fldChar"));
                m_s.w.writeAttribute(kWord, QStringLiteral("fldCharType"), QStringLiteral("separate"));
            }
            wordWertSchreiben(m_s.w, m_werte.value(f.name));
        }
    }

    void formulardaten(const Token &t)
    {
        if (m_felder.isEmpty() || t.ns != kWord)
            return;
        Wordfeld &f = m_felder.last();
        if (t.typ == QXmlStreamReader::StartElement && t.name == QLatin1String("ffData"))
            f.ffData = true;
        else if (t.typ == QXmlStreamReader::EndElement && t.name == QLatin1String("ffData"))
            f.ffData = false;
        else if (f.ffData && t.start(kWord, QStringLiteral("name")))
            f.name = t.attribut(kWord, QStringLiteral("val"));
        else if (f.ffData && t.start(kWord, QStringLiteral("textInput")))
            f.textfeld = true;
    }

    Schreiber &m_s;
    const QHash<QString, QString> &m_werte;
    QList<Wordfeld> m_felder;
};

std::optional<QByteArray> wordFuellen(const QByteArray &xml, const QHash<QString, QString> &werte)
{
    QXmlStreamReader r(xml);
    QByteArray aus;
    Schreiber s(&aus);
    WordFueller fueller(s, werte);
    while (!r.atEnd()) {
        r.readNext();
        if (r.hasError())
            break;
        if (r.isStartElement() && r.namespaceUri() == kWord && r.name() == QLatin1String("r")) {
            const QList<Token> run = teilbaumLesen(r);
            if (r.hasError())
                break;
            fueller.run(run);
            continue;
        }
        s.schreiben(tokenVon(r));
    }
    if (r.hasError())
        return std::nullopt;
    return aus;
}

// ---- reading the places ------------------------------------------------------------------

struct Fundstellen {
    QList<Placeholder> platzhalter;
    QStringList lesezeichen;
    bool fehler = false;

    void add(PlaceholderKind art, const QString &name)
    {
        const Placeholder p{art, name};
        if (!name.trimmed().isEmpty() && !platzhalter.contains(p))
            platzhalter.append(p);
    }
};

void odfDurchsuchen(const QByteArray &xml, Fundstellen &f)
{
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement() || r.namespaceUri() != kText)
            continue;
        if (r.name() == QLatin1String("bookmark") || r.name() == QLatin1String("bookmark-start")) {
            const QString name = r.attributes().value(kText, QStringLiteral("name")).toString();
            f.lesezeichen.append(name);
            f.add(PlaceholderKind::Bookmark, name);
        } else if (r.name() == QLatin1String("text-input")) {
            f.add(PlaceholderKind::InputField,
                  r.attributes().value(kText, QStringLiteral("description")).toString().trimmed());
        }
    }
    f.fehler = f.fehler || r.hasError();
}

void wordDurchsuchen(const QByteArray &xml, Fundstellen &f)
{
    QXmlStreamReader r(xml);
    bool ffData = false;
    QString name;
    while (!r.atEnd()) {
        r.readNext();
        if (r.namespaceUri() != kWord)
            continue;
        if (r.isStartElement() && r.name() == QLatin1String("bookmarkStart")) {
            f.lesezeichen.append(r.attributes().value(kWord, QStringLiteral("name")).toString());
        } else if (r.isStartElement() && r.name() == QLatin1String("ffData")) {
            ffData = true;
            name.clear();
        } else if (r.isEndElement() && r.name() == QLatin1String("ffData")) {
            ffData = false;
        } else if (ffData && r.isStartElement() && r.name() == QLatin1String("name")) {
            name = r.attributes().value(kWord, QStringLiteral("val")).toString();
        } else if (ffData && r.isStartElement() && r.name() == QLatin1String("textInput")) {
            f.add(PlaceholderKind::FormField, name);
        }
    }
    f.fehler = f.fehler || r.hasError();
}

bool istOdfText(const ZipContent &zip)
{
    const ZipEntry *mime = zip.entry(QStringLiteral("mimetype"));
    return mime && mime->data.trimmed().startsWith("application/vnd.oasis.opendocument.text")
           && zip.entry(QStringLiteral("content.xml"));
}

bool odfVerschluesselt(const ZipContent &zip)
{
    const ZipEntry *manifest = zip.entry(QStringLiteral("META-INF/manifest.xml"));
    return manifest && manifest->data.contains("encryption-data");
}

} // namespace

OfficeDocument::Error OfficeDocument::load(const QString &path)
{
    *this = OfficeDocument();
    m_zip = readZip(path);
    if (m_zip.error == ZipError::NotFound)
        return Error::NotFound;
    if (m_zip.error != ZipError::None)
        return Error::Unreadable;

    Fundstellen f;
    if (istOdfText(m_zip)) {
        if (odfVerschluesselt(m_zip))
            return Error::Unreadable;
        m_format = OfficeFormat::Odt;
        m_teile = {QStringLiteral("content.xml")};
        if (m_zip.entry(QStringLiteral("styles.xml")))
            m_teile << QStringLiteral("styles.xml");
        for (const QString &teil : m_teile)
            odfDurchsuchen(m_zip.entry(teil)->data, f);
    } else if (m_zip.entry(QStringLiteral("word/document.xml"))) {
        m_format = OfficeFormat::Docx;
        static const QRegularExpression kopfFuss(QStringLiteral("^word/(header|footer)[0-9]*\\.xml$"));
        QStringList weitere;
        for (const ZipEntry &e : m_zip.entries) {
            if (kopfFuss.match(e.name).hasMatch())
                weitere << e.name;
        }
        std::sort(weitere.begin(), weitere.end());
        m_teile = QStringList{QStringLiteral("word/document.xml")} + weitere;
        for (const QString &teil : m_teile)
            wordDurchsuchen(m_zip.entry(teil)->data, f);
    } else {
        return Error::Unreadable;
    }
    if (f.fehler) {
        *this = OfficeDocument();
        return Error::Unreadable;
    }
    m_platzhalter = f.platzhalter;
    m_lesezeichen = f.lesezeichen;
    return Error::None;
}

void OfficeDocument::setValue(PlaceholderKind kind, const QString &name, const QString &value)
{
    m_werte[int(kind)].insert(name, value);
}

QByteArray OfficeDocument::part(const QString &name) const
{
    const ZipEntry *e = m_zip.entry(name);
    return e ? e->data : QByteArray();
}

OfficeDocument::Error OfficeDocument::save(const QString &path) const
{
    if (m_format == OfficeFormat::Unknown)
        return Error::WriteFailed;
    QList<ZipEntry> eintraege;
    for (ZipEntry e : m_zip.entries) {
        if (m_teile.contains(e.name)) {
            const std::optional<QByteArray> neu = m_format == OfficeFormat::Odt
                ? odfFuellen(e.data, m_werte[int(PlaceholderKind::Bookmark)],
                             m_werte[int(PlaceholderKind::InputField)])
                : wordFuellen(e.data, m_werte[int(PlaceholderKind::FormField)]);
            if (!neu)
                return Error::WriteFailed;
            e.data = *neu;
        }
        if (m_format == OfficeFormat::Odt && e.name == QLatin1String("mimetype")) {
            e.stored = true;
            eintraege.prepend(e);
            continue;
        }
        e.stored = false;
        eintraege.append(e);
    }
    return writeZip(path, eintraege) == ZipError::None ? Error::None : Error::WriteFailed;
}

} // namespace platform
