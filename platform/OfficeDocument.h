#pragma once

#include "ZipArchive.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

// Text documents filled directly in their files, without an office program: OpenDocument
// text (.odt) and Word documents (.docx). Only the places a template marks are touched; the
// rest of every XML part and every other entry stays as it is.
//
// Places, in the body and in headers and footers:
// - .odt: bookmarks (a point bookmark gets the value inserted, a range bookmark has its text
//   replaced) and input fields, named by their hint ("text:description");
// - .docx: text form fields (named by their form-field name), whose result is replaced.
// Values are written as text of the format: XML-escaped, line breaks, tabs and runs of blanks
// as the format's own elements.

enum class OfficeFormat { Unknown, Odt, Docx };
enum class PlaceholderKind { Bookmark, InputField, FormField };

struct Placeholder {
    PlaceholderKind kind = PlaceholderKind::Bookmark;
    QString name;
    bool operator==(const Placeholder &) const = default;
};

class OfficeDocument
{
public:
    enum class Error {
        None,
        NotFound,    // no such file
        Unreadable,  // not a text document of these formats, damaged, or password-protected
        WriteFailed,
    };

    Error load(const QString &path);
    OfficeFormat format() const { return m_format; }

    // Every place once per kind and name, in document order (body first).
    const QList<Placeholder> &placeholders() const { return m_placeholders; }
    // Whether a bookmark of that name exists anywhere in the document (a .docx form field has
    // one of its name unless it was removed).
    bool hasBookmark(const QString &name) const { return m_bookmarks.contains(name); }

    // The value every place of that kind and name receives when the document is saved.
    void setValue(PlaceholderKind kind, const QString &name, const QString &value);

    // Writes the filled document; an .odt keeps "mimetype" as its first, uncompressed entry.
    Error save(const QString &path) const;

    // The XML of a part as loaded ("content.xml", "word/document.xml").
    QByteArray part(const QString &name) const;

    // The parts holding text of the document in the order they are searched.
    QStringList textParts() const { return m_parts; }

private:
    ZipContent m_zip;
    OfficeFormat m_format = OfficeFormat::Unknown;
    QStringList m_parts;
    QList<Placeholder> m_placeholders;
    QStringList m_bookmarks;
    QHash<QString, QString> m_values[3]; // by PlaceholderKind
};

} // namespace platform
