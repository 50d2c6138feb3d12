#include "Seitenwarteschlange.h"

void Seitenwarteschlange::anfordern(int seite)
{
    m_anfragen.append(seite);
}

std::optional<int> Seitenwarteschlange::abarbeiten(int aktuelleSeite)
{
    if (m_anfragen.isEmpty())
        return std::nullopt;
    const int letzte = m_anfragen.last();
    m_anfragen.clear();
    if (letzte == aktuelleSeite)
        return std::nullopt;
    return letzte;
}
