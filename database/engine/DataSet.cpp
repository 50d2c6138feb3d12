#include "DataSet.h"

#include "FieldValue.h"
#include "FilterExpression.h"
#include "QueryResult.h"
#include "RecordWindow.h"
#include "SqliteConnection.h"
#include "StorageConventions.h"
#include "Table.h"
#include "TableGroup.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <QLocale>
#include <QMap>
#include <QSet>
#include <array>
#include <optional>

namespace engine {

namespace {

const QString kInactiveMessage = QStringLiteral("Die Operation ist bei einer geschlossenen Datenmenge nicht zulässig.");
const QString kNotEditingMessage = QStringLiteral("Die Datenmenge ist nicht im Bearbeitungs- oder Einfügemodus.");
const QString kReadOnlyMessage = QStringLiteral("Die Datenmenge kann nicht geändert werden, sie ist schreibgeschützt.");
const QString kEmptyMessage = QStringLiteral("Die Operation ist bei einer leeren Datenmenge nicht zulässig.");
const QString kVanishedMessage = QStringLiteral("Der Datensatz wurde von einem anderen Benutzer gelöscht.");
constexpr int kPeekCacheRows = 256;
// Records read per statement: each statement outside a transaction takes and drops the file's
// read lock, which costs far more than the read itself.
constexpr int kReadWindow = 256;
constexpr int kMissesBeforeAllFields = 3;

QStringList splitFields(const QString &list)
{
    QStringList names;
    for (const QString &part : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!part.trimmed().isEmpty())
            names.append(part.trimmed());
    }
    return names;
}

} // namespace

class DataSet::Private
{
public:
    explicit Private(DataSet *owner) : q(owner) {}

    DataSet *q;
    QString folder;
    QString fileName;
    bool exclusive = false;
    bool readOnly = false;

    std::shared_ptr<SqliteConnection> connection;
    FieldDefs fields;
    QStringList orderColumns;
    // A result view (Query): its columns that are no fields, and its own order.
    QStringList hiddenColumns;
    QStringList resultOrder;
    bool resultFiltered = false; // the view has a condition of its own
    QList<qint64> keys;
    mutable QVector<std::pair<qint64, int>> positions; // rowid and position, sorted by rowid
    mutable bool positionsValid = false;
    int pos = -1;
    bool eof = true;
    bool bof = true;
    DataSetState state = DataSetState::Inactive;

    // The records around the cursor, read on demand: only the columns asked for so far.
    mutable RecordWindow window;
    mutable QVector<int> windowSlot; // field index -> slot in the window's rows, -1 until asked for
    mutable int missPosition = -1;   // record at which the window lacked fields asked for
    mutable int misses = 0;
    mutable std::unique_ptr<SqliteStatement> fullRowStatement;
    mutable std::unique_ptr<SqliteStatement> orderStatement;
    mutable QHash<QString, int> fieldLookup;
    mutable std::array<std::pair<QString, int>, 4> recentFields{{{QString(), -1}, {QString(), -1}, {QString(), -1}, {QString(), -1}}};
    mutable unsigned nextRecent = 0;
    mutable QHash<qint64, QVector<QVariant>> peekCache;
    mutable QList<qint64> peekOrder;

    QVector<QVariant> buffer;
    QVector<bool> changed;
    bool modified = false;
    int savedPos = -1;

    std::optional<FilterExpression> filter;
    bool filtered = false;
    QString indexFields;

    QString uniqueField;
    std::function<QString()> nextUnique;
    QStringList uniqueSharedWith;
    QSet<QString> sharedIndexed; // shared files whose unique field has its index
    bool uniqueIndexChecked = false;

    // While joined to a group: its connection and this file's schema in it, the data set's
    // own connection kept aside, and whether records were read or written in the group.
    TableGroup *group = nullptr;
    QString groupTable;
    std::shared_ptr<SqliteConnection> ownConnection;
    bool readInGroup = false;

    DataSet *master = nullptr;
    QString masterField;
    QString detailField;
    bool following = true;
    QVariant masterValue; // stored form, in the detail field's type
    QList<DataSet *> details;

    QMap<int, Listener> listeners;
    int nextListenerId = 1;

    // Helpers -------------------------------------------------------------------------------
    // The data table as the statements name it: within a group, qualified by the file's schema.
    QString dataTable() const { return group ? groupTable : QLatin1String(kDataTable); }

    void fire(const Handler &handler)
    {
        if (handler)
            handler(*q);
    }

    void notify(Change change)
    {
        const auto copy = listeners;
        for (const Listener &listener : copy)
            listener(*q, change);
        if (change != Change::StateChanged) {
            const auto followers = details;
            for (DataSet *detail : followers)
                detail->d->masterMoved(change != Change::CurrentMoved);
        }
    }

    void checkActive() const
    {
        if (state == DataSetState::Inactive)
            throw EngineError(kInactiveMessage);
    }

    void checkWritable() const
    {
        checkActive();
        if (readOnly)
            throw EngineError(kReadOnlyMessage);
    }

    bool editing() const { return state == DataSetState::Edit || state == DataSetState::Insert; }

    int fieldIndex(const QString &name) const
    {
        // A loop over the records asks for the same few fields again and again.
        for (const auto &[recentName, recentIndex] : recentFields) {
            if (recentIndex >= 0 && recentName == name)
                return recentIndex;
        }
        auto known = fieldLookup.constFind(name);
        if (known != fieldLookup.constEnd()) {
            recentFields[nextRecent++ % recentFields.size()] = {name, *known};
            return *known;
        }
        const int index = indexOfField(fields, name);
        if (index < 0)
            throw EngineError(QStringLiteral("Feld \"%1\" nicht gefunden.").arg(name));
        fieldLookup.insert(name, index);
        return index;
    }

