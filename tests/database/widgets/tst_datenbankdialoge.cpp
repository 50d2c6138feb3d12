// The database dialogs: new database, "Mitteilung", the two password windows, field hints.
#include "DM1.h"
#include "DataSet.h"
#include "FeldHinweise.h"
#include "M_Operation.h"
#include "SettingsStore.h"
#include "Session.h"
#include "TForm8.h"
#include "TFormDPW.h"
#include "TFormNew.h"
#include "TFormPW.h"
#include "Table.h"
#include "UserInteraction.h"

#include "../../support/ModalHelfer.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using Wahl = TDMBeobachter::Form8Wahl;
Q_DECLARE_METATYPE(TDMBeobachter::Form8Wahl)

namespace {


void tippen(QWidget *dialog, const char *feld, const QString &text)
{
    auto *e = dialog->findChild<QLineEdit *>(QLatin1String(feld));
    e->clear();
    QTest::keyClicks(e, text);
}

QPushButton *knopf(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

// The window a data module talks to: the new-database dialog, as the main window shows it.
class DialogBeobachter : public TDMBeobachter
{
public:
    bool neueDatenbankDialog(QString &wurzel, QString &name) override
    {
        return TFormNew::ausfuehren(nullptr, wurzel, name);
    }
};

} // namespace

class TestDatenbankdialoge : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { OperationStart(QStringLiteral("DialogTest"), false); }
    void init();
    void cleanup();

    void neuVorschau_data();
    void neuVorschau();
    void neuOkBereinigtUndLegtAn();
    void neuBleibtBeiUnzulaessigemPfad();
    void neuUeberDatenmodul();

    void form8Wahl_data();
    void form8Wahl();
    void form8OhneUpdateProgramm();

    void tabellenPasswortOk_data();
    void tabellenPasswortOk();
    void internesPasswortOk_data();
    void internesPasswortOk();
    void ungleichLeertUndBleibt();
    void tabellenPasswortUeberDialog();
    void internesPasswortUeberDialog();

    void feldHinweise();

private:
    QString wurzel() const { return tmp->path() + QStringLiteral("/"); }
    std::unique_ptr<QTemporaryDir> tmp;
    platform::ScriptedInteraction ui;
};

void TestDatenbankdialoge::init()
{
    tmp = std::make_unique<QTemporaryDir>();
    ui.clear();
    platform::setUserInteraction(&ui);
}

void TestDatenbankdialoge::cleanup()
{
    platform::setUserInteraction(nullptr);
    platform::SettingsStore::deleteKey(QStringLiteral("Software\\Velbrin\\Migrano"));
    tmp.reset();
}

void TestDatenbankdialoge::neuVorschau_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("erste");
    QTest::addColumn<QString>("letzte");
    QTest::newRow("Vorgabe") << "neue_adressen" << "neue_adressen.db" << "neue_adressen_bilder";
    QTest::newRow("Leerzeichen") << "Kunden 2024" << "Kunden_2024.db" << "Kunden_2024_bilder";
    QTest::newRow("verbotene Zeichen") << "a/b:c" << "a_b_c.db" << "a_b_c_bilder";
    QTest::newRow("Endung wie bei OK abgeschnitten") << "Verein (2024).db" << "Verein_2024_.db" << "Verein_2024__bilder";
}

void TestDatenbankdialoge::neuVorschau()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, erste);
    QFETCH(QString, letzte);
    TFormNew dialog;
    dialog.setVorgabe(wurzel());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Neue Datenbank erstellen"));
    QCOMPARE(dialog.name(), QStringLiteral("neue_adressen"));
    tippen(&dialog, "EditName", eingabe);
    const QStringList v = dialog.vorschau();
    QCOMPARE(v.size(), 5);
    QCOMPARE(v.first(), erste);
    QCOMPARE(v.last(), letzte);
    QVERIFY(v.at(1).endsWith(QStringLiteral("_unter.db")));
    QVERIFY(dialog.findChild<QLineEdit *>(QStringLiteral("EditPfad"))->isReadOnly());
}

