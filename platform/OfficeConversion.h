#pragma once

#include <QString>

namespace platform {

// Document conversion by LibreOffice without a window ("soffice --headless --convert-to").
// It runs with a profile folder of its own, so that a LibreOffice the user has open neither
// takes the call over nor is disturbed by it.

// The LibreOffice program ("soffice" or "libreoffice" on PATH); empty when not installed.
QString officeProgram();

struct OfficeConversion {
    enum class Error { None, NoOffice, SourceMissing, Failed };
    Error error = Error::None;
    QString file;    // the converted file
    QString detail;  // what LibreOffice said when it failed
};

// Converts `source` into `format` ("odt", "pdf", "txt:Text (encoded):UTF8" with extension "txt"
// taken from before the colon). The result lies in `cacheFolder` and is reused while the
// source keeps its modification time, so each file is converted once.
OfficeConversion convertDocument(const QString &source, const QString &format, const QString &cacheFolder);

// The cache folder of the suite's converted templates ($XDG_CACHE_HOME/Velbrin/Vorlagen/).
QString conversionCacheFolder();

} // namespace platform
