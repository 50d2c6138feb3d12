// The addressee, export and dialling commands of the command line, run as a script would.
#include "DM1.h"
#include "DataSet.h"
#include "IniFile.h"
#include "M_SatzRegeln.h"
#include "M_Telefon_Anwahl.h"
#include "UserInteraction.h"

#include <QTemporaryDir>
#include <QTest>

#include "MerulLauf.h"

namespace {

QStringList zeilenMit(const QString &ausgabe, const QString &anfang)
{
    QStringList treffer;
    for (const QString &zeile : ausgabe.split(u'\n', Qt::SkipEmptyParts)) {
        if (zeile.startsWith(anfang))
            treffer.append(zeile.mid(anfang.size()));
    }
    return treffer;
}

QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestMerulAusgabe : public QObject
{
    Q_OBJECT
    QTemporaryDir m_tmp;
    QString m_tabelle;
    QString m_firma;
    QString m_person;

private slots:
    void initTestCase()
    {
        QCOMPARE(merul({"neu", m_tmp.path(), "adr"}).status, 0);
        m_tabelle = m_tmp.path() + "/adr/adr.db";
        const Lauf firma = merul({"anlegen", m_tabelle, "Anrede=Firma", "Name=Müller GmbH", "PE_Name=Herr Hans Meier",
                                  "PE_Abteilung=Einkauf", "Strasse=Industriestr. 5", "PLZ=09111", "Ort=Chemnitz",
                                  "Staat=Deutschland", "Telefon=0371 1234", "Email=info@mueller.example"});
        QCOMPARE(firma.status, 0);
        m_firma = firma.aus.trimmed();
        const Lauf person = merul({"anlegen", m_tabelle, "Anrede=Herr", "Titel=Dr.", "VorName=Karl", "Name=Bode",
                                   "Strasse=Lindenweg 3", "PLZ=04109", "Ort=Leipzig", "Staat=Deutschland",
                                   "Telefon=0341 99", "Email=k.bode@example.org"});
        QCOMPARE(person.status, 0);
        m_person = person.aus.trimmed();
        // Bode's work place at Müller GmbH (page 4): a sub-record linking the two.
        engine::DataSet unter(m_tmp.path() + "/adr/", "adr_unter.db");
        unter.open();
        unter.append();
        unter.setString("ID_0", "9000000000000001");
        unter.setString("ID_1", m_person);
        unter.setString("ID_A", m_firma);
        unter.setString("ID_U", SeitenBuchstabe(4));
        unter.setString("Feld11", "Vertrieb");
        unter.setString("Telefon", "0371 1234-56");
        unter.setString("Email", "bode@mueller.example");
        unter.post();
    }

    void adressatDerSeite()
    {
        const Lauf haupt = merul({"adressat", m_tabelle, m_person});
        QCOMPARE(haupt.status, 0);
        QCOMPARE(zeilenMit(haupt.aus, "Anschrift"),
                 (QStringList{"1=Herrn Dr.", "2=Karl Bode", "3=Lindenweg 3", "4=04109 Leipzig"}));
        QCOMPARE(zeilenMit(haupt.aus, "Briefanrede="), QStringList{"Sehr geehrter Herr Dr. Bode"});
        QCOMPARE(zeilenMit(haupt.aus, "Telefon="), QStringList{"0341 99"});

        const Lauf arbeit = merul({"adressat", m_tabelle, m_person, "4", "--zuhaenden"});
        QCOMPARE(arbeit.status, 0);
        QCOMPARE(zeilenMit(arbeit.aus, "Anschrift"),
                 (QStringList{"1=Firma", "2=Müller GmbH", "3=z. Hd. Herrn Dr. Karl Bode", "4=-Vertrieb-",
                              "5=Industriestr. 5", "6=09111 Chemnitz"}));
        QCOMPARE(zeilenMit(arbeit.aus, "Briefanrede="), QStringList{"Sehr geehrter Herr Dr. Bode"});
        QCOMPARE(zeilenMit(arbeit.aus, "Email="), QStringList{"bode@mueller.example"});
        QCOMPARE(zeilenMit(arbeit.aus, "Telefon="), QStringList{"0371 1234-56"});
        QCOMPARE(zeilenMit(arbeit.aus, "Weblink="),
                 QStringList{"https://www.openstreetmap.org/search?query=Industriestr.+5%2C+09111+Chemnitz"});

        const Lauf fest = merul({"adressat", m_tabelle, m_person, "4", "--fest", "--unpersoenlich"});
        QCOMPARE(zeilenMit(fest.aus, "Anschrift1="), QStringList{"Herrn Dr."});
        QCOMPARE(zeilenMit(fest.aus, "Briefanrede="), QStringList{"Sehr geehrte Damen und Herren"});
    }

    void adressatFehler()
    {
        const Lauf unbekannt = merul({"adressat", m_tabelle, "1234"});
        QCOMPARE(unbekannt.status, 1);
        QCOMPARE(unbekannt.fehler, QStringLiteral("Kein Datensatz mit ID_0 1234\n"));
        QCOMPARE(merul({"adressat", m_tabelle, m_person, "16"}).status, 2);
        QCOMPARE(merul({"adressat", m_tabelle, m_person, "--gibtsnicht"}).status, 2);
        const Lauf keineTabelle = merul({"adressat", m_tmp.path() + "/fehlt.db", m_person});
        QCOMPARE(keineTabelle.status, 1);
        QVERIFY(keineTabelle.fehler.startsWith("Tabelle nicht gefunden"));
    }

    void exportAllerAdressen()
    {
        const QString text = m_tmp.path() + "/aus/alle.txt";
        const Lauf lauf = merul({"export", m_tabelle, text});
        QCOMPARE(lauf.status, 0);
        QCOMPARE(lauf.aus, "2 Adressen exportiert: " + text + "\n");
        const QList<QByteArray> zeilen = inhalt(text).split('\n');
        QCOMPARE(zeilen.size(), 4); // header, two records, nothing after the last CR LF
        QVERIFY(zeilen.at(0).startsWith("KundenNr\tOrdnerNr\tAnrede\tTitel\tVorName\t"));
        QVERIFY(!zeilen.at(0).contains("ID_0"));
        QVERIFY(zeilen.at(0).endsWith("\r"));
        QVERIFY(inhalt(text).contains("\tM\xC3\xBCller GmbH\t"));

        const QString csv = m_tmp.path() + "/aus/alle.csv";
        QCOMPARE(merul({"export", m_tabelle, csv, "--format", "csv"}).status, 0);
        QVERIFY(inhalt(csv).startsWith("\xEF\xBB\xBFKundenNr,OrdnerNr,Anrede,"));
        const QString fest = m_tmp.path() + "/aus/alle.fest";
        QCOMPARE(merul({"export", m_tabelle, fest, "--format", "fest"}).status, 0);
        QVERIFY(inhalt(fest).split('\n').at(1).startsWith("\xE2\x80\x94\xE2\x80\x94"));
        QCOMPARE(merul({"export", m_tabelle, fest, "--format", "xml"}).status, 2);
    }

    void exportEinerListe()
    {
        {
            // A stored list holding only Bode, as the favourites command makes one.
            platform::ScriptedInteraction ui;
            platform::setUserInteraction(&ui);
            TDM dm;
            dm.setAktuelleDatenbank(m_tmp.path() + "/adr/", "adr.db");
            dm.TableOpen(false);
            QVERIFY(dm.AlleOpen());
            QVERIFY(dm.Table1->locate("ID_0", m_person));
            QVERIFY(dm.FavoritenAdd());
            dm.TabellenClose();
            platform::setUserInteraction(nullptr);
        }
        const QString text = m_tmp.path() + "/aus/favoriten.txt";
        const Lauf lauf = merul({"export", m_tabelle, text, "--liste", "Favoriten"});
        QCOMPARE(lauf.status, 0);
        QCOMPARE(inhalt(text).count("\r\n"), 2);
        QVERIFY(inhalt(text).contains("\tBode\t"));

        const Lauf fehlt = merul({"export", m_tabelle, text, "--liste", "Gibtsnicht"});
        QCOMPARE(fehlt.status, 1);
        QCOMPARE(fehlt.fehler, QStringLiteral("Keine Schnellauswahl und keine gespeicherte Liste mit dem Namen \"Gibtsnicht\".\n"));
    }

    void waehlenTrocken()
    {
        const Lauf standard = merul({"waehlen", "+49 (371) 12 34-5", "--trocken"});
        QCOMPARE(standard.status, 1); // the default "Telefon" is Phoner, which Linux lacks
        QVERIFY(standard.fehler.startsWith("Für Telefonanwahl installieren Sie bitte ein AnwahlProgramm!\n"));
        QVERIFY(standard.aus.isEmpty());

        platform::IniFile(TelefonIniDatei()).writeString("aktiv", "Festnetz", "Desktop");
        const Lauf desktop = merul({"waehlen", "+49 (371) 12 34-5", "--trocken", "--geraet", "Festnetz"});
        QCOMPARE(desktop.status, 0);
        QCOMPARE(desktop.aus, QStringLiteral("Geraet=Festnetz\nAbschnitt=Desktop\nProgramm=/usr/bin/xdg-open\n"
                                             "Argument=tel:+4937112345\n"));

        const Lauf unbekannt = merul({"waehlen", "0371", "--trocken", "--geraet", "Fax"});
        QCOMPARE(unbekannt.status, 1);
        QVERIFY(unbekannt.fehler.startsWith("Unbekanntes Anwahl-Gerät \"Fax\""));
        QCOMPARE(merul({"waehlen", "abc", "--trocken", "--geraet", "Festnetz"}).status, 1);
        QCOMPARE(merul({"waehlen", "0371", "sofort"}).status, 2);
    }

    void hilfeNenntBefehle()
    {
        const Lauf hilfe = merul({"hilfe"});
        for (const char *befehl : {"  adressat TABELLE ID_0 [SEITE]", "  export TABELLE DATEI", "  waehlen NUMMER --trocken"})
            QVERIFY2(hilfe.aus.contains(QLatin1String(befehl)), befehl);
    }
};

QTEST_GUILESS_MAIN(TestMerulAusgabe)
#include "tst_merul_ausgabe.moc"
