// What "Programm-Info" lists of a database: lines, counts, folders and the group list.
#include "DM1.h"
#include "DataSet.h"
#include "DatenbankPfade.h"
#include "Programminfo.h"
#include "UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void datei(const QString &pfad, int bytes)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
}

// The statistics line whose label starts with the text.
QString zeile(const QStringList &zeilen, const QString &anfang)
{
    for (const QString &z : zeilen) {
        if (z.startsWith(anfang))
            return z;
    }
    return QStringLiteral("<fehlt: ") + anfang + QLatin1Char('>');
}

} // namespace

class TestProgramminfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void zeilenformat();
    void gruppenliste_data();
    void gruppenliste();
    void statistikDerDatenbank();

private:
    QTemporaryDir m_tmp;
    platform::ScriptedInteraction m_fragen;
    std::unique_ptr<TDM> m_dm;
};

void TestProgramminfo::initTestCase()
{
    platform::setUserInteraction(&m_fragen);
    m_dm = std::make_unique<TDM>();
    QVERIFY(m_dm->Neu(m_tmp.path() + QStringLiteral("/"), QStringLiteral("adr")));
    engine::DataSet &h = *m_dm->Table1;
    for (const auto &[name, typ, gruppe] : {std::tuple{"Bode", "H", "Verein;Chor"}, std::tuple{"Arndt", "H", "chor verein"},
                                            std::tuple{"Kraft", "L", "Kunde"}, std::tuple{"Dahl", "V", ""}}) {
        h.append();
        h.setString(QStringLiteral("Anrede"), QStringLiteral("Herr"));
        h.setString(QStringLiteral("Name"), QLatin1String(name));
        h.setString(QStringLiteral("Gruppe"), QLatin1String(gruppe));
        QVERIFY(m_dm->Posten(h));
        h.edit();
        h.setString(QStringLiteral("Satztyp"), QLatin1String(typ));
        QVERIFY(m_dm->Posten(h));
    }
}

void TestProgramminfo::cleanupTestCase()
{
    m_dm.reset();
    platform::setUserInteraction(nullptr);
}

void TestProgramminfo::zeilenformat()
{
    // "%-25s %16s"
    QCOMPARE(StatistikZeile(QStringLiteral("Datensätze"), QStringLiteral("12")),
             QStringLiteral("Datensätze") + QString(15, QLatin1Char(' ')) + QLatin1Char(' ') + QString(14, QLatin1Char(' '))
                 + QStringLiteral("12"));
    QCOMPARE(StatistikZeile(QStringLiteral("Datensätze"), QStringLiteral("12")).size(), 42);
}

void TestProgramminfo::gruppenliste_data()
{
    QTest::addColumn<QStringList>("werte");
    QTest::addColumn<QStringList>("liste");
    QTest::newRow("words of every record, sorted, once") << QStringList{"Verein;Chor", "chor  verein", ";Kunde"}
                                                         << QStringList{"", "Chor", "Kunde", "Verein"};
    QTest::newRow("umlauts in German order") << QStringList{"Ärzte Zahnärzte", "Apotheke"}
                                             << QStringList{"", "Apotheke", "Ärzte", "Zahnärzte"};
    QTest::newRow("bar and blanks dropped") << QStringList{"| ;;", "", "  "} << QStringList{""};
}

void TestProgramminfo::gruppenliste()
{
    QFETCH(QStringList, werte);
    QFETCH(QStringList, liste);
    QCOMPARE(Gruppenliste(werte), liste);
}

void TestProgramminfo::statistikDerDatenbank()
{
    const DatenbankPfade &p = AktuelleDatenbank();
    // No person folder yet; six picture files are three pictures with their thumbnails.
    QDir().mkpath(p.dokumenteOrdner);
    for (int i = 0; i < 3; ++i) {
        datei(p.bilderOrdner + QStringLiteral("%1.jpg").arg(i), 100);
        datei(p.bilderOrdner + QStringLiteral("%1_m.jpg").arg(i), 10);
    }
    QStringList z = Datenbankstatistik(*m_dm);
    QCOMPARE(zeile(z, QStringLiteral("Personen-Ordner:")), StatistikZeile(QStringLiteral("Personen-Ordner:  0"),
                                                                          QStringLiteral("0 Byte")));
    QCOMPARE(zeile(z, QStringLiteral("Bilder:")), StatistikZeile(QStringLiteral("Bilder:           3 (6)"),
                                                                 QStringLiteral("330 Byte")));
    QCOMPARE(zeile(z, QStringLiteral("(H)aupt")), StatistikZeile(QStringLiteral("(H)aupt-Datensätze"), QStringLiteral("2")));
    QCOMPARE(zeile(z, QStringLiteral("(L)ink")), StatistikZeile(QStringLiteral("(L)ink-Datensätze"), QStringLiteral("1")));
    QCOMPARE(zeile(z, QStringLiteral("(V)erw")), StatistikZeile(QStringLiteral("(V)erw.-Datensätze"), QStringLiteral("1")));
    // The control record is a record of the table too.
    QCOMPARE(zeile(z, QStringLiteral("Datensätze")), StatistikZeile(QStringLiteral("Datensätze"), QStringLiteral("5")));
    QCOMPARE(zeile(z, QStringLiteral("Gruppen:")), StatistikZeile(QStringLiteral("Gruppen:          3"), QString()));
    QVERIFY(z.contains(StatistikZeile(QStringLiteral("adr.db"),
                                      QLocale(QLocale::German).toString(QFileInfo(m_dm->datenbankOrdner() + "adr.db").size())
                                          + QStringLiteral(" Byte"))));
    QCOMPARE(z.last().left(21), QStringLiteral("Insgesamt:           "));

    // Two person folders with three files; their bytes count in the total.
    datei(p.dokumenteOrdner + QStringLiteral("Bode/brief.odt"), 2048);
    datei(p.dokumenteOrdner + QStringLiteral("Bode/alt/brief.odt"), 2048);
    datei(p.dokumenteOrdner + QStringLiteral("Arndt/rechnung.pdf"), 1024);
    z = Datenbankstatistik(*m_dm);
    QCOMPARE(zeile(z, QStringLiteral("Personen-Ordner:")), StatistikZeile(QStringLiteral("Personen-Ordner:  3"),
                                                                          QStringLiteral("5,00 KB")));
    QCOMPARE(zeile(z, QStringLiteral("mit Dateien:")), StatistikZeile(QStringLiteral("mit Dateien:      3"), QString()));
}

QTEST_MAIN(TestProgramminfo)
#include "tst_programminfo.moc"
