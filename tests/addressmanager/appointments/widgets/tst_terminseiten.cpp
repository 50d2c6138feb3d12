// Pages 13 and 14 of the real main window on a temporary database and appointment folder,
// driven through their widgets with a fixed clock.
#include "../../browse/HauptfensterFixture.h"

#include <Clock.h>
#include <M_KalWoche.h>
#include <M_Operation.h>
#include <M_Termin.h>
#include <Process.h>
#include <SettingsStore.h>
#include <TCalPSuperLong.h>
#include <TFormHint.h>
#include <TFrameTGrid.h>
#include <TFrameTListe.h>
#include <TFrameToDo.h>
#include <TJahrestagListe.h>
#include <TerminEditor.h>
#include <TerminGitter.h>
#include <TerminKalender.h>
#include <TerminSeiten.h>
#include <TextFile.h>

#include <QAction>
#include <QScrollBar>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QTabBar>
#include <QTimer>

namespace {

const QDate kHeute(2024, 5, 2); // a Thursday

QString tag(int abstand)
{
    return TerminPfad() + TagesdateiName(kHeute.addDays(abstand));
}

QStringList lesen(const QString &pfad)
{
    return TagesdateiLesen(pfad).value_or(QStringList{"<fehlt>"});
}

} // namespace

class TestTerminseiten : public QObject
{
    Q_OBJECT
    std::unique_ptr<HauptfensterFixture> f;
    QList<QUrl> m_geoeffnet;

    TerminSeiten &t() { return *f->fenster->termine(); }
    TFrameTGrid &blatt() { return *t().TFrameTGrid1; }
    TFrameTListe &liste() { return *t().TFrameTListe1; }
    TerminGitter &gitter() { return *blatt().StringGrid1; }

