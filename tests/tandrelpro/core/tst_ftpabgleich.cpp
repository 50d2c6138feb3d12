// The unattended FTP run ("/FTP") against a local FTP server the test starts itself.
#include "Adressbestand.h"
#include "FtpTestserver.h"

#include "Befehlszeile.h"
#include "FTPAbgleich.h"
#include "FTPEinstellungen.h"
#include "FTPSperre.h"
#include "SyncProtokoll.h"
#include "Synchronisation.h"
#include "Synchronisationslauf.h"
#include "TandrelProEinstellungen.h"

#include <M_Operation.h>
#include <UserInteraction.h>

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QMap<QString, QByteArray> pruefsummen(const QString &ordner)
{
    QMap<QString, QByteArray> summen;
    for (const QFileInfo &f : QDir(ordner).entryInfoList({QStringLiteral("*.db")}, QDir::Files)) {
        QFile datei(f.filePath());
        datei.open(QIODevice::ReadOnly);
        summen.insert(f.fileName(), QCryptographicHash::hash(datei.readAll(), QCryptographicHash::Sha256));
    }
    return summen;
}

void dateiSchreiben(const QString &pfad, const QByteArray &inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

} // namespace

class TestFtpAbgleich : public QObject
{
    Q_OBJECT
    platform::ScriptedInteraction ui;
    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<Adressbestand> db1;
    std::unique_ptr<Adressbestand> server; // the database as it lies on the server
    std::unique_ptr<FtpTestserver> ftpServer;
    QStringList protokoll;
    QString a;
    QString zertifikat, schluessel;

    QString serverWurzel() const { return tmp->path() + QStringLiteral("/server"); }

    void serverStarten(const QStringList &zusatz = {})
    {
        ftpServer = std::make_unique<FtpTestserver>(serverWurzel(), zusatz);
        QVERIFY(ftpServer->port > 0);
    }

    void einstellen(const std::function<void(FTPEinstellungen &)> &aendern = {})
    {
        FTPEinstellungen e;
        e.host = QStringLiteral("127.0.0.1");
        e.port = QString::number(ftpServer->port);
        e.benutzer = QStringLiteral("anna");
        e.passwort = QStringLiteral("geheim!");
        e.passiv = true;
        e.pfadRemote = QStringLiteral("/adr");
        if (aendern)
            aendern(e);
        QVERIFY(FTPEinstellungenSpeichern(FTPSynchroDatei(db1->ordner), QStringLiteral("adr.db"), e));
    }

    bool ftpLauf(const std::function<void(Synchronisation &, FTPAbgleich &)> &waehrend = {})
    {
        SyncProtokoll log;
        Synchronisation sync(log);
        FTPAbgleich ftp(sync);
        Synchronisationslauf lauf(sync);
        lauf.ftpStart = [&] { return ftp.FTPStart(); };
        if (waehrend)
            waehrend(sync, ftp);
        const bool ok = lauf.ausfuehren(BefehlszeileLesen({db1->pfad(), QStringLiteral("/FTP")}));
        protokoll = log.zeilen();
        return ok;
    }

    bool protokollEnthaelt(const QString &text) const { return protokoll.join('\n').contains(text); }

