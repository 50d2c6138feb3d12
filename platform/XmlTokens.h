#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace platform {

// Rewriting XML files of other programs token by token: what is not changed is written back
// with the prefixes the file declared, so that attributes naming prefixes (such as Word's
// "mc:Ignorable") stay true.

struct XmlToken {
    QXmlStreamReader::TokenType type = QXmlStreamReader::NoToken;
    QString ns;
    QString name;
    QXmlStreamAttributes attributes;
    QXmlStreamNamespaceDeclarations declarations;
    QString text;       // characters, comment; the version of the start of the document
    bool flag = false;  // CDATA characters; a standalone document
    QString data;       // processing-instruction data

    static XmlToken current(const QXmlStreamReader &reader);

    bool isStart(const QString &nsUri, const QString &localName) const
    {
        return type == QXmlStreamReader::StartElement && ns == nsUri && name == localName;
    }
    bool isEnd(const QString &nsUri, const QString &localName) const
    {
        return type == QXmlStreamReader::EndElement && ns == nsUri && name == localName;
    }
    QString attribute(const QString &nsUri, const QString &localName) const
    {
        return attributes.value(nsUri, localName).toString();
    }
};

// The current start element and everything inside it, its end included.
QList<XmlToken> readSubtree(QXmlStreamReader &reader);

class XmlTokenWriter
{
public:
    explicit XmlTokenWriter(QByteArray *target) : writer(target) {}
    void write(const XmlToken &token);
    void write(const QList<XmlToken> &tokens)
    {
        for (const XmlToken &t : tokens)
            write(t);
    }

    QXmlStreamWriter writer;
};

} // namespace platform
