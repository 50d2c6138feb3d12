// The anniversaries of a real database: the export for the year calendar and tomorrow's
// birthdays for the reminder.
#include <Clock.h>
#include <DM1.h>
#include <DataSet.h>
#include <Jahrestage.h>
#include <M_KalWoche.h>
#include <M_Operation.h>
#include <TextFile.h>
#include <UserInteraction.h>

#include <QTemporaryDir>
#include <QTest>

class TestJahrestage : public QObject
{
    Q_OBJECT
    QTemporaryDir m_tmp;
    platform::ScriptedInteraction m_fragen;
    std::unique_ptr<TDM> m_dm;

    void adresse(const QString &vorname, const QString &name, const QString &jahrestag)
    {
        engine::DataSet &h = *m_dm->Table1;
        h.append();
        h.setString("Anrede", "Herr");
        h.setString("VorName", vorname);
        h.setString("Name", name);
        h.setString("Jahrestag", jahrestag);
        QVERIFY(m_dm->Posten(h));
    }

private slots:
    void initTestCase()
    {
        platform::setUserInteraction(&m_fragen);
        BenutzerWertSchreiben("KalenderPfad", m_tmp.path() + "/kalender/");
        // a non-leap year: 27 February, so that tomorrow is 28 February
        platform::setNow(QDateTime(QDate(2023, 2, 27), QTime(10, 0)));
        m_dm = std::make_unique<TDM>();
        QVERIFY(m_dm->Neu(m_tmp.path() + "/", "adr"));
        adresse("Max", "Muster", "28.02.1970");
        adresse("", "Schalt", "29.02.1964");
        adresse("Eva", "Später", "15.03.1980");
        adresse("Ohne", "Datum", "");
        QVERIFY(m_dm->GeburtstagslisteAufbauen());
    }
    void cleanupTestCase()
    {
        m_dm.reset();
        platform::resetClock();
        platform::setUserInteraction(nullptr);
    }

    void exportFuerDenKalender()
    {
        QCOMPARE(GeburtstagstabelleExport(*m_dm), 3);
        QStringList zeilen = platform::textLines(platform::readTextFile(JahrestagDatei()).value_or("<fehlt>"));
        zeilen.sort();
        QCOMPARE(zeilen, (QStringList{"15.03.1980;E. Später", "28.02.1970;M. Muster", "29.02.1964;Schalt"}));
        QCOMPARE(JahrestagExportzeile("07.03.1960", "  Maria ", "Muster"), "07.03.1960;M. Muster");
        // the year list of the calendar reads them back
        const QStringList liste = JahreslisteMerulPro(2010);
        QVERIFY(liste.contains(QStringLiteral("03.07.5    M. Muster (40)").leftJustified(57).replace("03.07", "02.28") + "(5)$00804000"));
    }

    void morgenGeburtstage()
    {
        const QString text = MorgenGeburtstage(*m_dm, QDate(2023, 2, 28));
        QStringList zeilen = text.split('\n');
        zeilen.sort();
        QCOMPARE(zeilen, (QStringList{"Geburtstag: 28.02. Muster Max  53", "Geburtstag: 29.02. Schalt   59"}));
        QVERIFY(MorgenGeburtstage(*m_dm, QDate(2023, 3, 1)).isEmpty());
        // the list on the screen keeps its row
        QCOMPARE(m_dm->Table_Geburtstag->recordNumber(), 1);
    }
};

QTEST_GUILESS_MAIN(TestJahrestage)
#include "tst_jahrestage.moc"