void TestDatenbankdialoge::neuOkBereinigtUndLegtAn()
{
    TFormNew dialog;
    dialog.setVorgabe(wurzel() + QStringLiteral("fehlt/noch"));
    dialog.show();
    tippen(&dialog, "EditName", QStringLiteral("Meine Adressen (alt).db"));
    knopf(&dialog, "BitBtnOk")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.name(), QStringLiteral("Meine_Adressen_alt_"));
    QVERIFY(QDir(wurzel() + QStringLiteral("fehlt/noch/Meine_Adressen_alt_")).exists());
    QVERIFY(ui.asked().isEmpty());

    // "Pfad wählen" takes the chosen folder as the root.
    TFormNew zweiter;
    zweiter.setVorgabe(wurzel());
    ui.queueText(wurzel() + QStringLiteral("anders"));
    QDir().mkpath(wurzel() + QStringLiteral("anders"));
    knopf(&zweiter, "ButtonPfad")->click();
    QCOMPARE(zweiter.wurzel(), wurzel() + QStringLiteral("anders/"));
}

void TestDatenbankdialoge::neuBleibtBeiUnzulaessigemPfad()
{
    QDir().mkpath(wurzel() + QStringLiteral("da"));
    TFormNew dialog;
    dialog.setVorgabe(wurzel());
    dialog.show();
    for (const QString &name : {QStringLiteral("da"), QString()}) {
        tippen(&dialog, "EditName", name);
        knopf(&dialog, "BitBtnOk")->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(ui.messageTexts().last(),
                 QStringLiteral("Pfad: \"") + wurzel() + name + QStringLiteral("/\" ist nicht zulässig!"));
    }
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestDatenbankdialoge::neuUeberDatenmodul()
{
    TDM dm;
    DialogBeobachter fenster;
    dm.setBeobachter(&fenster);
    dm.setAktuelleDatenbank(wurzel() + QStringLiteral("alt/"), QStringLiteral("alt.db"));
    QString gezeigteWurzel;
    wennModalSichtbar([&](QWidget *modal) {
        gezeigteWurzel = modal->findChild<QLineEdit *>(QStringLiteral("EditPfad"))->text();
        tippen(modal, "EditName", QStringLiteral("Verein"));
        knopf(modal, "BitBtnOk")->click();
    });
    QVERIFY2(dm.Neu(), qPrintable(ui.messageTexts().join('\n')));
    QCOMPARE(gezeigteWurzel, wurzel());
    QVERIFY(dm.AlleOpen());
    QCOMPARE(dm.datenbankOrdner(), wurzel() + QStringLiteral("Verein/"));
    QCOMPARE(dm.datenbankDatei(), QStringLiteral("Verein.db"));
    for (const char *datei : {"Verein.db", "Verein_unter.db", "Verein_notizen.db", "Verein_delete.DB"})
        QVERIFY2(QFileInfo::exists(engine::resolveTableFile(wurzel() + QStringLiteral("Verein/"), QLatin1String(datei))),
                 datei);
    dm.TabellenClose();
}

void TestDatenbankdialoge::form8Wahl_data()
{
    QTest::addColumn<QString>("knopfName"); // empty: Escape
    QTest::addColumn<Wahl>("wahl");
    QTest::newRow("Update") << "BitBtnUpdate" << Wahl::Update;
    QTest::newRow("andere öffnen") << "BitBtnOeffnen" << Wahl::AndereOeffnen;
    QTest::newRow("neu") << "BitBtnNeu" << Wahl::Neu;
    QTest::newRow("Abbrechen") << "BitBtnAbbrechen" << Wahl::Abbrechen;
    QTest::newRow("Escape") << "" << Wahl::Abbrechen;
}

void TestDatenbankdialoge::form8Wahl()
{
    QFETCH(QString, knopfName);
    QFETCH(Wahl, wahl);
    // An installed update program (any executable will do: nothing is started here).
    const QString programm = wurzel() + QStringLiteral("Migrano");
    QFile f(programm);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    platform::SettingsStore::writeString(QStringLiteral("Software\\Velbrin\\Migrano"), QString(), programm);

    QString titel;
    QString datei;
    wennModalSichtbar([&](QWidget *modal) {
        titel = modal->windowTitle();
        datei = modal->findChild<QLabel *>(QStringLiteral("LabelDatei"))->text();
        if (knopfName.isEmpty())
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            modal->findChild<QPushButton *>(knopfName)->click();
    });
    QCOMPARE(TForm8::ausfuehren(nullptr, QStringLiteral("/daten/alt.db")), wahl);
    QCOMPARE(titel, QStringLiteral("Mitteilung"));
    QCOMPARE(datei, QStringLiteral("/daten/alt.db"));
    QVERIFY(ui.asked().isEmpty());
}

void TestDatenbankdialoge::form8OhneUpdateProgramm()
{
    TForm8 dialog(QStringLiteral("/daten/alt.db"));
    dialog.show();
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("BitBtnUpdate"))->toolTip().isEmpty());
    knopf(&dialog, "BitBtnUpdate")->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(ui.messageTexts(), QStringList{UpdateProgrammFehltText(QStringLiteral("/daten/alt.db"))});
    knopf(&dialog, "BitBtnNeu")->click();
    QCOMPARE(dialog.wahl(), Wahl::Neu);
    QVERIFY(!dialog.isVisible());
}

