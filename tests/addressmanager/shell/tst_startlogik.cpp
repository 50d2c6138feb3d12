// Recent databases, dropped files, the page-change queue and the settings read at start.
#include "Dateiablage.h"
#include "Datenbankstart.h"
#include "LetzteDateien.h"
#include "MerulProEinstellungen.h"
#include "Seitenwarteschlange.h"

#include <M_Operation.h>
#include <SettingsStore.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Ablageziel)

class TestStartlogik : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void letzteDateien_data();
    void letzteDateien();
    void beschriftung_data();
    void beschriftung();
    void menueLaesstLeereAus();
    void oeffnenMerken();
    void sicherungskopieWirdNichtGemerkt();
    void ablage_data();
    void ablage();
    void terminAblageText();
    void warteschlange();
    void einstellungenVorgaben();
    void einstellungenGespeichert();
    void startdatenbank();

private:
    QString m_schluessel = QStringLiteral("Software\\Velbrin\\MerulProTest");
};

void TestStartlogik::init()
{
    platform::SettingsStore::deleteKey(m_schluessel);
}

void TestStartlogik::letzteDateien_data()
{
    QTest::addColumn<QStringList>("bisher");
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QStringList>("danach");

    const QStringList fuenf = {"/a/1.db", "/a/2.db", "/a/3.db", "/a/4.db", "/a/5.db"};
    QTest::newRow("leer") << QStringList{} << "/a/1.db" << QStringList{"/a/1.db", "", "", "", ""};
    QTest::newRow("neu vorn, Rest rückt") << QStringList{"/a/1.db", "/a/2.db"} << "/a/9.db"
                                          << QStringList{"/a/9.db", "/a/1.db", "/a/2.db", "", ""};
    QTest::newRow("D5 fällt weg") << fuenf << "/a/9.db"
                                  << QStringList{"/a/9.db", "/a/1.db", "/a/2.db", "/a/3.db", "/a/4.db"};
    QTest::newRow("vorhandener behält seinen Platz") << fuenf << "/a/3.db" << fuenf;
    QTest::newRow("Groß-/Kleinschreibung ist eine andere Datei")
        << QStringList{"/a/Adr.db"} << "/a/adr.db" << QStringList{"/a/adr.db", "/a/Adr.db", "", "", ""};
}

void TestStartlogik::letzteDateien()
{
    QFETCH(QStringList, bisher);
    QFETCH(QString, pfad);
    QFETCH(QStringList, danach);
    QCOMPARE(LetzteDateienNachOeffnen(bisher, pfad), danach);
}

void TestStartlogik::beschriftung_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("text");
    QTest::newRow("kurz") << "/daten/adr/adr.db" << "/daten/adr/adr.db";
    QTest::newRow("genau 25") << "/123456789/123456789/1234" << "/123456789/123456789/1234";
    QTest::newRow("lang") << "/home/ute/Dokumente/Velbrin/Merulin/beispiel/beispiel.db"
                          << "/...ulin/beispiel/beispiel.db";
    QTest::newRow("Freigabe") << "//server/freigabe/buero/adressen/kunden/kunden.db"
                              << "//server/freigabe/...adressen/kunden/kunden.db";
}

void TestStartlogik::beschriftung()
{
    QFETCH(QString, pfad);
    QFETCH(QString, text);
    QCOMPARE(LetzteDateiBeschriftung(pfad), text);
}

void TestStartlogik::menueLaesstLeereAus()
{
    const QList<LetzteDateiEintrag> menue = LetzteDateienMenue({"/a/1.db", "", "/a/3.db"});
    QCOMPARE(menue.size(), 2);
    QCOMPARE(menue.at(0).nummer, 1);
    QCOMPARE(menue.at(1).nummer, 3);
    QCOMPARE(menue.at(1).pfad, QStringLiteral("/a/3.db"));
}

void TestStartlogik::oeffnenMerken()
{
    OeffnenMerken(m_schluessel, QStringLiteral("/daten/eins"), QStringLiteral("eins.db"));
    OeffnenMerken(m_schluessel, QStringLiteral("/daten/zwei/"), QStringLiteral("zwei.db"));
    OeffnenMerken(m_schluessel, QStringLiteral("/daten/eins/"), QStringLiteral("eins.db"));

    const QString datei = m_schluessel + QStringLiteral("\\Datei");
    QCOMPARE(platform::SettingsStore::readString(datei, QStringLiteral("Name")), QStringLiteral("eins.db"));
    QCOMPARE(platform::SettingsStore::readString(datei, QStringLiteral("Pfad")), QStringLiteral("/daten/eins/"));
    QCOMPARE(BenutzerWertLesen(QStringLiteral("LetzteAdressdatei")), QStringLiteral("/daten/eins/eins.db"));
    QCOMPARE(LetzteDateienLesen(m_schluessel),
             (QStringList{"/daten/zwei/zwei.db", "/daten/eins/eins.db", "", "", ""}));
}