    qint64 currentRowid() const { return pos >= 0 && pos < keys.size() ? keys.at(pos) : -1; }

    // Keys in table order (most lists, a table filled in key order) are searched directly;
    // otherwise through their sorted copy with positions, made when first needed.
    int positionOf(qint64 rowid) const
    {
        const auto near = std::lower_bound(keys.cbegin(), keys.cend(), rowid);
        if (near != keys.cend() && *near == rowid)
            return int(near - keys.cbegin());
        if (!positionsValid) {
            positions.resize(keys.size());
            for (int i = 0; i < keys.size(); ++i)
                positions[i] = {keys.at(i), i};
            std::sort(positions.begin(), positions.end());
            positionsValid = true;
        }
        const auto found = std::lower_bound(positions.cbegin(), positions.cend(), std::pair<qint64, int>(rowid, -1));
        return found != positions.cend() && found->first == rowid ? found->second : -1;
    }

    void keysChanged()
    {
        positionsValid = false;
        positions.clear();
        window.clear();
        peekCache.clear();
        peekOrder.clear();
    }

    void resetStatements()
    {
        window.release();
        fullRowStatement.reset();
        orderStatement.reset();
    }

    // Which records the data set shows: master link and filter.
    QString condition(QVariantList &values) const
    {
        QStringList parts;
        if (master) {
            if (masterValue.isNull()) {
                parts.append(QStringLiteral("0"));
            } else {
                parts.append(quoteIdentifier(fields.at(fieldIndex(detailField)).name) + QLatin1String(" = ?"));
                values.append(masterValue);
            }
        }
        if (filtered && filter && !filter->isEmpty())
            parts.append(filter->toSql(fields, values));
        return parts.isEmpty() ? QStringLiteral("1") : parts.join(QLatin1String(" AND "));
    }

    bool ordersByResult() const { return indexFields.isEmpty() && !resultOrder.isEmpty(); }

    QString orderBy(bool unindexed = false) const
    {
        QStringList columns;
        if (ordersByResult()) {
            // Ties in the order of the records; descending with a descending order, so that
            // a sort index read backwards serves the whole order.
            columns = unindexed ? unindexedOrder(resultOrder) : resultOrder;
            columns.append(resultOrder.constLast().endsWith(QLatin1String(" DESC")) ? QStringLiteral("rowid DESC")
                                                                                   : QStringLiteral("rowid"));
            return columns.join(QLatin1String(", "));
        }
        for (const QString &column : orderColumns)
            columns.append(quoteIdentifier(column));
        columns.append(QStringLiteral("rowid"));
        return columns.join(QLatin1String(", "));
    }

    void computeOrder()
    {
        orderColumns.clear();
        const QStringList names = indexFields.isEmpty() ? primaryKeyOf(*connection) : splitFields(indexFields);
        for (const QString &name : names)
            orderColumns.append(fields.at(fieldIndex(name)).name);
        orderStatement.reset();
        // Windows are read along an order of plain columns; a result's own order (sort keys,
        // either direction) is read record by record.
        window.setSource(connection.get(), orderColumns, !ordersByResult());
        windowSlot.fill(-1, fields.size());
    }

    void loadKeys()
    {
        QVariantList values;
        const QString where = condition(values);
        const QString keysSql = QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY %3");
        QString sql = keysSql.arg(dataTable(), where, orderBy());
        // A sort index gives the keys alone without touching the table; with a condition to
        // test on every record a sort is quicker.
        if (ordersByResult() && (resultFiltered || where != QLatin1String("1"))
            && readsSortIndexRowByRow(*connection, sql, values))
            sql = keysSql.arg(dataTable(), where, orderBy(true));
        SqliteStatement select(connection->handle(), sql);
        select.bindAll(values);
        QList<qint64> fresh;
        while (select.step())
            fresh.append(select.columnInt64(0));
        keys = std::move(fresh);
        keysChanged();
        readInGroup = readInGroup || group;
    }

    void placeAt(int newPos)
    {
        pos = keys.isEmpty() ? -1 : qBound(0, newPos, int(keys.size()) - 1);
    }

    // Reading -------------------------------------------------------------------------------
    QVariant stored(int index) const
    {
        if (editing())
            return buffer.at(index);
        if (pos < 0)
            return {};
        return window.value(pos, heldSlot(index));
    }

    // The stored text of a field of the current record when it is one, without boxing it.
    const QString *storedText(int index) const
    {
        if (editing()) {
            const QVariant &value = buffer.at(index);
            return value.metaType().id() == QMetaType::QString ? static_cast<const QString *>(value.constData()) : nullptr;
        }
        return pos < 0 ? nullptr : window.text(pos, heldSlot(index));
    }

    // Slot of a field in the window, with the window around the current record read.
    int heldSlot(int index) const
    {
        int &slot = windowSlot[index];
        if (slot < 0) {
            // A field the window lacks for the record in hand: after a few of these the caller
            // reads whole records, and the window takes every field at once instead of being
            // read again for each.
            if (window.holds(pos)) {
                misses = missPosition == pos ? misses + 1 : 1;
                missPosition = pos;
            }
            if (misses >= kMissesBeforeAllFields && missPosition == pos) {
                for (int i = 0; i < fields.size(); ++i) {
                    if (windowSlot[i] < 0)
                        windowSlot[i] = window.slotOf(fields.at(i).name);
                }
            } else {
                slot = window.slotOf(fields.at(index).name);
            }
        }
        if (!window.holds(pos)) {
            QVariantList values;
            const QString where = condition(values);
            window.read(keys, pos, where, values);
        }
        return slot;
    }

