#include "OfficeDocument.h"

#include "XmlTokens.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kWord = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString kXml = QStringLiteral("http://www.w3.org/XML/1998/namespace");

// The lines of a value; characters XML 1.0 cannot carry are dropped.
QStringList linesOf(const QString &value)
{
    QString clean;
    clean.reserve(value.size());
    for (QChar c : value) {
        if (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r')
            clean.append(c);
    }
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return clean.split(lineEnd);
}

// Skips a subtree while its depth is positive; true while skipping.
bool skipping(int &depth, const XmlToken &t)
{
    if (depth == 0)
        return false;
    if (t.type == QXmlStreamReader::StartElement)
        ++depth;
    else if (t.type == QXmlStreamReader::EndElement)
        --depth;
    return true;
}

// ---- OpenDocument ------------------------------------------------------------------------

// Inside a replaced bookmark range the paragraph structure and other marks stay; text,
// fields and frames go.
bool keptInRange(const XmlToken &t)
{
    static const QStringList kept = {QStringLiteral("p"),         QStringLiteral("h"),
                                     QStringLiteral("span"),      QStringLiteral("list"),
                                     QStringLiteral("list-item"), QStringLiteral("list-header"),
                                     QStringLiteral("a"),         QStringLiteral("bookmark-start"),
                                     QStringLiteral("bookmark-end"), QStringLiteral("bookmark")};
    return t.ns == kText && kept.contains(t.name);
}

// Paragraph text: line breaks, tabs and runs of blanks as elements (the format collapses
// white space).
void writeOdfText(QXmlStreamWriter &w, const QString &value)
{
    const QStringList lines = linesOf(value);
    for (qsizetype l = 0; l < lines.size(); ++l) {
        if (l > 0)
            w.writeEmptyElement(kText, QStringLiteral("line-break"));
        const QString &line = lines.at(l);
        QString run;
        auto flush = [&] {
            if (!run.isEmpty())
                w.writeCharacters(run);
            run.clear();
        };
        for (qsizetype i = 0; i < line.size();) {
            const QChar c = line.at(i);
            if (c == u'\t') {
                flush();
                w.writeEmptyElement(kText, QStringLiteral("tab"));
                ++i;
                continue;
            }
            if (c != u' ') {
                run.append(c);
                ++i;
                continue;
            }
            qsizetype blanks = 0;
            while (i + blanks < line.size() && line.at(i + blanks) == u' ')
                ++blanks;
            // One blank stays text except at the start of the line; the rest are text:s.
            qsizetype rest = blanks;
            if (i > 0) {
                run.append(u' ');
                --rest;
            }
            if (rest > 0) {
                flush();
                w.writeEmptyElement(kText, QStringLiteral("s"));
                if (rest > 1)
                    w.writeAttribute(kText, QStringLiteral("c"), QString::number(rest));
            }
            i += blanks;
        }
        flush();
    }
}

// Rewrites one OpenDocument part; nullopt when it is no well-formed XML.
std::optional<QByteArray> fillOdf(const QByteArray &xml, const QHash<QString, QString> &bookmarks,
                                  const QHash<QString, QString> &inputs)
{
    QXmlStreamReader r(xml);
    QByteArray out;
    XmlTokenWriter s(&out);
    int skipDepth = 0;
    int inputDepth = -1;                // inside a filled input field, -1 outside
    QString range;                      // the bookmark range being replaced
    std::optional<QString> afterEnd;    // written after the current empty element

    while (!r.atEnd()) {
        r.readNext();
        if (r.hasError())
            break;
        const XmlToken t = XmlToken::current(r);
        if (skipping(skipDepth, t))
            continue;
        if (inputDepth >= 0) {
            if (t.type == QXmlStreamReader::StartElement)
                ++inputDepth;
            else if (t.type == QXmlStreamReader::EndElement && inputDepth-- == 0)
                s.write(t);
            continue;
        }
        if (t.type == QXmlStreamReader::StartElement) {
            if (!range.isEmpty() && !keptInRange(t)) {
                skipDepth = 1;
                continue;
            }
            s.write(t);
            if (t.isStart(kText, QStringLiteral("text-input"))) {
                const QString name = t.attribute(kText, QStringLiteral("description")).trimmed();
                if (!name.isEmpty() && inputs.contains(name)) {
                    // A field's content is plain text: the office program keeps its line
                    // breaks as "\n" characters.
                    s.writer.writeCharacters(linesOf(inputs.value(name)).join(u'\n'));
                    inputDepth = 0;
                }
            } else if (range.isEmpty()
                       && (t.isStart(kText, QStringLiteral("bookmark"))
                           || t.isStart(kText, QStringLiteral("bookmark-start")))) {
                // A bookmark starting inside a replaced range (a copy around the same place)
                // is not filled again.
                const QString name = t.attribute(kText, QStringLiteral("name"));
                if (bookmarks.contains(name)) {
                    afterEnd = bookmarks.value(name);
                    if (t.name == QLatin1String("bookmark-start"))
                        range = name;
                }
            } else if (t.isStart(kText, QStringLiteral("bookmark-end"))
                       && t.attribute(kText, QStringLiteral("name")) == range) {
                range.clear();
            }
            continue;
        }
        if (t.type == QXmlStreamReader::Characters && !range.isEmpty())
            continue;
        s.write(t);
        if (t.type == QXmlStreamReader::EndElement && afterEnd) {
            writeOdfText(s.writer, *afterEnd);
            afterEnd.reset();
        }
    }
    if (r.hasError())
        return std::nullopt;
    return out;
}

// ---- Word --------------------------------------------------------------------------------

// The value as run content: text, line breaks and tabs.
void writeWordText(QXmlStreamWriter &w, const QString &value)
{
    const QStringList lines = linesOf(value);
    for (qsizetype l = 0; l < lines.size(); ++l) {
        if (l > 0)
            w.writeEmptyElement(kWord, QStringLiteral("br"));
        const QStringList pieces = lines.at(l).split(u'\t');
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                w.writeEmptyElement(kWord, QStringLiteral("tab"));
            if (pieces.at(i).isEmpty())
                continue;
            w.writeStartElement(kWord, QStringLiteral("t"));
            w.writeAttribute(kXml, QStringLiteral("space"), QStringLiteral("preserve"));
            w.writeCharacters(pieces.at(i));
            w.writeEndElement();
        }
    }
}

