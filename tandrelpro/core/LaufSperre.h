#pragma once

#include "Synchronisation.h"

// Marks a pass as running for its lifetime (nested passes keep the outer mark).
class LaufSperre
{
public:
    explicit LaufSperre(Synchronisation &s) : m_s(s), m_vorher(s.m_laeuft)
    {
        m_s.m_laeuft = true;
        if (!m_vorher)
            emit m_s.laufGeaendert(true);
    }
    ~LaufSperre()
    {
        m_s.m_laeuft = m_vorher;
        if (!m_vorher)
            emit m_s.laufGeaendert(false);
    }

private:
    Synchronisation &m_s;
    bool m_vorher;
};
