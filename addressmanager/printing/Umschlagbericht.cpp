#include "Umschlagbericht.h"

#include "Absendertext.h"
#include "Berichtseinheit.h"
#include "Schriftersatz.h"
#include "Umschlaggeometrie.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

QRectF mm(const QRect &einheiten)
{
    return QRectF(EinheitenZuMm(einheiten.x()), EinheitenZuMm(einheiten.y()), EinheitenZuMm(einheiten.width()),
                  EinheitenZuMm(einheiten.height()));
}

Berichtsfeld textfeld(const QString &name, const QRectF &bereich, const QString &text, const QFont &schrift,
                      bool umbrechen = true)
{
    Berichtsfeld f;
    f.name = name;
    f.bereich = bereich;
    f.text = text;
    f.schrift = schrift;
    f.umbrechen = umbrechen;
    return f;
}

QString empfaengerText(const Umschlagauftrag &a, int i)
{
    return a.einstellungen.empfaengerEin() ? a.empfaenger.value(i).trimmed() : QString();
}

int anzahlAdressen(const Umschlagauftrag &a)
{
    return std::max<int>(1, int(a.empfaenger.size()));
}

bool logoDrucken(const Umschlageinstellungen &e)
{
    return e.logoEin() && !e.logo.isEmpty() && QFileInfo(e.logo).isFile();
}

} // namespace

QString EmpfaengerFeldName()
{
    return QStringLiteral("Empfänger");
}

QString AbsenderFeldName()
{
    return QStringLiteral("Absender");
}

Bandbericht DruckBericht(const Umschlagauftrag &auftrag)
{
    switch (auftrag.reiter) {
    case 0:
    case 1:
        return UmschlagBericht(auftrag);
    case 2:
        return EtikettBericht(auftrag);
    case 3:
        return PaketscheinBericht(auftrag);
    default: {
        Bandbericht leer;
        leer.seitenkopf.aktiv = false;
        return leer;
    }
    }
}

Bandbericht UmschlagBericht(const Umschlagauftrag &a)
{
    const Umschlageinstellungen &e = a.einstellungen;
    const Umschlaggeometrie g = UmschlagGeometrie(a.format, e.rechtsEingefuehrt());
    Bandbericht b;
    b.titelText = QStringLiteral("Briefumschlag");
    b.seite.papier = g.papier;
    b.seite.querformat = true;
    b.seite.raender = g.raender;
    const double bandbreite = b.seite.seitengroesse().width() - g.raender.left() - g.raender.right();

    b.seitenkopf.hoehe = EinheitenZuMm(g.kopfhoehe);
    const bool logo = logoDrucken(e);
    const Kopfgeometrie k = KopfGeometrie(a.format.eRand, logo, e.logoOben(), e.logoB, e.logoH);
    if (logo) {
        Berichtsfeld bild;
        bild.art = Berichtsfeld::Art::Bild;
        bild.name = QStringLiteral("Logo");
        bild.bereich = mm(k.logoFeld);
        QImageReader leser(e.logo);
        bild.bild = leser.read();
        b.seitenkopf.felder.append(bild);
    }
    const QRectF absender = mm(k.absender);
    b.seitenkopf.felder.append(textfeld(AbsenderFeldName(),
                                        QRectF(absender.x(), absender.y(), std::max(0.0, bandbreite - absender.x()),
                                               std::max(0.0, b.seitenkopf.hoehe - absender.y())),
                                        e.absenderEin() ? a.absender.trimmed() : QString(),
                                        BerichtSchrift(e.schrift, e.grAbs), e.absenderUmbrechen()));

    const QFont anschrift = BerichtSchrift(e.schrift, e.grAnschr);
    for (int i = 0; i < anzahlAdressen(a); ++i) {
        Band d;
        d.name = QStringLiteral("Briefumschlag");
        d.hoehe = EinheitenZuMm(g.detailhoehe);
        d.neueSeite = true;
        d.felder.append(textfeld(EmpfaengerFeldName(), mm(g.empfaenger), empfaengerText(a, i), anschrift));
        b.details.append(d);
    }
    return b;
}