    bool serverSperre() const
    {
        return QFileInfo::exists(server->ordner + QStringLiteral("adr.lck.d"))
            || QFileInfo::exists(server->ordner + QStringLiteral("adr.lck"));
    }

private slots:
    void initTestCase()
    {
        OperationStart(QStringLiteral("TandrelPro"), false);
        // A self-signed certificate for 127.0.0.1: the client trusts it only when told to.
        zertifikat = QDir::currentPath() + QStringLiteral("/ftps_zertifikat.pem");
        schluessel = QDir::currentPath() + QStringLiteral("/ftps_schluessel.pem");
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                       "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", schluessel, "-out", zertifikat});
        QVERIFY(openssl.waitForFinished(60000));
        QCOMPARE(openssl.exitCode(), 0);
    }

    void init()
    {
        ui.clear();
        platform::setUserInteraction(&ui);
        tmp = std::make_unique<QTemporaryDir>();
        platform::setNow(um(8));
        db1 = std::make_unique<Adressbestand>(tmp->path() + QStringLiteral("/lokal"));
        a = db1->adresse({{"Anrede", "Frau"}, {"VorName", "Anna"}, {"Name", "Bode"}, {"Ort", "Köln"}});
        const QString b = db1->adresse({{"Anrede", "Herr"}, {"VorName", "Karl"}, {"Name", "Brandt"}});
        db1->unter(b, 3, {{"Bezeichnung", "Ferienhaus"}});
        db1->unter(b, 11, {{"Bezeichnung", "Vorlieben"}, {"Notizen", "Tee"}});
        QDir().mkpath(serverWurzel() + QStringLiteral("/adr"));
        server = std::make_unique<Adressbestand>(serverWurzel(), QStringLiteral("adr"), true);
        ui.clear();
    }

    void cleanup()
    {
        ftpServer.reset();
        server.reset();
        db1.reset();
        tmp.reset();
        platform::setUserInteraction(nullptr);
        platform::resetClock();
    }

    // The first run finds no copy on the server and puts database 1 there; the next runs
    // bring both into line.
    void erstuploadUndAbgleich()
    {
        const QString weg = db1->adresse({{"Name", "Weg"}});
        QVERIFY(db1->loeschen(weg));
        serverStarten();
        einstellen();
        platform::setNow(um(9));
        QVERIFY2(ftpLauf(), qPrintable(protokoll.join('\n')));
        QVERIFY(protokollEnthaelt(QStringLiteral("Einzelne Dateien von Vorgang: \"adr.db\" auf FTP-Server nicht vorhanden")));
        QCOMPARE(server->haupt(), db1->haupt());
        QCOMPARE(server->untersaetze(), db1->untersaetze());
        QCOMPARE(server->notizen(), db1->notizen());
        QVERIFY(server->loeschungen().contains(weg));
        QVERIFY(!serverSperre());
        QVERIFY(QDir(server->ordner).entryList({QStringLiteral("*.hochladen")}, QDir::Files).isEmpty());

        platform::setNow(um(10));
        QVERIFY(server->aendern(a, {{"Ort", "Berlin"}})); // another user's upload
        const QString f = db1->adresse({{"VorName", "Fritz"}, {"Name", "Feld"}});
        platform::setNow(um(11));
        ui.clear();
        QVERIFY2(ftpLauf(), qPrintable(protokoll.join('\n')));
        QVERIFY(protokollEnthaelt(QStringLiteral("DOWNLOAD - BEENDET")));
        QVERIFY(protokollEnthaelt(QStringLiteral("UPLOAD - BEENDET")));
        QCOMPARE(db1->haupt(), server->haupt());
        QCOMPARE(db1->haupt().value(a).value("Ort").toString(), QStringLiteral("Berlin"));
        QVERIFY(server->haupt().contains(f));
        QCOMPARE(server->loeschungen(), db1->loeschungen());
        QVERIFY(!serverSperre());
        // each table once on the server, whatever the case of its name
        QCOMPARE(QDir(server->ordner).entryList(QDir::Files).size(), 4);

        // the password is neither logged nor stored readable
        QVERIFY(protokollEnthaelt(QStringLiteral("Befehl   : PASS ****")));
        QVERIFY(!protokollEnthaelt(QStringLiteral("geheim!")));
        for (const QString &datei : {QStringLiteral("FTPprotokoll.txt"), QStringLiteral("FTPSynchro.ini")}) {
            QFile f(db1->ordner + datei);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(datei));
            QVERIFY(!f.readAll().contains("geheim!"));
        }
        QCOMPARE(FTPEinstellungenLaden(FTPSynchroDatei(db1->ordner), "adr.db").passwort, QStringLiteral("geheim!"));
        QVERIFY(ui.asked().isEmpty());
    }

    void anmeldungAbgelehnt()
    {
        serverStarten();
        einstellen([](FTPEinstellungen &e) { e.passwort = QStringLiteral("falsch"); });
        const Inhalt vorher = db1->haupt();
        QVERIFY(!ftpLauf());
        QVERIFY(protokollEnthaelt(QStringLiteral("Anmeldung am FTP-Server abgelehnt")));
        QVERIFY(QDir(server->ordner).entryList(QDir::Files).isEmpty());
        QCOMPARE(db1->haupt(), vorher);
        QVERIFY(ui.asked().isEmpty());
    }

    void fremdeSperre_data()
    {
        QTest::addColumn<bool>("ordner"); // this program's lock folder, or an older program's file
        QTest::addColumn<int>("minuten");
        QTest::addColumn<bool>("uebernommen");
        QTest::newRow("lock 10 minutes old") << true << 10 << false;
        QTest::newRow("lock 16 minutes old") << true << 16 << true;
        QTest::newRow("older program's lock 10 minutes old") << false << 10 << false;
        QTest::newRow("older program's lock 16 minutes old") << false << 16 << true;
    }

    void fremdeSperre()
    {
        QFETCH(bool, ordner);
        QFETCH(int, minuten);
        QFETCH(bool, uebernommen);
        db1->kopierenNach(*server);
        const QMap<QString, QByteArray> vorher = pruefsummen(server->ordner);
        platform::setNow(um(11));
        FTPSperre::Inhaber kollege{QStringLiteral("kollege"), um(11).addSecs(-60 * minuten), QStringLiteral("4711")};
        const QString sperre = server->ordner + (ordner ? QStringLiteral("adr.lck.d/sperre.ini") : QStringLiteral("adr.lck"));
        dateiSchreiben(sperre, FTPSperre::text(QStringLiteral("adr"), kollege));
        serverStarten();
        einstellen();
        platform::setNow(um(11));
        QCOMPARE(ftpLauf(), uebernommen);
        if (uebernommen) {
            QVERIFY(protokollEnthaelt(QStringLiteral("Veraltete Sperre von User \"kollege\" wird aufgehoben")));
            QVERIFY(!serverSperre());
        } else {
            QVERIFY(protokollEnthaelt(QStringLiteral("Momentan synchronisiert der User \"kollege\" die \"adr.db\".")));
            QVERIFY(QFileInfo::exists(sperre));
            QCOMPARE(pruefsummen(server->ordner), vorher);
            QVERIFY(!QFileInfo::exists(FTPTempOrdner() + QStringLiteral("adr.db")));
        }
        QVERIFY(ui.asked().isEmpty());
    }

    // Someone broke the lock while this run worked: the upload leaves the server alone.
    void sperreVerloren()
    {
        db1->kopierenNach(*server);
        platform::setNow(um(10));
        QVERIFY(db1->aendern(a, {{"Ort", "Bonn"}}));
        const QMap<QString, QByteArray> vorher = pruefsummen(server->ordner);
        serverStarten();
        einstellen();
        platform::setNow(um(11));
        QVERIFY(!ftpLauf([&](Synchronisation &sync, FTPAbgleich &) {
            connect(&sync.protokoll(), &SyncProtokoll::zeileHinzugefuegt, &sync, [&](const QString &z) {
                if (z == u"DOWNLOAD - BEENDET")
                    dateiSchreiben(server->ordner + QStringLiteral("adr.lck.d/sperre.ini"),
                                   FTPSperre::text(QStringLiteral("adr"), {QStringLiteral("kollege"), um(11), QStringLiteral("4711")}));
            });
        }));
        QVERIFY(protokollEnthaelt(QStringLiteral("gehört einem anderen Vorgang")));
        QVERIFY(protokollEnthaelt(QStringLiteral("UPLOAD - ABGEBROCHEN")));
        QCOMPARE(pruefsummen(server->ordner), vorher);
        QCOMPARE(FTPSperre::lesen(QStringLiteral("adr"), [&] {
                     QFile f(server->ordner + QStringLiteral("adr.lck.d/sperre.ini"));
                     f.open(QIODevice::ReadOnly);
                     return f.readAll();
                 }()).user,
                 QStringLiteral("kollege"));
    }

    // The line drops (or the user stops) in the middle of a transfer: the run stops, the
    // server's files stay whole, and the next run brings everything into line - after the
    // cut one's lock has expired; a stopped run gave its lock back.
    void abriss_data()
    {
        QTest::addColumn<bool>("beimHochladen");
        QTest::addColumn<bool>("gestoppt");
        QTest::newRow("line cut during the upload") << true << false;
        QTest::newRow("line cut during the download") << false << false;
        QTest::newRow("stopped during the upload") << true << true;
    }

    void abriss()
    {
        QFETCH(bool, beimHochladen);
        QFETCH(bool, gestoppt);
        {
            // enough data that a slowed transfer takes a while
            engine::DataSet roh(db1->ordner, db1->datei);
            roh.open();
            for (int i = 0; i < 300; ++i) {
                roh.append();
                roh.setString("ID_0", QStringLiteral("73900000%1").arg(i, 8, 10, QLatin1Char('0')));
                roh.setString("Name", QStringLiteral("Name %1").arg(i));
                for (const char *feld : {"Notizen", "Sonstiges", "Gruppe"})
                    roh.setString(feld, QString(255, QLatin1Char('x')));
                roh.setDateTime("Geaendert", um(8));
                roh.post();
            }
        }
        db1->kopierenNach(*server);
        platform::setNow(um(9, 30));
        QVERIFY(server->aendern(a, {{"Name", "Bode-Brandt"}}));
        platform::setNow(um(10));
        QVERIFY(db1->aendern(a, {{"Ort", "Bonn"}})); // the later change wins
        const QMap<QString, QByteArray> serverVorher = pruefsummen(server->ordner);
        const Inhalt heimVorher = db1->haupt();
        serverStarten({beimHochladen ? QStringLiteral("--hochladen-bytes-je-sekunde")
                                     : QStringLiteral("--herunterladen-bytes-je-sekunde"),
                       QStringLiteral("20000")});
        einstellen();

        platform::setNow(um(11));
        bool abgerissen = false;
        bool imGange = false; // the transfer to cut has begun
        const QString phase = beimHochladen ? QStringLiteral("Upload   : adr.db") : QStringLiteral("Download : adr.db");
        QVERIFY(!ftpLauf([&](Synchronisation &sync, FTPAbgleich &ftp) {
            connect(&sync.protokoll(), &SyncProtokoll::zeileHinzugefuegt, &ftp,
                    [&](const QString &z) { imGange = imGange || z == phase; });
            connect(&ftp.ftp(), &FtpVerbindung::arbeit, &ftp, [&](qint64 bytes) {
                if (imGange && bytes > 20000 && !abgerissen) {
                    abgerissen = true;
                    if (gestoppt) {
                        sync.stoppen(); // "Vorgang abbrechen"
                        ftp.ftp().abbrechen();
                    } else {
                        ftpServer->beenden();
                    }
                }
            });
        }));
        QVERIFY(abgerissen);
        for (auto it = serverVorher.cbegin(); it != serverVorher.cend(); ++it)
            QCOMPARE(pruefsummen(server->ordner).value(it.key()), it.value());
        if (beimHochladen) {
            QVERIFY(protokollEnthaelt(QStringLiteral("FEHLER - Upload von: adr.db")));
            QVERIFY(protokollEnthaelt(QStringLiteral("UPLOAD - ABGEBROCHEN")));
        } else {
            QVERIFY2(protokollEnthaelt(QStringLiteral("FEHLER - Download von: adr.db")), qPrintable(protokoll.join('\n')));
            QVERIFY(protokollEnthaelt(QStringLiteral("DOWNLOAD - ABGEBROCHEN")));
            QVERIFY(!protokollEnthaelt(QStringLiteral("Upload   :")));
            QCOMPARE(db1->haupt(), heimVorher);
        }

        if (gestoppt) {
            QVERIFY(!serverSperre());
            platform::setNow(um(11, 1));
        } else {
            // The lock of the cut run could not be removed; after 15 minutes it is stale.
            serverStarten();
            einstellen();
            platform::setNow(um(11, 16));
        }
        QVERIFY2(ftpLauf(), qPrintable(protokoll.join('\n')));
        QCOMPARE(db1->haupt(), server->haupt());
        QCOMPARE(server->haupt().value(a).value("Ort").toString(), QStringLiteral("Bonn"));
        QCOMPARE(server->haupt().value(a).value("Name").toString(), QStringLiteral("Bode"));
        QVERIFY(!serverSperre());
        QVERIFY(QDir(server->ordner).entryList({QStringLiteral("*.hochladen")}, QDir::Files).isEmpty());
    }

    void verschluesselt_data()
    {
        QTest::addColumn<bool>("ftps");
        QTest::addColumn<bool>("mitZertifikat");
        QTest::addColumn<QString>("meldung"); // empty: the run succeeds
        // pyftpdlib cannot encrypt a data connection that curl secures at once, so the
        // server here encrypts the control connection (login and commands) only.
        QTest::newRow("FTPS with the server's certificate") << true << true << QString();
        QTest::newRow("FTPS, certificate unknown") << true << false << "Das Zertifikat des FTP-Servers konnte nicht geprüft werden.";
        QTest::newRow("plain FTP refused by the server") << false << true << "FEHLER - Verbindung:";
    }

    void verschluesselt()
    {
        QFETCH(bool, ftps);
        QFETCH(bool, mitZertifikat);
        QFETCH(QString, meldung);
        serverStarten({QStringLiteral("--zertifikat"), zertifikat, QStringLiteral("--schluessel"), schluessel,
                       QStringLiteral("--daten-unverschluesselt")});
        einstellen([&](FTPEinstellungen &e) {
            e.ftps = ftps;
            e.ftpsNurSteuerung = true;
            e.zertifikat = mitZertifikat ? zertifikat : QString();
        });
        platform::setNow(um(9));
        QVERIFY2(ftpLauf() == meldung.isEmpty(), qPrintable(protokoll.join('\n')));
        if (meldung.isEmpty()) {
            QCOMPARE(server->haupt(), db1->haupt());
        } else {
            QVERIFY2(protokollEnthaelt(meldung), qPrintable(protokoll.join('\n')));
            QVERIFY(QDir(server->ordner).entryList({QStringLiteral("*.db")}, QDir::Files).isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestFtpAbgleich)
#include "tst_ftpabgleich.moc"
