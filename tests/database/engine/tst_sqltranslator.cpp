// Dialect statements translated and run with plain sqlite3 on small table files laid out as
// the engine stores them.

#include "EngineError.h"
#include "SqlTranslator.h"
#include "StorageConventions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace engine;

namespace {

// Field lists and types read from the files of one folder, as the engine would report them.
class FolderSchema : public SqlSchemaLookup
{
public:
    explicit FolderSchema(const QString &folder) : m_folder(folder) {}

    QStringList fieldNames(const QString &tableFile) const override
    {
        QStringList names;
        for (const auto &column : columns(tableFile))
            names << column.first;
        return names;
    }

    SqlFieldType fieldType(const QString &tableFile, const QString &field) const override
    {
        for (const auto &column : columns(tableFile)) {
            if (column.first.compare(field, Qt::CaseInsensitive) == 0)
                return typeOf(column.second);
        }
        return SqlFieldType::Unknown;
    }

    int fieldSize(const QString &tableFile, const QString &field) const override
    {
        for (const auto &column : columns(tableFile)) {
            if (column.first.compare(field, Qt::CaseInsensitive) == 0 && column.second.startsWith(QLatin1String("CHAR(")))
                return column.second.mid(5).chopped(1).toInt();
        }
        return 0;
    }

    // (name, declared type) of the data table
    QList<QPair<QString, QString>> columns(const QString &tableFile) const
    {
        QList<QPair<QString, QString>> result;
        const QString path = pathOf(tableFile);
        if (!QFile::exists(path))
            return result;
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt *stmt = nullptr;
            sqlite3_prepare_v2(db, "PRAGMA table_info(daten)", -1, &stmt, nullptr);
            while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
                result.append({QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1))),
                               QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 2)))});
            }
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return result;
    }

    // File names are matched without regard to case, as the engine does.
    QString pathOf(const QString &tableFile) const
    {
        const QStringList entries = QDir(m_folder).entryList(QDir::Files);
        for (const QString &entry : entries) {
            if (entry.compare(tableFile, Qt::CaseInsensitive) == 0)
                return m_folder + QLatin1Char('/') + entry;
        }
        return m_folder + QLatin1Char('/') + tableFile;
    }

private:
    static SqlFieldType typeOf(const QString &declared)
    {
        QString type = declared.section(QLatin1Char('('), 0, 0).trimmed().toUpper();
        if (type.startsWith(QLatin1String("TEXT ")))
            type = type.mid(5).trimmed();
        if (type == QLatin1String("CHAR"))
            return SqlFieldType::Text;
        if (type == QLatin1String("MEMO"))
            return SqlFieldType::Memo;
        if (type == QLatin1String("TIMESTAMP"))
            return SqlFieldType::Timestamp;
        if (type == QLatin1String("DATE"))
            return SqlFieldType::Date;
        if (type == QLatin1String("TIME"))
            return SqlFieldType::Time;
        if (type == QLatin1String("BOOLEAN"))
            return SqlFieldType::Boolean;
        if (type == QLatin1String("INTEGER") || type == QLatin1String("SMALLINT") || type == QLatin1String("AUTOINC"))
            return SqlFieldType::Integer;
        if (type == QLatin1String("FLOAT") || type == QLatin1String("MONEY"))
            return SqlFieldType::Float;
        return SqlFieldType::Unknown;
    }

    QString m_folder;
};

void execOrFail(sqlite3 *db, const QString &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error);
        sqlite3_free(error);
        throw EngineError(message + QStringLiteral(" in: ") + sql);
    }
}

void createTableFile(const QString &path, const QString &columns, const QStringList &rows)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    execOrFail(db, QStringLiteral("CREATE TABLE daten (%1)").arg(columns));
    execOrFail(db, QStringLiteral("CREATE TABLE _meta (key TEXT PRIMARY KEY, value TEXT)"));
    for (const QString &row : rows)
        execOrFail(db, QStringLiteral("INSERT INTO daten VALUES (%1)").arg(row));
    sqlite3_close(db);
}

// The main table: blanks are NULL, timestamps ISO text, logical 0/1.
void createFixture(const QString &folder)
{
    createTableFile(folder + QStringLiteral("/adressen.db"),
                    QStringLiteral("ID_0 CHAR(16), Name CHAR(30), Vorname CHAR(30), Satztyp CHAR(1), Geaendert TIMESTAMP, "
                                   "Geburt DATE, Anruf TIME, MR_Email BOOLEAN, Anzahl INTEGER, Jahrestag CHAR(10), "
                                   "Notizen TEXT MEMO(1)"),
                    {
                        QStringLiteral("'1','Müller','Anna','H','2020-03-15 10:30:00','1980-05-01','08:15:00',1,5,"
                                       "'07.03.1960','Erste Notiz'"),
                        QStringLiteral("'2','Mueller',NULL,'H','2020-03-16 00:00:00',NULL,NULL,0,2,NULL,NULL"),
                        QStringLiteral("'3','Ärger','Björn','L','2019-12-31 23:59:59','1975-12-24','17:00:00',NULL,7,"
                                       "'24.12.1975',NULL"),
                        QStringLiteral("'4','Strauß','Eva','H','2021-01-01 00:00:00',NULL,NULL,1,1,NULL,NULL"),
                        QStringLiteral("'5','apfel','Otto','V',NULL,NULL,NULL,0,3,NULL,NULL"),
                        QStringLiteral("'6','O''Brien','Sa\"m','H','2020-03-15 23:59:59',NULL,NULL,0,4,NULL,NULL"),
                        QStringLiteral("'7','Adler','Ute','H','2018-06-01 12:00:00',NULL,NULL,1,9,NULL,NULL"),
                        QStringLiteral("'8','Strausz','Ida','H',NULL,NULL,NULL,NULL,6,NULL,NULL"),
                    });
    createTableFile(folder + QStringLiteral("/adressen_unter.db"),
                    QStringLiteral("ID_0 CHAR(16), ID_1 CHAR(16), ID_A CHAR(16), ID_U CHAR(1)"),
                    {
                        QStringLiteral("'u1','1','3','W'"),
                        QStringLiteral("'u2','4','3','J'"),
                        QStringLiteral("'u3','1',NULL,'A'"),
                    });
}

QString cellText(sqlite3_stmt *stmt, int column)
{
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL)
        return QStringLiteral("<null>");
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, column)));
}

// Runs a translated statement the way the engine does: attach, prepare, run.
class Runner
{
public:
    explicit Runner(const QString &folder) : m_schema(folder)
    {
        sqlite3_open(":memory:", &m_db);
        prepareSqlConnection(m_db);
    }
    ~Runner() { sqlite3_close(m_db); }

