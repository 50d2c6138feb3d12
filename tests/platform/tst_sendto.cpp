#include "SendTo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSendTo : public QObject
{
    Q_OBJECT

private slots:
    void befehle_data();
    void befehle();
    void eintraegeUndStart();

private:
    QString eintrag(const QString &name, const QString &exec);
    QTemporaryDir m_dir;
};

QString TestSendTo::eintrag(const QString &name, const QString &exec)
{
    const QString datei = m_dir.filePath(QStringLiteral("SendTo/") + name + QStringLiteral(".desktop"));
    QDir().mkpath(m_dir.filePath(QStringLiteral("SendTo")));
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n").arg(name, exec).toUtf8());
    return datei;
}

void TestSendTo::befehle_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("erwartet"); // commands separated by " | ", arguments by ";"

    QTest::newRow("alle Dateien") << "prog --neu %F" << "prog;--neu;/a b.odt;/c.pdf";
    QTest::newRow("je Datei") << "prog %f" << "prog;/a b.odt | prog;/c.pdf";
    QTest::newRow("Adressen") << "prog %U" << "prog;file:///a%20b.odt;file:///c.pdf";
    QTest::newRow("ohne Feldcode") << "\"/opt/mein prog\" -x" << "/opt/mein prog;-x;/a b.odt;/c.pdf";
    QTest::newRow("Symbol und Name fallen weg") << "prog %i %c %F %k" << "prog;/a b.odt;/c.pdf";
    QTest::newRow("Prozentzeichen") << "prog 100%% %F" << "prog;100%;/a b.odt;/c.pdf";
}

void TestSendTo::befehle()
{
    QFETCH(QString, exec);
    QFETCH(QString, erwartet);
    const QString datei = eintrag(QStringLiteral("Test"), exec);
    QStringList befehle;
    for (const QStringList &b : platform::sendToCommands(datei, {QStringLiteral("/a b.odt"), QStringLiteral("/c.pdf")}))
        befehle << b.join(u';');
    QCOMPARE(befehle.join(QStringLiteral(" | ")), erwartet);
}

void TestSendTo::eintraegeUndStart()
{
    QDir(m_dir.filePath(QStringLiteral("SendTo"))).removeRecursively();
    const QString touch = eintrag(QStringLiteral("Zeitstempel"), QStringLiteral("touch %F"));
    eintrag(QStringLiteral("Archiv"), QStringLiteral("zip -q x.zip %F"));
    QFile kaputt(m_dir.filePath(QStringLiteral("SendTo/kaputt.desktop")));
    QVERIFY(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("[Desktop Entry]\nName=Ohne Programm\n");
    kaputt.close();

    const QList<platform::SendToEntry> liste = platform::sendToEntries(m_dir.filePath(QStringLiteral("SendTo")));
    QCOMPARE(liste.size(), 2);
    QCOMPARE(liste.at(0).name, QStringLiteral("Archiv"));
    QCOMPARE(liste.at(1).file, touch);

    const QString a = m_dir.filePath(QStringLiteral("Brief an Müller.odt"));
    const QString b = m_dir.filePath(QStringLiteral("b.txt"));
    QVERIFY(platform::sendTo(touch, {a, b}));
    QTRY_VERIFY(QFileInfo::exists(a) && QFileInfo::exists(b));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("Brief"))));
}

QTEST_GUILESS_MAIN(TestSendTo)
#include "tst_sendto.moc"
