#include "Synchronisationslauf.h"

#include "SyncProtokoll.h"
#include "Synchronisation.h"
#include "TandrelProEinstellungen.h"

void Synchronisationslauf::oeffnen(const Befehlszeile &befehl)
{
    m_sync.setUnbeaufsichtigt(befehl.unbeaufsichtigt());
    m_sync.ftpStapel = befehl.ftp;
    const TandrelProEinstellungen e = TandrelProEinstellungenLesen();
    m_sync.optionen.monate = e.deleteIntervall;
    if (befehl.nurVorhandene)
        m_sync.optionen.nurVorhandene = true;
    if (befehl.loeschweitergabe)
        m_sync.optionen.loeschweitergabe = true;
    if (befehl.untertabellen)
        m_sync.optionen.untertabellen = true;
    if (befehl.bereinigen)
        m_sync.optionen.bereinigen = true;
    const QString pfad1 = befehl.datenbank1.isEmpty() ? e.pfad + e.name : befehl.datenbank1;
    m_sync.Oeffnen(1, pfad1);
    if (!befehl.datenbank2.isEmpty())
        m_sync.Oeffnen(2, befehl.datenbank2);
}

bool Synchronisationslauf::ausfuehren(const Befehlszeile &befehl)
{
    m_sync.protokoll().fehlerZuruecksetzen();
    oeffnen(befehl);
    bool ok = true;
    if (befehl.ftp) {
        ok = ftpStart ? ftpStart() : false;
    } else {
        if (befehl.lauf == 1)
            ok = m_sync.EinwegLauf(2, false);
        else if (befehl.lauf == 2)
            ok = m_sync.EinwegLauf(1, false);
        else if (befehl.lauf == 3)
            ok = m_sync.ZweiwegLauf();
        if (befehl.zurueckkopieren && !m_sync.stopAngefordert())
            ok = m_sync.Zurueckkopieren() && ok;
    }
    if (befehl.adressprogramm)
        ok = m_sync.AdressprogrammStarten() && ok;
    return ok && m_sync.protokoll().fehlerAnzahl() == 0;
}