    // Rows as "a|b" joined by "; ".
    QString run(const QString &dialectSql, QStringList *columnNames = nullptr)
    {
        const TranslatedStatement statement = translateSql(dialectSql, m_schema);
        for (const SqlTableRef &table : statement.tables) {
            execOrFail(m_db, QStringLiteral("ATTACH DATABASE %1 AS %2")
                                 .arg(quoted(m_schema.pathOf(table.fileName)), table.schema));
        }
        QString result;
        try {
            result = step(statement.sql, columnNames);
            for (const QString &more : statement.followingSql)
                step(more, nullptr);
        } catch (...) {
            detach(statement);
            throw;
        }
        detach(statement);
        return result;
    }

    const FolderSchema &schema() const { return m_schema; }

private:
    static QString quoted(QString text) { return QLatin1Char('\'') + text.replace(u'\'', QStringLiteral("''")) + QLatin1Char('\''); }

    void detach(const TranslatedStatement &statement)
    {
        for (const SqlTableRef &table : statement.tables)
            execOrFail(m_db, QStringLiteral("DETACH DATABASE %1").arg(table.schema));
    }

    QString step(const QString &sql, QStringList *columnNames)
    {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
            throw EngineError(QString::fromUtf8(sqlite3_errmsg(m_db)) + QStringLiteral(" in: ") + sql);
        if (columnNames) {
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                *columnNames << QString::fromUtf8(sqlite3_column_name(stmt, c));
        }
        QStringList rows;
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            QStringList cells;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                cells << cellText(stmt, c);
            rows << cells.join(QLatin1Char('|'));
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            throw EngineError(QString::fromUtf8(sqlite3_errmsg(m_db)) + QStringLiteral(" in: ") + sql);
        return rows.join(QStringLiteral("; "));
    }

    FolderSchema m_schema;
    sqlite3 *m_db = nullptr;
};

} // namespace

class TestSqlTranslator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void select_data();
    void select();
    void typedLiterals_data();
    void typedLiterals();
    void germanOrder_data();
    void germanOrder();
    void typedTextSearchesForItself_data();
    void typedTextSearchesForItself();
    void resultColumnNames();
    void statementKinds_data();
    void statementKinds();
    void dataChanges_data();
    void dataChanges();
    void createAndDropTable();
    void alterTableAddsDeclaredTypes();
    void errors_data();
    void errors();
    void nestingLimit_data();
    void nestingLimit();
    void signsNeverFormAComment_data();
    void signsNeverFormAComment();
    void writtenValuesByFieldType_data();
    void writtenValuesByFieldType();
    void fieldTypesOfNewFields_data();
    void fieldTypesOfNewFields();
    void trailingBlanks_data();
    void trailingBlanks();

private:
    QString query(const QString &sql);
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Runner> m_runner;
};

void TestSqlTranslator::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    createFixture(m_dir->path());
    m_runner = std::make_unique<Runner>(m_dir->path());
}

QString TestSqlTranslator::query(const QString &sql)
{
    try {
        return m_runner->run(sql);
    } catch (const EngineError &error) {
        return QStringLiteral("ERROR: ") + error.message();
    }
}

