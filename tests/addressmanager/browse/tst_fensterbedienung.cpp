// The main window as its settings, layout, keyboard and neighbour programs make it.
#include "HauptfensterFixture.h"

#include "M_Operation.h"
#include "M_Ostral_Start.h"
#include "M_Seiten.h"
#include "SettingsStore.h"
#include "TAboutBox.h"
#include "TForm27.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>

using platform::SettingsStore;

namespace {

const QString kSchluessel = QStringLiteral("Software\\Velbrin\\MerulinFensterTest");

void systemWert(const QString &name, const QString &wert)
{
    QVERIFY(SettingsStore::writeString(kSchluessel + QStringLiteral("\\System"), name, wert));
}

QString gespeichert(const QString &abschnitt, const QString &name)
{
    return SettingsStore::readString(kSchluessel + QLatin1Char('\\') + abschnitt, name);
}

// y of a widget inside the page, for "stands above".
int oben(QWidget *seite, QWidget *w)
{
    return w->mapTo(seite, QPoint(0, 0)).y();
}

} // namespace

class TestFensterbedienung : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void zusatzreihenStehenUeberDenNotizen();
    void reihenschalterAusDenEinstellungen();
    void privatnummernFolgenDerEinstellung();
    void fenstereinstellungenBleiben();
    void loeschbestaetigungDesNavigators_data();
    void loeschbestaetigungDesNavigators();
    void tastatur();
    void programmeNachVorhandensein();
    void dialogBehaeltSeinePosition();
    void programmInfoZeigtStatistik();
    void statuszeileZeigtPfadWieAufDerPlatte();

private:
    std::unique_ptr<HauptfensterFixture> f;
};

void TestFensterbedienung::init()
{
    ProgrammschluesselSetzen(kSchluessel); // where the dialogs keep their positions
    SettingsStore::deleteKey(kSchluessel);
    f = std::make_unique<HauptfensterFixture>();
    QVERIFY(f->aufbauen(kSchluessel));
    f->fenster->EinstellungenImmer();
}

void TestFensterbedienung::cleanup()
{
    f.reset();
}

void TestFensterbedienung::zusatzreihenStehenUeberDenNotizen()
{
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    // The record area of a 800 pixel window is taller than 580: layout "Variabel" shows them.
    f->fenster->seiteAnzeigen(3);
    QWidget *seite = f->fenster->seitenWidget(3);
    auto *reihen = seite->findChild<QWidget *>(QStringLiteral("PanelZ3"));
    QVERIFY(reihen && reihen->isVisible());
    QVERIFY(oben(seite, reihen) < oben(seite, f->widget<QCheckBox>(3, QStringLiteral("U_ID_SKey"))));

    // One row panel serves page 1 (large layout) and page 11 (its switch "Suchkriterien").
    f->fenster->seiteAnzeigen(11);
    QWidget *suchkriterien = f->fenster->findChild<QWidget *>(QStringLiteral("PanelZ11"));
    QVERIFY(!suchkriterien->isVisible());
    f->widget<QCheckBox>(11, QStringLiteral("FRCB11_1"))->click();
    QVERIFY(suchkriterien->isVisible());
    QVERIFY(f->fenster->seitenWidget(11)->isAncestorOf(suchkriterien));
    QVERIFY(oben(f->fenster->seitenWidget(11), suchkriterien)
            < oben(f->fenster->seitenWidget(11), f->widget<QCheckBox>(11, QStringLiteral("N_ID_SKey"))));
    f->fenster->seiteAnzeigen(1);
    QVERIFY(f->fenster->seitenWidget(1)->isAncestorOf(suchkriterien));
    QVERIFY(suchkriterien->isVisible());
    QCOMPARE(f->widget<QLineEdit>(1, QStringLiteral("H_Suchfeld"))->text(), QStringLiteral("Bode"));
    QVERIFY(f->widget<QLineEdit>(1, QStringLiteral("H_Suchfeld"))->isReadOnly());
}

