#include "M_CopyDialog.h"
#include "M_DateiOperation.h"

#include <UserInteraction.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(platform::Button)
Q_DECLARE_METATYPE(KopierWahl)

class TestCopyDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { platform::setUserInteraction(nullptr); }

    void frageText();
    void wahl_data();
    void wahl();
    void eigenerText();

private:
    QString datei(const QString &name);

    std::unique_ptr<QTemporaryDir> m_dir;
    platform::ScriptedInteraction m_ui;
};

void TestCopyDialog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_ui.clear();
    platform::setUserInteraction(&m_ui);
}

QString TestCopyDialog::datei(const QString &name)
{
    const QString pfad = m_dir->filePath(QStringLiteral("quelle/") + name);
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(name.toUtf8());
    return pfad;
}

void TestCopyDialog::frageText()
{
    QCOMPARE(KopierenOderVerschiebenText(QStringLiteral("/home/u/Dokumente/Müller, Hans/")),
             QStringLiteral("Möchten Sie die Dateien nach\n/home/u/Dokumente/Müller, Hans/\n"
                            "kopieren oder verschieben?"));
}

void TestCopyDialog::wahl_data()
{
    QTest::addColumn<platform::Button>("antwort");
    QTest::addColumn<KopierWahl>("wahl");
    QTest::addColumn<bool>("imZiel");
    QTest::addColumn<bool>("nochInQuelle");
    QTest::newRow("Kopieren") << platform::Button::Yes << KopierWahl::Kopieren << true << true;
    QTest::newRow("Verschieben") << platform::Button::No << KopierWahl::Verschieben << true << false;
    QTest::newRow("Abbrechen") << platform::Button::Cancel << KopierWahl::Abbrechen << false << true;
}

void TestCopyDialog::wahl()
{
    QFETCH(platform::Button, antwort);
    QFETCH(KopierWahl, wahl);
    QFETCH(bool, imZiel);
    QFETCH(bool, nochInQuelle);

    const QString brief = datei(QStringLiteral("Brief 1.odt"));
    DateiListeNeu(brief);
    DateiListeAdd(datei(QStringLiteral("Foto.jpg")));
    const QString ziel = m_dir->filePath(QStringLiteral("ziel")) + QLatin1Char('/');

    m_ui.queueButton(antwort);
    bool ausgefuehrt = false;
    QCOMPARE(KopierenOderVerschieben(ziel, QString(), &ausgefuehrt), wahl);
    QCOMPARE(ausgefuehrt, wahl != KopierWahl::Abbrechen);
    QCOMPARE(m_ui.asked().size(), 1);
    QCOMPARE(m_ui.asked().first().title, QStringLiteral("Bestätigung"));
    QCOMPARE(m_ui.asked().first().text, KopierenOderVerschiebenText(ziel));

    QCOMPARE(QFile::exists(ziel + QStringLiteral("Brief 1.odt")), imZiel);
    QCOMPARE(QFile::exists(ziel + QStringLiteral("Foto.jpg")), imZiel);
    QCOMPARE(QFile::exists(brief), nochInQuelle);
    QVERIFY(Dateiliste().isEmpty());
}

void TestCopyDialog::eigenerText()
{
    DateiListeNeu(datei(QStringLiteral("a.txt")));
    m_ui.queueButton(platform::Button::Cancel);
    KopierenOderVerschieben(m_dir->path(), QStringLiteral("Dateien in den Auftrag übernehmen?"));
    QCOMPARE(m_ui.messageTexts(), QStringList{QStringLiteral("Dateien in den Auftrag übernehmen?")});
    QVERIFY(Dateiliste().isEmpty());
}

QTEST_GUILESS_MAIN(TestCopyDialog)
#include "tst_copydialog.moc"
