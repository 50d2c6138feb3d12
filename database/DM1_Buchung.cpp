// Changes that write several table files of the database in one transaction.

#include "DM1.h"
#include "DM1_p.h"

#include "DataSet.h"
#include "Identifikation.h"
#include "TableGroup.h"
#include "UserInteraction.h"

#include <algorithm>
#include <optional>

using engine::DataSet;

TDM::Buchung::Buchung(TDM &dm, const DataSet *fuerPost)
    : m_dm(dm)
    , m_fuerPost(fuerPost)
{
    if (dm.d->buchung) {
        m_aeussere = dm.d->buchung;
        return;
    }
    // The files the data sets are open on (while another database is being opened, the module
    // already names that one).
    m_gruppe = std::make_unique<engine::TableGroup>(dm.Table1->filePath());
    m_gruppe->attach(QStringLiteral("u"), dm.TableU->filePath());
    m_gruppe->attach(QStringLiteral("n"), dm.TableN->filePath());
    m_gruppe->attach(QStringLiteral("d"), dm.TableD->filePath());
    for (DataSet *ds : {dm.Table1.get(), dm.TableA.get(), dm.TableA2.get(), dm.TableU.get(), dm.TableU2.get(), dm.TableN.get()}) {
        if (ds->isActive())
            m_gruppe->join(*ds);
    }
    dm.d->buchung = this;
}

TDM::Buchung::~Buchung()
{
    if (m_aeussere) {
        if (!m_fertig)
            m_aeussere->m_verdorben = true;
        return;
    }
    if (m_fertig)
        return;
    m_dm.d->buchung = nullptr;
    m_gruppe.reset(); // rolls back; the data sets read what is stored
    for (const auto &schritt : std::as_const(m_nachRuecknahme)) {
        try {
            schritt();
        } catch (...) {
        }
    }
}

engine::TableGroup &TDM::Buchung::gruppe()
{
    return *aeussere().m_gruppe;
}

void TDM::Buchung::abschliessen()
{
    if (m_aeussere) {
        m_fertig = true;
        if (m_aeussere->m_verdorben)
            throw engine::Abort();
        return;
    }
    if (m_verdorben)
        throw engine::Abort();
    m_gruppe->commit();
    m_fertig = true;
    m_dm.d->buchung = nullptr;
    m_gruppe.reset();
    for (const auto &schritt : std::as_const(m_nachAbschluss))
        schritt();
}

void TDM::Buchung::nachAbschluss(std::function<void()> schritt)
{
    aeussere().m_nachAbschluss.append(std::move(schritt));
}

void TDM::Buchung::nachRuecknahme(std::function<void()> schritt)
{
    aeussere().m_nachRuecknahme.append(std::move(schritt));
}

bool TDM::Vorgang(const std::function<bool()> &schritte)
{
    try {
        Buchung buchung(*this);
        if (!schritte())
            return false;
        buchung.abschliessen();
        return true;
    } catch (const engine::EngineError &e) {
        if (!d->fehlerStill)
            platform::meldung(e.message(), platform::MessageKind::Error);
    } catch (const engine::Abort &) {
    }
    return false;
}

bool TDM::AnstehendePosten(const QList<DataSet *> &datensaetze)
{
    if (std::none_of(datensaetze.begin(), datensaetze.end(), [](const DataSet *ds) { return ds->isActive() && ds->isEditing(); }))
        return true;
    const bool ok = Vorgang([&] {
        for (DataSet *ds : datensaetze) {
            if (ds->isActive() && ds->isEditing())
                ds->checkBrowseMode();
        }
        return true;
    });
    if (!ok) {
        for (DataSet *ds : datensaetze) {
            if (ds->isActive() && ds->isEditing())
                ds->cancel();
        }
    }
    return ok;
}

// Every post of a key data set runs in a Buchung: the details it brings along (a moving
// master posts their pending changes) and the identifier check over the four files are part
// of it.
void TDM::MitBuchungPosten(DataSet &ds, const std::function<void()> &posten)
{
    std::optional<Buchung> buchung;
    try {
        buchung.emplace(*this, &ds);
    } catch (const engine::EngineError &e) {
        if (!d->fehlerStill)
            platform::meldung(e.message(), platform::MessageKind::Error);
        if (ds.isEditing())
            ds.cancel();
        throw engine::Abort();
    }
    posten();
    if (!buchung->fertig())
        PostAbschliessen(ds, *buchung);
}

// Once the record and what it brought along are written, the post's own Buchung commits,
// before the after-post work, which holds no lock of the files. A link record is saved
// together with the sub-record pointing at it.
void TDM::PostAbschliessen(DataSet &ds)
{
    if (d->buchung && d->buchung->istFuerPost(ds))
        PostAbschliessen(ds, *d->buchung);
}

void TDM::PostAbschliessen(DataSet &ds, Buchung &buchung)
{
    if (&ds == TableA.get() && TableU->isActive() && TableU->isEditing())
        TableU->post();
    else if (&ds == TableA2.get() && TableU2->isActive() && TableU2->isEditing())
        TableU2->post();
    try {
        buchung.abschliessen();
    } catch (const engine::EngineError &e) {
        if (!d->fehlerStill)
            platform::meldung(e.message(), platform::MessageKind::Error);
        throw engine::Abort();
    }
}

// Identifiers of main records, link records, sub-records and notes share the deletion log:
// a new one must not occur in any of the four files. The check holds their write locks.
void TDM::KennungenAbgleichen()
{
    for (DataSet *ds : {Table1.get(), TableA.get(), TableA2.get(), TableU.get(), TableU2.get(), TableN.get()})
        KennungEindeutig(*ds);
}

void TDM::KennungEindeutig(DataSet &ds) const
{
    const DatenbankPfade &p = AktuelleDatenbank();
    QStringList andere;
    for (const QString &datei : {m_datei, p.unterTabelle, p.notizenTabelle, p.deleteTabelle}) {
        if (datei.compare(ds.tableName(), Qt::CaseInsensitive) != 0)
            andere << m_ordner + datei;
    }
    ds.setUniqueField(QStringLiteral("ID_0"), [] { return NeueIdentifikation(); }, andere);
}