    std::optional<QVector<QVariant>> fetchFull(qint64 rowid) const
    {
        if (!fullRowStatement) {
            QStringList columns;
            for (const FieldDef &field : fields)
                columns.append(quoteIdentifier(field.name));
            fullRowStatement = std::make_unique<SqliteStatement>(
                connection->handle(), QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(columns.join(QLatin1String(", ")), dataTable()));
        }
        fullRowStatement->bind(1, rowid);
        std::optional<QVector<QVariant>> row;
        if (fullRowStatement->step()) {
            QVector<QVariant> values(fields.size());
            for (int i = 0; i < fields.size(); ++i)
                values[i] = fullRowStatement->column(i);
            row = std::move(values);
        }
        fullRowStatement->reset();
        return row;
    }

    QVariant peek(int row, int index) const
    {
        if (row < 0 || row >= keys.size() || index < 0 || index >= fields.size())
            return {};
        if (editing() && state == DataSetState::Edit && row == pos)
            return buffer.at(index);
        const qint64 rowid = keys.at(row);
        auto cached = peekCache.constFind(rowid);
        if (cached == peekCache.constEnd()) {
            if (peekOrder.size() >= kPeekCacheRows)
                peekCache.remove(peekOrder.takeFirst());
            cached = peekCache.insert(rowid, fetchFull(rowid).value_or(QVector<QVariant>(fields.size())));
            peekOrder.append(rowid);
        }
        return cached->at(index);
    }

    QVector<QVariant> orderValues(qint64 rowid) const
    {
        if (!orderStatement) {
            QStringList columns;
            for (const QString &column : orderColumns)
                columns.append(quoteIdentifier(column));
            orderStatement = std::make_unique<SqliteStatement>(
                connection->handle(), QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(columns.join(QLatin1String(", ")), dataTable()));
        }
        orderStatement->bind(1, rowid);
        QVector<QVariant> values(orderColumns.size());
        if (orderStatement->step()) {
            for (int i = 0; i < orderColumns.size(); ++i)
                values[i] = orderStatement->column(i);
        }
        orderStatement->reset();
        return values;
    }

    bool comesBefore(qint64 rowid, const QVector<QVariant> &values, qint64 otherRowid, const QVector<QVariant> &otherValues) const
    {
        for (int i = 0; i < values.size(); ++i) {
            const int order = fieldvalue::compareStored(values.at(i), otherValues.at(i));
            if (order != 0)
                return order < 0;
        }
        return rowid < otherRowid;
    }

    bool matchesCondition(qint64 rowid) const
    {
        QVariantList values;
        const QString where = condition(values);
        if (where == QLatin1String("1"))
            return true;
        values.prepend(rowid);
        return connection->queryValue(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ? AND (%2)").arg(dataTable(), where), values).isValid();
    }

    // Puts a posted record where the order says; a record the filter no longer shows leaves.
    void placeRecord(qint64 rowid, int fallbackPos)
    {
        const int old = keys.indexOf(rowid);
        if (old >= 0) {
            keys.removeAt(old);
            fallbackPos = old;
        }
        keysChanged();
        if (!matchesCondition(rowid)) {
            placeAt(fallbackPos);
            return;
        }
        const QVector<QVariant> values = orderColumns.isEmpty() ? QVector<QVariant>() : orderValues(rowid);
        int low = 0;
        int high = int(keys.size());
        while (low < high) {
            const int mid = (low + high) / 2;
            const qint64 other = keys.at(mid);
            const QVector<QVariant> otherValues = orderColumns.isEmpty() ? QVector<QVariant>() : orderValues(other);
            if (comesBefore(other, otherValues, rowid, values))
                low = mid + 1;
            else
                high = mid;
        }
        keys.insert(low, rowid);
        keysChanged();
        placeAt(low);
    }

    // Writing -------------------------------------------------------------------------------
    void setStored(int index, const QVariant &value)
    {
        if (!editing())
            throw EngineError(kNotEditingMessage);
        buffer[index] = value;
        changed[index] = true;
        modified = true;
        for (DataSet *detail : std::as_const(details)) {
            if (detail->d->masterField.compare(fields.at(index).name, Qt::CaseInsensitive) == 0)
                detail->d->masterMoved(false);
        }
    }

    // Lookups of the unique field need an index; a table whose key does not start with it
    // gets one (written once; a read-only or locked file just goes without).
    void ensureUniqueIndex()
    {
        if (uniqueIndexChecked)
            return;
        uniqueIndexChecked = true;
        ensureIndex(*connection, QStringLiteral("main"), fields.at(fieldIndex(uniqueField)).name);
    }

    static void ensureIndex(SqliteConnection &db, const QString &schema, const QString &name)
    {
        const QString table = QLatin1String(kDataTable);
        SqliteStatement indexes(db.handle(), QStringLiteral("PRAGMA %1.index_list(%2)").arg(schema, table));
        QStringList names;
        while (indexes.step())
            names.append(indexes.column(1).toString());
        indexes.reset();
        for (const QString &index : std::as_const(names)) {
            SqliteStatement info(db.handle(), QStringLiteral("PRAGMA %1.index_info(%2)").arg(schema, quoteIdentifier(index)));
            if (info.step() && info.column(2).toString().compare(name, Qt::CaseInsensitive) == 0)
                return;
        }
        try {
            db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1.%2 ON %3 (%4)")
                        .arg(schema, quoteIdentifier(QStringLiteral("daten_") + name), table, quoteIdentifier(name)));
        } catch (const EngineError &) {
        }
    }

