#include "Table.h"

#include "GermanCollation.h"
#include "Session.h"
#include "SqliteConnection.h"
#include "StorageConventions.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <sqlite3.h>

namespace engine {

namespace {

const QString kPrimaryKeyIndex = QStringLiteral("daten_primaerschluessel");
const QString kMetaPrimaryKey = QStringLiteral("primary_key");
const QString kMetaPasswordSalt = QStringLiteral("password_salt");
const QString kMetaPasswordHash = QStringLiteral("password_hash");
const QString kMetaSortCollation = QStringLiteral("sort_collation");
const QString kSortIndexPrefix = QStringLiteral("daten_sortierung_");
const QString kMonthDayIndexPrefix = QStringLiteral("daten_monatstag_");

QString dataTable() { return QLatin1String(kDataTable); }

FieldDefs readFieldDefs(SqliteConnection &connection)
{
    SqliteStatement info(connection.handle(), QStringLiteral("PRAGMA table_info(%1)").arg(dataTable()));
    FieldDefs fields;
    while (info.step()) {
        const QString name = info.column(1).toString();
        const QString declared = info.column(2).toString();
        auto field = FieldDef::fromDeclaredType(name, declared);
        fields.append(field ? *field : FieldDef(name, FieldType::Memo, 1));
    }
    if (fields.isEmpty())
        throw EngineError(QStringLiteral("Die Datei \"%1\" ist keine Tabelle.").arg(QFileInfo(connection.path()).fileName()));
    return fields;
}

QStringList splitFieldList(const QString &fieldList)
{
    QStringList names;
    for (const QString &part : fieldList.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!part.trimmed().isEmpty())
            names.append(part.trimmed());
    }
    return names;
}

bool accessGranted(SqliteConnection &connection)
{
    const QString stored = connection.metaValue(kMetaPasswordHash);
    if (stored.isEmpty())
        return true;
    const QString salt = connection.metaValue(kMetaPasswordSalt);
    for (const QString &candidate : Session::instance().passwords()) {
        if (password::hash(candidate, salt) == stored)
            return true;
    }
    return false;
}

FieldDefs namedFields(const FieldDefs &fields, const QStringList &names)
{
    FieldDefs named;
    for (const QString &name : names) {
        const int index = indexOfField(fields, name);
        if (index < 0)
            throw EngineError(QStringLiteral("Feld \"%1\" nicht gefunden.").arg(name));
        named.append(fields.at(index));
    }
    if (named.isEmpty())
        throw EngineError(QStringLiteral("Kein Feld für den Index angegeben."));
    return named;
}

QString sortIndexName(const FieldDefs &fields, const FieldDefs &carried)
{
    QStringList names;
    for (const FieldDef &field : fields)
        names.append(field.name);
    QStringList kept;
    for (const FieldDef &field : carried)
        kept.append(field.name);
    return kSortIndexPrefix + names.join(QLatin1Char('_')) + (kept.isEmpty() ? QString() : QLatin1String("__") + kept.join(QLatin1Char('_')));
}

bool indexExists(SqliteConnection &connection, const QString &name)
{
    return connection.queryValue(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?"), {name})
               .toInt() > 0;
}

QString sortKeyVersion()
{
    return GermanCollation::instance().version() + QLatin1Char('/') + QLatin1String(kSortKeyForm);
}

// Sort keys of another collator version would put new records in the wrong places.
void refreshSortIndexes(SqliteConnection &connection)
{
    const QString version = sortKeyVersion();
    if (connection.metaValue(kMetaSortCollation) == version)
        return;
    QStringList names;
    SqliteStatement list(connection.handle(),
                         QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND (name LIKE ? OR name LIKE ?)"));
    list.bind(1, kSortIndexPrefix + QLatin1Char('%'));
    list.bind(2, kMonthDayIndexPrefix + QLatin1Char('%')); // ordered by the collation too
    while (list.step())
        names.append(list.column(0).toString());
    list.reset();
    for (const QString &name : std::as_const(names))
        connection.exec(QStringLiteral("REINDEX %1").arg(quoteIdentifier(name)));
    connection.setMetaValue(kMetaSortCollation, version);
}

} // namespace

QString resolveTableFile(const QString &folder, const QString &fileName)
{
    QString base = folder;
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString joined = base + fileName;
    if (QFileInfo::exists(joined))
        return joined;
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QFileInfo wanted(fileName);
    const QDir sub(dir.filePath(wanted.path()));
    const QStringList entries = sub.entryList(QDir::Files);
    for (const QString &entry : entries) {
        if (entry.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return QDir::cleanPath(sub.filePath(entry));
    }
    return joined;
}

void checkTableAccess(SqliteConnection &connection)
{
    if (!accessGranted(connection))
        throw EngineError(QStringLiteral("Kein gültiges Passwort für die Tabelle \"%1\".").arg(QFileInfo(connection.path()).fileName()));
}

Table::Table(const QString &folder, const QString &fileName) : m_path(resolveTableFile(folder, fileName)) {}

Table::Table(const QString &filePath)
    : m_path(resolveTableFile(QFileInfo(filePath).path(), QFileInfo(filePath).fileName())) {}

QString Table::filePath() const { return m_path; }
QString Table::fileName() const { return QFileInfo(m_path).fileName(); }
bool Table::exists() const { return QFileInfo(m_path).isFile(); }

void Table::create(const FieldDefs &fields)
{
    if (fields.isEmpty())
        throw EngineError(QStringLiteral("Eine Tabelle braucht mindestens ein Feld."));
    QSet<QString> seen;
    QStringList columns;
    for (const FieldDef &field : fields) {
        if (field.name.trimmed().isEmpty())
            throw EngineError(QStringLiteral("Ein Feld der Tabelle \"%1\" hat keinen Namen.").arg(fileName()));
        if (seen.contains(field.name.toLower()))
            throw EngineError(QStringLiteral("Das Feld \"%1\" kommt mehrfach vor.").arg(field.name));
        if (field.type == FieldType::Text && (field.size < 1 || field.size > 255))
            throw EngineError(QStringLiteral("Ungültige Feldgröße %1 für das Feld \"%2\".").arg(field.size).arg(field.name));
        seen.insert(field.name.toLower());
        columns.append(quoteIdentifier(field.name) + QLatin1Char(' ') + field.columnType());
    }
    if (exists() && !remove())
        throw EngineError(QStringLiteral("Die Tabelle \"%1\" kann nicht ersetzt werden.").arg(fileName()));
    QDir().mkpath(QFileInfo(m_path).path());
    auto connection = SqliteConnection::open(m_path, SqliteConnection::Mode::Create);
    WriteTransaction transaction(*connection);
    connection->exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(dataTable(), columns.join(QLatin1String(", "))));
    connection->exec(QStringLiteral("CREATE TABLE %1 (key TEXT PRIMARY KEY, value TEXT)").arg(QLatin1String(kMetaTable)));
    transaction.commit();
}

bool Table::remove()
{
    const QFileInfo info(m_path);
    QStringList doomed = {m_path, m_path + QLatin1String("-journal"), m_path + QLatin1String("-wal"),
                          m_path + QLatin1String("-shm")};
    // Companion files the dialect keeps beside a table of the same base name.
    static const QStringList companions = {QStringLiteral("px"), QStringLiteral("mb"), QStringLiteral("val"),
                                           QStringLiteral("tv"), QStringLiteral("fam")};
    const QDir dir = info.dir();
    for (const QString &entry : dir.entryList(QDir::Files)) {
        const QFileInfo other(entry);
        if (other.completeBaseName().compare(info.completeBaseName(), Qt::CaseInsensitive) != 0)
            continue;
        const QString suffix = other.suffix().toLower();
        const bool indexFile = suffix.size() == 3 && (suffix.startsWith(QLatin1Char('x')) || suffix.startsWith(QLatin1Char('y')));
        if (companions.contains(suffix) || indexFile)
            doomed.append(dir.filePath(entry));
    }
    for (const QString &file : doomed) {
        if (QFileInfo::exists(file))
            QFile::remove(file);
    }
    return !QFileInfo::exists(m_path);
}

void Table::empty()
{
    auto connection = SqliteConnection::open(m_path);
    checkTableAccess(*connection);
    WriteTransaction transaction(*connection);
    connection->exec(QStringLiteral("DELETE FROM %1").arg(dataTable()));
    transaction.commit();
}

FieldDefs Table::fieldDefs() const
{
    auto connection = SqliteConnection::open(m_path, SqliteConnection::Mode::ReadOnly);
    return readFieldDefs(*connection);
}

QStringList Table::fieldNames() const
{
    QStringList names;
    for (const FieldDef &field : fieldDefs())
        names.append(field.name);
    return names;
}

int Table::recordCount() const
{
    auto connection = SqliteConnection::open(m_path, SqliteConnection::Mode::ReadOnly);
    checkTableAccess(*connection);
    return connection->queryValue(QStringLiteral("SELECT count(*) FROM %1").arg(dataTable())).toInt();
}

int Table::recordSize() const { return engine::recordSize(fieldDefs()); }

void Table::addPrimaryKey(const QString &fieldList)
{
    const QStringList names = splitFieldList(fieldList);
    if (names.isEmpty())
        throw EngineError(QStringLiteral("Kein Feld für den Primärschlüssel angegeben."));
    auto connection = SqliteConnection::open(m_path);
    checkTableAccess(*connection);
    const FieldDefs fields = readFieldDefs(*connection);
    QStringList columns;
    for (int i = 0; i < names.size(); ++i) {
        const int index = indexOfField(fields, names.at(i));
        if (index < 0)
            throw EngineError(QStringLiteral("Feld \"%1\" nicht gefunden.").arg(names.at(i)));
        if (index != i)
            throw EngineError(QStringLiteral("Der Primärschlüssel muss aus den ersten Feldern der Tabelle bestehen (\"%1\").").arg(names.at(i)));
        if (fields.at(index).type == FieldType::Memo)
            throw EngineError(QStringLiteral("Das Memofeld \"%1\" kann nicht im Primärschlüssel stehen.").arg(names.at(i)));
        columns.append(quoteIdentifier(fields.at(index).name));
    }
    WriteTransaction transaction(*connection, true);
    connection->exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(quoteIdentifier(kPrimaryKeyIndex)));
    connection->exec(QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)")
                         .arg(quoteIdentifier(kPrimaryKeyIndex), dataTable(), columns.join(QLatin1String(", "))));
    QStringList stored;
    for (int i = 0; i < names.size(); ++i)
        stored.append(fields.at(i).name);
    connection->setMetaValue(kMetaPrimaryKey, stored.join(QLatin1Char(';')));
    transaction.commit();
}