bool isWordText(const XmlToken &t)
{
    static const QStringList text = {QStringLiteral("t"),   QStringLiteral("br"),  QStringLiteral("tab"),
                                     QStringLiteral("cr"),  QStringLiteral("sym"), QStringLiteral("noBreakHyphen"),
                                     QStringLiteral("softHyphen")};
    return t.type == QXmlStreamReader::StartElement && t.ns == kWord && text.contains(t.name);
}

// A field (w:fldChar begin ... separate ... end) the part passes through.
struct WordField {
    QString name;
    bool textInput = false; // a text form field
    bool inFormData = false;
    bool replacing = false; // "separate" seen and its result is replaced
};

// Fields may span runs and paragraphs. Every run is read whole and written with the old
// result of a filled text form field left out and the new value standing before its end mark.
class WordFiller
{
public:
    WordFiller(XmlTokenWriter &s, const QHash<QString, QString> &values) : m_s(s), m_values(values) {}

    void run(const QList<XmlToken> &tokens)
    {
        const bool hasMark = std::any_of(tokens.begin(), tokens.end(),
                                         [](const XmlToken &t) { return t.isStart(kWord, QStringLiteral("fldChar")); });
        if (hidingResult() && !hasMark)
            return; // wholly old result
        int skipDepth = 0;
        for (const XmlToken &t : tokens) {
            if (skipping(skipDepth, t))
                continue;
            if (isWordText(t) && hidingResult()) {
                skipDepth = 1;
                continue;
            }
            if (t.isStart(kWord, QStringLiteral("fldChar")))
                mark(t.attribute(kWord, QStringLiteral("fldCharType")));
            else
                formData(t);
            m_s.write(t);
        }
    }

private:
    bool fillable(const WordField &f) const { return f.textInput && m_values.contains(f.name); }

