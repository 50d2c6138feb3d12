// The main window's function buttons, the current addressee panel, dialling, the page bar,
// the customer number, the export and module commands and the field double clicks.
#include "HauptfensterFixture.h"

#include "DatenbankPfade.h"

#include "Feldfunktionsknoepfe.h"
#include "Funktionsbereich.h"
#include "Funktionsleiste.h"
#include "IniFile.h"
#include "Korrespondenz.h"
#include "TFrameDokumente.h"
#include "Kundenmodul.h"
#include "M_Operation.h"
#include "M_Ostral_Start.h"
#include "M_SatzRegeln.h"
#include "M_Telefon_Anwahl.h"
#include "Nachschlagedienst.h"
#include "Process.h"
#include "SettingsStore.h"
#include "TForm26.h"
#include "TFormExport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Records what the lookup service was asked to show.
struct AufgezeichneteListe : Nachschlagedienst {
    QString datei;
    QString feld;
    void nachschlagen(TDM &, QWidget *, QWidget *, engine::DataSet &, const QString &f, const QString &d) override
    {
        feld = f;
        datei = d;
    }
    void bearbeiten(const QString &ordner, const QString &d) override { datei = ordner + d; }
};

QStringList zeilen(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestFunktionsbereich : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void feldknoepfeNachButDef();
    void nachschlageknopfOeffnetSeineListe();
    void kalenderfeldPrueftDatumBeimVerlassen();
    void emailfeldDoppelklickSchlaegtVor();
    void briefknopfUndDokumentmodus();
    void weitereAdressenAufSeite12();
    void telefonknopfArmiertDieWahl();
    void adressatDerSeiten();
    void webdienstMenue();
    void seitenleisteAusTabDef();
    void kundennummer();
    void feldDoppelklicks();
    void feldkonfiguration();
    void exportDialogUndBefehle();
    void kundenmodulAusZwischenablage();

private:
    Funktionsbereich &fb() { return *f->fenster->funktionen(); }
    QString arbeitsstelle();

    std::unique_ptr<HauptfensterFixture> f;
    QList<QUrl> geoeffnet;
};

void TestFunktionsbereich::init()
{
    f = std::make_unique<HauptfensterFixture>();
    QVERIFY(f->aufbauen());
    geoeffnet.clear();
    platform::setUrlOpener([this](const QUrl &url) {
        geoeffnet.append(url);
        return true;
    });
}

void TestFunktionsbereich::cleanup()
{
    f.reset();
    setNachschlagedienst(nullptr);
    platform::setUrlOpener({});
}

// A person with a work place at a company (page 4); returns the person's ID_0.
QString TestFunktionsbereich::arbeitsstelle()
{
    const QString firma = f->adresse({{"Anrede", "Firma"}, {"Name", "Müller GmbH"}, {"Strasse", "Industriestr. 5"},
                                      {"PLZ", "09111"}, {"Ort", "Chemnitz"}, {"Staat", "Deutschland"}});
    const QString person = f->adresse({{"Anrede", "Herr"}, {"VorName", "Karl"}, {"Name", "Bode"}, {"Strasse", "Lindenweg 3"},
                                       {"PLZ", "04109"}, {"Ort", "Leipzig"}, {"Staat", "Deutschland"}, {"Telefon", "0341 99"}});
    f->gehe(person);
    f->fenster->seiteAnzeigen(4);
    engine::DataSet &u = *f->dm->TableU;
    u.append();
    u.setString("ID_A", firma);
    u.setString("Feld11", "Vertrieb");
    u.setString("Telefon", "0371 55");
    u.setString("Email", "bode@mueller.example");
    f->dm->Posten(u);
    f->folgen();
    return person;
}

