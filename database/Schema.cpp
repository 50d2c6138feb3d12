#include "Schema.h"

#include <EngineError.h>
#include <Table.h>

#include <QDir>
#include <QFileInfo>

namespace {

engine::FieldDefs engineFelder(const Tabellenschema &schema)
{
    engine::FieldDefs felder;
    for (const Felddefinition &f : schema.felder) {
        const auto def = engine::FieldDef::fromDeclaredType(f.name, f.typ);
        if (!def)
            throw engine::EngineError(QStringLiteral("Unbekannter Feldtyp %1 des Feldes %2")
                                          .arg(f.typ, f.name));
        felder << *def;
    }
    return felder;
}

} // namespace

void TabelleAnlegen(const QString &datei, const Tabellenschema &schema)
{
    engine::Table tabelle(datei);
    tabelle.create(engineFelder(schema));
    if (!schema.schluessel.isEmpty())
        tabelle.addPrimaryKey(schema.schluessel.join(QLatin1Char(';')));
}

QStringList DatenbankTabellenAnlegen(const QString &ordner, const QString &name, bool mitMrTa)
{
    QDir().mkpath(ordner);
    const QString basis = QDir(ordner).filePath(name);
    const QList<std::pair<QString, Tabellenschema>> tabellen = {
        {basis + QStringLiteral(".db"), HaupttabelleSchema(mitMrTa)},
        {basis + QStringLiteral("_unter.db"), UntertabelleSchema()},
        {basis + QStringLiteral("_notizen.db"), NotizenSchema()},
        {basis + QStringLiteral("_delete.DB"), LoeschprotokollSchema()},
    };
    QStringList angelegt;
    try {
        for (const auto &[datei, schema] : tabellen) {
            angelegt << datei;
            TabelleAnlegen(datei, schema);
        }
    } catch (...) {
        // No half database stays behind: a full disk must not leave an empty main table.
        for (const QString &datei : std::as_const(angelegt))
            engine::Table(datei).remove();
        throw;
    }
    return angelegt;
}