    bool hidingResult() const
    {
        return std::any_of(m_fields.begin(), m_fields.end(), [](const WordField &f) { return f.replacing; });
    }

    // Called before the fldChar itself is written.
    void mark(const QString &kind)
    {
        if (kind == QLatin1String("begin")) {
            m_fields.append(WordField());
        } else if (kind == QLatin1String("separate") && !m_fields.isEmpty()) {
            m_fields.last().replacing = fillable(m_fields.last());
        } else if (kind == QLatin1String("end") && !m_fields.isEmpty()) {
            const WordField f = m_fields.takeLast();
            if (!fillable(f))
                return;
            if (!f.replacing) { // a field without a result gets its separate mark
                m_s.writer.writeEmptyElement(kWord, QStringLiteral("fldChar"));
                m_s.writer.writeAttribute(kWord, QStringLiteral("fldCharType"), QStringLiteral("separate"));
            }
            writeWordText(m_s.writer, m_values.value(f.name));
        }
    }

    void formData(const XmlToken &t)
    {
        if (m_fields.isEmpty() || t.ns != kWord)
            return;
        WordField &f = m_fields.last();
        if (t.isStart(kWord, QStringLiteral("ffData")))
            f.inFormData = true;
        else if (t.isEnd(kWord, QStringLiteral("ffData")))
            f.inFormData = false;
        else if (f.inFormData && t.isStart(kWord, QStringLiteral("name")))
            f.name = t.attribute(kWord, QStringLiteral("val"));
        else if (f.inFormData && t.isStart(kWord, QStringLiteral("textInput")))
            f.textInput = true;
    }

    XmlTokenWriter &m_s;
    const QHash<QString, QString> &m_values;
    QList<WordField> m_fields;
};

std::optional<QByteArray> fillWord(const QByteArray &xml, const QHash<QString, QString> &values)
{
    QXmlStreamReader r(xml);
    QByteArray out;
    XmlTokenWriter s(&out);
    WordFiller filler(s, values);
    while (!r.atEnd()) {
        r.readNext();
        if (r.hasError())
            break;
        if (r.isStartElement() && r.namespaceUri() == kWord && r.name() == QLatin1String("r")) {
            const QList<XmlToken> run = readSubtree(r);
            if (r.hasError())
                break;
            filler.run(run);
            continue;
        }
        s.write(XmlToken::current(r));
    }
    if (r.hasError())
        return std::nullopt;
    return out;
}

// ---- finding the places ------------------------------------------------------------------

struct Findings {
    QList<Placeholder> placeholders;
    QStringList bookmarks;
    bool error = false;

    void add(PlaceholderKind kind, const QString &name)
    {
        const Placeholder p{kind, name};
        if (!name.trimmed().isEmpty() && !placeholders.contains(p))
            placeholders.append(p);
    }
};

void scanOdf(const QByteArray &xml, Findings &f)
{
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement() || r.namespaceUri() != kText)
            continue;
        if (r.name() == QLatin1String("bookmark") || r.name() == QLatin1String("bookmark-start")) {
            const QString name = r.attributes().value(kText, QStringLiteral("name")).toString();
            f.bookmarks.append(name);
            f.add(PlaceholderKind::Bookmark, name);
        } else if (r.name() == QLatin1String("text-input")) {
            f.add(PlaceholderKind::InputField,
                  r.attributes().value(kText, QStringLiteral("description")).toString().trimmed());
        }
    }
    f.error = f.error || r.hasError();
}

