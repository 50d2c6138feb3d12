// The trigram index of a text field: filled step by step while others write the table, kept
// consistent with the records (FTS5's own integrity check against the table), and a copy
// narrowed through it gives exactly the rows and order of the statement alone.

#include "EngineFixture.h"

#include "BatchCopy.h"
#include "SqliteConnection.h"
#include "Suchindex.h"

#include <QTest>

using namespace engine;
using namespace enginefixture;

class SuchindexTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void schrittweiseNebenSchreibern();
    void angehaltenGehtWeiter();
    void eingegrenztWieUngefiltert_data();
    void eingegrenztWieUngefiltert();

private:
    QString pfad() const { return m_dir->filePath(QStringLiteral("adressen.db")); }
    // FTS5 compares the index with the table's values: a record taken out that was never put
    // in, or one missing, fails it.
    void pruefen()
    {
        auto c = SqliteConnection::open(pfad(), SqliteConnection::Mode::ReadWrite);
        c->exec(QStringLiteral("INSERT INTO suchindex_ort(suchindex_ort, rank) VALUES('integrity-check', 1)"));
    }
    void setzen(const QString &id, const QString &ort)
    {
        DataSet d(m_dir->path(), QStringLiteral("adressen.db"));
        d.open();
        QVERIFY(d.locate(QStringLiteral("ID_0"), id));
        d.edit();
        d.setString(QStringLiteral("Ort"), ort);
        d.post();
    }
    void loeschen(const QString &id)
    {
        DataSet d(m_dir->path(), QStringLiteral("adressen.db"));
        d.open();
        QVERIFY(d.locate(QStringLiteral("ID_0"), id));
        d.deleteRecord();
    }
    void neu(const QString &id, const QString &ort)
    {
        DataSet d(m_dir->path(), QStringLiteral("adressen.db"));
        d.open();
        d.append();
        d.setString(QStringLiteral("ID_0"), id);
        d.setString(QStringLiteral("Ort"), ort);
        d.setString(QStringLiteral("Satztyp"), QStringLiteral("H"));
        d.post();
    }
    // ID_0 of the statement's rows in their order, copied with or without the narrowing.
    QString kopie(const QString &sql, const BatchCopy::Narrowing &eingrenzung = {})
    {
        BatchCopy::copyQuery(m_dir->path(), sql, m_dir->path(), QStringLiteral("liste.db"), BatchCopy::Mode::Create, {},
                             eingrenzung);
        DataSet liste(m_dir->path(), QStringLiteral("liste.db"));
        liste.open();
        return column(liste, QStringLiteral("ID_0"));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void SuchindexTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QList<Row> zeilen;
    const QStringList orte{"Köln",       "Bonn",       "Kölner Str. 5", "Düsseldorf", "KÖLN-Porz", "Groß Gerau",
                           "O'Hara 𝄞 Weg", "",           "Mülheim",       "köln",       "Bad Köln",  "Aachen"};
    for (int i = 0; i < orte.size(); ++i)
        zeilen.append({QString::number(i + 1), QStringLiteral("N%1").arg(i), orte.at(i), QStringLiteral("H")});
    makeAddressTable(m_dir->path(), QStringLiteral("adressen.db"), zeilen);
}

// Records changed, deleted and added between the steps, before and after the filled mark,
// leave the index consistent; afterwards the triggers follow every record.
void SuchindexTest::schrittweiseNebenSchreibern()
{
    int schritte = 0;
    const bool fertig = Suchindex::aufbauen(pfad(), QStringLiteral("Ort"), [&](qint64 gefuellt, qint64 gesamt) {
        ++schritte;
        if (schritte == 1) {
            [&] {
                QCOMPARE(gefuellt, qint64(3));
                QCOMPARE(gesamt, qint64(12));
                QCOMPARE(Suchindex::stand(pfad(), QStringLiteral("Ort")), Suchindex::Stand::Teilweise);
            }();
            setzen(QStringLiteral("1"), QStringLiteral("Kölle"));  // filled
            setzen(QStringLiteral("9"), QStringLiteral("Köln 9")); // not yet
            loeschen(QStringLiteral("2"));
            loeschen(QStringLiteral("10"));
            neu(QStringLiteral("13"), QStringLiteral("Neu-Köln"));
        }
        return true;
    }, 3);
    QVERIFY(fertig);
    QCOMPARE(schritte, 4); // up to records 3, 6, 9 and 13; the fifth step finds none left
    QCOMPARE(Suchindex::stand(pfad(), QStringLiteral("Ort")), Suchindex::Stand::Fertig);
    pruefen();
    setzen(QStringLiteral("13"), QStringLiteral("Bonn"));
    loeschen(QStringLiteral("3"));
    neu(QStringLiteral("14"), QStringLiteral("Köln-Süd"));
    pruefen();
    const QString sql = QStringLiteral("SELECT H.ID_0 FROM adressen H WHERE lower(H.Ort) LIKE \"%köl%\" ORDER BY H.Ort, H.ID_0");
    bool genutzt = false;
    QCOMPARE(kopie(sql, Suchindex::eingrenzung(QStringLiteral("Ort"), QStringLiteral("%köl%"), &genutzt)), kopie(sql));
    QVERIFY(genutzt);
    QCOMPARE(kopie(sql).split(QLatin1Char(',')).size(), 5);
}