void Table::removePrimaryKey()
{
    auto connection = SqliteConnection::open(m_path);
    checkTableAccess(*connection);
    WriteTransaction transaction(*connection, true);
    connection->exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(quoteIdentifier(kPrimaryKeyIndex)));
    connection->setMetaValue(kMetaPrimaryKey, QString());
    transaction.commit();
}

QStringList Table::primaryKey() const
{
    auto connection = SqliteConnection::open(m_path, SqliteConnection::Mode::ReadOnly);
    return splitFieldList(connection->metaValue(kMetaPrimaryKey));
}

QStringList primaryKeyOf(SqliteConnection &connection) { return splitFieldList(connection.metaValue(kMetaPrimaryKey)); }
FieldDefs fieldDefsOf(SqliteConnection &connection) { return readFieldDefs(connection); }

void Table::setPassword(const QString &newPassword)
{
    auto connection = SqliteConnection::open(m_path);
    checkTableAccess(*connection);
    WriteTransaction transaction(*connection, true);
    if (newPassword.isEmpty()) {
        connection->setMetaValue(kMetaPasswordHash, QString());
        connection->setMetaValue(kMetaPasswordSalt, QString());
    } else {
        const QString salt = password::newSalt();
        connection->setMetaValue(kMetaPasswordSalt, salt);
        connection->setMetaValue(kMetaPasswordHash, password::hash(newPassword, salt));
    }
    transaction.commit();
}

