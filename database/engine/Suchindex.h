#pragma once

#include "BatchCopy.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace engine {

// A trigram full-text index on one text field of a table file (FTS5, case-folding), kept
// current by triggers inside the file, so every writer updates it. It only narrows a
// statement down to candidate records: the statement's own condition still decides, so a
// search through the index has exactly the rows and the order of the statement itself.
//
// The index is filled in steps of a few thousand records, each in a short write transaction of
// its own, so that other writers of the file wait for one step at most and a build stopped half
// way goes on where it stopped. The triggers keep the part already filled current.
class Suchindex
{
public:
    enum class Stand { Fehlt, Teilweise, Fertig };
    // Fehlt also when the records were renumbered behind the index (a pack).
    static Stand stand(const QString &tablePath, const QString &field);
    static bool vorhanden(const QString &tablePath, const QString &field) { return stand(tablePath, field) == Stand::Fertig; }
    // Creates the index (anew when renumbered) or goes on filling it. `weiter` hears the highest
    // record number filled and the table's after every step; false stops there. True when the
    // index is complete. Throws EngineError.
    using Weiter = std::function<bool(qint64 gefuellt, qint64 gesamt)>;
    static bool aufbauen(const QString &tablePath, const QString &field, const Weiter &weiter = {}, int schritt = 20000);
    static void sicherstellen(const QString &tablePath, const QString &field) { aufbauen(tablePath, field); }
    // The index's query for a LIKE pattern ("%köln%": "köl" AND "öln"): trigrams covering each
    // literal run of at least three characters between the wildcards; empty when no run is
    // long enough. It finds every record the pattern matches, and maybe a few more.
    static QString matchAusdruck(const QString &likeMuster);
    // For BatchCopy::copyQuery: narrows a select of the table to the records the index finds
    // for the pattern, when the file attached has a complete index and the pattern a run to
    // look up; otherwise the statement runs as it is. `genutzt` (when given) tells which.
    static BatchCopy::Narrowing eingrenzung(const QString &field, const QString &likeMuster, bool *genutzt = nullptr);
};

// Builds the index of one table file on a worker thread, which it stops and waits for when
// destroyed. A failure (a read-only file, a file gone) ends it without a message: searches
// then run without the index.
class SuchindexAufbau
{
public:
    SuchindexAufbau(const QString &tablePath, const QString &field);
    ~SuchindexAufbau();
    SuchindexAufbau(const SuchindexAufbau &) = delete;
    SuchindexAufbau &operator=(const SuchindexAufbau &) = delete;

    QString tablePath() const { return m_tablePath; }
    bool laeuft() const { return !m_zustand->beendet; }
    bool fertig() const { return m_zustand->fertig; } // complete, ready for searches
    int prozent() const;
    void abwarten();

private:
    struct Zustand {
        std::atomic<bool> anhalten{false}, beendet{false}, fertig{false};
        std::atomic<qint64> gefuellt{0}, gesamt{0};
    };
    QString m_tablePath;
    std::shared_ptr<Zustand> m_zustand;
    std::thread m_faden;
};

} // namespace engine
