#include "IconCache.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// A tiny icon theme, so the results do not depend on the desktop the tests run on.
class TestIconCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void gleicheEndungEinEintrag();
    void ohneBekanntenTypUnbekannt_data();
    void ohneBekanntenTypUnbekannt();
    void ausnahmenWerdenNieGecacht();
    void ordnerUndDummy();
    void zuVieleIconsSetzenZurueck();

private:
    QTemporaryDir m_dir;
};

void TestIconCache::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString thema = m_dir.filePath(QStringLiteral("icons/probe"));
    QVERIFY(QDir().mkpath(thema + QStringLiteral("/16x16/mimetypes")));
    QVERIFY(QDir().mkpath(thema + QStringLiteral("/16x16/places")));
    QFile index(thema + QStringLiteral("/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=probe\nDirectories=16x16/mimetypes,16x16/places\n\n"
                "[16x16/mimetypes]\nSize=16\nType=Fixed\n\n[16x16/places]\nSize=16\nType=Fixed\n");
    index.close();
    QImage bild(16, 16, QImage::Format_ARGB32);
    bild.fill(Qt::red);
    for (const char *name : {"mimetypes/text-plain", "mimetypes/application-pdf",
                             "mimetypes/image-x-generic", "places/folder"})
        QVERIFY(bild.save(thema + QStringLiteral("/16x16/") + QLatin1String(name)
                          + QStringLiteral(".png")));
    QIcon::setThemeSearchPaths({m_dir.filePath(QStringLiteral("icons"))});
    QIcon::setThemeName(QStringLiteral("probe"));

    QFile notiz(m_dir.filePath(QStringLiteral("notiz.txt")));
    QVERIFY(notiz.open(QIODevice::WriteOnly));
    notiz.write("Hallo\n");
}

void TestIconCache::cleanupTestCase()
{
    QIcon::setThemeName(QString());
}

void TestIconCache::gleicheEndungEinEintrag()
{
    IconCache cache;
    QCOMPARE(cache.anzahl(), 3);
    const int txt = cache.GetIconIndex(m_dir.filePath(QStringLiteral("notiz.txt")));
    QCOMPARE(txt, 3);
    QVERIFY(!cache.icon(txt).isNull());
    QCOMPARE(cache.GetIconIndex(QStringLiteral("/nirgends/ANDERE.TXT")), txt);
    const int pdf = cache.GetIconIndex(QStringLiteral("/nirgends/brief.pdf"));
    QCOMPARE(pdf, 4);
    QCOMPARE(cache.GetIconIndex(QStringLiteral("/woanders/rechnung.pdf")), pdf);
    QCOMPARE(cache.anzahl(), 5);
}

void TestIconCache::ohneBekanntenTypUnbekannt_data()
{
    QTest::addColumn<QString>("datei");
    QTest::newRow("ohne Endung") << "/nirgends/LIESMICH";
    QTest::newRow("unbekannte Endung") << "/nirgends/daten.xyzzyq";
    QTest::newRow("Typ ohne Icon im Thema") << "/nirgends/tabelle.ods";
}

void TestIconCache::ohneBekanntenTypUnbekannt()
{
    QFETCH(QString, datei);
    IconCache cache;
    QCOMPARE(cache.GetIconIndex(datei), int(IconCache::UnbekanntIcon));
    QCOMPARE(cache.anzahl(), 3);
}

void TestIconCache::ausnahmenWerdenNieGecacht()
{
    IconCache lumiq;
    const int erstes = lumiq.GetIconIndex(QStringLiteral("/x/a.ico"));
    const int zweites = lumiq.GetIconIndex(QStringLiteral("/x/b.ico"));
    QVERIFY(erstes >= 3);
    QCOMPARE(zweites, erstes + 1);
    // BMP is an exception of the address manager only.
    QCOMPARE(lumiq.GetIconIndex(QStringLiteral("/x/a.bmp")), lumiq.GetIconIndex(QStringLiteral("/x/b.bmp")));

    IconCache adressen(IconCache::adressverwaltungAusnahmen());
    const int bmp = adressen.GetIconIndex(QStringLiteral("/x/a.bmp"));
    QCOMPARE(adressen.GetIconIndex(QStringLiteral("/x/b.bmp")), bmp + 1);
}

void TestIconCache::ordnerUndDummy()
{
    IconCache cache;
    QCOMPARE(cache.GetBeideIconIndex(m_dir.path()), int(IconCache::OrdnerIcon));
    QCOMPARE(cache.GetBeideIconIndex(m_dir.path() + QStringLiteral("/fehlt.pdf")), 3);
    QCOMPARE(cache.GetIconDummy(QStringLiteral("Angebot.PDF")), 3);
    QCOMPARE(cache.GetIconDummy(QStringLiteral("ohneEndung")), int(IconCache::UnbekanntIcon));
}

void TestIconCache::zuVieleIconsSetzenZurueck()
{
    IconCache cache;
    cache.GetIconIndex(QStringLiteral("/x/a.txt"));
    for (int i = 0; i < IconCache::MaxIcons - 3; ++i)
        cache.GetIconIndex(QStringLiteral("/x/bild.ico"));
    QCOMPARE(cache.anzahl(), IconCache::MaxIcons + 1);
    cache.IconCheck();
    QCOMPARE(cache.anzahl(), 3);
    // The cache went with the list: the extension is looked up afresh.
    QCOMPARE(cache.GetIconIndex(QStringLiteral("/x/a.txt")), 3);
    QCOMPARE(cache.GetIconIndex(QStringLiteral("/x/a.pdf")), 4);
}

QTEST_MAIN(TestIconCache)
#include "tst_iconcache.moc"