bool Table::hasPassword() const
{
    auto connection = SqliteConnection::open(m_path, SqliteConnection::Mode::ReadOnly);
    return !connection->metaValue(kMetaPasswordHash).isEmpty();
}

void Table::addSortIndex(const QString &fieldList, const QString &carriedFields)
{
    auto connection = SqliteConnection::open(m_path);
    checkTableAccess(*connection);
    const FieldDefs all = readFieldDefs(*connection);
    const FieldDefs fields = namedFields(all, splitFieldList(fieldList));
    const FieldDefs carried = carriedFields.isEmpty() ? FieldDefs() : namedFields(all, splitFieldList(carriedFields));
    const QString name = sortIndexName(fields, carried);
    // Usually it is there already: a look needs no write lock.
    if (indexExists(*connection, name) && connection->metaValue(kMetaSortCollation) == sortKeyVersion())
        return;
    WriteTransaction transaction(*connection, true);
    refreshSortIndexes(*connection);
    if (!indexExists(*connection, name)) {
        QStringList columns;
        for (const FieldDef &field : fields)
            columns.append(QStringLiteral("%1(%2)").arg(QLatin1String(kSortKeyFunction), quoteIdentifier(field.name)));
        for (const FieldDef &field : carried)
            columns.append(quoteIdentifier(field.name));
        // The sorted fields themselves are carried too: a query showing them needs no table row.
        for (const FieldDef &field : fields) {
            if (!carried.isEmpty() && !carried.contains(field))
                columns.append(quoteIdentifier(field.name));
        }
        connection->exec(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                             .arg(quoteIdentifier(name), dataTable(), columns.join(QLatin1String(", "))));
    }
    transaction.commit();
}

