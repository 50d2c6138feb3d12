#pragma once

// Shared by the implementation files of the data module only.

#include "DM1.h"

#include "DatenbankPfade.h"
#include "Satzwerte.h"

#include <QHash>
#include <QSet>
#include <QTemporaryDir>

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
    bool fehlerStill = false; // engine errors of the module's own upkeep are not shown
    bool oeffnenGesperrt = false; // this program holds the open lock of the database
    Adresshistorie historie;
    TDM::Auswahllisten auswahllisten;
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
