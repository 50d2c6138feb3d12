#include "HauptfensterFixture.h"

#include "DatenbankPfade.h"
#include "DatensatzNavigator.h"
#include "M_Operation.h"
#include "M_Seiten.h"
#include "Seiteninhalt.h"
#include "Session.h"
#include "TForm17.h"
#include "TForm18.h"
#include "AdressAuswahl.h"
#include "TForm19.h"
#include "Bankodaufruf.h"
#include "VerknuepfungsAuswahl.h"

#include <QHeaderView>
#include <QMenu>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <sqlite3.h>

// The main window on a real database: pages, editing through the widgets, sub-records.
class TestHauptfenster : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void seiteAnfordern_data();
    void seiteAnfordern();
    void schnelleKlicksEndenAufLetzter();
    void alleSeitenZeigenIhrPanel();
    void firmaFuehrtVonArbeitZuWeitere();

    void hauptsatzBearbeitenUndSpeichern();
    void hauptsatzAbbrechen();
    void neueAdresseAufSeite1();
    void postfachKopieren();

    void seite5LesenSchreibtNichts();
    void unterseiteNeuerSatz_data();
    void unterseiteNeuerSatz();
    void untersatzLoeschen();

    void verlinkterUntersatzAusAuswahl();
    void kopierenNachSeiteZweimal();
    void uebertragSpiegelt();
    void ansprechpartnerEmail_data();
    void ansprechpartnerEmail();
    void duplizieren();
    void loeschenGeteilterOrdnerBleibt();
    void abgelehntesLoeschenBehaeltOrdner();
    void loeschenMehrererMitAuslassung();
    void editorDecodiertNurMitPasswort();
    void gesperrteNotizenBleiben_data();
    void gesperrteNotizenBleiben();
    void kopienBleibenVerschluesselt();
    void benutzerfeldBeschriftung();

    void oeffnenZeigtSeiteMitListen();
    void seitenknoepfeNachSpeichernEinerFirma();
    void leereAuswahlZeigtKeineAdresse();
    void loeschenZeigtNachbarInDerListe();
    void entfernenTasteInDerListeLoescht();
    void bannerVergisstGeloeschtenUntersatz();
    void verknuepfungsauswahlZeigtNamen();
    void weitereDatenOeffnenIhreGruppe();
    void plzAntwort_data();
    void plzAntwort();

private:
    std::unique_ptr<HauptfensterFixture> f;
};

void TestHauptfenster::init()
{
    f = std::make_unique<HauptfensterFixture>();
    QVERIFY(f->aufbauen());
}

void TestHauptfenster::cleanup()
{
    f.reset();
}

void TestHauptfenster::seiteAnfordern_data()
{
    QTest::addColumn<int>("angefordert");
    QTest::addColumn<int>("gezeigt");
    QTest::newRow("0 is page 1") << 0 << 1;
    QTest::newRow("16 is page 1") << 16 << 1;
    QTest::newRow("notes") << 11 << 11;
    QTest::newRow("table") << 15 << 15;
}

void TestHauptfenster::seiteAnfordern()
{
    QFETCH(int, angefordert);
    QFETCH(int, gezeigt);
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    f->fenster->seiteAnzeigen(3);
    f->fenster->Seitenwechsel(angefordert);
    QTRY_COMPARE(f->fenster->aktuelleSeite(), gezeigt);
    auto *stapel = f->fenster->findChild<QStackedWidget *>(QStringLiteral("Seiten"));
    QCOMPARE(stapel->currentWidget(), f->fenster->seitenWidget(gezeigt));
    QVERIFY(f->fenster->seitenKnopf(gezeigt)->isChecked());
    QCOMPARE(f->dm->aktuelleSeite(), gezeigt);
}

void TestHauptfenster::schnelleKlicksEndenAufLetzter()
{
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    QSignalSpy gewechselt(f->fenster.get(), &TFormMR::seiteGewechselt);
    f->fenster->seitenKnopf(3)->click();
    f->fenster->seitenKnopf(7)->click();
    f->fenster->seitenKnopf(8)->click();
    QTRY_COMPARE(gewechselt.size(), 1);
    QCOMPARE(gewechselt.first().first().toInt(), 8);
    // The page already shown is not switched again.
    f->fenster->Seitenwechsel(8);
    QTest::qWait(20);
    QCOMPARE(gewechselt.size(), 1);
}

void TestHauptfenster::alleSeitenZeigenIhrPanel()
{
    f->adresse({{"Anrede", "Frau"}, {"Name", "Arndt"}});
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    for (int seite = 1; seite <= 15; ++seite) {
        if (seite == 6)
            continue; // a person's page 6 leads to page 5
        f->fenster->seiteAnzeigen(seite);
        QCOMPARE(f->fenster->aktuelleSeite(), seite);
        QVERIFY(f->fenster->seitenWidget(seite)->isVisible());
        const bool hinweis = f->fenster->seitenWidget(seite)->findChild<QLabel *>(QStringLiteral("Hinweis%1").arg(seite));
        QVERIFY(!hinweis); // every page holds what it is for
    }
    QVERIFY(f->fenster->seitenWidget(12)->findChild<QWidget *>(QStringLiteral("FrameDokumente")));
    QVERIFY(f->fenster->seitenWidget(13)->findChild<QWidget *>(QStringLiteral("TFrameTListe1")));
    QVERIFY(f->fenster->seitenWidget(13)->findChild<QWidget *>(QStringLiteral("TFrameTGrid1")));
    QVERIFY(f->fenster->seitenWidget(14)->findChild<QWidget *>(QStringLiteral("PanelAufgaben")));
    auto *gitter = f->fenster->findChild<QTableView *>(QStringLiteral("DBGridHaupt"));
    QVERIFY(gitter->model());
    QCOMPARE(gitter->model()->rowCount(), f->dm->Table1->recordCount());
    // Clicking a row of the raw grid moves the main record.
    f->dm->Table1->first();
    const QModelIndex zweite = gitter->model()->index(1, 0);
    QTest::mouseClick(gitter->viewport(), Qt::LeftButton, {}, gitter->visualRect(zweite).center());
    QCOMPARE(f->dm->Table1->recordNumber(), 2);
}

