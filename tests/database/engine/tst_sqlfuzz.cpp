// Random statements of the dialect: every one either fails with a German message, or its
// translation is exactly one SQLite statement that reaches nothing but the data tables of
// the files it names.
#include "EngineFixture.h"

#include "EngineError.h"
#include "Query.h"
#include "SqlTranslator.h"
#include "Table.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace engine;

namespace {

const QStringList kKeywords = {
    "SELECT", "FROM",  "WHERE", "AND",     "OR",      "NOT",     "ORDER",  "BY",     "GROUP",    "HAVING", "UNION",
    "ALL",    "AS",    "IN",    "IS",      "NULL",    "LIKE",    "BETWEEN", "CASE",  "WHEN",     "THEN",   "ELSE",
    "END",    "EXISTS", "CAST", "CHAR",    "INTEGER", "SUBSTRING", "FOR",   "TRIM",  "EXTRACT",  "YEAR",   "COUNT",
    "MAX",    "lower", "upper", "INSERT",  "INTO",    "VALUES",  "UPDATE", "SET",    "DELETE",   "CREATE", "TABLE",
    "ALTER",  "ADD",   "DROP",  "INDEX",   "ON",      "JOIN",    "LEFT",   "TRUE",   "FALSE",    "ESCAPE", "TIMESTAMP",
    "BOOLEAN", "MEMO", "DISTINCT", "INNER", "USING",  "ASC",     "DESC",
};
const QStringList kNames = {"ID_0", "Name", "Ort", "Erstellt", "VIP", "Zahl", "Satztyp", "H", "U", "x",
                            "sqlite_master", "_meta", "daten", "t0", "main", "temp", "rowid", "printf",
                            "sqlite_version", "load_extension", "H.Name", "U.ID_1", "H.*"};
const QStringList kTables = {"\"adressen.db\"", "\"unter.db\"", "adressen", "unter.db", "\"neu.db\"", "\"../x.db\"",
                             "\"sqlite_master\"", "\"_meta\"", "t0.daten"};
const QStringList kOperators = {"+", "-", "*", "/", "%", "||", "=", "<>", "!=", "<", ">", "<=", ">=", "(", ")",
                                ",", ".", ";", "--", "/*", "*/", "- -", "/ *", "-", "-"};
const QStringList kLiterals = {"'x'", "''", "'a''b'", "'01.02.2020'", "'31.02.2020'", "'true'", "'x\n--'",
                               "'\n;DROP TABLE daten'", "\"x\"", "\"a\"\"b\"", "1", "0", "1.5", "1e3", "-1", "'ja'",
                               "\"12:30\"", "'Strauß '", "'%'"};

class Generator
{
public:
    explicit Generator(quint32 seed) : m_random(seed) {}

    // Tokens drawn at random from the dialect's words.
    QString soup()
    {
        QStringList tokens;
        const int length = 1 + int(m_random.bounded(30));
        if (m_random.bounded(2))
            tokens << pick({"SELECT", "INSERT INTO", "UPDATE", "DELETE FROM", "CREATE TABLE", "ALTER TABLE", "DROP TABLE"});
        for (int i = 0; i < length; ++i)
            tokens << token();
        return join(tokens);
    }

