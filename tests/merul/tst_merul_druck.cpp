// merul drucken and merul zeilen, run as a script would.
#include "MerulLauf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

int pdfSeiten(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

class TestMerulDruck : public QObject
{
    Q_OBJECT
    QTemporaryDir m_tmp;
    QString m_tabelle;
    QString m_id;

private slots:
    void initTestCase()
    {
        QCOMPARE(merul({"neu", m_tmp.path(), "adr"}).status, 0);
        m_tabelle = m_tmp.path() + "/adr/adr.db";
        m_id = merul({"anlegen", m_tabelle, "Anrede=Herr", "VorName=Karl", "Name=Bode", "Strasse=Ring 2", "PLZ=09111",
                      "Ort=Chemnitz", "Telefon=0371 1"})
                   .aus.trimmed();
        QCOMPARE(m_id.size(), 16);
        QCOMPARE(merul({"anlegen", m_tabelle, "Anrede=Frau", "VorName=Anna", "Name=Kurz", "Ort=Dresden", "Staat=Sachsen"}).status, 0);
    }

    void hilfeNenntDieBefehle()
    {
        const Lauf l = merul({"hilfe"});
        QVERIFY(l.aus.contains(QStringLiteral("drucken ART TABELLE PDFDATEI")));
        QVERIFY(l.aus.contains(QStringLiteral("zeilen TABELLE")));
    }

    void zeilen()
    {
        const Lauf standard = merul({"zeilen", m_tabelle, "--layout", "3"});
        QCOMPARE(standard.status, 0);
        QCOMPARE(standard.aus, QStringLiteral("- 1 -\nHerr Karl Bode\nRing 2\n09111 Chemnitz\nTel1.   0371 1\n\n"
                                              "- 2 -\nFrau Anna Kurz\nDresden\nSachsen\n\n"));
        const Lauf einzeilig = merul({"zeilen", m_tabelle, "--layout", "2", "--id", m_id, "--ohne-telefon"});
        QCOMPARE(einzeilig.aus, QStringLiteral("Herr Karl Bode, Ring 2, 09111 Chemnitz\n"));
        const Lauf alles = merul({"zeilen", m_tabelle, "--id", m_id});
        QVERIFY(alles.aus.contains(QStringLiteral("\nOrt              : Chemnitz\n")));
        QVERIFY(alles.aus.endsWith(QStringLiteral("\n\n\n")));
    }

    void drucken()
    {
        const QString etiketten = m_tmp.filePath("etiketten.pdf");
        const Lauf e = merul({"drucken", "etikett", m_tabelle, etiketten, "--start", "16"});
        QCOMPARE(e.status, 0);
        // 16 places on a sheet of "Zweckform No. 3342": the second label goes onto a new sheet.
        QCOMPARE(pdfSeiten(etiketten), 2);
        QVERIFY(e.aus.contains(QStringLiteral("2 Seiten")));

        const QString umschlag = m_tmp.filePath("umschlag.pdf");
        QCOMPARE(merul({"drucken", "umschlag", m_tabelle, umschlag, "--id", m_id, "--format", "umschlag c6"}).status, 0);
        QCOMPARE(pdfSeiten(umschlag), 1);
        const QString liste = m_tmp.filePath("liste.pdf");
        QCOMPARE(merul({"drucken", "liste", m_tabelle, liste, "--layout", "4"}).status, 0);
        QCOMPARE(pdfSeiten(liste), 1);
        QCOMPARE(merul({"drucken", "paket", m_tabelle, m_tmp.filePath("paket.pdf"), "--alt"}).status, 0);
    }

    void fehler_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Format") << QStringList{"drucken", "umschlag", "@T", "@P", "--format", "Gibt es nicht"}
                                << "Das Format \"Gibt es nicht\" ist in S_Format.DB nicht vorhanden.";
        QTest::newRow("Startposition") << QStringList{"drucken", "etikett", "@T", "@P", "--start", "17"}
                                       << "Der Wert von --start muss eine ganze Zahl von 1 bis 16 sein.";
        QTest::newRow("Art") << QStringList{"drucken", "brief", "@T", "@P"} << "Unbekannte Druckart: brief";
        QTest::newRow("Liste") << QStringList{"zeilen", "@T", "--liste", "fehlt"} << "Die Liste \"fehlt\" wurde nicht gefunden.";
        QTest::newRow("Layout") << QStringList{"zeilen", "@T", "--layout", "5"}
                                << "Der Wert von --layout muss eine ganze Zahl von 1 bis 4 sein.";
        QTest::newRow("Tabelle") << QStringList{"zeilen", "/nicht/da.db"} << "Tabelle nicht gefunden";
        QTest::newRow("Option") << QStringList{"zeilen", "@T", "--farbe", "rot"} << "Unbekannte Option: --farbe";
    }
    void fehler()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QString, meldung);
        argumente.replaceInStrings("@T", m_tabelle);
        argumente.replaceInStrings("@P", m_tmp.filePath("x.pdf"));
        const Lauf l = merul(argumente);
        QCOMPARE(l.status, 1);
        QVERIFY2(l.fehler.contains(meldung), qPrintable(l.fehler));
        QVERIFY(!QFile::exists(m_tmp.filePath("x.pdf")));
    }
};

QTEST_GUILESS_MAIN(TestMerulDruck)
#include "tst_merul_druck.moc"
