#include "Adresshistorie.h"

#include "M_Operation.h"

#include <SettingsStore.h>

#include <algorithm>

using platform::SettingsStore;

QString Adresshistorie::Eintrag(const QDateTime &zeit, const QString &id0, const QString &seitenBuchstabe)
{
    const QString buchstabe = seitenBuchstabe.isEmpty() ? QStringLiteral("A") : seitenBuchstabe.left(1);
    return (zeit.toString(QStringLiteral("yyyyMMddhhmmss")) + QLatin1Char('_') + id0 + QLatin1Char('_') + buchstabe)
        .leftJustified(kEintragLaenge, QLatin1Char('A'));
}

namespace {

// Position of the "_" after the identifier (which begins at character 16); identifiers of
// any length are read, not only the usual 16 digits.
qsizetype idEnde(const QString &eintrag)
{
    const qsizetype ende = eintrag.indexOf(QLatin1Char('_'), 15);
    return ende < 0 ? eintrag.size() : ende;
}

} // namespace

QString Adresshistorie::IdAus(const QString &eintrag)
{
    return eintrag.mid(15, idEnde(eintrag) - 15).trimmed();
}

QString Adresshistorie::BuchstabeAus(const QString &eintrag)
{
    return eintrag.mid(idEnde(eintrag) + 1, 1);
}

void Adresshistorie::LetzterSatz(const QString &id0, const QString &seitenBuchstabe, bool mitSeite,
                                 const QDateTime &zeit)
{
    if (id0.trimmed().isEmpty())
        return;
    const QString neu = Eintrag(zeit, id0, seitenBuchstabe);
    if (m_auswahl < 0 || m_auswahl >= m_eintraege.size()) {
        m_eintraege.append(neu);
        m_auswahl = int(m_eintraege.size()) - 1;
        return;
    }
    // The same record (and page, with mitSeite) as the selected entry replaces it.
    const QString &alt = m_eintraege.at(m_auswahl);
    if (IdAus(alt) == IdAus(neu) && (!mitSeite || BuchstabeAus(alt) == BuchstabeAus(neu))) {
        m_eintraege[m_auswahl] = neu;
        return;
    }
    m_eintraege.insert(m_auswahl + 1, neu);
    ++m_auswahl;
}

bool Adresshistorie::zurueck()
{
    if (m_auswahl <= 0)
        return false;
    --m_auswahl;
    return true;
}

bool Adresshistorie::vor()
{
    if (m_auswahl < 0 || m_auswahl + 1 >= m_eintraege.size())
        return false;
    ++m_auswahl;
    return true;
}

void Adresshistorie::leeren()
{
    m_eintraege.clear();
    m_auswahl = -1;
}

QString Adresshistorie::Schluessel(const QString &programmschluessel, const QString &tabellenname)
{
    return programmschluessel + QStringLiteral("\\Last\\") + tabellenname + QStringLiteral("\\Last#")
        + Benutzername();
}

void Adresshistorie::laden(const QString &programmschluessel, const QString &tabellenname)
{
    leeren();
    QStringList gelesen = SettingsStore::valueNames(Schluessel(programmschluessel, tabellenname));
    gelesen.removeIf([](const QString &e) { return e.size() < kEintragLaenge; });
    std::sort(gelesen.begin(), gelesen.end());
    m_eintraege = gelesen;
    m_auswahl = int(m_eintraege.size()) - 1;
}

void Adresshistorie::speichern(const QString &programmschluessel, const QString &tabellenname) const
{
    QStringList sortiert = m_eintraege;
    std::sort(sortiert.begin(), sortiert.end());
    if (sortiert.size() > kHoechstens)
        sortiert = sortiert.mid(sortiert.size() - kHoechstens);
    QStringList bleibt;
    for (const QString &e : std::as_const(sortiert)) {
        if (e.size() >= kEintragLaenge && (bleibt.isEmpty() || bleibt.last().mid(15) != e.mid(15)))
            bleibt.append(e);
    }
    const QString schluessel = Schluessel(programmschluessel, tabellenname);
    SettingsStore::deleteKey(schluessel);
    for (const QString &e : std::as_const(bleibt))
        SettingsStore::writeString(schluessel, e, QString());
}
