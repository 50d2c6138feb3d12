#pragma once

#include "FieldDef.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

namespace engine {

class SqliteConnection;
class SqliteStatement;

// Reads every record of a table file once, from first to last in the order a data set on the
// file shows them (primary key, then physical order), for bulk work such as exports. A value
// comes as its display text (the text DataSet::asString gives) in UTF-8, without a QString or
// QVariant per value, so that 100 000 records of a hundred fields read in well under a second.
class TableScan
{
public:
    // Throws EngineError when the file is missing or protected by a password the session lacks.
    explicit TableScan(const QString &path);
    ~TableScan();
    TableScan(const TableScan &) = delete;
    TableScan &operator=(const TableScan &) = delete;

    const FieldDefs &fields() const { return m_fields; }
    int recordCount() const { return m_count; }

    // Moves to the next record (the first at the first call); false after the last.
    bool next();
    bool isNull(int field) const;
    // The display text of a field of the current record; valid until the next call.
    QByteArrayView text(int field);
    // The number of a float, currency or integer field.
    double number(int field) const;

private:
    std::shared_ptr<SqliteConnection> m_connection;
    std::unique_ptr<SqliteStatement> m_statement;
    FieldDefs m_fields;
    int m_count = 0;
    QByteArray m_buffer;
};

} // namespace engine
