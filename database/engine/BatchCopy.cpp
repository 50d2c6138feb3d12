#include "BatchCopy.h"

#include "FieldValue.h"
#include "SqliteConnection.h"
#include "StorageConventions.h"
#include "Table.h"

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

} // namespace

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