void TestFunktionsbereich::feldknoepfeNachButDef()
{
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}}); // the record area shows an address
    QToolButton *telefon = fb().feldknoepfe()->knopf(116, 1);
    QVERIFY(telefon);
    QCOMPARE(telefon->objectName(), QStringLiteral("SpeedButton116"));
    QVERIFY(telefon->isVisible());
    QCOMPARE(telefon->toolTip(), QStringLiteral("Telefonwahl aufrufen"));
    QVERIFY(fb().feldknoepfe()->knopf(171, 7)); // the designation of page 7's sub-records
    QVERIFY(!fb().feldknoepfe()->knopf(120, 1)->isVisible()); // Fax: kind 1

    // Kind 0 hides field and button and draws the caption in the panel's colour.
    engine::DataSet &b = *f->dm->TableB;
    QVERIFY(b.locate("ID_0", 123));
    b.edit();
    b.setInteger("Typ", 0);
    b.post();
    fb().Benutzerbutton();
    auto *internet = f->widget<QLineEdit>(1, "H_Internet");
    QVERIFY(!internet->isVisible());
    QVERIFY(!fb().feldknoepfe()->knopf(123, 1)->isVisible());
    auto *titel = f->widget<QLabel>(1, "L_H_Internet");
    QCOMPARE(titel->palette().color(QPalette::WindowText), titel->palette().color(QPalette::Window));
    QCOMPARE(titel->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(titel->toolTip(), QStringLiteral("Diesen Titel können Sie ändern (Doppelklick)"));
}

// A calendar field (kind 3) refuses a text that is no exact date when it is left.
void TestFunktionsbereich::kalenderfeldPrueftDatumBeimVerlassen()
{
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    QCOMPARE(fb().feldknoepfe()->typ(124), int(Kalender));
    auto *jahrestag = f->widget<QLineEdit>(1, "H_Jahrestag");
    auto *name = f->widget<QLineEdit>(1, "H_Name");
    f->fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->fenster.get()));
    auto verlassenMit = [&](const QString &text) {
        f->fragen.clear();
        jahrestag->setFocus(Qt::TabFocusReason);
        jahrestag->setText(text);
        name->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        return f->fragen.messageTexts();
    };
    QCOMPARE(verlassenMit("1.2.1990"), QStringList{"Bitte exaktes Datum (TT.MM.YYYY) eingeben!"});
    QTRY_VERIFY(jahrestag->hasFocus());
    QCOMPARE(verlassenMit("31.02.1990"), QStringList{"Bitte exaktes Datum (TT.MM.YYYY) eingeben!"});
    QTRY_VERIFY(jahrestag->hasFocus());
    QVERIFY(verlassenMit("01.02.1990").isEmpty());
    QVERIFY(verlassenMit("").isEmpty());
    QVERIFY(name->hasFocus());
    // Another kind of field is not checked.
    auto *internet = f->widget<QLineEdit>(1, "H_Internet");
    internet->setFocus(Qt::TabFocusReason);
    internet->setText("1.2.");
    f->fragen.clear();
    name->setFocus(Qt::TabFocusReason);
    QVERIFY(f->fragen.messageTexts().isEmpty());
    f->dm->Table1->cancel();
}

// A double click on an empty e-mail field offers addresses made from the name in the field's
// lookup list; a filled field keeps its address.
void TestFunktionsbereich::emailfeldDoppelklickSchlaegtVor()
{
    AufgezeichneteListe liste;
    setNachschlagedienst(&liste);
    f->adresse({{"Anrede", "Herr"}, {"VorName", "Karl"}, {"Name", "Bode"}, {"Internet", "www.bode.example"},
                {"Email2", "karl@bode.example"}});
    auto *email = f->widget<QLineEdit>(1, "H_Email");
    QCOMPARE(email->toolTip(), QStringLiteral("DblKlick = Name"));
    QTest::mouseDClick(email, Qt::LeftButton);
    QCOMPARE(liste.feld, QStringLiteral("Email"));
    const QStringList vorschlaege = zeilen(liste.datei);
    QVERIFY(vorschlaege.size() > 3);
    QCOMPARE(vorschlaege.mid(0, 3),
             (QStringList{"k.b@bode.example\r", "k.bode@bode.example\r", "karl.bode@bode.example\r"}));
    QVERIFY(vorschlaege.contains("info@bode.example\r"));

    liste.feld.clear();
    QTest::mouseDClick(f->widget<QLineEdit>(1, "H_Email2"), Qt::LeftButton);
    QVERIFY(liste.feld.isEmpty());
    QCOMPARE(f->dm->Table1->asString("Email2"), QStringLiteral("karl@bode.example"));
}

