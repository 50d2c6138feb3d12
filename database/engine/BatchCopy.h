#pragma once

#include "DataSet.h"

#include <functional>

namespace engine {

// Copies every record of a source (table or query result, from its first record, ignoring
// the cursor) into a table file. Returns the number of records copied.
//   Create:  the target is (re)created from the source's field definitions;
//   Append:  the target must exist; fields are matched by name, auto-increment fields and
//            fields without a partner are skipped.
// The copy runs in one transaction: it is all there or not at all.
class BatchCopy
{
public:
    enum class Mode { Create, Append };

    static int copy(DataSet &source, const QString &targetFolder, const QString &targetFile,
                    Mode mode = Mode::Create);

    // Hears how many records the copy has read so far (-1 while it cannot tell); returning
    // false stops the copy, which then throws Abort and leaves the target as it was.
    using Progress = std::function<bool(qint64 read)>;

    // The result of a SELECT of local SQL on the tables of a folder, written into a table file
    // by SQLite itself in one statement and one transaction: the same table copy() makes from
    // a Query of that statement, without passing the rows through the program. A new target
    // replaces the old file only when it is complete. An append whose fields do not match the
    // result's one to one falls back to copy(). Safe to run on another thread.
    static int copyQuery(const QString &folder, const QString &sql, const QString &targetFolder,
                         const QString &targetFile, Mode mode = Mode::Create, const Progress &progress = {});
};

} // namespace engine
