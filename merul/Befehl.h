#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>

// One verb of the command line: `merul <name> <arguments...>`.
struct Befehl {
    QString name;
    QString aufruf;       // argument synopsis for the usage text, "ORDNER NAME"
    QString beschreibung; // one line of German text
    int mindestArgumente = 0;
    // Returns the exit status; writes results to `aus` and failures to `fehler`.
    using Ausfuehrung = std::function<int(const QStringList &argumente, QTextStream &aus, QTextStream &fehler)>;
    Ausfuehrung ausfuehren;
};
