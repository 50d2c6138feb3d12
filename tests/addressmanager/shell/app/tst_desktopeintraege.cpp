// The desktop entries the address manager writes (the desktop and menu entries of the first
// start, the shortcut beside each database it opens): valid for desktop-file-validate, and
// started by the desktop's own launcher they run MerulPro on the right table.
#include <DesktopLink.h>
#include <M_Operation.h>
#include <Schema.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString kanonisch(const QString &pfad)
{
    return QFileInfo(pfad).canonicalFilePath();
}

} // namespace

class TestDesktopEintraege : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void eintraegeSindGueltig();
    void verknuepfungStartetMerulProAufDerTabelle();

private:
    // Writes the tables of database `name` below `wurzel`; returns the main table's path.
    QString datenbank(const QString &wurzel, const QString &name);
    QProcessEnvironment umgebung() const;
    bool geoeffnet(const QString &tabelle) const
    {
        return BenutzerWertLesen(QStringLiteral("LetzteAdressdatei")) == tabelle;
    }
    QStringList eintraege() const;

    QTemporaryDir m_tmp;
    QString m_sonder; // a table below a folder with blanks, quotes, "$", "%", "&" and brackets
    QString m_einfach;
    QProcess m_merulpro;
};

QString TestDesktopEintraege::datenbank(const QString &wurzel, const QString &name)
{
    const QString ordner = wurzel + QLatin1Char('/') + name + QLatin1Char('/');
    DatenbankTabellenAnlegen(ordner, name);
    return ordner + name + QStringLiteral(".db");
}

QProcessEnvironment TestDesktopEintraege::umgebung() const
{
    // A temporary folder of our own keeps the single-instance socket apart from any other
    // MerulPro running for this user.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), m_tmp.path() + QStringLiteral("/temp"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

void TestDesktopEintraege::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty(),
             "desktop-file-validate fehlt (Paket desktop-file-utils)");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty(), "gio fehlt (Paket libglib2.0-bin)");
    QVERIFY(QDir().mkpath(m_tmp.path() + QStringLiteral("/temp")));
    m_sonder = datenbank(m_tmp.path() + QStringLiteral("/Ablage Müller & Co's \"Daten\" $HOME 100% (alt)"),
                         QStringLiteral("adr"));
    m_einfach = datenbank(m_tmp.path() + QStringLiteral("/zweite"), QStringLiteral("zw"));

    // First start on the first database, then a second start handing the other one over.
    m_merulpro.setProcessEnvironment(umgebung());
    m_merulpro.start(QStringLiteral(MERULPRO), {m_sonder});
    QVERIFY(m_merulpro.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(geoeffnet(m_sonder), 30000);
    QProcess zweiter;
    zweiter.setProcessEnvironment(umgebung());
    zweiter.start(QStringLiteral(MERULPRO), {m_einfach});
    QVERIFY(zweiter.waitForFinished(30000));
    QCOMPARE(zweiter.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(geoeffnet(m_einfach), 30000);
}

void TestDesktopEintraege::cleanupTestCase()
{
    if (m_merulpro.state() != QProcess::NotRunning) {
        m_merulpro.terminate();
        if (!m_merulpro.waitForFinished(10000))
            m_merulpro.kill();
    }
}

QStringList TestDesktopEintraege::eintraege() const
{
    QStringList dateien{SpezialOrdner(QStringLiteral("DE1"), 0) + QStringLiteral("MerulinPro.desktop")};
    QDirIterator menue(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation),
                       {QStringLiteral("Merulin.desktop")}, QDir::Files, QDirIterator::Subdirectories);
    while (menue.hasNext())
        dateien << menue.next();
    for (const QString &tabelle : {m_sonder, m_einfach}) {
        const QFileInfo info(tabelle);
        dateien << QDir::cleanPath(info.absolutePath() + QStringLiteral("/../") + info.fileName()
                                   + QStringLiteral(".desktop"));
    }
    return dateien;
}

void TestDesktopEintraege::eintraegeSindGueltig()
{
    const QStringList dateien = eintraege();
    QCOMPARE(dateien.size(), 4); // desktop, menu, one shortcut per database
    for (const QString &datei : dateien) {
        QVERIFY2(QFileInfo::exists(datei), qPrintable(datei));
        QProcess pruefen;
        pruefen.setProcessChannelMode(QProcess::MergedChannels);
        pruefen.start(QStringLiteral("desktop-file-validate"), {datei});
        QVERIFY(pruefen.waitForFinished(30000));
        const QString ausgabe = QString::fromUtf8(pruefen.readAll());
        QVERIFY2(pruefen.exitCode() == 0 && ausgabe.trimmed().isEmpty(), qPrintable(datei + ": " + ausgabe));

        const auto link = platform::readDesktopLink(datei);
        QVERIFY(link);
        QCOMPARE(kanonisch(link->target), kanonisch(QStringLiteral(MERULPRO)));
        QVERIFY(!link->description.isEmpty());
        QVERIFY(link->description != link->name);
    }
    QCOMPARE(platform::readDesktopLink(dateien.at(0))->arguments, QStringList());
    QCOMPARE(platform::readDesktopLink(dateien.at(2))->arguments, QStringList{m_sonder});
}

// The desktop's launcher reads Exec by the format's quoting rules: the running MerulPro gets
// the table of each shortcut, also below a folder full of special characters.
void TestDesktopEintraege::verknuepfungStartetMerulProAufDerTabelle()
{
    const QStringList dateien = eintraege();
    for (const auto &[verknuepfung, tabelle] :
         {std::pair{dateien.at(2), m_sonder}, std::pair{dateien.at(3), m_einfach}, std::pair{dateien.at(2), m_sonder}}) {
        QVERIFY(!geoeffnet(tabelle));
        QProcess starten;
        starten.setProcessEnvironment(umgebung());
        // A file, not a pipe: the program gio starts outlives gio and must not write into a
        // closed pipe.
        const QString protokoll = m_tmp.path() + QStringLiteral("/gio.txt");
        starten.setStandardOutputFile(protokoll);
        starten.setStandardErrorFile(protokoll, QIODevice::Append);
        starten.start(QStringLiteral("gio"), {QStringLiteral("launch"), verknuepfung});
        QVERIFY(starten.waitForFinished(30000));
        QCOMPARE(starten.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(geoeffnet(tabelle), 30000);
    }
    QCOMPARE(m_merulpro.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TestDesktopEintraege)
#include "tst_desktopeintraege.moc"
