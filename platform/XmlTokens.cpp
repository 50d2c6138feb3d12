#include "XmlTokens.h"

namespace platform {

XmlToken XmlToken::current(const QXmlStreamReader &r)
{
    XmlToken t;
    t.type = r.tokenType();
    t.ns = r.namespaceUri().toString();
    t.name = r.name().toString();
    switch (t.type) {
    case QXmlStreamReader::StartElement:
        t.attributes = r.attributes();
        t.declarations = r.namespaceDeclarations();
        break;
    case QXmlStreamReader::Characters:
    case QXmlStreamReader::Comment:
        t.text = r.text().toString();
        t.flag = r.isCDATA();
        break;
    case QXmlStreamReader::ProcessingInstruction:
        t.name = r.processingInstructionTarget().toString();
        t.data = r.processingInstructionData().toString();
        break;
    case QXmlStreamReader::StartDocument:
        t.text = r.documentVersion().toString();
        t.flag = r.isStandaloneDocument();
        break;
    default:
        break;
    }
    return t;
}

QList<XmlToken> readSubtree(QXmlStreamReader &r)
{
    QList<XmlToken> tokens{XmlToken::current(r)};
    int depth = 1;
    while (depth > 0 && !r.atEnd()) {
        r.readNext();
        if (r.hasError())
            break;
        tokens.append(XmlToken::current(r));
        if (r.isStartElement())
            ++depth;
        else if (r.isEndElement())
            --depth;
    }
    return tokens;
}

void XmlTokenWriter::write(const XmlToken &t)
{
    switch (t.type) {
    case QXmlStreamReader::StartDocument:
        writer.writeStartDocument(t.text.isEmpty() ? QStringLiteral("1.0") : t.text, t.flag);
        break;
    case QXmlStreamReader::StartElement:
        // Declared before the element is opened, so that it is written with these prefixes.
        for (const auto &d : t.declarations) {
            if (d.prefix().isEmpty())
                writer.writeDefaultNamespace(d.namespaceUri().toString());
            else
                writer.writeNamespace(d.namespaceUri().toString(), d.prefix().toString());
        }
        writer.writeStartElement(t.ns, t.name);
        writer.writeAttributes(t.attributes);
        break;
    case QXmlStreamReader::EndElement:
        writer.writeEndElement();
        break;
    case QXmlStreamReader::Characters:
        if (t.flag)
            writer.writeCDATA(t.text);
        else
            writer.writeCharacters(t.text);
        break;
    case QXmlStreamReader::Comment:
        writer.writeComment(t.text);
        break;
    case QXmlStreamReader::ProcessingInstruction:
        writer.writeProcessingInstruction(t.name, t.data);
        break;
    case QXmlStreamReader::EndDocument:
        writer.writeEndDocument();
        break;
    default:
        break;
    }
}

} // namespace platform