    // The tables whose unique field the value must not repeat: this one, and the files it
    // shares the field with as the group names them.
    QStringList uniqueTables() const
    {
        QStringList tables{dataTable()};
        for (const QString &path : uniqueSharedWith) {
            const QString schema = group ? group->schemaOf(path) : QString();
            if (schema.isEmpty())
                throw EngineError(QStringLiteral("Die Tabelle \"%1\" ist an der Änderung nicht beteiligt; die Kennung "
                                                 "kann nicht geprüft werden.")
                                      .arg(QFileInfo(path).fileName()));
            tables.append(schema + QLatin1Char('.') + QLatin1String(kDataTable));
        }
        return tables;
    }

    // Inside the insert's transaction: steps the unique field on while its value is taken.
    void claimUniqueValue()
    {
        if (uniqueField.isEmpty() || !nextUnique)
            return;
        const int index = fieldIndex(uniqueField);
        const QString column = quoteIdentifier(fields.at(index).name);
        QStringList lookups;
        const QStringList tables = uniqueTables();
        for (int i = 0; i < tables.size(); ++i) {
            if (i > 0 && !sharedIndexed.contains(uniqueSharedWith.at(i - 1))) {
                ensureIndex(*connection, tables.at(i).section(QLatin1Char('.'), 0, 0), fields.at(index).name);
                sharedIndexed.insert(uniqueSharedWith.at(i - 1));
            }
            lookups.append(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?1").arg(tables.at(i), column));
        }
        const QString sql = lookups.join(QLatin1String(" UNION ALL ")) + QLatin1String(" LIMIT 1");
        for (int attempt = 0; attempt < 10000; ++attempt) {
            if (buffer.at(index).isNull() || !connection->queryValue(sql, {buffer.at(index)}).isValid())
                return;
            buffer[index] = fieldvalue::fromText(fields.at(index), nextUnique());
        }
        throw EngineError(QStringLiteral("Für das Feld \"%1\" ist kein freier Wert zu finden.").arg(fields.at(index).name));
    }

    // An insert whose value must be unique across files but that takes part in no group:
    // a group of its own holds them while it checks and writes.
    qint64 writeInOwnGroup()
    {
        TableGroup own(q->filePath());
        int n = 0;
        for (const QString &path : std::as_const(uniqueSharedWith)) {
            if (own.schemaOf(path).isEmpty())
                own.attach(QStringLiteral("s%1").arg(++n), path);
        }
        own.join(*q);
        own.begin();
        const qint64 rowid = writeRecord();
        own.commit();
        return rowid;
    }

    // Joining and leaving a group --------------------------------------------------------------
    void joinGroup(TableGroup *newGroup, std::shared_ptr<SqliteConnection> shared, const QString &schema)
    {
        if (!uniqueField.isEmpty() && !newGroup->hasBegun())
            ensureUniqueIndex(); // later, the group's lock would keep the own connection out
        ownConnection = std::move(connection);
        connection = std::move(shared);
        group = newGroup;
        groupTable = schema + QLatin1Char('.') + QLatin1String(kDataTable);
        readInGroup = false;
        sourceChanged();
    }

    void leaveGroup()
    {
        connection = std::move(ownConnection);
        group = nullptr;
        sourceChanged();
    }

    // The records read so far are the same through either connection; only the statements,
    // prepared on one of them, go.
    void sourceChanged()
    {
        fullRowStatement.reset();
        orderStatement.reset();
        window.setConnection(connection.get(), dataTable());
    }

    // After a group rolled back: what the data set read or wrote in it is gone.
    void reread()
    {
        if (state == DataSetState::Inactive)
            return;
        if (!readInGroup) {
            keysChanged(); // records read in the group may show what another one wrote there
            return;
        }
        readInGroup = false;
        const qint64 rowid = currentRowid();
        const int oldPos = pos;
        loadKeys();
        const int found = positionOf(rowid);
        placeAt(found >= 0 ? found : oldPos);
        eof = bof = keys.isEmpty();
        notify(Change::Reset);
    }

    qint64 writeRecord()
    {
        const bool insert = state == DataSetState::Insert;
        if (insert && nextUnique && !uniqueSharedWith.isEmpty() && !group)
            return writeInOwnGroup();
        if (insert && !uniqueField.isEmpty() && !group)
            ensureUniqueIndex();
        std::optional<WriteTransaction> transaction;
        if (group)
            group->beginWrite();
        else
            transaction.emplace(*connection);
        qint64 rowid = currentRowid();
        QList<int> assigned;
        try {
            if (state == DataSetState::Insert) {
                claimUniqueValue();
                QStringList columns;
                QStringList marks;
                QVariantList values;
                for (int i = 0; i < fields.size(); ++i) {
                    if (fields.at(i).type == FieldType::AutoInc && buffer.at(i).isNull()) {
                        const QString column = quoteIdentifier(fields.at(i).name);
                        buffer[i] = connection->queryValue(QStringLiteral("SELECT coalesce(max(%1), 0) + 1 FROM %2").arg(column, dataTable()));
                        assigned.append(i);
                    }
                    if (buffer.at(i).isNull())
                        continue;
                    columns.append(quoteIdentifier(fields.at(i).name));
                    marks.append(QStringLiteral("?"));
                    values.append(buffer.at(i));
                }
                if (columns.isEmpty())
                    connection->exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(dataTable()));
                else
                    connection->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                         .arg(dataTable(), columns.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
                                     values);
                rowid = connection->lastInsertRowId();
            } else {
                QStringList assignments;
                QVariantList values;
                for (int i = 0; i < fields.size(); ++i) {
                    if (!changed.at(i))
                        continue;
                    assignments.append(quoteIdentifier(fields.at(i).name) + QLatin1String(" = ?"));
                    values.append(buffer.at(i));
                }
                values.append(rowid);
                const QString set = assignments.isEmpty() ? QStringLiteral("rowid = rowid") : assignments.join(QLatin1String(", "));
                if (connection->exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(dataTable(), set), values) == 0)
                    throw EngineError(kVanishedMessage);
            }
            if (transaction)
                transaction->commit();
        } catch (const EngineError &error) {
            for (int i : std::as_const(assigned))
                buffer[i] = QVariant();
            if (group)
                throw group->abandon(error, q->filePath());
            throw;
        } catch (...) {
            for (int i : std::as_const(assigned))
                buffer[i] = QVariant();
            throw;
        }
        readInGroup = readInGroup || group;
        return rowid;
    }

    [[noreturn]] void failed(const ErrorHandler &handler, const EngineError &error, bool cancelPending)
    {
        const ErrorAction action = handler ? handler(*q, error) : ErrorAction::Fail;
        if (action == ErrorAction::Abort) {
            if (cancelPending && editing())
                q->cancel();
            throw Abort{};
        }
        throw error;
    }

    void discardEdit()
    {
        const bool wasInsert = state == DataSetState::Insert;
        state = DataSetState::Browse;
        buffer.clear();
        changed.clear();
        modified = false;
        if (wasInsert)
            placeAt(savedPos);
    }

    // Master-detail -------------------------------------------------------------------------
    QVariant currentMasterValue() const
    {
        if (!master || !master->isActive() || (master->isEmpty() && !master->isEditing()))
            return {};
        const FieldDef &target = fields.at(fieldIndex(detailField));
        return fieldvalue::fromValue(target, master->value(masterField));
    }

    void masterMoved(bool force)
    {
        if (state == DataSetState::Inactive || !following)
            return;
        const QVariant value = currentMasterValue();
        if (!force && value == masterValue && value.isNull() == masterValue.isNull())
            return;
        q->checkBrowseMode();
        fire(q->beforeScroll);
        masterValue = value;
        loadKeys();
        placeAt(0);
        bof = true;
        eof = keys.isEmpty();
        notify(Change::Reset);
        fire(q->afterScroll);
    }

    void detachFromMaster()
    {
        if (master)
            master->d->details.removeAll(q);
        master = nullptr;
    }
};

