#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace engine {

// Copies the records of a table whose key field holds one of `keys` into a new table file with
// the source's fields, in the order of `keys` (a key listed twice is copied twice; a key the
// source lacks is skipped). SQLite copies the rows itself in one statement and one
// transaction; the new file replaces an old one only when it is complete.
// `goOn` is asked now and then while rows are copied; when it returns false the copy stops,
// leaves the target as it was and throws Abort. Returns the number of records copied.
int copyRecordsByKey(const QString &sourcePath, const QString &keyField, const QStringList &keys,
                     const QString &targetPath, const std::function<bool()> &goOn = {});

} // namespace engine