void TestSqlTranslator::select_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("rows");

    // Table files and aliases
    QTest::newRow("quoted file with alias") << R"(SELECT H.ID_0 FROM "adressen.db" H WHERE H.ID_0 = "1")" << "1";
    QTest::newRow("quoted without extension") << R"(SELECT ID_0 FROM "adressen" WHERE ID_0 = '2')" << "2";
    QTest::newRow("bare name, upper-case extension")
        << R"(SELECT COUNT(*) FROM "ADRESSEN.DB" H WHERE (H.Satztyp = "H"))" << "6";
    QTest::newRow("bare name as written in counts") << R"(SELECT ID_0 FROM adressen H WHERE (H.Satztyp = "L"))" << "3";
    QTest::newRow("bare name with extension") << R"(SELECT ID_0 FROM adressen.db WHERE Satztyp = "V")" << "5";
    QTest::newRow("file name qualifies a column")
        << R"(SELECT "adressen.db".ID_0 FROM "adressen.db" WHERE "adressen.db".Name = "Adler")" << "7";
    QTest::newRow("AS alias, quoted field after alias")
        << R"(SELECT X."Name" FROM "adressen.db" AS X WHERE X.ID_0 = "7")" << "Adler";
    QTest::newRow("comma list of tables")
        << R"(SELECT DISTINCT H.Name AS Verbindung_zu, U.ID_U  FROM adressen_unter U , adressen H  WHERE (U.ID_A = "3") and (U.ID_1 = H.ID_0) and ((U.ID_U ="W") or (U.ID_U ="J")) ORDER BY U.ID_U)"
        << "Strauß|J; Müller|W";
    QTest::newRow("inner join")
        << R"(SELECT H.Name, U.ID_U FROM "adressen.db" H INNER JOIN "adressen_unter.db" U ON U.ID_1 = H.ID_0 WHERE U.ID_U = 'A')"
        << "Müller|A";
    QTest::newRow("left outer join keeps unmatched")
        << R"(SELECT H.ID_0, U.ID_0 FROM adressen H LEFT OUTER JOIN adressen_unter U ON U.ID_1 = H.ID_0 WHERE H.ID_0 IN ("2", "4") ORDER BY H.ID_0)"
        << "2|<null>; 4|u2";
    QTest::newRow("double-quoted text in select list is a literal")
        << R"(SELECT "A" AS ID_U, H.ID_0 FROM adressen H WHERE H.ID_0 = "7")" << "A|7";

    // Functions and operators
    QTest::newRow("SUBSTRING FROM FOR and ||")
        << R"(SELECT SUBSTRING(H.Jahrestag FROM 4 FOR 3) || SUBSTRING(H.Jahrestag FROM 1 FOR 2) AS ID_G FROM adressen H WHERE H.ID_0 = "3")"
        << "12.24";
    QTest::newRow("SUBSTRING FROM only, CAST AS INTEGER and AS CHAR(n)")
        << R"(SELECT CAST((2026 - (CAST(SUBSTRING(H.Jahrestag FROM 7) AS INTEGER))) AS CHAR(4)) AS Alter_ FROM adressen H WHERE H.ID_0 = "1")"
        << "66";
    QTest::newRow("CAST AS CHAR cuts the text") << R"(SELECT CAST(H.Name AS CHAR(3)) FROM adressen H WHERE H.ID_0 = "7")" << "Adl";
    QTest::newRow("CAST of dates to CHAR reads as the user writes them")
        << R"(SELECT CAST(H.Geaendert AS CHAR(19)), CAST(H.Geburt AS CHAR(10)), CAST(H.Geaendert AS CHAR(10)) FROM adressen H WHERE H.ID_0 = "1")"
        << "15.03.2020 10:30:00|01.05.1980|15.03.2020";
    QTest::newRow("integer division in CAST")
        << R"(SELECT CAST( (  2 / CAST(SUBSTRING(H.Jahrestag FROM 5 FOR 1) AS INTEGER)   )  AS CHAR(4)) AS ID_Sort FROM adressen H WHERE H.ID_0 = "3")"
        << "1";
    QTest::newRow("lower and upper know umlauts and ß")
        << R"(SELECT lower(H.Name), UPPER(H.Name), Lower(H.Vorname) FROM adressen H WHERE H.ID_0 IN ("3", "4") ORDER BY H.ID_0)"
        << "ärger|ÄRGER|björn; strauß|STRAUSS|eva";
    QTest::newRow("TRIM variants")
        << R"(SELECT TRIM("  x  "), TRIM(LEADING FROM "  x "), TRIM(TRAILING "-" FROM "--x--"), TRIM(BOTH "-" FROM "-x-") FROM adressen WHERE ID_0 = "1")"
        << "x|x |--x|x";
    QTest::newRow("MAX MIN SUM") << R"(SELECT MAX(Anzahl), MIN(Anzahl), SUM(Anzahl) FROM adressen)" << "9|1|37";
    QTest::newRow("GROUP BY with COUNT")
        << R"(SELECT H.Satztyp, COUNT(*) FROM adressen H GROUP BY H.Satztyp ORDER BY H.Satztyp)" << "H|6; L|1; V|1";
    QTest::newRow("DISTINCT") << R"(SELECT DISTINCT Satztyp FROM adressen ORDER BY Satztyp DESC)" << "V; L; H";
    QTest::newRow("ORDER BY DESC on integer") << R"(SELECT ID_0 FROM adressen WHERE Anzahl > 5 ORDER BY Anzahl DESC)" << "7; 3; 8";
    QTest::newRow("BETWEEN on integer") << R"(SELECT ID_0 FROM adressen WHERE Anzahl BETWEEN 2 AND 3 ORDER BY ID_0)" << "2; 5";
    QTest::newRow("NOT IN and NOT") << R"(SELECT ID_0 FROM adressen WHERE NOT (Satztyp = "H") AND ID_0 NOT IN ("5") )" << "3";
    QTest::newRow("IN subquery")
        << R"(SELECT H.ID_0 FROM adressen H WHERE H.ID_0 IN (SELECT U.ID_1 FROM adressen_unter U WHERE U.ID_U = "J"))" << "4";
    QTest::newRow("UNION with ORDER BY")
        << R"(SELECT H.ID_0, H.Name FROM adressen H WHERE H.ID_0 = "7" UNION SELECT H.ID_0, H.Name FROM adressen H, adressen_unter U WHERE (H.ID_0 = U.ID_1) AND (U.ID_U = "A") ORDER BY H.Name)"
        << "7|Adler; 1|Müller";
    QTest::newRow("CASE expression")
        << R"(SELECT CASE WHEN Anzahl > 5 THEN "viel" ELSE "wenig" END FROM adressen WHERE ID_0 IN ("1", "3") ORDER BY ID_0)"
        << "wenig; viel";
    QTest::newRow("search dialog block with UNION, NOT and memo spellings")
        << "SELECT H.ID_0, \"A\" AS ID_U FROM adressen H\n"
           "WHERE (H.Satztyp <> \"#\")\n"
           "AND (H.Geaendert >= \"01.01.1900 00:00:00\") AND (H.Geaendert <= \"31.12.2030 23:59:59\")\n"
           "AND\n        (\n                   \n          (\n"
           "(lower(H.Name) LIKE \"%mü%\") OR\n(lower(H.Vorname) LIKE \"%mü%\") \n"
           " OR ((H.Notizen LIKE \"%notiz%\") OR (H.Notizen LIKE \"%NOTIZ%\") OR (H.Notizen LIKE \"%Notiz%\"))\n"
           "          )\n        )\n\nUNION\n\n"
           "SELECT H.ID_0, U.ID_U FROM adressen H, adressen_unter U\n"
           "WHERE (H.Satztyp <> \"#\")\nAND (H.ID_0 = U.ID_1)\n"
           "AND\n        (\n         NOT\n          ((lower(U.ID_U) LIKE \"%w%\") OR (U.ID_A IS NULL))\n        )\n"
           "ORDER BY 1, 2 DESC"
        << "1|A; 4|J";
    QTest::newRow("comments and a trailing semicolon")
        << "SELECT ID_0 /* Schlüssel */ FROM adressen -- Haupttabelle\n WHERE ID_0 = \"4\";  -- Ende" << "4";

    // LIKE is case-sensitive, also for umlauts
    QTest::newRow("LIKE lower-case pattern misses capitals") << R"(SELECT ID_0 FROM adressen WHERE Name LIKE "m%")" << "";
    QTest::newRow("LIKE matches the written case")
        << R"(SELECT ID_0 FROM adressen WHERE Name LIKE "M%" ORDER BY ID_0)" << "1; 2";
    QTest::newRow("LIKE umlaut case-sensitive") << R"(SELECT ID_0 FROM adressen WHERE Name LIKE "ä%")" << "";
    QTest::newRow("quick search on lower()")
        << R"(SELECT H.ID_0 FROM adressen H WHERE (lower(H.Name) LIKE "%ärg%"))" << "3";
    QTest::newRow("NOT LIKE in the register form")
        << R"(SELECT ID_0 FROM adressen H WHERE ((lower(H.Name) LIKE "s%") and (NOT lower(H.Name) LIKE "strausz%")))" << "4";

    // A blank field is the dialect's blank
    QTest::newRow("IS NULL finds blank") << R"(SELECT ID_0 FROM adressen WHERE Vorname IS NULL)" << "2";
    QTest::newRow("IS NOT NULL") << R"(SELECT COUNT(*) FROM adressen WHERE Geburt IS NOT NULL)" << "2";
    QTest::newRow("= \"\" finds blank") << R"(SELECT ID_0 FROM adressen H WHERE H.Vorname = "")" << "2";
    QTest::newRow("= '' finds blank, literal left") << R"(SELECT ID_0 FROM adressen H WHERE '' = H.Vorname)" << "2";
    QTest::newRow("<> \"\" excludes blank")
        << R"(SELECT COUNT(*) FROM adressen H Where H.Vorname <> "")" << "7";
    QTest::newRow("blank is empty text in ||")
        << R"(SELECT (" "||H.Name||" "||H.Vorname||" ") FROM adressen H WHERE H.ID_0 = "2")" << " Mueller  ";
    QTest::newRow("search over joined fields finds a record with a blank")
        << R"(SELECT ID_0 FROM adressen H WHERE (lower((" "||H.Name||" "||H.Vorname||" ")) LIKE "% mueller %"))" << "2";
}

void TestSqlTranslator::select()
{
    QFETCH(QString, sql);
    QFETCH(QString, rows);
    QCOMPARE(query(sql), rows);
}