void scanWord(const QByteArray &xml, Findings &f)
{
    QXmlStreamReader r(xml);
    bool inFormData = false;
    QString name;
    while (!r.atEnd()) {
        r.readNext();
        if (r.namespaceUri() != kWord)
            continue;
        if (r.isStartElement() && r.name() == QLatin1String("bookmarkStart")) {
            f.bookmarks.append(r.attributes().value(kWord, QStringLiteral("name")).toString());
        } else if (r.isStartElement() && r.name() == QLatin1String("ffData")) {
            inFormData = true;
            name.clear();
        } else if (r.isEndElement() && r.name() == QLatin1String("ffData")) {
            inFormData = false;
        } else if (inFormData && r.isStartElement() && r.name() == QLatin1String("name")) {
            name = r.attributes().value(kWord, QStringLiteral("val")).toString();
        } else if (inFormData && r.isStartElement() && r.name() == QLatin1String("textInput")) {
            f.add(PlaceholderKind::FormField, name);
        }
    }
    f.error = f.error || r.hasError();
}

bool isOdfText(const ZipContent &zip)
{
    const ZipEntry *mime = zip.entry(QStringLiteral("mimetype"));
    return mime && mime->data.trimmed().startsWith("application/vnd.oasis.opendocument.text")
           && zip.entry(QStringLiteral("content.xml"));
}

// A password-protected OpenDocument keeps its parts encrypted inside a plain zip.
bool isOdfEncrypted(const ZipContent &zip)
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

    Findings f;
    if (isOdfText(m_zip)) {
        if (isOdfEncrypted(m_zip))
            return Error::Unreadable;
        m_format = OfficeFormat::Odt;
        m_parts = {QStringLiteral("content.xml")};
        if (m_zip.entry(QStringLiteral("styles.xml")))
            m_parts << QStringLiteral("styles.xml");
        for (const QString &part : m_parts)
            scanOdf(m_zip.entry(part)->data, f);
    } else if (m_zip.entry(QStringLiteral("word/document.xml"))) {
        m_format = OfficeFormat::Docx;
        static const QRegularExpression headerFooter(QStringLiteral("^word/(header|footer)[0-9]*\\.xml$"));
        QStringList more;
        for (const ZipEntry &e : m_zip.entries) {
            if (headerFooter.match(e.name).hasMatch())
                more << e.name;
        }
        std::sort(more.begin(), more.end());
        m_parts = QStringList{QStringLiteral("word/document.xml")} + more;
        for (const QString &part : m_parts)
            scanWord(m_zip.entry(part)->data, f);
    } else {
        return Error::Unreadable;
    }
    if (f.error) {
        *this = OfficeDocument();
        return Error::Unreadable;
    }
    m_placeholders = f.placeholders;
    m_bookmarks = f.bookmarks;
    return Error::None;
}

void OfficeDocument::setValue(PlaceholderKind kind, const QString &name, const QString &value)
{
    m_values[int(kind)].insert(name, value);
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
    QList<ZipEntry> entries;
    for (ZipEntry e : m_zip.entries) {
        if (m_parts.contains(e.name)) {
            const std::optional<QByteArray> filled = m_format == OfficeFormat::Odt
                ? fillOdf(e.data, m_values[int(PlaceholderKind::Bookmark)], m_values[int(PlaceholderKind::InputField)])
                : fillWord(e.data, m_values[int(PlaceholderKind::FormField)]);
            if (!filled)
                return Error::WriteFailed;
            e.data = *filled;
        }
        if (m_format == OfficeFormat::Odt && e.name == QLatin1String("mimetype")) {
            e.stored = true;
            entries.prepend(e);
            continue;
        }
        e.stored = false;
        entries.append(e);
    }
    return writeZip(path, entries) == ZipError::None ? Error::None : Error::WriteFailed;
}

} // namespace platform