// The letters button offers the templates; the letter switches and the document modes of the
// correspondence menu are one state.
void TestFunktionsbereich::briefknopfUndDokumentmodus()
{
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    auto *briefe = f->fenster->findChild<QToolButton *>("ToolButtonBriefe");
    QVERIFY(briefe && briefe->menu());
    QMetaObject::invokeMethod(briefe->menu(), "aboutToShow");
    QStringList eintraege;
    for (QAction *a : briefe->menu()->actions())
        eintraege << a->text();
    QVERIFY2(eintraege.contains("Vorlagen-Ordner öffnen"), qPrintable(eintraege.join("; ")));
    QVERIFY(eintraege.contains("Weitere"));

    Korrespondenz *k = f->fenster->findChild<Korrespondenz *>();
    QVERIFY(k);
    auto *leiste = fb().leiste();
    leiste->findChild<QCheckBox *>("CheckBoxZuHaenden")->setChecked(true);
    QCOMPARE(k->modus(), Dokumentmodus::PersoenlichZuHaenden);
    leiste->findChild<QCheckBox *>("CheckBoxUnpersoenlich")->setChecked(true);
    QCOMPARE(k->modus(), Dokumentmodus::Unpersoenlich);
    QVERIFY(!leiste->zuHaenden()); // the modes exclude each other
    k->setModus(Dokumentmodus::PersoenlichZuHaenden);
    QVERIFY(leiste->zuHaenden());
    QVERIFY(!leiste->unpersoenlich());
    k->setModus(Dokumentmodus::Persoenlich);
    QVERIFY(!leiste->zuHaenden());
    QVERIFY(!leiste->unpersoenlich());
}

// Page 12 writes to the address itself until its further-address panel is opened; then to
// the further address chosen there.
void TestFunktionsbereich::weitereAdressenAufSeite12()
{
    const QString ferien = f->adresse({{"Anrede", "Herr"}, {"VorName", "Karl"}, {"Name", "Bode"},
                                       {"Strasse", "Dünenweg 1"}, {"PLZ", "18225"}, {"Ort", "Kühlungsborn"}});
    const QString bode = f->adresse({{"Anrede", "Herr"}, {"VorName", "Karl"}, {"Name", "Bode"},
                                     {"Strasse", "Lindenweg 3"}, {"PLZ", "04109"}, {"Ort", "Leipzig"}});
    f->gehe(bode);
    f->fenster->seiteAnzeigen(3);
    engine::DataSet &u = *f->dm->TableU;
    u.append();
    u.setString("ID_A", ferien);
    u.setString("Bezeichnung", "Ferienhaus");
    QVERIFY(f->dm->Posten(u));
    f->folgen();

    f->fenster->seiteAnzeigen(12);
    f->folgen();
    auto *knopf = f->widget<QPushButton>(12, "ButtonWeitereAdressen");
    auto *panel = f->widget<QWidget>(12, "PanelWeitereAdressen");
    QVERIFY(!panel->isVisible());
    QVERIFY(fb().AdresseFuntion().anschrift.contains("Lindenweg 3"));
    knopf->click();
    QVERIFY(panel->isVisible());
    QVERIFY(fb().schalter().weitereAdresseOffen);
    QVERIFY2(fb().adressat().anschrift.contains("Dünenweg 1"), qPrintable(fb().adressat().anschrift));
    QVERIFY(f->fenster->findChild<QPlainTextEdit *>("MemoAdresse")->toPlainText().contains("Kühlungsborn"));
    knopf->click();
    QVERIFY(!panel->isVisible());
    QVERIFY(fb().adressat().anschrift.contains("Lindenweg 3"));
    // The panel's switch counts only on page 12.
    knopf->click();
    f->fenster->seiteAnzeigen(1);
    f->folgen();
    QVERIFY(!fb().schalter().weitereAdresseOffen);
}

