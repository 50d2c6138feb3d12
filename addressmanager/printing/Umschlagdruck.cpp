#include "Umschlagdruck.h"

#include <DM1.h>
#include <DataSet.h>
#include <DatenbankPfade.h>

using engine::DataSet;

QString AbsenderBriefkopf(const TDM &dm)
{
    const DataSet &a = *dm.Table_Absender;
    if (!a.isActive() || a.isEmpty() || !a.hasField(QStringLiteral("AB_Text_Brief")))
        return {};
    return a.asString(QStringLiteral("AB_Text_Brief"));
}

int ListenAnzahl(const TDM &dm)
{
    return dm.Table_Liste->isActive() ? dm.Table_Liste->recordCount() : 0;
}

QStringList EmpfaengerSammeln(TDM &dm, bool serie, bool zusammensetzen, const AdressatSchalter &schalter)
{
    AdressatSchalter adressseite = schalter;
    adressseite.seite = 1;
    adressseite.weitereAdresseOffen = false;
    adressseite.webdienst.clear();
    auto empfaenger = [&] { return zusammensetzen ? AktuellerAdressat(dm, adressseite).anschrift : QString(); };
    DataSet &haupt = *dm.Table1;
    QStringList texte;
    if (!haupt.isActive())
        return texte;
    if (!serie) {
        texte.append(empfaenger());
        return texte;
    }
    const DataSet &liste = *dm.Table_Liste;
    if (!liste.isActive())
        return texte;
    const int spalte = liste.fieldNames().indexOf(QStringLiteral("ID_0"));
    if (spalte < 0)
        return texte;
    const QString zurueck = haupt.isEmpty() ? QString() : haupt.asString(QStringLiteral("ID_0"));
    haupt.checkBrowseMode();
    for (int i = 0; i < liste.recordCount(); ++i) {
        if (!haupt.locate(QStringLiteral("ID_0"), liste.stringAt(i, spalte)))
            continue;
        texte.append(empfaenger());
    }
    if (!zurueck.isEmpty())
        haupt.locate(QStringLiteral("ID_0"), zurueck);
    return texte;
}

bool FormatvorgabeLaden(TDM &dm, bool etikett, const QString &name, Formatvorgabe &vorgabe)
{
    Formatvorgaben vorgaben(*dm.Table_Format);
    const bool warOffen = vorgaben.offen();
    if (!vorgaben.oeffnen(SystemtabellenOrdner()))
        return false;
    vorgaben.artFiltern(etikett ? QStringLiteral("E") : QStringLiteral("B"));
    vorgaben.suchen(name);
    const bool gefunden = vorgaben.vorhanden();
    if (gefunden)
        vorgabe = vorgaben.aktuelle();
    if (!warOffen)
        vorgaben.schliessen();
    return gefunden;
}

Umschlagauftrag UmschlagauftragErstellen(TDM &dm, int reiter, bool serie, const Umschlageinstellungen &einstellungen,
                                         const Formatvorgabe &format, const AdressatSchalter &schalter)
{
    Umschlagauftrag a;
    a.reiter = reiter;
    a.serie = serie;
    a.einstellungen = einstellungen;
    a.format = format;
    a.absender = AbsenderBriefkopf(dm);
    a.empfaenger = EmpfaengerSammeln(dm, serie, einstellungen.empfaengerEin(), schalter);
    return a;
}
