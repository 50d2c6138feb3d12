// Letters, order folders and the mail-merge source through the data module.
#include "Adressatdaten.h"
#include "Briefe.h"
#include "LibreOfficePruefung.h"
#include "Personenordner.h"
#include "Seriendruck.h"
#include "Vorlagenbau.h"

#include <Clock.h>
#include <DM1.h>
#include <DataSet.h>
#include <DatenbankPfade.h>
#include <M_LogDatei.h>
#include <M_Operation.h>
#include <OfficeConversion.h>
#include <Schema.h>
#include <SettingsStore.h>
#include <UserInteraction.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using platform::Button;

namespace {

QString odtVorlage(const QString &datei)
{
    OdtVorlageSchreiben(
        datei,
        QStringLiteral("<text:p>") + OdtEingabefeld(QStringLiteral("Adresse0"), QString())
            + QStringLiteral("</text:p><text:p><text:bookmark text:name=\"Adresse1\"/></text:p><text:p>")
            + OdtEingabefeld(QStringLiteral("Adresse2"), QString()) + QStringLiteral("</text:p><text:p>")
            + OdtEingabefeld(QStringLiteral("Adresse3"), QString()) + QStringLiteral("</text:p><text:p>")
            + OdtEingabefeld(QStringLiteral("Datum"), QStringLiteral("Datum")) + QStringLiteral("</text:p><text:p>")
            + OdtEingabefeld(QStringLiteral("Brief_Anrede"), QString()) + QStringLiteral(",</text:p><text:p>Kunde ")
            + OdtEingabefeld(QStringLiteral("KundenNr"), QStringLiteral("?")) + QStringLiteral("</text:p>"),
        QStringLiteral("<text:p>") + OdtEingabefeld(QStringLiteral("Absender0"), QString()) + QStringLiteral(" · ")
            + OdtEingabefeld(QStringLiteral("Absenderadresse1"), QString()) + QStringLiteral("</text:p>"),
        QStringLiteral("<text:p>Tel. ") + OdtEingabefeld(QStringLiteral("Telefonnummer"), QString())
            + QStringLiteral(" / ") + OdtEingabefeld(QStringLiteral("AB_Kennung"), QString()) + QStringLiteral("</text:p>"));
    return datei;
}

QString docxVorlage(const QString &datei)
{
    int id = 0;
    auto feld = [&](const char *name) { return DocxFormularfeld(QLatin1String(name), QString(5, QChar(0x2002)), ++id); };
    DocxVorlageSchreiben(datei,
                         DocxAbsatz(feld("Adresse0")) + DocxAbsatz(feld("Adresse1")) + DocxAbsatz(feld("Adresse2"))
                             + DocxAbsatz(feld("Adresse3")) + DocxAbsatz(feld("Datum"))
                             + DocxAbsatz(feld("Brief_Anrede") + DocxText(QStringLiteral(",")))
                             + DocxAbsatz(DocxText(QStringLiteral("Kunde ")) + feld("KundenNr")),
                         DocxAbsatz(feld("Absender0") + DocxText(QStringLiteral(" · ")) + feld("Absenderadresse1")),
                         DocxAbsatz(DocxText(QStringLiteral("Tel. ")) + feld("Telefonnummer") + DocxText(QStringLiteral(" / "))
                                    + feld("AB_Kennung")));
    return datei;
}

// The address text of the address function: salutation and title above the name.
const QStringList kKoerper = {"Frau Dr.", "Anna Müller", "Hauptstr. 1 & 2", "50667 Köln",
                              "05.03.2024",           "Sehr geehrte Frau Dr. Müller,", "Kunde K<17>"};

} // namespace

class TestBriefbefehle : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void briefHaeltAlleWerte_data();
    void briefHaeltAlleWerte();
    void abbrechenSpeichertNichts();
    void ohneAbsenderFrage();
    void imAuftragsordnerNurAuftragswerte();
    void vorlageNichtLesbar();
    void altesFormat();
    void unpersoenlich();
    void dokumentordner_data();
    void dokumentordner();
    void seriendruckDatei();
    void seriendruckOrdnerUndQuelle();

