#include "M_LogDatei.h"
#include "M_Operation.h"

#include <Clock.h>
#include <SettingsStore.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Programm = QStringLiteral("ProtokollProbe");
const char *const SchreiberSchalter = "--schreiber";

void programmEinrichten(const QString &settingsOrdner)
{
    platform::SettingsStore::setRootFolder(settingsOrdner);
    OperationStart(Programm, false);
}

void protokollEinschalten(bool an)
{
    platform::SettingsStore::writeString(Programmschluessel() + QStringLiteral("\\System"),
                                         QStringLiteral("Logdatei"),
                                         an ? QStringLiteral("J") : QStringLiteral("N"));
}

QByteArrayList zeilen(const QString &datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArrayList z = f.readAll().split('\n');
    if (!z.isEmpty() && z.last().isEmpty())
        z.removeLast();
    return z;
}

// Writer process: <settings folder> <database folder> <writer id> <line count>
int schreiben(const QStringList &args)
{
    programmEinrichten(args.value(2));
    ProtokollDatenbankSetzen(args.value(3), QStringLiteral("adressen.db"));
    const QString id = args.value(4);
    const int anzahl = args.value(5).toInt();
    // Long lines make a torn or interleaved write easy to see.
    const QString fuellung(300, QLatin1Char('x'));
    for (int i = 0; i < anzahl; ++i)
        if (!Protokoll(QStringLiteral("Schreiber %1 Zeile %2 ").arg(id).arg(i) + fuellung))
            return 1;
    return 0;
}

} // namespace

class TestLogDatei : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void zeileMitFesterUhr();
    void ausgeschaltetSchreibtNichts();
    void legtDateiUndOrdnerAn();
    void dateiname_data();
    void dateiname();
    void zweiProzesseGleichzeitig();
    void kuerzen_data();
    void kuerzen();
    void kuerzenBehaeltZeilenByteGenau();

private:
    void logMitZeilen(int anzahl);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_db;
};

void TestLogDatei::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    programmEinrichten(m_dir->filePath(QStringLiteral("settings")) + QLatin1Char('/'));
    m_db = m_dir->filePath(QStringLiteral("db")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(m_db));
    ProtokollDatenbankSetzen(m_db, QStringLiteral("adressen.db"));
    protokollEinschalten(true);
}

void TestLogDatei::cleanup()
{
    platform::resetClock();
    platform::SettingsStore::setRootFolder(QString());
    ProtokollDatenbankSetzen(QString(), QString());
}

void TestLogDatei::zeileMitFesterUhr()
{
    platform::setNow(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)));
    QVERIFY(Protokoll(QStringLiteral("Dokument erstellen: Brief, März.odt")));
    const QByteArrayList z = zeilen(m_db + QStringLiteral("adressen_db.log"));
    QCOMPARE(z.size(), 1);
    const QString erwartet = QStringLiteral("2024.03.05, 07:08:09, ") + Computername()
        + QStringLiteral(", ") + Benutzername() + QStringLiteral(", Dokument erstellen: Brief, März.odt");
    QCOMPARE(QString::fromUtf8(z.first()), erwartet);
    QVERIFY(!Computername().isEmpty());
    QVERIFY(!Benutzername().isEmpty());

    platform::setNow(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)));
    QVERIFY(Protokoll(QStringLiteral("Anruf: Telefon 0371 12345")));
    QVERIFY(zeilen(Protokolldatei()).value(1).startsWith("2024.12.31, 23:59:58, "));
}

void TestLogDatei::ausgeschaltetSchreibtNichts()
{
    protokollEinschalten(false);
    QVERIFY(!Protokoll(QStringLiteral("Email: a@b.example")));
    QVERIFY(!QFile::exists(Protokolldatei()));

    platform::SettingsStore::deleteValue(Programmschluessel() + QStringLiteral("\\System"),
                                         QStringLiteral("Logdatei"));
    QVERIFY(!Protokoll(QStringLiteral("Email: a@b.example"))); // off by default
    QVERIFY(!QFile::exists(Protokolldatei()));

    ProtokollDatenbankSetzen(QString(), QString());
    protokollEinschalten(true);
    QVERIFY(!Protokoll(QStringLiteral("ohne Datenbank")));
}

void TestLogDatei::legtDateiUndOrdnerAn()
{
    const QString ordner = m_dir->filePath(QStringLiteral("neu/tiefer"));
    ProtokollDatenbankSetzen(ordner, QStringLiteral("kunden.db"));
    QVERIFY(Protokoll(QStringLiteral("eins")));
    QVERIFY(Protokoll(QStringLiteral("zwei")));
    const QByteArrayList z = zeilen(ordner + QStringLiteral("/kunden_db.log"));
    QCOMPARE(z.size(), 2);
    QVERIFY(z.at(0).endsWith(", eins"));
    QVERIFY(z.at(1).endsWith(", zwei"));
}

