// Replacing a set of tables: interrupted at any step, the folder ends with all old or all
// new tables once the next opening has finished the job.
#include "Schema.h"
#include "TabellenErsetzen.h"

#include "DataSet.h"
#include "Table.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

namespace {

const QStringList kTabellen{QStringLiteral("adr.db"), QStringLiteral("adr_unter.db"), QStringLiteral("adr_delete.DB")};

void schreiben(const QString &ordner, const QString &wert)
{
    for (const QString &t : kTabellen) {
        const Tabellenschema schema = t.startsWith(QLatin1String("adr.")) ? HaupttabelleSchema()
            : t.contains(QLatin1String("unter"))                        ? UntertabelleSchema()
                                                                        : LoeschprotokollSchema();
        TabelleAnlegen(ordner + t, schema);
        engine::DataSet ds(ordner, t);
        ds.open();
        ds.append();
        ds.setString(QStringLiteral("ID_0"), wert + t);
        ds.post();
    }
}

// The value every table holds, or "gemischt".
QString stand(const QString &ordner)
{
    QStringList werte;
    for (const QString &t : kTabellen) {
        engine::DataSet ds(ordner, t);
        ds.open();
        werte.append(ds.asString(QStringLiteral("ID_0")).chopped(t.size()));
    }
    werte.removeDuplicates();
    return werte.size() == 1 ? werte.first() : QStringLiteral("gemischt");
}

struct Abbruch : std::runtime_error {
    Abbruch() : std::runtime_error("abgebrochen") {}
};

} // namespace

class TestTabellenErsetzen : public QObject
{
    Q_OBJECT
    QTemporaryDir tmp;
    QString heim, neu;

    QList<TabellenErsetzung> ersetzungen() const
    {
        QList<TabellenErsetzung> liste;
        for (const QString &t : kTabellen)
            liste.append({neu + t, heim + t});
        return liste;
    }

private slots:
    void init()
    {
        heim = tmp.path() + QStringLiteral("/heim/");
        neu = tmp.path() + QStringLiteral("/neu/");
        QDir(heim).removeRecursively();
        QDir(neu).removeRecursively();
        schreiben(heim, QStringLiteral("alt"));
        schreiben(neu, QStringLiteral("neu"));
    }

    void vollstaendig()
    {
        QStringList schritte;
        QCOMPARE(TabellenErsetzen(QStringLiteral("adr"), ersetzungen(), [&](const QString &s) { schritte.append(s); }),
                 QString());
        QCOMPARE(stand(heim), QStringLiteral("neu"));
        QCOMPARE(schritte.size(), 2 * kTabellen.size());
        QCOMPARE(QDir(heim).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), kTabellen.size());
        QVERIFY(!ErsetzenAbschliessen(heim)); // nothing left over
    }

    void unterbrochen_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QString>("danach");
        // steps 0-2 copy the new versions beside the old ones, 3-5 replace them
        for (int i = 0; i < 6; ++i)
            QTest::addRow("before step %d", i) << i << (i < 3 ? QStringLiteral("alt") : QStringLiteral("neu"));
    }

    void unterbrochen()
    {
        QFETCH(int, schritt);
        QFETCH(QString, danach);
        int n = 0;
        QVERIFY_THROWS_EXCEPTION(Abbruch, TabellenErsetzen(QStringLiteral("adr"), ersetzungen(), [&](const QString &) {
                                     if (n++ == schritt)
                                         throw Abbruch(); // the program dies here
                                 }));
        QCOMPARE(ErsetzenAbschliessen(heim), schritt > 0); // something was left to finish or drop
        QCOMPARE(stand(heim), danach);
        QCOMPARE(QDir(heim).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), kTabellen.size());
    }

    void schreibenderNachbar()
    {
        QFile journal(heim + QStringLiteral("adr_unter.db-journal"));
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.write("x");
        journal.close();
        QVERIFY(TabellenErsetzen(QStringLiteral("adr"), ersetzungen()).contains(QStringLiteral("wird gerade von einem anderen Programm geschrieben")));
        QVERIFY(journal.remove());
        QCOMPARE(stand(heim), QStringLiteral("alt"));
    }
};

QTEST_GUILESS_MAIN(TestTabellenErsetzen)
#include "tst_tabellenersetzen.moc"