bool Table::hasSortIndex(const QString &fieldList, const QString &carriedFields) const
{
    auto connection = SqliteConnection::open(m_path, SqliteConnection::Mode::ReadOnly);
    const FieldDefs all = readFieldDefs(*connection);
    const FieldDefs carried = carriedFields.isEmpty() ? FieldDefs() : namedFields(all, splitFieldList(carriedFields));
    return indexExists(*connection, sortIndexName(namedFields(all, splitFieldList(fieldList)), carried));
}

void Table::addValueIndex(const QString &field, const QString &value)
{
    auto connection = SqliteConnection::open(m_path);
    checkTableAccess(*connection);
    const FieldDef target = namedFields(readFieldDefs(*connection), {field}).constFirst();
    const QString name = QStringLiteral("daten_wert_%1_%2").arg(target.name, QString::fromLatin1(value.toUtf8().toHex()));
    if (indexExists(*connection, name))
        return;
    // The value is part of the index's definition: a query binding the same value uses it.
    QString literal = value;
    literal.replace(QLatin1Char('\''), QLatin1String("''"));
    WriteTransaction transaction(*connection, true);
    connection->exec(QStringLiteral("CREATE INDEX %1 ON %2 (%3) WHERE %3 = '%4'")
                         .arg(quoteIdentifier(name), dataTable(), quoteIdentifier(target.name), literal));
    transaction.commit();
}

void Table::dropFieldIndex(const QString &fieldList)
{
    auto connection = SqliteConnection::open(m_path);
    checkTableAccess(*connection);
    QStringList names;
    for (const FieldDef &field : namedFields(readFieldDefs(*connection), splitFieldList(fieldList)))
        names.append(field.name);
    const QString name = QStringLiteral("daten_felder_") + names.join(QLatin1Char('_'));
    if (!indexExists(*connection, name))
        return;
    WriteTransaction transaction(*connection, true);
    connection->exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(quoteIdentifier(name)));
    transaction.commit();
}

