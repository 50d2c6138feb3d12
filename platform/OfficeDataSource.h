#pragma once

#include <QChar>
#include <QString>

namespace platform {

// LibreOffice data sources: a Base file (.odb) that reads the CSV files of a folder as
// tables, and its registration under a name in the user's LibreOffice profile, where mail-merge
// documents find it.

struct CsvSource {
    QChar fieldSeparator = u';';
    QChar textSeparator = u'"';
    QChar decimalSeparator = u',';
    QChar thousandsSeparator = u'.';
    QString encoding = QStringLiteral("UTF-8");
};

// Writes the Base file; the folder it reads is the one the Base file lies in, named relatively,
// so that the folder may move as a whole (a network drive mounted elsewhere).
bool writeCsvBaseFile(const QString &odbFile, const CsvSource &source = CsvSource());

// The user's LibreOffice profile ($XDG_CONFIG_HOME/libreoffice/4/user/).
QString officeUserProfile();

// True while a LibreOffice of the user runs on that profile (it rewrites the profile's
// settings when it ends, which would undo a registration).
bool officeRunning();

enum class Registration { Registered, AlreadyRegistered, OfficeRunning, Failed };

// Registers the Base file as data source `name` in the user's profile.
Registration registerDataSource(const QString &name, const QString &odbFile);

} // namespace platform
