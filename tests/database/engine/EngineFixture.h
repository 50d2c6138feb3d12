#pragma once

#include "DataSet.h"
#include "FieldDef.h"
#include "Table.h"

#include <QTemporaryDir>

// A small address table used by the engine tests: ID_0 CHAR(16), Name CHAR(20), Ort CHAR(20),
// Satztyp CHAR(1), Erstellt TIMESTAMP, VIP BOOLEAN, Zahl INTEGER.
namespace enginefixture {

inline engine::FieldDefs addressFields()
{
    using engine::FieldType;
    return {{QStringLiteral("ID_0"), FieldType::Text, 16},    {QStringLiteral("Name"), FieldType::Text, 20},
            {QStringLiteral("Ort"), FieldType::Text, 20},     {QStringLiteral("Satztyp"), FieldType::Text, 1},
            {QStringLiteral("Erstellt"), FieldType::Timestamp}, {QStringLiteral("VIP"), FieldType::Boolean},
            {QStringLiteral("Zahl"), FieldType::Integer}};
}

struct Row {
    QString id, name, ort, satztyp;
};

// Creates folder/file with the given rows (in this physical order) and returns its path.
inline QString makeAddressTable(const QString &folder, const QString &file, const QList<Row> &rows,
                                bool withPrimaryKey = true)
{
    engine::Table table(folder, file);
    table.create(addressFields());
    if (withPrimaryKey)
        table.addPrimaryKey(QStringLiteral("ID_0"));
    engine::DataSet data(folder, file);
    data.open();
    for (const Row &row : rows) {
        data.append();
        data.setString(QStringLiteral("ID_0"), row.id);
        data.setString(QStringLiteral("Name"), row.name);
        data.setString(QStringLiteral("Ort"), row.ort);
        data.setString(QStringLiteral("Satztyp"), row.satztyp);
        data.post();
    }
    return table.filePath();
}

// Values of one field over the whole data set, in cursor order, joined by ",".
inline QString column(engine::DataSet &data, const QString &field)
{
    QStringList values;
    for (data.first(); !data.eof(); data.next())
        values.append(data.asString(field));
    return values.join(QLatin1Char(','));
}

inline QList<Row> sampleRows()
{
    return {{QStringLiteral("3"), QStringLiteral("Müller"), QStringLiteral("Köln"), QStringLiteral("H")},
            {QStringLiteral("1"), QStringLiteral("Meier"), QStringLiteral("Bonn"), QStringLiteral("H")},
            {QStringLiteral("5"), QStringLiteral("~"), QString(), QStringLiteral("#")},
            {QStringLiteral("2"), QStringLiteral("Schmidt"), QStringLiteral("Köln"), QStringLiteral("L")},
            {QStringLiteral("4"), QStringLiteral("ÖZTÜRK"), QStringLiteral("Aachen"), QStringLiteral("V")}};
}

} // namespace enginefixture
