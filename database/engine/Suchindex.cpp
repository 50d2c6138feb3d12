#include "Suchindex.h"

#include "Query.h"
#include "SqliteConnection.h"
#include "StorageConventions.h"
#include "Table.h"

#include <QRegularExpression>

namespace engine {

namespace {

QString indexName(const QString &field) { return QStringLiteral("suchindex_") + field.toLower(); }
QString standName(const QString &field) { return indexName(field) + QStringLiteral("_stand"); }

bool hatTabelle(SqliteConnection &c, const QString &schema, const QString &name)
{
    return c.queryValue(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE name = ?").arg(schema), {name}).toInt() > 0;
}

// The highest record number as the triggers last saw it equals the table's: a pack that
// renumbered records leaves it behind.
bool aktuell(SqliteConnection &c, const QString &schema, const QString &field)
{
    if (!hatTabelle(c, schema, indexName(field)) || !hatTabelle(c, schema, standName(field)))
        return false;
    const QVariant stand = c.queryValue(QStringLiteral("SELECT hoechste FROM %1.%2").arg(schema, standName(field)));
    const QVariant jetzt = c.queryValue(QStringLiteral("SELECT coalesce(max(rowid), 0) FROM %1.%2").arg(schema, QLatin1String(kDataTable)));
    return stand.isValid() && stand.toLongLong() == jetzt.toLongLong();
}

} // namespace

bool Suchindex::vorhanden(const QString &tablePath, const QString &field)
{
    auto c = SqliteConnection::open(Table(tablePath).filePath(), SqliteConnection::Mode::ReadOnly);
    return aktuell(*c, QStringLiteral("main"), field);
}

void Suchindex::sicherstellen(const QString &tablePath, const QString &field)
{
    auto c = SqliteConnection::open(Table(tablePath).filePath(), SqliteConnection::Mode::ReadWrite);
    if (aktuell(*c, QStringLiteral("main"), field))
        return;
    const QString idx = indexName(field);
    const QString stand = standName(field);
    const QString f = quoteIdentifier(field);
    WriteTransaction t(*c);
    for (const char *trigger : {"_ai", "_ad", "_au"})
        c->exec(QStringLiteral("DROP TRIGGER IF EXISTS %1%2").arg(idx, QLatin1String(trigger)));
    c->exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(idx));
    c->exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(stand));
    c->exec(QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(%2, content='%3', content_rowid='rowid', tokenize='trigram')")
                .arg(idx, f, QLatin1String(kDataTable)));
    c->exec(QStringLiteral("INSERT INTO %1(%1) VALUES('rebuild')").arg(idx));
    c->exec(QStringLiteral("CREATE TABLE %1 (hoechste INTEGER)").arg(stand));
    c->exec(QStringLiteral("INSERT INTO %1 SELECT coalesce(max(rowid), 0) FROM %2").arg(stand, QLatin1String(kDataTable)));
    const QString hoechste = QStringLiteral("UPDATE %1 SET hoechste = (SELECT coalesce(max(rowid), 0) FROM %2);").arg(stand, QLatin1String(kDataTable));
    c->exec(QStringLiteral("CREATE TRIGGER %1_ai AFTER INSERT ON %2 BEGIN INSERT INTO %1(rowid, %3) VALUES (new.rowid, new.%3); %4 END")
                .arg(idx, QLatin1String(kDataTable), f, hoechste));
    c->exec(QStringLiteral("CREATE TRIGGER %1_ad AFTER DELETE ON %2 BEGIN INSERT INTO %1(%1, rowid, %3) VALUES ('delete', old.rowid, old.%3); %4 END")
                .arg(idx, QLatin1String(kDataTable), f, hoechste));
    c->exec(QStringLiteral("CREATE TRIGGER %1_au AFTER UPDATE OF %3 ON %2 BEGIN INSERT INTO %1(%1, rowid, %3) VALUES ('delete', old.rowid, old.%3); "
                           "INSERT INTO %1(rowid, %3) VALUES (new.rowid, new.%3); END")
                .arg(idx, QLatin1String(kDataTable), f));
    t.commit();
}