// Construction and source ---------------------------------------------------------------------

DataSet::DataSet() : d(std::make_unique<Private>(this)) {}

DataSet::DataSet(const QString &folder, const QString &fileName) : DataSet() { setTable(folder, fileName); }

DataSet::~DataSet()
{
    if (d->group)
        d->group->forget(this);
    for (DataSet *detail : std::as_const(d->details))
        detail->d->master = nullptr;
    d->detachFromMaster();
    d->resetStatements();
}

void DataSet::setTable(const QString &folder, const QString &fileName)
{
    if (isActive())
        close();
    d->folder = folder;
    d->fileName = fileName;
}

QString DataSet::folder() const { return d->folder; }
QString DataSet::tableName() const { return d->fileName; }
QString DataSet::filePath() const { return resolveTableFile(d->folder, d->fileName); }
void DataSet::setExclusive(bool exclusive) { d->exclusive = exclusive; }
bool DataSet::isExclusive() const { return d->exclusive; }
void DataSet::setReadOnly(bool readOnly) { d->readOnly = readOnly; }
bool DataSet::isReadOnly() const { return d->readOnly; }

std::shared_ptr<SqliteConnection> DataSet::openConnection()
{
    auto connection = SqliteConnection::open(filePath(), d->readOnly ? SqliteConnection::Mode::ReadOnly
                                                                     : SqliteConnection::Mode::ReadWrite);
    checkTableAccess(*connection);
    return connection;
}

void DataSet::open()
{
    if (isActive())
        return;
    d->fire(beforeOpen);
    try {
        d->connection = openConnection();
        d->fields = fieldDefsOf(*d->connection);
        d->fields.removeIf([this](const FieldDef &field) {
            return d->hiddenColumns.contains(field.name, Qt::CaseInsensitive);
        });
        if (d->exclusive)
            d->connection->lockExclusively();
        d->computeOrder();
        d->fieldLookup.clear();
        d->recentFields.fill({QString(), -1});
        d->uniqueIndexChecked = false;
        d->masterValue = d->currentMasterValue();
        d->state = DataSetState::Browse;
        d->loadKeys();
    } catch (...) {
        d->state = DataSetState::Inactive;
        d->resetStatements();
        d->connection.reset();
        d->fields.clear();
        d->keys.clear();
        throw;
    }
    d->placeAt(0);
    d->bof = true;
    d->eof = d->keys.isEmpty();
    d->notify(Change::Opened);
    d->fire(afterOpen);
    if (!d->keys.isEmpty())
        d->fire(afterScroll);
}

void DataSet::close()
{
    if (!isActive())
        return;
    d->fire(beforeClose);
    if (d->group) {
        d->group->forget(this);
        d->leaveGroup();
    }
    d->state = DataSetState::Inactive;
    d->buffer.clear();
    d->modified = false;
    d->resetStatements();
    d->connection.reset();
    d->keys.clear();
    d->keysChanged();
    d->pos = -1;
    d->eof = d->bof = true;
    afterConnectionClosed();
    d->notify(Change::Closed);
    d->fire(afterClose);
}

void DataSet::setResultLayout(const QStringList &hiddenColumns, const QStringList &orderTerms, bool filtered)
{
    d->hiddenColumns = hiddenColumns;
    d->resultOrder = orderTerms;
    d->resultFiltered = filtered;
}

