#pragma once

#include "EngineError.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

namespace engine {

class DataSet;
class SqliteConnection;

// Several table files changed in one write transaction. With the rollback journal SQLite
// commits attached files atomically (through a super-journal), so after a failure, a kill or a
// power cut either every file holds the change or none does.
//
// The first file is the schema "main"; attach() adds the others under their own schema names.
// Each file's data table is then <schema>.daten. Failures throw EngineError naming the file
// they concern (the locked, read-only, full or damaged one).
//
// Data sets on the files can take part (join): their posts and deletes, with all their
// events, then go into the group's transaction. A failed write ends the transaction: nothing
// of the group is written, and a later write in it is refused.
class TableGroup
{
public:
    explicit TableGroup(const QString &mainFilePath);
    // Rolls back a transaction that was not committed; joined data sets go back to their own
    // connections, and those that read or wrote in the group read their records again.
    ~TableGroup();
    TableGroup(const TableGroup &) = delete;
    TableGroup &operator=(const TableGroup &) = delete;

    // The session must hold the password of a protected file. Not while a transaction runs.
    void attach(const QString &schema, const QString &filePath);
    // The schema under which a file takes part ("main" for the first), empty when it does not.
    QString schemaOf(const QString &filePath) const;
    QStringList filePaths() const;

    // The data set (open, on a file of the group) reads and writes through the group until the
    // group ends, and sees what the group changed before the commit.
    void join(DataSet &dataSet);

    // BEGIN IMMEDIATE: waits (busy timeout) until every file can be written.
    void begin();
    // Begins unless the transaction runs already; refused once the group committed or failed.
    void beginWrite();
    bool hasBegun() const { return m_state == State::Writing; }
    int exec(const QString &sql, const QVariantList &values = {});
    QVariant value(const QString &sql, const QVariantList &values = {});
    // Commits (nothing to do when nothing began); joined data sets go back to their own
    // connections.
    void commit();
    // Ends the transaction after a failed write of a joined data set and gives that failure
    // with the German text naming the file concerned (`written`, the file the write changed,
    // unless another one is the cause).
    EngineError abandon(const EngineError &error, const QString &written);

    // Field names of a file's data table, in order.
    QStringList fieldNames(const QString &schema);

private:
    friend class DataSet;
    void forget(DataSet *dataSet); // the data set closes or goes away
    void rollBack();
    void leaveAll(bool reread);
    [[noreturn]] void fail(const EngineError &error);
    struct File {
        QString schema;
        QString path;
    };
    enum class State { Idle, Writing, Committed, Failed };
    std::shared_ptr<SqliteConnection> m_connection;
    QList<File> m_files;
    QList<DataSet *> m_joined;
    State m_state = State::Idle;
};

// The EngineError for a failure of a statement over several table files, with the German
// text naming the file concerned: for a lock the file another program holds, for a damaged
// file the damaged one, otherwise `written` (the file the statement changes, may be empty).
EngineError failureNamingFile(const EngineError &error, const QStringList &paths, const QString &written);

} // namespace engine
