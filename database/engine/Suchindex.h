#pragma once

#include "DataSet.h"
#include "SqlTranslator.h"

#include <QString>
#include <QStringList>

namespace engine {

// A trigram full-text index on one text field of a table file (FTS5, case-folding), kept
// current by triggers inside the file, so every writer updates it. It only narrows a
// statement down to candidate records: the statement's own condition still decides, so a
// search through the index has exactly the rows and the order of the statement itself.
class Suchindex
{
public:
    // Creates the index (and fills it) unless the file has a current one; rebuilds it when the
    // records were renumbered behind it (a pack). Throws EngineError.
    static void sicherstellen(const QString &tablePath, const QString &field);
    static bool vorhanden(const QString &tablePath, const QString &field);
    // The index's query for a LIKE pattern ("%köln%"): one phrase per literal run of at least
    // three characters between the wildcards; empty when no run is long enough.
    static QString matchAusdruck(const QString &likeMuster);
};

// A SELECT of the dialect on one main table (alias H) whose condition contains
// lower(H.<field>) LIKE <pattern>: run on the candidates the index finds for the pattern.
// Falls back to the statement over the whole table when the pattern has no run to look up.
// Only the fields the statement names are copied for the candidates.
class SuchindexAbfrage : public DataSet
{
public:
    SuchindexAbfrage(const QString &folder, const QString &tableFile, const QString &field, const QString &likeMuster,
                     const QStringList &verwendeteFelder, const QString &sql);

protected:
    std::shared_ptr<SqliteConnection> openConnection() override;

private:
    QString m_folder, m_tableFile, m_field, m_muster, m_sql;
    QStringList m_felder;
};

} // namespace engine
