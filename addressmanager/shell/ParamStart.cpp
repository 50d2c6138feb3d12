#include "ParamStart.h"

#include "Datenbankstart.h"
#include "StartFenster.h"
#include "Startparameter.h"

#include <DM1.h>

#include <QFileInfo>

namespace {

// A path of an existing ".db" file other than the current main table opens that database.
void datenbankWechseln(const QString &pfad, TDM &dm)
{
    if (pfad.isEmpty())
        return;
    const QFileInfo info(pfad);
    if (!info.isFile() || info.suffix().compare(QLatin1String("db"), Qt::CaseInsensitive) != 0)
        return;
    if (GleicheDatei(info.absoluteFilePath(), dm.datenbankOrdner() + dm.datenbankDatei()) && dm.AlleOpen())
        return;
    DatenbankOeffnen(dm, info.absolutePath(), info.fileName());
}

} // namespace

bool ParamStart(const QString &befehlszeile, TDM &dm, StartFenster &fenster)
{
    if (befehlszeile.trimmed().isEmpty())
        return false;
    const Startbefehl befehl = StartbefehlZerlegen(befehlszeile);
    datenbankWechseln(befehl.pfad, dm);
    dm.ListenaufbauAbwarten(); // the switches work on the result list

    bool ergebnis = false;
    for (const Startschalter &schalter : befehl.schalter) {
        if (!dm.AlleOpen())
            return false;
        ergebnis = false;
        switch (schalter.art) {
        case Startschalter::Art::Termin:
            if (const QDate tag = TerminDatum(schalter.wert); tag.isValid())
                fenster.terminSeiteZeigen(tag);
            break;
        case Startschalter::Art::Schnellsuche:
            fenster.schnellsucheSetzen(schalter.wert);
            break;
        default: {
            const QString zwischenablage = schalter.art == Startschalter::Art::Zwischenablage
                ? fenster.zwischenablageText()
                : QString();
            ergebnis = fenster.listeAusSql(SchalterSql(dm.datenbankDatei(), schalter, zwischenablage));
            break;
        }
        }
    }
    return ergebnis;
}