void TestHauptfenster::firmaFuehrtVonArbeitZuWeitere()
{
    f->adresse({{"Anrede", ""}, {"Name", "Kraft GmbH"}});
    QVERIFY(f->fenster->istFirma());
    f->fenster->seiteAnzeigen(4);
    QTRY_COMPARE(f->fenster->aktuelleSeite(), 3);
    QVERIFY(f->fenster->seitenKnopf(4)->isHidden());
    QVERIFY(!f->fenster->seitenKnopf(6)->isHidden());
}

void TestHauptfenster::hauptsatzBearbeitenUndSpeichern()
{
    const QString id = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}, {"VorName", "Jan"}});
    auto *ort = f->widget<QLineEdit>(1, QStringLiteral("H_Ort"));
    QVERIFY(ort);
    QCOMPARE(f->widget<QLineEdit>(1, QStringLiteral("H_Name"))->text(), QStringLiteral("Bode"));
    QTest::keyClicks(ort, QStringLiteral("Kiel"));
    QVERIFY(f->dm->Table1->isEditing());
    QCOMPARE(f->fenster->aktivBeschriftung(), QStringLiteral("Hauptdatensatz"));
    f->fenster->findChild<QToolButton *>(QStringLiteral("NavSpeichern"))->click();
    QVERIFY(!f->dm->Table1->isEditing());
    QCOMPARE(f->feld(f->haupt(), id, QStringLiteral("Ort")), QStringLiteral("Kiel"));
    // The data module's rules ran: the search field follows the new town.
    QCOMPARE(f->feld(f->haupt(), id, QStringLiteral("Suchfeld")), QStringLiteral("Bode Jan Kiel"));
}

void TestHauptfenster::hauptsatzAbbrechen()
{
    const QString id = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    auto *name = f->widget<QLineEdit>(1, QStringLiteral("H_Name"));
    QTest::keyClicks(name, QStringLiteral("mann"));
    f->fenster->findChild<QToolButton *>(QStringLiteral("NavAbbrechen"))->click();
    QCOMPARE(name->text(), QStringLiteral("Bode"));
    QCOMPARE(f->feld(f->haupt(), id, QStringLiteral("Name")), QStringLiteral("Bode"));
}

void TestHauptfenster::neueAdresseAufSeite1()
{
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    const int vorher = f->saetze(f->haupt());
    f->fenster->findChild<QPushButton *>(QStringLiteral("BitBtnNew"))->click();
    QCOMPARE(f->dm->Table1->state(), engine::DataSetState::Insert);
    QTest::keyClicks(f->widget<QLineEdit>(1, QStringLiteral("H_Anrede")), QStringLiteral("Frau"));
    QTest::keyClicks(f->widget<QLineEdit>(1, QStringLiteral("H_Name")), QStringLiteral("Claasen"));
    QVERIFY(f->fenster->aktivSpeichern());
    QCOMPARE(f->saetze(f->haupt()), vorher + 1);
    QCOMPARE(f->saetze(f->haupt(), QStringLiteral("[Name] = 'Claasen' AND [Satztyp] = 'H'")), 1);
}

void TestHauptfenster::postfachKopieren()
{
    const QString id = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}, {"PLZ", "24103"}, {"Ort", "Kiel"}});
    auto *pf = f->widget<QCheckBox>(1, QStringLiteral("H_ID_PF"));
    QTest::mouseClick(pf, Qt::LeftButton, {}, QPoint(4, pf->height() / 2));
    QVERIFY(pf->isChecked());
    QCOMPARE(f->widget<QLineEdit>(1, QStringLiteral("H_PF_Ort"))->text(), QStringLiteral("Kiel"));
    QVERIFY(f->fenster->aktivSpeichern());
    QCOMPARE(f->feld(f->haupt(), id, QStringLiteral("PF_PLZ")), QStringLiteral("24103"));
    QVERIFY(f->dm->Table1->asBoolean(QStringLiteral("ID_PF")));
}

void TestHauptfenster::seite5LesenSchreibtNichts()
{
    const QString a = f->adresse({{"Anrede", "Frau"}, {"Name", "Arndt"}});
    const QString b = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    f->fenster->seiteAnzeigen(5);
    f->gehe(a);
    f->gehe(b);
    f->fenster->seiteAnzeigen(1);
    f->fenster->seiteAnzeigen(5);
    QCOMPARE(f->saetze(f->unter()), 0);

    // Typing on the page makes the person its own family entry.
    auto *spitzname = f->widget<QLineEdit>(5, QStringLiteral("A_SpitzName"));
    QTest::keyClicks(spitzname, QStringLiteral("Bo"));
    QVERIFY(f->dm->TableA->isEditing());
    QVERIFY(f->dm->Posten(*f->dm->TableA));
    QCOMPARE(f->saetze(f->unter()), 1);
    QCOMPARE(f->saetze(f->unter(), QStringLiteral("[ID_1] = '%1' AND [ID_A] = '%1' AND [ID_U] = 'P'").arg(b)), 1);
    QCOMPARE(f->feld(f->haupt(), b, QStringLiteral("SpitzName")), QStringLiteral("Bo"));
}

void TestHauptfenster::unterseiteNeuerSatz_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<bool>("perKnopf");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("buchstabe");
    QTest::newRow("finances by typing") << 8 << false << "U_IBAN" << "adr_unter.db" << "F";
    QTest::newRow("journal by typing") << 9 << false << "U_Feld21" << "adr_unter.db" << "B";
    QTest::newRow("misc notes by typing") << 10 << false << "N_Notizen" << "adr_notizen.db" << "S";
    QTest::newRow("notes by the new button") << 11 << true << "N_Notizen" << "adr_notizen.db" << "N";
    QTest::newRow("business by typing") << 2 << false << "U_FTP_Server" << "adr_unter.db" << "G";
}

void TestHauptfenster::unterseiteNeuerSatz()
{
    QFETCH(int, seite);
    QFETCH(bool, perKnopf);
    QFETCH(QString, widget);
    QFETCH(QString, datei);
    QFETCH(QString, buchstabe);
    const QString id = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    f->fenster->seiteAnzeigen(seite);
    QWidget *w = f->fenster->seitenWidget(seite)->findChild<QWidget *>(widget);
    QVERIFY(w);
    w->setFocus();
    if (perKnopf) {
        // Typing into an empty notes page is refused; "Neu" starts the record.
        QTest::keyClicks(w, QStringLiteral("x"));
        QVERIFY(!f->dm->TableN->isEditing());
        f->fenster->findChild<QPushButton *>(QStringLiteral("BitBtnNew"))->click();
    }
    QTest::keyClicks(w, QStringLiteral("DE12"));
    QVERIFY(f->fenster->aktivSpeichern() || seite == 2);
    if (seite == 2)
        QVERIFY(f->dm->Posten(*f->dm->TableU));
    QCOMPARE(f->saetze(datei, QStringLiteral("[ID_1] = '%1' AND [ID_U] = '%2'").arg(id, buchstabe)), 1);
}