Bandbericht EtikettBericht(const Umschlagauftrag &a)
{
    const Umschlageinstellungen &e = a.einstellungen;
    const bool bogen = a.serie || a.startPosition > 1;
    const Etikettgeometrie g = EtikettGeometrie(a.format, e.absenderEin(), bogen);
    Bandbericht b;
    b.titelText = QStringLiteral("Etiketten");
    b.seite.papier = g.papier;
    b.seite.raender = g.raender;
    b.seite.spalten = std::max(1, g.spalten);
    b.seite.spaltenabstand = g.spaltenabstand;
    b.seitenkopf.aktiv = false;
    b.leerePlaetze = bogen ? std::max(0, a.startPosition - 1) : 0;

    const QFont anschrift = BerichtSchrift(e.schrift, e.grAnschr);
    const QFont absenderSchrift = BerichtSchrift(e.schrift, e.grAbs);
    const QString absender = AbsenderEinzeilig(a.absender);
    for (int i = 0; i < anzahlAdressen(a); ++i) {
        Band d;
        d.name = QStringLiteral("Etikett");
        d.hoehe = EinheitenZuMm(g.bandhoehe);
        Berichtsfeld rahmen;
        rahmen.art = Berichtsfeld::Art::Rahmen;
        rahmen.name = QStringLiteral("Rahmen");
        rahmen.bereich = mm(g.rahmen);
        rahmen.linienstaerke = 0.1;
        d.felder.append(rahmen);
        if (g.absenderEin)
            d.felder.append(textfeld(AbsenderFeldName(), mm(g.absender), absender, absenderSchrift,
                                     e.absenderUmbrechen()));
        d.felder.append(textfeld(EmpfaengerFeldName(), mm(g.empfaenger), empfaengerText(a, i), anschrift));
        b.details.append(d);
    }
    return b;
}

Bandbericht PaketscheinBericht(const Umschlagauftrag &a)
{
    const Umschlageinstellungen &e = a.einstellungen;
    Bandbericht b;
    b.titelText = QStringLiteral("Paketschein");
    b.seite.papier = QSizeF(210, 297);
    b.seite.raender = QMarginsF(0, 0, 0, a.paketNeu ? 5 : 10);
    b.seitenkopf.hoehe = 67.7;
    const QFont klein = BerichtSchrift(e.schrift, PixelZuPunkt(13));
    const QFont gross = BerichtSchrift(e.schrift, PixelZuPunkt(16));
    const QString absender = a.absender.trimmed();
    b.seitenkopf.felder.append(textfeld(AbsenderFeldName(), QRectF(67.2, 17.2, 64.0, 46.6), absender, klein));

    for (int i = 0; i < anzahlAdressen(a); ++i) {
        const QString empfaenger = empfaengerText(a, i);
        Band d;
        d.name = QStringLiteral("Paketschein");
        if (a.paketNeu) {
            d.hoehe = 224.9;
            d.neueSeite = true;
            d.felder.append(textfeld(EmpfaengerFeldName(), QRectF(132.3, 0, 75.7, 41.3), empfaenger, gross));
        } else {
            d.hoehe = 230.2;
            d.felder.append(textfeld(EmpfaengerFeldName(), QRectF(132.3, 2.6, 75.7, 41.3), empfaenger, gross));
            d.felder.append(textfeld(AbsenderFeldName() + QStringLiteral(" (2)"), QRectF(67.2, 145.3, 64.0, 46.6),
                                     absender, BerichtSchrift(QStringLiteral("Arial"), PixelZuPunkt(13))));
            d.felder.append(textfeld(EmpfaengerFeldName() + QStringLiteral(" (2)"), QRectF(134.9, 199.8, 71.7, 30.7),
                                     empfaenger, klein));
        }
        b.details.append(d);
    }
    return b;
}
