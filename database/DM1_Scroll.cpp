// Scroll throttling of the detail views and the dwell time of the record history.

#include "DM1.h"
#include "DM1_p.h"

#include "DataSet.h"

void TDM::ScrollBeginn()
{
    m_scrollZaehler = (m_seite >= 1 && m_seite <= 12) ? 1 : 0;
    if (m_scrollZaehler == 1) {
        DisableTableforScroll();
        TimerScroll.start();
    }
}

void TDM::TimerScrollTimer()
{
    if (m_seite < 1 || m_seite > 12) {
        ScrollEnde();
        return;
    }
    if (m_scrollZaehler > 0)
        ++m_scrollZaehler;
    const int grenze = m_seite == 12 ? 15 : 5;
    if (m_scrollZaehler > grenze || m_scrollZaehler > 1000)
        ScrollEnde();
}

void TDM::ScrollEnde()
{
    m_scrollZaehler = 0;
    TimerScroll.stop();
    EnableTableforScroll();
    if (m_scrollGemerkt) {
        m_scrollGemerkt = false;
        statusleisteAktualisieren();
    }
}

void TDM::DisableTableforScroll()
{
    if (m_scrollPause)
        return; // a second pause request while paused does nothing
    m_scrollPause = true;
    for (engine::DataSet *ds : {TableU.get(), TableU2.get(), TableN.get(), TableA.get(), TableA2.get()})
        ds->setMasterFollowing(false);
    beobachter().detailAnsichtenPausieren(true);
}

void TDM::EnableTableforScroll()
{
    if (!m_scrollPause)
        return;
    m_scrollPause = false;
    for (engine::DataSet *ds : {TableU.get(), TableU2.get(), TableN.get(), TableA.get(), TableA2.get()})
        ds->setMasterFollowing(true);
    beobachter().detailAnsichtenPausieren(false);
}

void TDM::TimerLastTimer()
{
    ++m_verweilZaehler;
    if (m_verweilZaehler > dm::systemZahl(m_programmschluessel, QStringLiteral("LezterSatzTime"), 8)) {
        m_verweilZaehler = 0;
        if (Table1->isActive() && !Table1->isEmpty())
            historieMerken(Table1->asString(QStringLiteral("ID_0")));
    }
}