QString Suchindex::matchAusdruck(const QString &likeMuster)
{
    QStringList phrasen;
    for (const QString &stueck : likeMuster.split(QRegularExpression(QStringLiteral("[%_]")), Qt::SkipEmptyParts)) {
        if (stueck.size() >= 3)
            phrasen << QLatin1Char('"') + QString(stueck).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    }
    return phrasen.join(QStringLiteral(" AND "));
}

SuchindexAbfrage::SuchindexAbfrage(const QString &folder, const QString &tableFile, const QString &field,
                                   const QString &likeMuster, const QStringList &verwendeteFelder, const QString &sql)
    : m_folder(folder)
    , m_tableFile(tableFile)
    , m_field(field)
    , m_muster(likeMuster)
    , m_sql(sql)
    , m_felder(verwendeteFelder)
{
    setReadOnly(true);
}

std::shared_ptr<SqliteConnection> SuchindexAbfrage::openConnection()
{
    const QString match = Suchindex::matchAusdruck(m_muster);
    const TranslatedStatement statement = translateSql(m_sql, FolderSchemaLookup(m_folder));
    if (match.isEmpty() || statement.kind != TranslatedStatement::Kind::Select || statement.tables.size() != 1)
        throw EngineError(QStringLiteral("Die Suche über den Suchindex braucht eine Abfrage auf einer Tabelle."));
    const QString pfad = resolveTableFile(m_folder, m_tableFile);
    auto c = SqliteConnection::openTemporary();
    c->exec(QStringLiteral("ATTACH DATABASE ? AS quelle"), {pfad});
    if (!c->metaValue(QStringLiteral("password_hash"), QStringLiteral("quelle")).isEmpty())
        Table(pfad).checkAccess();
    if (!aktuell(*c, QStringLiteral("quelle"), m_field))
        throw EngineError(QStringLiteral("Der Suchindex der Tabelle \"%1\" ist nicht aktuell.").arg(m_tableFile));
    // The candidates under the schema name the translated statement reads.
    const FieldDefs defs = Table(pfad).fieldDefs();
    QStringList spalten, namen;
    for (const QString &feld : m_felder) {
        const int i = indexOfField(defs, feld);
        if (i < 0)
            continue;
        namen << quoteIdentifier(defs.at(i).name);
        spalten << quoteIdentifier(defs.at(i).name) + QLatin1Char(' ') + defs.at(i).columnType();
    }
    const QString schema = statement.tables.first().schema;
    c->exec(QStringLiteral("ATTACH DATABASE '' AS %1").arg(schema));
    c->exec(QStringLiteral("CREATE TABLE %1.%2 (%3)").arg(schema, QLatin1String(kDataTable), spalten.join(QStringLiteral(", "))));
    c->exec(QStringLiteral("INSERT INTO %1.%2 SELECT %3 FROM quelle.%2 WHERE rowid IN (SELECT rowid FROM quelle.%4 WHERE %4 MATCH ?)")
                .arg(schema, QLatin1String(kDataTable), namen.join(QStringLiteral(", ")), indexName(m_field)),
            {match});
    c->exec(QStringLiteral("DETACH DATABASE quelle"));
    // The result in the statement's order, as a query result.
    QString select = statement.sql.trimmed();
    while (select.endsWith(QLatin1Char(';')))
        select.chop(1);
    QStringList ergebnis;
    {
        SqliteStatement probe(c->handle(), select);
        for (int i = 0; i < probe.columnCount(); ++i) {
            const QString name = probe.columnName(i);
            const int j = indexOfField(defs, name);
            ergebnis << quoteIdentifier(name) + (j >= 0 ? QLatin1Char(' ') + defs.at(j).columnType() : QString());
        }
    }
    c->exec(QStringLiteral("CREATE TABLE main.%1 (%2)").arg(QLatin1String(kDataTable), ergebnis.join(QStringLiteral(", "))));
    c->exec(QStringLiteral("INSERT INTO main.%1 %2").arg(QLatin1String(kDataTable), select), {});
    c->exec(QStringLiteral("DETACH DATABASE %1").arg(schema));
    return c;
}

} // namespace engine