void TestSqlTranslator::typedLiterals_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("rows");

    QTest::newRow("timestamp >= date")
        << R"(SELECT ID_0 FROM adressen WHERE Geaendert >= "16.03.2020" ORDER BY ID_0)" << "2; 4";
    QTest::newRow("timestamp range with comma form")
        << R"(SELECT H.ID_0 FROM adressen H WHERE (H.Geaendert >= "15.03.2020, 00:00:00")   AND (H.Geaendert <= "15.03.2020, 23:59:59") ORDER BY H.ID_0)"
        << "1; 6";
    QTest::newRow("timestamp with time, no seconds")
        << R"(SELECT ID_0 FROM adressen WHERE Geaendert = "15.03.2020 10:30")" << "1";
    QTest::newRow("timestamp literal on the left")
        << R"(SELECT ID_0 FROM adressen WHERE "01.01.2019" > Geaendert)" << "7";
    QTest::newRow("timestamp BETWEEN")
        << R"(SELECT ID_0 FROM adressen WHERE Geaendert BETWEEN "31.12.2019 00:00:00" AND "15.03.2020" ORDER BY ID_0)"
        << "3";
    QTest::newRow("date field") << R"(SELECT ID_0 FROM adressen WHERE Geburt = "1.5.1980")" << "1";
    QTest::newRow("date field ordering") << R"(SELECT ID_0 FROM adressen WHERE Geburt < "01.01.1980")" << "3";
    QTest::newRow("time field") << R"(SELECT ID_0 FROM adressen WHERE Anruf > "12:00")" << "3";
    QTest::newRow("logical = \"true\"")
        << R"(SELECT ID_0 FROM adressen WHERE (MR_Email = "true") ORDER BY ID_0)" << "1; 4; 7";
    QTest::newRow("logical = 'False'") << R"(SELECT COUNT(*) FROM adressen WHERE MR_Email = 'False')" << "3";
    QTest::newRow("logical keyword TRUE") << R"(SELECT COUNT(*) FROM adressen WHERE MR_Email = TRUE)" << "3";
    QTest::newRow("logical keyword FALSE in IN list")
        << R"(SELECT COUNT(*) FROM adressen WHERE MR_Email IN (FALSE, "false"))" << "3";
    QTest::newRow("blank logical is = \"\"") << R"(SELECT ID_0 FROM adressen WHERE MR_Email = "" ORDER BY ID_0)" << "3; 8";
    QTest::newRow("text field compares the text")
        << R"(SELECT ID_0 FROM adressen WHERE Jahrestag = "07.03.1960")" << "1";
    QTest::newRow("EXTRACT from a timestamp")
        << R"(SELECT EXTRACT(YEAR FROM Geaendert), EXTRACT(MONTH FROM Geaendert) FROM adressen WHERE ID_0 = "3")"
        << "2019|12";
}

void TestSqlTranslator::typedLiterals()
{
    QFETCH(QString, sql);
    QFETCH(QString, rows);
    QCOMPARE(query(sql), rows);
}

void TestSqlTranslator::germanOrder_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("rows");

    QTest::newRow("ORDER BY text field")
        << R"(SELECT H.Name FROM adressen H ORDER BY H.Name)"
        << "Adler; apfel; Ärger; Mueller; Müller; O'Brien; Strauß; Strausz";
    QTest::newRow("ORDER BY DESC") << R"(SELECT Name FROM adressen WHERE Name < "N" ORDER BY Name DESC)"
                                   << "Müller; Mueller; Ärger; apfel; Adler";
    QTest::newRow("ORDER BY select alias")
        << R"(SELECT lower(Name) AS Klein FROM adressen WHERE ID_0 IN ("1","2","3","7") ORDER BY Klein)"
        << "adler; ärger; mueller; müller";
    QTest::newRow("ORDER BY a result name that is also a field")
        << R"(SELECT H.Vorname AS Name FROM adressen H WHERE H.ID_0 IN ("1","3","7") ORDER BY Name)"
        << "Anna; Björn; Ute";
    QTest::newRow("blank first, then German order, by an expression")
        << R"(SELECT H.ID_0 FROM adressen H WHERE H.ID_0 IN ("1","2","3") ORDER BY H.Vorname || "", H.ID_0)"
        << "2; 1; 3";
    QTest::newRow("DESC puts blank last")
        << R"(SELECT H.ID_0 FROM adressen H WHERE H.ID_0 IN ("1","2","3") ORDER BY H.Vorname DESC)" << "3; 1; 2";
    QTest::newRow("grouped") << R"(SELECT H.Satztyp, COUNT(*) FROM adressen H GROUP BY H.Satztyp ORDER BY H.Satztyp DESC)"
                             << "V|1; L|1; H|6";
    QTest::newRow("ORDER BY column number")
        << R"(SELECT Name FROM adressen WHERE ID_0 IN ("3","5","7") ORDER BY 1)" << "Adler; apfel; Ärger";
    QTest::newRow("two terms, as in the duplicate search")
        << R"(SELECT ID_0, Name FROM "adressen.db" WHERE (Satztyp > "#") AND Name LIKE "M%"  ORDER BY  Name, ID_0 asc)"
        << "2|Mueller; 1|Müller";
    QTest::newRow("text range compares in German order")
        << R"(SELECT Name FROM adressen WHERE Name < "B" ORDER BY Name)" << "Adler; apfel; Ärger";
    QTest::newRow("record kinds above #") << R"(SELECT COUNT(*) FROM adressen WHERE Satztyp > "#")" << "8";
}

void TestSqlTranslator::germanOrder()
{
    QFETCH(QString, sql);
    QFETCH(QString, rows);
    QCOMPARE(query(sql), rows);
}

void TestSqlTranslator::typedTextSearchesForItself_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("rows");

    QTest::newRow("single quote") << "O'Brien" << "6";
    QTest::newRow("double quote") << "Sa\"m" << "6";
    QTest::newRow("statement text") << "x\"; DELETE FROM adressen; --" << "";
}

// A statement built from typed text with dialectStringLiteral finds the text itself.
void TestSqlTranslator::typedTextSearchesForItself()
{
    QFETCH(QString, typed);
    QFETCH(QString, rows);
    const QString literal = dialectStringLiteral(typed);
    QCOMPARE(query(QStringLiteral("SELECT ID_0 FROM adressen H WHERE H.Name = %1 OR H.Vorname = %1").arg(literal)), rows);
    QCOMPARE(query(QStringLiteral("SELECT COUNT(*) FROM adressen")), QStringLiteral("8"));
}

void TestSqlTranslator::resultColumnNames()
{
    QStringList names;
    m_runner->run(QStringLiteral(R"(SELECT H.ID_0, H.Name AS N, "H" AS ID_U, Vorname FROM "adressen.db" H WHERE H.ID_0 = "1")"),
                  &names);
    QCOMPARE(names, QStringList({"ID_0", "N", "ID_U", "Vorname"}));
}

