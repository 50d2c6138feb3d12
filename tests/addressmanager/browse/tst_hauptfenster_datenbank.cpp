// The database side of the main window: the dialogs the data module asks for, pick lists,
// field hints, the log at closing and a backup copy left as it is.
#include "HauptfensterFixture.h"

#include "DatenbankPfade.h"
#include "M_Operation.h"
#include "Schema.h"
#include "SettingsStore.h"
#include "Seitenpanel.h"
#include "Table.h"

#include "../../support/ModalHelfer.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>

namespace {

void schreiben(const QString &pfad, const QByteArray &inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

int zeilen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : -1;
}

int spalte(const QAbstractItemModel *m, const QString &feld)
{
    for (int c = 0; c < m->columnCount(); ++c) {
        if (m->headerData(c, Qt::Horizontal).toString() == feld)
            return c;
    }
    return -1;
}

} // namespace

class TestHauptfensterDatenbank : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void auswahllisteSeite9();
    void feldHinweiseNachDemOeffnen();
    void keineAktuelleTabelleZeigtMitteilung();
    void protokollBeimSchliessenGekuerzt();
    void kopieBleibtUnveraendert();
    void synchronisierenUebergibtDatenbank_data();
    void synchronisierenUebergibtDatenbank();

private:
    void logdatei(bool an)
    {
        platform::SettingsStore::writeString(Programmschluessel() + QStringLiteral("\\System"),
                                             QStringLiteral("Logdatei"), an ? QStringLiteral("J") : QStringLiteral("N"));
    }
    std::unique_ptr<HauptfensterFixture> f;
};

void TestHauptfensterDatenbank::init()
{
    f = std::make_unique<HauptfensterFixture>();
    QVERIFY(f->aufbauen());
}

void TestHauptfensterDatenbank::cleanup()
{
    f.reset();
    logdatei(false);
}

void TestHauptfensterDatenbank::auswahllisteSeite9()
{
    schreiben(NachschlageOrdner() + QStringLiteral("N_Seite9_Bezeichnung.txt"), "Anruf\nBesuch\n");
    f->fenster->AllesNeuEinlesen();
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    f->fenster->seiteAnzeigen(9);
    QTest::keyClicks(f->widget<QLineEdit>(9, QStringLiteral("U_Feld21")), QStringLiteral("x"));
    QVERIFY(f->fenster->aktivSpeichern());
    const QString id = f->dm->TableU->asString(QStringLiteral("ID_0"));

    QTableView *liste = static_cast<Seitenpanel *>(f->fenster->seitenWidget(9))->unterListe();
    const int c = spalte(liste->model(), QStringLiteral("Bezeichnung"));
    QVERIFY(c >= 0);
    const QModelIndex zelle = liste->model()->index(0, c);
    QVERIFY(liste->model()->flags(zelle) & Qt::ItemIsEditable);
    QVERIFY(!(liste->model()->flags(liste->model()->index(0, spalte(liste->model(), QStringLiteral("Datum"))))
              & Qt::ItemIsEditable));
    liste->setFocus();
    liste->setCurrentIndex(zelle);
    QTest::keyClick(liste, Qt::Key_F2);
    auto *auswahl = liste->findChild<QComboBox *>();
    QVERIFY(auswahl);
    QCOMPARE(auswahl->count(), 2);
    QCOMPARE(auswahl->itemText(1), QStringLiteral("Besuch"));
    auswahl->setCurrentIndex(1);
    QTest::keyClick(auswahl, Qt::Key_Return);
    QTRY_COMPARE(f->feld(f->unter(), id, QStringLiteral("Bezeichnung")), QStringLiteral("Besuch"));
    QVERIFY(!f->dm->TableU->isEditing());
}

void TestHauptfensterDatenbank::feldHinweiseNachDemOeffnen()
{
    f->fenster->AllesNeuEinlesen();
    auto *vorname = f->widget<QLineEdit>(1, QStringLiteral("H_VorName"));
    QCOMPARE(vorname->toolTip(), QStringLiteral("VorName (30)"));
    QCOMPARE(vorname->maxLength(), 30);
    auto *internet = f->widget<QLineEdit>(7, QStringLiteral("U_Internet"));
    QVERIFY(!internet->toolTip().startsWith(QStringLiteral("Internet ("))); // its own hint stays
}

void TestHauptfensterDatenbank::keineAktuelleTabelleZeigtMitteilung()
{
    const QString ordner = f->tmp.path() + QStringLiteral("/alt/");
    TabelleAnlegen(ordner + QStringLiteral("alt.db"), {{{QStringLiteral("ID_0"), QStringLiteral("CHAR(16)")}}, {}});
    QString titel;
    wennModalSichtbar([&](QWidget *modal) {
        titel = modal->windowTitle();
        modal->findChild<QPushButton *>(QStringLiteral("BitBtnAbbrechen"))->click();
    });
    f->dm->setAktuelleDatenbank(ordner, QStringLiteral("alt.db"));
    f->dm->TableOpen(false);
    QCOMPARE(titel, QStringLiteral("Mitteilung"));
    QVERIFY(!f->dm->AlleOpen());
    QVERIFY(f->fenster->problemPanelSichtbar());
}