private:
    QString pfad(const QString &name) const { return m_tmp->filePath(name); }
    QString ordner() const { return m_tmp->filePath(QStringLiteral("adr/")); }
    QStringList protokoll() const;
    // Bezeichnung and Sonstiges of the journal entries (page letter "B") of the main record.
    QStringList journal() const;

    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<TDM> m_dm;
    platform::ScriptedInteraction m_ui;
    QString m_id;
};

void TestBriefbefehle::init()
{
    platform::SettingsStore::writeString(Programmschluessel() + QStringLiteral("\\System"), QStringLiteral("Logdatei"),
                                         QStringLiteral("0"));
    m_ui.clear();
    platform::setUserInteraction(&m_ui);
    platform::setNow(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    m_tmp = std::make_unique<QTemporaryDir>();
    DatenbankTabellenAnlegen(ordner(), QStringLiteral("adr"));
    m_dm = std::make_unique<TDM>();
    m_dm->setAktuelleDatenbank(ordner(), QStringLiteral("adr.db"));
    m_dm->TableOpen(false);
    QVERIFY2(m_dm->AlleOpen(), qPrintable(m_ui.messageTexts().join(u'\n')));
    engine::DataSet &t = *m_dm->Table1;
    t.append();
    const QVariantMap werte = {{"Anrede", "Frau"},      {"Titel", "Dr."},   {"VorName", "Anna"},
                               {"Name", "Müller"},      {"Strasse", "Hauptstr. 1 & 2"}, {"PLZ", "50667"},
                               {"Ort", "Köln"},         {"Staat", "Deutschland"},      {"KundenNr", "K<17>"},
                               {"Email", "anna@example.de"}};
    for (auto it = werte.cbegin(); it != werte.cend(); ++it)
        t.setString(it.key(), it.value().toString());
    QVERIFY(m_dm->Posten(t));
    m_id = t.asString(QStringLiteral("ID_0"));
    engine::DataSet &a = *m_dm->Table_Absender;
    QVERIFY(a.isActive() && !a.isEmpty());
    a.edit();
    a.setString(QStringLiteral("AB_Text_Brief"), QStringLiteral("Velbrin GmbH\r\nRing 1\r\n50667 Köln"));
    a.setString(QStringLiteral("AB_Telefon"), QStringLiteral("0221 123"));
    a.setString(QStringLiteral("AB_Kennung"), QStringLiteral("Angebot & Auftrag"));
    QVERIFY(m_dm->Posten(a));
    platform::SettingsStore::writeString(Programmschluessel() + QStringLiteral("\\System"), QStringLiteral("Logdatei"),
                                         QStringLiteral("1"));
    BenutzerWertSchreiben(QStringLiteral("FortlaufendDok"), QStringLiteral("J"));
    m_ui.clear();
}

void TestBriefbefehle::cleanup()
{
    m_dm.reset();
    m_tmp.reset();
    platform::setUserInteraction(nullptr);
    platform::resetClock();
}

QStringList TestBriefbefehle::protokoll() const
{
    QFile f(Protokolldatei());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList zeilen;
    for (const QString &z : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts))
        zeilen << z.section(QStringLiteral(", "), 4).trimmed();
    return zeilen;
}

QStringList TestBriefbefehle::journal() const
{
    engine::DataSet unter(ordner(), QStringLiteral("adr_unter.db"));
    unter.open();
    unter.setFilter(QStringLiteral("[ID_U] = 'B' AND [ID_1] = '") + m_id + u'\'');
    unter.setFiltered(true);
    QStringList eintraege;
    for (unter.first(); !unter.eof(); unter.next())
        eintraege << unter.asString(QStringLiteral("Bezeichnung")) << unter.asString(QStringLiteral("Sonstiges"));
    return eintraege;
}

void TestBriefbefehle::briefHaeltAlleWerte_data()
{
    QTest::addColumn<QString>("art");
    QTest::newRow("odt") << "odt";
    QTest::newRow("docx") << "docx";
}

