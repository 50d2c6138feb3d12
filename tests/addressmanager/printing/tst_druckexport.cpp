// The list dialog's word-processor and spreadsheet targets: through the export work table and
// the export writers, opened with the program the desktop associates.
#include "Druckfixture.h"

#include "Textausgabe.h"
#include "../../support/Bueroattrappe.h"

#include <M_Export.h>
#include <M_Operation.h>

#include <QtTest>

class TestDruckexport : public QObject
{
    Q_OBJECT
private:
    Druckfixture f;
    QStringList ids;
    QString m_aufruf; // where the stand-in office program writes its arguments

    QStringList gestartet() const
    {
        QFile datei(m_aufruf);
        if (!datei.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(datei.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    static QByteArray inhalt(const QString &pfad)
    {
        QFile datei(pfad);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        m_aufruf = QDir::homePath() + QStringLiteral("/druckexport-aufruf.txt");
        QVERIFY(BueroattrappeEinrichten(QStringLiteral(ARGVSCHREIBER), m_aufruf, QStringLiteral("--office"),
                                        {QStringLiteral("application/vnd.oasis.opendocument.spreadsheet"),
                                         QStringLiteral("application/vnd.oasis.opendocument.text")}));
        BenutzerWertSchreiben(QStringLiteral("TK"), QStringLiteral("ods"));
        BenutzerWertSchreiben(QStringLiteral("TV"), QStringLiteral("odt"));
        Exporteinstellungen();

        QVERIFY(f.aufbauen());
        ids << f.adresse(person(QStringLiteral("Otto"), QStringLiteral("Lang"), QStringLiteral("Weg 3"), QStringLiteral("04109"),
                                QStringLiteral("Leipzig")));
        ids << f.adresse(person(QStringLiteral("Anna"), QStringLiteral("Ärmel")));
        ids << f.adresse(person(QStringLiteral("Karl"), QStringLiteral("Bode"), QStringLiteral("Ring 2\r\nHof"),
                                QStringLiteral("01067"), QStringLiteral("Dresden")));
    }

    void init() { QFile::remove(m_aufruf); }

    // The ticked fields of every list address, in German order of "Suchfeld".
    void tabelleAlleAdressen()
    {
        QCOMPARE(TabelleExportieren(*f.dm, true, {QStringLiteral("Name"), QStringLiteral("Strasse"), QStringLiteral("Suchfeld")}),
                 3);
        const QByteArray text = inhalt(ExportTextdatei());
        const QList<QByteArray> zeilen = text.split('\n');
        QCOMPARE(zeilen.value(0), QByteArray("Name\tStrasse\tSuchfeld\r"));
        QVERIFY(zeilen.value(1).startsWith("\xC3\x84rmel\tHauptstr. 1\t"));
        QVERIFY(zeilen.value(2).startsWith("Bode\tRing 2 - Hof\t"));
        QVERIFY(zeilen.value(3).startsWith("Lang\tWeg 3\t"));
        QTRY_COMPARE(gestartet(), (QStringList{QStringLiteral("--office"), ExportTextdatei()}));
    }

    // "aktuelle Adresse": only the address shown, even when the list stood elsewhere.
    void tabelleAktuelleAdresse()
    {
        QVERIFY(f.dm->Table_Liste->locate(QStringLiteral("ID_0"), ids.at(0)));
        f.gehe(ids.at(2));
        QCOMPARE(TabelleExportieren(*f.dm, false, {QStringLiteral("Ort")}), 1);
        QCOMPARE(inhalt(ExportTextdatei()), QByteArray("Ort\r\nDresden\r\n"));
        QCOMPARE(TabelleExportieren(*f.dm, false, {}), 0); // no field ticked
    }

    void textAnTextverarbeitung()
    {
        const QString datei = TextExportieren(QStringLiteral("- 1 -\nHerr Karl Bode"));
        QCOMPARE(datei, ExportTextdatei());
        QCOMPARE(inhalt(datei), QByteArray("- 1 -\nHerr Karl Bode"));
        QTRY_COMPARE(gestartet(), (QStringList{QStringLiteral("--office"), datei}));
    }
};

QTEST_MAIN(TestDruckexport)
#include "tst_druckexport.moc"