// A build stopped after a step goes on where it stopped; until then the narrowing stays off.
void SuchindexTest::angehaltenGehtWeiter()
{
    QVERIFY(!Suchindex::aufbauen(pfad(), QStringLiteral("Ort"), [](qint64, qint64) { return false; }, 5));
    QCOMPARE(Suchindex::stand(pfad(), QStringLiteral("Ort")), Suchindex::Stand::Teilweise);
    const QString sql = QStringLiteral("SELECT H.ID_0 FROM adressen H WHERE lower(H.Ort) LIKE \"%köln%\" ORDER BY H.ID_0");
    bool genutzt = true;
    QCOMPARE(kopie(sql, Suchindex::eingrenzung(QStringLiteral("Ort"), QStringLiteral("%köln%"), &genutzt)), kopie(sql));
    QVERIFY(!genutzt);
    int weitere = 0;
    QVERIFY(Suchindex::aufbauen(pfad(), QStringLiteral("Ort"), [&](qint64 gefuellt, qint64) {
        if (++weitere == 1)
            [&] { QCOMPARE(gefuellt, qint64(10)); }();
        return true;
    }, 5));
    QCOMPARE(weitere, 2); // 10 and 12 records: the first five were filled before
    pruefen();
}

void SuchindexTest::eingegrenztWieUngefiltert_data()
{
    QTest::addColumn<QString>("bedingung");
    QTest::addColumn<QString>("muster");
    QTest::addColumn<QString>("ordnung");
    QTest::addColumn<bool>("genutzt");
    const QString koeln = QStringLiteral("lower(H.Ort) LIKE \"%köln%\"");
    QTest::newRow("inside, capitals in the records") << koeln << "%köln%" << "H.ID_0" << true;
    QTest::newRow("German order, descending") << koeln << "%köln%" << "H.Ort DESC, H.ID_0" << true;
    QTest::newRow("at the start") << "lower(H.Ort) LIKE \"köl%\"" << "köl%" << "H.Ort" << true;
    QTest::newRow("two runs") << "lower(H.Ort) LIKE \"%mül%eim%\"" << "%mül%eim%" << "H.ID_0" << true;
    QTest::newRow("ß") << "lower(H.Ort) LIKE \"%groß%\"" << "%groß%" << "H.ID_0" << true;
    QTest::newRow("quote") << "lower(H.Ort) LIKE \"%o'hara%\"" << "%o'hara%" << "H.ID_0" << true;
    QTest::newRow("two trigrams overlapping at the end") << "lower(H.Ort) LIKE \"%mülhe%\"" << "%mülhe%" << "H.ID_0" << true;
    QTest::newRow("further condition") << koeln + " AND H.Name <> \"N0\"" << "%köln%" << "H.ID_0" << true;
    QTest::newRow("nothing found") << "lower(H.Ort) LIKE \"%zzzz%\"" << "%zzzz%" << "H.ID_0" << true;
    QTest::newRow("run of seven, a character beyond the BMP") << "lower(H.Ort) LIKE \"%ra 𝄞 we%\"" << "%ra 𝄞 we%" << "H.ID_0" << true;
    QTest::newRow("run too short") << "lower(H.Ort) LIKE \"%kö%\"" << "%kö%" << "H.ID_0" << false;
}

// The narrowing reads only the candidates; the statement's own condition decides.
void SuchindexTest::eingegrenztWieUngefiltert()
{
    QFETCH(QString, bedingung);
    QFETCH(QString, muster);
    QFETCH(QString, ordnung);
    QFETCH(bool, genutzt);
    QVERIFY(Suchindex::aufbauen(pfad(), QStringLiteral("Ort")));
    const QString sql = QStringLiteral("SELECT H.ID_0, H.Ort FROM adressen H WHERE %1 ORDER BY %2").arg(bedingung, ordnung);
    const QString ohne = kopie(sql);
    bool ueberIndex = !genutzt;
    QCOMPARE(kopie(sql, Suchindex::eingrenzung(QStringLiteral("Ort"), muster, &ueberIndex)), ohne);
    QCOMPARE(ueberIndex, genutzt);
    if (QTest::currentDataTag() != QLatin1String("nothing found"))
        QVERIFY(!ohne.isEmpty());
}

QTEST_GUILESS_MAIN(SuchindexTest)
#include "tst_suchindex.moc"