void TestHauptfenster::untersatzLoeschen()
{
    const QString id = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    f->fenster->seiteAnzeigen(9);
    QTest::keyClicks(f->widget<QLineEdit>(9, QStringLiteral("U_Feld21")), QStringLiteral("Anruf"));
    QVERIFY(f->fenster->aktivSpeichern());
    QCOMPARE(f->saetze(f->unter()), 1);
    f->fragen.queueButton(platform::Button::No);
    f->fenster->findChild<QToolButton *>(QStringLiteral("NavLoeschen"))->click();
    QCOMPARE(f->saetze(f->unter()), 1);
    f->fragen.queueButton(platform::Button::Yes);
    f->fenster->findChild<QToolButton *>(QStringLiteral("NavLoeschen"))->click();
    QCOMPARE(f->saetze(f->unter()), 0);
    QCOMPARE(f->saetze(QStringLiteral("adr_delete.db"), QStringLiteral("[Tabletyp] = 'X'")), 1);
    (void)id;
}

void TestHauptfenster::verlinkterUntersatzAusAuswahl()
{
    const QString firma = f->adresse({{"Anrede", "Firma"}, {"Name", "Kraft"}, {"Telefon", "0431 1"}});
    const QString person = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    f->gehe(person);
    f->fenster->seiteAnzeigen(4);
    bool gesehen = false;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<TForm18 *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        gesehen = true;
        QVERIFY(!dialog->personenKnopf()->isChecked()); // page 4 of a person starts on organisations
        QVERIFY(dialog->auswahl()->suchen(QStringLiteral("kra")));
        QCOMPARE(dialog->auswahl()->gewaehlteId(), firma);
        emit dialog->auswahl()->gewaehlt(dialog->auswahl()->gewaehlteId());
    });
    f->fenster->findChild<QPushButton *>(QStringLiteral("BitBtnNew"))->click();
    QVERIFY(gesehen);
    f->folgen();
    QCOMPARE(f->saetze(f->unter(), QStringLiteral("[ID_1] = '%1' AND [ID_A] = '%2' AND [ID_U] = 'J'").arg(person, firma)), 1);
    // The link view shows the firm, the communication data came along, it is the standard entry.
    QCOMPARE(f->dm->TableA->asString(QStringLiteral("ID_0")), firma);
    QCOMPARE(f->dm->TableU->asString(QStringLiteral("Telefon")), QStringLiteral("0431 1"));
    QCOMPARE(f->feld(f->haupt(), person, QStringLiteral("ID_JS")), f->dm->TableU->asString(QStringLiteral("ID_0")));
    // No half-made link record is left behind.
    QCOMPARE(f->saetze(f->haupt(), QStringLiteral("[Gruppe] = '_Schnelleingabe;'")), 0);
}

void TestHauptfenster::kopierenNachSeiteZweimal()
{
    const QString firma = f->adresse({{"Anrede", "Firma"}, {"Name", "Kraft"}});
    const QString person = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    f->gehe(person);
    f->fenster->seiteAnzeigen(4);
    QVERIFY(VerlinktenUntersatzAnlegen(*f->dm, firma, false));
    f->dm->TableU->edit();
    f->dm->TableU->setString(QStringLiteral("Feld11"), QStringLiteral("Einkauf"));
    QVERIFY(f->dm->Posten(*f->dm->TableU));
    QVERIFY(f->fenster->KopierenNachSeite(7));
    f->dm->TableU->edit();
    f->dm->TableU->setString(QStringLiteral("Feld11"), QStringLiteral("Vertrieb"));
    QVERIFY(f->dm->Posten(*f->dm->TableU));
    QVERIFY(f->fenster->KopierenNachSeite(7));
    const QString kopie = QStringLiteral("[ID_1] = '%1' AND [ID_A] = '%2' AND [ID_U] = 'O'").arg(person, firma);
    QCOMPARE(f->saetze(f->unter(), kopie), 1);
    QCOMPARE(f->saetze(f->unter(), kopie + QStringLiteral(" AND [Feld11] = 'Vertrieb'")), 1);
    QCOMPARE(f->saetze(f->unter(), kopie + QStringLiteral(" AND [Bezeichnung] = 'Kraft'")), 1);
    // The original stays on its page; moving changes only the letter.
    QVERIFY(f->fenster->VerschiebenNachSeite(8));
    QCOMPARE(f->saetze(f->unter(), QStringLiteral("[ID_U] = 'J'")), 0);
    QCOMPARE(f->saetze(f->unter(), QStringLiteral("[ID_U] = 'F' AND [ID_A] = '%1'").arg(firma)), 1);
}

void TestHauptfenster::uebertragSpiegelt()
{
    const QString firma = f->adresse({{"Anrede", "Firma"}, {"Name", "Kraft"}});
    const QString person = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}, {"VorName", "Jan"}});
    f->gehe(person);
    f->fenster->seiteAnzeigen(4);
    QVERIFY(VerlinktenUntersatzAnlegen(*f->dm, firma, false));
    f->dm->TableU->edit();
    f->dm->TableU->setString(QStringLiteral("Telefon"), QStringLiteral("0431 77"));
    QVERIFY(f->dm->Posten(*f->dm->TableU));
    QVERIFY(f->fenster->Uebertragen());
    QVERIFY(f->fenster->Uebertragen()); // a second run updates the mirror
    const QString spiegel = QStringLiteral("[ID_1] = '%1' AND [ID_A] = '%2' AND [ID_U] = 'K'").arg(firma, person);
    QCOMPARE(f->saetze(f->unter(), spiegel), 1);
    QCOMPARE(f->saetze(f->unter(), spiegel + QStringLiteral(" AND [Telefon] = '0431 77' AND [Bezeichnung] = 'Bode Jan'")), 1);
    // The window's own view still belongs to the person.
    QCOMPARE(f->dm->TableU->asString(QStringLiteral("ID_1")), person);
}

