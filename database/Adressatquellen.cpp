#include "Adressatquellen.h"

#include "DM1.h"
#include "DM1_p.h"
#include "Weblink.h"

#include "DataSet.h"

engine::DataSet *Quelltabelle(TDM &dm, Adressquelle quelle)
{
    switch (quelle) {
    case Adressquelle::Haupt: return dm.Table1.get();
    case Adressquelle::Link: return dm.TableA.get();
    case Adressquelle::Unter: return dm.TableU.get();
    case Adressquelle::Keine: break;
    }
    return nullptr;
}

Tabellenzuweisung HoleTabellenzuweisung(TDM &dm, const AdressatSchalter &schalter)
{
    const bool untersatz = dm.TableU->isActive() && !dm.TableU->isEmpty();
    return HoleTabellenzuweisung(schalter.seite, schalter.seitenschaltung, untersatz,
                                 HatVerwendbareAnschrift(dm::satzwerte(*dm.TableA)), schalter.weitereAdresseOffen);
}

QString HolWeblink(TDM &dm, const engine::DataSet &adresse, const QString &dienst)
{
    engine::DataSet &dienste = *dm.TableW;
    const Satzwerte quelle = dm::satzwerte(adresse);
    if (!dienste.isActive() || dienste.isEmpty() || !quelle.verfuegbar())
        return {};
    if (!dienste.isEditing()
        && !dienste.locate(QStringLiteral("Bezeichnung"), dienst.trimmed(), engine::LocateOptions{true, false}))
        return {};
    QStringList teile;
    const QStringList felder = dienste.fieldNames();
    for (qsizetype i = 2; i < felder.size(); ++i)
        teile.append(dienste.asString(felder.at(i)));
    return WeblinkZusammensetzen(teile, quelle, dm::satzwerte(*dm.Table_Absender));
}

Adressat AktuellerAdressat(TDM &dm, const AdressatSchalter &schalter)
{
    AdressatEingabe e;
    e.seite = schalter.seite;
    e.quellen = HoleTabellenzuweisung(dm, schalter);
    e.haupt = dm::satzwerte(*dm.Table1);
    e.link = dm::satzwerte(*dm.TableA);
    e.unter = dm::satzwerte(*dm.TableU);
    e.nachschlageOrdner = NachschlageOrdner();
    e.zuHaenden = schalter.zuHaenden;
    e.unpersoenlich = schalter.unpersoenlich;
    if (const engine::DataSet *adresse = Quelltabelle(dm, e.quellen.adresse))
        e.weblink = HolWeblink(dm, *adresse, schalter.webdienst);
    return AdresseFuntion(e, AdressatEinstellungen::lesen());
}
