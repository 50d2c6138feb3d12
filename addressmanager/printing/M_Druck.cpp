#include "M_Druck.h"

#include "Berichtseinheit.h"

QString SeitennummerPlatzhalter()
{
    return QStringLiteral("%SEITE%");
}

double ZeilenHoeheMm(const QFont &schrift)
{
    const double punkte = schrift.pointSizeF() > 0 ? schrift.pointSizeF() : 10.0;
    return EinheitenZuMm(rnd(punkte * 1.5));
}

Bandbericht ZeilenBericht(const Zeilenbericht &z)
{
    Bandbericht b;
    b.titelText = z.titel;
    b.seite.papier = QSizeF(210, 297);
    b.seite.querformat = z.querformat;
    b.seite.raender = QMarginsF(20, 15, 10, 15);
    b.seitenkopf.aktiv = false;
    const double breite = b.seite.seitengroesse().width() - b.seite.raender.left() - b.seite.raender.right();
    const double hoehe = ZeilenHoeheMm(z.schrift);
    if (z.fussleiste) {
        b.seitenfuss.aktiv = true;
        b.seitenfuss.hoehe = 8;
        Berichtsfeld f;
        f.name = QStringLiteral("Seitenfuß");
        f.bereich = QRectF(0, 3, breite, 5);
        f.text = QStringLiteral("Seite ") + SeitennummerPlatzhalter();
        f.schrift = z.schrift;
        f.schrift.setPointSizeF(std::max(6.0, z.schrift.pointSizeF() - 2));
        b.seitenfuss.felder.append(f);
    }
    for (const QString &zeile : z.zeilen) {
        Band d;
        d.name = QStringLiteral("Zeile");
        d.hoehe = hoehe;
        Berichtsfeld f;
        f.name = QStringLiteral("Zeile");
        f.bereich = QRectF(0, 0, breite, hoehe);
        f.text = zeile;
        f.schrift = z.schrift;
        f.umbrechen = false;
        d.felder.append(f);
        b.details.append(d);
    }
    return b;
}
