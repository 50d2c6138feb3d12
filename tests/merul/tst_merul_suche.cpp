// merul suche and merul liste: the main window's quick search and lists on the command line.
#include "MerulLauf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestMerulSuche : public QObject
{
    Q_OBJECT
    QTemporaryDir m_tmp;
    QString m_tabelle;
    QHash<QString, QString> m_ids;

    QString anlegen(const QStringList &felder)
    {
        const Lauf l = merul(QStringList{"anlegen", m_tabelle} + felder);
        return l.aus.trimmed();
    }

private slots:
    void initTestCase();
    void suche_data();
    void suche();
    void liste();
    void fehler_data();
    void fehler();
};

void TestMerulSuche::initTestCase()
{
    QCOMPARE(merul({"neu", m_tmp.path(), "adr"}).status, 0);
    m_tabelle = m_tmp.path() + "/adr/adr.db";
    m_ids["Müller"] = anlegen({"Anrede=Herr", "Name=Müller", "VorName=Karl", "Ort=Köln"});
    m_ids["Scholz"] = anlegen({"Anrede=Frau", "Name=Scholz", "Ort=Hamburg", "Gruppe=_Schnelleingabe"});
    m_ids["O'Hara"] = anlegen({"Anrede=Herr", "Name=O'Hara", "Ort=Bonn"});
    m_ids["Link"] = anlegen({"Anrede=Herr", "Name=Link", "Ort=Köln", "Satztyp=L"});
    for (const QString &id : std::as_const(m_ids))
        QVERIFY(!id.isEmpty());
}

void TestMerulSuche::suche_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QStringList>("namen");
    QTest::newRow("inside, main records only") << QStringList{"KÖLN"} << QStringList{"Müller"};
    QTest::newRow("at the start") << QStringList{"köln", "--anfang"} << QStringList{};
    QTest::newRow("start of the name") << QStringList{"--anfang", "sch"} << QStringList{"Scholz"};
    QTest::newRow("star in list order") << QStringList{"*"} << QStringList{"Müller", "O'Hara", "Scholz"};
    QTest::newRow("quote") << QStringList{"o'h"} << QStringList{"O'Hara"};
    QTest::newRow("no statement from typed text") << QStringList{"\") OR (1=1) --"} << QStringList{};
}

void TestMerulSuche::suche()
{
    QFETCH(QStringList, argumente);
    QFETCH(QStringList, namen);
    const Lauf l = merul(QStringList{"suche", m_tabelle} + argumente);
    QVERIFY2(l.status == 0, qPrintable(l.fehler));
    QStringList erwartet;
    for (const QString &n : namen)
        erwartet << m_ids.value(n) + '\t';
    QStringList zeilen = l.aus.split('\n', Qt::SkipEmptyParts);
    for (QString &z : zeilen)
        z = z.left(z.indexOf('\t') + 1);
    QCOMPARE(zeilen, erwartet);
    if (!namen.isEmpty())
        QVERIFY(l.aus.split('\n').first().section('\t', 1).startsWith(namen.first()));
}

void TestMerulSuche::liste()
{
    Lauf l = merul({"liste", m_tabelle, "Schnelleingaben"});
    QCOMPARE(l.status, 0);
    QCOMPARE(l.aus, m_ids.value("Scholz") + "\tScholz Hamburg\n");
    // A stored list of the lists folder, by its name.
    QVERIFY(QFile::copy(m_tabelle, m_tmp.path() + "/adr/adr_listen/Alle.db"));
    l = merul({"liste", m_tabelle, "alle"});
    QCOMPARE(l.status, 0);
    QCOMPARE(l.aus.count('\n'), 3); // the main records of the copied table
}

void TestMerulSuche::fehler_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("unknown list") << QStringList{"liste", "TAB", "Gibtsnicht"} << "Keine Schnellauswahl und keine gespeicherte Liste";
    QTest::newRow("missing table") << QStringList{"suche", "/nirgends/x.db", "a"} << "Tabelle nicht gefunden";
    QTest::newRow("no text") << QStringList{"suche", "TAB", " "} << "Bitte einen Suchtext angeben.";
    QTest::newRow("usage") << QStringList{"suche", "TAB"} << "Aufruf: merul suche TABELLE TEXT [--anfang]";
}

void TestMerulSuche::fehler()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, meldung);
    argumente.replaceInStrings("TAB", m_tabelle);
    const Lauf l = merul(argumente);
    QCOMPARE(l.status, 1);
    QVERIFY(l.aus.isEmpty());
    QVERIFY2(l.fehler.contains(meldung), qPrintable(l.fehler));
}

QTEST_GUILESS_MAIN(TestMerulSuche)
#include "tst_merul_suche.moc"