    // Shows the day on the appointment page and lets the idle check load its sheet.
    void zeigen(const QDate &d)
    {
        t().terminSeiteZeigen(d);
        QCoreApplication::processEvents();
    }
    int zeile(const QString &zeit)
    {
        for (int r = 0; r < gitter().rowCount(); ++r)
            if (gitter().zelle(r, 0) == zeit)
                return r;
        return -1;
    }
    // A key on the widget, then typing into whatever has the focus then.
    void tasten(QWidget *w, Qt::Key taste, const QString &text = {})
    {
        QTest::keyClick(w, taste);
        if (!text.isEmpty())
            QTest::keyClicks(QApplication::focusWidget(), text);
    }

private slots:
    void init()
    {
        m_geoeffnet.clear();
        platform::setUrlOpener([this](const QUrl &u) { m_geoeffnet << u; return true; });
        platform::setNow(QDateTime(kHeute, QTime(10, 30)));
        f = std::make_unique<HauptfensterFixture>();
        QVERIFY(f->tmp.isValid());
        BenutzerWertSchreiben("Terminablage", f->tmp.path() + "/termine/");
        BenutzerWertSchreiben("KalenderPfad", f->tmp.path() + "/kalender/");
        QVERIFY(f->aufbauen());
        // keys reach the focused grid only in the active window
        f->fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->fenster.get()));
    }
    void cleanup()
    {
        f.reset();
        platform::setUrlOpener({});
        platform::resetClock();
    }

    void tagesblattLaedtDenGewaehltenTag()
    {
        QVERIFY(platform::writeTextLines(tag(1), {"10:150 Viertel nach", "14:001 erledigt"}));
        zeigen(kHeute.addDays(1));
        QCOMPARE(f->fenster->aktuelleSeite(), 13);
        QVERIFY(blatt().isVisible());
        QCOMPARE(gitter().rowCount(), 49); // 48 template rows and 10:15
        const int r = zeile("10:15");
        QCOMPARE(gitter().zelle(r - 1, 0), "10:00");
        QCOMPARE(gitter().zelle(r + 1, 0), "10:30");
        QCOMPARE(gitter().zelle(r, 1), "Viertel nach");
        QCOMPARE(gitter().zelle(zeile("14:00"), 2), "1");
        QCOMPARE(gitter().currentRow(), zeile("14:00")); // the first entry on a template time
        QCOMPARE(blatt().TCalPSuperLong1->LabelD->text(), "3");
        QCOMPARE(blatt().TCalPSuperLong1->LabelKW->text(), "KW 18");
        // a day without file: the template, scrolled to "Arbeitsbeginn"
        zeigen(kHeute.addDays(2));
        QCOMPARE(gitter().rowCount(), 48);
        QCOMPARE(gitter().currentRow(), zeile("08:00"));
        QCOMPARE(gitter().obersteZeile(), qMin(zeile("08:00"), gitter().verticalScrollBar()->maximum()));
    }

    void editorSpeichertMitTastatur()
    {
        QVERIFY(platform::writeTextLines(tag(0), {"09:001 war erledigt"}));
        zeigen(kHeute);
        gitter().setFocus();
        gitter().setCurrentCell(zeile("11:30"), 1);
        tasten(&gitter(), Qt::Key_F2, "Steuer\tberater");
        TerminEditor &editor = *blatt().PanelTerminEditor;
        QVERIFY(editor.istOffen());
        QCOMPARE(editor.PanelZeit->text(), "11:30");
        QVERIFY(editor.Action_TGRID_TerminSave->isEnabled());
        QTest::keyClick(editor.MemoTL, Qt::Key_Return);
        QVERIFY(!editor.istOffen());
        QCOMPARE(lesen(tag(0)), (QStringList{"09:001 war erledigt", "11:300 Steuer berater"}));
        // Escape leaves the text as it was
        gitter().setCurrentCell(zeile("09:00"), 1);
        tasten(&gitter(), Qt::Key_F2, " neu");
        QTest::keyClick(editor.MemoTL, Qt::Key_Escape);
        QVERIFY(!editor.istOffen());
        QCOMPARE(lesen(tag(0)).first(), "09:001 war erledigt");
        // editing a done entry makes it open again
        tasten(&gitter(), Qt::Key_F2, "!");
        QTest::keyClick(editor.MemoTL, Qt::Key_Return);
        QCOMPARE(lesen(tag(0)).first(), "09:000 war erledigt!");
        // a day becomes a list entry with its open mark
        QCOMPARE(liste().namen(), QStringList{TagesdateiName(kHeute)});
    }

    void statusUndLoeschen()
    {
        QVERIFY(platform::writeTextLines(tag(0), {"09:000 eins"}));
        liste().T_Temine_Einlesen_und_Checken();
        zeigen(kHeute);
        QListWidgetItem *eintrag = liste().ListBoxTermin->item(0);
        QVERIFY(eintrag->data(Qt::UserRole + 1).toBool());
        gitter().setFocus();
        gitter().setCurrentCell(zeile("09:00"), 0);
        tasten(&gitter(), Qt::Key_Space);
        QCOMPARE(lesen(tag(0)), QStringList{"09:001 eins"});
        QVERIFY(!liste().ListBoxTermin->item(0)->data(Qt::UserRole + 1).toBool());
        QCOMPARE(liste().Action_TLISTE_TerminErledigt->text(), "Tage unerledigt");
        // a row without text stays open
        gitter().setCurrentCell(zeile("12:00"), 0);
        tasten(&gitter(), Qt::Key_Space);
        QCOMPARE(lesen(tag(0)), QStringList{"09:001 eins"});
        // deleting the only entry removes the day and its list entry
        gitter().setCurrentCell(zeile("09:00"), 0);
        tasten(&gitter(), Qt::Key_Delete);
        QVERIFY(!QFileInfo::exists(tag(0)));
        QCOMPARE(liste().ListBoxTermin->count(), 0);
    }

    void uhrzeitHinzufuegen_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("neu");
        QTest::newRow("new time") << " 10:15 " << true;
        QTest::newRow("existing time") << "10:00" << false;
        QTest::newRow("no colon") << "1015" << false;
        QTest::newRow("no time") << "ab:cd" << false;
    }
    void uhrzeitHinzufuegen()
    {
        QFETCH(QString, antwort);
        QFETCH(bool, neu);
        zeigen(kHeute);
        gitter().setCurrentCell(zeile("10:00"), 0);
        f->fragen.queueText(antwort);
        blatt().Action_TGRID_UhrzeitHinzu->trigger();
        QCOMPARE(f->fragen.asked().last().title, "Uhrzeit");
        QCOMPARE(f->fragen.asked().last().text, "Fügen Sie eine neue Uhrzeit hier ein!");
        QCOMPARE(zeile("10:15") >= 0, neu);
        QCOMPARE(gitter().rowCount(), neu ? 49 : 48);
        if (!neu)
            return;
        QVERIFY(lesen(tag(0)).contains("10:15"));
        // a save drops the bare time again while its row has no text
        gitter().setCurrentCell(zeile("11:00"), 1);
        blatt().SchlagwortInsert("Anrufen");
        QCOMPARE(lesen(tag(0)), QStringList{"11:000 Anrufen,"});
        QCOMPARE(zeile("10:15"), -1);
    }

    void arbeitsbandUndStunden()
    {
        QVERIFY(TerminZeichner::imArbeitsband(15, 48, 7.5));
        QVERIFY(!TerminZeichner::imArbeitsband(14, 48, 7.5));
        QVERIFY(TerminZeichner::imArbeitsband(32, 48, 7.5));
        QVERIFY(!TerminZeichner::imArbeitsband(33, 48, 7.5));
        QCOMPARE(TerminZeichner::tagesblattFarbe(16, 48, "08:00", 8), QColor(Qt::white));
        QCOMPARE(TerminZeichner::tagesblattFarbe(17, 48, "08:30", 8), QColor(244, 244, 244));
        QCOMPARE(TerminZeichner::tagesblattFarbe(2, 48, "01:00", 8), QColor(249, 252, 243));
        QCOMPARE(TerminZeichner::tagesblattFarbe(3, 48, "01:30", 8), QColor(236, 243, 224));
    }

    void telefonnummerUndName()
    {
        const QString id = f->adresse({{"Anrede", "Herr"}, {"Name", "Meier"}, {"VorName", "Jörg"}, {"Telefon", "0511 12\"34"}});
        f->adresse({{"Anrede", "Frau"}, {"Name", "Anders"}, {"Telefon", "030 999"}});
        f->gehe(id);
        zeigen(kHeute);
        gitter().setCurrentCell(zeile("13:00"), 1);
        t().menue->findChild<QAction *>("ActionNameEinsetzen")->trigger();
        QCOMPARE(lesen(tag(0)), QStringList{"13:000 Meier Jörg  (0511 12\"34), "});
        QCOMPARE(blatt().T_GetTelefonnummer(), "0511 12\"34");
        t().menue->findChild<QAction *>("ActionTelefonSuchen")->trigger();
        QCOMPARE(f->dm->Table_Liste->recordCount(), 1);
        QCOMPARE(f->dm->Table_Liste->asString("ID_0"), id);
        QCOMPARE(f->fenster->statusText(2), "Abfrage: Termin");
    }

    void aufgabenAufBeidenSeiten()
    {
        TFrameToDo &unten = *blatt().PanelToDo;
        TFrameToDo &seite14 = *t().aufgaben;
        zeigen(kHeute);
        QVERIFY(!unten.offen());
        QVERIFY(!unten.StringGrid2->isVisible());
        unten.Imageauf->click();
        QVERIFY(unten.offen());
        // "Aufgabe hinzufügen" on the empty list reuses its single row
        QCOMPARE(unten.StringGrid2->rowCount(), 1);
        unten.Action_TGRID_ToDoHinzufuegen->trigger();
        QCOMPARE(unten.StringGrid2->rowCount(), 1);
        QCOMPARE(blatt().PanelTerminEditor->PanelZeit->text(), "2024-05-02 10:30");
        QTest::keyClicks(blatt().PanelTerminEditor->MemoTL, "Angebot schreiben");
        QTest::keyClick(blatt().PanelTerminEditor->MemoTL, Qt::Key_Return);
        QCOMPARE(lesen(Termine().ToDoDatei), QStringList{"2024-05-02 10:300 Angebot schreiben"});
        QCOMPARE(unten.Panel9->text(), "ToDo-Liste - noch zu erledigen: 1 Einträge");

        // page 14 shows the same list and edits it with its own editor
        f->fenster->seiteAnzeigen(14);
        QCOMPARE(seite14.StringGrid2->zelle(0, 1), "Angebot schreiben");
        QCOMPARE(seite14.StringGrid2->zelle(0, 0), "2024-05-02 10:30");
        seite14.StringGrid2->setFocus();
        seite14.StringGrid2->setCurrentCell(0, 1);
        QTest::keyClick(seite14.StringGrid2, Qt::Key_Insert);
        QVERIFY(seite14.editor()->istOffen());
        QTest::keyClicks(seite14.editor()->MemoTL, "Anruf");
        QTest::keyClick(seite14.editor()->MemoTL, Qt::Key_Return);
        QCOMPARE(seite14.StringGrid2->rowCount(), 2);
        seite14.StringGrid2->setCurrentCell(0, 0);
        QTest::keyClick(seite14.StringGrid2, Qt::Key_Space);
        QCOMPARE(lesen(Termine().ToDoDatei),
                 (QStringList{"2024-05-02 10:301 Angebot schreiben", "2024-05-02 10:300 Anruf"}));
        QCOMPARE(unten.StringGrid2->rowCount(), 2); // the page-13 list followed
        QVERIFY(unten.StringGrid2->erledigt(0));

        // printing prints the open tasks only
        seite14.Action_TGRID_ToDoDrucken->trigger();
        QCOMPARE(m_geoeffnet.size(), 1);
        QCOMPARE(lesen(m_geoeffnet.first().toLocalFile()), QStringList{"Anruf"});
        // "alle erledigten Einträge löschen" asks first; Cancel changes nothing
        f->fragen.queueButton(platform::Button::Cancel);
        seite14.Action_AlleErledigtenLoeschen->trigger();
        QCOMPARE(lesen(Termine().ToDoDatei).size(), 2);
        seite14.Action_AlleErledigtenLoeschen->trigger();
        QCOMPARE(f->fragen.asked().last().text, "Alle erledigten Einträge löschen! - Sind Sie sicher?");
        QCOMPARE(lesen(Termine().ToDoDatei), QStringList{"2024-05-02 10:300 Anruf"});
    }

    // What another workstation writes shows with the next list read; an open editor keeps
    // its text and its save keeps the other workstation's task.
    void andererPlatzWirdSichtbar()
    {
        QVERIFY(platform::writeTextLines(tag(0), {"09:000 hier"}));
        QVERIFY(platform::writeTextLines(Termine().ToDoDatei, {"2024-05-01 08:000 Aufgabe A"}));
        zeigen(kHeute);
        gitter().setCurrentCell(zeile("09:00"), 1);
        QVERIFY(platform::writeTextLines(tag(0), {"09:000 hier", "12:000 von dort"}));
        liste().TimerTListeTimer();
        QCOMPARE(gitter().zelle(zeile("12:00"), 1), "von dort");
        QCOMPARE(gitter().currentRow(), zeile("09:00"));

        TFrameToDo &unten = *blatt().PanelToDo;
        unten.setOffen(true);
        unten.laden();
        unten.StringGrid2->setCurrentCell(0, 1);
        unten.EditorOeffnen();
        QVERIFY(blatt().PanelTerminEditor->istOffen());
        QVERIFY(platform::writeTextLines(Termine().ToDoDatei, {"2024-05-01 08:000 Aufgabe A", "2024-05-01 09:000 von dort"}));
        liste().T_Temine_Einlesen_und_Checken(); // the tasks page reads the file meanwhile
        QVERIFY(blatt().PanelTerminEditor->istOffen());
        QTest::keyClicks(blatt().PanelTerminEditor->MemoTL, " fertig");
        QTest::keyClick(blatt().PanelTerminEditor->MemoTL, Qt::Key_Return);
        QCOMPARE(lesen(Termine().ToDoDatei),
                 (QStringList{"2024-05-01 08:000 Aufgabe A fertig", "2024-05-01 09:000 von dort"}));
    }

    void erledigteAufgabeSchliesstIhrenTermin()
    {
        QVERIFY(platform::writeTextLines(TerminPfad() + "2024-04-30.ter", {"10:000 Besprechung", "11:000 Anruf"}));
        liste().T_Temine_Einlesen_und_Checken(); // ages the day and carries both entries
        TFrameToDo &seite14 = *t().aufgaben;
        f->fenster->seiteAnzeigen(14);
        QCOMPARE(seite14.StringGrid2->rowCount(), 2);
        seite14.StringGrid2->setFocus();
        seite14.StringGrid2->setCurrentCell(0, 1);
        QTest::keyClick(seite14.StringGrid2, Qt::Key_Space);
        QTest::keyClick(seite14.StringGrid2, Qt::Key_Delete);
        const QString alt = TerminPfad() + "Alt/2024-04-30.ter";
        QCOMPARE(lesen(alt), (QStringList{"10:001 Besprechung", "11:000 Anruf"}));
        QCOMPARE(lesen(Termine().ToDoDatei), QStringList{"2024-04-30 11:000 Anruf"});
    }

    void kalenderbereichUndListe()
    {
        for (int d : {1, 2, 5, 8, 9, 10, 11})
            QVERIFY(platform::writeTextLines(TerminPfad() + TagesdateiName(QDate(2024, 5, d)), {"09:000 Tag"}));
        liste().T_Temine_Einlesen_und_Checken();
        zeigen(QDate(2024, 5, 3));
        QCOMPARE(liste().namen().size(), 6); // 1 May is past and went to "Alt/"
        QCOMPARE(liste().Diff->text(), "Diff.  1 Tage / 0 Wo. 1 Tage");
        liste().Calendar1->bereichSetzen(QDate(2024, 5, 3), QDate(2024, 5, 12));
        liste().NEWDATUM();
        QCOMPARE(liste().Diff->text(), "Mark.  10 Tage / 1 Wo. 3 Tage");
        QCOMPARE(liste().markierteNamen(), (QStringList{"2024-05-05.ter", "2024-05-08.ter", "2024-05-09.ter",
                                                        "2024-05-10.ter", "2024-05-11.ter"}));
        // printing open days of a selection whose days are all done gives an empty file
        TageErledigtSetzen({TerminPfad() + "2024-05-05.ter"});
        liste().ListBoxTermin->clearSelection();
        liste().ListBoxTermin->item(1)->setSelected(true);
        liste().TerminListeDrucken(false);
        QCOMPARE(lesen(m_geoeffnet.last().toLocalFile()), QStringList{});
        liste().TerminListeDrucken(true);
        QCOMPARE(lesen(m_geoeffnet.last().toLocalFile()), (QStringList{" So. 05.05.  09:00  Tag", QString(13, ' ')}));

        // deleting the calendar's day moves the calendar one day back
        zeigen(QDate(2024, 5, 8));
        QCOMPARE(liste().markierteNamen(), QStringList{"2024-05-08.ter"});
        liste().TerminListeDel();
        QCOMPARE(f->fragen.asked().last().text, "1 Termine aus der Liste löschen?\n");
        QVERIFY(!QFileInfo::exists(TerminPfad() + "2024-05-08.ter"));
        QCOMPARE(liste().Calendar1->beginn(), QDate(2024, 5, 7));
        QVERIFY(!liste().namen().contains("2024-05-08.ter"));
        // a click into the list takes its day into the calendar
        liste().ListBoxTermin->clearSelection();
        liste().ListBoxTermin->setCurrentRow(liste().namen().indexOf("2024-05-10.ter"));
        QCoreApplication::processEvents();
        QCOMPARE(liste().Calendar1->beginn(), QDate(2024, 5, 10));
        QCOMPARE(Termine().GeladenesDatum.date(), QDate(2024, 5, 10));
    }

    void ansichtenUndTimer()
    {
        zeigen(kHeute);
        QVERIFY(liste().TimerTListe->isActive());
        QCOMPARE(liste().TimerTListe->interval(), 30000);
        liste().PageControlTL->setCurrentIndex(1);
        QVERIFY(!liste().TimerTListe->isActive());
        QCOMPARE(Termine().Terminordner, TerminPfad() + "Alt/");
        f->fenster->seiteAnzeigen(1);
        QCOMPARE(liste().ansicht(), 0);
        QVERIFY(!liste().TimerTListe->isActive());
        zeigen(kHeute);
        f->fragen.queueText("5");
        liste().Action_TLISTE_TerminEinlesIntervalExecute();
        QCOMPARE(f->fragen.asked().last().title, "Termineinleseinterval für Netzwerk ändern");
        QCOMPARE(liste().TimerTListe->interval(), 5000);
        QCOMPARE(BenutzerWertLesen("Termineinleseinterval"), "5");
        f->fragen.queueText("0");
        liste().Action_TLISTE_TerminEinlesIntervalExecute();
        QVERIFY(!liste().TimerTListe->isActive());
        BenutzerWertSchreiben("Termineinleseinterval", QString());
    }

    void datumsanzeige()
    {
        BenutzerWertSchreiben("KalenderPfad", f->tmp.path() + "/kalender/");
        QVERIFY(platform::writeTextLines(JahrestagDatei(), {"31.10.1960;M. Muster"}));
        TCalPSuperLong &anzeige = *blatt().TCalPSuperLong1;
        zeigen(QDate(2010, 10, 31));
        QCOMPARE(anzeige.LabelFT->text(), "Reformationstag");
        QCOMPARE(anzeige.LabelFT->toolTip(), "Reformationstag\nHalloween\nWinterzeit, Uhr umst.3->2\nM. Muster (50)");
        QVERIFY(anzeige.hintFenster()->isVisible());
        QCOMPARE(anzeige.LabelDDDD->text(), "Sonntag");
        QCOMPARE(anzeige.LabelD->palette().color(QPalette::WindowText), QColor(0xD5, 0, 0)); // Sunday
        QCOMPARE(anzeige.LabelTKZ->text(), "♏");
        QVERIFY(!anzeige.LabelSJ->isVisible());
        zeigen(QDate(2012, 2, 29));
        QVERIFY(!anzeige.hintFenster()->isVisible());
        QVERIFY(anzeige.LabelSJ->isVisible());
        QCOMPARE(anzeige.LabelTKZ->toolTip(), "Fische  (Pisces 20.02 - 20.03)");
        zeigen(QDate(2011, 10, 31));
        // a Monday: the line sorted last (the anniversary) gives the colour
        QCOMPARE(anzeige.LabelD->palette().color(QPalette::WindowText), QColor(0x00, 0x40, 0x80));
        QCOMPARE(anzeige.LabelFT->palette().color(QPalette::WindowText), QColor(0x00, 0x40, 0x80));
        // the year calendar is not installed: a double-click says so
        QTest::mouseDClick(anzeige.LabelD, Qt::LeftButton);
        QVERIFY(f->fragen.asked().last().text.startsWith("Der Jahreskalender \"Kalender\" ist nicht installiert"));
    }

    void erinnerungBeimBeenden()
    {
        const QString id = f->adresse({{"Anrede", "Herr"}, {"Name", "Morgen"}, {"VorName", "Max"}, {"Jahrestag", "03.05.1980"}});
        QVERIFY(!id.isEmpty());
        QVERIFY(f->dm->GeburtstagslisteAufbauen());
        QVERIFY(platform::writeTextLines(tag(1), {"09:300 Steuerberater"}));
        platform::SettingsStore::writeString(f->dm->programmschluessel() + "\\System", "Terminmorgen", "J");
        f->fenster->seiteAnzeigen(1);
        f->fragen.queueButton(platform::Button::Cancel);
        QVERIFY(!f->fenster->close());
        QVERIFY(f->fenster->isVisible());
        QCOMPARE(f->fragen.asked().last().text, "Vergessen Sie Morgen Ihre Termine nicht!\n"
                                                "Geburtstag: 03.05. Morgen Max  44\n09:30  Steuerberater");
        QCOMPARE(f->fenster->aktuelleSeite(), 13);
        QCOMPARE(liste().Calendar1->beginn(), kHeute.addDays(1));
        QVERIFY(f->fenster->close());
        platform::SettingsStore::writeString(f->dm->programmschluessel() + "\\System", "Terminmorgen", "N");
    }

    void jahrestagBlinktBisZurBeruehrung()
    {
        TJahrestagListe &lb = *t().LBGeburtstag;
        QVERIFY(!lb.blinkt());
        f->adresse({{"Anrede", "Frau"}, {"Name", "Heute"}, {"Jahrestag", "02.05.1970"}});
        f->adresse({{"Anrede", "Frau"}, {"Name", "Bald"}, {"Jahrestag", "20.05.1990"}});
        QVERIFY(f->dm->GeburtstagslisteAufbauen());
        QVERIFY(lb.blinkt());
        QCOMPARE(lb.model()->rowCount(), 2);
        QCOMPARE(lb.currentIndex().data().toString(), "02.05. Heute   54");
        QCOMPARE(lb.toolTip(), "noch 0 Tage");
        QTest::mouseMove(lb.viewport(), QPoint(5, 5));
        QCoreApplication::processEvents();
        QVERIFY(!lb.blinkt());
        QCOMPARE(lb.palette().color(QPalette::Base), QColor(234, 234, 234));
        // a click finds the person and shows page 1
        f->fenster->seiteAnzeigen(13);
        QTest::mouseClick(lb.viewport(), Qt::LeftButton, {}, lb.visualRect(lb.model()->index(1, lb.modelColumn())).center());
        QCOMPARE(f->dm->Table1->asString("Name"), "Bald");
        QCOMPARE(f->fenster->aktuelleSeite(), 1);
    }

    void abgelegteDateienImTermin()
    {
        zeigen(kHeute);
        const QString datei = f->tmp.path() + "/Mein Brief.txt";
        QVERIFY(platform::writeTextLines(datei, {"x"}));
        const QString url = f->tmp.path() + "/seite.url";
        QVERIFY(platform::writeTextLines(url, {"[InternetShortcut]", "URL=https://example.org/"}));
        gitter().setCurrentCell(zeile("15:00"), 1);
        t().dateienAbgelegt({datei, url});
        QCOMPARE(lesen(tag(0)), QStringList{"15:000 " + QString(datei).replace(' ', '+') + " https://example.org/"});
    }
};

QTEST_MAIN(TestTerminseiten)
#include "tst_terminseiten.moc"