void TestHauptfenster::ansprechpartnerEmail_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("email2");
    QTest::addColumn<QString>("erwartetEmail");
    QTest::addColumn<QString>("erwartetEmail2");
    QTest::newRow("empty takes the new") << "" << "" << "neu@x.de" << "";
    QTest::newRow("old moves to the second") << "alt@x.de" << "" << "neu@x.de" << "alt@x.de";
    QTest::newRow("both filled stay") << "alt@x.de" << "zwei@x.de" << "alt@x.de" << "zwei@x.de";
    QTest::newRow("same address unchanged") << "neu@x.de" << "zwei@x.de" << "neu@x.de" << "zwei@x.de";
}

void TestHauptfenster::ansprechpartnerEmail()
{
    QFETCH(QString, email);
    QFETCH(QString, email2);
    QFETCH(QString, erwartetEmail);
    QFETCH(QString, erwartetEmail2);
    const QString kontakt = f->adresse({{"Anrede", "Frau"}, {"Name", "Claasen"}, {"PE_Email_Anrede", "Liebe Frau"}});
    const QString firma = f->adresse({{"Anrede", "Firma"}, {"Name", "Kraft"}, {"Email", email}, {"Email2", email2}});
    f->gehe(firma);
    f->fenster->seiteAnzeigen(6);
    QCOMPARE(f->fenster->aktuelleSeite(), 6);
    QVERIFY(VerlinktenUntersatzAnlegen(*f->dm, kontakt, false));
    f->dm->TableU->edit();
    f->dm->TableU->setString(QStringLiteral("Email"), QStringLiteral("neu@x.de"));
    f->dm->TableU->setString(QStringLiteral("Telefon"), QStringLiteral("0431 5"));
    f->dm->TableU->setString(QStringLiteral("Feld11"), QStringLiteral("Einkauf"));
    QVERIFY(f->dm->Posten(*f->dm->TableU));
    QVERIFY(f->fenster->AlsAnsprechpartnerUebernehmen());
    QCOMPARE(f->feld(f->haupt(), firma, QStringLiteral("Email")), erwartetEmail);
    QCOMPARE(f->feld(f->haupt(), firma, QStringLiteral("Email2")), erwartetEmail2);
    QCOMPARE(f->feld(f->haupt(), firma, QStringLiteral("PE_Telefon")), QStringLiteral("0431 5"));
    QCOMPARE(f->feld(f->haupt(), firma, QStringLiteral("PE_Abteilung")), QStringLiteral("Einkauf"));
    QVERIFY(f->feld(f->haupt(), firma, QStringLiteral("PE_Name")).contains(QStringLiteral("Claasen")));
}

void TestHauptfenster::duplizieren()
{
    const QString id = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}, {"Ort", "Kiel"}});
    f->fenster->seiteAnzeigen(3);
    QVERIFY(f->fenster->DatensatzDuplizieren());
    QCOMPARE(f->fenster->aktuelleSeite(), 1);
    QCOMPARE(f->saetze(f->haupt(), QStringLiteral("[Name] = 'Bode (Neu)' AND [Ort] = 'Kiel'")), 1);
    QVERIFY(f->dm->Table1->asString(QStringLiteral("ID_0")) != id);

    f->adresse({{"Anrede", "Firma"}, {"Name", ""}});
    QVERIFY(!f->fenster->DatensatzDuplizieren());
    QVERIFY(f->fragen.messageTexts().contains(QStringLiteral("Feld \"Name\" muß einen Wert besitzen!")));
}

void TestHauptfenster::loeschenGeteilterOrdnerBleibt()
{
    const QString a = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}, {"VorName", "Jan"}});
    const QString b = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}, {"VorName", "Jan"}, {"Ort", "Kiel"}});
    const QString c = f->adresse({{"Anrede", "Frau"}, {"Name", "Claasen"}});
    f->gehe(a);
    const QString geteilt = Personenordner(*f->dm->Table1);
    f->gehe(c);
    const QString eigen = Personenordner(*f->dm->Table1);
    QVERIFY(geteilt != eigen);
    QVERIFY(QDir().mkpath(geteilt));
    QVERIFY(QDir().mkpath(eigen));

    for (const QString &id : {a, c}) {
        f->gehe(id);
        TForm19 *dialog = f->fenster->Adresseloeschen();
        QVERIFY(dialog);
        dialog->ordnerHaken()->setChecked(true);
        const LoeschErgebnis ergebnis = dialog->ja();
        QCOMPARE(ergebnis.geloescht, QStringList{id});
    }
    QVERIFY(QDir(geteilt).exists()); // still the folder of b
    QVERIFY(!QDir(eigen).exists());
    QCOMPARE(f->saetze(f->haupt(), QStringLiteral("[ID_0] = '%1'").arg(b)), 1);
    QCOMPARE(f->saetze(f->haupt(), QStringLiteral("[Satztyp] > '#'")), 1);
    QCOMPARE(f->fenster->aktuelleSeite(), 1);
}

