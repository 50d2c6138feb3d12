#include "SqlBatch.h"

#include "Query.h"
#include "QueryCursor.h"
#include "QueryResult.h"
#include "SqlLiterals.h"
#include "SqlTokenizer.h"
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
            const FieldDef *found = fields->find(field);
            return found ? sqlFieldType(found->type) : SqlFieldType::Unknown;
        }
        return m_files.fieldType(tableFile, field);
    }
    int fieldSize(const QString &tableFile, const QString &field) const override
    {
        if (const Fields *fields = attachedFields(tableFile)) {
            const FieldDef *found = fields->find(field);
            return found && found->type == FieldType::Text ? found->size : 0;
        }
        return m_files.fieldSize(tableFile, field);
    }
    QString fieldName(const QString &tableFile, const QString &field) const override
    {
        if (const Fields *fields = attachedFields(tableFile)) {
            const FieldDef *found = fields->find(field);
            return found ? found->name : QString();
        }
        return m_files.fieldName(tableFile, field);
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
        QHash<QString, FieldDef> byName; // as declared, and in lower case
        // Statements mostly spell a field as it is declared: found without lowering it.
        const FieldDef *find(const QString &name) const
        {
            auto found = byName.constFind(name);
            if (found == byName.constEnd())
                found = byName.constFind(name.toLower());
            return found == byName.constEnd() ? nullptr : &*found;
        }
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
                const FieldDef def = field ? *field : FieldDef(name, FieldType::Memo, 1);
                fields.byName.insert(name, def);
                fields.byName.insert(name.toLower(), def);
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

// INSERT INTO table (fields) VALUES (literal, ...)[, (...)]: its form (the statement with
// every literal replaced by its kind) and its literals in order; empty when it is no such
// statement.
struct SqlBatch::InsertShape {
    QString form;
    QStringList fields;
    QList<SqlToken> literals;
    std::unique_ptr<SqliteStatement> insert; // of a form seen before
    QList<std::pair<SqlFieldType, int>> targets; // per literal: the type and size of its field
    TranslatedStatement translated;              // the first statement of the form, for errors

    static InsertShape of(const QList<SqlToken> &tokens)
    {
        InsertShape shape;
        int i = 0;
        auto word = [&](const char *w) { return tokens.at(i).isWord(w) ? (++i, true) : false; };
        auto op = [&](const char *o) { return tokens.at(i).isOperator(o) ? (++i, true) : false; };
        QString form;
        if (!word("INSERT") || !word("INTO"))
            return {};
        while (tokens.at(i).kind != SqlToken::Kind::End && !tokens.at(i).isOperator("("))
            form += tokens.at(i++).text + QLatin1Char(' ');
        if (!op("("))
            return {};
        do {
            if (tokens.at(i).kind != SqlToken::Kind::Identifier)
                return {};
            shape.fields.append(tokens.at(i++).text);
        } while (op(","));
        if (!op(")") || !word("VALUES"))
            return {};
        form += QLatin1Char('(') + shape.fields.join(QLatin1Char(',')) + QLatin1Char(')');
        do {
            if (!op("("))
                return {};
            int values = 0;
            do {
                const SqlToken &t = tokens.at(i);
                const bool literal = t.kind == SqlToken::Kind::SingleQuoted || t.kind == SqlToken::Kind::DoubleQuoted
                    || t.kind == SqlToken::Kind::Number || t.isWord("NULL");
                if (!literal || (t.kind == SqlToken::Kind::DoubleQuoted && tokens.at(i + 1).isOperator(".")))
                    return {};
                shape.literals.append(t);
                form += QString::number(int(t.kind));
                ++i;
                ++values;
            } while (op(","));
            if (!op(")") || values != shape.fields.size())
                return {};
            form += QLatin1Char(';');
        } while (op(","));
        op(";");
        if (tokens.at(i).kind != SqlToken::Kind::End)
            return {};
        shape.form = form;
        return shape;
    }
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
    m_inserts.clear();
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

bool SqlBatch::insertFast(const QString &sql, int &changes)
{
    if (m_inserts.isEmpty())
        return false;
    InsertShape shape = InsertShape::of(tokenizeSql(sql));
    const auto known = m_inserts.constFind(shape.form);
    if (shape.form.isEmpty() || known == m_inserts.constEnd())
        return false;
    InsertShape &cached = **known;
    QVariantList values;
    values.reserve(shape.literals.size());
    for (int i = 0; i < shape.literals.size(); ++i) {
        const auto value = insertedValue(shape.literals.at(i), cached.targets.at(i).first, cached.targets.at(i).second);
        if (!value)
            return false; // the translation decides
        values.append(*value);
    }
    for (int i = 0; i < values.size(); ++i)
        cached.insert->bind(i + 1, values.at(i));
    try {
        cached.insert->step();
    } catch (const EngineError &error) {
        cached.insert->reset();
        failStatement(error, m_folder, cached.translated);
    }
    cached.insert->reset();
    changes = sqlite3_changes(m_connection->handle());
    return true;
}

// After the first statement of a form ran translated, the form gets a statement of its own
// with a parameter for each literal, written for the same fields.
void SqlBatch::rememberInsert(const QString &sql, const TranslatedStatement &translated)
{
    auto shape = std::make_shared<InsertShape>(InsertShape::of(tokenizeSql(sql)));
    if (shape->form.isEmpty() || m_inserts.contains(shape->form))
        return;
    const QString fileName = translated.tables.first().fileName;
    shape->translated = translated;
    QStringList fields;
    for (const QString &field : std::as_const(shape->fields)) {
        if (m_lookup->fieldType(fileName, field) == SqlFieldType::Unknown)
            return;
        fields.append(sqliteIdentifier(field));
    }
    QStringList marks;
    for (int i = 0; i < shape->fields.size(); ++i)
        marks.append(QStringLiteral("?"));
    const QString row = QLatin1Char('(') + marks.join(QLatin1String(", ")) + QLatin1Char(')');
    QStringList rows;
    for (int r = 0; r < shape->literals.size() / shape->fields.size(); ++r)
        rows.append(row);
    for (int i = 0; i < shape->literals.size(); ++i) {
        const QString &field = shape->fields.at(i % shape->fields.size());
        shape->targets.append({m_lookup->fieldType(fileName, field), m_lookup->fieldSize(fileName, field)});
    }
    shape->insert = std::make_unique<SqliteStatement>(
        m_connection->handle(), QStringLiteral("INSERT INTO %1.%2 (%3) VALUES %4")
                                    .arg(m_lookup->schemaFor(fileName), QLatin1String(kDataTable),
                                         fields.join(QLatin1String(", ")), rows.join(QLatin1String(", "))));
    shape->literals.clear();
    m_inserts.insert(shape->form, shape);
}

int SqlBatch::exec(const QString &sql, const std::function<void(QueryCursor &)> &reader)
{
    if (!m_open) {
        m_connection->exec(QStringLiteral("BEGIN"));
        m_open = true;
    }
    int fast = 0;
    if (insertFast(sql, fast))
        return fast;
    const TranslatedStatement statement = translateSql(sql, *m_lookup);
    for (int i = 0; i < statement.tables.size(); ++i)
        attach(statement.tables.at(i).fileName, statement.kind == TranslatedStatement::Kind::CreateTable && i == 0);
    using Kind = TranslatedStatement::Kind;
    if (statement.kind == Kind::Select) {
        try {
            QueryCursor cursor(m_connection, statement, false);
            if (reader)
                reader(cursor);
        } catch (const EngineError &error) {
            failStatement(error, m_folder, statement);
        }
        return 0;
    }
    int changes = 0;
    try {
        const StatementScope scope(*m_connection, statement, false);
        changes = m_connection->exec(withoutTrailingSemicolon(statement.sql), {});
        for (const QString &following : statement.followingSql)
            m_connection->exec(withoutTrailingSemicolon(following), {});
    } catch (const EngineError &error) {
        failStatement(error, m_folder, statement);
    }
    if (statement.kind == Kind::CreateTable)
        m_connection->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.%2 (key TEXT PRIMARY KEY, value TEXT)")
                               .arg(schemaName(statement.tables.first()), QLatin1String(kMetaTable)));
    if (statement.kind == Kind::DropTable)
        m_dropped.append(resolveTableFile(m_folder, statement.tables.first().fileName));
    if (statement.kind == Kind::CreateTable || statement.kind == Kind::DropTable || statement.kind == Kind::AlterTable
        || statement.kind == Kind::Other) {
        m_lookup->forget();
        m_inserts.clear(); // fields and types may have changed
        changes = statement.kind == Kind::Other ? changes : 0;
    }
    if (statement.kind == Kind::Insert && statement.tables.size() == 1)
        rememberInsert(sql, statement);
    return changes;
}

void SqlBatch::commit()
{
    m_inserts.clear();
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