void TestFensterbedienung::reihenschalterAusDenEinstellungen()
{
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    systemWert(QStringLiteral("FRCB10_1"), QStringLiteral("N"));
    f->fenster->nachDemOeffnen();
    f->fenster->seiteAnzeigen(10);
    auto *schalter = f->widget<QCheckBox>(10, QStringLiteral("FRCB10_1"));
    QVERIFY(!schalter->isChecked());
    QVERIFY(!f->fenster->findChild<QWidget *>(QStringLiteral("PanelZ10"))->isVisible());
    schalter->click();
    QVERIFY(f->fenster->findChild<QWidget *>(QStringLiteral("PanelZ10"))->isVisible());
    // Page 9's second row follows its own switch.
    f->fenster->seiteAnzeigen(9);
    QVERIFY(f->fenster->findChild<QWidget *>(QStringLiteral("PanelZ92"))->isVisible());
    f->widget<QCheckBox>(9, QStringLiteral("FRCB9_2"))->click();
    QVERIFY(!f->fenster->findChild<QWidget *>(QStringLiteral("PanelZ92"))->isVisible());
    QVERIFY(f->fenster->findChild<QWidget *>(QStringLiteral("PanelZ9"))->isVisible());

    f->fenster->fensterEinstellungenSpeichern();
    QCOMPARE(gespeichert(QStringLiteral("System"), QStringLiteral("FRCB10_1")), QStringLiteral("J"));
    QCOMPARE(gespeichert(QStringLiteral("System"), QStringLiteral("FRCB9_2")), QStringLiteral("N"));
}

void TestFensterbedienung::privatnummernFolgenDerEinstellung()
{
    const QString firma = f->adresse({{"Anrede", "Firma"}, {"Name", "Kraft"}});
    const QString person = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}, {"Telefon", "0431 1"}});
    f->gehe(person);
    f->fenster->seiteAnzeigen(4);
    QVERIFY(VerlinktenUntersatzAnlegen(*f->dm, firma, false));
    f->dm->TableU->edit();
    f->dm->TableU->setString(QStringLiteral("Telefon"), QStringLiteral("0431 9"));
    QVERIFY(f->dm->Posten(*f->dm->TableU));
    auto *telefon = f->fenster->findChild<QLineEdit *>(QStringLiteral("P_Telefon"));
    QCOMPARE(telefon->text(), QStringLiteral("0431 1"));

    systemWert(QStringLiteral("Privathandy"), QStringLiteral("N"));
    f->fenster->EinstellungenImmer();
    QCOMPARE(telefon->text(), QStringLiteral("0431 9"));
    // Typing there edits the work place.
    QTest::keyClicks(telefon, QStringLiteral("9"));
    QVERIFY(f->dm->TableU->isEditing());
    QVERIFY(!f->dm->Table1->isEditing());
}

void TestFensterbedienung::fenstereinstellungenBleiben()
{
    auto *absender = f->fenster->findChild<QWidget *>(QStringLiteral("PanelAbsender"));
    auto *schalter = f->fenster->findChild<QToolButton *>(QStringLiteral("ToolButtonSchalterfunktion"));
    QVERIFY(absender->isVisible());
    QCOMPARE(schalter->text(), QStringLiteral("Seite"));
    systemWert(QStringLiteral("AbsenderEin"), QStringLiteral("N"));
    systemWert(QStringLiteral("Seitenschaltung"), QStringLiteral("N"));
    QVERIFY(SettingsStore::writeInt(kSchluessel + QStringLiteral("\\Pos"), QStringLiteral("PanelL"), 333));
    f->fenster->EinstellungenImmer();
    QCoreApplication::processEvents();
    QVERIFY(!absender->isVisible());
    QVERIFY(!f->fenster->findChild<QAction *>(QStringLiteral("ActionAbsenderEin"))->isChecked());
    QCOMPARE(schalter->text(), QStringLiteral("Fest"));
    QCOMPARE(f->fenster->findChild<QWidget *>(QStringLiteral("PanelLinks"))->width(), 333);

    // The switch is stored at every change; the list width the user dragged at the end.
    schalter->click();
    QVERIFY(f->fenster->seitenschaltung());
    QCOMPARE(gespeichert(QStringLiteral("System"), QStringLiteral("Seitenschaltung")), QStringLiteral("J"));
    QSplitter *teiler = f->fenster->teiler();
    QList<int> breiten = teiler->sizes();
    breiten[1] += breiten[0] - 260;
    breiten[0] = 260;
    teiler->setSizes(breiten);
    f->fenster->fensterEinstellungenSpeichern();
    QCOMPARE(gespeichert(QStringLiteral("Pos"), QStringLiteral("PanelL")), QStringLiteral("260"));
    QCOMPARE(gespeichert(QStringLiteral("System"), QStringLiteral("AbsenderEin")), QStringLiteral("N"));
    QCOMPARE(gespeichert(QStringLiteral("Pos"), QStringLiteral("PanelR")).toInt(),
             f->fenster->findChild<QWidget *>(QStringLiteral("PanelHauptRechts"))->width());
}

