#pragma once

#include "DataSet.h"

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
};

} // namespace engine
