#include "M_Balken.h"

#include <QCoreApplication>

std::atomic<bool> Abbruch{false};

void BalkenAnzeige::Pos(int wert, int maximum)
{
    if (!m_sichtbar) {
        m_sichtbar = true;
        m_position = 0;
        zeigen();
    }
    if (maximum >= 0)
        m_maximum = maximum;
    m_position = qMin(wert, m_maximum);
    m_zaehler = QString::number(m_position) + QStringLiteral(" von ") + QString::number(m_maximum);
    neuZeichnen();
    // The original tests the value handed in, not the capped one.
    if (wert % 10 == 0)
        nachrichtenVerarbeiten();
    if (Abbruch)
        Schliessen();
}

void BalkenAnzeige::setTitel(const QString &titel)
{
    m_titel = titel;
    neuZeichnen();
}

void BalkenAnzeige::setInfo(const QString &info)
{
    m_info = info;
    neuZeichnen();
}

void BalkenAnzeige::Abbrechen()
{
    Abbruch = true;
    Schliessen();
}

void BalkenAnzeige::Schliessen()
{
    m_position = 0;
    m_titel = standardTitel();
    m_info.clear();
    if (m_sichtbar) {
        m_sichtbar = false;
        verbergen();
    }
}

void BalkenAnzeige::nachrichtenVerarbeiten()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void ScriptedBalken::neuZeichnen()
{
    if (sichtbar() && (m_zaehlerVerlauf.isEmpty() || m_zaehlerVerlauf.last() != zaehler()))
        m_zaehlerVerlauf.append(zaehler());
}

void ScriptedBalken::nachrichtenVerarbeiten()
{
    ++m_runden;
    if (m_abbrechenBei >= 0 && position() >= m_abbrechenBei) {
        m_abbrechenBei = -1;
        Abbrechen();
    }
}

namespace {
StillerBalken g_stillerBalken;
BalkenAnzeige *g_balken = nullptr;
} // namespace

BalkenAnzeige &balken()
{
    return g_balken ? *g_balken : g_stillerBalken;
}

void setBalken(BalkenAnzeige *anzeige)
{
    g_balken = anzeige;
}
