#include "Bandbericht.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr double kToleranz = 1e-6;

} // namespace

QSizeF Seitenformat::seitengroesse() const
{
    return querformat ? QSizeF(papier.height(), papier.width()) : papier;
}

double Seitenformat::spaltenbreite() const
{
    const int n = std::max(1, spalten);
    const double frei = seitengroesse().width() - raender.left() - raender.right() - (n - 1) * spaltenabstand;
    return std::max(0.0, frei / n);
}

Bandbericht::Bandbericht()
{
    seitenkopf.name = QStringLiteral("Seitenkopf");
    titel.name = QStringLiteral("Titel");
    titel.aktiv = false;
    seitenfuss.name = QStringLiteral("Seitenfuß");
    seitenfuss.aktiv = false;
}

Berichtsanordnung BerichtAnordnen(const Bandbericht &bericht)
{
    const Seitenformat &format = bericht.seite;
    const QSizeF seite = format.seitengroesse();
    const int spalten = std::max(1, format.spalten);
    const double breite = format.spaltenbreite();
    const double oben = format.raender.top();
    const double links = format.raender.left();

    Berichtsanordnung a;
    double y = oben;
    double unten = seite.height() - format.raender.bottom();
    bool detailAufSeite = false;

    auto platzieren = [&](const Band &band, double x, double top, double w) {
        BandPlatz p;
        p.seite = a.seiten - 1;
        p.band = &band;
        const double raum = std::max(0.0, unten - top);
        p.abgeschnitten = band.hoehe > raum + kToleranz;
        p.bereich = QRectF(x, top, w, std::min(band.hoehe, raum));
        a.plaetze.append(p);
    };
    auto neueSeite = [&] {
        ++a.seiten;
        y = oben;
        detailAufSeite = false;
        unten = seite.height() - format.raender.bottom();
        if (bericht.seitenfuss.aktiv) {
            unten -= bericht.seitenfuss.hoehe;
            platzieren(bericht.seitenfuss, links, unten, seite.width() - links - format.raender.right());
            // The footer itself is never cut by the room "left" above it.
            a.plaetze.last().bereich.setHeight(bericht.seitenfuss.hoehe);
            a.plaetze.last().abgeschnitten = false;
        }
        if (bericht.seitenkopf.aktiv) {
            platzieren(bericht.seitenkopf, links, y, seite.width() - links - format.raender.right());
            y += bericht.seitenkopf.hoehe;
        }
        if (a.seiten == 1 && bericht.titel.aktiv) {
            platzieren(bericht.titel, links, y, seite.width() - links - format.raender.right());
            y += bericht.titel.hoehe;
        }
    };

    neueSeite();
    const Band leer;
    const int leere = std::max(0, bericht.leerePlaetze);
    const int gesamt = leere + int(bericht.details.size());
    int spalte = 0;
    double zeilenOben = y;
    for (int i = 0; i < gesamt; ++i) {
        const bool istLeer = i < leere;
        const Band &band = istLeer ? leer : bericht.details.at(i - leere);
        if (!istLeer && !band.aktiv)
            continue;
        const double hoehe = istLeer ? (bericht.details.isEmpty() ? 0 : bericht.details.first().hoehe) : band.hoehe;
        if (band.neueSeite && detailAufSeite) {
            neueSeite();
            spalte = 0;
        }
        if (spalte == 0) {
            if (detailAufSeite && y + hoehe > unten + kToleranz)
                neueSeite();
            zeilenOben = y;
        }
        detailAufSeite = true;
        const double x = links + spalte * (breite + format.spaltenabstand);
        if (!istLeer) {
            platzieren(band, x, zeilenOben, breite);
        }
        if (++spalte >= spalten) {
            spalte = 0;
            y = zeilenOben + hoehe;
        } else {
            y = std::max(y, zeilenOben); // the row is still open
        }
    }
    return a;
}

void SeiteEinrichten(const Seitenformat &format, QPagedPaintDevice &geraet)
{
    // Qt defines a page upright; a page wider than high is the upright one turned.
    const QSizeF s = format.seitengroesse();
    const bool quer = s.width() > s.height();
    const QSizeF aufrecht = quer ? QSizeF(s.height(), s.width()) : s;
    const QPageSize groesse(aufrecht, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    const QPageLayout layout(groesse, quer ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0));
    if (auto *drucker = dynamic_cast<QPrinter *>(&geraet))
        drucker->setFullPage(true);
    geraet.setPageLayout(layout);
}

namespace {

class Zeichner
{
public:
    Zeichner(QPainter &p, double punkteProMm, double seitenbreite)
        : m_p(p)
        , m_s(punkteProMm)
        , m_seitenbreite(seitenbreite)
    {
    }

    QRectF geraet(const QRectF &mm) const
    {
        return QRectF(mm.x() * m_s, mm.y() * m_s, mm.width() * m_s, mm.height() * m_s);
    }

