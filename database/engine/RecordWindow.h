#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

namespace engine {

class SqliteConnection;
class SqliteStatement;

// The records around a data set's cursor: a run of consecutive positions of its key list,
// read in one pass along the data set's order, kept as flat rows of the columns asked for.
//
// A record another program added since the keys were read is passed over; a position whose
// record the pass does not deliver (removed, or an order value the pass cannot seek past) is
// read by its key instead, and stays blank when the record is gone.
class RecordWindow
{
public:
    static constexpr int kRows = 1024;   // at most
    static constexpr int kMinRows = 64;  // at least
    static constexpr int kCells = 16384; // rows times columns, between those two

    RecordWindow();
    ~RecordWindow();
    RecordWindow(const RecordWindow &) = delete;
    RecordWindow &operator=(const RecordWindow &) = delete;

    // Connection and order of the data set; forgets columns, rows and statements. Without
    // seeking, every window is read by its keys.
    void setSource(SqliteConnection *connection, const QStringList &orderColumns, bool seekAlongOrder = true);
    // Another connection to the same file (a group's), with the data table as it names it
    // there: the rows read so far stay.
    void setConnection(SqliteConnection *connection, const QString &table);
    // Forgets the rows (keys or records changed).
    void clear();
    // Forgets rows and statements (before the connection closes).
    void release();

    // Slot of a column in every row; a new column is added and the rows are dropped.
    int slotOf(const QString &column);

    bool holds(int position) const { return position >= m_start && position < m_start + m_count; }
    // Stored value of a held position (null, qint64, double or QString).
    QVariant value(int position, int slot) const;
    // The text of a held position when it holds one, else nullptr: texts are kept unboxed.
    const QString *text(int position, int slot) const
    {
        const int cell = cellOf(position, slot);
        return m_kinds.at(cell) == Kind::Text ? &m_texts.at(cell) : nullptr;
    }

    // Reads the window around position. condition selects the data set's records (SQL with
    // "?" marks for conditionValues), as the keys were read.
    void read(const QList<qint64> &keys, int position, const QString &condition, const QVariantList &conditionValues);

private:
    QString dataTable() const { return m_table; }
    QString selectList() const;
    QString scanSql(const QString &condition, bool physical) const;
    void scanAlongOrder(const QList<qint64> &keys, const QString &condition, const QVariantList &conditionValues);
    void readMissingByKey(const QList<qint64> &keys);
    void store(SqliteStatement &statement, int row);
    int cellOf(int position, int slot) const { return (position - m_start) * int(m_columns.size()) + slot; }

    enum class Kind : quint8 { Null, Text, Other };

    SqliteConnection *m_connection = nullptr;
    QString m_table;
    QStringList m_orderColumns;
    bool m_seekAlongOrder = true;
    QStringList m_columns;
    int m_start = 0;
    int m_count = 0;
    // One cell per row and column: its kind, and its text or other value.
    QVector<Kind> m_kinds;
    QVector<QString> m_texts;
    QVector<QVariant> m_others;
    QVector<bool> m_filled;
    std::unique_ptr<SqliteStatement> m_scan;
    QString m_scanSql;
    std::unique_ptr<SqliteStatement> m_physicalScan; // along the table itself
    QString m_physicalScanSql;
    std::unique_ptr<SqliteStatement> m_byKey;
};

} // namespace engine