namespace {
void okRegelDaten()
{
    QTest::addColumn<bool>("setzen");
    QTest::addColumn<QString>("passwort");
    QTest::addColumn<QString>("wiederholung");
    QTest::addColumn<bool>("pw");  // TFormPW
    QTest::addColumn<bool>("dpw"); // TFormDPW
    QTest::newRow("setzen, leer") << true << "" << "" << false << false;
    QTest::newRow("setzen, eines leer") << true << "abc" << "" << false << false;
    QTest::newRow("setzen, ungleich lang") << true << "abc" << "abcd" << false << false;
    QTest::newRow("setzen, gleich lang") << true << "abc" << "abd" << true << true;
    QTest::newRow("löschen, leer") << false << "" << "" << true << false;
    QTest::newRow("löschen, ungleich lang") << false << "ab" << "abc" << true << false;
    QTest::newRow("löschen, gleich lang") << false << "abc" << "abc" << true << true;
}

void okRegelPruefen(PasswortFormular &dialog, bool erwartet)
{
    QFETCH(bool, setzen);
    QFETCH(QString, passwort);
    QFETCH(QString, wiederholung);
    dialog.findChild<QRadioButton *>(setzen ? QStringLiteral("RadioSetzen") : QStringLiteral("RadioLoeschen"))->click();
    tippen(&dialog, "EditPasswort", passwort);
    tippen(&dialog, "EditWiederholung", wiederholung);
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("BitBtnOk"))->isEnabled(), erwartet);
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("EditPasswort"))->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("EditPasswort"))->maxLength(), 15);
}
} // namespace

void TestDatenbankdialoge::tabellenPasswortOk_data() { okRegelDaten(); }