void TestSqlTranslator::statementKinds_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("files");

    using K = TranslatedStatement::Kind;
    QTest::newRow("select two files, one attach each")
        << R"(SELECT H.ID_0 FROM adressen H, "Adressen.db" H2, adressen_unter U)" << int(K::Select)
        << QStringList{"adressen.db", "adressen_unter.db"};
    QTest::newRow("insert") << R"(INSERT INTO "adressen.db" (ID_0) VALUES ("9"))" << int(K::Insert) << QStringList{"adressen.db"};
    QTest::newRow("insert select")
        << R"(INSERT INTO adressen_unter (ID_0) SELECT ID_0 FROM adressen)" << int(K::Insert)
        << QStringList{"adressen_unter.db", "adressen.db"};
    QTest::newRow("update") << R"(UPDATE "adressen.db" SET Name = "x")" << int(K::Update) << QStringList{"adressen.db"};
    QTest::newRow("delete") << R"(DELETE FROM adressen WHERE ID_0 = "1")" << int(K::Delete) << QStringList{"adressen.db"};
    QTest::newRow("alter") << R"(ALTER TABLE "adressen.db" ADD Feld CHAR(3))" << int(K::AlterTable) << QStringList{"adressen.db"};
    QTest::newRow("create") << R"(CREATE TABLE "neu" (ID AUTOINC))" << int(K::CreateTable) << QStringList{"neu.db"};
    QTest::newRow("drop") << R"(DROP TABLE "adressen_unter.db")" << int(K::DropTable) << QStringList{"adressen_unter.db"};
    QTest::newRow("create index") << R"(CREATE INDEX SortierIndex1 ON "adressen.db" (Name, Vorname))" << int(K::Other)
                                  << QStringList{"adressen.db"};
}

void TestSqlTranslator::statementKinds()
{
    QFETCH(QString, sql);
    QFETCH(int, kind);
    QFETCH(QStringList, files);
    const TranslatedStatement statement = translateSql(sql, m_runner->schema());
    QCOMPARE(int(statement.kind), kind);
    QStringList attached;
    for (int i = 0; i < statement.tables.size(); ++i) {
        QCOMPARE(statement.tables.at(i).schema, QStringLiteral("t%1").arg(i));
        attached << statement.tables.at(i).fileName.toLower();
    }
    QCOMPARE(attached, files);
}

void TestSqlTranslator::dataChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("rows");

    const QString stored = QStringLiteral(
        "SELECT ID_0, Name, Vorname, Geaendert, Geburt, MR_Email, typeof(Vorname) FROM adressen WHERE ID_0 = \"9\"");
    QTest::newRow("insert stores typed literals and blank as NULL")
        << R"(INSERT INTO "adressen.db" (ID_0, Name, Vorname, Geaendert, Geburt, MR_Email) VALUES ("9", "Neu", "", "02.01.2022 08:00:00", "03.04.2001", "true"))"
        << stored << "9|Neu|<null>|2022-01-02 08:00:00|2001-04-03|1|null";
    QTest::newRow("insert without field list")
        << R"(INSERT INTO adressen VALUES ('9', 'Neu', 'Ina', 'H', '01.02.2022', NULL, NULL, FALSE, 1, NULL, NULL))"
        << stored << "9|Neu|Ina|2022-02-01 00:00:00|<null>|0|text";
    QTest::newRow("update sets typed values, blank result stored as NULL")
        << R"(UPDATE "adressen.db" SET Vorname = TRIM("  "), Geaendert = "05.06.2023 07:08:09", MR_Email = TRUE WHERE ID_0 = "2")"
        << R"(SELECT Vorname, Geaendert, MR_Email FROM adressen WHERE ID_0 = "2")" << "<null>|2023-06-05 07:08:09|1";
    QTest::newRow("update with || keeps the rest")
        << R"(UPDATE adressen SET Name = Name || "-" || Vorname WHERE ID_0 IN ("1", "2"))"
        << R"(SELECT Name FROM adressen WHERE ID_0 IN ("1", "2") ORDER BY ID_0)" << "Müller-Anna; Mueller-";
    QTest::newRow("delete older than a date")
        << R"(DELETE FROM "adressen.db" WHERE Geaendert < "01.01.2020 00:00:00")"
        << R"(SELECT ID_0 FROM adressen ORDER BY ID_0)" << "1; 2; 4; 5; 6; 8";
    QTest::newRow("delete with alias")
        << R"(DELETE FROM adressen H WHERE H.Satztyp <> "H")" << R"(SELECT COUNT(*) FROM adressen)" << "6";
    QTest::newRow("texts cut to the field size")
        << R"(INSERT INTO adressen (ID_0, Satztyp, Name, Vorname) VALUES ("9", "HX", "Abcdefghijklmnopqrstuvwxyz0123456789", "Vor" || "namenname12345678901234567890"))"
        << R"(SELECT Satztyp, Name, Vorname FROM adressen WHERE ID_0 = "9")"
        << "H|Abcdefghijklmnopqrstuvwxyz0123|Vornamenname123456789012345678";
    QTest::newRow("update cuts an expression")
        << R"(UPDATE adressen SET Satztyp = lower(Name) WHERE ID_0 = "1")"
        << R"(SELECT Satztyp FROM adressen WHERE ID_0 = "1")" << "m";
    QTest::newRow("insert select from another file")
        << R"(INSERT INTO "adressen_unter.db" (ID_0, ID_1, ID_U) SELECT "n" || H.ID_0, H.ID_0, H.Vorname FROM "adressen.db" H WHERE H.ID_0 IN ("1", "2"))"
        << R"(SELECT ID_0, ID_1, ID_U FROM adressen_unter WHERE ID_0 LIKE "n%" ORDER BY ID_0)" << "n1|1|A; n2|2|<null>"; // ID_U is CHAR(1)
}

void TestSqlTranslator::dataChanges()
{
    QFETCH(QString, change);
    QFETCH(QString, check);
    QFETCH(QString, rows);
    QCOMPARE(query(change), QString());
    QCOMPARE(query(check), rows);
}

void TestSqlTranslator::createAndDropTable()
{
    QCOMPARE(query(QStringLiteral(R"(CREATE TABLE "Neu" (ID CHAR(16), Name CHAR(30), Seit TIMESTAMP, Aktiv BOOLEAN, Text BLOB(100,1), PRIMARY KEY (ID)))")),
             QString());
    const auto columns = m_runner->schema().columns(QStringLiteral("Neu.db"));
    QCOMPARE(columns.size(), 5);
    QCOMPARE(columns.at(0), qMakePair(QStringLiteral("ID"), QStringLiteral("CHAR(16)")));
    QCOMPARE(columns.at(2).second, QStringLiteral("TIMESTAMP"));
    QCOMPARE(columns.at(3).second, QStringLiteral("BOOLEAN"));
    QCOMPARE(columns.at(4).second, QStringLiteral("TEXT MEMO(100)"));

    QVERIFY(query(QStringLiteral(R"(CREATE TABLE "neu.db" (ID CHAR(1)))")).contains(QLatin1String("bereits vorhanden")));
    QCOMPARE(query(QStringLiteral(R"(DROP TABLE "Neu.db")")), QString());
    QVERIFY(m_runner->schema().columns(QStringLiteral("Neu.db")).isEmpty());
}

