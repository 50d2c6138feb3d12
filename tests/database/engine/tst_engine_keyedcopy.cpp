#include "EngineFixture.h"

#include "Abort.h"
#include "EngineError.h"
#include "KeyedCopy.h"
#include "Session.h"
#include "SqliteConnection.h"

#include <QtTest>

using namespace enginefixture;

// Copying the records named by a key list into a new table file.
class TestEngineKeyedCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void kopiertInSchluesselfolge();
    void ersetztAltesZielErstWennFertig();
    void abbruchLaesstZielStehen();
    void geschuetzteTabelleBrauchtPasswort();

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_ordner;
};

void TestEngineKeyedCopy::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    m_ordner = m_tmp->path() + u'/';
    engine::Session::instance().removeAllPasswords();
}

void TestEngineKeyedCopy::kopiertInSchluesselfolge()
{
    const QString quelle = makeAddressTable(m_ordner, "adressen.db", sampleRows());
    const int kopiert = engine::copyRecordsByKey(quelle, "id_0", {"5", "3", "9", "3"}, m_ordner + "ziel.db");
    QCOMPARE(kopiert, 3); // "9" is not there, "3" is listed twice
    engine::DataSet ziel(m_ordner, "ziel.db");
    ziel.open();
    QCOMPARE(ziel.fieldDefs(), addressFields());
    QStringList ids, namen;
    for (int i = 0; i < ziel.recordCount(); ++i) {
        ids.append(ziel.stringAt(i, 0));
        namen.append(ziel.stringAt(i, 1));
    }
    QCOMPARE(ids, (QStringList{"5", "3", "3"}));
    QCOMPARE(namen, (QStringList{"~", "Müller", "Müller"}));

    QVERIFY_THROWS_EXCEPTION(engine::EngineError,
                             engine::copyRecordsByKey(quelle, "Gibtsnicht", {"1"}, m_ordner + "x.db"));
    QVERIFY_THROWS_EXCEPTION(engine::EngineError,
                             engine::copyRecordsByKey(m_ordner + "fehlt.db", "ID_0", {"1"}, m_ordner + "x.db"));
    QVERIFY(!QFile::exists(m_ordner + "x.db"));
}

void TestEngineKeyedCopy::ersetztAltesZielErstWennFertig()
{
    const QString quelle = makeAddressTable(m_ordner, "adressen.db", sampleRows());
    makeAddressTable(m_ordner, "ziel.db", {{"7", "Alt", "", "H"}, {"8", "Alt", "", "H"}});
    QCOMPARE(engine::copyRecordsByKey(quelle, "ID_0", {"1"}, m_ordner + "ziel.db"), 1);
    engine::DataSet ziel(m_ordner, "ziel.db");
    ziel.open();
    QCOMPARE(column(ziel, "Name"), QStringLiteral("Meier"));
    QCOMPARE(engine::copyRecordsByKey(quelle, "ID_0", {}, m_ordner + "leer.db"), 0);
    QVERIFY(QFile::exists(m_ordner + "leer.db"));
    QVERIFY(!QFile::exists(m_ordner + "ziel.db.neu"));
}

void TestEngineKeyedCopy::abbruchLaesstZielStehen()
{
    const QString quelle = makeAddressTable(m_ordner, "adressen.db", {});
    QStringList ids;
    {
        // Many rows at once, straight into the file.
        auto db = engine::SqliteConnection::open(quelle);
        engine::WriteTransaction t(*db);
        for (int i = 0; i < 20000; ++i) {
            ids.append(QString::number(100000 + i));
            db->exec("INSERT INTO daten (ID_0, Name) VALUES (?, ?)", {ids.last(), QStringLiteral("Name %1").arg(i)});
        }
        t.commit();
    }
    makeAddressTable(m_ordner, "ziel.db", {{"7", "Alt", "", "H"}});
    int gefragt = 0;
    QVERIFY_THROWS_EXCEPTION(engine::Abort, engine::copyRecordsByKey(quelle, "ID_0", ids, m_ordner + "ziel.db", [&] {
                                 return ++gefragt < 2;
                             }));
    QVERIFY(gefragt >= 2);
    engine::DataSet ziel(m_ordner, "ziel.db");
    ziel.open();
    QCOMPARE(column(ziel, "Name"), QStringLiteral("Alt"));
    QVERIFY(!QFile::exists(m_ordner + "ziel.db.neu"));

    int weiter = 0;
    QCOMPARE(engine::copyRecordsByKey(quelle, "ID_0", ids, m_ordner + "voll.db", [&] { return ++weiter > 0; }), 20000);
    QVERIFY(weiter > 0);
}

void TestEngineKeyedCopy::geschuetzteTabelleBrauchtPasswort()
{
    const QString quelle = makeAddressTable(m_ordner, "adressen.db", sampleRows());
    engine::Table(quelle).setPassword("geheim");
    engine::Session::instance().removeAllPasswords();
    QVERIFY_THROWS_EXCEPTION(engine::EngineError, engine::copyRecordsByKey(quelle, "ID_0", {"1"}, m_ordner + "z.db"));
    engine::Session::instance().addPassword("geheim");
    QCOMPARE(engine::copyRecordsByKey(quelle, "ID_0", {"1"}, m_ordner + "z.db"), 1);
}

QTEST_GUILESS_MAIN(TestEngineKeyedCopy)
#include "tst_engine_keyedcopy.moc"