void TestHauptfensterDatenbank::protokollBeimSchliessenGekuerzt()
{
    logdatei(true);
    const QString log = AktuelleDatenbank().logDatei;
    QByteArray inhalt;
    for (int i = 0; i < 3501; ++i)
        inhalt += "2024.01.01, 10:00:00, pc, anna, Zeile " + QByteArray::number(i) + '\n';
    schreiben(log, inhalt);
    f->fenster->close();
    QCOMPARE(zeilen(log), 2500);
}

void TestHauptfensterDatenbank::kopieBleibtUnveraendert()
{
    const QString id = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    f->fenster->seiteAnzeigen(9);
    QTest::keyClicks(f->widget<QLineEdit>(9, QStringLiteral("U_Feld21")), QStringLiteral("Anruf"));
    QVERIFY(f->fenster->aktivSpeichern());
    QCOMPARE(f->saetze(f->unter()), 1);
    f->dm->TabellenClose();

    // The database opened from a folder below "_sicherungs_kopie/".
    const QString kopie = f->tmp.path() + QStringLiteral("/_sicherungs_kopie/adr/");
    QDir().mkpath(kopie);
    for (const QFileInfo &datei : QDir(f->dm->datenbankOrdner()).entryInfoList(QDir::Files))
        QVERIFY(QFile::copy(datei.filePath(), kopie + datei.fileName()));
    QVERIFY(QDir().rename(f->tmp.path() + QStringLiteral("/_gemeinsame_daten"),
                          f->tmp.path() + QStringLiteral("/_sicherungs_kopie/_gemeinsame_daten")));
    f->dm->setAktuelleDatenbank(kopie, QStringLiteral("adr.db"));
    f->dm->TableOpen(false);
    QVERIFY(f->dm->AlleOpen());
    QVERIFY(f->dm->Table1->locate(QStringLiteral("ID_0"), id));
    f->folgen();
    QVERIFY(!f->fenster->optionenMenue()->isEnabled());

    f->fenster->seiteAnzeigen(9);
    QTest::keyClicks(f->widget<QLineEdit>(9, QStringLiteral("U_Feld21")), QStringLiteral("statt"));
    QVERIFY(!f->dm->TableU->isEditing());
    QTableView *liste = static_cast<Seitenpanel *>(f->fenster->seitenWidget(9))->unterListe();
    QVERIFY(!(liste->model()->flags(liste->model()->index(0, spalte(liste->model(), QStringLiteral("Bezeichnung"))))
              & Qt::ItemIsEditable));
    QVERIFY(!f->fenster->Action_TabelleU_Untertabelle_DatensatzloeschenExecute());
    QCOMPARE(f->saetze(f->unter()), 1);
    // The main record itself may still be corrected.
    f->fenster->seiteAnzeigen(1);
    QTest::keyClicks(f->widget<QLineEdit>(1, QStringLiteral("H_Ort")), QStringLiteral("Kiel"));
    QVERIFY(f->dm->Table1->isEditing());
    f->dm->Table1->cancel();
}

void TestHauptfensterDatenbank::synchronisierenUebergibtDatenbank_data()
{
    QTest::addColumn<bool>("ueberFtp");
    QTest::addColumn<QStringList>("schalter");
    QTest::newRow("other database") << false << QStringList();
    QTest::newRow("over FTP") << true << QStringList{"/FTP", "/S"};
}

// The synchronisation program gets the database with the tables closed; the window closes.
void TestHauptfensterDatenbank::synchronisierenUebergibtDatenbank()
{
    QFETCH(bool, ueberFtp);
    QFETCH(QStringList, schalter);
    const QString empfangen = f->tmp.path() + QStringLiteral("/argumente.txt");
    const QString programm = f->tmp.path() + QStringLiteral("/TandrelPro");
    schreiben(programm, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + empfangen.toUtf8() + "'\n");
    QFile::setPermissions(programm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    platform::SettingsStore::writeString(QStringLiteral("Software\\Velbrin\\TandrelPro"), QString(), programm);
    const QString datenbank = PfadNormieren(f->dm->datenbankOrdner(), true) + f->dm->datenbankDatei();

    f->fenster->Synchronisieren(ueberFtp);
    QVERIFY(!f->dm->Table1->isActive());
    QVERIFY(!f->fenster->isVisible());
    const auto argumente = [&] {
        QFile datei(empfangen);
        return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()).split('\n', Qt::SkipEmptyParts)
                                               : QStringList();
    };
    QTRY_COMPARE(argumente(), QStringList{datenbank} + schalter);
    platform::SettingsStore::deleteKey(QStringLiteral("Software\\Velbrin\\TandrelPro"));
}

QTEST_MAIN(TestHauptfensterDatenbank)
#include "tst_hauptfenster_datenbank.moc"
