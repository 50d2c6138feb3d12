#pragma once

#include "FieldDef.h"

#include <QString>
#include <QStringList>

namespace engine {

// File operations on one table file (folder + file name, e.g. "/data/" + "adressen.db").
// The file name is matched without regard to case when the exact name does not exist.
// Every failure throws EngineError with a German message.
class Table
{
public:
    Table(const QString &folder, const QString &fileName);
    explicit Table(const QString &filePath);

    // Full path of the file as found on disk (or as given when it does not exist).
    QString filePath() const;
    QString fileName() const;
    bool exists() const;

    // Creates the file from ordered field definitions; an existing file of that name is replaced.
    void create(const FieldDefs &fields);
    // Deletes the file with its companions (journal, lock and index files); true when gone.
    bool remove();
    // Deletes every record.
    void empty();

    FieldDefs fieldDefs() const;
    QStringList fieldNames() const;
    int recordCount() const;
    int recordSize() const;

    // Primary key on a ";"-separated field list; the fields must be the first fields of the
    // table and their values unique. Exclusive: waits for other programs' locks.
    void addPrimaryKey(const QString &fieldList);
    void removePrimaryKey();
    QStringList primaryKey() const;

    // Restructure: sets (or, with an empty text, removes) the table password. The session must
    // hold the current password of a protected table.
    void setPassword(const QString &password);
    bool hasPassword() const;

    // German sort index on a ";"-separated list of fields: a query ordering by these fields
    // (in this order, all ascending or all descending) reads the index instead of sorting.
    // The index keeps the collator's sort keys; when the collator's version changed since
    // they were made, every sort index of the table is rebuilt. Exclusive like addPrimaryKey.
    // Carried fields are kept in the index as they are, so that a query reading only the
    // sorted and the carried fields is answered by the index alone.
    void addSortIndex(const QString &fieldList, const QString &carriedFields = QString());
    bool hasSortIndex(const QString &fieldList, const QString &carriedFields = QString()) const;
    // An index on the few records whose field holds exactly this value, so that looking them
    // up does not read the whole table.
    void addValueIndex(const QString &field, const QString &value);
    // Drops the index of these fields that earlier versions made (a query reading only them
    // read the index instead of the table's records); nothing when there is none.
    void dropFieldIndex(const QString &fieldList);
    // An index on month and day of a date text "dd.mm.yyyy", in the form "mm.dd" as a query
    // writes it (SUBSTRING(f FROM 4 FOR 3) || SUBSTRING(f FROM 1 FOR 2)), carrying the field
    // and these fields: a query for a range of days of the year reads only those days. Kept in
    // German order as the comparison is, and made again with the sort indexes.
    void addMonthDayIndex(const QString &dateField, const QString &carriedFields);
    // One look at the schema: every index of the first list is there, none of the second, and
    // the sort keys are of the current collator. So an open tells cheaply whether to build.
    bool indexesCurrent(const QStringList &present, const QStringList &absent) const;

    void pack();               // VACUUM
    void regenerateIndexes();  // REINDEX (sort indexes made anew for the current collator)

    // Consistent copy of the (possibly open) table into another file, through SQLite's backup.
    void backupTo(const QString &targetPath) const;

    // Throws EngineError when the file is protected and the session holds no matching password.
    void checkAccess() const;

private:
    QString m_path;
};

// Path of fileName in folder, found without regard to case; the joined path when not found.
QString resolveTableFile(const QString &folder, const QString &fileName);

} // namespace engine