    // A statement of the dialect's shape with random expressions, then slightly damaged.
    QString shaped()
    {
        QString sql;
        switch (m_random.bounded(6)) {
        case 0:
        case 1:
            sql = QStringLiteral("SELECT %1, %2 FROM %3 H WHERE %4 ORDER BY %5")
                      .arg(expression(3), expression(2), table(), expression(4), expression(1));
            break;
        case 2:
            sql = QStringLiteral("SELECT H.ID_0 FROM \"adressen.db\" H, \"unter.db\" U WHERE U.ID_1 = H.ID_0 AND %1")
                      .arg(expression(4));
            break;
        case 3:
            sql = QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4").arg(table(), pick(kNames), expression(3), expression(3));
            break;
        case 4:
            sql = QStringLiteral("INSERT INTO \"adressen.db\" (ID_0, %1) VALUES (%2, %3)")
                      .arg(pick(kNames), expression(2), expression(3));
            break;
        default:
            sql = QStringLiteral("ALTER TABLE %1 ADD %2 %3, DROP %4")
                      .arg(table(), pick(kNames), pick({"CHAR(5)", "CHAR(0)", "INTEGER", "VARCHAR2(3)", "MEMO(1)", "BLOB(1,2)"}),
                           pick(kNames));
        }
        QStringList tokens = sql.split(QLatin1Char(' '));
        const int damage = m_random.bounded(2) ? 0 : 1 + int(m_random.bounded(2));
        for (int i = 0; i < damage && !tokens.isEmpty(); ++i) {
            const int at = int(m_random.bounded(tokens.size()));
            if (m_random.bounded(2))
                tokens.insert(at, token());
            else
                tokens.removeAt(at);
        }
        return join(tokens);
    }

private:
    QString expression(int depth)
    {
        if (depth <= 0 || m_random.bounded(4) == 0) {
            switch (m_random.bounded(4)) {
            case 0: return pick(kLiterals);
            case 1: return pick(kNames);
            default: return pick({"H.Name", "H.Zahl", "Ort", "H.ID_0", "1", "'x'", "-1", "H.Erstellt", "VIP"});
            }
        }
        const QString a = expression(depth - 1);
        const QString b = expression(depth - 1);
        switch (m_random.bounded(12)) {
        case 0: return QStringLiteral("- ") + a;
        case 1: return QStringLiteral("-") + a;
        case 2:
            return a + QLatin1Char(' ')
                + (m_random.bounded(4) ? pick({"+", "-", "*", "/", "||", "=", "<>", "<", ">=", "AND", "OR", "LIKE"}) : pick(kOperators))
                + QLatin1Char(' ') + b;
        case 3: return a + QLatin1Char('-') + b;
        case 4: return QStringLiteral("(%1)").arg(a);
        case 5: return QStringLiteral("%1(%2)").arg(pick({"lower", "upper", "COUNT", "MAX", "printf", "sqlite_version"}), a);
        case 6: return QStringLiteral("CASE WHEN %1 THEN %2 ELSE %3 END").arg(a, b, expression(depth - 1));
        case 7: return QStringLiteral("CAST(%1 AS %2)").arg(a, pick({"CHAR(3)", "INTEGER", "TIMESTAMP", "BOOLEAN"}));
        case 8: return QStringLiteral("SUBSTRING(%1 FROM %2 FOR %3)").arg(a, b, pick(kLiterals));
        case 9: return QStringLiteral("%1 IN (%2, %3)").arg(a, b, pick(kLiterals));
        case 10: return QStringLiteral("%1 NOT BETWEEN %2 AND %3").arg(a, b, pick(kLiterals));
        default: return QStringLiteral("EXISTS (SELECT %1 FROM %2 WHERE %3)").arg(a, table(), b);
        }
    }

    QString token()
    {
        switch (m_random.bounded(5)) {
        case 0: return pick(kKeywords);
        case 1: return pick(kNames);
        case 2: return pick(kTables);
        case 3: return pick(kOperators);
        default: return pick(kLiterals);
        }
    }

    QString table() { return pick({"\"adressen.db\"", "adressen", "\"unter.db\""}); }
    QString pick(const QStringList &words) { return words.at(int(m_random.bounded(words.size()))); }

    QString join(const QStringList &tokens)
    {
        QString sql;
        for (const QString &t : tokens)
            sql += t + pick({" ", " ", " ", "", "\n", "  "});
        return sql;
    }

    QRandomGenerator m_random;
};

bool soundsGerman(const QString &message)
{
    static const QRegularExpression english(
        QStringLiteral("syntax error|no such|near \"|unrecognized|misuse|stack overflow|too many|ambiguous|not authorized|"
                       "unable to|malformed|constraint failed|incomplete input|wrong number|does not match|out of range|"
                       "has no column|no other columns|already exists|is not a|not allowed"),
        QRegularExpression::CaseInsensitiveOption);
    return !message.trimmed().isEmpty() && !english.match(message).hasMatch();
}

// What a prepared statement touched outside the data tables of its files.
struct Reach {
    QSet<QString> schemas;
    bool ddl = false;
    QStringList violations;

    static int authorize(void *self, int action, const char *first, const char *second, const char *database, const char *)
    {
        auto *reach = static_cast<Reach *>(self);
        const QString schema = QString::fromUtf8(database ? database : "");
        const QString table = QString::fromUtf8(first ? first : "");
        const bool named = reach->schemas.contains(schema);
        const bool catalog = table.startsWith(QLatin1String("sqlite_")) && (named || schema == QLatin1String("temp"));
        switch (action) {
        case SQLITE_READ:
        case SQLITE_UPDATE:
        case SQLITE_INSERT:
        case SQLITE_DELETE:
            if ((named && table == QLatin1String("daten")) || (reach->ddl && catalog))
                return SQLITE_OK;
            break;
        case SQLITE_SELECT:
        case SQLITE_FUNCTION:
            return SQLITE_OK;
        case SQLITE_ALTER_TABLE:
            if (reach->ddl && reach->schemas.contains(table) && qstrcmp(second, "daten") == 0)
                return SQLITE_OK;
            break;
        case SQLITE_CREATE_TABLE:
        case SQLITE_DROP_TABLE:
        case SQLITE_CREATE_INDEX:
        case SQLITE_DROP_INDEX:
        case SQLITE_REINDEX:
            if (reach->ddl && named)
                return SQLITE_OK;
            break;
        default:
            break;
        }
        reach->violations << QStringLiteral("%1 %2.%3").arg(action).arg(schema, table);
        return SQLITE_OK; // recorded; the test fails on it
    }
};

} // namespace

class SqlFuzzTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void randomStatements_data();
    void randomStatements();

private:
    // Empty when the statement passes; otherwise what is wrong.
    QString check(const QString &dialect);
    QTemporaryDir m_dir;
    QString m_folder;
};

void SqlFuzzTest::initTestCase()
{
    m_folder = m_dir.path() + QLatin1Char('/');
    enginefixture::makeAddressTable(m_folder, QStringLiteral("adressen.db"), enginefixture::sampleRows());
    Table unter(m_folder, QStringLiteral("unter.db"));
    unter.create({{QStringLiteral("ID_1"), FieldType::Text, 16}, {QStringLiteral("ID_0"), FieldType::Text, 16},
                  {QStringLiteral("Wert"), FieldType::Text, 80}});
}

QString SqlFuzzTest::check(const QString &dialect)
{
    TranslatedStatement statement;
    try {
        statement = translateSql(dialect, FolderSchemaLookup(m_folder));
    } catch (const EngineError &error) {
        return soundsGerman(error.message()) ? QString() : QStringLiteral("not German: ") + error.message();
    }
    sqlite3 *db = nullptr;
    sqlite3_open(":memory:", &db);
    prepareSqlConnection(db);
    Reach reach;
    using K = TranslatedStatement::Kind;
    reach.ddl = statement.kind == K::CreateTable || statement.kind == K::DropTable || statement.kind == K::AlterTable
        || statement.kind == K::Other;
    for (const SqlTableRef &table : statement.tables) {
        const QString path = resolveTableFile(m_folder, table.fileName);
        // A file the statement would create is not made by preparing it.
        const QString attached = QFileInfo::exists(path) ? path : QString();
        const QString sql = QStringLiteral("ATTACH DATABASE '%1' AS %2").arg(attached, table.schema);
        sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        reach.schemas.insert(table.schema);
    }
    // The parts of a statement build on each other (ALTER TABLE ... ADD x, DROP x): each runs
    // before the next is prepared, inside a transaction that is rolled back.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_set_authorizer(db, &Reach::authorize, &reach);
    QString problem;
    bool prepared = true;
    const QStringList parts = QStringList{statement.sql} + statement.followingSql;
    for (const QString &part : parts) {
        const QByteArray utf8 = part.toUtf8();
        const char *tail = nullptr;
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, &tail) != SQLITE_OK) {
            prepared = false;
            break;
        }
        if (!QByteArray(tail).trimmed().isEmpty())
            problem = QStringLiteral("more than one statement: ") + part;
        if (parts.size() > 1) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_set_authorizer(db, nullptr, nullptr);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (!reach.violations.isEmpty())
        problem = QStringLiteral("reaches ") + reach.violations.join(QStringLiteral(", ")) + QStringLiteral(" in ") + statement.sql;
    if (!problem.isEmpty() || prepared)
        return problem;
    // SQLite refuses the translation: the engine must say why in German, and change nothing.
    Query query(m_folder);
    query.setSql(dialect);
    try {
        if (statement.kind == K::Select)
            query.open();
        else
            query.execSql();
    } catch (const EngineError &error) {
        return soundsGerman(error.message()) ? QString() : QStringLiteral("not German: ") + error.message();
    }
    return QStringLiteral("SQLite refused it, the engine ran it: ") + statement.sql;
}

void SqlFuzzTest::randomStatements_data()
{
    QTest::addColumn<bool>("shaped");
    QTest::newRow("token soup") << false;
    QTest::newRow("shaped statements") << true;
}

void SqlFuzzTest::randomStatements()
{
    constexpr int kStatements = 8000;
    QFETCH(bool, shaped);
    // Another seed can be tried with SUITE_FUZZ_SEED; a failure names the statement.
    const quint32 seed = qEnvironmentVariableIsSet("SUITE_FUZZ_SEED") ? quint32(qEnvironmentVariableIntValue("SUITE_FUZZ_SEED"))
                                                                      : 20240517u + (shaped ? 1u : 0u);
    Generator generator(seed);
    int translated = 0;
    for (int i = 0; i < kStatements; ++i) {
        const QString dialect = shaped ? generator.shaped() : generator.soup();
        const QString problem = check(dialect);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("seed %1, statement %2:\n%3\n-> %4").arg(seed).arg(i).arg(dialect, problem)));
        try {
            translateSql(dialect, FolderSchemaLookup(m_folder));
            ++translated;
        } catch (const EngineError &) {
        }
    }
    qInfo("%d of %d statements translated", translated, kStatements);
    QVERIFY2(translated > (shaped ? kStatements / 40 : 0), "the generator hardly makes statements the dialect accepts");
}

QTEST_GUILESS_MAIN(SqlFuzzTest)
#include "tst_sqlfuzz.moc"
