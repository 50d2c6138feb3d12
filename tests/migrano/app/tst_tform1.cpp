// The window of the update program, used with the keyboard.
#include "Altdatenbank.h"
#include "TForm1.h"

#include <DataSet.h>
#include <M_Operation.h>
#include <Session.h>
#include <UserInteraction.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TstTForm1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void steuerelementeBeimStart();
    void startargumentUndEnterImPasswortfeld();
    void escHaeltDieUmwandlungAn();
    void enterAufEinemKnopfDruecktIhn();

private:
    std::unique_ptr<TForm1> geoeffnet();

    QTemporaryDir m_wurzel;
    QString m_alt;
    platform::ScriptedInteraction m_antworten;
    std::unique_ptr<TForm1> m_fenster;
};

void TstTForm1::initTestCase()
{
    OperationStart(QStringLiteral("Migrano"), false);
    platform::setUserInteraction(&m_antworten);
}

void TstTForm1::init()
{
    static int lauf = 0;
    const QString ordner = m_wurzel.path() + QStringLiteral("/lauf%1").arg(++lauf);
    QDir().mkpath(ordner);
    QVERIFY(testdaten::AltdatenbankSchreiben(ordner, &m_alt));
    m_antworten.clear();
    engine::Session::instance().removeAllPasswords();
}

// The window shown with the old database as first argument, the target below the temp folder.
std::unique_ptr<TForm1> TstTForm1::geoeffnet()
{
    auto fenster = std::make_unique<TForm1>();
    fenster->update().setZielOrdner(QFileInfo(m_alt).absolutePath() + QStringLiteral("/neu/"));
    fenster->update().gleicheNamenNachfragen = false;
    fenster->startArgumentSetzen(m_alt);
    fenster->show();
    if (!QTest::qWaitForWindowExposed(fenster.get()))
        return nullptr;
    TForm1 *f = fenster.get();
    if (!QTest::qWaitFor([f] { return f->ButtonStart->isEnabled(); }))
        return nullptr;
    return fenster;
}

void TstTForm1::steuerelementeBeimStart()
{
    TForm1 f;
    QCOMPARE(f.windowTitle(), QStringLiteral("Datenbankupdate - Merulin(Pro)"));
    QCOMPARE(f.ComboBox1->count(), 1);
    QCOMPARE(f.ComboBox1->currentText(), QStringLiteral("Update Merulin V2006 auf Merulin(Pro) V2007.04 oder höher"));
    QVERIFY(!f.Panel1->isHidden());
    QVERIFY(f.RadioButton1->isChecked());
    QVERIFY(f.CheckBox1->isChecked());
    QCOMPARE(f.CheckBox1->text(), QStringLiteral("updaten"));
    QCOMPARE(f.EditPW->echoMode(), QLineEdit::Password);
    QCOMPARE(f.ButtonStart->text(), QStringLiteral("&UPDATE"));
    QCOMPARE(f.ButtonBeenden->text(), QStringLiteral("&Beenden und Merulin(Pro)  starten"));
    QCOMPARE(f.ButtonSchliessen->text(), QStringLiteral("&Schließen"));
    QCOMPARE(f.ButtonOeffnen->text(), QStringLiteral("Datenbank Öffnen zum Update"));
    QVERIFY(!f.ButtonStart->isEnabled());
    QVERIFY(!f.ButtonBeenden->isEnabled());
    QCOMPARE(f.LabelStatus->text(), QStringLiteral("StandBy"));
}

void TstTForm1::startargumentUndEnterImPasswortfeld()
{
    auto f = geoeffnet();
    QVERIFY(f);
    QCOMPARE(f->LabelAltName->text(), QStringLiteral("alt.db"));
    QCOMPARE(f->LabelNeuOrdner->text(), QFileInfo(m_alt).absolutePath() + QStringLiteral("/neu/"));
    QCOMPARE(f->ListBox1->count(), 2);

    QTest::keyClick(f->RadioButton3, Qt::Key_Space); // the third choice for contact notes
    f->EditPW->setFocus();
    QTest::keyClicks(f->EditPW, QStringLiteral("Neu9"));
    QTest::keyClick(f->EditPW, Qt::Key_Return);
    QCOMPARE(f->update().zustand(), Versionsupdate::Zustand::Fertig);
    QCOMPARE(f->LabelStatus->text(), QStringLiteral("Fertig!"));
    QCOMPARE(f->LabelSatzlaenge->text(), QStringLiteral("Datensatzlänge: 4167"));
    QCOMPARE(f->ProgressBar1->value(), f->ProgressBar1->maximum());
    QVERIFY(f->ButtonBeenden->isEnabled());
    QVERIFY(!f->ButtonStart->isEnabled()); // repeated by opening the old database again

    // The choices reached the conversion: password and the contact notes at the company.
    QVERIFY(m_antworten.messageTexts().contains(QStringLiteral("Datenbank-Passwort neu gesetzt!")));
    engine::Session::instance().addPassword(QStringLiteral("Neu9"));
    engine::DataSet notizen(f->update().zielOrdner(), QStringLiteral("alt_notizen.db"));
    notizen.open();
    QVERIFY(notizen.locate(QStringLiteral("Bezeichnung"), QStringLiteral("Schmidt Hans")));
}

void TstTForm1::escHaeltDieUmwandlungAn()
{
    auto f = geoeffnet();
    QVERIFY(f);
    // Esc arrives while the first record is handled.
    TForm1 *fenster = f.get();
    QTimer::singleShot(0, fenster, [fenster] { QTest::keyClick(fenster->EditPW, Qt::Key_Escape); });
    QTest::mouseClick(f->ButtonStart, Qt::LeftButton);
    QCOMPARE(f->update().zustand(), Versionsupdate::Zustand::Abgebrochen);
    QVERIFY(!f->ButtonBeenden->isEnabled());
    QVERIFY(f->ButtonStart->isEnabled()); // it may run again
}

void TstTForm1::enterAufEinemKnopfDruecktIhn()
{
    auto f = geoeffnet();
    QVERIFY(f);
    f->ButtonSchliessen->setFocus();
    QTest::keyClick(f->ButtonSchliessen, Qt::Key_Return);
    QVERIFY(!f->isVisible());
    QCOMPARE(f->update().zustand(), Versionsupdate::Zustand::Gewaehlt);
}

QTEST_MAIN(TstTForm1)
#include "tst_tform1.moc"