void TestLogDatei::dateiname_data()
{
    QTest::addColumn<QString>("ordner");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("log");
    QTest::newRow("Schrägstrich am Ende") << "/daten/adr/" << "adressen.db" << "/daten/adr/adressen_db.log";
    QTest::newRow("ohne Schrägstrich") << "/daten/adr" << "adressen.db" << "/daten/adr/adressen_db.log";
    QTest::newRow("Backslashes") << "\\daten\\adr\\" << "Firma.DB" << "/daten/adr/Firma_db.log";
    QTest::newRow("Punkt im Namen") << "/d/" << "verein.2024.db" << "/d/verein.2024_db.log";
    QTest::newRow("keine Datenbank") << "" << "" << "";
}

void TestLogDatei::dateiname()
{
    QFETCH(QString, ordner);
    QFETCH(QString, datei);
    QFETCH(QString, log);
    ProtokollDatenbankSetzen(ordner, datei);
    QCOMPARE(Protokolldatei(), log);
}

void TestLogDatei::zweiProzesseGleichzeitig()
{
    constexpr int Schreiber = 3;
    constexpr int Zeilen = 300;
    QList<QProcess *> prozesse;
    for (int i = 0; i < Schreiber; ++i) {
        auto *p = new QProcess(this);
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(SchreiberSchalter), platform::SettingsStore::rootFolder(),
                  m_db, QString::number(i), QString::number(Zeilen)});
        prozesse.append(p);
    }
    for (QProcess *p : prozesse) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
    }
    qDeleteAll(prozesse);

    static const QRegularExpression form(
        QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2}, \\d{2}:\\d{2}:\\d{2}, [^,]+, [^,]+, "
                       "Schreiber (\\d) Zeile (\\d+) x{300}$"));
    QSet<QString> gesehen;
    const QByteArrayList z = zeilen(Protokolldatei());
    for (const QByteArray &zeile : z) {
        const auto m = form.match(QString::fromUtf8(zeile));
        QVERIFY2(m.hasMatch(), zeile.left(120).constData());
        gesehen.insert(m.captured(1) + QLatin1Char('/') + m.captured(2));
    }
    QCOMPARE(z.size(), Schreiber * Zeilen);
    QCOMPARE(gesehen.size(), Schreiber * Zeilen);
}

void TestLogDatei::logMitZeilen(int anzahl)
{
    QFile f(Protokolldatei());
    QVERIFY(f.open(QIODevice::WriteOnly));
    for (int i = 1; i <= anzahl; ++i)
        f.write("Zeile " + QByteArray::number(i) + '\n');
}

void TestLogDatei::kuerzen_data()
{
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("grenze");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<bool>("eingeschaltet");
    QTest::addColumn<int>("bleiben");
    QTest::newRow("eine über der Grenze") << 3501 << 3500 << 1000 << true << 2500;
    QTest::newRow("genau die Grenze") << 3500 << 3500 << 1000 << true << 3500;
    QTest::newRow("weit darüber") << 5000 << 3500 << 1000 << true << 3999;
    QTest::newRow("Anzahl nicht kleiner als Grenze") << 50 << 10 << 10 << true << 50;
    QTest::newRow("ausgeschaltet") << 3501 << 3500 << 1000 << false << 3501;
}

void TestLogDatei::kuerzen()
{
    QFETCH(int, zeilen);
    QFETCH(int, grenze);
    QFETCH(int, anzahl);
    QFETCH(bool, eingeschaltet);
    QFETCH(int, bleiben);

    logMitZeilen(zeilen);
    protokollEinschalten(eingeschaltet);
    QCOMPARE(ProtokollKuerzen(grenze, anzahl), bleiben != zeilen);
    const QByteArrayList z = ::zeilen(Protokolldatei());
    QCOMPARE(z.size(), bleiben);
    // The newest lines stay, in order.
    QCOMPARE(z.first(), "Zeile " + QByteArray::number(zeilen - bleiben + 1));
    QCOMPARE(z.last(), "Zeile " + QByteArray::number(zeilen));
}

void TestLogDatei::kuerzenBehaeltZeilenByteGenau()
{
    // An old log from the Windows programs: CR LF and Windows-1252 umlauts.
    QFile f(Protokolldatei());
    QVERIFY(f.open(QIODevice::WriteOnly));
    QByteArray alt;
    for (int i = 0; i < 6; ++i)
        alt += "alt " + QByteArray::number(i) + " M\xfcller\r\n";
    f.write(alt);
    f.close();
    QVERIFY(Protokoll(QStringLiteral("neu Müller")));

    QVERIFY(ProtokollKuerzen(5, 2));
    QFile g(Protokolldatei());
    QVERIFY(g.open(QIODevice::ReadOnly));
    const QByteArray rest = g.readAll();
    QVERIFY(rest.startsWith("alt 3 M\xfcller\r\nalt 4 M\xfcller\r\nalt 5 M\xfcller\r\n"));
    QVERIFY(rest.endsWith(", neu M\xc3\xbcller\n"));
    QCOMPARE(rest.count('\n'), 4);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], SchreiberSchalter) == 0)
        return schreiben(app.arguments());
    TestLogDatei test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logdatei.moc"
