// The program TandrelPro: its switches run without anybody watching and say through the
// exit code whether they succeeded; a kill during copy back never leaves a mixed database;
// the main window worked with mouse and keyboard.
#include "Adressbestand.h"
#include "FtpTestserver.h"

#include "Befehlszeile.h"
#include "FTPAbgleich.h"
#include "FTPEinstellungen.h"
#include "SyncProtokoll.h"
#include "Synchronisation.h"
#include "TForm1.h"
#include "TandrelProEinstellungen.h"

#include <DesktopLink.h>
#include <M_Operation.h>
#include <SettingsStore.h>
#include <UserInteraction.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Lauf {
    int status = -1;
    QString aus;
    QString fehler;
};

Lauf tandrelPro(const QStringList &argumente)
{
    QProcess p;
    p.start(QStringLiteral(TANDRELPRO), argumente);
    Lauf l;
    if (!p.waitForFinished(120000))
        return l;
    l.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    l.aus = QString::fromLocal8Bit(p.readAllStandardOutput());
    l.fehler = QString::fromLocal8Bit(p.readAllStandardError());
    return l;
}

QMap<QString, Inhalt> tabellen(const QString &ordner)
{
    QMap<QString, Inhalt> alle;
    for (const QString &t : {QStringLiteral("adr.db"), QStringLiteral("adr_unter.db"), QStringLiteral("adr_notizen.db"),
                             QStringLiteral("adr_delete.DB")})
        alle.insert(t, tabelleLesen(engine::resolveTableFile(ordner, t)));
    return alle;
}

} // namespace

class TestTandrelPro : public QObject
{
    Q_OBJECT
    platform::ScriptedInteraction ui;
    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<Adressbestand> db1;
    std::unique_ptr<Adressbestand> db2;
    QString a, b;

private slots:
    void initTestCase() { OperationStart(QStringLiteral("TandrelPro"), false); }

    // Two copies of one database, each changed since.
    void init()
    {
        ui.clear();
        platform::setUserInteraction(&ui);
        tmp = std::make_unique<QTemporaryDir>();
        platform::setNow(um(8));
        db1 = std::make_unique<Adressbestand>(tmp->path() + QStringLiteral("/laptop"));
        db2 = std::make_unique<Adressbestand>(tmp->path() + QStringLiteral("/buero"));
        a = db1->adresse({{"Anrede", "Frau"}, {"VorName", "Anna"}, {"Name", "Bode"}, {"Ort", "Köln"}});
        b = db1->adresse({{"Anrede", "Herr"}, {"VorName", "Karl"}, {"Name", "Brandt"}, {"Ort", "Kiel"}});
        db1->unter(b, 3, {{"Bezeichnung", "Ferienhaus"}});
        db1->unter(b, 11, {{"Bezeichnung", "Vorlieben"}, {"Notizen", "Tee"}});
        db1->kopierenNach(*db2);
        platform::setNow(um(9));
        db1->adresse({{"VorName", "Fritz"}, {"Name", "Feld"}});
        platform::setNow(um(10));
        db2->aendern(a, {{"Ort", "Berlin"}});
        platform::resetClock();
        ui.clear();
    }

    void cleanup()
    {
        db1.reset();
        db2.reset();
        tmp.reset();
        platform::setUserInteraction(nullptr);
    }

    void befehlszeile_data()
    {
        QTest::addColumn<QStringList>("schalter");
        QTest::addColumn<bool>("zweitePfadFehlt");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("ausgabe");
        QTest::newRow("two-way run with copy back") << QStringList{"/3", "/Z"} << false << 0
                                                    << "SYNCHRONISATION - Tabelle 1 auf Tabelle 2";
        QTest::newRow("lower-case switches, sub-records, deletions") << QStringList{"/d", "/u", "/3", "/z"} << false << 0
                                                                     << "Tabelle 2 zurückkopiert";
        QTest::newRow("missing second database") << QStringList{"/3", "/Z"} << true << 1
                                                 << "Für die Synchronisation müssen beide Tabellen geöffnet sein";
    }

    void befehlszeile()
    {
        QFETCH(QStringList, schalter);
        QFETCH(bool, zweitePfadFehlt);
        QFETCH(int, status);
        QFETCH(QString, ausgabe);
        const Inhalt vorher = db1->haupt();
        const QString zweite = zweitePfadFehlt ? tmp->path() + QStringLiteral("/fehlt/adr.db") : db2->pfad();
        const Lauf l = tandrelPro(QStringList{db1->pfad(), zweite} + schalter);
        QVERIFY2(l.status == status, qPrintable(l.aus + l.fehler));
        QVERIFY2((l.aus + l.fehler).contains(ausgabe), qPrintable(l.aus + l.fehler));
        if (status == 0) {
            QCOMPARE(db1->haupt(), db2->haupt());
            QCOMPARE(db1->untersaetze(), db2->untersaetze());
            QCOMPARE(db1->notizen(), db2->notizen());
            QCOMPARE(db1->haupt().value(a).value("Ort").toString(), QStringLiteral("Berlin"));
            QVERIFY2(!l.fehler.contains(QStringLiteral("FEHLER")), qPrintable(l.fehler)); // Qt may still say things there
        } else {
            QVERIFY(l.fehler.contains(QStringLiteral("nicht gefunden")));
            QCOMPARE(db1->haupt(), vorher);
        }
    }