void TestBriefbefehle::briefHaeltAlleWerte()
{
    QFETCH(QString, art);
    const QString vorlage = art == QLatin1String("odt") ? odtVorlage(pfad(QStringLiteral("Vorlage.odt")))
                                                         : docxVorlage(pfad(QStringLiteral("Vorlage.docx")));
    const QString person = pfad(QStringLiteral("dokumente/Müller Anna/"));
    const QString ziel = person + QStringLiteral("Brief an Anna.") + art;
    m_ui.queueText(ziel);
    Briefumgebung u;
    u.dokumentordner = person;
    const QString datei = BriefSchreiben(*m_dm, vorlage, AdressatAusDatensatz(*m_dm, 1, u.modus), u);
    QCOMPARE(datei, ziel);

    QCOMPARE(m_ui.asked().size(), 1);
    QCOMPARE(m_ui.asked().first().kind, platform::ScriptedInteraction::Asked::SaveFile);
    QCOMPARE(m_ui.asked().first().title, QStringLiteral("Dokument speichern unter..."));
    QCOMPARE(m_ui.asked().first().text, person + QStringLiteral("Vorlage_1.") + art);

    const bool odt = art == QLatin1String("odt");
    const QStringList koerper = odt ? OdtAbsaetze(datei, QStringLiteral("content.xml"))
                                    : DocxAbsaetze(datei, QStringLiteral("word/document.xml"));
    QCOMPARE(koerper, kKoerper);
    const QStringList kopf = odt ? QStringList{OdtAbsaetze(datei, QStringLiteral("styles.xml")).value(0)}
                                 : DocxAbsaetze(datei, QStringLiteral("word/header1.xml"));
    QCOMPARE(kopf, QStringList{QStringLiteral("Velbrin GmbH · Ring 1")});
    const QStringList fuss = odt ? QStringList{OdtAbsaetze(datei, QStringLiteral("styles.xml")).value(1)}
                                 : DocxAbsaetze(datei, QStringLiteral("word/footer1.xml"));
    QCOMPARE(fuss, QStringList{QStringLiteral("Tel. 0221 123 / Angebot & Auftrag")});

    const QString text = QStringLiteral("Dokument erstellen: Brief an Anna.") + art;
    const QStringList log = protokoll();
    QCOMPARE(log.size(), 2);
    QCOMPARE(log.first(), text);
    QVERIFY(log.last().startsWith(QStringLiteral("US erstellen"))); // the journal entry logs itself
    QCOMPARE(journal(), (QStringList{text + QStringLiteral(", ") + Computername() + QStringLiteral(", ") + Benutzername(),
                                     ziel}));
}

void TestBriefbefehle::abbrechenSpeichertNichts()
{
    const QString vorlage = odtVorlage(pfad(QStringLiteral("Vorlage.odt")));
    m_ui.queueText(std::nullopt);
    Briefumgebung u;
    u.dokumentordner = pfad(QStringLiteral("dokumente/Müller Anna/"));
    QCOMPARE(BriefSchreiben(*m_dm, vorlage, AdressatAusDatensatz(*m_dm, 1, u.modus), u), QString());
    QCOMPARE(QDir(u.dokumentordner).entryList(QDir::Files), QStringList());
    QVERIFY(protokoll().isEmpty());
    QVERIFY(journal().isEmpty());
}

void TestBriefbefehle::ohneAbsenderFrage()
{
    const QString vorlage = odtVorlage(pfad(QStringLiteral("Vorlage.odt")));
    m_dm->Table_Absender->close();
    m_ui.queueButton(Button::Cancel);
    Briefumgebung u;
    u.dokumentordner = pfad(QStringLiteral("dokumente/x/"));
    QCOMPARE(BriefSchreiben(*m_dm, vorlage, AdressatAusDatensatz(*m_dm, 1, u.modus), u), QString());
    QCOMPARE(m_ui.messageTexts(), QStringList{QStringLiteral("Absendertabelle nicht geöffnet! Abbrechen?")});
    QCOMPARE(m_ui.asked().size(), 1); // no save dialog

    m_ui.clear();
    m_ui.queueButton(Button::Ignore);
    m_ui.queueText(u.dokumentordner + QStringLiteral("b.odt"));
    QCOMPARE(BriefSchreiben(*m_dm, vorlage, AdressatAusDatensatz(*m_dm, 1, u.modus), u),
             u.dokumentordner + QStringLiteral("b.odt"));
}

