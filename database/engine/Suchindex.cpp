#include "Suchindex.h"

#include "SqliteConnection.h"
#include "StorageConventions.h"
#include "Table.h"

#include <QRegularExpression>

#include <limits>

namespace engine {

namespace {

// The filled mark of a complete index: the triggers then follow every record.
constexpr qint64 kKomplett = std::numeric_limits<qint64>::max();

QString indexName(const QString &field) { return QStringLiteral("suchindex_") + field.toLower(); }
QString standName(const QString &field) { return indexName(field) + QStringLiteral("_stand"); }

bool hatTabelle(SqliteConnection &c, const QString &schema, const QString &name)
{
    return c.queryValue(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE name = ?").arg(schema), {name}).toInt() > 0;
}

bool hatSpalte(SqliteConnection &c, const QString &schema, const QString &tabelle, const QString &spalte)
{
    return c.queryValue(QStringLiteral("SELECT count(*) FROM pragma_table_info(?, ?) WHERE name = ?"), {tabelle, schema, spalte})
               .toInt()
        > 0;
}

// The highest record number as the triggers last saw it equals the table's: a pack that
// renumbered records leaves it behind. An index of an older form (no filled mark) is missing.
Suchindex::Stand standIn(SqliteConnection &c, const QString &schema, const QString &field)
{
    if (!hatTabelle(c, schema, indexName(field)) || !hatTabelle(c, schema, standName(field))
        || !hatSpalte(c, schema, standName(field), QStringLiteral("bis")))
        return Suchindex::Stand::Fehlt;
    const QVariant hoechste = c.queryValue(QStringLiteral("SELECT hoechste FROM %1.%2").arg(schema, standName(field)));
    const QVariant jetzt = c.queryValue(QStringLiteral("SELECT coalesce(max(rowid), 0) FROM %1.%2").arg(schema, QLatin1String(kDataTable)));
    if (!hoechste.isValid() || hoechste.toLongLong() != jetzt.toLongLong())
        return Suchindex::Stand::Fehlt;
    const qint64 bis = c.queryValue(QStringLiteral("SELECT bis FROM %1.%2").arg(schema, standName(field))).toLongLong();
    return bis == kKomplett ? Suchindex::Stand::Fertig : Suchindex::Stand::Teilweise;
}

// An empty index with its triggers, which act on the records up to the filled mark only: a
// record not yet filled in must not be taken out of the index either.
void anlegen(SqliteConnection &c, const QString &field)
{
    const QString idx = indexName(field);
    const QString stand = standName(field);
    const QString f = quoteIdentifier(field);
    const QString daten = QLatin1String(kDataTable);
    for (const char *trigger : {"_ai", "_ad", "_au"})
        c.exec(QStringLiteral("DROP TRIGGER IF EXISTS %1%2").arg(idx, QLatin1String(trigger)));
    c.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(idx));
    c.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(stand));
    c.exec(QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(%2, content='%3', content_rowid='rowid', tokenize='trigram')")
               .arg(idx, f, daten));
    c.exec(QStringLiteral("CREATE TABLE %1 (hoechste INTEGER, bis INTEGER)").arg(stand));
    c.exec(QStringLiteral("INSERT INTO %1 SELECT coalesce(max(rowid), 0), 0 FROM %2").arg(stand, daten));
    const QString hoechste = QStringLiteral("UPDATE %1 SET hoechste = (SELECT coalesce(max(rowid), 0) FROM %2);").arg(stand, daten);
    const auto gefuellt = [&](const char *satz) {
        return QStringLiteral("WHERE %1.rowid <= (SELECT bis FROM %2)").arg(QLatin1String(satz), stand);
    };
    c.exec(QStringLiteral("CREATE TRIGGER %1_ai AFTER INSERT ON %2 BEGIN "
                          "INSERT INTO %1(rowid, %3) SELECT new.rowid, new.%3 %4; %5 END")
               .arg(idx, daten, f, gefuellt("new"), hoechste));
    c.exec(QStringLiteral("CREATE TRIGGER %1_ad AFTER DELETE ON %2 BEGIN "
                          "INSERT INTO %1(%1, rowid, %3) SELECT 'delete', old.rowid, old.%3 %4; %5 END")
               .arg(idx, daten, f, gefuellt("old"), hoechste));
    c.exec(QStringLiteral("CREATE TRIGGER %1_au AFTER UPDATE OF %3 ON %2 BEGIN "
                          "INSERT INTO %1(%1, rowid, %3) SELECT 'delete', old.rowid, old.%3 %4; "
                          "INSERT INTO %1(rowid, %3) SELECT new.rowid, new.%3 %5; END")
               .arg(idx, daten, f, gefuellt("old"), gefuellt("new")));
}

// One step: the next records after the filled mark into the index. True when it is complete.
bool fuellen(SqliteConnection &c, const QString &field, int schritt, qint64 &gefuellt)
{
    const QString stand = standName(field);
    const QString daten = QLatin1String(kDataTable);
    const qint64 bis = c.queryValue(QStringLiteral("SELECT bis FROM %1").arg(stand)).toLongLong();
    const QVariant neu = c.queryValue(
        QStringLiteral("SELECT max(rowid) FROM (SELECT rowid FROM %1 WHERE rowid > ? ORDER BY rowid LIMIT ?)").arg(daten),
        {bis, schritt});
    if (neu.isNull()) {
        c.exec(QStringLiteral("UPDATE %1 SET bis = ?").arg(stand), {kKomplett});
        return true;
    }
    c.exec(QStringLiteral("INSERT INTO %1(rowid, %2) SELECT rowid, %2 FROM %3 WHERE rowid > ? AND rowid <= ?")
               .arg(indexName(field), quoteIdentifier(field), daten),
           {bis, neu});
    c.exec(QStringLiteral("UPDATE %1 SET bis = ?").arg(stand), {neu});
    gefuellt = neu.toLongLong();
    return false;
}

} // namespace

