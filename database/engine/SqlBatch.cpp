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
#include <QStringEncoder>
#include <sqlite3.h>

#include <algorithm>
#include <limits>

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

namespace {

// A number of digits only that surely fits 64 bits.
std::optional<qint64> plainWholeNumber(QStringView text)
{
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

void checkBound(sqlite3_stmt *statement, int rc)
{
    if (rc != SQLITE_OK)
        throw EngineError(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(statement))), rc);
}

} // namespace

// INSERT INTO table (fields) VALUES (literal, ...)[, (...)] read in place: its form (the
// statement with every literal replaced by its kind), its fields and its literals, which are
// bound from the statement's text as insertedValue() makes them.
struct SqlBatch::InsertText {
    QString form; // empty when the statement is no such insert
    std::vector<QStringView> fields;
    std::vector<SqlTokenView> literals;

    bool read(QStringView sql)
    {
        form.resize(0); // keeps the buffer for the next statement
        fields.clear();
        literals.clear();
        bool insert = false;
        try {
            insert = readTokens(sql);
        } catch (const EngineError &) {
            // the translation gives the error
        }
        if (!insert)
            form.resize(0);
        return insert;
    }

    // Before the literals of a statement of this length are bound.
    void startBinding(qsizetype sqlLength)
    {
        const size_t needed = size_t(utf8.requiredSpace(sqlLength));
        if (buffer.size() < needed)
            buffer.resize(needed);
        used = 0;
    }

    // Binds the value an INSERT writes for a literal into a field of this type and size; false
    // where the translation decides. The common kinds are bound without copies (texts from this
    // reader's buffer, which stays unchanged until the statement has run and is reset), others
    // as insertedValue() gives them.
    bool bind(SqliteStatement &statement, int index, const SqlTokenView &literal, SqlFieldType type, int size)
    {
        sqlite3_stmt *handle = statement.handle();
        switch (literal.kind) {
        case SqlToken::Kind::Number: {
            const auto number = plainWholeNumber(literal.text);
            const bool taken = number
                && (type == SqlFieldType::Integer ? *number <= std::numeric_limits<qint32>::max()
                    : type == SqlFieldType::Boolean
                        ? literal.text == QLatin1String("0") || literal.text == QLatin1String("1")
                        : type == SqlFieldType::Memo || type == SqlFieldType::Float);
            if (taken) {
                checkBound(handle, sqlite3_bind_int64(handle, index, *number));
                return true;
            }
            break;
        }
        case SqlToken::Kind::SingleQuoted:
        case SqlToken::Kind::DoubleQuoted:
            if (literal.text.isEmpty() && type != SqlFieldType::Unknown) {
                checkBound(handle, sqlite3_bind_null(handle, index));
                return true;
            }
            if (literal.doubledQuotes)
                break;
            if (type == SqlFieldType::Text && size > 0)
                return bindText(handle, index, literal.text.first(qMin(qsizetype(size), literal.text.size())));
            if (type == SqlFieldType::Memo || (type == SqlFieldType::Timestamp && isStoredTimestamp(literal.text)))
                return bindText(handle, index, literal.text);
            break;
        default: // NULL
            checkBound(handle, sqlite3_bind_null(handle, index));
            return true;
        }
        const auto value = insertedValue(literal.toToken(), type, size);
        if (!value)
            return false;
        statement.bind(index, *value);
        return true;
    }

private:
    bool readTokens(QStringView sql)
    {
        using Kind = SqlToken::Kind;
        SqlLexer lexer(sql);
        SqlTokenView t = lexer.next();
        const auto word = [&](const char *w) { return t.isWord(w) ? (t = lexer.next(), true) : false; };
        const auto op = [&](const char *o) { return t.isOperator(o) ? (t = lexer.next(), true) : false; };
        if (!word("INSERT") || !word("INTO"))
            return false;
        for (; t.kind != Kind::End && !t.isOperator("("); t = lexer.next()) {
            if (t.doubledQuotes)
                form += t.toString();
            else
                form += t.text;
            form += QLatin1Char(' ');
        }
        if (!op("("))
            return false;
        do {
            if (t.kind != Kind::Identifier)
                return false;
            fields.push_back(t.text);
            t = lexer.next();
        } while (op(","));
        if (!op(")") || !word("VALUES"))
            return false;
        form += QLatin1Char('(');
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                form += QLatin1Char(',');
            form += fields.at(i);
        }
        form += QLatin1Char(')');
        do {
            if (!op("("))
                return false;
            size_t values = 0;
            do {
                const SqlTokenView value = t;
                if (value.kind != Kind::SingleQuoted && value.kind != Kind::DoubleQuoted && value.kind != Kind::Number
                    && !value.isWord("NULL"))
                    return false;
                t = lexer.next();
                if (value.kind == Kind::DoubleQuoted && t.isOperator("."))
                    return false;
                literals.push_back(value);
                form += QChar(u'0' + int(value.kind));
                ++values;
            } while (op(","));
            if (!op(")") || values != fields.size())
                return false;
            form += QLatin1Char(';');
        } while (op(","));
        op(";");
        return t.kind == Kind::End;
    }

    bool bindText(sqlite3_stmt *handle, int index, QStringView text)
    {
        // Characters beyond 16 bits, or half of one where a text was cut: written by
        // QString::toUtf8(), which marks a lone half as the translation's text does.
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); })) {
            const QByteArray bytes = text.toUtf8();
            checkBound(handle, sqlite3_bind_text(handle, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT));
            return true;
        }
        if (qsizetype(buffer.size()) - used < utf8.requiredSpace(text.size()))
            return false; // cannot happen: the statement's whole text fits
        char *start = buffer.data() + used;
        char *end = utf8.appendToBuffer(start, text);
        used += end - start;
        checkBound(handle, sqlite3_bind_text(handle, index, start, int(end - start), SQLITE_STATIC));
        return true;
    }

    // The bound texts in UTF-8 (the same bytes as QString::toUtf8() for texts without surrogates).
    QStringEncoder utf8{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    std::vector<char> buffer;
    qsizetype used = 0;
};