void TestFunktionsbereich::nachschlageknopfOeffnetSeineListe()
{
    AufgezeichneteListe liste;
    setNachschlagedienst(&liste);
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    fb().feldknoepfe()->knopf(146, 1)->click(); // Feld36, no list of its own
    const QString datei = NachschlageOrdner() + "N_Feld_146.txt";
    QCOMPARE(liste.datei, datei);
    QCOMPARE(liste.feld, QStringLiteral("Feld36"));
    QCOMPARE(zeilen(datei), (QStringList{"Nachschlagen-146-Bsp.1", "Nachschlagen-146-Bsp.2", "Nachschlagen-146-Bsp.3",
                                         "Rechtsklick = bearbeiten"}));
    fb().feldknoepfe()->knopf(111, 1)->click();
    QCOMPARE(liste.datei, NachschlageOrdner() + "N_Anrede.txt");

    // Taking an entry writes the field: "@" entries are appended, a country list sets the code.
    engine::DataSet &h = *f->dm->Table1;
    NachschlageEintragUebernehmen(h, "Feld36", "Wert A", datei);
    QCOMPARE(h.asString("Feld36"), QStringLiteral("Wert A"));
    NachschlageEintragUebernehmen(h, "Feld36", "@example.org", datei);
    QCOMPARE(h.asString("Feld36"), QStringLiteral("Wert A@example.org"));
    const QString staaten = NachschlageOrdner() + "N_Staat.txt";
    QFile::remove(staaten);
    platform::IniFile(staaten).writeString("Iso", "Frankreich", "FR");
    NachschlageEintragUebernehmen(h, "Staat", "Frankreich", staaten);
    QCOMPARE(h.asString("ISO"), QStringLiteral("FR"));
    QVERIFY(f->dm->Posten(h));
}

void TestFunktionsbereich::telefonknopfArmiertDieWahl()
{
    QTemporaryDir tmp;
    QVERIFY(TelefonIniPruefen());
    platform::IniFile ini(TelefonIniDatei());
    ini.writeString("aktiv", "Telefon", "Test");
    ini.writeString("Test", "start", QStringLiteral(ARGVSCHREIBER));
    ini.writeString("Test", "preparam", tmp.filePath("anruf.txt") + " CONNECT");
    ini.writeString("Test", "disconnect", tmp.filePath("auflegen.txt") + " DISCONNECT");
    GeraetWaehlen("Telefon");
    platform::SettingsStore::writeString(f->dm->programmschluessel() + "\\System", "Logdatei", "J");
    BenutzerWertSchreiben("FortlaufendAnruf", "J");
    const QString bode = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}, {"Telefon", "0341 99"}, {"Handy", "+49 (171) 12 34"}});
    fb().AdresseFuntion();
    auto *waehlen = f->fenster->findChild<QToolButton *>("ToolButtonTelefon");
    QVERIFY(waehlen->isEnabled());

    fb().feldknoepfe()->knopf(118, 1)->click(); // Handy
    QCOMPARE(fb().anwahlnummer(), QStringLiteral("+49 (171) 12 34"));
    QCOMPARE(waehlen->toolTip(), QStringLiteral("Telefonwahl: +49 (171) 12 34"));
    waehlen->click();
    QTRY_COMPARE(zeilen(tmp.filePath("anruf.txt")), (QStringList{"CONNECT", "+491711234"}));
    auto *auflegen = f->fenster->findChild<QToolButton *>("ToolButtonAuflegen");
    QVERIFY(auflegen->isEnabled());
    auflegen->click();
    QTRY_COMPARE(zeilen(tmp.filePath("auflegen.txt")), QStringList{"DISCONNECT"});
    QVERIFY(!auflegen->isEnabled());
    QFile log(f->dm->datenbankOrdner() + "adr_db.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(log.readAll()).contains(", Anruf: Handy +491711234\n"));
    platform::SettingsStore::writeString(f->dm->programmschluessel() + "\\System", "Logdatei", "N");

    // With "FortlaufendAnruf" = "J" the call is a journal entry of the address, without a file.
    engine::DataSet journal(f->dm->datenbankOrdner(), "adr_unter.db");
    journal.open();
    QVERIFY(journal.locate("ID_1", bode));
    QCOMPARE(journal.asString("ID_U"), QStringLiteral("B"));
    QVERIFY(journal.asString("Bezeichnung").startsWith("Anruf: Handy +491711234, "));
    QCOMPARE(journal.asString("Sonstiges"), QString());
    BenutzerWertSchreiben("FortlaufendAnruf", "N");
    waehlen->click();
    QTest::qWait(100);
    journal.refresh();
    int eintraege = 0;
    for (journal.first(); !journal.eof(); journal.next())
        eintraege += journal.asString("ID_1") == bode;
    QCOMPARE(eintraege, 1);
    BenutzerWertSchreiben("FortlaufendAnruf", QString());
}