void DataSet::setActive(bool active) { active ? open() : close(); }
bool DataSet::isActive() const { return d->state != DataSetState::Inactive; }

void DataSet::refresh()
{
    d->checkActive();
    checkBrowseMode();
    const qint64 rowid = d->currentRowid();
    const int oldPos = d->pos;
    d->loadKeys();
    const int found = d->positionOf(rowid);
    d->placeAt(found >= 0 ? found : oldPos);
    d->eof = d->bof = d->keys.isEmpty();
    d->notify(Change::Reset);
}

// Navigation ---------------------------------------------------------------------------------

void DataSet::first()
{
    d->checkActive();
    checkBrowseMode();
    d->fire(beforeScroll);
    d->placeAt(0);
    d->bof = true;
    d->eof = d->keys.isEmpty();
    d->notify(Change::CurrentMoved);
    d->fire(afterScroll);
}

void DataSet::last()
{
    d->checkActive();
    checkBrowseMode();
    d->fire(beforeScroll);
    d->placeAt(int(d->keys.size()) - 1);
    d->eof = true;
    d->bof = d->keys.isEmpty();
    d->notify(Change::CurrentMoved);
    d->fire(afterScroll);
}

void DataSet::next() { moveBy(1); }
void DataSet::prior() { moveBy(-1); }

int DataSet::moveBy(int distance)
{
    d->checkActive();
    checkBrowseMode();
    d->fire(beforeScroll);
    if (distance == 0 || (distance > 0 && d->eof) || (distance < 0 && d->bof))
        return 0;
    const int count = int(d->keys.size());
    const int from = d->pos;
    const qint64 target = qint64(from) + distance;
    d->eof = d->bof = false;
    if (target >= count) {
        d->eof = true;
        d->placeAt(count - 1);
    } else if (target < 0) {
        d->bof = true;
        d->placeAt(0);
    } else {
        d->placeAt(int(target));
    }
    if (count == 0)
        d->eof = d->bof = true;
    d->notify(Change::CurrentMoved);
    d->fire(afterScroll);
    return d->pos - from;
}

void DataSet::setRecordNumber(int number)
{
    d->checkActive();
    if (d->keys.isEmpty())
        return;
    moveBy(qBound(1, number, int(d->keys.size())) - recordNumber());
}

bool DataSet::eof() const { return d->eof; }
bool DataSet::bof() const { return d->bof; }
bool DataSet::isEmpty() const { return d->keys.isEmpty(); }

int DataSet::recordNumber() const
{
    if (d->state == DataSetState::Insert || d->pos < 0)
        return 0;
    return d->pos + 1;
}

int DataSet::recordCount() const { return int(d->keys.size()); }

bool DataSet::locate(const QString &fields, const QVariantList &values, LocateOptions options)
{
    d->checkActive();
    const QStringList names = splitFields(fields);
    if (names.isEmpty() || names.size() != values.size())
        throw EngineError(QStringLiteral("Die Suche braucht zu jedem Feld einen Wert."));
    QStringList parts;
    QVariantList binds;
    for (int i = 0; i < names.size(); ++i) {
        const FieldDef &field = d->fields.at(d->fieldIndex(names.at(i)));
        const QString column = quoteIdentifier(field.name);
        const QVariant &value = values.at(i);
        if (field.isText()) {
            QString text = value.isNull() ? QString() : value.toString();
            if (text.isEmpty()) {
                parts.append(column + QLatin1String(" IS NULL"));
                continue;
            }
            QString expression = column;
            if (options.caseInsensitive) {
                expression = QStringLiteral("engine_fold(%1)").arg(column);
                text = text.toLower();
            }
            if (options.partialKey)
                parts.append(QStringLiteral("substr(%1, 1, %2) = ?").arg(expression).arg(text.size()));
            else
                parts.append(expression + QLatin1String(" = ?"));
            binds.append(text);
        } else {
            const QVariant stored = fieldvalue::fromValue(field, value);
            if (stored.isNull()) {
                parts.append(column + QLatin1String(" IS NULL"));
            } else {
                parts.append(column + QLatin1String(" = ?"));
                binds.append(stored);
            }
        }
    }
    checkBrowseMode();
    d->fire(beforeScroll);
    SqliteStatement select(d->connection->handle(), QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY %3")
                                                        .arg(d->dataTable(), parts.join(QLatin1String(" AND ")), d->orderBy()));
    select.bindAll(binds);
    int found = -1;
    while (found < 0 && select.step())
        found = d->positionOf(select.columnInt64(0));
    select.reset();
    if (found < 0)
        return false;
    d->placeAt(found);
    d->eof = d->bof = false;
    d->notify(Change::CurrentMoved);
    d->fire(afterScroll);
    return true;
}

bool DataSet::locate(const QString &field, const QVariant &value, LocateOptions options)
{
    return locate(field, QVariantList{value}, options);
}

// Fields -------------------------------------------------------------------------------------

FieldDefs DataSet::fieldDefs() const { return d->fields; }

QStringList DataSet::fieldNames() const
{
    QStringList names;
    for (const FieldDef &field : d->fields)
        names.append(field.name);
    return names;
}

int DataSet::fieldCount() const { return int(d->fields.size()); }
bool DataSet::hasField(const QString &name) const { return indexOfField(d->fields, name) >= 0; }
FieldDef DataSet::fieldDef(const QString &name) const { return d->fields.at(d->fieldIndex(name)); }

QString DataSet::asString(const QString &field) const
{
    d->checkActive();
    const int index = d->fieldIndex(field);
    const FieldDef &def = d->fields.at(index);
    if (def.isText()) {
        const QString *text = d->storedText(index);
        if (text)
            return *text;
    }
    return fieldvalue::toText(def, d->stored(index));
}