    // Draws the band's fields; returns the names of fields whose text was cut by the page.
    QStringList band(const BandPlatz &platz, int seite)
    {
        QStringList verloren;
        // Fields may reach past their column (labels print wider than the column on a
        // one-label paper); only the page's edges and the band's bottom cut them.
        const QRectF bandGeraet = geraet(QRectF(platz.bereich.left(), platz.bereich.top(),
                                                m_seitenbreite - platz.bereich.left(), platz.bereich.height()));
        for (const Berichtsfeld &f : platz.band->felder) {
            if (!f.sichtbar)
                continue;
            const QRectF mm = f.bereich.translated(platz.bereich.topLeft());
            const QRectF feld = geraet(mm);
            m_p.save();
            m_p.setClipRect(bandGeraet, Qt::ReplaceClip);
            switch (f.art) {
            case Berichtsfeld::Art::Text:
                if (!text(f, QString(f.text).replace(QLatin1String("%SEITE%"), QString::number(seite + 1)), feld,
                          bandGeraet.bottom()))
                    verloren.append(f.name);
                break;
            case Berichtsfeld::Art::Bild:
                if (!f.bild.isNull())
                    m_p.drawImage(feld, f.bild);
                break;
            case Berichtsfeld::Art::Rahmen: {
                QPen stift(Qt::black);
                const double staerke = f.linienstaerke * m_s;
                stift.setWidthF(staerke);
                m_p.setPen(stift);
                m_p.setBrush(Qt::NoBrush);
                m_p.drawRect(feld.adjusted(staerke / 2, staerke / 2, -staerke / 2, -staerke / 2));
                break;
            }
            }
            m_p.restore();
        }
        return verloren;
    }

private:
    // False when lines were dropped because the page ended inside the field.
    bool text(const Berichtsfeld &f, const QString &inhalt, const QRectF &feld, double seitenGrenze)
    {
        if (inhalt.isEmpty())
            return true;
        m_p.setFont(f.schrift);
        m_p.setPen(Qt::black);
        if (!f.umbrechen)
            m_p.setClipRect(feld.intersected(m_p.clipBoundingRect()), Qt::ReplaceClip);
        const QFontMetricsF metrik(f.schrift, m_p.device());
        const double feldGrenze = feld.bottom();
        double y = feld.top();
        static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
        for (const QString &absatz : inhalt.split(umbruch)) {
            if (absatz.isEmpty()) {
                y += metrik.height();
                continue;
            }
            QTextLayout layout(absatz, f.schrift, m_p.device());
            QTextOption option(Qt::AlignLeft);
            option.setWrapMode(f.umbrechen ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            double hoehe = 0;
            for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
                zeile.setLineWidth(f.umbrechen ? feld.width() : 1e7);
                zeile.setPosition(QPointF(0, hoehe));
                hoehe += zeile.height();
            }
            layout.endLayout();
            for (int i = 0; i < layout.lineCount(); ++i) {
                const QTextLine zeile = layout.lineAt(i);
                const double unten = y + zeile.y() + zeile.height();
                // A field too small for its text is the layout's business and stays silent;
                // text lost because the page ended is reported.
                if (unten > std::min(feldGrenze, seitenGrenze) + 0.5)
                    return feldGrenze <= seitenGrenze + 0.5;
                zeile.draw(&m_p, QPointF(feld.left(), y));
            }
            y += hoehe;
        }
        return true;
    }

    QPainter &m_p;
    double m_s;
    double m_seitenbreite;
};

} // namespace

Druckergebnis BerichtZeichnen(const Bandbericht &bericht, QPagedPaintDevice &geraet)
{
    SeiteEinrichten(bericht.seite, geraet);
    const Berichtsanordnung anordnung = BerichtAnordnen(bericht);
    Druckergebnis ergebnis;
    ergebnis.seiten = anordnung.seiten;
    QPainter p;
    if (!p.begin(&geraet)) {
        ergebnis.seiten = 0;
        ergebnis.hinweise.append(QStringLiteral("Der Drucker konnte nicht geöffnet werden."));
        return ergebnis;
    }
    Zeichner zeichner(p, geraet.logicalDpiX() / 25.4, bericht.seite.seitengroesse().width());
    int seite = 0;
    QStringList verloren;
    for (const BandPlatz &platz : anordnung.plaetze) {
        while (platz.seite > seite) {
            geraet.newPage();
            ++seite;
        }
        for (const QString &name : zeichner.band(platz, platz.seite)) {
            if (!verloren.contains(name))
                verloren.append(name);
        }
    }
    p.end();
    for (const QString &name : verloren)
        ergebnis.hinweise.append(QStringLiteral("Der Bereich \"") + name
                                 + QStringLiteral("\" ist höher als die Seite und wurde am Seitenende abgeschnitten."));
    return ergebnis;
}
