#pragma once

// Shared by the implementation files of the data module only.

#include "DM1.h"

#include "DatenbankPfade.h"
#include "Satzwerte.h"

#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace engine {
class DataSet;
}

struct TDM::Impl {
    // Locked fields (lower-case names) per data set.
    QHash<const engine::DataSet *, QSet<QString>> gesperrt;
    QString alterOrdnerName = QStringLiteral("\\-\\");
    int reparaturTiefe = 0;
    bool listeFolgt = true;
    bool bezeichnungLaeuft = false;
    // Work tables of this process (result list, anniversaries): another program or a second
    // command line running at the same time must not replace them under an open data set.
    std::unique_ptr<QTemporaryDir> arbeitsOrdner;
    QString geloeschteId; // main record being deleted, until its after-delete ran
    // The lists being built on a worker thread, shared with it.
    std::shared_ptr<TDM::Listenaufbau> listenaufbau;
    bool fehlerStill = false; // engine errors of the module's own upkeep are not shown
    bool oeffnenGesperrt = false; // this program holds the open lock of the database
    TDM::Buchung *buchung = nullptr; // the outermost one while it lives
    Adresshistorie historie;
    TDM::Auswahllisten auswahllisten;
};

namespace engine {
class TableGroup;
}

// One write transaction over the main table, the sub-record and notes tables and the deletion
// log. While it lives, every key data set of the module (main, link, sub-record and notes
// views) reads and writes through it, so an operation changing several of the files is all or
// nothing. One made while another lives takes part in that one, and only the outermost
// commits; a part that fails spoils the whole. The transaction starts at the first write, so
// the questions of the record rules asked before it hold no lock.
class TDM::Buchung
{
public:
    // Throws engine::EngineError when the files cannot take part (missing, damaged, locked).
    // `fuerPost`: the data set whose post it carries (see TDM::PostAbschliessen).
    explicit Buchung(TDM &dm, const engine::DataSet *fuerPost = nullptr);
    // Rolls back unless committed: the data sets show the stored records again.
    ~Buchung();
    Buchung(const Buchung &) = delete;
    Buchung &operator=(const Buchung &) = delete;

    // The outermost one's group: schemas "main" (main table), "u", "n" and "d".
    engine::TableGroup &gruppe();
    // The outermost commits, a nested one only says it is done. Throws engine::EngineError
    // when the commit fails and engine::Abort when a part failed (it was told already); the
    // change is then rolled back.
    void abschliessen();
    // Work outside the tables that follows the change: run after the commit, or after the
    // rollback.
    void nachAbschluss(std::function<void()> schritt);
    void nachRuecknahme(std::function<void()> schritt);
    bool istFuerPost(const engine::DataSet &ds) const { return !m_aeussere && m_fuerPost == &ds; }
    bool fertig() const { return m_fertig; }

private:
    Buchung &aeussere() { return m_aeussere ? *m_aeussere : *this; }
    TDM &m_dm;
    const engine::DataSet *m_fuerPost;
    Buchung *m_aeussere = nullptr;
    std::unique_ptr<engine::TableGroup> m_gruppe;
    bool m_fertig = false;
    bool m_verdorben = false;
    QList<std::function<void()>> m_nachAbschluss;
    QList<std::function<void()>> m_nachRuecknahme;
};

// Engine errors are not shown while it lives (the module's own upkeep of lists and designations).
class StillerFehler
{
public:
    explicit StillerFehler(TDM::Impl &impl) : m_impl(impl), m_vorher(impl.fehlerStill) { impl.fehlerStill = true; }
    ~StillerFehler() { m_impl.fehlerStill = m_vorher; }
    StillerFehler(const StillerFehler &) = delete;
    StillerFehler &operator=(const StillerFehler &) = delete;

private:
    TDM::Impl &m_impl;
    bool m_vorher;
};

namespace dm {

// Read-only view of the current record for the salutation rules.
Satzwerte satzwerte(const engine::DataSet &datensatz);
// Reading fields by name for Suchbegriff.
FeldLeser feldLeser(const engine::DataSet &datensatz);
// Suchbegriff of the current record with the field lists of the current database.
QString suchbegriff(int art, const engine::DataSet &datensatz);
// A "System" value of the program key as truth value ("J", "1", "true").
bool systemSchalter(const QString &programmschluessel, const QString &name, bool vorgabe);
int systemZahl(const QString &programmschluessel, const QString &name, int vorgabe);
bool istWahr(const QString &text, bool vorgabe);

} // namespace dm
