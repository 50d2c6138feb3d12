#include "BatchCopy.h"

#include "FieldValue.h"
#include "Query.h"
#include "QueryResult.h"
#include "SqliteConnection.h"
#include "StorageConventions.h"
#include "Table.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

#include <optional>

namespace engine {

namespace {

struct FieldPair {
    int source;
    FieldDef target;
};

QList<FieldPair> matchFields(const FieldDefs &source, const FieldDefs &target, BatchCopy::Mode mode)
{
    QList<FieldPair> pairs;
    for (int t = 0; t < target.size(); ++t) {
        if (mode == BatchCopy::Mode::Append && target.at(t).type == FieldType::AutoInc)
            continue;
        const int s = mode == BatchCopy::Mode::Create ? t : indexOfField(source, target.at(t).name);
        if (s >= 0)
            pairs.append({s, target.at(t)});
    }
    return pairs;
}

// Counts the records a copy reads (a function in its WHERE, true for every record until the
// caller's progress says stop, false for the rest).
struct CopyProgress {
    const BatchCopy::Progress *progress = nullptr;
    int total = 0;
    int read = 0;
    bool stopped = false;
};

void countFunction(sqlite3_context *context, int, sqlite3_value **)
{
    auto *counter = static_cast<CopyProgress *>(sqlite3_user_data(context));
    const bool keep = !counter->stopped;
    if (keep && (++counter->read & 1023) == 0 && counter->progress && *counter->progress
        && !(*counter->progress)(counter->read, qMax(counter->total, counter->read)))
        counter->stopped = true; // the record reported is the last one kept
    sqlite3_result_int(context, keep ? 1 : 0);
}

// The statement's select, counting the records it reads when it is one of a single table,
// sorted instead of read along a sort index that does not answer it by itself.
QString countingSelect(SqliteConnection &connection, const TranslatedStatement &statement, const QString &narrowed)
{
    if (!statement.singleTable)
        return withoutTrailingSemicolon(statement.sql);
    const TranslatedStatement::SingleTable &select = *statement.singleTable;
    const auto sql = [&](const QStringList &order) {
        QString text = QStringLiteral("SELECT ") + select.items + QStringLiteral(" FROM ") + select.from
            + QStringLiteral(" WHERE engine_zaehlen()");
        if (!narrowed.isEmpty())
            text += QStringLiteral(" AND (") + narrowed + QLatin1Char(')');
        if (!select.where.isEmpty())
            text += QStringLiteral(" AND (") + select.where + QLatin1Char(')');
        if (!order.isEmpty())
            text += QStringLiteral(" ORDER BY ") + order.join(QLatin1String(", "));
        return text;
    };
    const QString indexed = sql(select.orderTerms);
    return readsSortIndexRowByRow(connection, indexed) ? sql(unindexedOrder(select.orderTerms)) : indexed;
}

// Source columns in target order for an append, when every result column has a partner of
// the same type (and room enough) and the target counts nothing by itself; else empty.
QStringList appendColumns(const ResultColumns &result, const FieldDefs &target)
{
    QStringList columns;
    for (const FieldDef &field : target) {
        if (field.type == FieldType::AutoInc)
            return {};
    }
    for (int i = 0; i < result.names.size(); ++i) {
        const int t = indexOfField(target, result.names.at(i));
        const auto source = FieldDef::fromDeclaredType(result.names.at(i), result.types.at(i));
        if (t < 0 || !source || source->type != target.at(t).type
            || (source->type == FieldType::Text && source->size > target.at(t).size))
            return {};
        columns.append(quoteIdentifier(target.at(t).name));
    }
    return columns;
}

} // namespace

int BatchCopy::copyQuery(const QString &folder, const QString &sql, const QString &targetFolder,
                         const QString &targetFile, Mode mode, const Progress &progress, const Narrowing &narrowing)
{
    const Table target(targetFolder, targetFile);
    if (mode == Mode::Append && !target.exists())
        throw EngineError(QStringLiteral("Die Zieltabelle \"%1\" wurde nicht gefunden.").arg(targetFile));
    // A new table is written beside the old one and replaces it when complete.
    const QString path = mode == Mode::Create ? target.filePath() + QLatin1String(".teil") : target.filePath();
    if (mode == Mode::Create) {
        Table(path).remove();
        QDir().mkpath(QFileInfo(path).path());
    }
    CopyProgress counter{&progress};
    int copied = 0;
    {
        auto connection = SqliteConnection::open(path, mode == Mode::Create ? SqliteConnection::Mode::Create
                                                                            : SqliteConnection::Mode::ReadWrite);
        sqlite3 *db = connection->handle();
        // A new file is of use only once it is complete and renamed: it needs no journal. Larger
        // pages and a larger cache for the copy make fewer writes.
        if (mode == Mode::Create) {
            connection->exec(QStringLiteral("PRAGMA main.journal_mode=OFF"));
            connection->exec(QStringLiteral("PRAGMA main.page_size=16384"));
            connection->exec(QStringLiteral("PRAGMA main.cache_size=-16384"));
        }
        std::optional<TranslatedStatement> translated;
        try {
            if (mode == Mode::Append)
                checkTableAccess(*connection);
            translated = translateSql(sql, ConnectionSchemaLookup(*connection, folder));
            const TranslatedStatement &statement = *translated;
            if (statement.kind != TranslatedStatement::Kind::Select)
                throw EngineError(QStringLiteral("Nur eine SELECT-Anweisung liefert eine Ergebnismenge."));
            attachTables(*connection, folder, statement);
            sqlite3_create_function_v2(db, "engine_zaehlen", 0, SQLITE_UTF8, &counter, &countFunction, nullptr, nullptr, nullptr);
            const Narrowed narrowed = narrowing && statement.singleTable ? narrowing(*connection, *statement.singleTable)
                                                                         : Narrowed();
            if (narrowed.records >= 0) {
                counter.total = narrowed.records;
            } else if (progress && statement.singleTable) {
                // Records to read: the table's (the WHERE only narrows what is written).
                const QString table = statement.singleTable->from.section(QLatin1String(" AS "), 0, 0);
                counter.total = connection->queryValue(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
            }
            const QString select = withoutTrailingSemicolon(statement.sql);
            ResultColumns result;
            {
                const StatementScope scope(*connection, statement, false);
                result = describeResult(*connection, select);
            }
            QString insert = QStringLiteral("INSERT INTO main.%1 ").arg(QLatin1String(kDataTable));
            if (mode == Mode::Append) {
                const QStringList columns = appendColumns(result, fieldDefsOf(*connection));
                if (columns.isEmpty()) {
                    // Fields that differ: converted record by record.
                    connection.reset();
                    Query query(folder);
                    query.setSql(sql);
                    return copy(query, targetFolder, targetFile, mode, progress);
                }
                insert += QLatin1Char('(') + columns.join(QLatin1String(", ")) + QStringLiteral(") ");
            }
            // Only the target is written; the tables read stay open to other writers.
            connection->exec(QStringLiteral("BEGIN"));
            if (mode == Mode::Create) {
                QStringList columns;
                for (int i = 0; i < result.names.size(); ++i)
                    columns.append((quoteIdentifier(result.names.at(i)) + QLatin1Char(' ') + result.types.at(i)).trimmed());
                connection->exec(QStringLiteral("CREATE TABLE main.%1 (%2)").arg(QLatin1String(kDataTable), columns.join(QLatin1String(", "))));
                connection->exec(QStringLiteral("CREATE TABLE main.%1 (key TEXT PRIMARY KEY, value TEXT)").arg(QLatin1String(kMetaTable)));
            }
            {
                const StatementScope scope(*connection, statement, true, narrowed.alsoRead);
                const QString written = insert + countingSelect(*connection, statement, narrowed.condition);
                copied = connection->exec(written, {});
            }
            if (mode == Mode::Create) {
                // An expression's empty text is a blank, as a copy through the fields makes it.
                for (int i = 0; i < result.names.size(); ++i) {
                    if (result.types.at(i).isEmpty())
                        connection->exec(QStringLiteral("UPDATE main.%1 SET %2 = NULL WHERE %2 = ''")
                                             .arg(QLatin1String(kDataTable), quoteIdentifier(result.names.at(i))));
                }
                typeExpressionColumns(*connection, result.names, result.types);
            }
            connection->exec(QStringLiteral("COMMIT"));
            if (progress && !counter.stopped)
                progress(qMax(counter.total, counter.read), qMax(counter.total, counter.read));
            detachTables(*connection, statement);
        } catch (const EngineError &error) {
            if (connection && sqlite3_get_autocommit(db) == 0)
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            connection.reset();
            if (mode == Mode::Create)
                Table(path).remove();
            // SQL errors in German; a failure of the file written names that file itself.
            const int primary = error.sqliteCode() & 0xff;
            if (translated && (primary == SQLITE_ERROR || primary == SQLITE_AUTH))
                failStatement(error, folder, *translated);
            throw;
        }
    }
    if (mode == Mode::Create) {
        Table(target.filePath()).remove();
        if (!QFile::rename(path, target.filePath())) {
            Table(path).remove();
            throw EngineError(QStringLiteral("Die Tabelle \"%1\" kann nicht geschrieben werden.").arg(targetFile));
        }
    }
    return copied;
}

int BatchCopy::copy(DataSet &source, const QString &targetFolder, const QString &targetFile, Mode mode,
                    const Progress &progress)
{
    if (!source.isActive())
        source.open();
    source.checkBrowseMode();
    Table target(targetFolder, targetFile);
    const FieldDefs sourceFields = source.fieldDefs();
    if (mode == Mode::Create) {
        target.create(sourceFields);
    } else if (!target.exists()) {
        throw EngineError(QStringLiteral("Die Zieltabelle \"%1\" wurde nicht gefunden.").arg(targetFile));
    }
    auto connection = SqliteConnection::open(target.filePath());
    checkTableAccess(*connection);
    const QList<FieldPair> pairs = matchFields(sourceFields, fieldDefsOf(*connection), mode);
    QStringList columns;
    QStringList marks;
    for (const FieldPair &pair : pairs) {
        columns.append(quoteIdentifier(pair.target.name));
        marks.append(QStringLiteral("?"));
    }
    WriteTransaction transaction(*connection);
    // Auto-increment fields of an existing target go on counting from its highest value.
    QList<qint64> counters;
    if (mode == Mode::Append) {
        for (const FieldDef &field : fieldDefsOf(*connection)) {
            if (field.type != FieldType::AutoInc)
                continue;
            columns.append(quoteIdentifier(field.name));
            marks.append(QStringLiteral("?"));
            counters.append(connection->queryValue(QStringLiteral("SELECT coalesce(max(%1), 0) FROM %2")
                                                       .arg(quoteIdentifier(field.name), QLatin1String(kDataTable)))
                                .toLongLong());
        }
    }
    if (columns.isEmpty())
        return 0; // no field in common
    SqliteStatement insert(connection->handle(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                     .arg(QLatin1String(kDataTable), columns.join(QLatin1String(", ")),
                                                          marks.join(QLatin1String(", "))));
    const int total = source.recordCount();
    int count = total;
    for (int row = 0; row < total; ++row) {
        if (progress && row % 100 == 0 && row > 0 && !progress(row, total)) {
            count = row;
            break;
        }
        for (int i = 0; i < pairs.size(); ++i) {
            const QVariant value = source.valueAt(row, pairs.at(i).source);
            insert.bind(i + 1, fieldvalue::fromValue(pairs.at(i).target, value));
        }
        for (int c = 0; c < counters.size(); ++c)
            insert.bind(int(pairs.size()) + c + 1, ++counters[c]);
        insert.step();
        insert.reset();
    }
    transaction.commit();
    if (progress && count == total)
        progress(total, total);
    return count;
}

} // namespace engine
