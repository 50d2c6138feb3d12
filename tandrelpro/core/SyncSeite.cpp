#include "SyncSeite.h"

#include "DataSet.h"
#include "M_Tabelle.h"
#include "Query.h"

SyncSeite::SyncSeite(int nummer) : m_nummer(nummer) {}

SyncSeite::~SyncSeite() = default;

bool SyncSeite::istOffen() const
{
    return haupt && haupt->isActive();
}

bool SyncSeite::istKomplett() const
{
    return istOffen() && unter && unter->isActive() && notizen && notizen->isActive();
}

engine::DataSet *SyncSeite::anzeige() const
{
    if (suche && suche->isActive())
        return suche.get();
    return haupt.get();
}

QStringList SyncSeite::tabellen() const
{
    return {datei, unterDatei, notizenDatei, loeschDatei};
}

QStringList SyncSeite::heimDateien() const
{
    QStringList pfade;
    for (const QString &t : tabellen())
        pfade.append(heimOrdner + t);
    return pfade;
}

void SyncSeite::datensaetzeOeffnen()
{
    datensaetzeSchliessen();
    haupt = std::make_unique<engine::DataSet>();
    TabelleOeffnen(*haupt, arbeitsPfad(), QStringLiteral("ID_0"));
    haupt->setFilter(QStringLiteral("[Satztyp] <> '#'"));
    haupt->setFiltered(true);
    unter = std::make_unique<engine::DataSet>(arbeitsOrdner, unterDatei);
    unter->open();
    unter->setMaster(haupt.get(), QStringLiteral("ID_0"), QStringLiteral("ID_1"));
    notizen = std::make_unique<engine::DataSet>(arbeitsOrdner, notizenDatei);
    notizen->open();
    notizen->setMaster(haupt.get(), QStringLiteral("ID_0"), QStringLiteral("ID_1"));
    loesch = std::make_unique<engine::DataSet>(arbeitsOrdner, loeschDatei);
    loesch->open();
}

void SyncSeite::datensaetzeSchliessen()
{
    if (vorDemSchliessen && (haupt || suche))
        vorDemSchliessen();
    // Details before their master.
    for (auto *ds : {unter.get(), notizen.get(), loesch.get(), static_cast<engine::DataSet *>(suche.get()), haupt.get()})
        if (ds && ds->isActive())
            ds->close();
    unter.reset();
    notizen.reset();
    loesch.reset();
    suche.reset();
    haupt.reset();
}

void SyncSeite::vergessen()
{
    datensaetzeSchliessen();
    heimOrdner.clear();
    datei.clear();
    basis.clear();
    arbeitsOrdner.clear();
    unterDatei.clear();
    notizenDatei.clear();
    loeschDatei.clear();
    geaendert = false;
    heimStand.clear();
    geoeffnetUm = QDateTime();
}