// A delete that another program's lock refuses takes neither the person folder nor the
// pictures: they go only with the record.
void TestHauptfenster::abgelehntesLoeschenBehaeltOrdner()
{
    const QString id = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    f->gehe(id);
    const QString ordner = Personenordner(*f->dm->Table1);
    const QString bild = AktuelleDatenbank().bilderOrdner + id + QStringLiteral(".jpg");
    QVERIFY(QDir().mkpath(ordner) && QDir().mkpath(QFileInfo(bild).path()));
    for (const QString &datei : {ordner + QStringLiteral("brief.txt"), bild}) {
        QFile inhalt(datei);
        QVERIFY(inhalt.open(QIODevice::WriteOnly));
        inhalt.write("x");
    }
    sqlite3 *fremd = nullptr;
    QCOMPARE(sqlite3_open((f->dm->datenbankOrdner() + f->haupt()).toUtf8().constData(), &fremd), SQLITE_OK);
    QCOMPARE(sqlite3_exec(fremd, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const int warten = engine::Session::instance().busyTimeoutMs();
    engine::Session::instance().setBusyTimeoutMs(100);
    const LoeschErgebnis ergebnis = AdressenLoeschen(*f->dm, {id}, true);
    engine::Session::instance().setBusyTimeoutMs(warten);
    sqlite3_close(fremd);
    QVERIFY(ergebnis.geloescht.isEmpty());
    QCOMPARE(f->saetze(f->haupt(), QStringLiteral("[ID_0] = '%1'").arg(id)), 1);
    QVERIFY(QFile::exists(ordner + QStringLiteral("brief.txt")));
    QVERIFY(QFile::exists(bild));
    QVERIFY(AdressenLoeschen(*f->dm, {id}, true).geloescht == QStringList{id});
    QVERIFY(!QDir(ordner).exists());
    QVERIFY(!QFile::exists(bild));
}

void TestHauptfenster::loeschenMehrererMitAuslassung()
{
    QStringList ids;
    for (const char *name : {"Arndt", "Bode", "Claasen", "Dahl"})
        ids << f->adresse({{"Anrede", "Herr"}, {"Name", QString::fromLatin1(name)}});
    auto *liste = f->fenster->findChild<QTableView *>(QStringLiteral("DBGrid1"));
    QTRY_COMPARE(liste->model()->rowCount(), 4);
    liste->clearSelection();
    for (int zeile : {0, 1, 2})
        liste->selectionModel()->select(liste->model()->index(zeile, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    TForm19 *dialog = f->fenster->Adresseloeschen();
    QCOMPARE(dialog->liste()->count(), 3);
    dialog->liste()->setCurrentRow(1);
    QTest::keyClick(dialog, Qt::Key_Delete);
    QCOMPARE(dialog->liste()->count(), 2);
    dialog->ja();
    QCOMPARE(f->saetze(f->haupt(), QStringLiteral("[Satztyp] > '#'")), 2);
    QCOMPARE(f->saetze(f->haupt(), QStringLiteral("[Name] = 'Bode'")), 1);
    QCOMPARE(f->saetze(f->haupt(), QStringLiteral("[Name] = 'Dahl'")), 1);
}

void TestHauptfenster::editorDecodiertNurMitPasswort()
{
    QVERIFY(f->dm->InternesPasswortAendern(QString(), QStringLiteral("geheim"), QStringLiteral("geheim"), true));
    const QString id = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}, {"My_Passwort", "abc"}});
    const QString gespeichert = f->feld(f->haupt(), id, QStringLiteral("My_Passwort"));
    QVERIFY(gespeichert != QStringLiteral("abc"));
    f->gehe(id);
    TForm17 editor(*f->dm, *f->dm->Table1);
    const int zeile = editor.gruppenFelder(f->dm->Table1->fieldNames(), 0).indexOf(QStringLiteral("My_Passwort"));
    QVERIFY(zeile >= 0);
    QVERIFY(editor.decodierenKnopf()->isEnabled());
    QVERIFY(!(editor.tabelle()->item(zeile, 1)->flags() & Qt::ItemIsEditable));

    f->fragen.queueText(std::nullopt); // cancelled
    QVERIFY(!editor.decodieren());
    f->fragen.queueText(QStringLiteral("falsch"));
    QVERIFY(!editor.decodieren());
    QCOMPARE(editor.tabelle()->item(zeile, 1)->text(), gespeichert);
    f->fragen.queueText(QStringLiteral("geheim"));
    QVERIFY(editor.decodieren());
    QCOMPARE(editor.tabelle()->item(zeile, 1)->text(), QStringLiteral("abc"));
    QVERIFY(!editor.decodierenKnopf()->isEnabled());

    // A changed value is written trimmed into the field.
    const int ort = editor.gruppenFelder(f->dm->Table1->fieldNames(), 0).indexOf(QStringLiteral("Ort"));
    editor.wertSetzen(ort, QStringLiteral("  Kiel "));
    QVERIFY(editor.speichern());
    QCOMPARE(f->feld(f->haupt(), id, QStringLiteral("Ort")), QStringLiteral("Kiel"));
}

void TestHauptfenster::gesperrteNotizenBleiben_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<QString>("notizfeld");
    QTest::addColumn<QString>("anderesFeld"); // empty: the open note itself is typed into
    QTest::newRow("main record") << 2 << "H_Notizen" << "H_SteuerNr";
    QTest::newRow("sub-records") << 3 << "U_Notizen" << "U_Sonstiges";
    QTest::newRow("notes") << 11 << "N_Notizen" << "";
}

