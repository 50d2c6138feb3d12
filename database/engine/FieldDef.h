#pragma once

#include "SqlTranslator.h"

#include <QList>
#include <QString>
#include <optional>

namespace engine {

// Field types of the dialect.
enum class FieldType { Text, Memo, Timestamp, Date, Time, Boolean, Integer, SmallInt, AutoInc, Float, Money };

// One field of a table: name, type and (for Text and Memo) size in characters.
struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;

    FieldDef() = default;
    FieldDef(const QString &fieldName, FieldType fieldType, int fieldSize = 0)
        : name(fieldName), type(fieldType), size(fieldSize) {}

    // The dialect's type text: "CHAR(16)", "MEMO(1)", "TIMESTAMP", "BOOLEAN", ...
    QString declaredType() const;
    // The column type written into the SQLite file. Equal to declaredType() except for memos,
    // which are declared "TEXT MEMO(n)": a bare MEMO(n) gets numeric affinity in SQLite and
    // would turn a memo "00123" into the number 123.
    QString columnType() const;
    // Engine bytes this field adds to the record size (CHAR(n) n, TIMESTAMP 8, MEMO(n) 10 + n, ...).
    int dataSize() const;
    // Characters a column of this field shows by default (0 to 255): the size of a text, the
    // length of the text form of dates, numbers and truth values, 10 for memos and floats.
    int displayWidth() const;

    bool isText() const { return type == FieldType::Text || type == FieldType::Memo; }
    bool isInteger() const
    {
        return type == FieldType::Integer || type == FieldType::SmallInt || type == FieldType::AutoInc;
    }
    bool isFloat() const { return type == FieldType::Float || type == FieldType::Money; }

    // Parses a declared column type as PRAGMA table_info reports it; nullopt when unknown.
    static std::optional<FieldDef> fromDeclaredType(const QString &fieldName, const QString &declared);

    bool operator==(const FieldDef &other) const = default;
};

using FieldDefs = QList<FieldDef>;

// Sum of dataSize() over the fields.
int recordSize(const FieldDefs &fields);

// Index of a field by name, compared without case; -1 when absent.
int indexOfField(const FieldDefs &fields, const QString &name);

// The translator's view of a field type.
SqlFieldType sqlFieldType(FieldType type);

} // namespace engine