qint64 DataSet::asInteger(const QString &field) const
{
    d->checkActive();
    const int index = d->fieldIndex(field);
    const QVariant value = fieldvalue::toValue(d->fields.at(index), d->stored(index));
    if (value.metaType().id() == QMetaType::QString)
        return value.toString().trimmed().toLongLong();
    return value.toLongLong();
}

double DataSet::asFloat(const QString &field) const
{
    d->checkActive();
    const int index = d->fieldIndex(field);
    const QVariant value = fieldvalue::toValue(d->fields.at(index), d->stored(index));
    if (value.metaType().id() == QMetaType::QString) {
        bool ok = false;
        const double number = QLocale(QLocale::German, QLocale::Germany).toDouble(value.toString().trimmed(), &ok);
        return ok ? number : value.toString().trimmed().toDouble();
    }
    return value.toDouble();
}

bool DataSet::asBoolean(const QString &field) const
{
    d->checkActive();
    const int index = d->fieldIndex(field);
    const FieldDef &def = d->fields.at(index);
    const QVariant value = fieldvalue::toValue(def, d->stored(index));
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString().trimmed().toLower();
        return text == QLatin1String("true") || text == QLatin1String("j") || text == QLatin1String("ja")
               || text == QLatin1String("1") || text == QLatin1String("t");
    }
    return value.toBool();
}

QDateTime DataSet::asDateTime(const QString &field) const
{
    d->checkActive();
    const int index = d->fieldIndex(field);
    const FieldDef &def = d->fields.at(index);
    const QVariant value = fieldvalue::toValue(def, d->stored(index));
    if (value.metaType().id() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    if (value.metaType().id() == QMetaType::QTime)
        return QDateTime(QDate(1899, 12, 30), value.toTime());
    if (value.metaType().id() == QMetaType::QString) {
        try {
            const FieldDef asTimestamp(def.name, FieldType::Timestamp);
            return fieldvalue::toValue(asTimestamp, fieldvalue::fromText(asTimestamp, value.toString())).toDateTime();
        } catch (const EngineError &) {
            return {};
        }
    }
    return value.toDateTime();
}

QVariant DataSet::value(const QString &field) const
{
    d->checkActive();
    const int index = d->fieldIndex(field);
    return fieldvalue::toValue(d->fields.at(index), d->stored(index));
}

bool DataSet::isNull(const QString &field) const
{
    d->checkActive();
    return d->stored(d->fieldIndex(field)).isNull();
}

void DataSet::setString(const QString &field, const QString &text)
{
    d->checkActive();
    const int index = d->fieldIndex(field);
    d->setStored(index, fieldvalue::fromText(d->fields.at(index), text));
}

void DataSet::setInteger(const QString &field, qint64 number) { setValue(field, QVariant(number)); }
void DataSet::setFloat(const QString &field, double number) { setValue(field, QVariant(number)); }
void DataSet::setBoolean(const QString &field, bool flag) { setValue(field, QVariant(flag)); }
void DataSet::setDateTime(const QString &field, const QDateTime &moment) { setValue(field, moment.isValid() ? QVariant(moment) : QVariant()); }

void DataSet::setValue(const QString &field, const QVariant &value)
{
    d->checkActive();
    const int index = d->fieldIndex(field);
    d->setStored(index, fieldvalue::fromValue(d->fields.at(index), value));
}

void DataSet::setNull(const QString &field)
{
    d->checkActive();
    d->setStored(d->fieldIndex(field), QVariant());
}

QVariant DataSet::valueAt(int row, int fieldIndex) const
{
    if (!isActive() || fieldIndex < 0 || fieldIndex >= d->fields.size())
        return {};
    return fieldvalue::toValue(d->fields.at(fieldIndex), d->peek(row, fieldIndex));
}

QString DataSet::stringAt(int row, int fieldIndex) const
{
    if (!isActive() || fieldIndex < 0 || fieldIndex >= d->fields.size())
        return {};
    return fieldvalue::toText(d->fields.at(fieldIndex), d->peek(row, fieldIndex));
}

// Editing ------------------------------------------------------------------------------------

void DataSet::append()
{
    d->checkWritable();
    checkBrowseMode();
    d->fire(beforeInsert);
    d->fire(beforeScroll);
    d->savedPos = d->pos;
    d->buffer = QVector<QVariant>(d->fields.size());
    d->changed = QVector<bool>(d->fields.size(), false);
    if (d->master)
        d->buffer[d->fieldIndex(d->detailField)] = d->masterValue;
    d->modified = false;
    d->state = DataSetState::Insert;
    d->eof = d->bof = false;
    d->fire(afterInsert);
    d->notify(Change::CurrentMoved);
    d->fire(afterScroll);
}

void DataSet::insert() { append(); }

void DataSet::edit()
{
    d->checkWritable();
    if (d->editing())
        return;
    if (d->keys.isEmpty()) {
        append();
        return;
    }
    d->fire(beforeEdit);
    const auto row = d->fetchFull(d->currentRowid());
    if (!row)
        d->failed(onEditError, EngineError(kVanishedMessage), false);
    d->buffer = *row;
    d->changed = QVector<bool>(d->fields.size(), false);
    d->modified = false;
    d->state = DataSetState::Edit;
    d->notify(Change::StateChanged);
    d->fire(afterEdit);
}

void DataSet::post()
{
    d->checkActive();
    if (!d->editing())
        return;
    if (aroundPost) {
        const auto around = aroundPost; // the handler may replace itself meanwhile
        around(*this, [this] { postEditing(); });
        return;
    }
    postEditing();
}

void DataSet::postEditing()
{
    d->checkActive();
    if (!d->editing())
        return;
    d->fire(beforePost);
    qint64 rowid = -1;
    try {
        rowid = d->writeRecord();
    } catch (const EngineError &error) {
        d->failed(onPostError, error, true);
    }
    const int fallback = d->state == DataSetState::Insert ? d->savedPos : d->pos;
    d->state = DataSetState::Browse;
    d->buffer.clear();
    d->changed.clear();
    d->modified = false;
    d->placeRecord(rowid, fallback);
    d->eof = d->bof = d->keys.isEmpty();
    d->notify(Change::RecordChanged);
    d->fire(afterPost);
}

void DataSet::cancel()
{
    d->checkActive();
    if (!d->editing())
        return;
    d->fire(beforeCancel);
    const bool wasInsert = d->state == DataSetState::Insert;
    d->discardEdit();
    if (wasInsert)
        d->eof = d->bof = d->keys.isEmpty();
    d->notify(wasInsert ? Change::CurrentMoved : Change::StateChanged);
    d->fire(afterCancel);
}

void DataSet::deleteRecord()
{
    d->checkWritable();
    if (d->state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (d->keys.isEmpty())
        throw EngineError(kEmptyMessage);
    d->fire(beforeDelete);
    d->fire(beforeScroll);
    const qint64 rowid = d->currentRowid();
    try {
        if (deleteWriter) {
            deleteWriter(*this, rowid);
        } else if (d->group) {
            d->group->beginWrite();
            try {
                d->connection->exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(d->dataTable()), {rowid});
            } catch (const EngineError &error) {
                throw d->group->abandon(error, filePath());
            }
            d->readInGroup = true;
        } else {
            WriteTransaction transaction(*d->connection);
            d->connection->exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(d->dataTable()), {rowid});
            transaction.commit();
        }
    } catch (const EngineError &error) {
        d->failed(onDeleteError, error, false);
    }
    d->state = DataSetState::Browse;
    d->buffer.clear();
    d->changed.clear();
    d->modified = false;
    d->keys.removeAt(d->pos);
    d->keysChanged();
    d->placeAt(d->pos);
    d->eof = d->bof = d->keys.isEmpty();
    d->notify(Change::RecordChanged);
    d->fire(afterDelete);
    d->fire(afterScroll);
}

