// The search of the main window as a user drives it: the quick-search box with its typing
// pause and options, the search dialog, the SQL window and the field context menu.
#include "HauptfensterFixture.h"

#include "DatenbankPfade.h"
#include "FeldBindung.h"
#include "Listenbereich.h"
#include "Seitenpanel.h"
#include "TForm20.h"
#include "TForm3.h"
#include "TForm7.h"

#include "../../support/ModalHelfer.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

class TestSuchfenster : public QObject
{
    Q_OBJECT
    std::unique_ptr<HauptfensterFixture> f;
    Listenbereich &b() { return f->fenster->listenbereich(); }
    int zeilen() { return f->dm->Table_Liste->recordCount(); }
    QStringList suchfelder()
    {
        const engine::DataSet &l = *f->dm->Table_Liste;
        const int s = engine::indexOfField(l.fieldDefs(), QStringLiteral("Suchfeld"));
        QStringList n;
        for (int z = 0; z < l.recordCount(); ++z)
            n << l.stringAt(z, s);
        return n;
    }
    void tippen(const QString &text)
    {
        QComboBox *box = b().EditSuch();
        box->setFocus();
        box->lineEdit()->clear();
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(box, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

private slots:
    void init();
    void cleanup();

    void tipppauseSucht();
    void returnSuchtUeberall();
    void locateSpringtNur();
    void nurBeiReturn();
    void dialogUndSqlFenster();
    void sqlFensterDateien();
    void feldmenue();
    void listeneditor();
};

void TestSuchfenster::init()
{
    f = std::make_unique<HauptfensterFixture>();
    QVERIFY(f->aufbauen());
    f->adresse({{"Anrede", "Herr"}, {"VorName", "Karl"}, {"Name", "Müller"}, {"Ort", "Köln"}});
    f->adresse({{"Anrede", "Frau"}, {"VorName", "Eva"}, {"Name", "Scholz"}, {"Ort", "Hamburg"}});
    f->adresse({{"Anrede", "Herr"}, {"Name", "Schulte"}, {"Ort", "Bonn"}, {"Branche", "Köln-Bonner Bahn"}});
    b().setOptionen(Schnellsuchoptionen{});
    b().TabWechsel(QStringLiteral("*"));
    QCOMPARE(zeilen(), 3);
}

void TestSuchfenster::cleanup()
{
    f.reset();
}

void TestSuchfenster::tipppauseSucht()
{
    tippen(QStringLiteral("köln"));
    // Nothing before the pause ...
    QCOMPARE(zeilen(), 3);
    QVERIFY(b().TimerSuch()->isActive());
    // ... then the select on Suchfeld, inside the entry.
    QTRY_COMPARE_WITH_TIMEOUT(zeilen(), 1, 3000);
    QCOMPARE(suchfelder(), QStringList{"Müller Karl Köln"});
    QCOMPARE(f->fenster->statusText(2), QStringLiteral("Abfrage: köln"));
    QCOMPARE(f->fenster->statusText(3), QStringLiteral("1 Auswahl / 3 ges."));
    QVERIFY(!b().TimerSuch()->isActive());
    // "*" lists every address.
    tippen(QStringLiteral("*"));
    QTRY_COMPARE_WITH_TIMEOUT(zeilen(), 3, 3000);
}

void TestSuchfenster::returnSuchtUeberall()
{
    // RETURN searches every text field of the three tables: Branche holds "Köln" too.
    tippen(QStringLiteral("köln"));
    QTest::keyClick(b().EditSuch(), Qt::Key_Return);
    QCOMPARE(zeilen(), 2);
    QVERIFY(!b().TimerSuch()->isActive());
    QCOMPARE(f->fenster->statusText(1), QStringLiteral("Sätze: *"));
    // The executed statement is in the SQL window.
    QVERIFY(b().form20()->text().contains(QLatin1String("UNION")));
}

void TestSuchfenster::locateSpringtNur()
{
    Schnellsuchoptionen o;
    o.locate = true;
    b().setOptionen(o);
    QVERIFY(b().optionen().nurAmAnfang()); // LOCATE searches at the start only
    tippen(QStringLiteral("schu"));
    QTRY_COMPARE_WITH_TIMEOUT(f->dm->Table_Liste->asString("Suchfeld"), QStringLiteral("Schulte Bonn"), 3000);
    QCOMPARE(zeilen(), 3); // the list stays
    tippen(QStringLiteral("xyz"));
    QTest::keyClick(b().EditSuch(), Qt::Key_Return);
    QCOMPARE(f->dm->Table_Liste->asString("Suchfeld"), QStringLiteral("Schulte Bonn"));
}

void TestSuchfenster::nurBeiReturn()
{
    Schnellsuchoptionen o;
    o.beiTastenanschlag = false;
    b().setOptionen(o);
    tippen(QStringLiteral("köln"));
    QTest::qWait(1200);
    QCOMPARE(zeilen(), 3);
    // RETURN searches Suchfeld only (not Branche).
    QTest::keyClick(b().EditSuch(), Qt::Key_Return);
    QCOMPARE(suchfelder(), QStringList{"Müller Karl Köln"});
}

void TestSuchfenster::dialogUndSqlFenster()
{
    QTest::keyClick(f->fenster.get(), Qt::Key_F, Qt::ControlModifier);
    TForm3 *dialog = b().form3();
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Such-Optionen"));
    QVERIFY(dialog->liste(Dialogsuche::Tabelle::Haupt)->count() > 10);
    dialog->EditSuch()->setEditText(QStringLiteral("bonn"));
    dialog->findChild<QRadioButton *>("rb_Suchen_Ende")->setChecked(true);
    QTest::mouseClick(dialog->BitBtnSuche(), Qt::LeftButton);
    QCOMPARE(suchfelder(), QStringList{"Schulte Bonn"});
    QCOMPARE(f->fenster->statusText(2), QStringLiteral("Abfrage: bonn"));

    // With the SQL window open, "Suchen" only writes the statement.
    QTest::mouseClick(dialog->findChild<QPushButton *>("Button2"), Qt::LeftButton);
    TForm20 *sql = b().form20();
    QVERIFY(sql->isVisible());
    QCOMPARE(dialog->BitBtnSuche()->text(), QStringLiteral("SQL-Text Erzeugen"));
    dialog->EditSuch()->setEditText(QStringLiteral("hamburg"));
    QTest::mouseClick(dialog->BitBtnSuche(), Qt::LeftButton);
    QVERIFY(sql->text().contains(QLatin1String("\"%hamburg\"")));
    QCOMPARE(suchfelder(), QStringList{"Schulte Bonn"});

    // The user edits the statement and runs it.
    sql->setText(QStringLiteral("SELECT H.ID_0, H.Satztyp, H.Filtertyp, H.Suchfeld FROM adr H\nWHERE (H.Ort = \"Hamburg\")"));
    QTest::mouseClick(sql->findChild<QPushButton *>("BitBtnAusfuehren"), Qt::LeftButton);
    QCOMPARE(suchfelder(), QStringList{"Scholz Eva Hamburg"});
    QCOMPARE(f->fenster->statusText(2), QStringLiteral("Abfrage: SQLText"));

    // Closing the dialog hands its text back to the box and closes the SQL window.
    dialog->close();
    QCOMPARE(b().EditSuch()->currentText(), QStringLiteral("hamburg"));
    QVERIFY(!sql->isVisible());
    QCOMPARE(dialog->BitBtnSuche()->text(), QStringLiteral("Suchen"));
}

void TestSuchfenster::sqlFensterDateien()
{
    TForm20 *sql = b().form20();
    sql->setText(QStringLiteral("SELECT H.ID_0, H.Satztyp, H.Filtertyp, H.Suchfeld FROM adr H\nWHERE (H.Name = \"Müller\")"));
    const QString ordner = AktuelleDatenbank().sqlOrdner;
    f->fragen.queueText(ordner + QStringLiteral("Mueller"));
    QVERIFY(sql->Speichern());
    QCOMPARE(f->fragen.asked().last().text, ordner + QStringLiteral("Unbenannt1.sql"));
    QVERIFY(QFile::exists(ordner + QStringLiteral("Mueller.sql")));
    // It is in the menu of stored queries and runs from there.
    QCOMPARE(b().sqlMenue()->actions().size(), 1);
    b().sqlMenue()->actions().first()->trigger();
    QCOMPARE(suchfelder(), QStringList{"Müller Karl Köln"});
    QCOMPARE(f->fenster->statusText(2), QStringLiteral("Abfrage: SQL-Abfrage"));
    sql->setText(QString());
    f->fragen.queueText(ordner + QStringLiteral("Mueller.sql"));
    QVERIFY(sql->Oeffnen());
    QVERIFY(sql->text().contains(QStringLiteral("\"Müller\"")));
}

void TestSuchfenster::feldmenue()
{
    f->dm->Table1->locate("Name", "Schulte");
    f->folgen();
    auto *ort = f->widget<QLineEdit>(1, QStringLiteral("H_Ort"));
    QVERIFY(ort);
    FeldBindung *bindung = nullptr;
    for (FeldBindung *fb : static_cast<Seitenpanel *>(f->fenster->seitenWidget(1))->bindungen()) {
        if (fb->widget() == ort)
            bindung = fb;
    }
    QVERIFY(bindung);
    QMenu *menue = b().EnterForAbfrage(bindung);
    QVERIFY(menue);
    QCOMPARE(menue->actions().first()->text(), QStringLiteral("Suche im Feld \"Ort\" alle Sätze..."));
    QCOMPARE(b().Abfragetext(), QStringLiteral("Bonn"));
    b().QEigenschaftClick(4); // <> "bonn"
    QCOMPARE(suchfelder().size(), 2);
    QCOMPARE(f->fenster->statusText(2), QStringLiteral("Abfrage: MerulSearch"));
    // A selected part: "...welche am ANFANG".
    f->dm->Table1->locate("Name", "Schulte");
    f->folgen();
    ort->setSelection(0, 2);
    b().EnterForAbfrage(bindung);
    b().QEigenschaftClick(2);
    QCOMPARE(suchfelder(), QStringList{"Schulte Bonn"});
    // "Suche überall nach ..." is the full search for the text.
    ort->setText(QStringLiteral("Köln"));
    ort->deselect();
    b().EnterForAbfrage(bindung);
    b().SEigenschaft1Click();
    QCOMPARE(zeilen(), 2);
}

void TestSuchfenster::listeneditor()
{
    f->fragen.queueButton(platform::Button::Yes); // "Alle übertragen?"
    const QString datei = AktuelleDatenbank().listenOrdner + QStringLiteral("Sch.db");
    f->fragen.queueText(datei);
    bool geprueft = false;
    wennModalSichtbar([&](QWidget *modal) {
        auto *editor = qobject_cast<TForm7 *>(modal);
        QVERIFY(editor);
        QVERIFY(editor->windowTitle().startsWith(QStringLiteral("Personen-Listen erstellen - [adr_Listen]")));
        QCOMPARE(editor->links()->model()->rowCount(), 3);
        // The editor's own search fills the left grid; the main list stays.
        const int hauptliste = zeilen(); // unfiltered while the editor is open
        auto *suche = editor->findChild<QLineEdit *>(QStringLiteral("EditSuch"));
        suche->setText(QStringLiteral("sch"));
        QTest::keyClick(suche, Qt::Key_Return);
        QCOMPARE(editor->links()->model()->rowCount(), 2);
        QCOMPARE(zeilen(), hauptliste);
        QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("BitBtnAlleUebernehmen")), Qt::LeftButton);
        QCOMPARE(editor->rechts()->model()->rowCount(), 2);
        QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("BitBtnSpeichern")), Qt::LeftButton);
        QVERIFY(QFile::exists(datei));
        QCOMPARE(editor->gespeicherte()->currentItem()->text(), QStringLiteral("Sch"));
        // A double click on a stored list shows it in the main list and closes the editor.
        emit editor->gespeicherte()->itemDoubleClicked(editor->gespeicherte()->currentItem());
        geprueft = true;
    });
    b().ListenEditor();
    QVERIFY(geprueft);
    QVERIFY(!b().lauf().editorZiel);
    QCOMPARE(suchfelder(), (QStringList{"Scholz Eva Hamburg", "Schulte Bonn"}));
    QCOMPARE(f->fenster->statusText(2), QStringLiteral("Abfrage: Sch"));
    QCOMPARE(b().listenMenue()->actions().size() >= 2, true); // "Favoriten" and "Sch"
}

QTEST_MAIN(TestSuchfenster)
#include "tst_suchfenster.moc"