// Addresses with locked and open notes, walked with the result list's navigator and by
// clicking rows, their sub-records or notes by clicking the page's list, and changed through
// the widgets. Every stored note stays as it was written; only what the user typed changes.
void TestHauptfenster::gesperrteNotizenBleiben()
{
    QFETCH(int, seite);
    QFETCH(QString, notizfeld);
    QFETCH(QString, anderesFeld);
    struct Gespeichert {
        QString datei, id, wert;
    };
    QList<Gespeichert> notizen;
    const QString datei = seite == 2 ? f->haupt() : seite == 11 ? f->notizen() : f->unter();
    engine::DataSet &ds = seite == 2 ? *f->dm->Table1 : seite == 11 ? *f->dm->TableN : *f->dm->TableU;
    for (const char *name : {"Arndt", "Bode", "Claasen"}) {
        const bool hauptGesperrt = seite != 2 || name != QLatin1String("Bode");
        const QString id = f->adresse({{"Anrede", "Herr"}, {"Name", name}, {"ID_SKey", hauptGesperrt ? "true" : "false"},
                                       {"Notizen", QStringLiteral("Notiz %1\r\nZeile 2").arg(name)}});
        if (seite == 2)
            continue;
        f->gehe(id);
        f->fenster->seiteAnzeigen(seite);
        for (bool gesperrt : {true, false}) {
            ds.append();
            ds.setBoolean("ID_SKey", gesperrt);
            ds.setString("Notizen", QStringLiteral("%1 %2").arg(gesperrt ? "geheim" : "offen", name));
            QVERIFY(f->dm->Posten(ds));
        }
    }
    for (int i = 0; i < f->saetze(datei); ++i) {
        engine::DataSet roh(f->dm->datenbankOrdner(), datei);
        roh.open();
        roh.setRecordNumber(i + 1);
        if (!roh.hasField("Satztyp") || roh.asString("Satztyp") != QLatin1String("#"))
            notizen.append({datei, roh.asString("ID_0"), roh.asString("Notizen")});
    }
    QCOMPARE(notizen.size(), seite == 2 ? 3 : 6);
    f->fenster->seiteAnzeigen(seite);

    auto *notiz = f->widget<QPlainTextEdit>(seite, notizfeld);
    auto *anderes = anderesFeld.isEmpty() ? notiz : f->widget<QPlainTextEdit>(seite, anderesFeld);
    auto *zeile = anderesFeld.isEmpty() ? nullptr : f->widget<QLineEdit>(seite, anderesFeld);
    QVERIFY(notiz);
    QVERIFY(anderes || zeile);
    auto *liste = f->fenster->findChild<QTableView *>(QStringLiteral("DBGrid1"));
    auto *unterliste = f->fenster->seitenWidget(seite)->findChild<QTableView *>(QStringLiteral("DBGrid4_%1").arg(seite));
    QTRY_COMPARE(liste->model()->rowCount(), 3);
    auto klicken = [this](QTableView *tabelle, int zeile) {
        int spalte = 0;
        while (tabelle->isColumnHidden(spalte))
            ++spalte;
        QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {},
                          tabelle->visualRect(tabelle->model()->index(zeile, spalte)).center());
        f->folgen();
    };
    // Types into the record shown now (another field, or an open note) and saves.
    int getippt = 0;
    auto bearbeiten = [&] {
        const bool gesperrt = ds.asBoolean("ID_SKey");
        QCOMPARE(notiz->isReadOnly(), gesperrt);
        QTest::keyClicks(notiz, QStringLiteral("x")); // refused while locked
        QCOMPARE(ds.isEditing(), !gesperrt);
        if (!gesperrt || !anderesFeld.isEmpty()) {
            QWidget *ziel = zeile ? static_cast<QWidget *>(zeile) : anderes;
            ziel->setFocus();
            QTest::keyClicks(ziel, QStringLiteral("%1").arg(++getippt));
            QVERIFY(ds.isEditing());
            const QString id = ds.asString("ID_0");
            const QString text = ds.asString("Notizen");
            f->fenster->findChild<QToolButton *>(QStringLiteral("NavSpeichern"))->click();
            QVERIFY(!ds.isEditing());
            for (Gespeichert &g : notizen) {
                if (g.id == id && !gesperrt)
                    g.wert = text; // what the user typed into the open note
            }
        }
        QCOMPARE(notiz->isReadOnly(), gesperrt);
        for (const Gespeichert &g : std::as_const(notizen))
            QCOMPARE(f->feld(g.datei, g.id, QStringLiteral("Notizen")), g.wert);
    };
    auto allesBearbeiten = [&] {
        if (!unterliste) {
            bearbeiten();
            return;
        }
        QCOMPARE(unterliste->model()->rowCount(), 2);
        for (int z : {0, 1, 0}) {
            klicken(unterliste, z);
            QCOMPARE(ds.recordNumber(), z + 1);
            bearbeiten();
            if (QTest::currentTestFailed())
                return;
        }
    };
    auto *navigator = f->fenster->findChild<DatensatzNavigator *>(QStringLiteral("DBNavigatorListe"));
    for (const char *knopf : {"NavErster", "NavNaechster", "NavNaechster", "NavVorheriger", "NavLetzter", "NavErster"}) {
        navigator->findChild<QToolButton *>(QLatin1String(knopf))->click();
        f->folgen();
        allesBearbeiten();
        if (QTest::currentTestFailed())
            return;
    }
    for (int z : {2, 1, 0, 2}) {
        klicken(liste, z);
        QCOMPARE(f->dm->Table_Liste->recordNumber(), z + 1);
        QCOMPARE(f->dm->Table1->asString("ID_0"), f->dm->Table_Liste->asString("ID_0"));
        allesBearbeiten();
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(getippt > 0);
}

// Copies of records take their scrambled fields as stored; the post must not scramble them again.
void TestHauptfenster::kopienBleibenVerschluesselt()
{
    const QString ziel = f->adresse({{"Anrede", "Frau"}, {"Name", "Arndt"}});
    const QString id = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}, {"ID_SKey", "true"},
                                   {"Notizen", "geheim"}, {"My_Passwort", "abc"}});
    const QString notiz = f->feld(f->haupt(), id, QStringLiteral("Notizen"));
    const QString passwort = f->feld(f->haupt(), id, QStringLiteral("My_Passwort"));
    QCOMPARE(Verschluesseln(notiz, false), QStringLiteral("geheim"));

    QVERIFY(f->fenster->DatensatzDuplizieren());
    const QString kopie = f->dm->Table1->asString("ID_0");
    QVERIFY(kopie != id);
    QCOMPARE(f->feld(f->haupt(), kopie, QStringLiteral("Notizen")), notiz);
    QCOMPARE(f->feld(f->haupt(), kopie, QStringLiteral("My_Passwort")), passwort);

    // A locked sub-record copied to another page and a locked note copied to another address.
    f->gehe(id);
    f->fenster->seiteAnzeigen(4);
    QVERIFY(VerlinktenUntersatzAnlegen(*f->dm, ziel, false));
    engine::DataSet &u = *f->dm->TableU;
    u.edit();
    u.setBoolean("ID_SKey", true);
    u.setString("Notizen", "geheim U");
    QVERIFY(f->dm->Posten(u));
    const QString unterNotiz = u.asString("Notizen");
    QVERIFY(f->fenster->KopierenNachSeite(7));
    QCOMPARE(f->saetze(f->unter(), QStringLiteral("[ID_U] = 'O'")), 1);
    engine::DataSet rohU(f->dm->datenbankOrdner(), f->unter());
    rohU.open();
    QVERIFY(rohU.locate("ID_U", "O"));
    QCOMPARE(rohU.asString("Notizen"), unterNotiz);

    f->fenster->seiteAnzeigen(11);
    engine::DataSet &n = *f->dm->TableN;
    n.append();
    n.setBoolean("ID_SKey", true);
    n.setString("Notizen", "geheim N");
    QVERIFY(f->dm->Posten(n));
    const QString gespeichert = f->feld(f->notizen(), n.asString("ID_0"), QStringLiteral("Notizen"));
    QVERIFY(UnterZuAdresse(*f->dm, ziel, true));
    QCOMPARE(f->saetze(f->notizen(), QStringLiteral("[ID_1] = '%1'").arg(ziel)), 1);
    engine::DataSet roh(f->dm->datenbankOrdner(), f->notizen());
    roh.open();
    QVERIFY(roh.locate("ID_1", ziel));
    QCOMPARE(roh.asString("Notizen"), gespeichert);
}

void TestHauptfenster::benutzerfeldBeschriftung()
{
    auto *label = f->widget<QLabel>(1, QStringLiteral("L_H_Feld36"));
    QVERIFY(label);
    engine::DataSet &t = *f->dm->TableT;
    QVERIFY(t.locate(QStringLiteral("ID_Seite"), 1));
    t.edit();
    t.setString(QStringLiteral("Feld36"), QStringLiteral("Lieblingsfarbe"));
    t.post();
    QCOMPARE(label->text(), QStringLiteral("Lieblingsfarbe"));
}