    // "/S" hands side 1 to the address manager at the end.
    void adressprogrammDanach()
    {
        const QString empfangen = tmp->path() + QStringLiteral("/argumente.txt");
        const QString programm = tmp->path() + QStringLiteral("/Adressprogramm");
        QFile skript(programm);
        QVERIFY(skript.open(QIODevice::WriteOnly));
        skript.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + empfangen.toUtf8() + "'\n");
        skript.close();
        skript.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        platform::SettingsStore::writeString(QStringLiteral("Software\\Velbrin\\Merulin"), QString(), programm);
        const Lauf l = tandrelPro({db1->pfad(), db2->pfad(), QStringLiteral("/3"), QStringLiteral("/Z"), QStringLiteral("/S")});
        platform::SettingsStore::deleteValue(QStringLiteral("Software\\Velbrin\\Merulin"), QString());
        QVERIFY2(l.status == 0, qPrintable(l.aus + l.fehler));
        const auto argumente = [&] {
            QFile datei(empfangen);
            return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()).split('\n', Qt::SkipEmptyParts)
                                                   : QStringList();
        };
        QTRY_COMPARE(argumente(), QStringList{db1->pfad()});
        QCOMPARE(db1->haupt(), db2->haupt());
    }

    // Copy back of side 1 runs in eight steps (four copies, then four replacements); the
    // program is killed before each. Whoever opens the database next finds it whole.
    void abbruchBeimZurueckkopieren_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<bool>("neu");
        for (int i = 1; i <= 8; ++i)
            QTest::addRow("killed at step %d", i) << i << (i > 4);
    }

    void abbruchBeimZurueckkopieren()
    {
        QFETCH(int, schritt);
        QFETCH(bool, neu);
        const QMap<QString, Inhalt> alt = tabellen(db1->ordner);
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("TANDRELPRO_SCHRITTPAUSE_MS"), QStringLiteral("300"));
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral(TANDRELPRO), {db1->pfad(), db2->pfad(), QStringLiteral("/3"), QStringLiteral("/Z")});
        int gesehen = 0;
        QString ausgabe;
        while (gesehen < schritt && p.waitForReadyRead(30000)) {
            while (p.canReadLine()) {
                const QString zeile = QString::fromLocal8Bit(p.readLine());
                ausgabe += zeile;
                if (zeile.startsWith(QStringLiteral("Zurückkopieren : ")) && ++gesehen == schritt)
                    break;
            }
        }
        if (gesehen != schritt)
            p.waitForFinished(30000);
        QVERIFY2(gesehen == schritt, qPrintable(QStringLiteral("Exit %1: ").arg(p.exitCode()) + ausgabe + QString::fromLocal8Bit(p.readAllStandardOutput()) + QString::fromLocal8Bit(p.readAllStandardError())));
        p.kill();
        QVERIFY(p.waitForFinished(10000));
        const QMap<QString, Inhalt> arbeit = tabellen(ArbeitsOrdner(1));
        QVERIFY(arbeit != alt);

        // the address manager opens it
        QVERIFY(db1->mitDm([](TDM &) { return true; }));
        QCOMPARE(tabellen(db1->ordner), neu ? arbeit : alt);
        QVERIFY(QDir(db1->ordner).entryList({QStringLiteral(".*.neu"), QStringLiteral(".*.ersetzen")},
                                            QDir::Files | QDir::Hidden)
                    .isEmpty());
    }

    // "/FTP" as the desktop entry starts it: download, two-way run, upload, end by itself.
    void ftpLauf()
    {
        const QString wurzel = tmp->path() + QStringLiteral("/server");
        QDir().mkpath(wurzel + QStringLiteral("/adr"));
        Adressbestand server(wurzel, QStringLiteral("adr"), true);
        db2->kopierenNach(server);
        FtpTestserver ftpServer(wurzel);
        QVERIFY(ftpServer.port > 0);
        FTPEinstellungen e;
        e.host = QStringLiteral("127.0.0.1");
        e.port = QString::number(ftpServer.port);
        e.benutzer = QStringLiteral("anna");
        e.passwort = QStringLiteral("geheim!");
        e.passiv = true;
        e.pfadRemote = QStringLiteral("/adr");
        QVERIFY(FTPEinstellungenSpeichern(FTPSynchroDatei(db1->ordner), QStringLiteral("adr.db"), e));

        const Lauf l = tandrelPro({db1->pfad(), QStringLiteral("/FTP")});
        QVERIFY2(l.status == 0, qPrintable(l.aus + l.fehler));
        QVERIFY(l.aus.contains(QStringLiteral("UPLOAD - BEENDET")));
        QVERIFY(!l.aus.contains(QStringLiteral("geheim!")));
        QCOMPARE(server.haupt(), db1->haupt());
        QCOMPARE(db1->haupt().value(a).value("Ort").toString(), QStringLiteral("Berlin"));
    }

    void fensterBedienen()
    {
        SyncProtokoll log;
        Synchronisation sync(log);
        FTPAbgleich ftp(sync);
        TForm1 fenster(sync, ftp, BefehlszeileLesen({db1->pfad(), db2->pfad()}));
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        fenster.Start();
        QVERIFY(sync.seite(1).istOffen() && sync.seite(2).istOffen());
        QCOMPARE(fenster.gitter(1)->model()->rowCount(), 3);
        QCOMPARE(fenster.gitter(2)->model()->rowCount(), 2);

        // typing into the search narrows side 1
        auto *suche = fenster.findChild<QLineEdit *>(QStringLiteral("EditSuche1"));
        suche->setFocus();
        QTest::keyClicks(suche, QStringLiteral("bod"));
        QCOMPARE(fenster.gitter(1)->model()->rowCount(), 1);
        // a click on it finds the same record on side 2
        QTableView *links = fenster.gitter(1);
        QTest::mouseClick(links->viewport(), Qt::LeftButton, {}, links->visualRect(links->model()->index(0, 0)).center());
        QCOMPARE(sync.aktuelleId(2), a);
        suche->clear();
        QCOMPARE(fenster.gitter(1)->model()->rowCount(), 3);

        QTest::mouseClick(fenster.knopf(QStringLiteral("BitBtnA33")), Qt::LeftButton);
        QCOMPARE(fenster.gitter(2)->model()->rowCount(), 3);
        QVERIFY(ui.asked().isEmpty());
        QTest::mouseClick(fenster.knopf(QStringLiteral("BitBtnZureuckkopieren")), Qt::LeftButton);
        QCOMPARE(ui.messageTexts(), QStringList{"Dateien wurden zurückkopiert!"});
        QCOMPARE(db1->haupt(), db2->haupt());

        // the Delete key in a grid asks, deletes and logs the deletion
        ui.clear();
        ui.queueButton(platform::Button::Yes);
        QTableView *rechts = fenster.gitter(2);
        rechts->setFocus();
        rechts->selectRow(0);
        rechts->setCurrentIndex(rechts->model()->index(0, 0));
        const QString weg = rechts->model()->index(0, 0).data().toString();
        QTest::keyClick(rechts, Qt::Key_Delete);
        QCOMPARE(ui.asked().size(), 1);
        QVERIFY(ui.asked().first().text.startsWith(QStringLiteral("Datensatz \"")));
        QCOMPARE(rechts->model()->rowCount(), 2);
        QVERIFY(sync.seite(2).loesch->locate(QStringLiteral("ID_0"), weg));
        QVERIFY(sync.seite(2).geaendert);

        // Escape stops what runs; with one side closed only copy back and clean-up remain
        QTest::keyClick(&fenster, Qt::Key_Escape);
        QVERIFY(sync.stopAngefordert());
        sync.Schliessen(2);
        QVERIFY(!fenster.knopf(QStringLiteral("BitBtnA33"))->isEnabled());
        QVERIFY(fenster.knopf(QStringLiteral("BitBtnZureuckkopieren"))->isEnabled());

        // the FTP form: its settings belong to database 1; the desktop entry starts "/FTP" on it
        ui.clear();
        fenster.ftpFormular()->zeigen();
        QVERIFY(fenster.ftpFormular()->isVisible());
        QTest::mouseClick(fenster.ftpFormular()->knopf(QStringLiteral("ButtonVerknuepfung")), Qt::LeftButton);
        const QString eintrag = SpezialOrdner(QStringLiteral("DE1"), 0) + QStringLiteral("FTP-Synchronisation adr.db.desktop");
        const auto link = platform::readDesktopLink(eintrag);
        QVERIFY2(link.has_value(), qPrintable(eintrag));
        QCOMPARE(link->arguments, (QStringList{db1->pfad(), QStringLiteral("/FTP")}));
        fenster.close();
    }
};

QTEST_MAIN(TestTandrelPro)
#include "tst_tandrelpro.moc"
