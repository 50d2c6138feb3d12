#include "SqlBatch.h"

#include "Query.h"
#include "QueryCursor.h"
#include "QueryResult.h"
#include "SqliteConnection.h"
#include "StorageConventions.h"
#include "Table.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace engine {

// Tables the batch has attached are described by the batch's own connection, so that a
// statement sees what the statements before it did; the others by their files.
class SqlBatch::Lookup : public SqlSchemaLookup
{
public:
    Lookup(SqliteConnection &connection, const QString &folder) : m_connection(connection), m_files(folder) {}

    QStringList fieldNames(const QString &tableFile) const override
    {
        if (const Fields *fields = attachedFields(tableFile))
            return fields->names;
        return m_files.fieldNames(tableFile);
    }
    SqlFieldType fieldType(const QString &tableFile, const QString &field) const override
    {
        if (const Fields *fields = attachedFields(tableFile)) {
            const auto found = fields->byName.constFind(field.toLower());
            return found == fields->byName.constEnd() ? SqlFieldType::Unknown : sqlFieldType(found->type);
        }
        return m_files.fieldType(tableFile, field);
    }
    int fieldSize(const QString &tableFile, const QString &field) const override
    {
        if (const Fields *fields = attachedFields(tableFile)) {
            const auto found = fields->byName.constFind(field.toLower());
            return found != fields->byName.constEnd() && found->type == FieldType::Text ? found->size : 0;
        }
        return m_files.fieldSize(tableFile, field);
    }
    QString schemaFor(const QString &tableFile) const override
    {
        const QString key = tableFile.toLower();
        auto known = m_schemas.constFind(key);
        if (known == m_schemas.constEnd())
            known = m_schemas.insert(key, QStringLiteral("s%1").arg(m_schemas.size()));
        return *known;
    }

    bool isAttached(const QString &tableFile) const { return m_attached.contains(tableFile.toLower()); }
    void setAttached(const QString &tableFile) { m_attached.insert(tableFile.toLower(), {}); }
    QStringList attachedSchemas() const
    {
        QStringList schemas;
        for (auto it = m_attached.cbegin(); it != m_attached.cend(); ++it)
            schemas.append(m_schemas.value(it.key()));
        return schemas;
    }
    int attachedCount() const { return int(m_attached.size()); }
    // After a change of structure the fields are read anew.
    void forget()
    {
        for (auto it = m_attached.begin(); it != m_attached.end(); ++it)
            it->reset();
    }

private:
    struct Fields {
        QStringList names;
        QHash<QString, FieldDef> byName; // lower-case name
    };

    const Fields *attachedFields(const QString &tableFile) const
    {
        auto attached = m_attached.find(tableFile.toLower());
        if (attached == m_attached.end())
            return nullptr;
        if (!*attached) {
            Fields fields;
            SqliteStatement info(m_connection.handle(), QStringLiteral("PRAGMA %1.table_info(%2)")
                                                             .arg(schemaFor(tableFile), QLatin1String(kDataTable)));
            while (info.step()) {
                const QString name = info.column(1).toString();
                const auto field = FieldDef::fromDeclaredType(name, info.column(2).toString());
                fields.names.append(name);
                fields.byName.insert(name.toLower(), field ? *field : FieldDef(name, FieldType::Memo, 1));
            }
            *attached = std::make_shared<Fields>(std::move(fields));
        }
        return attached->get();
    }

    SqliteConnection &m_connection;
    FolderSchemaLookup m_files;
    mutable QHash<QString, QString> m_schemas;
    mutable QHash<QString, std::shared_ptr<Fields>> m_attached;
};

