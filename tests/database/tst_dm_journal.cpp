// The journal of an address (page 9, letter "B") written by letters, e-mails and calls.
#include "fixtures_dm.h"

#include "Clock.h"
#include "M_Operation.h"
#include "UserInteraction.h"

#include <QtTest>

class TestDmJournal : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void eintragGehoertZurAdresse();
    void ohneAdresseKeinEintrag();
    void seite9ZeigtDenEintrag();
    void einschalter_data();
    void einschalter();

private:
    QString adresse(const QString &name);

    platform::ScriptedInteraction ui;
    std::unique_ptr<TestDatenbank> db;
    std::unique_ptr<TDM> dm;
    const QDateTime jetzt = QDateTime(QDate(2024, 5, 6), QTime(10, 11, 12));
};

void TestDmJournal::init()
{
    platform::setUserInteraction(&ui);
    platform::setNow(jetzt);
    db = std::make_unique<TestDatenbank>();
    db->anlegen();
    dm = std::make_unique<TDM>();
    dm->setAktuelleDatenbank(db->ordner, db->datei);
    dm->TableOpen(false);
    QVERIFY(dm->AlleOpen());
}

void TestDmJournal::cleanup()
{
    dm.reset();
    db.reset();
    platform::setUserInteraction(nullptr);
    platform::resetClock();
}

QString TestDmJournal::adresse(const QString &name)
{
    engine::DataSet &t = *dm->Table1;
    t.append();
    t.setString(QStringLiteral("Anrede"), QStringLiteral("Herr"));
    t.setString(QStringLiteral("Name"), name);
    return dm->Posten(t) ? t.asString(QStringLiteral("ID_0")) : QString();
}

void TestDmJournal::eintragGehoertZurAdresse()
{
    adresse(QStringLiteral("Arndt"));
    const QString bode = adresse(QStringLiteral("Bode"));
    dm->setAktuelleSeite(3); // the page shown does not matter
    QVERIFY(dm->JournalEintrag(QStringLiteral("Email: bode@example.com (Büro)"), QStringLiteral("Angebot.pdf")));

    engine::DataSet unter(db->ordner, QStringLiteral("adr_unter.db"));
    unter.open();
    QCOMPARE(unter.recordCount(), 1);
    QCOMPARE(unter.asString(QStringLiteral("ID_1")), bode);
    QCOMPARE(unter.asString(QStringLiteral("ID_U")), QStringLiteral("B"));
    QCOMPARE(unter.asString(QStringLiteral("Bezeichnung")),
             QStringLiteral("Email: bode@example.com (Büro), ") + Computername() + QStringLiteral(", ") + Benutzername());
    QCOMPARE(unter.asString(QStringLiteral("Sonstiges")), QStringLiteral("Angebot.pdf"));
    QCOMPARE(unter.asDateTime(QStringLiteral("Datum")), jetzt);
    // Its own identifiers: a new one links nothing.
    const QString id = unter.asString(QStringLiteral("ID_0"));
    const QString idA = unter.asString(QStringLiteral("ID_A"));
    QVERIFY(id.size() >= 16 && idA.size() >= 16);
    QVERIFY(id != idA && idA != bode);
}

void TestDmJournal::ohneAdresseKeinEintrag()
{
    QVERIFY(!dm->JournalEintrag(QStringLiteral("Anruf: Telefon 0431 1")));
    engine::DataSet unter(db->ordner, QStringLiteral("adr_unter.db"));
    unter.open();
    QCOMPARE(unter.recordCount(), 0);
}

void TestDmJournal::seite9ZeigtDenEintrag()
{
    adresse(QStringLiteral("Bode"));
    dm->setAktuelleSeite(9);
    dm->ScrollEnde();
    QCOMPARE(dm->TableU->recordCount(), 0);
    QVERIFY(dm->JournalEintrag(QStringLiteral("Dokument erstellen: brief.odt")));
    QCOMPARE(dm->TableU->recordCount(), 1);
    QVERIFY(dm->TableU->asString(QStringLiteral("Bezeichnung")).startsWith(QLatin1String("Dokument erstellen: brief.odt, ")));
}

void TestDmJournal::einschalter_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("name");
    QTest::newRow("e-mail") << int(TDM::JournalArt::Email) << "FortlaufendMail";
    QTest::newRow("document") << int(TDM::JournalArt::Dokument) << "FortlaufendDok";
    QTest::newRow("call") << int(TDM::JournalArt::Anruf) << "FortlaufendAnruf";
}

void TestDmJournal::einschalter()
{
    QFETCH(int, art);
    QFETCH(QString, name);
    const auto journal = TDM::JournalArt(art);
    BenutzerWertSchreiben(name, QString());
    QVERIFY(!TDM::JournalEingeschaltet(journal)); // "N" unless the user chose it
    BenutzerWertSchreiben(name, QStringLiteral("J"));
    QVERIFY(TDM::JournalEingeschaltet(journal));
    BenutzerWertSchreiben(name, QStringLiteral("N"));
    QVERIFY(!TDM::JournalEingeschaltet(journal));
}

QTEST_MAIN(TestDmJournal)
#include "tst_dm_journal.moc"