void TestFunktionsbereich::adressatDerSeiten()
{
    const QString person = arbeitsstelle();
    Q_UNUSED(person);
    auto *memo = f->fenster->findChild<QPlainTextEdit *>("MemoAdresse");
    auto *zuHaenden = f->fenster->findChild<QCheckBox *>("CheckBoxZuHaenden");
    auto *unpersoenlich = f->fenster->findChild<QCheckBox *>("CheckBoxUnpersoenlich");
    auto *anrede = f->fenster->findChild<QLineEdit *>("DBEditAktAnrede");
    QCOMPARE(f->fenster->aktuelleSeite(), 4);
    QCOMPARE(memo->toPlainText(), QStringLiteral("Firma\nMüller GmbH\nIndustriestr. 5\n09111 Chemnitz"));
    zuHaenden->click();
    QCOMPARE(memo->toPlainText(),
             QStringLiteral("Firma\nMüller GmbH\nz. Hd. Herrn Karl Bode\n-Vertrieb-\nIndustriestr. 5\n09111 Chemnitz"));
    QCOMPARE(fb().adressat().telefon, QStringLiteral("0371 55"));
    QCOMPARE(anrede->text(), QStringLiteral("Sehr geehrter Herr Bode"));
    QVERIFY(anrede->isVisibleTo(f->fenster.get()));
    unpersoenlich->click();
    QVERIFY(!anrede->isVisibleTo(f->fenster.get()));
    QCOMPARE(fb().adressat().briefanrede, QStringLiteral("Sehr geehrte Damen und Herren"));
    unpersoenlich->click();

    // Typing into the salutation edit writes the salutation source's record.
    anrede->setFocus();
    QTest::keyClick(anrede, Qt::Key_End);
    QTest::keyClicks(anrede, ",");
    fb().leiste()->memoAdresse()->setFocus();
    QCOMPARE(f->feld(f->haupt(), f->dm->Table1->asString("ID_0"), "PE_Dok_Anrede"), QStringLiteral("Sehr geehrter Herr Bode,"));

    // "Fest": the buttons work on the main record whatever the page.
    auto *schalter = f->fenster->findChild<QToolButton *>("ToolButtonSchalterfunktion");
    schalter->click();
    QCOMPARE(schalter->text(), QStringLiteral("Fest"));
    QCOMPARE(platform::SettingsStore::readString(f->dm->programmschluessel() + "\\System", "Seitenschaltung"), QStringLiteral("N"));
    QVERIFY(memo->toPlainText().startsWith(QStringLiteral("Herrn\nKarl Bode\nLindenweg 3")));
    QCOMPARE(fb().adressat().telefon, QStringLiteral("0341 99"));
    schalter->click();
    QCOMPARE(schalter->text(), QStringLiteral("Seite"));

    // "Adresse kopieren" and the main record's address.
    f->fenster->findChild<QAction *>("Action_Aktuelle_Adresse_kopieren")->trigger();
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Firma\nMüller GmbH")));
    f->fenster->findChild<QAction *>("Action_HauptAdresse_kopieren")->trigger();
    QCOMPARE(f->fenster->aktuelleSeite(), 1);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Herrn\nKarl Bode")));
}