void TestBriefbefehle::imAuftragsordnerNurAuftragswerte()
{
    const QString auftrag = pfad(QStringLiteral("dokumente/Müller Anna/A-17/"));
    QVERIFY(QDir().mkpath(auftrag));
    QFile ini(auftrag + QStringLiteral("_auftrag.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Auftrag]\r\nAuftragNr=A-17\r\nKundenNr=\r\nBrief_Anrede=Liebe Anna\r\n");
    ini.close();
    const QString vorlage = odtVorlage(pfad(QStringLiteral("Vorlage.odt")));
    const QString ziel = auftrag + QStringLiteral("Auftrag.odt");
    Briefumgebung u;
    u.dokumentordner = auftrag;
    QCOMPARE(BriefSchreiben(*m_dm, vorlage, AdressatAusDatensatz(*m_dm, 1, u.modus), u, ziel), ziel);
    // Only keys of the order file with a value; "KundenNr" and the address lines stay.
    QCOMPARE(OdtAbsaetze(ziel, QStringLiteral("content.xml")),
             (QStringList{"", "", "", "", "Datum", "Liebe Anna,", "Kunde ?"}));
}

void TestBriefbefehle::vorlageNichtLesbar()
{
    const QString kaputt = pfad(QStringLiteral("kaputt.odt"));
    QFile f(kaputt);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("PK kein Dokument");
    f.close();
    for (const QString &vorlage : {kaputt, pfad(QStringLiteral("fehlt.docx"))}) {
        m_ui.clear();
        Briefumgebung u;
        u.dokumentordner = pfad(QStringLiteral("dokumente/x/"));
        QCOMPARE(BriefSchreiben(*m_dm, vorlage, AdressatAusDatensatz(*m_dm, 1, u.modus), u), QString());
        QCOMPARE(m_ui.messageTexts(),
                 QStringList{QStringLiteral("Dokument:\n") + vorlage + QStringLiteral("\nnicht gefunden oder passwortgeschützt")});
        QCOMPARE(m_ui.asked().first().messageKind, platform::MessageKind::Error);
    }
}

void TestBriefbefehle::altesFormat()
{
    // Body and header: LibreOffice's own .doc export loses bookmarks of a footer when the
    // document has a header too, so the fixture leaves the footer out.
    int id = 0;
    auto feld = [&](const char *name) { return DocxFormularfeld(QLatin1String(name), QString(5, QChar(0x2002)), ++id); };
    const QString docx = pfad(QStringLiteral("Alt.docx"));
    DocxVorlageSchreiben(docx,
                         DocxAbsatz(feld("Adresse0")) + DocxAbsatz(feld("Adresse1")) + DocxAbsatz(feld("Adresse2"))
                             + DocxAbsatz(feld("Adresse3")) + DocxAbsatz(feld("Datum"))
                             + DocxAbsatz(feld("Brief_Anrede") + DocxText(QStringLiteral(",")))
                             + DocxAbsatz(DocxText(QStringLiteral("Kunde ")) + feld("KundenNr")),
                         DocxAbsatz(feld("Absender0") + DocxText(QStringLiteral(" · ")) + feld("Absenderadresse1")));
    const QString doc = pfad(QStringLiteral("Alt.doc"));
    Briefumgebung u;
    u.dokumentordner = pfad(QStringLiteral("dokumente/Müller Anna/"));
    if (platform::officeProgram().isEmpty()) {
        QFile::copy(docx, doc);
    } else {
        const platform::OfficeConversion alt =
            platform::convertDocument(docx, QStringLiteral("doc"), pfad(QStringLiteral("cache")));
        QVERIFY2(alt.error == platform::OfficeConversion::Error::None, qPrintable(alt.detail));
        QVERIFY(QFile::copy(alt.file, doc));
    }

    // Without LibreOffice the user is told what is missing.
    const QByteArray pfadVorher = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(pfad(QStringLiteral("leer"))));
    QCOMPARE(BriefSchreiben(*m_dm, doc, AdressatAusDatensatz(*m_dm, 1, u.modus), u), QString());
    qputenv("PATH", pfadVorher);
    QCOMPARE(m_ui.messageTexts().size(), 1);
    QVERIFY(m_ui.messageTexts().first().contains(QStringLiteral("LibreOffice ist aber nicht installiert")));

    if (platform::officeProgram().isEmpty())
        QSKIP("LibreOffice (Paket libreoffice-writer-nogui) ist nicht installiert: Umwandlung nicht geprüft.");
    m_ui.clear();
    m_ui.queueText(u.dokumentordner + QStringLiteral("Brief"));
    const QString datei = BriefSchreiben(*m_dm, doc, AdressatAusDatensatz(*m_dm, 1, u.modus), u);
    // The converted template is an OpenDocument text: so is the letter.
    QCOMPARE(datei, u.dokumentordner + QStringLiteral("Brief.odt"));
    QCOMPARE(m_ui.asked().first().text, u.dokumentordner + QStringLiteral("Alt_1.odt"));
    QCOMPARE(OdtAbsaetze(datei, QStringLiteral("content.xml")), kKoerper);
    const QStringList stile = OdtAbsaetze(datei, QStringLiteral("styles.xml"));
    QVERIFY2(stile.contains(QStringLiteral("Velbrin GmbH · Ring 1")), qPrintable(stile.join(u'|')));
}