void TestStartlogik::sicherungskopieWirdNichtGemerkt()
{
    BenutzerWertSchreiben(QStringLiteral("LetzteAdressdatei"), QStringLiteral("/vorher/v.db"));
    OeffnenMerken(m_schluessel, QStringLiteral("/daten/_sicherungs_kopie/adr/"), QStringLiteral("adr.db"));
    QCOMPARE(BenutzerWertLesen(QStringLiteral("LetzteAdressdatei")), QStringLiteral("/vorher/v.db"));
    QVERIFY(!platform::SettingsStore::valueExists(m_schluessel + QStringLiteral("\\Datei"), QStringLiteral("Name")));
    QCOMPARE(LetzteDateienLesen(m_schluessel), (QStringList{"", "", "", "", ""}));
}

void TestStartlogik::ablage_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<QStringList>("dateien");
    QTest::addColumn<Ablageziel>("ziel");
    QTest::addColumn<QStringList>("genommen");

    const QStringList zwei = {"/x/Brief.odt", "/x/Bild.JPG"};
    QTest::newRow("Dokumente: alle") << 12 << zwei << Ablageziel::Personenordner << zwei;
    QTest::newRow("Termine: alle") << 13 << zwei << Ablageziel::Termin << zwei;
    QTest::newRow("Anschrift: Bild groß") << 1 << QStringList{"/x/foto.JPG", "/x/b.db"} << Ablageziel::Bild
                                          << QStringList{"/x/foto.JPG"};
    QTest::newRow("Arbeit: bmp") << 4 << QStringList{"/x/foto.bmp"} << Ablageziel::Bild << QStringList{"/x/foto.bmp"};
    QTest::newRow("Notizen: Visitenkarte") << 11 << QStringList{"/x/karte.VCF"} << Ablageziel::Visitenkarte
                                           << QStringList{"/x/karte.VCF"};
    QTest::newRow("Anschrift: Datenbank") << 1 << QStringList{"/x/kunden.DB"} << Ablageziel::Datenbank
                                          << QStringList{"/x/kunden.DB"};
    QTest::newRow("nur die erste zählt") << 1 << QStringList{"/x/brief.odt", "/x/foto.jpg"} << Ablageziel::Keins
                                         << QStringList{};
    QTest::newRow("andere Seite") << 5 << QStringList{"/x/foto.jpg"} << Ablageziel::Keins << QStringList{};
    QTest::newRow("nichts abgelegt") << 12 << QStringList{} << Ablageziel::Keins << QStringList{};
}

void TestStartlogik::ablage()
{
    QFETCH(int, seite);
    QFETCH(QStringList, dateien);
    QFETCH(Ablageziel, ziel);
    QFETCH(QStringList, genommen);
    const Ablage a = AblageEntscheiden(seite, dateien);
    QCOMPARE(a.ziel, ziel);
    QCOMPARE(a.dateien, genommen);
}

void TestStartlogik::terminAblageText()
{
    QTemporaryDir tmp;
    const QString url = tmp.filePath(QStringLiteral("Seite.url"));
    QFile f(url);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[InternetShortcut]\r\nURL=https://example.org/termin\r\n");
    f.close();
    QCOMPARE(TerminAblageText(url), QStringLiteral("https://example.org/termin"));

    const QString datei = tmp.filePath(QStringLiteral("mein brief.odt"));
    QFile d(datei);
    QVERIFY(d.open(QIODevice::WriteOnly));
    d.close();
    QCOMPARE(TerminAblageText(datei), tmp.path() + QStringLiteral("/mein+brief.odt"));
}

void TestStartlogik::warteschlange()
{
    Seitenwarteschlange w;
    QCOMPARE(w.abarbeiten(1), std::optional<int>());

    w.anfordern(3);
    w.anfordern(9);
    w.anfordern(5);
    QCOMPARE(w.abarbeiten(1), std::optional<int>(5));
    QVERIFY(w.leer());
    QCOMPARE(w.abarbeiten(5), std::optional<int>());

    // The last request is the page shown: nothing to do, and the queue is emptied.
    w.anfordern(7);
    w.anfordern(2);
    QCOMPARE(w.abarbeiten(2), std::optional<int>());
    QVERIFY(w.leer());
}