// A form already seen: its prepared statement with a parameter for each literal.
struct SqlBatch::InsertShape {
    std::unique_ptr<SqliteStatement> insert;
    QList<std::pair<SqlFieldType, int>> targets; // per literal: the type and size of its field
    TranslatedStatement translated;              // the first statement of the form, for errors
};

std::optional<SqlBatch::Statement> SqlBatch::Splitter::addLine(QStringView line)
{
    ++m_line;
    if (line.endsWith(u'\r'))
        line.chop(1);
    if (!m_hasText) {
        m_current.resize(0); // blank lines before a statement are no part of it
        m_startLine = m_line;
    }
    for (const QChar c : line) {
        if (m_quote.isNull() && (c == u'\'' || c == u'"'))
            m_quote = c;
        else if (c == m_quote)
            m_quote = QChar(); // a doubled quote closes and opens again
    }
    const QStringView trimmed = line.trimmed();
    const bool ends = m_quote.isNull() && trimmed.endsWith(u';');
    if (ends && !m_hasText) {
        // The usual statement of one line, taken from the line itself.
        const QStringView statement = trimmed.chopped(1).trimmed();
        if (statement.isEmpty())
            return std::nullopt;
        return Statement{statement.toString(), m_startLine};
    }
    m_current += line;
    m_current += QLatin1Char('\n');
    m_hasText = m_hasText || !trimmed.isEmpty();
    if (!ends)
        return std::nullopt;
    m_hasText = false;
    const QStringView statement = QStringView(m_current).trimmed().chopped(1).trimmed();
    if (statement.isEmpty())
        return std::nullopt;
    return Statement{statement.toString(), m_startLine};
}

std::optional<SqlBatch::Statement> SqlBatch::Splitter::finish()
{
    if (!m_hasText)
        return std::nullopt;
    m_hasText = false;
    return Statement{QStringView(m_current).trimmed().toString(), m_startLine};
}

SqlBatch::SqlBatch(const QString &folder)
    : m_folder(folder), m_connection(SqliteConnection::openTemporary()),
      m_lookup(std::make_unique<Lookup>(*m_connection, folder)), m_text(std::make_unique<InsertText>())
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
    if (m_inserts.isEmpty() || !m_text->read(sql))
        return false;
    const auto known = m_inserts.constFind(m_text->form);
    if (known == m_inserts.constEnd())
        return false;
    InsertShape &cached = **known;
    m_text->startBinding(sql.size());
    for (size_t i = 0; i < m_text->literals.size(); ++i) {
        const auto &[type, size] = cached.targets.at(qsizetype(i));
        if (!m_text->bind(*cached.insert, int(i) + 1, m_text->literals.at(i), type, size)) {
            cached.insert->reset();
            return false;
        }
    }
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
    if (!m_text->read(sql) || m_inserts.contains(m_text->form))
        return;
    const QString fileName = translated.tables.first().fileName;
    QStringList fields;
    QList<std::pair<SqlFieldType, int>> types;
    for (const QStringView field : m_text->fields) {
        const QString name = field.toString();
        const SqlFieldType type = m_lookup->fieldType(fileName, name);
        if (type == SqlFieldType::Unknown)
            return;
        fields.append(sqliteIdentifier(name));
        types.append({type, m_lookup->fieldSize(fileName, name)});
    }
    auto shape = std::make_shared<InsertShape>();
    shape->translated = translated;
    QStringList marks;
    for (qsizetype i = 0; i < fields.size(); ++i)
        marks.append(QStringLiteral("?"));
    const QString row = QLatin1Char('(') + marks.join(QLatin1String(", ")) + QLatin1Char(')');
    QStringList rows;
    for (size_t r = 0; r < m_text->literals.size() / m_text->fields.size(); ++r)
        rows.append(row);
    for (size_t i = 0; i < m_text->literals.size(); ++i)
        shape->targets.append(types.at(qsizetype(i % m_text->fields.size())));
    shape->insert = std::make_unique<SqliteStatement>(
        m_connection->handle(), QStringLiteral("INSERT INTO %1.%2 (%3) VALUES %4")
                                    .arg(m_lookup->schemaFor(fileName), QLatin1String(kDataTable),
                                         fields.join(QLatin1String(", ")), rows.join(QLatin1String(", "))));
    m_inserts.insert(m_text->form, shape);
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
