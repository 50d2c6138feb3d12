#pragma once

#include "EngineError.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

namespace engine {

class SqliteConnection;

// Several table files changed in one write transaction. With the rollback journal SQLite
// commits attached files atomically (through a super-journal), so after a failure, a kill or a
// power cut either every file holds the change or none does.
//
// The first file is the schema "main"; attach() adds the others under their own schema names.
// Each file's data table is then <schema>.daten. Failures throw EngineError naming the file
// they concern (the locked, read-only, full or damaged one).
class TableGroup
{
public:
    explicit TableGroup(const QString &mainFilePath);
    ~TableGroup(); // rolls back a transaction that was not committed
    TableGroup(const TableGroup &) = delete;
    TableGroup &operator=(const TableGroup &) = delete;

    // The session must hold the password of a protected file.
    void attach(const QString &schema, const QString &filePath);
    // BEGIN IMMEDIATE: waits (busy timeout) until every file can be written.
    void begin();
    int exec(const QString &sql, const QVariantList &values = {});
    QVariant value(const QString &sql, const QVariantList &values = {});
    void commit();

    // Field names of a file's data table, in order.
    QStringList fieldNames(const QString &schema);

private:
    [[noreturn]] void fail(const EngineError &error) const;
    struct File {
        QString schema;
        QString path;
    };
    std::shared_ptr<SqliteConnection> m_connection;
    QList<File> m_files;
    bool m_open = false;
};

// The EngineError for a failure of a statement over several table files, with the German
// text naming the file concerned: for a lock the file another program holds, for a damaged
// file the damaged one, otherwise `written` (the file the statement changes, may be empty).
EngineError failureNamingFile(const EngineError &error, const QStringList &paths, const QString &written);

} // namespace engine
