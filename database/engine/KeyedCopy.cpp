#include "KeyedCopy.h"

#include "Abort.h"
#include "FieldDef.h"
#include "SqliteConnection.h"
#include "StorageConventions.h"
#include "Table.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace engine {

namespace {

int askToGoOn(void *context)
{
    const auto &goOn = *static_cast<const std::function<bool()> *>(context);
    return goOn() ? 0 : 1;
}

QString sqlText(const QString &text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// Removes a partly written file when the copy does not get through.
struct PartialFile {
    QString path;
    bool kept = false;
    ~PartialFile()
    {
        if (!kept) {
            QFile::remove(path);
            QFile::remove(path + QStringLiteral("-journal"));
        }
    }
};

} // namespace

int copyRecordsByKey(const QString &sourcePath, const QString &keyField, const QStringList &keys,
                     const QString &targetPath, const std::function<bool()> &goOn)
{
    const Table source(sourcePath);
    if (!source.exists())
        throw EngineError(QStringLiteral("Die Tabelle \"%1\" wurde nicht gefunden.").arg(source.fileName()));
    source.checkAccess();
    const FieldDefs fields = source.fieldDefs();
    const int key = indexOfField(fields, keyField);
    if (key < 0)
        throw EngineError(QStringLiteral("Die Tabelle \"%1\" hat kein Feld \"%2\".").arg(source.fileName(), keyField));

    const QString partial = targetPath + QStringLiteral(".neu");
    Table(partial).remove();
    Table(partial).create(fields);
    PartialFile guard{partial};
    int copied = 0;
    bool stopped = false;
    {
        auto connection = SqliteConnection::open(partial);
        // A new file nobody else sees yet: a failure removes it, so it needs no journal.
        connection->exec(QStringLiteral("PRAGMA journal_mode = OFF"));
        connection->exec(QStringLiteral("PRAGMA synchronous = OFF"));
        connection->exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
        connection->exec(QStringLiteral("ATTACH DATABASE %1 AS quelle").arg(sqlText(source.filePath())));
        // The source is read in key order, not in file order: a cache that holds it (64 MB)
        // reads each page once instead of again and again.
        connection->exec(QStringLiteral("PRAGMA quelle.cache_size = -65536"));
        connection->exec(QStringLiteral("CREATE TEMP TABLE schluessel (pos INTEGER PRIMARY KEY, wert TEXT)"));
        QStringList columns;
        for (const FieldDef &field : fields)
            columns.append(quoteIdentifier(field.name));
        const QString list = columns.join(QStringLiteral(", "));
        WriteTransaction transaction(*connection);
        {
            SqliteStatement insertKey(connection->handle(),
                                      QStringLiteral("INSERT INTO temp.schluessel (wert) VALUES (?)"));
            for (const QString &value : keys) {
                insertKey.bind(1, value);
                insertKey.step();
                insertKey.reset();
            }
        }
        if (goOn)
            sqlite3_progress_handler(connection->handle(), 100000, askToGoOn, const_cast<std::function<bool()> *>(&goOn));
        try {
            copied = connection->exec(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM temp.schluessel s "
                                                     "JOIN quelle.%1 q ON q.%4 = s.wert ORDER BY s.pos")
                                          .arg(QLatin1String(kDataTable), list,
                                               QStringLiteral("q.") + columns.join(QStringLiteral(", q.")),
                                               columns.at(key)),
                                      {});
        } catch (const EngineError &) {
            // An interrupt asked for by goOn is a cancel, anything else an error.
            stopped = goOn && !goOn();
            if (!stopped) {
                sqlite3_progress_handler(connection->handle(), 0, nullptr, nullptr);
                throw;
            }
        }
        sqlite3_progress_handler(connection->handle(), 0, nullptr, nullptr);
        if (!stopped) {
            transaction.commit();
            connection->exec(QStringLiteral("DETACH DATABASE quelle"));
        }
    }
    if (stopped)
        throw Abort();
    Table target(targetPath);
    if (target.exists() && !target.remove())
        throw EngineError(QStringLiteral("Die Tabelle \"%1\" kann nicht ersetzt werden.").arg(target.fileName()));
    guard.kept = QFile::rename(partial, targetPath);
    if (!guard.kept)
        throw EngineError(QStringLiteral("Die Tabelle \"%1\" kann nicht angelegt werden.").arg(QFileInfo(targetPath).fileName()));
    return copied;
}

} // namespace engine
