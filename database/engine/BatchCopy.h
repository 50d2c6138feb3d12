#pragma once

#include "DataSet.h"
#include "SqlTranslator.h"

#include <functional>

namespace engine {

// Copies every record of a source (table or query result, from its first record, ignoring
// the cursor) into a table file. Returns the number of records copied.
//   Create:  the target is (re)created from the source's field definitions;
//   Append:  the target must exist; fields are matched by name, auto-increment fields and
//            fields without a partner are skipped.
// The copy runs in one transaction: it is all there or not at all.
// A progress function is called every 100 records and at the end with the records copied so
// far and the total; when it returns false the copy stops there and keeps what it copied.
class BatchCopy
{
public:
    enum class Mode { Create, Append };
    using Progress = std::function<bool(int copied, int total)>;
    // A further condition for the select of a single table (SQL of the attached files, ANDed to
    // its own) and the tables of those files it reads besides their data; asked on the copy's
    // connection once the tables are attached: a way to narrow the records read, never to
    // change the result. An empty condition leaves the statement as it is.
    struct Narrowed {
        QString condition;
        QStringList alsoRead; // see StatementScope
        int records = -1;     // records left to read, when known
    };
    using Narrowing = std::function<Narrowed(SqliteConnection &connection, const TranslatedStatement::SingleTable &select)>;

    static int copy(DataSet &source, const QString &targetFolder, const QString &targetFile,
                    Mode mode = Mode::Create, const Progress &progress = {});

    // The result of a SELECT of local SQL on the tables of a folder, written into a table file
    // by SQLite itself in one statement and one transaction: the same table copy() makes from
    // a Query of that statement, without passing the rows through the program. A new target
    // replaces the old file only when it is complete. An append whose fields do not match the
    // result's one to one falls back to copy(). The progress hears the records read so far
    // of the total to read; when it returns false the records not yet read are left out.
    // Safe to run on another thread.
    static int copyQuery(const QString &folder, const QString &sql, const QString &targetFolder,
                         const QString &targetFile, Mode mode = Mode::Create, const Progress &progress = {},
                         const Narrowing &narrowing = {});
};

} // namespace engine
