// What prepareSqlConnection installs, checked on a bare in-memory connection.

#include "SqlTranslator.h"
#include "StorageConventions.h"

#include <QTest>

#include <sqlite3.h>

using namespace engine;

class TestSqlFunctions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void caseMapping_data();
    void caseMapping();
    void likeIsCaseSensitive_data();
    void likeIsCaseSensitive();
    void germanCollationOrder();
    void doubleQuotedNameIsNoText();

private:
    // The first column of the first row as text, "<null>" for NULL, "<error>" on failure.
    QString scalar(const QString &sql);
    sqlite3 *m_db = nullptr;
};

void TestSqlFunctions::init()
{
    QCOMPARE(sqlite3_open(":memory:", &m_db), SQLITE_OK);
    prepareSqlConnection(m_db);
}

void TestSqlFunctions::cleanup()
{
    sqlite3_close(m_db);
    m_db = nullptr;
}

QString TestSqlFunctions::scalar(const QString &sql)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        return QStringLiteral("<error>");
    QString result = QStringLiteral("<no row>");
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        result = sqlite3_column_type(stmt, 0) == SQLITE_NULL
            ? QStringLiteral("<null>")
            : QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    return result;
}

void TestSqlFunctions::caseMapping_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");

    QTest::newRow("ascii") << "'MeIer 12'" << "meier 12" << "MEIER 12";
    QTest::newRow("umlauts") << "'ÄÖÜ äöü'" << "äöü äöü" << "ÄÖÜ ÄÖÜ";
    QTest::newRow("sharp s") << "'Straße'" << "straße" << "STRASSE";
    QTest::newRow("accents") << "'ÉLAN Çà'" << "élan çà" << "ÉLAN ÇÀ";
    QTest::newRow("null stays null") << "NULL" << "<null>" << "<null>";
    QTest::newRow("number becomes text") << "12" << "12" << "12";
}

void TestSqlFunctions::caseMapping()
{
    QFETCH(QString, argument);
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QCOMPARE(scalar(QStringLiteral("SELECT lower(%1)").arg(argument)), lower);
    QCOMPARE(scalar(QStringLiteral("SELECT upper(%1)").arg(argument)), upper);
}

void TestSqlFunctions::likeIsCaseSensitive_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");

    QTest::newRow("ascii other case") << "'Müller' LIKE 'm%'" << "0";
    QTest::newRow("ascii same case") << "'Müller' LIKE 'M%'" << "1";
    QTest::newRow("umlaut other case") << "'Ärger' LIKE 'ä%'" << "0";
    QTest::newRow("umlaut same case") << "'Ärger' LIKE '%rger'" << "1";
    QTest::newRow("underscore is one character") << "'ü' LIKE '_'" << "1";
    QTest::newRow("lowered field and lowered pattern") << "lower('GROSSE Straße') LIKE '%straße%'" << "1";
}

void TestSqlFunctions::likeIsCaseSensitive()
{
    QFETCH(QString, expression);
    QFETCH(QString, result);
    QCOMPARE(scalar(QStringLiteral("SELECT ") + expression), result);
}

void TestSqlFunctions::germanCollationOrder()
{
    const QStringList words = {"Zebra", "Strasser", "Arzt", "Straße", "Äpfel", "apfel", "Ärger", "Strassa", "Apfel"};
    QStringList values;
    for (const QString &word : words)
        values << QStringLiteral("('%1')").arg(word);
    const QString sql = QStringLiteral("SELECT group_concat(w, ' ') FROM (SELECT column1 AS w FROM (VALUES %1) "
                                       "ORDER BY w COLLATE %2)")
                            .arg(values.join(QLatin1Char(',')), QLatin1String(kGermanCollation));
    QCOMPARE(scalar(sql), QStringLiteral("apfel Apfel Äpfel Ärger Arzt Strassa Straße Strasser Zebra"));
    // Numbers keep their numeric order under the collation.
    QCOMPARE(scalar(QStringLiteral("SELECT group_concat(n, ' ') FROM (SELECT column1 AS n FROM (VALUES (10),(9),(100)) "
                                   "ORDER BY n COLLATE %1)")
                        .arg(QLatin1String(kGermanCollation))),
             QStringLiteral("9 10 100"));
}

// Translated statements quote texts with single quotes; a mistyped name must fail loudly.
void TestSqlFunctions::doubleQuotedNameIsNoText()
{
    QCOMPARE(scalar(QStringLiteral("CREATE TABLE t (a)")), QStringLiteral("<no row>"));
    QCOMPARE(scalar(QStringLiteral("SELECT \"b\" FROM t")), QStringLiteral("<error>"));
    QCOMPARE(scalar(QStringLiteral("SELECT 'b'")), QStringLiteral("b"));
}

QTEST_GUILESS_MAIN(TestSqlFunctions)
#include "tst_sqlfunctions.moc"
