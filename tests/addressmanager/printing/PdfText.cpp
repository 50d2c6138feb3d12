#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

QByteArray ausfuehren(const QString &programm, const QStringList &argumente)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(30000))
        return {};
    return p.readAllStandardOutput();
}

double mm(double punkt)
{
    return punkt * 25.4 / 72.0;
}

} // namespace

QList<QSizeF> PdfSeitengroessen(const QString &pdf)
{
    const QString info = QString::fromUtf8(ausfuehren(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                                                 QStringLiteral("-l"), QStringLiteral("9999"), pdf}));
    QList<QSizeF> seiten;
    static const QRegularExpression zeile(QStringLiteral("Page\\s+\\d+\\s+size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    for (auto it = zeile.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        seiten.append(QSizeF(mm(m.captured(1).toDouble()), mm(m.captured(2).toDouble())));
    }
    return seiten;
}

QList<PdfWort> PdfWoerter(const QString &pdf)
{
    const QByteArray html = ausfuehren(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<PdfWort> woerter;
    QXmlStreamReader xml(html);
    int seite = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++seite;
        } else if (xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            PdfWort w;
            w.seite = seite;
            const double x1 = a.value(QLatin1String("xMin")).toDouble();
            const double y1 = a.value(QLatin1String("yMin")).toDouble();
            const double x2 = a.value(QLatin1String("xMax")).toDouble();
            const double y2 = a.value(QLatin1String("yMax")).toDouble();
            w.bereich = QRectF(QPointF(mm(x1), mm(y1)), QPointF(mm(x2), mm(y2)));
            w.text = xml.readElementText();
            woerter.append(w);
        }
    }
    return woerter;
}

PdfWort PdfWortSuchen(const QList<PdfWort> &woerter, const QString &text, int seite)
{
    for (const PdfWort &w : woerter) {
        if (w.text == text && (seite < 0 || w.seite == seite))
            return w;
    }
    return {};
}

QString PdfSeitentext(const QString &pdf)
{
    return QString::fromUtf8(ausfuehren(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
}
