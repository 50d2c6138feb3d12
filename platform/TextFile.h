#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// Plain text files of the suite: written as UTF-8; a file that is not valid UTF-8 was
// written by the Windows programs and is read as Windows-1252.

// The text of the bytes (a UTF-8 byte-order mark is dropped).
QString decodeFileText(const QByteArray &bytes);
// The file's text; nullopt when it cannot be read.
std::optional<QString> readTextFile(const QString &path);
// The lines of a text, split at CR LF, LF or CR; a final line break adds no empty line.
QStringList textLines(const QString &text);
// Writes the lines whole, each followed by lineEnd, as UTF-8: into a temporary file beside
// the target that is then renamed over it, so a reader sees the old or the new file, never
// half of one. Creates the folder when missing.
bool writeTextLines(const QString &path, const QStringList &lines,
                    const QString &lineEnd = QStringLiteral("\r\n"));

} // namespace platform