void TestFensterbedienung::loeschbestaetigungDesNavigators_data()
{
    QTest::addColumn<QString>("einstellung");
    QTest::addColumn<QString>("frage");
    QTest::newRow("navigator asks") << "J" << "Datensatz löschen?";
    QTest::newRow("data module asks") << "N" << "Untertabelle:\rDatensatz : Anruf\rLÖSCHEN?";
}

void TestFensterbedienung::loeschbestaetigungDesNavigators()
{
    QFETCH(QString, einstellung);
    QFETCH(QString, frage);
    systemWert(QStringLiteral("CBDeleteConfirm"), einstellung);
    f->fenster->EinstellungenImmer();
    QCOMPARE(f->fenster->loeschBestaetigung(), einstellung == QLatin1String("J"));
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    f->fenster->seiteAnzeigen(9);
    QTest::keyClicks(f->widget<QLineEdit>(9, QStringLiteral("U_Feld21")), QStringLiteral("x"));
    f->dm->TableU->setString(QStringLiteral("Bezeichnung"), QStringLiteral("Anruf"));
    QVERIFY(f->fenster->aktivSpeichern());
    f->fragen.clear();
    f->fragen.queueButton(platform::Button::Yes);
    f->fenster->findChild<QToolButton *>(QStringLiteral("NavLoeschen"))->click();
    // One question, and the entry is gone.
    QCOMPARE(f->fragen.messageTexts(), QStringList{frage});
    QCOMPARE(f->saetze(f->unter()), 0);
}

void TestFensterbedienung::tastatur()
{
    const QString a = f->adresse({{"Anrede", "Herr"}, {"Name", "Arndt"}});
    const QString b = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    f->gehe(a);
    QApplication::setActiveWindow(f->fenster.get());
    QVERIFY(QTest::qWaitForWindowActive(f->fenster.get()));
    QWidget *fokus = f->widget<QLineEdit>(1, QStringLiteral("H_Ort"));
    fokus->setFocus();

    QTest::keyClick(fokus, Qt::Key_3, Qt::ControlModifier);
    QTRY_COMPARE(f->fenster->aktuelleSeite(), 3);
    QTest::keyClick(f->fenster.get(), Qt::Key_PageDown, Qt::ControlModifier);
    QTRY_COMPARE(f->fenster->aktuelleSeite(), 4);
    QTest::keyClick(f->fenster.get(), Qt::Key_PageUp, Qt::ControlModifier);
    QTRY_COMPARE(f->fenster->aktuelleSeite(), 3);
    QTest::keyClick(f->fenster.get(), Qt::Key_1, Qt::ControlModifier);
    QTRY_COMPARE(f->fenster->aktuelleSeite(), 1);

    // The list navigator.
    QTest::keyClick(f->fenster.get(), Qt::Key_Down, Qt::AltModifier);
    f->folgen();
    QCOMPARE(f->dm->Table1->asString(QStringLiteral("ID_0")), b);
    QTest::keyClick(f->fenster.get(), Qt::Key_Home, Qt::AltModifier);
    f->folgen();
    QCOMPARE(f->dm->Table1->asString(QStringLiteral("ID_0")), a);

    // "Bearbeiten abbrechen" with Escape, saving with Ctrl+S.
    auto *ort = f->widget<QLineEdit>(1, QStringLiteral("H_Ort"));
    ort->setFocus();
    QTest::keyClicks(ort, QStringLiteral("Kiel"));
    QVERIFY(f->dm->Table1->isEditing());
    QTest::keyClick(ort, Qt::Key_Escape);
    QVERIFY(!f->dm->Table1->isEditing());
    QCOMPARE(ort->text(), QString());
    QTest::keyClicks(ort, QStringLiteral("Kiel"));
    QTest::keyClick(ort, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!f->dm->Table1->isEditing());
    QCOMPARE(f->feld(f->haupt(), a, QStringLiteral("Ort")), QStringLiteral("Kiel"));
}