void TestHauptfenster::oeffnenZeigtSeiteMitListen()
{
    const QString a = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    f->fenster->seiteAnzeigen(9);
    for (const char *eintrag : {"Anruf", "Brief"}) {
        f->fenster->NavigatorWechsel(f->dm->TableU.get());
        f->fenster->Action_TabelleH_Datensatz_NeuExecute();
        f->dm->TableU->setString(QStringLiteral("Feld21"), QLatin1String(eintrag));
        QVERIFY(f->fenster->aktivSpeichern());
    }
    // A fresh open, as at start: the address's page and lists are there without moving.
    f->fenster->seiteAnzeigen(3);
    f->dm->TableOpen(true);
    f->gehe(a);
    f->fenster->nachDemOeffnen();
    QCOMPARE(f->fenster->aktuelleSeite(), 1);
    QVERIFY(f->fenster->seitenKnopf(1)->isChecked());
    QVERIFY(!f->fenster->statusText(0).trimmed().isEmpty());
    QCOMPARE(f->fenster->statusText(5), f->dm->datenbankOrdner() + QStringLiteral("adr.db"));
    f->fenster->seiteAnzeigen(9);
    auto *liste = f->widget<QTableView>(9, QStringLiteral("DBGrid4_9"));
    // The view itself knows the rows (it missed the filter's change before).
    QCOMPARE(liste->verticalHeader()->count(), 2);
}

void TestHauptfenster::seitenknoepfeNachSpeichernEinerFirma()
{
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    QVERIFY(f->fenster->seitenKnopf(6)->isHidden());
    f->fenster->findChild<QPushButton *>(QStringLiteral("BitBtnNew"))->click();
    QTest::keyClicks(f->widget<QLineEdit>(1, QStringLiteral("H_Anrede")), QStringLiteral("Firma"));
    QTest::keyClicks(f->widget<QLineEdit>(1, QStringLiteral("H_Name")), QStringLiteral("Kraft GmbH"));
    QVERIFY(f->fenster->aktivSpeichern());
    // At once, not after the next move.
    QVERIFY(!f->fenster->seitenKnopf(6)->isHidden());
    QVERIFY(f->fenster->seitenKnopf(4)->isHidden());
    QVERIFY(f->fenster->seitenKnopf(5)->isHidden());
}

void TestHauptfenster::leereAuswahlZeigtKeineAdresse()
{
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    auto *stapel = f->fenster->findChild<QStackedWidget *>(QStringLiteral("Seiten"));
    f->fenster->schnellsucheSetzen(QStringLiteral("gibtsnicht"));
    QVERIFY(f->fenster->ohneAdresse());
    QCOMPARE(stapel->currentWidget()->objectName(), QStringLiteral("PanelLeer"));
    QVERIFY(f->fenster->findChild<QLabel *>(QStringLiteral("LabelID"))->text().isEmpty());
    // A page switch keeps the record area empty; "Neu" brings it back.
    f->fenster->seiteAnzeigen(3);
    QCOMPARE(stapel->currentWidget()->objectName(), QStringLiteral("PanelLeer"));
    f->fenster->seiteAnzeigen(1);
    f->fenster->findChild<QPushButton *>(QStringLiteral("BitBtnNew"))->click();
    QVERIFY(!f->fenster->ohneAdresse());
    QCOMPARE(stapel->currentWidget(), f->fenster->seitenWidget(1));
    f->fenster->aktivAbbrechen();
    f->fenster->schnellsucheSetzen(QString());
    QVERIFY(!f->fenster->ohneAdresse());
    QCOMPARE(f->widget<QLineEdit>(1, QStringLiteral("H_Name"))->text(), QStringLiteral("Bode"));
}

void TestHauptfenster::loeschenZeigtNachbarInDerListe()
{
    const QString a = f->adresse({{"Anrede", "Herr"}, {"Name", "Arndt"}});
    const QString b = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    f->gehe(a);
    f->fenster->Adresseloeschen()->ja();
    QVERIFY(!f->fenster->ohneAdresse());
    QCOMPARE(f->dm->Table1->asString(QStringLiteral("ID_0")), b);
    QCOMPARE(f->widget<QLineEdit>(1, QStringLiteral("H_Name"))->text(), QStringLiteral("Bode"));
    f->fenster->Adresseloeschen()->ja();
    // The last one gone: nothing else (the control record) is shown.
    QVERIFY(f->fenster->ohneAdresse());
}

void TestHauptfenster::entfernenTasteInDerListeLoescht()
{
    f->adresse({{"Anrede", "Herr"}, {"Name", "Arndt"}});
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    auto *liste = f->fenster->findChild<QTableView *>(QStringLiteral("DBGrid1"));
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_Delete);
    auto *dialog = f->fenster->findChild<TForm19 *>();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->eintraege().size(), 1);
    QCOMPARE(dialog->eintraege().first().section(QStringLiteral("###"), 0, 0),
             f->dm->Table1->asString(QStringLiteral("ID_0")));
    dialog->findChild<QPushButton *>(QStringLiteral("BitBtnJa"))->click();
    QCOMPARE(f->saetze(f->haupt(), QStringLiteral("[Satztyp] > '#'")), 1);
}

void TestHauptfenster::bannerVergisstGeloeschtenUntersatz()
{
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}});
    f->fenster->seiteAnzeigen(9);
    QTest::keyClicks(f->widget<QLineEdit>(9, QStringLiteral("U_Feld21")), QStringLiteral("Anruf"));
    QVERIFY(f->fenster->aktivSpeichern());
    auto *id = f->fenster->findChild<QLabel *>(QStringLiteral("LabelID"));
    QCOMPARE(id->text(), f->dm->TableU->asString(QStringLiteral("ID_0")));
    f->fragen.queueButton(platform::Button::Yes);
    f->fenster->findChild<QToolButton *>(QStringLiteral("NavLoeschen"))->click();
    QCOMPARE(f->saetze(f->unter()), 0);
    QVERIFY(id->text().isEmpty());
}