void TestFunktionsbereich::webdienstMenue()
{
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}, {"VorName", "Karl"}, {"Strasse", "Lindenweg 3"}, {"PLZ", "04109"},
                {"Ort", "Leipzig"}});
    auto *knopf = f->fenster->findChild<QToolButton *>("ToolButtonWebdienst");
    QCOMPARE(knopf->text(), QStringLiteral("Karte (OpenStreetMap)"));
    QVERIFY(knopf->isEnabled());
    QCOMPARE(knopf->menu()->actions().size(), 2);
    QCOMPARE(knopf->menu()->actions().at(1)->toolTip(), QStringLiteral("Webdienst aufrufen -> Websuche"));
    knopf->menu()->actions().at(1)->trigger();
    QCOMPARE(knopf->text(), QStringLiteral("Websuche"));
    QCOMPARE(platform::SettingsStore::readString(f->dm->programmschluessel() + "\\System", "LastWebIndex"), QStringLiteral("Websuche"));
    QCOMPARE(geoeffnet, QList<QUrl>{QUrl("https://duckduckgo.com/?q=Karl+Bode+Leipzig")});
    fb().MenuErstellung3(); // the stored service is shown again
    QCOMPARE(knopf->text(), QStringLiteral("Websuche"));
}

void TestFunktionsbereich::seitenleisteAusTabDef()
{
    engine::DataSet &t = *f->dm->TableT;
    QVERIFY(t.locate("ID_Seite", 7));
    t.edit();
    t.setString("Seitenname", "Vereine");
    t.post();
    QVERIFY(t.locate("ID_Seite", 8));
    t.edit();
    t.setInteger("Sichtbar", 0);
    t.post();
    fb().Schalterleiste();
    QCOMPARE(f->fenster->seitenKnopf(7)->text(), QStringLiteral("Vereine"));
    QCOMPARE(f->fenster->seitenKnopf(7)->toolTip(), QStringLiteral("Seite 7"));
    QVERIFY(!f->fenster->seitenKnopf(8)->isVisible());
    QVERIFY(!f->fenster->seitenKnopf(14)->isVisible());
    QVERIFY(f->fenster->seitenKnopf(13)->isVisible());
    QCOMPARE(f->fenster->findChild<QAction *>("MenuSeite7")->text(), QStringLiteral("Vereine"));
    QVERIFY(!f->fenster->findChild<QAction *>("MenuSeite8")->isVisible());
    QCOMPARE(fb().seitenzielText(7), QStringLiteral("Vereine (Seite 7)"));
}

void TestFunktionsbereich::kundennummer()
{
    const QString id = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    QVERIFY(ProgrammPfad("Diderivovivuve").isEmpty());
    f->fragen.clear();
    f->fenster->findChild<QToolButton *>("SpeedButtonKuNummer")->click();
    QCOMPARE(f->fragen.asked().size(), 1);
    QVERIFY(f->fragen.asked().first().text.startsWith(
        "Das Programm für fortlaufende Geschäftsnummern \"Diderivovivuve\" ist nicht installiert"));
    QCOMPARE(f->dm->Table1->asString("KundenNr"), QString());

    QVERIFY(ProgrammRegistrieren("Diderivovivuve", QStringLiteral(NUMMERNATTRAPPE)));
    QVERIFY(fb().KundennummerErzeugen());
    QCOMPARE(f->dm->Table1->asString("KundenNr"), QStringLiteral("K-1001"));
    QVERIFY(f->dm->Posten(*f->dm->Table1));
    QCOMPARE(f->feld(f->haupt(), id, "KundenNr"), QStringLiteral("K-1001"));
    platform::SettingsStore::deleteKey("Software\\Velbrin\\Diderivovivuve");
}

