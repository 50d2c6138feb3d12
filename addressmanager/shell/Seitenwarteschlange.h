#pragma once

#include <QList>
#include <optional>

// Page changes are requested, not performed at once: requests are queued and the idle step
// performs only the last one.
class Seitenwarteschlange
{
public:
    void anfordern(int seite);
    bool leer() const { return m_anfragen.isEmpty(); }

    // The idle step: takes the last request and empties the queue. The page to switch to, or
    // nothing when the queue was empty or the last request is the page already shown.
    std::optional<int> abarbeiten(int aktuelleSeite);

private:
    QList<int> m_anfragen;
};
