// The server lock against a local FTP server: taken in one step, refreshed, broken only
// when stale and agreed to.
#include "Adressbestand.h"
#include "FtpTestserver.h"

#include "FTPSperre.h"

#include <Clock.h>
#include <M_Operation.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestFtpSperre : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> tmp;
    std::unique_ptr<FtpTestserver> server;

    FtpZugang zugang(const QString &benutzer, const QString &passwort) const
    {
        FtpZugang z;
        z.host = QStringLiteral("127.0.0.1");
        z.port = server->port;
        z.benutzer = benutzer;
        z.passwort = passwort;
        z.passiv = true;
        return z;
    }
    FtpZugang anna() const { return zugang(QStringLiteral("anna"), QStringLiteral("geheim!")); }
    FtpZugang kollege() const { return zugang(QStringLiteral("kollege"), QStringLiteral("auch geheim")); }
    QString ordner() const { return tmp->path() + QStringLiteral("/adr/"); }
    QByteArray sperrText() const
    {
        QFile f(ordner() + QStringLiteral("adr.lck.d/sperre.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase() { OperationStart(QStringLiteral("TandrelPro"), false); }

    void init()
    {
        tmp = std::make_unique<QTemporaryDir>();
        QDir().mkpath(ordner());
        server = std::make_unique<FtpTestserver>(tmp->path());
        QVERIFY(server->port > 0);
        platform::setNow(um(10));
    }

    void cleanup()
    {
        server.reset();
        tmp.reset();
        platform::resetClock();
    }

    // Two users trying at the same moment: exactly one gets it, every time.
    void nurEinerZurZeit()
    {
        const auto nie = [](const FTPSperre::Inhaber &) { return false; };
        for (int runde = 0; runde < 5; ++runde) {
            FTPSperre erste(anna(), QStringLiteral("/adr"), QStringLiteral("adr"));
            FTPSperre zweite(kollege(), QStringLiteral("/adr"), QStringLiteral("adr"));
            FTPSperre::Ergebnis zweitesErgebnis = FTPSperre::Ergebnis::Fehler;
            // starts while the first one's requests are under way
            QTimer::singleShot(runde * 3, [&] { zweitesErgebnis = zweite.nehmen(nie); });
            const FTPSperre::Ergebnis erstesErgebnis = erste.nehmen(nie);
            QTRY_VERIFY(zweitesErgebnis != FTPSperre::Ergebnis::Fehler);
            QVERIFY2((erstesErgebnis == FTPSperre::Ergebnis::Genommen) != (zweitesErgebnis == FTPSperre::Ergebnis::Genommen),
                     qPrintable(QStringLiteral("Runde %1").arg(runde)));
            FTPSperre &halter = erstesErgebnis == FTPSperre::Ergebnis::Genommen ? erste : zweite;
            FTPSperre &andere = &halter == &erste ? zweite : erste;
            QCOMPARE(andere.inhaber().user, Benutzername());
            QVERIFY(halter.istUnsere());
            QVERIFY(!andere.istUnsere());
            QVERIFY(halter.freigeben());
            QVERIFY(!QFileInfo::exists(ordner() + QStringLiteral("adr.lck.d")));
            QVERIFY(!QFileInfo::exists(ordner() + QStringLiteral("adr.lck")));
            QCOMPARE(QDir(ordner()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        }
    }

    // A refreshed lock stays valid; one left alone for 15 minutes is stale and may be broken,
    // after which its former holder knows it is no longer his.
    void erneuernUndUebernehmen()
    {
        FTPSperre erste(anna(), QStringLiteral("/adr"), QStringLiteral("adr"));
        FTPSperre zweite(kollege(), QStringLiteral("/adr"), QStringLiteral("adr"));
        QStringList gefragt;
        const auto ja = [&](const FTPSperre::Inhaber &i) {
            gefragt.append(i.zeit.toString(QStringLiteral("HH:mm")));
            return true;
        };
        QCOMPARE(erste.nehmen(ja), FTPSperre::Ergebnis::Genommen);
        platform::setNow(um(10, 10));
        QVERIFY(erste.erneuern());
        QCOMPARE(FTPSperre::lesen(QStringLiteral("adr"), sperrText()).zeit, um(10, 10));
        platform::setNow(um(10, 24));
        QCOMPARE(zweite.nehmen(ja), FTPSperre::Ergebnis::Belegt);
        QVERIFY(gefragt.isEmpty());
        platform::setNow(um(10, 25));
        QCOMPARE(zweite.nehmen(ja), FTPSperre::Ergebnis::Genommen);
        QCOMPARE(gefragt, QStringList{"10:10"});
        QVERIFY(!erste.istUnsere());
        QVERIFY(!erste.erneuern());
        erste.freigeben(); // leaves the other's lock alone
        QVERIFY(zweite.istUnsere());
        QVERIFY(zweite.freigeben());
        QVERIFY(!QFileInfo::exists(ordner() + QStringLiteral("adr.lck.d")));
    }

    void veralteteNichtGebrochen()
    {
        const FTPSperre::Inhaber alt{QStringLiteral("Jürgen"), um(9), QStringLiteral("4711")};
        QDir().mkpath(ordner() + QStringLiteral("adr.lck.d"));
        QFile f(ordner() + QStringLiteral("adr.lck.d/sperre.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(FTPSperre::text(QStringLiteral("adr"), alt));
        f.close();
        FTPSperre sperre(anna(), QStringLiteral("/adr"), QStringLiteral("adr"));
        QCOMPARE(sperre.nehmen([](const FTPSperre::Inhaber &) { return false; }), FTPSperre::Ergebnis::Belegt);
        QCOMPARE(sperre.inhaber().user, QStringLiteral("Jürgen"));
        QCOMPARE(sperre.inhaber().zeit, um(9));
        QCOMPARE(sperrText(), FTPSperre::text(QStringLiteral("adr"), alt));
        QCOMPARE(QDir(ordner()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"adr.lck.d"});
    }
};

QTEST_GUILESS_MAIN(TestFtpSperre)
#include "tst_ftpsperre.moc"