void TestBriefbefehle::unpersoenlich()
{
    const Adressatdaten a = AdressatAusDatensatz(*m_dm, 1, Dokumentmodus::Unpersoenlich);
    QCOMPARE(a.dokumentanrede, QStringLiteral("Sehr geehrte Damen und Herren"));
    QCOMPARE(a.email, QStringLiteral("anna@example.de"));
    QCOMPARE(AdressatAusDatensatz(*m_dm, 1, Dokumentmodus::Persoenlich).dokumentanrede,
             QStringLiteral("Sehr geehrte Frau Dr. Müller"));
}

void TestBriefbefehle::dokumentordner_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<int>("seite");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("ordner");
    QTest::newRow("0") << 0 << 4 << "Bode Karl" << "/d/Müller Anna/";
    QTest::newRow("1 Seite") << 1 << 4 << "" << "/d/Müller Anna/_Arbeit Firma/";
    QTest::newRow("2 Link") << 2 << 4 << "Bode Karl" << "/d/Müller Anna/_Bode Karl/";
    QTest::newRow("2 ohne Link") << 2 << 4 << "" << "/d/Müller Anna/";
    QTest::newRow("2 nicht auf Linkseite") << 2 << 9 << "Bode Karl" << "/d/Müller Anna/";
    QTest::newRow("3 beide") << 3 << 5 << "Bode Karl" << "/d/Müller Anna/_Arbeit Firma/Bode Karl/";
    QTest::newRow("4 Adressquelle") << 4 << 5 << "Bode Karl" << "/d/Bode Karl/";
}

void TestBriefbefehle::dokumentordner()
{
    QFETCH(int, modus);
    QFETCH(int, seite);
    QFETCH(QString, link);
    QFETCH(QString, ordner);
    Ordnerangaben a;
    a.dokumenteOrdner = QStringLiteral("/d");
    a.personenordner = QStringLiteral("Müller Anna");
    a.linkOrdner = link;
    a.quellOrdner = link;
    a.seite = seite;
    a.seitenOrdner = modus;
    a.seitenname = QStringLiteral("Arbeit/Firma");
    a.praefix = QStringLiteral("_");
    QCOMPARE(ScanOrdnerZuweisung(a).dokumentordner, ordner);
    a.personenordner = QStringLiteral("  ");
    a.seitenOrdner = 0;
    QCOMPARE(ScanOrdnerZuweisung(a).dokumentordner, QStringLiteral("/d/_Neuer_PersonenOdner/"));
}

