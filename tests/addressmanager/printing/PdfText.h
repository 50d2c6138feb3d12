#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// What poppler's tools read from a printed PDF, in millimetres from the page's top left.
struct PdfWort {
    int seite = 0;       // 0-based
    QString text;
    QRectF bereich;      // mm
};

// Page sizes (mm) from pdfinfo.
QList<QSizeF> PdfSeitengroessen(const QString &pdf);
// The words with their boxes from pdftotext -bbox.
QList<PdfWort> PdfWoerter(const QString &pdf);
// The first word with that text (on that page, -1 any), or an empty word.
PdfWort PdfWortSuchen(const QList<PdfWort> &woerter, const QString &text, int seite = -1);
// The text of the pages from pdftotext -layout.
QString PdfSeitentext(const QString &pdf);