Suchindex::Stand Suchindex::stand(const QString &tablePath, const QString &field)
{
    auto c = SqliteConnection::open(Table(tablePath).filePath(), SqliteConnection::Mode::ReadOnly);
    return standIn(*c, QStringLiteral("main"), field);
}

bool Suchindex::aufbauen(const QString &tablePath, const QString &field, const Weiter &weiter, int schritt)
{
    const QString datei = Table(tablePath).filePath();
    for (;;) {
        // A connection per step: between steps the file is free for exclusive work.
        auto c = SqliteConnection::open(datei, SqliteConnection::Mode::ReadWrite);
        WriteTransaction t(*c);
        const Stand s = standIn(*c, QStringLiteral("main"), field);
        if (s == Stand::Fertig)
            return true;
        if (s == Stand::Fehlt)
            anlegen(*c, field);
        qint64 gefuellt = 0;
        const bool komplett = fuellen(*c, field, schritt, gefuellt);
        const qint64 gesamt = c->queryValue(QStringLiteral("SELECT coalesce(max(rowid), 0) FROM %1").arg(QLatin1String(kDataTable))).toLongLong();
        t.commit();
        if (komplett)
            return true;
        if (weiter && !weiter(gefuellt, gesamt))
            return false;
    }
}

QString Suchindex::matchAusdruck(const QString &likeMuster)
{
    // Trigrams side by side that cover each run (the last one may overlap): a record holding
    // the run holds them all, and fewer lists to intersect than the run's every trigram.
    QStringList terme;
    for (const QString &stueck : likeMuster.split(QRegularExpression(QStringLiteral("[%_]")), Qt::SkipEmptyParts)) {
        const QList<uint> zeichen = stueck.toUcs4(); // trigrams of characters, as the index counts
        if (zeichen.size() < 3)
            continue;
        for (qsizetype i = 0; i < zeichen.size(); i += 3) {
            const QString trigramm = QString::fromUcs4(reinterpret_cast<const char32_t *>(zeichen.constData()) + qMin(i, zeichen.size() - 3), 3);
            terme << QLatin1Char('"') + QString(trigramm).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        }
    }
    terme.removeDuplicates();
    return terme.join(QStringLiteral(" AND "));
}

BatchCopy::Narrowing Suchindex::eingrenzung(const QString &field, const QString &likeMuster, bool *genutzt)
{
    const QString match = matchAusdruck(likeMuster);
    if (genutzt)
        *genutzt = false;
    return [=](SqliteConnection &c, const TranslatedStatement::SingleTable &select) -> BatchCopy::Narrowed {
        const QString schema = select.from.section(QLatin1Char('.'), 0, 0);
        if (match.isEmpty() || schema.isEmpty() || schema == select.from || standIn(c, schema, field) != Stand::Fertig)
            return {};
        // The candidates into a table of this connection's own, so that the statement reads no
        // more than its file's data and them.
        c.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS suchindex_kandidaten (id INTEGER PRIMARY KEY)"));
        c.exec(QStringLiteral("DELETE FROM temp.suchindex_kandidaten"));
        const int kandidaten = c.exec(
            QStringLiteral("INSERT INTO temp.suchindex_kandidaten SELECT rowid FROM %1.%2 WHERE %2 MATCH ?").arg(schema, indexName(field)),
            {match});
        if (genutzt)
            *genutzt = true;
        return {QStringLiteral("%1.rowid IN (SELECT id FROM temp.suchindex_kandidaten)").arg(select.alias),
                {QStringLiteral("temp.suchindex_kandidaten")}, kandidaten};
    };
}

SuchindexAufbau::SuchindexAufbau(const QString &tablePath, const QString &field)
    : m_tablePath(tablePath)
    , m_zustand(std::make_shared<Zustand>())
{
    m_faden = std::thread([z = m_zustand, tablePath, field] {
        try {
            z->fertig = Suchindex::aufbauen(tablePath, field, [&z](qint64 gefuellt, qint64 gesamt) {
                z->gefuellt = gefuellt;
                z->gesamt = gesamt;
                return !z->anhalten;
            });
        } catch (const EngineError &) {
            // searched without the index
        }
        z->beendet = true;
    });
}

SuchindexAufbau::~SuchindexAufbau()
{
    m_zustand->anhalten = true;
    abwarten();
}

void SuchindexAufbau::abwarten()
{
    if (m_faden.joinable())
        m_faden.join();
}

int SuchindexAufbau::prozent() const
{
    if (m_zustand->fertig)
        return 100;
    const qint64 gesamt = m_zustand->gesamt;
    return gesamt > 0 ? int(100 * m_zustand->gefuellt / gesamt) : 0;
}

} // namespace engine