void DataSet::flush() { checkBrowseMode(); }

void DataSet::checkBrowseMode()
{
    if (!d->editing())
        return;
    if (d->modified)
        post();
    else
        cancel();
}

void DataSet::setUniqueField(const QString &field, std::function<QString()> next, const QStringList &sharedWith)
{
    d->uniqueField = field;
    d->nextUnique = std::move(next);
    d->uniqueSharedWith = sharedWith;
    d->sharedIndexed.clear();
    d->uniqueIndexChecked = false;
}

TableGroup *DataSet::group() const { return d->group; }

void DataSet::enterGroup(TableGroup *group, std::shared_ptr<SqliteConnection> connection, const QString &schema)
{
    d->joinGroup(group, std::move(connection), schema);
}

void DataSet::leaveGroup() { d->leaveGroup(); }
void DataSet::rereadAfterGroup() { d->reread(); }

DataSetState DataSet::state() const { return d->state; }
bool DataSet::isModified() const { return d->modified; }

// Filter, order, master ----------------------------------------------------------------------

void DataSet::setFilter(const QString &expression)
{
    FilterExpression parsed(expression);
    d->filter = std::move(parsed);
    if (isActive() && d->filtered) {
        checkBrowseMode();
        d->loadKeys();
        first();
        d->notify(Change::Reset); // other rows now: views reload
    }
}

QString DataSet::filter() const { return d->filter ? d->filter->text() : QString(); }

void DataSet::setFiltered(bool filtered)
{
    if (d->filtered == filtered)
        return;
    d->filtered = filtered;
    if (isActive()) {
        checkBrowseMode();
        d->loadKeys();
        first();
        d->notify(Change::Reset); // other rows now: views reload
    }
}

bool DataSet::isFiltered() const { return d->filtered; }

void DataSet::setIndexFields(const QString &fields)
{
    const QString previous = d->indexFields;
    d->indexFields = fields;
    if (!isActive())
        return;
    checkBrowseMode();
    try {
        d->computeOrder();
    } catch (...) {
        d->indexFields = previous;
        d->computeOrder();
        throw;
    }
    const qint64 rowid = d->currentRowid();
    d->loadKeys();
    const int found = d->positionOf(rowid);
    d->placeAt(found >= 0 ? found : 0);
    d->notify(Change::Reset);
}

QString DataSet::indexFields() const { return d->indexFields; }

void DataSet::setMaster(DataSet *master, const QString &masterField, const QString &detailField)
{
    d->detachFromMaster();
    d->master = master;
    d->masterField = masterField;
    d->detailField = detailField;
    if (master)
        master->d->details.append(this);
    if (isActive() && master)
        d->masterMoved(true);
}

void DataSet::clearMaster()
{
    d->detachFromMaster();
    if (isActive()) {
        d->masterValue = QVariant();
        refresh();
    }
}

DataSet *DataSet::master() const { return d->master; }

void DataSet::setMasterFollowing(bool following)
{
    if (d->following == following)
        return;
    d->following = following;
    if (following)
        d->masterMoved(false);
}

bool DataSet::isMasterFollowing() const { return d->following; }

int DataSet::addListener(Listener listener)
{
    const int id = d->nextListenerId++;
    d->listeners.insert(id, std::move(listener));
    return id;
}

void DataSet::removeListener(int id) { d->listeners.remove(id); }

} // namespace engine
