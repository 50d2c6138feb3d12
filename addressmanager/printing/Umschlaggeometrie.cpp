#include "Umschlaggeometrie.h"

#include "Berichtseinheit.h"

#include <algorithm>

Etikettgeometrie EtikettGeometrie(const Formatvorgabe &f, bool absenderEin, bool serie)
{
    Etikettgeometrie g;
    const int einzug = MmZuEinheiten(f.eRand);
    const int fuenftel = rnd(f.hoehe * EinheitenProMm * 0.2);
    g.absenderEin = absenderEin;
    int oben = einzug;
    if (absenderEin) {
        g.absender = QRect(einzug, einzug, 0, fuenftel);
        oben = einzug + fuenftel;
    }
    g.spalten = rnd(f.spalten);
    g.spaltenabstand = f.abHorz;
    g.bandhoehe = rnd((f.abVert + f.hoehe) * EinheitenProMm);

    const int breite = MmZuEinheiten(f.breite);
    const int hoehe = MmZuEinheiten(f.hoehe);
    g.empfaenger = QRect(einzug, oben, breite - einzug - 1, hoehe - oben - 1);
    g.rahmen = QRect(0, 0, breite, hoehe);
    if (absenderEin)
        g.absender.setWidth(g.empfaenger.width());

    const double links = rnd(f.randLinks);
    const double randOben = rnd(f.randOben);
    g.raender = QMarginsF(links, randOben, links, 0);
    if (serie)
        g.papier = QSizeF(rnd(2 * links + f.spalten * f.breite + (f.spalten - 1) * f.abHorz), 297);
    else
        g.papier = QSizeF(rnd(links + f.breite), rnd(randOben + f.hoehe));
    return g;
}

Umschlaggeometrie UmschlagGeometrie(const Formatvorgabe &f, bool rechtsEingefuehrt)
{
    Umschlaggeometrie g;
    const double laenge = rnd(f.breite);
    double breite = rnd(f.hoehe);
    g.raender = QMarginsF(f.eRand + 1, 0, 5, 5);
    g.kopfhoehe = rnd(breite / 1.75 * EinheitenProMm) - 10;
    g.detailhoehe = 575;
    const int links = rnd(laenge / 2 * EinheitenProMm) - 60;
    g.empfaenger = QRect(links, 0, links + 100, 303);
    // The recipient stays on the envelope: a width past the printable right edge is cut.
    const int rechts = MmZuEinheiten(laenge - g.raender.left() - g.raender.right());
    if (g.empfaenger.left() + g.empfaenger.width() > rechts)
        g.empfaenger.setWidth(std::max(0, rechts - g.empfaenger.left()));
    if (rechtsEingefuehrt) {
        // An envelope wider than the A4 feed cannot sit below its edge: no negative margin.
        g.raender.setTop(std::max(0.0, 210 - breite));
        breite = std::max(210.0, breite);
    }
    g.papier = QSizeF(breite, laenge);
    g.absenderOben = MmZuEinheiten(f.eRand);
    return g;
}

Kopfgeometrie KopfGeometrie(int eRand, bool logoEin, bool logoOben, int logoB, int logoH)
{
    Kopfgeometrie g;
    const int oben = MmZuEinheiten(eRand);
    g.logo = logoEin;
    g.absender = QRect(0, oben, 0, 0);
    if (!logoEin)
        return g;
    g.logoFeld = QRect(0, oben, logoB, logoH);
    if (logoOben)
        g.absender.moveTo(0, oben + logoH + 5);
    else
        g.absender.moveTo(logoB + 5, oben);
    return g;
}

int EtikettenJeBogen(const Formatvorgabe &f)
{
    const Etikettgeometrie g = EtikettGeometrie(f, false, true);
    const double zeile = EinheitenZuMm(g.bandhoehe);
    if (zeile <= 0)
        return 0;
    const int zeilen = std::max(1, int((g.papier.height() - g.raender.top() - g.raender.bottom()) / zeile + 1e-9));
    return std::max(1, g.spalten) * zeilen;
}