void Table::addMonthDayIndex(const QString &dateField, const QString &carriedFields)
{
    auto connection = SqliteConnection::open(m_path);
    checkTableAccess(*connection);
    const FieldDefs all = readFieldDefs(*connection);
    const FieldDef date = namedFields(all, {dateField}).constFirst();
    QStringList names{date.name};
    const QString column = quoteIdentifier(date.name);
    // The very expression and collation the translator makes of the SUBSTRING form and its
    // comparison with a text, or SQLite does not use the index.
    QStringList columns{QStringLiteral("(ifnull(substr(%1, 4, 3), '') || ifnull(substr(%1, 1, 2), '')) COLLATE %2")
                            .arg(column, QLatin1String(kGermanCollation)),
                        column};
    for (const FieldDef &field : namedFields(all, splitFieldList(carriedFields))) {
        names.append(field.name);
        columns.append(quoteIdentifier(field.name));
    }
    const QString name = kMonthDayIndexPrefix + names.join(QLatin1Char('_'));
    if (indexExists(*connection, name))
        return;
    WriteTransaction transaction(*connection, true);
    connection->exec(QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(quoteIdentifier(name), dataTable(), columns.join(QLatin1String(", "))));
    transaction.commit();
}

bool Table::indexesCurrent(const QStringList &present, const QStringList &absent) const
{
    auto connection = SqliteConnection::open(m_path, SqliteConnection::Mode::ReadOnly);
    QSet<QString> names;
    SqliteStatement list(connection->handle(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
    while (list.step())
        names.insert(list.column(0).toString());
    list.reset();
    for (const QString &name : present) {
        if (!names.contains(name))
            return false;
    }
    for (const QString &name : absent) {
        if (names.contains(name))
            return false;
    }
    return connection->metaValue(kMetaSortCollation) == sortKeyVersion();
}

void Table::pack()
{
    auto connection = SqliteConnection::open(m_path);
    checkTableAccess(*connection);
    connection->exec(QStringLiteral("VACUUM"));
}

void Table::regenerateIndexes()
{
    auto connection = SqliteConnection::open(m_path);
    checkTableAccess(*connection);
    WriteTransaction transaction(*connection, true);
    connection->exec(QStringLiteral("REINDEX"));
    connection->setMetaValue(kMetaSortCollation, sortKeyVersion());
    transaction.commit();
}

void Table::backupTo(const QString &targetPath) const
{
    auto source = SqliteConnection::open(m_path, SqliteConnection::Mode::ReadOnly);
    checkTableAccess(*source);
    const QString partial = targetPath + QLatin1String(".teil");
    QFile::remove(partial);
    {
        auto target = SqliteConnection::open(partial, SqliteConnection::Mode::Create);
        sqlite3_backup *backup = sqlite3_backup_init(target->handle(), "main", source->handle(), "main");
        if (!backup)
            throw target->error(sqlite3_extended_errcode(target->handle()));
        int rc;
        int waited = 0;
        // Copies in steps so that writers of the live table are kept waiting only briefly;
        // a write in between restarts the copy, which therefore is always consistent.
        do {
            rc = sqlite3_backup_step(backup, 256);
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
                sqlite3_sleep(20);
                waited += 20;
            }
        } while (rc == SQLITE_OK || ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && waited < Session::instance().busyTimeoutMs()));
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE) {
            QFile::remove(partial);
            throw source->error(rc);
        }
    }
    Table(targetPath).remove();
    if (!QFile::rename(partial, targetPath)) {
        QFile::remove(partial);
        throw EngineError(QStringLiteral("Die Kopie \"%1\" kann nicht geschrieben werden.").arg(targetPath));
    }
}

void Table::checkAccess() const
{
    auto connection = SqliteConnection::open(m_path, SqliteConnection::Mode::ReadOnly);
    checkTableAccess(*connection);
}

} // namespace engine
