#include "Adressatdaten.h"

#include "DM1.h"
#include "DataSet.h"
#include "SatzKopie.h"

void ModusEinstellen(AdressatSchalter &schalter, Dokumentmodus modus)
{
    schalter.unpersoenlich = modus == Dokumentmodus::Unpersoenlich;
    schalter.zuHaenden = modus == Dokumentmodus::PersoenlichZuHaenden;
}

Dokumentmodus ModusVon(const AdressatSchalter &schalter)
{
    if (schalter.unpersoenlich)
        return Dokumentmodus::Unpersoenlich;
    return schalter.zuHaenden ? Dokumentmodus::PersoenlichZuHaenden : Dokumentmodus::Persoenlich;
}

Adressatdaten AdressatAusDatensatz(TDM &dm, const AdressatSchalter &schalter)
{
    const Adressat a = AktuellerAdressat(dm, schalter);
    Adressatdaten d;
    d.link = HoleTabellenzuweisung(dm, schalter).adresse == Adressquelle::Link;
    d.satz = SatzKopie(d.link ? *dm.TableA : *dm.Table1);
    d.anschrift = a.anschrift;
    d.dokumentanrede = a.briefanrede;
    d.emailanrede = a.emailanrede;
    d.email = a.email;
    return d;
}

Adressatdaten AdressatAusDatensatz(TDM &dm, int seite, Dokumentmodus modus)
{
    AdressatSchalter s;
    s.seite = seite;
    ModusEinstellen(s, modus);
    return AdressatAusDatensatz(dm, s);
}