void TestStartlogik::einstellungenVorgaben()
{
    const MerulProEinstellungen e = MerulProEinstellungenLesen(m_schluessel);
    QCOMPARE(e.name, QStringLiteral("beispiel.db"));
    QCOMPARE(e.pfad, SpezialOrdner(QStringLiteral("EIG"), 1) + QStringLiteral("Merulin/beispiel/"));
    QVERIFY(e.pfad.startsWith(qEnvironmentVariable("HOME")));
    QCOMPARE(e.panelR, 200);
    QCOMPARE(e.lezterSatzTime, 8);
    QVERIFY(!e.vollbild);
    QVERIFY(e.seitenschaltung && e.privathandy && e.letzteAdresse && e.blinkarlarm);
    QVERIFY(!e.cbDeleteConfirm && !e.logdatei && !e.frcb11_1);
    QVERIFY(e.wkn1.endsWith(QLatin1String("suchbegriff=")));
    QVERIFY(!e.suchenLocate && !e.suchenAnfang && e.suchenTastenanschlag);
}

void TestStartlogik::einstellungenGespeichert()
{
    using platform::SettingsStore;
    SettingsStore::writeString(m_schluessel + QStringLiteral("\\Datei"), QStringLiteral("Name"), QStringLiteral("kunden.db"));
    SettingsStore::writeString(m_schluessel + QStringLiteral("\\Datei"), QStringLiteral("Pfad"), QStringLiteral("/srv/kunden"));
    SettingsStore::writeString(m_schluessel + QStringLiteral("\\Pos"), QStringLiteral("PanelR"), QStringLiteral("315"));
    SettingsStore::writeString(m_schluessel + QStringLiteral("\\System"), QStringLiteral("Vollbild"), QStringLiteral("J"));
    SettingsStore::writeString(m_schluessel + QStringLiteral("\\System"), QStringLiteral("Privathandy"), QStringLiteral("0"));
    SettingsStore::writeString(m_schluessel + QStringLiteral("\\System"), QStringLiteral("LezterSatzTime"), QStringLiteral("kaputt"));
    SettingsStore::writeString(m_schluessel + QStringLiteral("\\LetzteID"), QStringLiteral("LetzteAdresse"), QStringLiteral("false"));

    const MerulProEinstellungen e = MerulProEinstellungenLesen(m_schluessel);
    QCOMPARE(e.name, QStringLiteral("kunden.db"));
    QCOMPARE(e.pfad, QStringLiteral("/srv/kunden/"));
    QCOMPARE(e.panelR, 315);
    QVERIFY(e.vollbild);
    QVERIFY(!e.privathandy);
    QCOMPARE(e.lezterSatzTime, 8);
    QVERIFY(!e.letzteAdresse);
}

void TestStartlogik::startdatenbank()
{
    QTemporaryDir tmp;
    const QString db = tmp.filePath(QStringLiteral("kunden.db"));
    QFile f(db);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    MerulProEinstellungen e;
    e.pfad = QStringLiteral("/gespeichert/");
    e.name = QStringLiteral("alt.db");

    const Startdatenbank mitDatei = StartdatenbankWaehlen({db, QStringLiteral("/na=Ott"), QStringLiteral("/z")}, e);
    QCOMPARE(mitDatei.ordner + mitDatei.datei, db);
    QCOMPARE(mitDatei.parameter, QStringLiteral("/na=Ott /z"));

    // A first argument that is no existing database leaves the stored one and runs as switch.
    const Startdatenbank nurSchalter = StartdatenbankWaehlen({QStringLiteral("/na=Ott")}, e);
    QCOMPARE(nurSchalter.ordner + nurSchalter.datei, QStringLiteral("/gespeichert/alt.db"));
    QCOMPARE(nurSchalter.parameter, QStringLiteral("/na=Ott"));

    const Startdatenbank fehlt = StartdatenbankWaehlen({tmp.filePath(QStringLiteral("fehlt.db"))}, e);
    QCOMPARE(fehlt.ordner + fehlt.datei, QStringLiteral("/gespeichert/alt.db"));
}

QTEST_GUILESS_MAIN(TestStartlogik)
#include "tst_startlogik.moc"
