#pragma once

#include <QString>
#include <QStringList>

// Small text-document templates for tests: an OpenDocument text and a Word document with the
// body, header and footer given as XML fragments of their format (namespaces "text:" and
// "style:" resp. "w:" are declared).

// Writes an .odt; returns whether the file was written.
bool OdtVorlageSchreiben(const QString &datei, const QString &koerper, const QString &kopf = QString(),
                         const QString &fuss = QString());
// Writes a .docx with header1.xml and footer1.xml when kopf/fuss are given.
bool DocxVorlageSchreiben(const QString &datei, const QString &koerper, const QString &kopf = QString(),
                          const QString &fuss = QString());

// Fragments of the places the suite fills.
QString OdtEingabefeld(const QString &hinweis, const QString &text);
// A Word text form field named `name` with its bookmark around it; `ergebnis` is the shown
// result (Word writes five en spaces for an empty one).
QString DocxFormularfeld(const QString &name, const QString &ergebnis, int id);
// A paragraph of Word text.
QString DocxAbsatz(const QString &inhalt);
QString DocxText(const QString &text);

// Reading a document back with a DOM of its own, independent of the suite's filling.
// The raw XML of a part.
QByteArray DokumentTeil(const QString &datei, const QString &teil);
// The text of every paragraph of an OpenDocument part ("text:s", "text:tab" and
// "text:line-break" read as blanks, tab and "\n").
QStringList OdtAbsaetze(const QString &datei, const QString &teil);
// The visible text of every paragraph of a Word part ("w:t", "w:tab", "w:br"; field codes left
// out).
QStringList DocxAbsaetze(const QString &datei, const QString &teil);
