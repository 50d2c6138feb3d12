#pragma once

#include <QFont>
#include <QString>

// The text window's font, which the line report prints with: program key, section
// "Textfenster", values "Font" (default "Courier New") and "Groesse" (points, default 10).
QFont TextfensterSchrift(const QString &programmschluessel);
void TextfensterSchriftSpeichern(const QString &programmschluessel, const QFont &schrift);
// "10 / Courier New": size + " / " + name, as the list dialog's font label shows it.
QString SchriftBeschreibung(const QFont &schrift);