void TestHauptfenster::verknuepfungsauswahlZeigtNamen()
{
    const QString mutter = f->adresse({{"Anrede", "Frau"}, {"Name", "Bode"}, {"VorName", "Anna"}});
    const QString tochter = f->adresse({{"Anrede", "Frau"}, {"Name", "Bode"}, {"VorName", "Lena"}});
    const QString vater = f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}, {"VorName", "Jan"}});
    f->gehe(vater);
    f->fenster->seiteAnzeigen(5);
    QVERIFY(VerlinktenUntersatzAnlegen(*f->dm, mutter, false));
    f->folgen();
    auto *auswahl = f->widget<VerknuepfungsAuswahl>(5, QStringLiteral("U_ID_A"));
    QVERIFY(auswahl);
    QCOMPARE(auswahl->currentText(), QStringLiteral("Bode Anna"));

    // The list offers every address by its name (not the control record), and a choice links.
    auswahl->showPopup();
    QStringList namen;
    for (int i = 0; i < auswahl->count(); ++i)
        namen << auswahl->itemText(i);
    auswahl->hidePopup();
    QCOMPARE(namen, (QStringList{QStringLiteral("Bode Anna"), QStringLiteral("Bode Jan"), QStringLiteral("Bode Lena")}));
    const int index = auswahl->findData(tochter);
    auswahl->setCurrentIndex(index);
    emit auswahl->activated(index);
    QVERIFY(f->dm->TableU->isEditing());
    QVERIFY(f->dm->Posten(*f->dm->TableU));
    QCOMPARE(f->saetze(f->unter(), QStringLiteral("[ID_1] = '%1' AND [ID_A] = '%2'").arg(vater, tochter)), 1);
    f->folgen();
    QCOMPARE(auswahl->currentText(), QStringLiteral("Bode Lena"));
}

void TestHauptfenster::weitereDatenOeffnenIhreGruppe()
{
    f->adresse({{"Anrede", "Herr"}, {"Name", "Bode"}, {"My_Benutzer", "jbode"}});
    auto *knopf = f->fenster->findChild<QToolButton *>(QStringLiteral("ButtonWeitereDaten"));
    emit knopf->menu()->aboutToShow();
    QStringList gruppen;
    for (QAction *a : knopf->menu()->actions())
        gruppen << a->objectName();
    QCOMPARE(gruppen, (QStringList{QStringLiteral("WeitereDaten5"), QStringLiteral("WeitereDaten8"),
                                   QStringLiteral("WeitereDaten10")}));
    QStringList gezeigt;
    QString titel;
    QTimer::singleShot(0, this, [&] {
        auto *editor = qobject_cast<TForm17 *>(QApplication::activeModalWidget());
        QVERIFY(editor);
        titel = editor->windowTitle();
        for (int i = 0; i < editor->tabelle()->rowCount(); ++i)
            gezeigt << editor->tabelle()->item(i, 0)->text() + QLatin1Char('=') + editor->tabelle()->item(i, 1)->text();
        editor->close();
    });
    knopf->menu()->findChild<QAction *>(QStringLiteral("WeitereDaten10"))->trigger();
    QCOMPARE(titel, QStringLiteral("Datenauszug"));
    QVERIFY2(gezeigt.contains(QStringLiteral("My_Benutzer=jbode")), qPrintable(gezeigt.join(QLatin1Char(','))));
    QVERIFY(!gezeigt.join(QLatin1Char(',')).contains(QLatin1String("Name=")));

    // The user fields of the group show their captions, not "Feld36".
    gezeigt.clear();
    QTimer::singleShot(0, this, [&] {
        auto *editor = qobject_cast<TForm17 *>(QApplication::activeModalWidget());
        QVERIFY(editor);
        for (int i = 0; i < editor->tabelle()->rowCount(); ++i)
            gezeigt << editor->tabelle()->item(i, 0)->text();
        editor->close();
    });
    f->fenster->BearbeitungsradiusZuweisenHaupt(5);
    QCOMPARE(gezeigt, (QStringList{QStringLiteral("Frei 36"), QStringLiteral("Funkruf"), QStringLiteral("Zentrale")}));
}

// The answers of the maker's postcode and bank-code module into the record.
void TestHauptfenster::plzAntwort_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QString>("kurz");
    QTest::addColumn<QString>("lang");
    QTest::newRow("town with its code") << "PLZ" << "09111 Chemnitz" << "09111" << "Chemnitz";
    QTest::newRow("code alone keeps the town") << "PLZ" << "24103" << "24103" << "Kiel";
    QTest::newRow("cancelled changes nothing") << "PLZ" << "" << "24000" << "Kiel";
    QTest::newRow("post box") << "PF" << "24001 Kiel-Mitte" << "24001" << "Kiel-Mitte";
    QTest::newRow("bank code and name") << "BLZ" << "12030000 Deutsche Kreditbank" << "12030000"
                                        << "Deutsche Kreditbank";
}

void TestHauptfenster::plzAntwort()
{
    QFETCH(QString, art);
    QFETCH(QString, antwort);
    QFETCH(QString, kurz);
    QFETCH(QString, lang);
    f->adresse({{"Anrede", "Herr"}, {"Name", "Kiel"}, {"Strasse", "Am Markt 1\nHinterhaus"}, {"PLZ", "24000"},
                {"Ort", "Kiel"}, {"PF_PLZ", "24000"}, {"PF_Ort", "Kiel"}, {"BLZ", "24000"}});
    engine::DataSet &h = *f->dm->Table1;
    QCOMPARE(PlzArgumente(h, false), (QStringList{QStringLiteral("ansistring"), QStringLiteral("Kiel"),
                                                   QStringLiteral("Hinterhaus")}));
    QCOMPARE(BlzArgumente(QStringLiteral(" Kiel ")),
             (QStringList{QStringLiteral("ansistring"), QStringLiteral("Kiel"), QStringLiteral("BLZ")}));
    const bool geschrieben = art == QLatin1String("BLZ") ? BlzAntwortUebernehmen(h, antwort)
                                                         : PlzAntwortUebernehmen(h, art == QLatin1String("PF"), antwort);
    QCOMPARE(geschrieben, !antwort.isEmpty());
    if (h.isEditing())
        QVERIFY(f->dm->Posten(h));
    const QString kurzFeld = art == QLatin1String("PF") ? QStringLiteral("PF_PLZ") : art;
    const QString langFeld = art == QLatin1String("BLZ") ? QStringLiteral("Name")
        : art == QLatin1String("PF")                     ? QStringLiteral("PF_Ort")
                                                         : QStringLiteral("Ort");
    QCOMPARE(h.asString(kurzFeld), kurz);
    QCOMPARE(h.asString(langFeld), lang);
}

QTEST_MAIN(TestHauptfenster)
#include "tst_hauptfenster.moc"