void TestFensterbedienung::programmeNachVorhandensein()
{
    // A program is there when its registered file exists.
    const QString kalender = f->tmp.path() + QStringLiteral("/Kalender");
    QFile datei(kalender);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write("#!/bin/sh\n");
    datei.close();
    QVERIFY(datei.setPermissions(datei.permissions() | QFileDevice::ExeOwner));
    SettingsStore::deleteKey(QStringLiteral("Software\\Velbrin\\Kalender"));
    QVERIFY(ProgrammRegistrieren(QStringLiteral("Kalender"), kalender));
    f->fenster->programmeAktivieren();
    QVERIFY(f->fenster->programmAktion(QStringLiteral("Kalender"))->isEnabled());
    QVERIFY(!f->fenster->programmAktion(QStringLiteral("Bankod"))->isEnabled());
    // The postcode lookups need the maker's module.
    QVERIFY(!f->widget<QToolButton>(1, QStringLiteral("ButtonPLZ"))->isEnabled());
    QVERIFY(!f->widget<QToolButton>(8, QStringLiteral("ButtonBLZ"))->isEnabled());
    SettingsStore::deleteKey(QStringLiteral("Software\\Velbrin\\Kalender"));
}

void TestFensterbedienung::dialogBehaeltSeinePosition()
{
    {
        TForm27 dialog(*f->dm, f->fenster.get());
        dialog.show();
        dialog.move(123, 77);
        dialog.resize(500, 420);
        dialog.close();
    }
    QCOMPARE(SettingsStore::readString(Programmschluessel() + QStringLiteral("\\Pos"), QStringLiteral("TForm27-L")),
             QStringLiteral("123"));
    TForm27 wieder(*f->dm, f->fenster.get());
    wieder.show();
    QCOMPARE(wieder.pos(), QPoint(123, 77));
    QCOMPARE(wieder.size(), QSize(500, 420));
}

void TestFensterbedienung::programmInfoZeigtStatistik()
{
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}, {"Gruppe", "Verein Chor"}});
    QString titel;
    QString beschreibung;
    QString text;
    QTimer::singleShot(0, this, [&] {
        auto *info = qobject_cast<TAboutBox *>(QApplication::activeModalWidget());
        QVERIFY(info);
        titel = info->windowTitle();
        beschreibung = info->findChild<QLabel *>(QStringLiteral("Comments"))->text();
        QVERIFY(info->textfeld()->toPlainText().isEmpty());
        info->mehrKnopf()->click();
        text = info->textfeld()->toPlainText();
        info->accept();
    });
    f->fenster->ProgrammInfo();
    QCOMPARE(titel, QStringLiteral("Programm-Informationen"));
    QCOMPARE(beschreibung, QStringLiteral("Adressen-, Termin-, Auftrags- und Dokumentverwaltung"));
    QVERIFY2(text.contains(QStringLiteral("(H)aupt-Datensätze                       1")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Gruppen:          2")));
    QVERIFY(text.contains(QStringLiteral("Insgesamt:")));
}

void TestFensterbedienung::statuszeileZeigtPfadWieAufDerPlatte()
{
    QVERIFY(f->dm->Neu(f->tmp.path() + QStringLiteral("/Büro/"), QStringLiteral("Kunden")));
    f->fenster->nachDemOeffnen();
    QCOMPARE(f->fenster->statusText(5), f->tmp.path() + QStringLiteral("/Büro/Kunden/Kunden.db"));
}

QTEST_MAIN(TestFensterbedienung)
#include "tst_fensterbedienung.moc"
