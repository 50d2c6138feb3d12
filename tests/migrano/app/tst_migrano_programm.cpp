// The program Migrano on the command line: "/auto" runs the update without questions.
#include "Altdatenbank.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Lauf {
    int code = -1;
    QString aus;
    QString fehler;
};

Lauf migrano(const QStringList &argumente, const QString &home)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the program finds its way without a desktop
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(MIGRANO_PROGRAMM), argumente);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class TstMigranoProgramm : public QObject
{
    Q_OBJECT

private slots:
    void automatischeUmwandlung();
    void fehlerMitMeldungUndCode_data();
    void fehlerMitMeldungUndCode();
};

void TstMigranoProgramm::automatischeUmwandlung()
{
    QTemporaryDir ordner;
    QString alt;
    QVERIFY(testdaten::AltdatenbankSchreiben(ordner.path(), &alt));
    const QStringList vorher = testdaten::Pruefsummen(ordner.path());
    const QString ziel = ordner.path() + QStringLiteral("/ziel/neu/");
    const Lauf l = migrano({alt, ziel, QStringLiteral("/auto")}, ordner.path() + QStringLiteral("/home"));
    QVERIFY2(l.code == 0, qPrintable(l.fehler));
    QVERIFY2(l.aus.contains(QStringLiteral("Alte Datensätze: 5, übernommen: 5; neue Hauptdatensätze: 11")), qPrintable(l.aus));
    QVERIFY(QFileInfo::exists(ziel + QStringLiteral("alt.db")));
    QVERIFY(QFileInfo::exists(ziel + QStringLiteral("alt_update.log")));
    QFile einstellungen(ordner.path() + QStringLiteral("/home/config/Velbrin/Merulin.ini"));
    QVERIFY(einstellungen.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(einstellungen.readAll()).contains(ziel));
    // The old files are untouched, the only new thing beside them is the target we named.
    QStringList nachher = testdaten::Pruefsummen(ordner.path());
    nachher.removeIf([&](const QString &z) { return z.startsWith(ordner.path() + QStringLiteral("/ziel/"))
                                                  || z.startsWith(ordner.path() + QStringLiteral("/home/")); });
    QCOMPARE(nachher, vorher);
}

void TstMigranoProgramm::fehlerMitMeldungUndCode_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("beschädigte Tabelle") << "kaputt" << "abgeschnitten";
    QTest::newRow("Untertabelle gewählt") << "unter" << "Bitte wählen Sie die Haupttabelle zum Öffnen aus!";
    QTest::newRow("fehlende Datei") << "fehlt" << "nicht vorhanden";
    QTest::newRow("ohne Tabelle") << "ohne" << "Aufruf: Migrano";
}

void TstMigranoProgramm::fehlerMitMeldungUndCode()
{
    QFETCH(QString, fall);
    QFETCH(QString, meldung);
    QTemporaryDir ordner;
    QString alt;
    QVERIFY(testdaten::AltdatenbankSchreiben(ordner.path(), &alt));
    QStringList argumente = {alt, ordner.path() + QStringLiteral("/ziel/"), QStringLiteral("/auto")};
    if (fall == QLatin1String("kaputt")) {
        QVERIFY(QFile::resize(alt, 3000));
    } else if (fall == QLatin1String("unter")) {
        argumente[0] = ordner.path() + QStringLiteral("/alt_unter.db");
        QVERIFY(QFile::copy(alt, argumente[0]));
    } else if (fall == QLatin1String("fehlt")) {
        argumente[0] = ordner.path() + QStringLiteral("/gibtsnicht.db");
    } else {
        argumente = {QStringLiteral("/auto")};
    }
    const Lauf l = migrano(argumente, ordner.path() + QStringLiteral("/home"));
    QCOMPARE(l.code, 1);
    QVERIFY2(l.fehler.contains(meldung) || l.aus.contains(meldung), qPrintable(l.fehler + l.aus));
}

QTEST_GUILESS_MAIN(TstMigranoProgramm)
#include "tst_migrano_programm.moc"