void TestFunktionsbereich::feldDoppelklicks()
{
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}, {"Strasse", "Linden"}, {"KundenNr", "K7"}});
    auto *strasse = f->widget<QPlainTextEdit>(1, "H_Strasse");
    QTest::mouseDClick(strasse->viewport(), Qt::LeftButton);
    QCOMPARE(f->dm->Table1->asString("Strasse"), QStringLiteral("Lindenstraße "));
    QCOMPARE(strasse->toPlainText(), QStringLiteral("Lindenstraße "));
    QCOMPARE(strasse->textCursor().position(), strasse->toPlainText().size());
    auto *internet = f->widget<QLineEdit>(1, "H_Internet");
    QTest::mouseDClick(internet, Qt::LeftButton);
    QCOMPARE(f->dm->Table1->asString("Internet"), QStringLiteral("http://www."));
    QTest::mouseDClick(f->widget<QLineEdit>(1, "H_OrdnerNr"), Qt::LeftButton);
    QCOMPARE(f->dm->Table1->asString("OrdnerNr"), QStringLiteral("K7"));
    QVERIFY(f->dm->Posten(*f->dm->Table1));

    // Page 10: the notes record's value opened as a web address or as a stock number.
    f->fenster->seiteAnzeigen(10);
    engine::DataSet &n = *f->dm->TableN;
    n.append();
    n.setString("Bezeichnung", "Aktie");
    n.setString("Wert", " 840400 ");
    QVERIFY(f->dm->Posten(n));
    platform::SettingsStore::writeString(f->dm->programmschluessel() + "\\System", "WKN1", "https://kurse.example/?wkn=");
    f->widget<QToolButton>(10, "ToolButtonSonstigesWKN")->click();
    QCOMPARE(geoeffnet.last(), QUrl("https://kurse.example/?wkn=840400"));
    n.edit();
    n.setString("Wert", "www.bode.example");
    QVERIFY(f->dm->Posten(n));
    f->widget<QToolButton>(10, "ToolButtonSonstigesWeb")->click();
    QCOMPARE(geoeffnet.last(), QUrl("http://www.bode.example"));
    f->fenster->seiteAnzeigen(1);
    f->dm->Table1->edit();
    f->dm->Table1->setString("OrdnerNr", "K7");
    QCOMPARE(f->dm->Table1->asString("OrdnerNr"), QStringLiteral("K7"));
    QVERIFY(f->dm->Posten(*f->dm->Table1));

    f->dm->Table1->edit();
    f->dm->Table1->setString("Strasse", "Am ");
    QTest::mouseDClick(strasse->viewport(), Qt::LeftButton);
    QCOMPARE(f->dm->Table1->asString("Strasse"), QStringLiteral("Am Straße "));
    f->dm->Table1->cancel();
}

void TestFunktionsbereich::feldkonfiguration()
{
    TForm26 dialog(*f->dm, 146, 1, "Feld36", 2);
    auto *typ = dialog.findChild<QComboBox *>("ComboBoxTyp");
    auto *titel = dialog.findChild<QLineEdit *>("EditTitel");
    QCOMPARE(typ->count(), 10);
    QCOMPARE(typ->currentIndex(), 2);
    typ->setCurrentIndex(5);
    titel->setText("Webseite Büro");
    dialog.findChild<QPushButton *>("BitBtnUebernehmen")->click();
    QVERIFY(dialog.uebernommen());
    dialog.reject();
    QVERIFY(f->dm->TableB->locate("ID_0", 146));
    QCOMPARE(f->dm->TableB->asInteger("Typ"), 5);
    // The caption of a main-record user field is the same on every page.
    for (int seite : {1, 2, 11}) {
        QVERIFY(f->dm->TableT->locate("ID_Seite", seite));
        QCOMPARE(f->dm->TableT->asString("Feld36"), QStringLiteral("Webseite Büro"));
    }
    fb().Benutzerbutton();
    QCOMPARE(fb().feldknoepfe()->knopf(146, 1)->toolTip(), QStringLiteral("Internet aufrufen"));

    // An empty caption becomes the field's standard caption of the page.
    TForm26 leer(*f->dm, 181, 4, "Feld11", 2);
    leer.findChild<QLineEdit *>("EditTitel")->clear();
    leer.findChild<QPushButton *>("BitBtnUebernehmen")->click();
    QCOMPARE(leer.findChild<QLineEdit *>("EditTitel")->text(), StandardFeldBeschriftung(4, "Feld11"));
    leer.reject();
    TForm26 fest(*f->dm, 116, 1, "Telefon", 7);
    QVERIFY(!fest.findChild<QLineEdit *>("EditTitel")->isEnabled());
}