void TestBriefbefehle::seriendruckDatei()
{
    // A work table with some of the columns, one the source does not use, and awkward values.
    const QString tabelle = pfad(QStringLiteral("export.db"));
    TabelleAnlegen(tabelle, Tabellenschema{{{QStringLiteral("Name"), QStringLiteral("CHAR(80)")},
                                            {QStringLiteral("VorName"), QStringLiteral("CHAR(30)")},
                                            {QStringLiteral("Ort"), QStringLiteral("CHAR(50)")},
                                            {QStringLiteral("Notizen"), QStringLiteral("CHAR(255)")},
                                            {QStringLiteral("My_Passwort"), QStringLiteral("CHAR(30)")}},
                                           {}});
    engine::DataSet ds(m_tmp->path() + u'/', QStringLiteral("export.db"));
    ds.open();
    const QList<QStringList> saetze = {{"Müller; Söhne", "Anna", "Köln", "Zeile 1\r\nZeile 2\nZeile 3"},
                                       {"Say \"Hi\"", " Jo ", "", ""},
                                       {"Ødegård", "Åse", "Oslo", "x"}};
    for (const QStringList &s : saetze) {
        ds.append();
        ds.setString(QStringLiteral("Name"), s[0]);
        ds.setString(QStringLiteral("VorName"), s[1]);
        ds.setString(QStringLiteral("Ort"), s[2]);
        ds.setString(QStringLiteral("Notizen"), s[3]);
        ds.setString(QStringLiteral("My_Passwort"), QStringLiteral("geheim"));
        ds.post();
    }
    const QString csv = pfad(QStringLiteral("seriendruck.csv"));
    QCOMPARE(SeriendruckCsvSchreiben(ds, csv, {"Anrede", "VorName", "Name", "Ort", "Notizen"}), 3);
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QFile erwartet(QFINDTESTDATA("daten/seriendruck_erwartet.csv"));
    QVERIFY(erwartet.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), erwartet.readAll());

    // The columns are those of the shipped default, which leaves passwords out.
    const QStringList spalten = SeriendruckSpalten();
    QVERIFY(spalten.contains(QStringLiteral("PE_Dok_Anrede")));
    QVERIFY(spalten.contains(QStringLiteral("Strasse")));
    for (const QString &s : spalten)
        QVERIFY2(!s.contains(QStringLiteral("Passwort"), Qt::CaseInsensitive), qPrintable(s));
}

void TestBriefbefehle::seriendruckOrdnerUndQuelle()
{
    const QString ordner = pfad(QStringLiteral("Serien druck/"));
    engine::DataSet &t = *m_dm->Table1;
    t.first();
    const Seriendruckergebnis e = SeriendruckSchreiben(*m_dm->Table1, ordner);
    QCOMPARE(e.saetze, t.recordCount());
    QVERIFY(QFileInfo::exists(ordner + QStringLiteral("Serienbrief.odt"))); // the shipped main document
    QVERIFY(QFileInfo::exists(e.basisdatei));
    QCOMPARE(e.anmeldung, platform::Registration::Registered);

    const Datenquellenlesung lesung = DatenquelleLesen(QDir::cleanPath(platform::officeUserProfile() + QStringLiteral("..")),
                                                       QStringLiteral("Seriendruck"), QStringLiteral("seriendruck"));
    if (!lesung.fehlt.isEmpty())
        QSKIP(qPrintable(lesung.fehlt + QStringLiteral(": die Datenquelle wurde nicht mit LibreOffice geöffnet.")));
    QVERIFY2(lesung.fehler.isEmpty(), qPrintable(lesung.fehler));
    QVERIFY(lesung.registriert);
    QCOMPARE(lesung.zeilen.value(0), SeriendruckSpalten().join(u';'));
    QVERIFY2(lesung.zeilen.join(u'\n').contains(QStringLiteral(";Frau;Dr.;Anna;Müller;;Hauptstr. 1 & 2;50667;Köln;")),
             qPrintable(lesung.zeilen.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestBriefbefehle)
#include "tst_briefbefehle.moc"