void TestSqlTranslator::alterTableAddsDeclaredTypes()
{
    const TranslatedStatement statement = translateSql(
        QStringLiteral(R"(ALTER TABLE "adressen.db" ADD Feld51 CHAR(30), ADD MR_TA BOOLEAN, DROP Anruf, ADD Zaehler INTEGER, ADD Bemerkung MEMO(50))"),
        m_runner->schema());
    QCOMPARE(statement.followingSql.size(), 4);

    QCOMPARE(query(QStringLiteral(R"(ALTER TABLE "adressen.db" ADD Feld51 CHAR(30), ADD MR_TA BOOLEAN, DROP Anruf, ADD Zaehler INTEGER, ADD Bemerkung MEMO(50))")),
             QString());
    QCOMPARE(query(QStringLiteral(R"(ALTER TABLE "S_none.DB" ADD X CHAR(1))")).left(6), QStringLiteral("ERROR:"));
    QCOMPARE(query(QStringLiteral(R"(ALTER TABLE adressen_unter ADD Praefix CHAR(10))")), QString());

    const auto columns = m_runner->schema().columns(QStringLiteral("adressen.db"));
    QStringList declared;
    for (const auto &column : columns)
        declared << column.first + QLatin1Char(' ') + column.second;
    QCOMPARE(declared.mid(9), QStringList({"Notizen TEXT MEMO(1)", "Feld51 CHAR(30)", "MR_TA BOOLEAN", "Zaehler INTEGER", "Bemerkung TEXT MEMO(50)"}));
    QVERIFY(!declared.contains(QStringLiteral("Anruf TIME")));
    QCOMPARE(m_runner->schema().fieldType(QStringLiteral("adressen_unter.db"), QStringLiteral("Praefix")), SqlFieldType::Text);
    // The new logical field takes logical literals at once.
    QCOMPARE(query(QStringLiteral(R"(UPDATE adressen SET MR_TA = "true" WHERE ID_0 = "1")")), QString());
    QCOMPARE(query(QStringLiteral(R"(SELECT ID_0 FROM adressen WHERE MR_TA = TRUE)")), QStringLiteral("1"));
}

void TestSqlTranslator::errors_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("message");

    QTest::newRow("second statement")
        << R"(SELECT ID_0 FROM adressen; DELETE FROM adressen)" << "Nur eine SQL-Anweisung je Ausführung erlaubt (Position 28).";
    QTest::newRow("second statement after comment")
        << "SELECT ID_0 FROM adressen; /* */ DROP TABLE adressen" << "Nur eine SQL-Anweisung je Ausführung erlaubt";
    QTest::newRow("empty") << "  -- nichts" << "Die SQL-Anweisung ist leer.";
    QTest::newRow("unexpected end") << R"(SELECT * FROM)" << "Unerwartetes Ende der SQL-Anweisung, \"Tabellenname\" erwartet.";
    QTest::newRow("token and position") << R"(SELECT ID_0 FROM adressen WHERE WHERE)" << "Syntaxfehler bei WHERE an Position 33.";
    QTest::newRow("quoted token shown with quotes")
        << R"(SELECT ID_0 FROM adressen H WHERE H.Name "x")" << "Syntaxfehler bei \"x\" an Position 42.";
    QTest::newRow("missing keyword") << R"(SELECT ID_0 FROM adressen ORDER Name)"
                                     << "Syntaxfehler bei Name an Position 33: \"BY\" erwartet.";
    QTest::newRow("unterminated text") << R"(SELECT ID_0 FROM adressen WHERE Name = 'x)"
                                       << "Nicht abgeschlossene Zeichenkette ab Position 40.";
    QTest::newRow("unknown character") << R"(SELECT ID_0 FROM adressen WHERE Name = ?)"
                                       << "Unerwartetes Zeichen \"?\" an Position 40.";
    QTest::newRow("missing table") << R"(SELECT * FROM "fehlt.db")" << "Die Tabelle \"fehlt.db\" ist nicht vorhanden (Position 15).";
    QTest::newRow("path in table name") << R"(SELECT * FROM "../adressen.db")"
                                        << "Ungültiger Tabellenname \"../adressen.db\" an Position 15.";
    QTest::newRow("unknown CAST type") << R"(SELECT CAST(Name AS WURST) FROM adressen)"
                                       << "Syntaxfehler bei WURST an Position 21: \"Feldtyp\" erwartet.";
    QTest::newRow("unknown statement") << R"(MERGE INTO adressen)" << "Syntaxfehler bei MERGE an Position 1.";

    // A literal that is no value of the field's type is an error, not "every row" or "none".
    QTest::newRow("impossible date") << R"(SELECT ID_0 FROM adressen WHERE Geaendert = "31.02.2020")"
                                     << "\"31.02.2020\" ist kein gültiger Wert für das Feld \"Geaendert\" (Position 45).";
    QTest::newRow("text for a date") << R"(SELECT ID_0 FROM adressen WHERE Geburt < 'gestern')"
                                     << "\"gestern\" ist kein gültiger Wert für das Feld \"Geburt\"";
    QTest::newRow("number for a date") << R"(SELECT ID_0 FROM adressen WHERE Geburt = 1980)"
                                       << "\"1980\" ist kein gültiger Wert für das Feld \"Geburt\"";
    QTest::newRow("word for a logical field") << R"(SELECT ID_0 FROM adressen WHERE MR_Email = "vielleicht")"
                                              << "\"vielleicht\" ist kein gültiger Wert für das Feld \"MR_Email\"";
    QTest::newRow("word for a number, literal left") << R"(SELECT ID_0 FROM adressen WHERE 'zwölf' = Anzahl)"
                                                     << "\"zwölf\" ist kein gültiger Wert für das Feld \"Anzahl\"";
    QTest::newRow("bad time in IN list") << R"(SELECT ID_0 FROM adressen WHERE Anruf IN ("08:15", "25:00"))"
                                         << "\"25:00\" ist kein gültiger Wert für das Feld \"Anruf\"";
    QTest::newRow("bad date in BETWEEN") << R"(SELECT ID_0 FROM adressen WHERE Geaendert BETWEEN "1.1.2020" AND "1.13.2020")"
                                         << "\"1.13.2020\" ist kein gültiger Wert für das Feld \"Geaendert\"";
    // Values written by INSERT and UPDATE are checked like the record commands check them.
    QTest::newRow("insert bad timestamp")
        << R"(INSERT INTO adressen (ID_0, Geaendert) VALUES ("9", "30.02.2022 08:00"))"
        << "\"30.02.2022 08:00\" ist kein gültiger Wert für das Feld \"Geaendert\" (Position 53).";
    QTest::newRow("update bad logical") << R"(UPDATE adressen SET MR_Email = "oft")"
                                        << "\"oft\" ist kein gültiger Wert für das Feld \"MR_Email\"";
    QTest::newRow("update number into a date") << R"(UPDATE adressen SET Geburt = 3)"
                                               << "\"3\" ist kein gültiger Wert für das Feld \"Geburt\"";
    QTest::newRow("update fraction into an integer") << R"(UPDATE adressen SET Anzahl = 2.5)"
                                                     << "\"2.5\" ist kein gültiger Wert für das Feld \"Anzahl\"";
    QTest::newRow("insert text into an integer") << R"(INSERT INTO adressen (ID_0, Anzahl) VALUES ("9", "viele"))"
                                                 << "\"viele\" ist kein gültiger Wert für das Feld \"Anzahl\"";
    QTest::newRow("insert into a field the table lacks") << R"(INSERT INTO adressen (ID_0, Gibtsnicht) VALUES ("9", "x"))"
                                                         << "Das Feld \"Gibtsnicht\" ist in der Tabelle \"adressen.db\" nicht vorhanden (Position 29).";
    QTest::newRow("update a field the table lacks") << R"(UPDATE adressen H SET H.Gibtsnicht = 1)"
                                                    << "Das Feld \"Gibtsnicht\" ist in der Tabelle \"adressen.db\" nicht vorhanden";
}

