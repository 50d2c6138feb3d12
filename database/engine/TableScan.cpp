#include "TableScan.h"

#include "FieldValue.h"
#include "SqliteConnection.h"
#include "StorageConventions.h"
#include "Table.h"

#include <QDate>
#include <QTime>
#include <sqlite3.h>

namespace engine {

namespace {

int digits(const char *text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// A stored "yyyy-MM-dd..." that names a real day.
bool storedDate(const char *raw, int size, int expected)
{
    if (size != expected || raw[4] != '-' || raw[7] != '-')
        return false;
    return QDate(digits(raw, 0, 4), digits(raw, 5, 2), digits(raw, 8, 2)).isValid();
}

} // namespace

TableScan::TableScan(const QString &path)
{
    // The scan's own connection, used by this thread only: SQLite need not lock it per call.
    m_connection = SqliteConnection::open(Table(path).filePath(), SqliteConnection::Mode::ReadOnly,
                                          SqliteConnection::Threads::OneThread);
    checkTableAccess(*m_connection);
    m_fields = fieldDefsOf(*m_connection);
    QStringList columns;
    for (const FieldDef &field : m_fields)
        columns.append(quoteIdentifier(field.name));
    QStringList order;
    for (const QString &key : primaryKeyOf(*m_connection))
        order.append(quoteIdentifier(key));
    order.append(QStringLiteral("rowid"));
    m_count = m_connection->queryValue(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(kDataTable))).toInt();
    m_statement = std::make_unique<SqliteStatement>(
        m_connection->handle(), QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                    .arg(columns.join(QStringLiteral(", ")), QLatin1String(kDataTable),
                                         order.join(QStringLiteral(", "))));
}

TableScan::~TableScan() = default;

bool TableScan::next()
{
    return m_statement->step();
}

bool TableScan::isNull(int field) const
{
    return m_statement->columnIsNull(field);
}

double TableScan::number(int field) const
{
    return sqlite3_column_double(m_statement->handle(), field);
}

QByteArrayView TableScan::text(int field)
{
    sqlite3_stmt *s = m_statement->handle();
    const int type = sqlite3_column_type(s, field);
    if (type == SQLITE_NULL)
        return {};
    const FieldDef &def = m_fields.at(field);
    const auto *raw = reinterpret_cast<const char *>(sqlite3_column_text(s, field));
    const int size = sqlite3_column_bytes(s, field);
    switch (def.type) {
    case FieldType::Text:
    case FieldType::Memo:
    case FieldType::Time:
        if (type == SQLITE_TEXT)
            return QByteArrayView(raw, size);
        break;
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc:
        if (type == SQLITE_INTEGER)
            return QByteArrayView(raw, size);
        break;
    case FieldType::Boolean:
        if (type == SQLITE_INTEGER)
            return sqlite3_column_int64(s, field) != 0 ? QByteArrayView("True") : QByteArrayView("False");
        break;
    case FieldType::Date:
        // "yyyy-MM-dd" -> "dd.MM.yyyy"
        if (type == SQLITE_TEXT && storedDate(raw, size, 10)) {
            m_buffer = QByteArray(raw + 8, 2) + '.' + QByteArray(raw + 5, 2) + '.' + QByteArray(raw, 4);
            return m_buffer;
        }
        break;
    case FieldType::Timestamp:
        // "yyyy-MM-dd HH:mm:ss" -> "dd.MM.yyyy HH:mm:ss"
        if (type == SQLITE_TEXT && storedDate(raw, size, 19) && raw[10] == ' ' && raw[13] == ':' && raw[16] == ':'
            && QTime::isValid(digits(raw, 11, 2), digits(raw, 14, 2), digits(raw, 17, 2))) {
            m_buffer = QByteArray(raw + 8, 2) + '.' + QByteArray(raw + 5, 2) + '.' + QByteArray(raw, 4)
                       + QByteArray(raw + 10, 9);
            return m_buffer;
        }
        break;
    case FieldType::Float:
    case FieldType::Money: break;
    }
    // Everything else as the data set shows it.
    m_buffer = fieldvalue::toText(def, m_statement->column(field)).toUtf8();
    return m_buffer;
}

} // namespace engine