void TestDatenbankdialoge::tabellenPasswortOk()
{
    QFETCH(bool, pw);
    TFormPW dialog(QStringLiteral("adressen.db"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Tabellen-Passwort"));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("LabelTabelle"))->text().contains(QStringLiteral("adressen.db")));
    okRegelPruefen(dialog, pw);
}

void TestDatenbankdialoge::internesPasswortOk_data() { okRegelDaten(); }

void TestDatenbankdialoge::internesPasswortOk()
{
    QFETCH(bool, dpw);
    TFormDPW dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Datensatz Passwort"));
    okRegelPruefen(dialog, dpw);
}

void TestDatenbankdialoge::ungleichLeertUndBleibt()
{
    TFormPW pw(QStringLiteral("adr.db"));
    TFormDPW dpw;
    for (PasswortFormular *dialog : {static_cast<PasswortFormular *>(&pw), static_cast<PasswortFormular *>(&dpw)}) {
        ui.clear();
        dialog->show();
        tippen(dialog, "EditPasswort", QStringLiteral("Abc"));
        tippen(dialog, "EditWiederholung", QStringLiteral("abc"));
        knopf(dialog, "BitBtnOk")->click();
        QVERIFY(dialog->isVisible());
        QCOMPARE(ui.messageTexts(), QStringList{PasswoerterUngleichText()});
        QCOMPARE(dialog->eingabe().passwort, QString());
        QCOMPARE(dialog->eingabe().wiederholung, QString());
        dialog->close();
    }
}

void TestDatenbankdialoge::tabellenPasswortUeberDialog()
{
    TDM dm;
    QVERIFY(dm.Neu(wurzel(), QStringLiteral("adr")));
    const QString pfad = dm.datenbankOrdner() + dm.datenbankDatei();
    wennModalSichtbar([](QWidget *modal) {
        tippen(modal, "EditPasswort", QStringLiteral("geheim"));
        tippen(modal, "EditWiederholung", QStringLiteral("geheim"));
        knopf(modal, "BitBtnOk")->click();
    });
    QVERIFY(TFormPW::ausfuehren(dm, nullptr));
    QVERIFY(engine::Table(pfad).hasPassword());
    QVERIFY(dm.AlleOpen());
    QCOMPARE(ui.messageTexts(), QStringList({ExklusivZugriffText(), PasswortGesetztText()}));

    wennModalSichtbar([](QWidget *modal) {
        modal->findChild<QRadioButton *>(QStringLiteral("RadioLoeschen"))->click();
        knopf(modal, "BitBtnOk")->click();
    });
    QVERIFY(TFormPW::ausfuehren(dm, nullptr));
    QVERIFY(!engine::Table(pfad).hasPassword());
    engine::Session::instance().removePassword(QStringLiteral("geheim"));
    dm.TabellenClose();
}

void TestDatenbankdialoge::internesPasswortUeberDialog()
{
    TDM dm;
    QVERIFY(dm.Neu(wurzel(), QStringLiteral("adr")));
    auto setzen = [](const QString &neu) {
        wennModalSichtbar([neu](QWidget *modal) {
            tippen(modal, "EditPasswort", neu);
            tippen(modal, "EditWiederholung", neu);
            knopf(modal, "BitBtnOk")->click();
        });
    };
    setzen(QStringLiteral("erstes"));
    QVERIFY(TFormDPW::ausfuehren(dm, nullptr));
    QCOMPARE(dm.internesPasswort(), QStringLiteral("erstes"));

    // A set password is asked for first; a wrong one stops before the window.
    ui.clear();
    ui.queueText(QStringLiteral("falsch"));
    QVERIFY(!TFormDPW::ausfuehren(dm, nullptr));
    QCOMPARE(ui.asked().first().title, QStringLiteral("Internes Passwort ändern"));
    QCOMPARE(ui.asked().first().text, QStringLiteral("Geben Sie Ihr bisheriges Passwort ein!"));
    QCOMPARE(ui.messageTexts(), QStringList{QStringLiteral("Passwort nicht akzeptiert!")});
    QCOMPARE(dm.internesPasswort(), QStringLiteral("erstes"));

    ui.clear();
    ui.queueText(QStringLiteral("erstes"));
    setzen(QStringLiteral("zweites"));
    QVERIFY(TFormDPW::ausfuehren(dm, nullptr));
    QCOMPARE(dm.internesPasswort(), QStringLiteral("zweites"));
    QCOMPARE(ui.messageTexts().last(), PasswortGesetztText());
    dm.TabellenClose();
}

void TestDatenbankdialoge::feldHinweise()
{
    TDM dm;
    QVERIFY(dm.Neu(wurzel(), QStringLiteral("adr")));
    QWidget form;
    auto *name = new QLineEdit(&form);
    DatenfeldZuordnen(name, dm.Table1.get(), QStringLiteral("Name"));
    auto *eigen = new QLineEdit(&form);
    eigen->setToolTip(QStringLiteral("eigener Hinweis"));
    eigen->setProperty("tag", kEigenerHinweisTag);
    DatenfeldZuordnen(eigen, dm.Table1.get(), QStringLiteral("Ort"));
    auto *memo = new QPlainTextEdit(&form);
    DatenfeldZuordnen(memo, dm.TableN.get(), QStringLiteral("Notizen"));
    engine::DataSet zu;
    auto *geschlossen = new QLineEdit(&form);
    DatenfeldZuordnen(geschlossen, &zu, QStringLiteral("Name"));
    auto *frei = new QLineEdit(&form);

    QCOMPARE(FeldHinweise(&form), 2);
    QCOMPARE(name->toolTip(), QStringLiteral("Name (80)"));
    QCOMPARE(name->maxLength(), 80);
    QCOMPARE(eigen->toolTip(), QStringLiteral("eigener Hinweis"));
    QCOMPARE(memo->toolTip(), QStringLiteral("Notizen (1)"));
    QVERIFY(geschlossen->toolTip().isEmpty());
    QVERIFY(frei->toolTip().isEmpty());
    dm.TabellenClose();
}

QTEST_MAIN(TestDatenbankdialoge)
#include "tst_datenbankdialoge.moc"