void TestSqlTranslator::errors()
{
    QFETCH(QString, sql);
    QFETCH(QString, message);
    try {
        translateSql(sql, m_runner->schema());
        QFAIL("no error");
    } catch (const EngineError &error) {
        QVERIFY2(error.message().startsWith(message), qPrintable(error.message()));
    }
}

void TestSqlTranslator::nestingLimit_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("accepted");

    const auto repeated = [](const char *open, int depth, const char *inner, const char *close) {
        return QString::fromLatin1(open).repeated(depth) + QString::fromLatin1(inner) + QString::fromLatin1(close).repeated(depth);
    };
    // Far beyond the limit and a few kilobytes long: refused without exhausting the stack.
    QTest::newRow("parentheses") << QStringLiteral("SELECT ") + repeated("(", 20000, "1", ")") + QStringLiteral(" FROM adressen")
                                 << false;
    QTest::newRow("function calls") << QStringLiteral("SELECT ") + repeated("lower(", 5000, "Name", ")") + QStringLiteral(" FROM adressen")
                                    << false;
    QTest::newRow("NOT chain") << QStringLiteral("SELECT ID_0 FROM adressen WHERE ") + repeated("NOT ", 20000, "ID_0 = '1'", "")
                               << false;
    QTest::newRow("signs") << QStringLiteral("SELECT ") + repeated("- ", 20000, "1", "") + QStringLiteral(" FROM adressen") << false;
    QTest::newRow("sub-selects") << QStringLiteral("SELECT ID_0 FROM adressen WHERE ID_0 IN ")
            + repeated("(SELECT ID_0 FROM adressen WHERE ID_0 IN ", 3000, "('1')", ")")
                                 << false;
    QTest::newRow("just above the limit") << QStringLiteral("SELECT ") + repeated("(", kMaxSqlNesting, "1", ")") + QStringLiteral(" FROM adressen")
                                          << false;
    QTest::newRow("well within the limit") << QStringLiteral("SELECT ") + repeated("(", 20, "1", ")") + QStringLiteral(" FROM adressen WHERE ID_0 = '1'")
                                           << true;
}

void TestSqlTranslator::nestingLimit()
{
    QFETCH(QString, sql);
    QFETCH(bool, accepted);
    if (accepted) {
        QCOMPARE(query(sql), QStringLiteral("1"));
        return;
    }
    try {
        translateSql(sql, m_runner->schema());
        QFAIL("no error");
    } catch (const EngineError &error) {
        QCOMPARE(error.message(), QStringLiteral("Die SQL-Anweisung ist zu tief verschachtelt (mehr als %1 Ebenen).").arg(kMaxSqlNesting));
    }
}

void TestSqlTranslator::signsNeverFormAComment_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("rows");

    QTest::newRow("minus minus one") << R"(SELECT - -1, -(-2), + -3, - - - 4 FROM adressen WHERE ID_0 = "1")" << "1|2|-3|-4";
    QTest::newRow("minus before a negative field value") << R"(SELECT - -Anzahl, 3 - -Anzahl FROM adressen WHERE ID_0 = "1")"
                                                         << "5|8";
    // The sign would have commented out the rest of the line: the text after the line break
    // reached SQLite as a statement of its own choosing.
    QTest::newRow("comment smuggling raw SQLite")
        << "SELECT - -1, 'x\n sql, 1 FROM sqlite_master --' FROM adressen WHERE ID_0 = \"1\""
        << "1|x\n sql, 1 FROM sqlite_master --";
    QTest::newRow("sign in a written value") << R"(UPDATE adressen SET Anzahl = - -7 WHERE ID_0 = "1")" << "";
}

void TestSqlTranslator::signsNeverFormAComment()
{
    QFETCH(QString, sql);
    QFETCH(QString, rows);
    QCOMPARE(query(sql), rows);
    QCOMPARE(query(QStringLiteral("SELECT COUNT(*) FROM adressen")), QStringLiteral("8"));
}

void TestSqlTranslator::writtenValuesByFieldType_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("stored");

    const QString check = QStringLiteral("SELECT Geaendert, Geburt, Anruf, MR_Email, Anzahl, typeof(Geaendert) FROM adressen WHERE ID_0 = \"1\"");
    QTest::newRow("record-command spellings")
        << R"(UPDATE adressen SET Geaendert = "1.2.2021 9:05", Geburt = "2001-04-03", Anruf = "7:30", MR_Email = "nein", Anzahl = " 12 " WHERE ID_0 = "1")"
        << "2021-02-01 09:05:00|2001-04-03|07:30:00|0|12|text";
    QTest::newRow("another field's text, converted row by row")
        << R"(UPDATE adressen SET Geaendert = Jahrestag, Geburt = Jahrestag WHERE ID_0 = "1")"
        << "1960-03-07 00:00:00|1960-03-07|08:15:00|1|5|text";
    QTest::newRow("a timestamp into a date field") << R"(UPDATE adressen SET Geburt = Geaendert WHERE ID_0 = "1")"
                                                   << "2020-03-15 10:30:00|2020-03-15|08:15:00|1|5|text";
    QTest::newRow("a sum into an integer") << R"(UPDATE adressen SET Anzahl = Anzahl + 1 WHERE ID_0 = "1")"
                                           << "2020-03-15 10:30:00|1980-05-01|08:15:00|1|6|text";
    QTest::newRow("text of another field that is no date")
        << R"(UPDATE adressen SET Geaendert = Name WHERE ID_0 = "1")"
        << "ERROR: \"Müller\" ist kein gültiger Wert für das Feld \"Geaendert\".";
    QTest::newRow("comparison result is no number") << R"(UPDATE adressen SET MR_Email = Anzahl WHERE ID_0 = "1")"
                                                   << "ERROR: \"5\" ist kein gültiger Wert für das Feld \"MR_Email\".";
}

