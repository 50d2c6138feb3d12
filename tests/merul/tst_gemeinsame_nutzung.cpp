// One database folder used by several programs at once, and the faults of shared use: locks
// held by another program, writers in parallel, killed deletes, full disks, read-only and
// damaged files, missing passwords, simultaneous first opens. Each is run through the built
// command line or through child processes of this test.
#include "DM1.h"

#include "Clock.h"
#include "DataSet.h"
#include "Identifikation.h"
#include "M_Operation.h"
#include "Table.h"
#include "TableGroup.h"
#include "UserInteraction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <grp.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include "MerulLauf.h"

namespace {

const char *kSperre = "--sperre";         // FILE IMMEDIATE|EXCLUSIVE: holds a lock until stdin closes
const char *kSchreiber = "--schreiber";   // TABLE COUNT [OWNER]: creates addresses or sub-records

const QString kGesperrt = QStringLiteral("ist durch ein anderes Programm oder einen anderen Benutzer gesperrt.");
const QString kKeineAktuelle = QStringLiteral("keine aktuelle");

// The lock another program holds: a write transaction on the file, kept open.
int sperreHalten(const char *datei, const char *art)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(datei, &db) != SQLITE_OK)
        return 2;
    sqlite3_busy_timeout(db, 5000);
    const QByteArray begin = QByteArray("BEGIN ") + art;
    if (sqlite3_exec(db, begin.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return 3;
    // Reading a page makes an exclusive lock real at once.
    sqlite3_exec(db, "SELECT count(*) FROM daten", nullptr, nullptr, nullptr);
    std::printf("gesperrt\n");
    std::fflush(stdout);
    char puffer[16];
    while (std::fread(puffer, 1, sizeof puffer, stdin) > 0) {
    }
    sqlite3_close(db);
    return 0;
}

// Creates COUNT addresses (or sub-records of OWNER on page 3) through the data module, with
// the clock of every writer standing at the same moment: all of them start from the same
// identifier. Prints each identifier posted, or FEHLER with the messages.
int schreiben(const QString &tabelle, int anzahl, const QString &eigner)
{
    platform::ScriptedInteraction antworten;
    platform::setUserInteraction(&antworten);
    platform::setNow(QDateTime(QDate(2024, 5, 17), QTime(10, 0)));
    TDM dm;
    const QFileInfo info(tabelle);
    dm.setAktuelleDatenbank(info.absolutePath(), info.fileName());
    dm.TableOpen(false);
    if (!dm.AlleOpen()) {
        std::printf("FEHLER %s\n", qPrintable(antworten.messageTexts().join(QLatin1Char('|'))));
        return 1;
    }
    if (!eigner.isEmpty()) {
        dm.Table1->locate(QStringLiteral("ID_0"), eigner);
        dm.ScrollEnde();
        dm.setAktuelleSeite(3);
    }
    engine::DataSet &ds = eigner.isEmpty() ? *dm.Table1 : *dm.TableU;
    for (int i = 0; i < anzahl; ++i) {
        antworten.clear();
        ds.append();
        ds.setString(eigner.isEmpty() ? QStringLiteral("Name") : QStringLiteral("Wert"), QStringLiteral("Schreiber %1").arg(i));
        if (dm.Posten(ds))
            std::printf("%s\n", qPrintable(ds.asString(QStringLiteral("ID_0"))));
        else
            std::printf("FEHLER %s\n", qPrintable(antworten.messageTexts().join(QLatin1Char('|'))));
        std::fflush(stdout);
    }
    dm.TabellenClose();
    platform::setUserInteraction(nullptr);
    return 0;
}

// A program holding a lock on a table file while the test runs.
class FremdeSperre
{
public:
    FremdeSperre(const QString &datei, const char *art)
    {
        m_prozess.start(QCoreApplication::applicationFilePath(), {QLatin1String(kSperre), datei, QLatin1String(art)});
        m_bereit = m_prozess.waitForStarted() && m_prozess.waitForReadyRead(10000)
            && m_prozess.readAllStandardOutput().startsWith("gesperrt");
    }
    ~FremdeSperre()
    {
        m_prozess.closeWriteChannel();
        if (!m_prozess.waitForFinished(5000))
            m_prozess.kill();
        m_prozess.waitForFinished();
    }
    bool bereit() const { return m_bereit; }

private:
    QProcess m_prozess;
    bool m_bereit = false;
};

qint64 anzahl(const QString &ordner, const QString &datei, const QString &feld, const QString &wert)
{
    engine::DataSet ds(ordner, datei);
    ds.open();
    qint64 n = 0;
    for (ds.first(); !ds.eof(); ds.next()) {
        if (ds.asString(feld) == wert)
            ++n;
    }
    return n;
}

void schutzAufheben(const QString &pfad)
{
    QFile::setPermissions(pfad, QFile::permissions(pfad) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

} // namespace

class TestGemeinsameNutzung : public QObject
{
    Q_OBJECT
    QTemporaryDir m_tmp;
    QString m_wurzel;

    // A database of its own with one address, three sub-records and two notes.
    struct Adresse {
        QString ordner, tabelle, id;
        QStringList teile;
    };

    Adresse adresseAnlegen(const QString &name)
    {
        Adresse a;
        a.ordner = m_wurzel + name + QLatin1Char('/');
        a.tabelle = a.ordner + name + QStringLiteral(".db");
        if (merul({"neu", m_wurzel, name}).status != 0)
            return a;
        a.id = merul({"anlegen", a.tabelle, "Anrede=Herr", "Name=Teilmann"}).aus.trimmed();
        for (const char *seite : {"4", "4", "6", "11", "10"})
            a.teile << merul({"unter", a.tabelle, a.id, seite, "Wert=Teil"}).aus.trimmed();
        return a;
    }

    // The address still stands as it was: record, sub-records, notes, no log entry.
    void unversehrt(const Adresse &a, const QString &name)
    {
        QCOMPARE(anzahl(a.ordner, name + "_unter.db", "ID_1", a.id), 3);
        QCOMPARE(anzahl(a.ordner, name + "_notizen.db", "ID_1", a.id), 2);
        QCOMPARE(anzahl(a.ordner, name + "_delete.DB", "Tabletyp", "1") + anzahl(a.ordner, name + "_delete.DB", "Tabletyp", "X"), 0);
        QCOMPARE(merul({"zeigen", a.tabelle, a.id}).status, 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        m_wurzel = m_tmp.path() + QLatin1Char('/');
    }

    // A delete while another program writes the main table changes nothing: the sub-records,
    // notes and log stay as they were, and the user hears why.
    void loeschenBeiFremderSperre()
    {
        const Adresse a = adresseAnlegen("gesperrt");
        QVERIFY(!a.id.isEmpty());
        Lauf l;
        {
            FremdeSperre sperre(a.tabelle, "IMMEDIATE");
            QVERIFY(sperre.bereit());
            l = merul({"loeschen", a.tabelle, a.id});
        }
        QCOMPARE(l.status, 1);
        QVERIFY2(l.fehler.contains(QStringLiteral("Die Tabelle \"gesperrt.db\" ") + kGesperrt), qPrintable(l.fehler));
        QVERIFY(l.fehler.contains("Der Datensatz wurde nicht gelöscht."));
        unversehrt(a, "gesperrt");
    }

    // A lock is a lock: never the update question, never "not saved" without a cause.
    void sperrenHabenIhrenNamen_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("datei");
        QTest::newRow("zeigen, main table held exclusively") << "zeigen" << "EXCLUSIVE" << "namen.db";
        QTest::newRow("anlegen, main table written") << "anlegen" << "IMMEDIATE" << "namen.db";
        QTest::newRow("aendern, main table written") << "aendern" << "IMMEDIATE" << "namen.db";
        QTest::newRow("unter, sub-record table written") << "unter" << "IMMEDIATE" << "namen_unter.db";
    }
    void sperrenHabenIhrenNamen()
    {
        QFETCH(QString, befehl);
        QFETCH(QString, art);
        QFETCH(QString, datei);
        static const Adresse a = adresseAnlegen("namen");
        QStringList argumente{befehl, a.tabelle};
        if (befehl != "anlegen")
            argumente << a.id;
        argumente << (befehl == "unter" ? QStringList{"4", "Wert=neu"} : befehl == "zeigen" ? QStringList() : QStringList{"Ort=Bonn"});
        Lauf l;
        {
            FremdeSperre sperre(a.ordner + datei, art.toLatin1().constData());
            QVERIFY(sperre.bereit());
            l = merul(argumente);
        }
        QCOMPARE(l.status, 1);
        QVERIFY2(l.fehler.contains(QStringLiteral("Die Tabelle \"%1\" ").arg(datei) + kGesperrt), qPrintable(l.fehler));
        QVERIFY2(!l.fehler.contains(kKeineAktuelle), qPrintable(l.fehler));
    }

    // Four programs creating records at the same moment get identifiers of their own: none
    // fails, none repeats, also between main records and sub-records, which share the
    // deletion log.
    void vierSchreiberZugleich_data()
    {
        QTest::addColumn<QString>("arten"); // per writer: H addresses, U sub-records of one address
        QTest::newRow("addresses") << "HHHH";
        QTest::newRow("sub-records of one address") << "UUUU";
        QTest::newRow("addresses and sub-records") << "HHUU";
    }
    void vierSchreiberZugleich()
    {
        QFETCH(QString, arten);
        const QString name = QStringLiteral("vier") + arten.toLower();
        QCOMPARE(merul({"neu", m_wurzel, name}).status, 0);
        const QString tabelle = m_wurzel + name + "/" + name + ".db";
        const QString eigner = arten.contains('U') ? merul({"anlegen", tabelle, "Name=Eigner"}).aus.trimmed() : QString();
        constexpr int kJe = 150;
        QList<QProcess *> schreiber;
        for (const QChar art : arten) {
            auto *p = new QProcess(this);
            p->start(QCoreApplication::applicationFilePath(),
                     {QLatin1String(kSchreiber), tabelle, QString::number(kJe), art == 'U' ? eigner : QString()});
            schreiber << p;
        }
        QStringList ids;
        QStringList fehler;
        for (QProcess *p : schreiber) {
            QVERIFY(p->waitForFinished(120000));
            for (const QString &zeile : QString::fromUtf8(p->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
                (zeile.startsWith("FEHLER") ? fehler : ids) << zeile;
            delete p;
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join('\n')));
        QCOMPARE(ids.size(), 4 * kJe);
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 4 * kJe);
        for (const QString &id : std::as_const(ids))
            QVERIFY2(id.size() == 16 && id.toULongLong() > 0, qPrintable(id));
        QSet<QString> gespeichert;
        for (const QString &datei : {name + ".db", name + "_unter.db"}) {
            engine::DataSet ds(m_wurzel + name + "/", datei);
            ds.open();
            for (ds.first(); !ds.eof(); ds.next()) {
                if (ds.asString(datei.endsWith("_unter.db") ? "Wert" : "Name").startsWith("Schreiber"))
                    gespeichert << ds.asString("ID_0");
            }
        }
        QCOMPARE(gespeichert, QSet<QString>(ids.begin(), ids.end()));
    }

    // Eight programs opening a new database at the same moment: each opens it without a word,
    // and it ends with one control record and whole system tables.
    void achtErsteOeffnungen()
    {
        QCOMPARE(merul({"neu", m_wurzel, "acht"}).status, 0);
        const QString tabelle = m_wurzel + "acht/acht.db";
        QList<QProcess *> programme;
        for (int i = 0; i < 8; ++i) {
            auto *p = new QProcess(this);
            p->start(QCoreApplication::applicationDirPath() + "/../../bin/merul", {"zeigen", tabelle, "0"});
            programme << p;
        }
        for (QProcess *p : programme) {
            QVERIFY(p->waitForFinished(60000));
            QCOMPARE(QString::fromUtf8(p->readAllStandardError()), QStringLiteral("Kein Datensatz mit ID_0 0\n"));
            delete p;
        }
        QCOMPARE(anzahl(m_wurzel + "acht/", "acht.db", "Satztyp", "#"), 1);
        QVERIFY(engine::Table(m_wurzel + "_gemeinsame_daten/SystemTabellen/", "S_TabDef.DB").recordCount() >= 14);
        QVERIFY(QDir(m_wurzel + "_gemeinsame_daten/SystemTabellen/").entryList({"*.neu-*", "*.lock"}, QDir::Files | QDir::Hidden).isEmpty());
    }

    // A delete killed at any moment leaves the address whole or gone with all its parts and
    // log entries; the address has 20 000 sub-records and 20 000 notes, deleted as a set.
    void getoetetesLoeschenGrosserAdresse()
    {
        QCOMPARE(merul({"neu", m_wurzel, "gross"}).status, 0);
        const QString ordner = m_wurzel + "gross/";
        const QString tabelle = ordner + "gross.db";
        const QString id = merul({"anlegen", tabelle, "Name=Grosz"}).aus.trimmed();
        constexpr int kTeile = 20000;
        {
            engine::TableGroup fuellen(ordner + "gross_unter.db");
            fuellen.attach("n", ordner + "gross_notizen.db");
            fuellen.begin();
            for (int i = 0; i < kTeile; ++i) {
                const QString teil = QStringLiteral("%1%2").arg(id.left(6)).arg(i, 10, 10, QLatin1Char('0'));
                fuellen.exec("INSERT INTO main.daten (ID_1, Datum, Bezeichnung, ID_A, ID_0, ID_U) VALUES (?, '1900-01-01 00:00:00', ?, ?, ?, 'W')",
                             {id, QStringLiteral("Teil %1").arg(i), id, teil});
                fuellen.exec("INSERT INTO n.daten (ID_1, Bezeichnung, ID_0, ID_U, Notizen) VALUES (?, ?, ?, 'N', 'Notiz')",
                             {id, QStringLiteral("Notiz %1").arg(i), teil.left(6) + QLatin1Char('9') + teil.mid(7)});
            }
            fuellen.commit();
        }
        const auto zustand = [&] {
            return QStringLiteral("%1/%2/%3/%4")
                .arg(anzahl(ordner, "gross.db", "ID_0", id))
                .arg(engine::Table(ordner, "gross_unter.db").recordCount())
                .arg(engine::Table(ordner, "gross_notizen.db").recordCount())
                .arg(engine::Table(ordner, "gross_delete.DB").recordCount());
        };
        const QString ganz = QStringLiteral("1/%1/%1/0").arg(kTeile);
        const QString weg = QStringLiteral("0/0/0/%1").arg(2 * kTeile + 1);
        for (int versuch = 0; versuch < 6; ++versuch) {
            getoetet(merulProgramm(), {"loeschen", tabelle, id}, 100, 500);
            const QString jetzt = zustand();
            QVERIFY2(jetzt == ganz || jetzt == weg, qPrintable(jetzt));
            if (jetzt == weg)
                return;
        }
        const Lauf l = merul({"loeschen", tabelle, id});
        QCOMPARE(l.status, 0);
        QCOMPARE(zustand(), weg);
    }

    // Each cause reaches the user as its own message naming the table file; none leads to
    // the update question or the bare "not saved".
    void benannteUrsachen_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("no password") << "kein_passwort" << "zeigen" << "Kein gültiges Passwort für die Tabelle \"fall.db\".";
        QTest::newRow("wrong password") << "falsches_passwort" << "zeigen" << "Kein gültiges Passwort für die Tabelle \"fall.db\".";
        QTest::newRow("damaged main table") << "haupttabelle_kaputt" << "zeigen"
                                            << "Die Datei \"fall.db\" ist beschädigt oder keine lesbare Tabelle.";
        QTest::newRow("damaged sub-record table") << "untertabelle_kaputt" << "zeigen"
                                                  << "Die Datei \"fall_unter.db\" ist beschädigt oder keine lesbare Tabelle.";
        QTest::newRow("damaged deletion log") << "protokoll_kaputt" << "loeschen"
                                              << "Die Datei \"fall_delete.DB\" ist beschädigt oder keine lesbare Tabelle.";
        QTest::newRow("full disk") << "voll" << "anlegen" << "Der Datenträger ist voll; die Tabelle \"fall.db\" wurde nicht geändert.";
        QTest::newRow("read-only table") << "datei_schreibgeschuetzt" << "anlegen" << "Die Tabelle \"fall.db\" ist schreibgeschützt.";
        QTest::newRow("read-only folder") << "ordner_schreibgeschuetzt" << "anlegen"
                                          << "ist schreibgeschützt; die Tabelle \"fall.db\" kann nicht geändert werden.";
    }
    void benannteUrsachen()
    {
        QFETCH(QString, fall);
        QFETCH(QString, befehl);
        QFETCH(QString, meldung);
        QTemporaryDir wurzel;
        QFile::setPermissions(wurzel.path(), QFile::permissions(wurzel.path()) | QFileDevice::ExeOther | QFileDevice::ReadOther);
        QCOMPARE(merul({"neu", wurzel.path(), "fall"}).status, 0);
        const QString ordner = wurzel.path() + "/fall/";
        const QString tabelle = ordner + "fall.db";
        const QString id = merul({"anlegen", tabelle, "Name=Fall"}).aus.trimmed();
        QVERIFY(!id.isEmpty());
        const QString heim = wurzel.path() + "/heim/";
        QDir().mkpath(heim);
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        std::function<void()> imKind;
        const auto kaputtMachen = [](const QString &datei) {
            QFile f(datei);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek(100);
            f.write(QByteArray(3000, '\x7f'));
        };
        if (fall == "kein_passwort" || fall == "falsches_passwort") {
            engine::Table(tabelle).setPassword("geheim");
            if (fall == "falsches_passwort")
                BenutzerWertSchreiben("TabellenPasswort", Verschluesseln("anders", false));
        } else if (fall == "haupttabelle_kaputt") {
            kaputtMachen(tabelle);
        } else if (fall == "untertabelle_kaputt") {
            kaputtMachen(ordner + "fall_unter.db");
        } else if (fall == "protokoll_kaputt") {
            kaputtMachen(ordner + "fall_delete.DB");
        } else if (fall == "voll") {
            imKind = [] {
                // No file may grow: the first write of the change fails as on a full disk.
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{0, 0};
                setrlimit(RLIMIT_FSIZE, &limit);
            };
        } else {
            // As root every file is writable: the child then runs as an ordinary user.
            for (const QString &pfad : {wurzel.path(), ordner, heim})
                QFile::setPermissions(pfad, QFileDevice::Permissions(0x7777));
            for (const QString &datei : QDir(ordner).entryList(QDir::Files))
                QFile::setPermissions(ordner + datei, QFileDevice::Permissions(0x6666));
            QFile::setPermissions(wurzel.path() + "/_gemeinsame_daten", QFileDevice::Permissions(0x7777));
            if (fall == "datei_schreibgeschuetzt")
                QFile::setPermissions(tabelle, QFileDevice::Permissions(0x4444));
            else
                QFile::setPermissions(ordner, QFileDevice::Permissions(0x5555));
            umgebung.insert("HOME", heim);
            umgebung.insert("XDG_CONFIG_HOME", heim + "config");
            umgebung.insert("XDG_CACHE_HOME", heim + "cache");
            umgebung.insert("XDG_DATA_HOME", heim + "data");
            if (geteuid() == 0) {
                imKind = [] {
                    setgroups(0, nullptr);
                    if (setgid(65534) != 0 || setuid(65534) != 0)
                        _exit(99);
                };
            }
        }
        QStringList argumente{befehl, tabelle};
        if (befehl != "anlegen")
            argumente << id;
        else
            argumente << "Name=Neu" << "Notizen=" + QString(250, 'x') << "Sonstiges=" + QString(250, 'y');
        const Lauf l = merul(argumente, [&](QProcess &p) {
            p.setProcessEnvironment(umgebung);
            if (imKind)
                p.setChildProcessModifier(imKind);
        });
        BenutzerWertSchreiben("TabellenPasswort", QString());
        schutzAufheben(ordner);
        schutzAufheben(tabelle);
        QCOMPARE(l.status, 1);
        QVERIFY2(l.fehler.contains(meldung), qPrintable(l.fehler));
        QVERIFY2(!l.fehler.contains(kKeineAktuelle), qPrintable(l.fehler));
        if (befehl == "loeschen")
            QCOMPARE(anzahl(ordner, "fall.db", "ID_0", id), 1);
    }
};

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], kSperre) == 0)
        return sperreHalten(argv[2], argv[3]);
    QCoreApplication app(argc, argv);
    if (argc >= 4 && qstrcmp(argv[1], kSchreiber) == 0)
        return schreiben(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]).toInt(),
                         argc >= 5 ? QString::fromLocal8Bit(argv[4]) : QString());
    TestGemeinsameNutzung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gemeinsame_nutzung.moc"