void TestFunktionsbereich::exportDialogUndBefehle()
{
    TFormExport dialog;
    dialog.findChild<QComboBox *>("ComboBoxTK")->setCurrentIndex(1);
    dialog.findChild<QComboBox *>("ComboBoxTKEndung")->setCurrentText("ods");
    auto *zeichen = dialog.findChild<QLineEdit *>("EditTrennzeichen");
    QTest::keyClicks(zeichen, ";");
    QVERIFY(dialog.findChild<QRadioButton *>("RadioTabellenZeichen")->isChecked());
    dialog.findChild<QRadioButton *>("RadioTextTabulator")->setChecked(true);
    dialog.accept();
    QCOMPARE(BenutzerWertLesen("E_NameTK"), QStringLiteral("OpenOffice.org Calc"));
    QCOMPARE(BenutzerWertLesen("TK"), QStringLiteral("ODS"));
    QCOMPARE(BenutzerWertLesen("TabellenTabulator"), QStringLiteral("N"));
    QCOMPARE(BenutzerWertLesen("TabellenTrennZeichnen"), QStringLiteral(";"));
    QCOMPARE(BenutzerWertLesen("TextTabulator"), QStringLiteral("J"));
    TFormExport wieder;
    QCOMPARE(wieder.findChild<QLineEdit *>("EditTrennzeichen")->text(), QStringLiteral(";"));
    wieder.findChild<QRadioButton *>("RadioTabellenTabulator")->setChecked(true);
    QVERIFY(wieder.findChild<QLineEdit *>("EditTrennzeichen")->text().isEmpty());
    wieder.reject(); // "Abbrechen" stores nothing
    QCOMPARE(BenutzerWertLesen("TabellenTrennZeichnen"), QStringLiteral(";"));

    // The list written as a new database, and the menu's commands.
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    f->adresse({{"Anrede", "Frau"}, {"Name", "Adam"}});
    const QString neu = f->tmp.path() + "/raus/Neue_Datenbankdatei.db";
    f->fragen.queueText(neu);
    f->fenster->findChild<QAction *>("ActionListeAlsDatenbank")->trigger();
    QCOMPARE(f->fragen.asked().last().text, f->dm->datenbankOrdner() + "Neue_Datenbankdatei.db");
    engine::DataSet raus(f->tmp.path() + "/raus/", "Neue_Datenbankdatei.db");
    raus.open();
    QCOMPARE(raus.recordCount(), f->dm->Table_Liste->recordCount());
    QCOMPARE(geoeffnet.last(), QUrl::fromLocalFile(f->tmp.path() + "/raus"));
    const QStringList befehle = [&] {
        QStringList texte;
        for (QAction *a : f->fenster->findChild<QMenu *>("MenuExport")->actions())
            texte.append(a->text());
        return texte;
    }();
    QVERIFY(befehle.contains("Export in Tabellenkalkulation"));
    QVERIFY(befehle.contains("Export - CSV für Thunderbird"));
    QVERIFY(befehle.contains("Export-Anwendungen..."));

    const QString csv = fb().CsvExportieren("Export - CSV für Thunderbird");
    QCOMPARE(csv, SpezialOrdner("EIG", 1) + "CSV-Datei Thunderbird.csv");
    QCOMPARE(zeilen(csv).size(), 1 + f->dm->Table_Liste->recordCount());
    QVERIFY(f->fragen.asked().last().text.contains("wurde geschrieben"));
}

void TestFunktionsbereich::kundenmodulAusZwischenablage()
{
    QVERIFY(!f->fenster->findChild<QMenu *>("MenuModul")->menuAction()->isVisible());
    QDir().mkpath(Programmpfad() + "Modul");
    QFile ini(ModulIniDatei());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Telefonbuch]\nName=Name\nOrt=Ort\n");
    ini.close();
    fb().datenbankGeoeffnet();
    QMenu *modul = f->fenster->findChild<QMenu *>("MenuModul");
    QVERIFY(modul->menuAction()->isVisible());
    QCOMPARE(modul->actions().first()->toolTip(), QStringLiteral("Modul \"Telefonbuch\" ausführen"));
    f->fenster->seiteAnzeigen(3);
    QGuiApplication::clipboard()->setText("Name: Schulz [Filiale]\nOrt = Bonn=Beuel\n");
    modul->actions().first()->trigger();
    QCOMPARE(f->fenster->aktuelleSeite(), 1);
    QCOMPARE(f->dm->Table1->asString("Name"), QStringLiteral("Schulz [Filiale]"));
    QCOMPARE(f->dm->Table1->asString("Ort"), QStringLiteral("Bonn=Beuel"));
    QFile::remove(ModulIniDatei());
}

QTEST_MAIN(TestFunktionsbereich)
#include "tst_funktionsbereich.moc"
