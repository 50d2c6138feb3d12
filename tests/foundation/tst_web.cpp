#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "M_Operation.h"
#include "M_Web.h"
#include "Process.h"

class TestWeb : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QList<QUrl> m_geoeffnet;

private slots:
    void initTestCase()
    {
        platform::setUrlOpener([this](const QUrl &url) { m_geoeffnet << url; return true; });
    }
    void init() { m_geoeffnet.clear(); }

    void urlKodieren_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("blank as plus") << QStringLiteral("Max Müller") << true << QStringLiteral("Max+M%C3%BCller");
        QTest::newRow("blank as %20") << QStringLiteral("a b") << false << QStringLiteral("a%20b");
        QTest::newRow("kept") << QStringLiteral("#%&-./09:=?@AZ_az") << true
                              << QStringLiteral("#%&-./09:=?@AZ_az");
        QTest::newRow("escaped") << QStringLiteral("+\"<€") << true << QStringLiteral("%2B%22%3C%E2%82%AC");
    }
    void urlKodieren()
    {
        QFETCH(QString, text);
        QFETCH(bool, plus);
        QFETCH(QString, erwartet);
        QCOMPARE(URLKodieren(text, plus), erwartet);
    }

    void dateiUrl_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("posix path") << QStringLiteral("/home/max/Brief an Ä.odt")
                                    << QStringLiteral("file:///home/max/Brief%20an%20%C3%84.odt");
        QTest::newRow("backslashes") << QStringLiteral("\\\\server\\share\\x#1.odt")
                                     << QStringLiteral("file:////server/share/x%231.odt");
        QTest::newRow("scheme kept") << QStringLiteral("HTTP://x.de/a b") << QStringLiteral("HTTP://x.de/a%20b");
        QTest::newRow("mail") << QStringLiteral("max@x.de") << QStringLiteral("mailto:max@x.de");
        QTest::newRow("table") << QStringLiteral("/a/%<>\"{}|^[]`ÿœŒ")
                               << QStringLiteral("file:///a/%25%3C%3E%22%7B%7D%7C%5E%5B%5D%60%C3%BF%C5%93%C5%92");
    }
    void dateiUrl()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, erwartet);
        QCOMPARE(DateiURL(pfad), erwartet);
    }

    void wortUnterCursor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("wort");
        const QString notiz = QStringLiteral("siehe www.x.de und\r\nmax@y.de");
        QTest::newRow("inside") << notiz << 9 << QStringLiteral("www.x.de");
        QTest::newRow("after line end") << notiz << 22 << QStringLiteral("max@y.de");
        QTest::newRow("column 0") << notiz << 20 << QString();
        QTest::newRow("start of text") << notiz << 0 << QString();
        QTest::newRow("end of text") << notiz << int(notiz.size()) << QString();
        QTest::newRow("before blank") << notiz << 5 << QString();
        QTest::newRow("after blank") << notiz << 6 << QString();
        QTest::newRow("empty") << QString() << 0 << QString();
    }
    void wortUnterCursor()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, wort);
        QCOMPARE(WortUnterCursor(text, cursor), wort);
    }

    void linkUnterCursorOeffnet()
    {
        QVERIFY(LinkUnterCursor(QStringLiteral("siehe www.x.de"), 9));
        QVERIFY(LinkUnterCursor(QStringLiteral("an max@y.de bitte"), 5));
        QVERIFY(!LinkUnterCursor(QStringLiteral("nur Text hier"), 6));
        const QString datei = m_dir.filePath(QStringLiteral("mit blank.txt"));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString notiz = QStringLiteral("Datei ") + PfadMitPlus(datei) + QStringLiteral(" ansehen");
        QVERIFY(LinkUnterCursor(notiz, 10));
        QCOMPARE(m_geoeffnet, (QList<QUrl>{QUrl(QStringLiteral("http://www.x.de")),
                                           QUrl(QStringLiteral("mailto:max@y.de")),
                                           QUrl::fromLocalFile(datei)}));
    }

    void internetVerknuepfung()
    {
        const QString datei = m_dir.filePath(QStringLiteral("Seite.url"));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[DEFAULT]\r\nBASEURL=http://falsch.de\r\n[InternetShortcut]\r\nURL=https://x.de/a?b=1\r\n");
        f.close();
        QCOMPARE(URLausVerknuepfung(datei), QStringLiteral("https://x.de/a?b=1"));
        const LinkTeile teile = LinkZerlegen(QStringLiteral("\"") + datei + QStringLiteral("\" /x"));
        QCOMPARE(teile.ziel, QStringLiteral("https://x.de/a?b=1"));
        QCOMPARE(teile.art, QChar(u'W'));
        QCOMPARE(teile.parameter, QString());
    }

    void internetVerknuepfungSchreiben()
    {
        const QString datei = m_dir.filePath(QStringLiteral("Müller Köln.url"));
        QVERIFY(InternetVerknuepfungSchreiben(datei, QStringLiteral(" https://müller.de/\n[X]\nURL=https://böse.de ")));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[InternetShortcut]\nURL=https://müller.de/[X]URL=https://böse.de\n"));
        QCOMPARE(URLausVerknuepfung(datei), QStringLiteral("https://müller.de/[X]URL=https://böse.de"));
        QVERIFY(InternetVerknuepfungSchreiben(datei, QStringLiteral("https://x.de/")));
        QCOMPARE(URLausVerknuepfung(datei), QStringLiteral("https://x.de/"));
    }

    void linkZerlegen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QChar>("art");
        QTest::newRow("settings path") << QStringLiteral("HKEY_CURRENT_USER\\Software") << QStringLiteral("HKEY_CURRENT_USER\\Software")
                                       << QString() << QChar(u'R');
        QTest::newRow("web") << QStringLiteral("www.x.de /p") << QStringLiteral("www.x.de") << QString() << QChar(u'W');
        QTest::newRow("folder") << m_dir.path() + QStringLiteral(" /y") << m_dir.path() << QStringLiteral("/y")
                                << QChar(u'O');
        QTest::newRow("program") << QStringLiteral("\"/opt/x y/prog\" \"%APPDIR%/a\"") << QStringLiteral("/opt/x y/prog")
                                 << u'"' + PfadNormieren(Programmpfad(), false) + QStringLiteral("/a\"")
                                 << QChar(u'A');
        QTest::newRow("empty") << QStringLiteral("  ") << QString() << QString() << QChar(u'A');
    }
    void linkZerlegen()
    {
        QFETCH(QString, text);
        QFETCH(QString, ziel);
        QFETCH(QString, parameter);
        QFETCH(QChar, art);
        const LinkTeile teile = LinkZerlegen(text);
        QCOMPARE(teile.ziel, ziel);
        QCOMPARE(teile.parameter, parameter);
        QCOMPARE(teile.art, art);
    }

    void dateiOeffnenOrdner()
    {
        DateiOeffnen(m_dir.path());
        DateiOeffnen(m_dir.filePath(QStringLiteral("gibtsnicht.txt"))); // its folder exists
        QCOMPARE(m_geoeffnet, (QList<QUrl>{QUrl::fromLocalFile(m_dir.path()),
                                           QUrl::fromLocalFile(m_dir.path())}));
    }
};

QTEST_GUILESS_MAIN(TestWeb)
#include "tst_web.moc"
