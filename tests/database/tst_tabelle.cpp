// Table utilities that work on files, settings and field lists, and the file set of a database.
#include <DatenbankPfade.h>
#include <M_Balken.h>
#include <M_Tabelle.h>
#include <Schema.h>

#include <DataSet.h>
#include <DesktopLink.h>
#include <EngineError.h>
#include <FieldDef.h>
#include <Process.h>
#include <Query.h>
#include <SettingsStore.h>
#include <BatchCopy.h>
#include <Table.h>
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

// A table of the given layout in `ordner` with one record per row (values in field order).
void tabelle(const QString &ordner, const QString &name, const Tabellenschema &schema,
             const QList<QStringList> &zeilen)
{
    TabelleAnlegen(ordner + name, schema);
    engine::DataSet d(ordner, name);
    d.open();
    for (const QStringList &zeile : zeilen) {
        d.append();
        for (int i = 0; i < zeile.size(); ++i)
            if (!zeile.at(i).isNull())
                d.setString(schema.felder.at(i).name, zeile.at(i));
        d.post();
    }
}

QStringList spalte(const QString &ordner, const QString &name, const QString &feld)
{
    engine::DataSet d(ordner, name);
    d.open();
    QStringList werte;
    for (d.first(); !d.eof(); d.next())
        werte << d.asString(feld);
    return werte;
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

    void verknuepfung_data()
    {
        QTest::addColumn<QString>("adressprogramm"); // user value "Adressprogramm"; empty: not set
        QTest::addColumn<QString>("registriert");    // suite name the stand-in is registered under
        QTest::addColumn<bool>("gefunden");
        QTest::newRow("registered address manager") << "" << "Merulin" << true;
        QTest::newRow("program chosen by the user value") << "Adressen2" << "Adressen2" << true;
        QTest::newRow("nothing registered") << "" << "" << false;
    }

    void verknuepfung()
    {
        QFETCH(QString, adressprogramm);
        QFETCH(QString, registriert);
        QFETCH(bool, gefunden);
        QTemporaryDir tmp;
        const QString programm = tmp.path() + "/bin/Adressen";
        QVERIFY(QDir().mkpath(tmp.path() + "/bin"));
        QFile stellvertreter(programm);
        QVERIFY(stellvertreter.open(QIODevice::WriteOnly));
        stellvertreter.write("#!/bin/sh\n");
        stellvertreter.close();
        QVERIFY(stellvertreter.setPermissions(stellvertreter.permissions() | QFileDevice::ExeOwner));
        for (const char *name : {"Merulin", "MerulPro", "Adressen2"})
            platform::SettingsStore::deleteKey("Software\\Velbrin\\" + QString::fromLatin1(name));
        platform::SettingsStore::deleteValue("Software\\Velbrin\\User", "Adressprogramm");
        if (!registriert.isEmpty())
            QVERIFY(platform::SettingsStore::writeString("Software\\Velbrin\\" + registriert, QString(), programm));
        if (!adressprogramm.isEmpty())
            QVERIFY(platform::SettingsStore::writeString("Software\\Velbrin\\User", "Adressprogramm", adressprogramm));

        // A blank and a quote in the folder must reach the address manager as one argument.
        const QString ordner = tmp.path() + "/Meine \"Daten\"/kunden/";
        const DatenbankPfade p = DatenbankPfadeErmitteln(ordner, "kunden.db", "Software\\Velbrin\\T");
        QVERIFY(DatenbankVerknuepfungAnlegen(p));
        QCOMPARE(p.verknuepfung, tmp.path() + "/Meine \"Daten\"/kunden.db.desktop");
        const auto link = platform::readDesktopLink(p.verknuepfung);
        QVERIFY(link);
        // Not found, the program is left to the search path under its executable name.
        QCOMPARE(link->target, gefunden ? programm : QStringLiteral("MerulPro"));
        QCOMPARE(link->arguments, QStringList{ordner + "kunden.db"});
        QCOMPARE(link->workingFolder, ordner);
        QCOMPARE(link->description, QStringLiteral("Adressdatenbank kunden öffnen"));

        // An existing shortcut is the user's and stays as it is.
        QFile f(p.verknuepfung);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("eigene");
        f.close();
        QVERIFY(DatenbankVerknuepfungAnlegen(p));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("eigene"));
    }

    void ordnerWechseln_data()
    {
        QTest::addColumn<int>("welcher");
        QTest::addColumn<QString>("endung");
        QTest::addColumn<QString>("benutzerWert");
        QTest::newRow("Nachschlagetabellen") << 0 << "_NachschlageVerz" << "NachschlageVerz";
        QTest::newRow("Systemtabellen") << 1 << "_SystemtabellenVerz" << "SystemtabellenVerz";
        QTest::newRow("Dokumente") << 2 << "_DocPfad" << "DocPfad";
    }
    void ordnerWechseln()
    {
        QFETCH(int, welcher);
        QFETCH(QString, endung);
        QFETCH(QString, benutzerWert);
        const std::function<bool()> wechseln[] = {NachschlageOrdnerWechseln,
                                                  SystemtabellenOrdnerWechseln,
                                                  DokumenteOrdnerWechseln};
        const std::function<QString()> ordner[] = {NachschlageOrdner, SystemtabellenOrdner,
                                                   DokumenteOrdner};
        QTemporaryDir tmp;
        const QString schluessel = "Software\\Velbrin\\Wechseltest" + QString::number(welcher);
        const DatenbankPfade p = DatenbankPfadeErmitteln(tmp.path() + "/kunden/", "kunden.db", schluessel);
        AktuelleDatenbankSetzen(p);
        const QString alt = ordner[welcher]();
        datei(alt + "N_Anrede.txt");
        const QString neu = tmp.path() + "/woanders/";
        QVERIFY(QDir().mkpath(neu));

        // Cancelled choice: nothing changes.
        QVERIFY(!wechseln[welcher]());
        QCOMPARE(ordner[welcher](), alt);

        // The same folder again (other case, other spelling) is no change.
        m_ui.queueText(alt.toUpper().chopped(1));
        QVERIFY(!wechseln[welcher]());
        QVERIFY(!platform::SettingsStore::valueExists(schluessel + "\\Datei", p.schluesselText + endung));

        m_ui.clear();
        m_ui.queueText(neu);
        m_ui.queueButton(platform::Button::Yes); // copy the old files
        m_ui.queueButton(platform::Button::No);  // keep the old folder
        QVERIFY(wechseln[welcher]());
        QCOMPARE(ordner[welcher](), neu);
        QVERIFY(QFileInfo::exists(neu + "N_Anrede.txt"));
        QVERIFY(QFileInfo::exists(alt + "N_Anrede.txt"));
        QCOMPARE(platform::SettingsStore::readString(schluessel + "\\Datei", p.schluesselText + endung),
                 neu);
        QCOMPARE(platform::SettingsStore::readString("Software\\Velbrin\\User", benutzerWert), neu);
        if (welcher == 1)
            QCOMPARE(AktuelleDatenbank().alleDbEinstellungsDatei, neu + "all_db_config.ini");

        // The next open of the database finds the moved folder.
        const DatenbankPfade wieder = DatenbankPfadeErmitteln(p.datenbankOrdner, "kunden.db", schluessel);
        const QString wiederOrdner[] = {wieder.nachschlageOrdner, wieder.systemOrdner,
                                        wieder.dokumenteOrdner};
        QCOMPARE(wiederOrdner[welcher], neu);
        AktuelleDatenbankSetzen({});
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

    void abfrageErgebnis()
    {
        QTemporaryDir tmp;
        const QString ordner = tmp.path() + "/";
        tabelle(ordner, "liste.db", ListenSchema(), {{"1", "Meier"}, {"2", "Ärmel"}, {"3", "Zander"}});
        engine::Query abfrage;
        QCOMPARE(AbfrageOeffnen(abfrage, ordner, "SELECT ID_0 FROM \"liste.db\" WHERE Suchfeld > 'M'"), 2);
        QCOMPARE(AbfrageAusfuehren(abfrage, ordner, "DELETE FROM \"liste.db\" WHERE ID_0 = '1'"), 1);
        QCOMPARE(spalte(ordner, "liste.db", "ID_0"), (QStringList{"2", "3"}));
        QVERIFY(m_ui.asked().isEmpty());
    }

    void abfrageFehler_data()
    {
        QTest::addColumn<bool>("oeffnen");
        QTest::addColumn<QString>("sql");
        QTest::newRow("Öffnen: fehlende Tabelle") << true << "SELECT * FROM \"fehlt.db\"";
        QTest::newRow("Öffnen: Syntax") << true << "SELECT FROM WHERE";
        QTest::newRow("Ausführen: fehlendes Feld") << false << "UPDATE \"liste.db\" SET Gibtsnicht = 'x'";
        QTest::newRow("Ausführen: fehlende Tabelle") << false << "DELETE FROM \"fehlt.db\"";
    }
    void abfrageFehler()
    {
        QFETCH(bool, oeffnen);
        QFETCH(QString, sql);
        QTemporaryDir tmp;
        const QString ordner = tmp.path() + "/";
        tabelle(ordner, "liste.db", ListenSchema(), {{"1", "Meier"}});
        engine::Query abfrage;
        // A query that was open before must be closed by the failure, not left on old rows.
        AbfrageOeffnen(abfrage, ordner, "SELECT * FROM \"liste.db\"");
        QString gemeldet;
        try {
            oeffnen ? AbfrageOeffnen(abfrage, ordner, sql) : AbfrageAusfuehren(abfrage, ordner, sql);
            QFAIL("the engine error must reach the caller");
        } catch (const engine::EngineError &fehler) {
            gemeldet = fehler.message();
        }
        QVERIFY(!gemeldet.isEmpty());
        QVERIFY(!abfrage.isActive());
        QVERIFY(abfrage.sql().isEmpty());
        QCOMPARE(m_ui.asked().size(), 1);
        QCOMPARE(m_ui.asked().first().text, gemeldet);
        QCOMPARE(m_ui.asked().first().messageKind, platform::MessageKind::Error);
        QCOMPARE(m_ui.asked().first().buttons, platform::Buttons(platform::Button::Ok));
    }

    void abfrageInTabelle_data()
    {
        QTest::addColumn<bool>("leeren");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("meldungen");
        // Row "1" is in the target already: appended again it breaks the key and is skipped.
        QTest::newRow("anhängen") << false << 3 << QStringList{"1", "2", "3"} << 1;
        QTest::newRow("zuerst leeren") << true << 3 << QStringList{"1", "2", "3"} << 0;
    }
    void abfrageInTabelle()
    {
        QFETCH(bool, leeren);
        QFETCH(int, anzahl);
        QFETCH(QStringList, ids);
        QFETCH(int, meldungen);
        QTemporaryDir tmp;
        const QString ordner = tmp.path() + "/";
        tabelle(ordner, "quelle.db", {{{"ID_0", "CHAR(16)"}, {"Name", "CHAR(80)"}, {"Nur_Quelle", "CHAR(5)"}}, {}},
                {{"1", "Neu"}, {"2", "Ärmel", "q"}, {"3", "Zander"}});
        tabelle(ordner, "ziel.db",
                {{{"ID_0", "CHAR(16)"}, {"Nummer", "AUTOINC"}, {"Name", "CHAR(80)"}, {"Ort", "CHAR(20)"}},
                 {"ID_0"}},
                {{"1", QString(), "Alt", "Jena"}});
        engine::Query abfrage;
        AbfrageOeffnen(abfrage, ordner, "SELECT * FROM \"quelle.db\" ORDER BY ID_0");
        QCOMPARE(AbfrageInTabelle(abfrage, ordner + "ziel.db", leeren), anzahl);
        QCOMPARE(spalte(ordner, "ziel.db", "ID_0"), ids);
        QCOMPARE(m_ui.asked().size(), meldungen);
        // Fields only the target has stay empty; the first row keeps its old name when kept.
        const QStringList namen = spalte(ordner, "ziel.db", "Name");
        QCOMPARE(namen.mid(1), (QStringList{"Ärmel", "Zander"}));
        QCOMPARE(namen.first(), leeren ? QStringLiteral("Neu") : QStringLiteral("Alt"));
        QCOMPARE(spalte(ordner, "ziel.db", "Ort").mid(1), (QStringList{"", ""}));
        // The auto-increment field is the target's own counter, never copied.
        const QStringList nummern = spalte(ordner, "ziel.db", "Nummer");
        QCOMPARE(QSet<QString>(nummern.begin(), nummern.end()).size(), 3);
    }

    void memoNormieren()
    {
        QTemporaryDir tmp;
        const QString ordner = tmp.path() + "/";
        tabelle(ordner, "k_notizen.db", NotizenSchema(),
                {{"1", "a", "11", "S", "", "  erste\nzweite\rdritte  "},
                 {"1", "b", "12", "S", "", "   "},
                 {"1", "c", "13", "N", "", "schon\r\nrichtig"}});
        engine::DataSet d(ordner, "k_notizen.db");
        d.open();
        MemoNormieren(d);
        QCOMPARE(d.state(), engine::DataSetState::Browse);
        d.close();
        QCOMPARE(spalte(ordner, "k_notizen.db", "Notizen"),
                 (QStringList{"erste\r\nzweite\r\ndritte", "   ", "schon\r\nrichtig"}));
    }

    void tabelleOeffnen()
    {
        QTemporaryDir tmp;
        const QString ordner = tmp.path() + "/";
        tabelle(ordner, "liste.db", ListenSchema(), {{"2", "B"}, {"1", "A"}});
        engine::DataSet d;
        QVERIFY(!TabelleOeffnen(d, QString()));
        QVERIFY(!TabelleOeffnen(d, ordner + "fehlt.db"));
        QVERIFY(!d.isActive());
        QVERIFY(TabelleOeffnen(d, ordner + "liste.db", "ID_0"));
        QCOMPARE(engine::Table(ordner, "liste.db").primaryKey(), QStringList{"ID_0"});
        QCOMPARE(DatensatzInfo(d, 2), QStringLiteral("2"));
        QCOMPARE(DatensatzInfo(d, 0), QString::number(Satzgroesse(ListenSchema())));
    }

    void strukturListeAufDemDesktop()
    {
        QList<QUrl> geoeffnet;
        platform::setUrlOpener([&](const QUrl &url) { geoeffnet << url; return true; });
        QTemporaryDir tmp;
        const QString ordner = tmp.path() + "/";
        tabelle(ordner, "liste.db", ListenSchema(), {});
        engine::DataSet d(ordner, "liste.db");
        d.open();
        const QString geschrieben = StrukturListe(d, ordner + "liste.db");
        platform::setUrlOpener({});
        QCOMPARE(geschrieben, QDir::homePath() + "/Desktop/Datenbankstruktur_liste.txt");
        QCOMPARE(geoeffnet, QList<QUrl>{QUrl::fromLocalFile(geschrieben)});
        QFile f(geschrieben);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList zeilen = QString::fromUtf8(f.readAll()).split('\n');
        QCOMPARE(zeilen.at(1), "Datenbankstruktur " + (ordner + "liste.db").toUpper());
        QVERIFY(zeilen.at(6).startsWith("  2  Suchfeld             String          [120]"));
    }

    void kleineHelfer()
    {
        QCOMPARE(FeldHinweis("Name", 80), QStringLiteral("Name (80)|"));
        QCOMPARE(SpalteAuffuellen(500, {100, 80}), 300);
        QCOMPARE(MemoTextNormieren("  a\nb\rc\r\nd  "), QStringLiteral("a\r\nb\r\nc\r\nd"));
    }

    // A list run shows the progress window only for long results; "Abbrechen" keeps the rows
    // copied so far.
    void listenlaufFortschritt_data()
    {
        QTest::addColumn<int>("abAnzahl");
        QTest::addColumn<int>("abbrechenBei");
        QTest::addColumn<int>("kopiert");
        QTest::addColumn<QString>("letzterZaehler");
        QTest::newRow("kurze Liste ohne Fenster") << 1000 << -1 << 250 << QString();
        QTest::newRow("lange Liste bis zum Ende") << 50 << -1 << 250 << QStringLiteral("250 von 250");
        QTest::newRow("abgebrochen") << 50 << 100 << 100 << QStringLiteral("100 von 250");
    }
    void listenlaufFortschritt()
    {
        QFETCH(int, abAnzahl);
        QFETCH(int, abbrechenBei);
        QFETCH(int, kopiert);
        QFETCH(QString, letzterZaehler);
        QTemporaryDir tmp;
        const QString ordner = tmp.path() + "/";
        QList<QStringList> zeilen;
        for (int i = 0; i < 250; ++i)
            zeilen << QStringList{QString::number(1000000000000000LL + i), QStringLiteral("Name %1").arg(i)};
        tabelle(ordner, "quelle.db", ListenSchema(), zeilen);
        ScriptedBalken anzeige;
        anzeige.abbrechenBei(abbrechenBei);
        setBalken(&anzeige);
        Abbruch = true; // left over from an earlier run: the list run clears it
        engine::DataSet quelle(ordner, "quelle.db");
        quelle.open();
        const int anzahl = engine::BatchCopy::copy(quelle, ordner, "liste.db", engine::BatchCopy::Mode::Create,
                                                   ListenlaufFortschritt(QStringLiteral("Adressliste"), abAnzahl));
        setBalken(nullptr);
        Abbruch = false;
        QCOMPARE(anzahl, kopiert);
        QCOMPARE(engine::Table(ordner + "liste.db").recordCount(), kopiert);
        QCOMPARE(anzeige.gezeigteZaehler().value(anzeige.gezeigteZaehler().size() - 1), letzterZaehler);
        QVERIFY(!anzeige.sichtbar());
    }
};

QTEST_GUILESS_MAIN(TestTabelle)
#include "tst_tabelle.moc"