QList<SqlBatch::Statement> SqlBatch::split(const QString &text)
{
    QList<Statement> statements;
    QString current;
    int startLine = 0;
    QChar quote;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (current.trimmed().isEmpty()) {
            current.clear();
            startLine = i + 1;
        }
        for (const QChar c : std::as_const(line)) {
            if (quote.isNull() && (c == u'\'' || c == u'"'))
                quote = c;
            else if (c == quote)
                quote = QChar(); // a doubled quote closes and opens again
        }
        current += line + QLatin1Char('\n');
        const QString trimmed = line.trimmed();
        if (quote.isNull() && trimmed.endsWith(QLatin1Char(';'))) {
            const QString statement = current.trimmed().chopped(1).trimmed();
            if (!statement.isEmpty())
                statements.append({statement, startLine});
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        statements.append({current.trimmed(), startLine});
    return statements;
}

SqlBatch::SqlBatch(const QString &folder)
    : m_folder(folder), m_connection(SqliteConnection::openTemporary()),
      m_lookup(std::make_unique<Lookup>(*m_connection, folder))
{
}

SqlBatch::~SqlBatch()
{
    if (m_open)
        sqlite3_exec(m_connection->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    for (const QString &schema : m_lookup->attachedSchemas())
        sqlite3_exec(m_connection->handle(), QStringLiteral("DETACH DATABASE %1").arg(schema).toUtf8().constData(), nullptr,
                     nullptr, nullptr);
    // A table the batch would have created leaves no empty file behind.
    for (const QString &file : std::as_const(m_created))
        Table(file).remove();
}

QString SqlBatch::attach(const QString &fileName, bool creates)
{
    const QString schema = m_lookup->schemaFor(fileName);
    if (m_lookup->isAttached(fileName))
        return schema;
    if (m_lookup->attachedCount() >= kMaxTables)
        throw EngineError(QStringLiteral("Eine Stapeldatei kann höchstens %1 Tabellen verwenden.").arg(kMaxTables));
    const QString path = resolveTableFile(m_folder, fileName);
    if (creates && QFileInfo::exists(path))
        throw EngineError(QStringLiteral("Die Tabelle \"%1\" existiert bereits.").arg(fileName));
    if (!creates && !QFileInfo(path).isFile())
        throw EngineError(QStringLiteral("Die Tabelle \"%1\" wurde nicht gefunden.").arg(fileName));
    m_connection->exec(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema), {path});
    m_lookup->setAttached(fileName);
    if (creates)
        m_created.append(path);
    else if (!m_connection->metaValue(QStringLiteral("password_hash"), schema).isEmpty())
        Table(path).checkAccess();
    return schema;
}

int SqlBatch::exec(const QString &sql, const std::function<void(QueryCursor &)> &reader)
{
    if (!m_open) {
        m_connection->exec(QStringLiteral("BEGIN"));
        m_open = true;
    }
    const TranslatedStatement statement = translateSql(sql, *m_lookup);
    for (int i = 0; i < statement.tables.size(); ++i)
        attach(statement.tables.at(i).fileName, statement.kind == TranslatedStatement::Kind::CreateTable && i == 0);
    using Kind = TranslatedStatement::Kind;
    if (statement.kind == Kind::Select) {
        QueryCursor cursor(m_connection, statement, false);
        if (reader)
            reader(cursor);
        return 0;
    }
    int changes = m_connection->exec(withoutTrailingSemicolon(statement.sql), {});
    for (const QString &following : statement.followingSql)
        m_connection->exec(withoutTrailingSemicolon(following), {});
    if (statement.kind == Kind::CreateTable)
        m_connection->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.%2 (key TEXT PRIMARY KEY, value TEXT)")
                               .arg(schemaName(statement.tables.first()), QLatin1String(kMetaTable)));
    if (statement.kind == Kind::DropTable)
        m_dropped.append(resolveTableFile(m_folder, statement.tables.first().fileName));
    if (statement.kind == Kind::CreateTable || statement.kind == Kind::DropTable || statement.kind == Kind::AlterTable
        || statement.kind == Kind::Other) {
        m_lookup->forget();
        changes = statement.kind == Kind::Other ? changes : 0;
    }
    return changes;
}

void SqlBatch::commit()
{
    if (m_open)
        m_connection->exec(QStringLiteral("COMMIT"));
    m_open = false;
    m_created.clear();
    for (const QString &schema : m_lookup->attachedSchemas())
        sqlite3_exec(m_connection->handle(), QStringLiteral("DETACH DATABASE %1").arg(schema).toUtf8().constData(), nullptr,
                     nullptr, nullptr);
    m_lookup = std::make_unique<Lookup>(*m_connection, m_folder);
    for (const QString &file : std::as_const(m_dropped))
        Table(file).remove();
    m_dropped.clear();
}

} // namespace engine
