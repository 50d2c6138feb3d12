// Table utilities that work on files, settings and field lists, and the file set of a database.
#include <DatenbankPfade.h>
#include <M_Tabelle.h>

#include <FieldDef.h>
#include <SettingsStore.h>
#include <UserInteraction.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void datei(const QString &pfad)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

class TestTabelle : public QObject
{
    Q_OBJECT

    platform::ScriptedInteraction m_ui;

private slots:
    void init()
    {
        m_ui.clear();
        platform::setUserInteraction(&m_ui);
    }
    void cleanup() { platform::setUserInteraction(nullptr); }

    void reservierteNamen_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("reserviert");
        QTest::newRow("Untertabelle") << "/d/kunden_unter.db" << true;
        QTest::newRow("ohne Endung") << "/d/kunden.db" << false;
        QTest::newRow("Notizen gross") << "KUNDEN_NOTIZEN.DB" << true;
        QTest::newRow("Systemtabelle") << "S_TabDef.DB" << true;
        QTest::newRow("Absender") << "s_absender.db" << true;
        QTest::newRow("Ordnername zählt nicht") << "/x_unter.db/kunden.db" << false;
    }
    void reservierteNamen()
    {
        QFETCH(QString, datei);
        QFETCH(bool, reserviert);
        QCOMPARE(IstReservierterTabellenname(datei), reserviert);
    }

    void ordnerAufloesung()
    {
        QTemporaryDir tmp;
        const QString wurzel = tmp.path() + "/";
        const QString ordner = wurzel + "kunden/";
        const QString schluessel = "Software\\Velbrin\\Testprogramm";
        const DatenbankPfade p = DatenbankPfadeErmitteln(ordner, "kunden.db", schluessel);

        QCOMPARE(p.name, QStringLiteral("kunden"));
        QCOMPARE(p.datenbankWurzel, wurzel);
        QCOMPARE(p.listenOrdner, ordner + "kunden_listen/");
        QCOMPARE(p.einstellungsDatei, ordner + "kunden_config.ini");
        QCOMPARE(p.gemeinsamerOrdner, wurzel + "_gemeinsame_daten/");
        QCOMPARE(p.nachschlageOrdner, wurzel + "_gemeinsame_daten/NachschlageTabellen/");
        QCOMPARE(p.systemOrdner, wurzel + "_gemeinsame_daten/SystemTabellen/");
        QCOMPARE(p.alleDbEinstellungsDatei, p.systemOrdner + "all_db_config.ini");
        QCOMPARE(p.dokumenteOrdner, ordner + "kunden_dokumente/");
        QCOMPARE(p.sicherungsOrdner, wurzel + "_sicherungs_kopie/");
        QCOMPARE(p.verknuepfung, wurzel + "kunden.db.desktop");
        QVERIFY(!p.sicherungsModus);
        QVERIFY(!p.schluesselText.contains('/') && !p.schluesselText.contains('.'));
        QVERIFY(p.schluesselText.endsWith("kundenkunden"));
        QVERIFY(QFileInfo(p.listenOrdner).isDir());
        QVERIFY(QFileInfo(p.sicherungsOrdner).isDir());

        // Moved folders come from the program key, keyed by the database.
        platform::SettingsStore::writeString(schluessel + "\\Datei", p.schluesselText + "_NachschlageVerz",
                                             tmp.path() + "/nachschlag");
        platform::SettingsStore::writeString(schluessel + "\\Datei", p.schluesselText + "_DocPfad",
                                             tmp.path() + "//doks");
        const DatenbankPfade verlegt = DatenbankPfadeErmitteln(ordner, "kunden.db", schluessel);
        QCOMPARE(verlegt.nachschlageOrdner, tmp.path() + "/nachschlag/");
        QCOMPARE(verlegt.dokumenteOrdner, tmp.path() + "/doks/");
        QCOMPARE(verlegt.systemOrdner, p.systemOrdner);
    }

    void sicherungsKopie_data()
    {
        QTest::addColumn<QString>("unterordner");
        QTest::newRow("Sicherung") << "_sicherungs_kopie/kunden/";
        QTest::newRow("lokale Kopie") << "_Lokal_Kopie/kunden/";
    }
    void sicherungsKopie()
    {
        QFETCH(QString, unterordner);
        QTemporaryDir tmp;
        const QString wurzel = tmp.path() + "/" + unterordner.section('/', 0, 0) + "/";
        const QString ordner = tmp.path() + "/" + unterordner;
        const QString schluessel = "Software\\Velbrin\\Kopietest";
        const QString text = DatenbankSchluesselText(ordner, "kunden");
        platform::SettingsStore::writeString(schluessel + "\\Datei", text + "_SystemtabellenVerz",
                                             tmp.path() + "/anderswo");
        const DatenbankPfade p = DatenbankPfadeErmitteln(ordner, "kunden.db", schluessel);
        QVERIFY(p.sicherungsModus);
        QCOMPARE(p.systemOrdner, wurzel + "_gemeinsame_daten/SystemTabellen/");
        QCOMPARE(p.dokumenteOrdner, ordner + "kunden_dokumente/");
        QVERIFY(!QFileInfo::exists(p.listenOrdner));
        QVERIFY(!QFileInfo::exists(p.gemeinsamerOrdner));
        AktuelleDatenbankSetzen(p);
        QCOMPARE(SystemtabellenOrdner(), p.systemOrdner);
        QVERIFY(!QFileInfo::exists(p.systemOrdner));
        AktuelleDatenbankSetzen({});
    }

    void einstellungenGelesen()
    {
        QTemporaryDir tmp;
        QFile ini(tmp.path() + "/k_config.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[System]\nSortname1=Ort\nSortname2=<unbenutzt>\nDokname3=KundenNr\n");
        ini.close();
        const SuchbegriffFelder f = SuchbegriffFelderLesen(ini.fileName());
        QCOMPARE(f.sortname, (QStringList{"Ort", "<unbenutzt>", "Ort", "KundenNr", "<unbenutzt>"}));
        QCOMPARE(f.dokname.at(2), QStringLiteral("KundenNr"));
        QCOMPARE(f.dokname.at(0), QStringLiteral("Name"));
    }

    void verknuepfung()
    {
        QTemporaryDir tmp;
        const DatenbankPfade p = DatenbankPfadeErmitteln(tmp.path() + "/kunden/", "kunden.db", "Software\\Velbrin\\T");
        QVERIFY(DatenbankVerknuepfungAnlegen(p));
        QFile f(p.verknuepfung);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString inhalt = QString::fromUtf8(f.readAll());
        QVERIFY(inhalt.startsWith("[Desktop Entry]\n"));
        QVERIFY(inhalt.contains("URL=file://" + tmp.path() + "/kunden/kunden.db\n"));
    }

    void strukturListe()
    {
        const engine::FieldDefs felder{{"ID_0", engine::FieldType::Text, 16},
                                       {"Erstellt", engine::FieldType::Timestamp},
                                       {"MR_TA", engine::FieldType::Boolean},
                                       {"Notizen", engine::FieldType::Memo, 1},
                                       {"ID_Statistik", engine::FieldType::Integer}};
        const QStringList zeilen = StrukturListeZeilen("/daten/kunden.db", felder);
        const QStringList erwartet{
            "",
            "Datenbankstruktur /DATEN/KUNDEN.DB",
            "",
            "Nr.  Feldname             Feldtyp         Größe          ",
            QString(43, QChar(0x2014)),
            "  1  ID_0                 String          [16]           ",
            "  2  Erstellt             Datum/Zeit      [7]            ",
            "  3  MR_TA                Boolean         [1]            ",
            "  4  Notizen              Memo            [1]            ",
            "  5  ID_Statistik         32-Bit-Integer  [3]            ",
        };
        QCOMPARE(zeilen, erwartet);
    }

    void feldklassen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("typ");
        QTest::addColumn<bool>("gelistet");
        QTest::addColumn<bool>("editierbarerText");
        QTest::addColumn<bool>("sichtbarOhneMemo");
        using T = engine::FieldType;
        QTest::newRow("Text") << "Name" << int(T::Text) << true << true << true;
        QTest::newRow("ID-Feld") << "ID_0" << int(T::Text) << false << false << false;
        QTest::newRow("kurzer Name") << "PF" << int(T::Text) << false << false << false;
        QTest::newRow("Memo") << "Notizen" << int(T::Memo) << true << true << false;
        QTest::newRow("Zeitstempel") << "Erstellt" << int(T::Timestamp) << true << false << true;
        QTest::newRow("Autozähler") << "Nummer" << int(T::AutoInc) << false << false << false;
        QTest::newRow("Logisch") << "MR_TA" << int(T::Boolean) << true << false << true;
    }
    void feldklassen()
    {
        QFETCH(QString, name);
        QFETCH(int, typ);
        const engine::FieldDef f(name, engine::FieldType(typ), 10);
        QTEST(IstListenfeld(f), "gelistet");
        QTEST(IstEditierbaresTextfeld(f), "editierbarerText");
        QTEST(IstSichtbaresNichtMemofeld(f), "sichtbarOhneMemo");
    }

    void feldtypNamen()
    {
        QCOMPARE(FeldtypName(23), QStringLiteral("FixedChar\t"));
        QCOMPARE(FeldtypName(37), QString::fromUtf8("binärcodierte Dezimalwerte"));
        QCOMPARE(FeldtypName(38), QStringLiteral("Unbekannt"));
        QCOMPARE(FeldtypName(-1), QStringLiteral("Unbekannt"));
    }

    void tabellenDateienLoeschen()
    {
        QTemporaryDir tmp;
        const QString basis = tmp.path() + "/liste";
        for (const char *endung : {".db", ".MB", ".px", ".FAM", ".TV"})
            datei(basis + endung);
        datei(tmp.path() + "/andere.db");
        QVERIFY(TabellenDateienLoeschen(basis + ".db"));
        for (const char *endung : {".db", ".MB", ".px", ".FAM", ".TV"})
            QVERIFY(!QFileInfo::exists(basis + endung));
        QVERIFY(QFileInfo::exists(tmp.path() + "/andere.db"));
        QVERIFY2(TabellenDateienLoeschen(basis + ".db"), "fehlende Dateien sind kein Fehler");
    }

    void tabellenDateienLoeschenStopptBeimErstenFehler()
    {
        QTemporaryDir tmp;
        const QString basis = tmp.path() + "/liste";
        datei(basis + ".db");
        datei(basis + ".PX/gesperrt"); // a ".PX" that cannot be removed
        datei(basis + ".FAM");
        datei(basis + ".TV");
        QVERIFY(!TabellenDateienLoeschen(basis + ".db"));
        QVERIFY(!QFileInfo::exists(basis + ".db"));
        QVERIFY(QFileInfo::exists(basis + ".FAM"));
        QVERIFY(QFileInfo::exists(basis + ".TV"));
    }

    void sperrdateienEntfernen()
    {
        QTemporaryDir tmp;
        const QString netz = tmp.path() + "/netz/";
        for (const char *d : {"/PDOXUSRS.NET", "/paradox.lck", "/sub/tief/PDOXUSRS.LCK",
                              "/netz/pdoxusrs.net", "/kunden.db", "/kunden.db-journal",
                              "/sub/PDOXUSRS.NET"})
            datei(tmp.path() + d);
        SperrdateienEntfernen(tmp.path() + "/", false, netz);
        QVERIFY(!QFileInfo::exists(tmp.path() + "/PDOXUSRS.NET"));
        QVERIFY(!QFileInfo::exists(tmp.path() + "/paradox.lck"));
        QVERIFY(!QFileInfo::exists(tmp.path() + "/sub/tief/PDOXUSRS.LCK"));
        QVERIFY(QFileInfo::exists(tmp.path() + "/sub/PDOXUSRS.NET"));
        QVERIFY(QFileInfo::exists(netz + "pdoxusrs.net"));
        QVERIFY(QFileInfo::exists(tmp.path() + "/kunden.db"));
        QVERIFY(QFileInfo::exists(tmp.path() + "/kunden.db-journal"));
        SperrdateienEntfernen(tmp.path() + "/", true, netz);
        QVERIFY(!QFileInfo::exists(netz + "pdoxusrs.net"));
    }

    void profilMeldungNurBeiAenderung()
    {
        const QString meldung = "Die BDE-Einstellungen wurden neu gesetzt, bitte starten Sie die Anwendung erneut!";
        const ProfilErgebnis erstes = ProfilNetz();
        QVERIFY(erstes.geaendert);
        QCOMPARE(m_ui.messageTexts(), QStringList{meldung});
        QVERIFY(erstes.bericht.last().contains("nicht geschrieben"));
        const ProfilErgebnis zweites = ProfilNetz();
        QVERIFY(!zweites.geaendert);
        QCOMPARE(m_ui.messageTexts().size(), 1);

        const QStringList liste = EngineWerteListe();
        QCOMPARE(liste.first(), QStringLiteral("[KONFIGURATION]-[SYSTEM]-[INIT]"));
        QVERIFY(liste.contains("LOCAL SHARE=TRUE"));
        QCOMPARE(liste.last(), QStringLiteral("BLOCK SIZE=8192"));

        QVERIFY(ProfilStandard().geaendert);
        QCOMPARE(m_ui.messageTexts().size(), 2);
        QVERIFY(EngineWerteListe().contains("MAXFILEHANDLES=48"));
    }

    void exklusivFrage_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("ergebnis");
        QTest::newRow("OK") << int(platform::Button::Ok) << true;
        QTest::newRow("Abbrechen") << int(platform::Button::Cancel) << false;
    }
    void exklusivFrage()
    {
        QFETCH(int, antwort);
        m_ui.queueButton(platform::Button(antwort));
        QTEST(ExklusivFrage("Packen?"), "ergebnis");
        QCOMPARE(m_ui.messageTexts().first(),
                 QString::fromUtf8("Packen?\n\nSie müssen sicherstellen das die Datenbank kein anderer "
                                   "Benutzer geöffnet hat,\noder in zweiter Instanz von Ihnen geöffnet "
                                   "ist. (exklusiver Zugriff)"));
    }

    void codepage_data()
    {
        QTest::addColumn<QString>("ansi");
        QTest::addColumn<QString>("oem");
        // 0x8E is "Ž" in Windows-1252 and "Ä" in code page 850; 0xE1 "á" and "ß".
        QTest::newRow("Umlaut") << QString::fromUtf8("Ž") << QString::fromUtf8("Ä");
        QTest::newRow("ß") << QString::fromUtf8("Stra\u00e1e") << QString::fromUtf8("Straße");
        QTest::newRow("ASCII bleibt") << "Meier 12" << "Meier 12";
    }
    void codepage()
    {
        QFETCH(QString, ansi);
        QFETCH(QString, oem);
        QCOMPARE(CodepageUmsetzen(ansi, OemRichtung::OemNachAnsi), oem);
        QCOMPARE(CodepageUmsetzen(oem, OemRichtung::AnsiNachOem), ansi);
    }

    void kleineHelfer()
    {
        QCOMPARE(FeldHinweis("Name", 80), QStringLiteral("Name (80)|"));
        QCOMPARE(SpalteAuffuellen(500, {100, 80}), 300);
        QCOMPARE(MemoTextNormieren("  a\nb\rc\r\nd  "), QStringLiteral("a\r\nb\r\nc\r\nd"));
    }
};

QTEST_GUILESS_MAIN(TestTabelle)
#include "tst_tabelle.moc"
