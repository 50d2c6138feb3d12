#include "RecordWindow.h"

#include "SqliteConnection.h"
#include "StorageConventions.h"

#include <QHash>
#include <sqlite3.h>

namespace engine {

namespace {

// A pass also delivers records other programs added in between; read a few more to cover them.
constexpr int kScanSlack = 32;
constexpr int kRowsBehind = 16;

QString quotedList(const QStringList &columns)
{
    QStringList quoted;
    for (const QString &column : columns)
        quoted.append(quoteIdentifier(column));
    return quoted.join(QLatin1String(", "));
}

} // namespace

RecordWindow::RecordWindow() : m_table(QLatin1String(kDataTable)) {}
RecordWindow::~RecordWindow() = default;

void RecordWindow::setConnection(SqliteConnection *connection, const QString &table)
{
    m_scan.reset();
    m_scanSql.clear();
    m_physicalScan.reset();
    m_physicalScanSql.clear();
    m_byKey.reset();
    m_connection = connection;
    m_table = table;
}

void RecordWindow::setSource(SqliteConnection *connection, const QStringList &orderColumns, bool seekAlongOrder)
{
    release();
    m_connection = connection;
    m_orderColumns = orderColumns;
    m_seekAlongOrder = seekAlongOrder;
    m_columns.clear();
}

void RecordWindow::clear()
{
    m_start = 0;
    m_count = 0;
    m_kinds.clear();
    m_texts.clear();
    m_others.clear();
    m_filled.clear();
}

void RecordWindow::release()
{
    clear();
    m_scan.reset();
    m_scanSql.clear();
    m_physicalScan.reset();
    m_physicalScanSql.clear();
    m_byKey.reset();
}

int RecordWindow::slotOf(const QString &column)
{
    const int known = int(m_columns.indexOf(column));
    if (known >= 0)
        return known;
    m_columns.append(column);
    release();
    return int(m_columns.size()) - 1;
}

QString RecordWindow::selectList() const
{
    return m_columns.isEmpty() ? QStringLiteral("rowid") : QStringLiteral("rowid, ") + quotedList(m_columns);
}

// Seeks to the window's first record and walks on along the order; the first record's order
// values come from a subquery so that the pass is one statement under one read lock. When the
// window's records lie in the table in their order (a table filled in key order), the pass
// walks the table itself from the first to the last of them, without an index.
QString RecordWindow::scanSql(const QString &condition, bool physical) const
{
    if (physical) {
        const QString range = QStringLiteral("rowid BETWEEN ? AND ?");
        const QString where = condition == QLatin1String("1") ? range : QStringLiteral("(%1) AND %2").arg(condition, range);
        return QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid LIMIT ?").arg(selectList(), dataTable(), where);
    }
    QString seek;
    if (m_orderColumns.isEmpty()) {
        seek = QStringLiteral("rowid >= ?");
    } else {
        const QString order = quotedList(m_orderColumns) + QLatin1String(", rowid");
        seek = QStringLiteral("(%1) >= (SELECT %1 FROM %2 WHERE rowid = ?)").arg(order, dataTable());
    }
    const QString where = condition == QLatin1String("1") ? seek : QStringLiteral("(%1) AND %2").arg(condition, seek);
    const QString orderBy = m_orderColumns.isEmpty() ? QStringLiteral("rowid") : quotedList(m_orderColumns) + QLatin1String(", rowid");
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4 LIMIT ?").arg(selectList(), dataTable(), where, orderBy);
}

void RecordWindow::read(const QList<qint64> &keys, int position, const QString &condition, const QVariantList &conditionValues)
{
    const int total = int(keys.size());
    // Whole records of a wide table come in fewer at a time: a jump to another record (a form
    // showing it) reads a short window.
    const int rows = qBound(kMinRows, kCells / qMax(1, int(m_columns.size())), kRows);
    // Mostly ahead of the cursor: scrolling forward is the common case; a few records behind
    // it keep a step back from re-reading the window.
    m_start = qMax(0, qMin(position - kRowsBehind, total - rows));
    m_count = qMin(rows, total - m_start);
    const int cells = m_count * int(m_columns.size());
    // Old texts are overwritten cell by cell; only the kinds start afresh.
    m_kinds.fill(Kind::Null, cells);
    m_texts.resize(cells);
    m_others.resize(cells);
    m_filled.fill(false, m_count);
    if (m_count <= 0)
        return;
    if (m_seekAlongOrder)
        scanAlongOrder(keys, condition, conditionValues);
    if (m_filled.contains(false))
        readMissingByKey(keys);
}

void RecordWindow::scanAlongOrder(const QList<qint64> &keys, const QString &condition, const QVariantList &conditionValues)
{
    bool physical = !m_orderColumns.isEmpty();
    for (int i = m_start + 1; physical && i < m_start + m_count; ++i)
        physical = keys.at(i - 1) < keys.at(i);
    const QString sql = scanSql(condition, physical);
    std::unique_ptr<SqliteStatement> &scan = physical ? m_physicalScan : m_scan;
    QString &scanText = physical ? m_physicalScanSql : m_scanSql;
    if (!scan || sql != scanText) {
        scan.reset();
        scan = std::make_unique<SqliteStatement>(m_connection->handle(), sql);
        scanText = sql;
    }
    int bound = 0;
    for (const QVariant &value : conditionValues)
        scan->bind(++bound, value);
    scan->bind(++bound, keys.at(m_start));
    if (physical) {
        // Records another program added in between fall in the range too: the slack covers them.
        scan->bind(++bound, keys.at(m_start + m_count - 1));
    }
    scan->bind(++bound, m_count + kScanSlack);
    int row = 0;
    while (row < m_count && scan->step()) {
        const qint64 rowid = scan->columnInt64(0);
        if (rowid != keys.at(m_start + row)) {
            // Ours further on (records in between are gone), or one we do not know: pass over it.
            int later = row + 1;
            while (later < m_count && keys.at(m_start + later) != rowid)
                ++later;
            if (later >= m_count)
                continue;
            row = later;
        }
        store(*scan, row);
        ++row;
    }
    // Never keep a statement running: it would hold the file's read lock.
    scan->reset();
}

void RecordWindow::readMissingByKey(const QList<qint64> &keys)
{
    if (!m_byKey) {
        QStringList marks;
        for (int i = 0; i < kRows; ++i)
            marks.append(QStringLiteral("?"));
        m_byKey = std::make_unique<SqliteStatement>(
            m_connection->handle(), QStringLiteral("SELECT %1 FROM %2 WHERE rowid IN (%3)")
                                        .arg(selectList(), dataTable(), marks.join(QLatin1String(", "))));
    }
    QHash<qint64, int> rowOf;
    for (int row = 0; row < m_count; ++row) {
        if (!m_filled.at(row))
            rowOf.insert(keys.at(m_start + row), row);
    }
    int bound = 0;
    for (auto it = rowOf.cbegin(); it != rowOf.cend(); ++it)
        m_byKey->bind(++bound, it.key());
    while (bound < kRows)
        m_byKey->bind(++bound, qint64(-1));
    while (m_byKey->step()) {
        const auto found = rowOf.constFind(m_byKey->columnInt64(0));
        if (found != rowOf.cend())
            store(*m_byKey, *found);
    }
    m_byKey->reset();
}

void RecordWindow::store(SqliteStatement &statement, int row)
{
    sqlite3_stmt *handle = statement.handle();
    const int width = int(m_columns.size());
    const int first = row * width;
    for (int column = 0; column < width; ++column) {
        const int cell = first + column;
        // One call under the connection's mutex per cell; the value calls take none.
        sqlite3_value *cellValue = sqlite3_column_value(handle, column + 1);
        switch (sqlite3_value_type(cellValue)) {
        case SQLITE_NULL:
            m_kinds[cell] = Kind::Null;
            break;
        case SQLITE_TEXT:
            m_texts[cell] = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(cellValue)),
                                              sqlite3_value_bytes(cellValue));
            m_kinds[cell] = Kind::Text;
            break;
        default:
            m_others[cell] = statement.column(column + 1);
            m_kinds[cell] = Kind::Other;
        }
    }
    m_filled[row] = true;
}

QVariant RecordWindow::value(int position, int slot) const
{
    const int cell = cellOf(position, slot);
    switch (m_kinds.at(cell)) {
    case Kind::Null: return {};
    case Kind::Text: return m_texts.at(cell);
    case Kind::Other: return m_others.at(cell);
    }
    return {};
}

} // namespace engine