// Nothing but a value of the field's type reaches a typed field; a refused statement changes
// nothing.
void TestSqlTranslator::writtenValuesByFieldType()
{
    QFETCH(QString, change);
    QFETCH(QString, stored);
    const QString check = QStringLiteral("SELECT Geaendert, Geburt, Anruf, MR_Email, Anzahl, typeof(Geaendert) FROM adressen WHERE ID_0 = \"1\"");
    const QString before = query(check);
    const QString result = query(change);
    if (stored.startsWith(QLatin1String("ERROR: "))) {
        QVERIFY2(result.startsWith(stored), qPrintable(result));
        QCOMPARE(query(check), before);
        return;
    }
    QCOMPARE(result, QString());
    QCOMPARE(query(check), stored);
}

void TestSqlTranslator::fieldTypesOfNewFields_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("message");

    QTest::newRow("foreign type") << R"(CREATE TABLE neu (ID CHAR(16), Name VARCHAR2(20)))"
                                  << "Unbekannter Feldtyp \"VARCHAR2(20)\" für das Feld \"Name\" (Position 37). Erlaubt sind CHAR(n), MEMO(n), INTEGER, SMALLINT, AUTOINC, BOOLEAN, DATE, TIME, TIMESTAMP, FLOAT und MONEY.";
    QTest::newRow("text without size") << R"(CREATE TABLE neu (Name CHAR))" << "Ungültige Feldgröße in \"CHAR\" für das Feld \"Name\"";
    QTest::newRow("text of size 0") << R"(CREATE TABLE neu (Name CHAR(0)))" << "Ungültige Feldgröße in \"CHAR(0)\"";
    QTest::newRow("text longer than 255") << R"(CREATE TABLE neu (Name CHAR(256)))" << "Ungültige Feldgröße in \"CHAR(256)\"";
    QTest::newRow("sized integer") << R"(CREATE TABLE neu (Zahl INTEGER(5)))"
                                   << "Ungültige Feldgröße in \"INTEGER(5)\" für das Feld \"Zahl\" (Position 24): dieser Feldtyp hat keine Größe.";
    QTest::newRow("memo too large") << R"(CREATE TABLE neu (Text MEMO(241)))" << "Ungültige Feldgröße in \"MEMO(241)\"";
    QTest::newRow("binary blob") << R"(CREATE TABLE neu (Bild BLOB(10,2)))" << "Unbekannter Feldtyp \"BLOB(10,2)\"";
    QTest::newRow("field twice") << R"(CREATE TABLE neu (A CHAR(1), a INTEGER))"
                                 << "Das Feld \"a\" ist in der Tabelle \"neu.db\" bereits vorhanden (Position 30).";
    QTest::newRow("key of a field not declared") << R"(CREATE TABLE neu (A CHAR(5), PRIMARY KEY (X)))"
                                                 << "Das Feld \"X\" des Primärschlüssels ist in der Tabelle \"neu.db\" nicht vorhanden (Position 43).";
    QTest::newRow("the row id's name") << R"(CREATE TABLE neu (rowid INTEGER))"
                                       << "Der Feldname \"rowid\" ist dem Datenbankkern vorbehalten";
    QTest::newRow("alter: foreign type in the second clause")
        << R"(ALTER TABLE adressen ADD Feld51 CHAR(30), ADD Betrag DECIMAL(40,2))" << "Ungültige Feldgröße in \"DECIMAL(40,2)\"";
    QTest::newRow("alter: field already there") << R"(ALTER TABLE adressen ADD name CHAR(5))"
                                                << "Das Feld \"name\" ist in der Tabelle \"adressen.db\" bereits vorhanden";
    QTest::newRow("alter: added twice") << R"(ALTER TABLE adressen ADD X CHAR(5), ADD X INTEGER)"
                                        << "Das Feld \"X\" ist in der Tabelle \"adressen.db\" bereits vorhanden";
    QTest::newRow("alter: dropping a missing field") << R"(ALTER TABLE adressen ADD X CHAR(5), DROP Gibtsnicht)"
                                                     << "Das Feld \"Gibtsnicht\" ist in der Tabelle \"adressen.db\" nicht vorhanden (Position 42).";
    QTest::newRow("alter: ok") << R"(ALTER TABLE adressen ADD A CHAR(255), ADD B VARCHAR(3), ADD C NUMERIC(10,2), ADD D MONEY, ADD E SMALLINT, ADD F DATE, DROP Anruf, ADD Anruf TIME)"
                               << "";
}

// Only the dialect's field types with valid sizes; a refused statement leaves the table as it was.
void TestSqlTranslator::fieldTypesOfNewFields()
{
    QFETCH(QString, sql);
    QFETCH(QString, message);
    const auto before = m_runner->schema().columns(QStringLiteral("adressen.db"));
    const QString result = query(sql);
    if (message.isEmpty()) {
        QCOMPARE(result, QString());
        QStringList declared;
        for (const auto &column : m_runner->schema().columns(QStringLiteral("adressen.db")).mid(before.size() - 2))
            declared << column.first + QLatin1Char(' ') + column.second;
        QCOMPARE(declared, QStringList({"Notizen TEXT MEMO(1)", "A CHAR(255)", "B CHAR(3)", "C FLOAT", "D MONEY", "E SMALLINT",
                                        "F DATE", "Anruf TIME"}));
        return;
    }
    QVERIFY2(result.startsWith(QStringLiteral("ERROR: ") + message), qPrintable(result));
    QCOMPARE(m_runner->schema().columns(QStringLiteral("adressen.db")), before);
    QVERIFY(!QFile::exists(m_dir->path() + QStringLiteral("/neu.db")));
}

void TestSqlTranslator::trailingBlanks_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("rows");

    // Fixed-length text: trailing blanks do not count, on either side.
    QTest::newRow("literal with blanks") << R"(Name = "Adler   ")" << "7";
    QTest::newRow("stored with blanks") << R"(Name = "Strauß")" << "4; 9";
    QTest::newRow("literal on the left") << R"("Strauß " = Name)" << "4; 9";
    QTest::newRow("not equal") << R"(Name <> "Strauß" AND Satztyp = "H")" << "1; 2; 6; 7; 8";
    QTest::newRow("IN list") << R"(Name IN ("Adler ", "Strauß"))" << "4; 7; 9";
    QTest::newRow("only blanks are the blank") << R"(Vorname = "   ")" << "2; 9";
    QTest::newRow("leading blanks count") << R"(Name = " Adler")" << "";
    QTest::newRow("memo keeps its blanks") << R"(Notizen = "Erste")" << "";
    QTest::newRow("expression of text") << R"(lower(Name) = "strauß  ")" << "4; 9";
}

void TestSqlTranslator::trailingBlanks()
{
    QFETCH(QString, where);
    QFETCH(QString, rows);
    QCOMPARE(query(QStringLiteral(R"(INSERT INTO adressen (ID_0, Name, Vorname, Satztyp) VALUES ('9', 'Strauß  ', '  ', 'X'))")), QString());
    QCOMPARE(query(QStringLiteral("SELECT ID_0 FROM adressen WHERE ") + where + QStringLiteral(" ORDER BY ID_0")), rows);
}

QTEST_GUILESS_MAIN(TestSqlTranslator)
#include "tst_sqltranslator.moc"
