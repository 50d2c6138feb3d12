// The update of an older-generation database: records per page and their links, lists,
// carried files, the options of the window, refusals and damaged input. The old files must
// stay byte for byte as they were.
#include "Altdatenbank.h"
#include "Versionsupdate.h"

#include <Clock.h>
#include <DM1.h>
#include <DataSet.h>
#include <M_Operation.h>
#include <Session.h>
#include <SettingsStore.h>
#include <Table.h>
#include <UserInteraction.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The records of one table of the new database.
struct Tabelle {
    QList<QVariantMap> saetze;

    Tabelle(const QString &ordner, const QString &datei)
    {
        engine::DataSet ds(ordner, datei);
        ds.open();
        for (ds.first(); !ds.eof(); ds.next()) {
            QVariantMap satz;
            for (const QString &f : ds.fieldNames())
                satz.insert(f, ds.asString(f));
            saetze.append(satz);
        }
    }
    QList<QVariantMap> wo(const QString &feld, const QString &wert) const
    {
        QList<QVariantMap> treffer;
        for (const QVariantMap &s : saetze) {
            if (s.value(feld).toString() == wert)
                treffer.append(s);
        }
        return treffer;
    }
    QVariantMap einer(const QString &feld, const QString &wert) const
    {
        const QList<QVariantMap> t = wo(feld, wert);
        if (t.size() != 1)
            qWarning("%lld Sätze mit %s = %s", qlonglong(t.size()), qPrintable(feld), qPrintable(wert));
        return t.value(0);
    }
};

QString id(const QVariantMap &satz)
{
    return satz.value(QStringLiteral("ID_0")).toString();
}

// Stops the update after a number of records, as Esc does.
class Abbrecher : public VersionsupdateBeobachter
{
public:
    Versionsupdate *update = nullptr;
    int nach = 0;
    int gesehen = 0;
    void nachrichtenVerarbeiten() override
    {
        if (++gesehen > nach)
            update->abbrechen();
    }
};

} // namespace

class TstVersionsupdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void hauptsaetzeSeitenUndVerknuepfungen();
    void gespeicherteListenUndMitgenommeneDateien();
    void listenOhneUpdateBehaltenIhreFelder();
    void kontaktnotizen_data();
    void kontaktnotizen();
    void gleicherNameNurNachRueckfrage_data();
    void gleicherNameNurNachRueckfrage();
    void untertabelleWirdAbgelehnt();
    void vorhandenerZielordnerNurNachFrage();
    void passwortOeffnetUndSchuetzt();
    void beschaedigteAlteTabelle();
    void abbruchMitEscAendertKeineEinstellungen();
    void adressmanagerOeffnetOhneFragen();

private:
    bool umwandeln(Versionsupdate &update, const QString &alt);

    QTemporaryDir m_wurzel;
    QString m_alt;
    QString m_ziel;
    QStringList m_summenVorher;
    platform::ScriptedInteraction m_antworten;
};

void TstVersionsupdate::initTestCase()
{
    OperationStart(QStringLiteral("Migrano"), false);
    platform::setUserInteraction(&m_antworten);
}

void TstVersionsupdate::init()
{
    static int lauf = 0;
    const QString ordner = m_wurzel.path() + QStringLiteral("/lauf%1").arg(++lauf);
    QDir().mkpath(ordner + QStringLiteral("/alt"));
    QString fehler;
    QVERIFY2(testdaten::AltdatenbankSchreiben(ordner + QStringLiteral("/alt"), &m_alt, QString(), &fehler), qPrintable(fehler));
    m_ziel = ordner + QStringLiteral("/neu/");
    m_summenVorher = testdaten::Pruefsummen(ordner + QStringLiteral("/alt"));
    m_antworten.clear();
    engine::Session::instance().removeAllPasswords();
}

void TstVersionsupdate::cleanup()
{
    // Whatever a test did, the old database is untouched.
    QCOMPARE(testdaten::Pruefsummen(QFileInfo(m_alt).absolutePath()), m_summenVorher);
}

bool TstVersionsupdate::umwandeln(Versionsupdate &update, const QString &alt)
{
    update.setZielOrdner(m_ziel);
    update.gleicheNamenNachfragen = false;
    return update.AlteDatenbankWaehlen(alt) && update.Start();
}

void TstVersionsupdate::hauptsaetzeSeitenUndVerknuepfungen()
{
    const QDateTime beginn = QDateTime::currentDateTime().addSecs(-1);
    Versionsupdate update;
    QVERIFY(umwandeln(update, m_alt));
    QCOMPARE(update.zustand(), Versionsupdate::Zustand::Fertig);
    QCOMPARE(update.fehlerAnzahl(), 0);
    QCOMPARE(update.alteTabelle(), Versionsupdate::ArbeitskopieOrdner() + QStringLiteral("alt.db"));

    QCOMPARE(engine::Table(m_ziel + QStringLiteral("alt.db")).recordSize(), 4167);
    const Tabelle haupt(m_ziel, QStringLiteral("alt.db"));
    const Tabelle unter(m_ziel, QStringLiteral("alt_unter.db"));
    const Tabelle notizen(m_ziel, QStringLiteral("alt_notizen.db"));
    // 5 old records, 4 new contacts (Anna Berg is record 3), 1 bank, 1 family member.
    QCOMPARE(haupt.saetze.size(), 11);

    const QVariantMap firma = haupt.einer(QStringLiteral("Name"), QStringLiteral("Müller & Söhne GmbH"));
    QCOMPARE(id(firma).size(), 16); // the short old identifier was replaced
    QCOMPARE(firma.value("Strasse").toString(), QStringLiteral("Hauptstraße 1"));
    QCOMPARE(firma.value("ISO").toString(), QStringLiteral("D"));
    QCOMPARE(firma.value("Gruppe").toString(), QStringLiteral("Kunden; Lieferanten;"));
    QCOMPARE(firma.value("Feld38").toString(), QStringLiteral("089 1000")); // old "Zentrale"
    QCOMPARE(firma.value("Feld31").toString(), QStringLiteral("Frei eins"));
    QCOMPARE(firma.value("BLZ").toString(), QStringLiteral("70050000"));
    QCOMPARE(firma.value("PE_Dok_Anrede").toString(), QStringLiteral("Sehr geehrte Damen und Herren"));
    QCOMPARE(firma.value("MR_Lastschrift").toString(), QStringLiteral("True"));
    QCOMPARE(firma.value("Satztyp").toString(), QStringLiteral("H"));
    QCOMPARE(firma.value("Erstellt").toString(), QStringLiteral("01.01.2001 08:00:00"));
    // The change stamp of a converted record is the old one, not the time of the conversion.
    QCOMPARE(firma.value("Geaendert").toString(), testdaten::kGeaendert.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));

    const QVariantMap weiss = haupt.einer(QStringLiteral("VorName"), QStringLiteral("Peter"));
    QCOMPARE(weiss.value("Suchfeld").toString(), QStringLiteral("Weiß Peter München"));
    QCOMPARE(weiss.value("PE_Dok_Anrede").toString(), QStringLiteral("Sehr geehrter Herr Dr. Weiß"));
    QCOMPARE(weiss.value("Geschlecht").toString(), QStringLiteral("M"));
    QCOMPARE(weiss.value("Jahrestag").toString(), QStringLiteral("12.03.1960")); // his own family entry
    QCOMPARE(weiss.value("Geburtsname").toString(), QStringLiteral("Weißmann"));

    const QVariantMap berg = haupt.einer(QStringLiteral("Name"), QStringLiteral("Berg"));
    QCOMPARE(id(berg), QStringLiteral("1234567890123456")); // a long identifier stays

    // Contacts of the company: K1, K2 (linked to Anna Berg), K4 and K5 on page K.
    QList<QVariantMap> kontakte;
    for (const QVariantMap &u : unter.wo(QStringLiteral("ID_1"), id(firma))) {
        if (u.value("ID_U") == QStringLiteral("K"))
            kontakte.append(u);
    }
    QCOMPARE(kontakte.size(), 4);
    const QVariantMap k2 = unter.einer(QStringLiteral("Bezeichnung"), QStringLiteral("Berg Anna"));
    QCOMPARE(k2.value("ID_A").toString(), id(berg));
    const QVariantMap k5 = unter.einer(QStringLiteral("Bezeichnung"), QStringLiteral("Fünf Otto"));
    QCOMPARE(k5.value("Email").toString(), QStringLiteral("otto@fuenf.de"));
    const QVariantMap otto = haupt.einer(QStringLiteral("ID_0"), k5.value("ID_A").toString());
    QCOMPARE(otto.value("Satztyp").toString(), QStringLiteral("L"));
    QCOMPARE(otto.value("Gruppe").toString(), QStringLiteral("_Neuer_Kontakt;"));
    QCOMPARE(otto.value("Geschlecht").toString(), QStringLiteral("M"));
    QCOMPARE(otto.value("PE_Dok_Anrede").toString(), QStringLiteral("Sehr geehrter Herr Fünf"));
    QVERIFY(QDateTime::fromString(otto.value("Geaendert").toString(), QStringLiteral("dd.MM.yyyy hh:mm:ss")) >= beginn);
    // A new contact also has its own page-P entry.
    QCOMPARE(unter.einer(QStringLiteral("Bezeichnung"), QStringLiteral("*Otto Fünf")).value("ID_1").toString(), id(otto));
    const QVariantMap k1 = unter.einer(QStringLiteral("Bezeichnung"), QStringLiteral("Schmidt Hans"));
    QCOMPARE(k1.value("Feld11").toString(), QStringLiteral("Einkauf"));
    QCOMPARE(k1.value("Feld12").toString(), QStringLiteral("Leiter"));
    QCOMPARE(k1.value("Telefon").toString(), QStringLiteral("089 123456-1"));

    // K3 filled with K2 empty, the workplace found by name and postcode, the bank by code and name.
    QCOMPARE(unter.einer(QStringLiteral("Bezeichnung"), QStringLiteral("Lang Lisa")).value("ID_1").toString(), id(weiss));
    const QVariantMap arbeit = unter.einer(QStringLiteral("ID_U"), QStringLiteral("J"));
    QCOMPARE(arbeit.value("ID_1").toString(), id(weiss));
    QCOMPARE(arbeit.value("ID_A").toString(), id(firma));
    QCOMPARE(arbeit.value("Feld11").toString(), QStringLiteral("Vertrieb"));
    QCOMPARE(arbeit.value("Feld25").toString(), QStringLiteral("Hans Schmidt"));
    const QVariantMap bank = haupt.einer(QStringLiteral("Name"), QStringLiteral("Stadtsparkasse"));
    QCOMPARE(bank.value("BLZ").toString(), QStringLiteral("70050000"));
    QCOMPARE(bank.value("BIC").toString(), QStringLiteral("SSKMDEMMXXX"));
    QCOMPARE(bank.value("Gruppe").toString(), QStringLiteral("_Neue_Bank;"));
    const QList<QVariantMap> konten = unter.wo(QStringLiteral("ID_U"), QStringLiteral("F"));
    QCOMPARE(konten.size(), 2);
    for (const QVariantMap &konto : konten) {
        QCOMPARE(konto.value("ID_A").toString(), id(bank));
        QCOMPARE(konto.value("Bezeichnung").toString(), QStringLiteral("Girokonto"));
    }
    QCOMPARE(unter.einer(QStringLiteral("KontoNr"), QStringLiteral("12345")).value("IBAN").toString(),
             QStringLiteral("DE89 7005 0000 0000 0123 45"));

    // The family member: a record of its own with the owner's address, linked on page P.
    const QVariantMap klara = haupt.einer(QStringLiteral("VorName"), QStringLiteral("Klara"));
    QCOMPARE(klara.value("Name").toString(), QStringLiteral("Weiß"));
    QCOMPARE(klara.value("Strasse").toString(), QStringLiteral("Gartenweg 7"));
    QCOMPARE(klara.value("Anrede").toString(), QStringLiteral("Herr"));
    QCOMPARE(klara.value("Gruppe").toString(), QStringLiteral("_Anrede_Einstellen;"));
    QCOMPARE(klara.value("Beziehung").toString(), QStringLiteral("P"));
    QCOMPARE(klara.value("PE_Dok_Anrede").toString(), QStringLiteral("Hallo Klara"));
    QCOMPARE(klara.value("Jahrestag").toString(), QStringLiteral("01.02.1990"));
    QCOMPARE(klara.value("Email").toString(), QStringLiteral("klara@weiss.de"));
    QCOMPARE(klara.value("Notizen").toString(), QStringLiteral("Tochter, studiert in Köln"));
    QVERIFY(klara.value("PE_Name").toString() != weiss.value("PE_Name").toString());
    QCOMPARE(unter.einer(QStringLiteral("Bezeichnung"), QStringLiteral("Klara Weiß")).value("ID_1").toString(), id(weiss));
    QCOMPARE(unter.einer(QStringLiteral("Bezeichnung"), QStringLiteral("*Klara Weiß")).value("ID_1").toString(), id(klara));
    // Only Peter himself had no second family record: no "Peter" besides the converted one.
    QCOMPARE(haupt.wo(QStringLiteral("VorName"), QStringLiteral("Peter")).size(), 1);

    // The record's notes as notes record "Notizen-1"; K1's notes at the contact's own record.
    const QVariantMap notiz = notizen.einer(QStringLiteral("ID_1"), id(firma));
    QCOMPARE(notiz.value("Bezeichnung").toString(), QStringLiteral("Notizen-1"));
    QCOMPARE(notiz.value("Notizen").toString(), testdaten::kFirmenNotiz);
    QCOMPARE(notiz.value("ID_U").toString(), QStringLiteral("N"));
    QCOMPARE(notizen.einer(QStringLiteral("Bezeichnung"), QStringLiteral("Notizen-2")).value("ID_1").toString(),
             k1.value("ID_A").toString());

    // Fields the old program scrambled stay as they were and are named in the log.
    const QVariantMap geheim = haupt.einer(QStringLiteral("Name"), QStringLiteral("Geheim"));
    QCOMPARE(geheim.value("Strasse").toString(), testdaten::kVerschluesselteStrasse);
    QCOMPARE(geheim.value("ID_SKey").toString(), QStringLiteral("False"));
    bool gewarnt = false;
    for (const QString &zeile : update.protokollZeilen())
        gewarnt = gewarnt || (zeile.startsWith(QLatin1String("Warnung")) && zeile.contains(QLatin1String("Geheim"))
                              && zeile.contains(QStringLiteral("Straße")));
    QVERIFY2(gewarnt, qPrintable(update.protokollZeilen().join('\n')));

    // The next start of the address manager opens the new database.
    const QString datei = Versionsupdate::AdressprogrammSchluessel() + QStringLiteral("\\Datei");
    QCOMPARE(platform::SettingsStore::readString(datei, QStringLiteral("Name")), QStringLiteral("alt.db"));
    QCOMPARE(platform::SettingsStore::readString(datei, QStringLiteral("Pfad")), m_ziel);
}

void TstVersionsupdate::gespeicherteListenUndMitgenommeneDateien()
{
    Versionsupdate update;
    QVERIFY(umwandeln(update, m_alt));
    QCOMPARE(update.listen(), (QStringList{QStringLiteral("Kunden.db"), QStringLiteral("Neu.db")}));
    const Tabelle haupt(m_ziel, QStringLiteral("alt.db"));
    const QString listen = m_ziel + QStringLiteral("alt_listen/");

    // An old-style list points to the records its short identifiers became; an unknown one
    // gets a fresh identifier.
    const Tabelle kunden(listen, QStringLiteral("Kunden.db"));
    QCOMPARE(kunden.saetze.size(), 3);
    QCOMPARE(kunden.saetze.at(0).value("ID_0").toString(),
             id(haupt.einer(QStringLiteral("Name"), QStringLiteral("Müller & Söhne GmbH"))));
    QCOMPARE(kunden.saetze.at(1).value("ID_0").toString(), id(haupt.einer(QStringLiteral("VorName"), QStringLiteral("Peter"))));
    QCOMPARE(kunden.saetze.at(2).value("ID_0").toString().size(), 16);
    QVERIFY(haupt.wo(QStringLiteral("ID_0"), kunden.saetze.at(2).value("ID_0").toString()).isEmpty());
    QCOMPARE(kunden.saetze.at(2).value("Suchfeld").toString(), QStringLiteral("Verschwunden"));
    const Tabelle neu(listen, QStringLiteral("Neu.db"));
    QCOMPARE(neu.saetze.value(0).value("ID_0").toString(), QStringLiteral("1234567890123456"));

    // Note tables become tables of ours; SQL files and pictures arrive byte for byte.
    const Tabelle besprechung(m_ziel + QStringLiteral("alt_Notizen/"), QStringLiteral("Besprechung.db"));
    QCOMPARE(besprechung.saetze.value(0).value("Titel").toString(), QStringLiteral("Jahresgespräch"));
    const QString daten = QFileInfo(m_alt).absolutePath() + QStringLiteral("/alt_Daten/");
    for (const auto &[quelle, ziel] : {std::pair{QStringLiteral("SQL/abfrage.sql"), QStringLiteral("SQL/abfrage.sql")},
                                       std::pair{QStringLiteral("Bilder/foto.jpg"), QStringLiteral("alt_Bilder/foto.jpg")}}) {
        QFile a(daten + quelle), b(m_ziel + ziel);
        QVERIFY2(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly), qPrintable(ziel));
        QCOMPARE(b.readAll(), a.readAll());
    }
    // The shortcut beside the new database.
    QVERIFY(QFileInfo::exists(QFileInfo(PfadNormieren(m_ziel, false)).path() + QStringLiteral("/alt.db.desktop")));
}

void TstVersionsupdate::listenOhneUpdateBehaltenIhreFelder()
{
    Versionsupdate update;
    update.listenUpdaten = false;
    QVERIFY(umwandeln(update, m_alt));
    // Tables of ours all the same, with the old identifiers as they were.
    const Tabelle kunden(m_ziel + QStringLiteral("alt_listen/"), QStringLiteral("Kunden.db"));
    QCOMPARE(kunden.saetze.size(), 3);
    QCOMPARE(kunden.saetze.at(0).value("ID").toString(), QStringLiteral("1"));
    QVERIFY(!kunden.saetze.at(0).contains(QStringLiteral("ID_0")));
}

void TstVersionsupdate::kontaktnotizen_data()
{
    QTest::addColumn<int>("wahl");
    QTest::addColumn<QString>("notizBezeichnung"); // empty: no notes record for K1
    QTest::addColumn<bool>("beiDerFirma");
    QTest::addColumn<QString>("imUnterdatensatz");
    QTest::newRow("Notizen der Kontaktperson") << int(Kontaktnotizen::KontaktpersonNotizen) << "Notizen-2" << false << "";
    QTest::newRow("Kontaktfeld der Firma") << int(Kontaktnotizen::KontaktFeld) << "" << false << testdaten::kKontaktNotiz;
    QTest::newRow("Namensnotiz der Firma") << int(Kontaktnotizen::FirmaNotizen) << "Schmidt Hans" << true << "";
}

void TstVersionsupdate::kontaktnotizen()
{
    QFETCH(int, wahl);
    QFETCH(QString, notizBezeichnung);
    QFETCH(bool, beiDerFirma);
    QFETCH(QString, imUnterdatensatz);
    Versionsupdate update;
    update.kontaktnotizen = Kontaktnotizen(wahl);
    QVERIFY(umwandeln(update, m_alt));
    const Tabelle haupt(m_ziel, QStringLiteral("alt.db"));
    const Tabelle unter(m_ziel, QStringLiteral("alt_unter.db"));
    const Tabelle notizen(m_ziel, QStringLiteral("alt_notizen.db"));
    const QVariantMap k1 = unter.einer(QStringLiteral("Bezeichnung"), QStringLiteral("Schmidt Hans"));
    QCOMPARE(k1.value("Notizen").toString(), imUnterdatensatz);
    QList<QVariantMap> kontaktNotizen;
    for (const QVariantMap &n : notizen.saetze) {
        if (n.value("Notizen").toString() == testdaten::kKontaktNotiz)
            kontaktNotizen.append(n);
    }
    if (notizBezeichnung.isEmpty()) {
        QVERIFY(kontaktNotizen.isEmpty());
        return;
    }
    QCOMPARE(kontaktNotizen.size(), 1);
    QCOMPARE(kontaktNotizen.first().value("Bezeichnung").toString(), notizBezeichnung);
    const QString besitzer = beiDerFirma ? id(haupt.einer(QStringLiteral("Name"), QStringLiteral("Müller & Söhne GmbH")))
                                         : k1.value("ID_A").toString();
    QCOMPARE(kontaktNotizen.first().value("ID_1").toString(), besitzer);
}

void TstVersionsupdate::gleicherNameNurNachRueckfrage_data()
{
    QTest::addColumn<bool>("nachfragen");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<int>("hansSchmidt");
    QTest::newRow("ohne Rückfrage getrennt") << false << int(platform::Button::None) << 2;
    QTest::newRow("Nein: eigene Adresse") << true << int(platform::Button::No) << 2;
    QTest::newRow("Ja: verknüpft") << true << int(platform::Button::Yes) << 1;
}

void TstVersionsupdate::gleicherNameNurNachRueckfrage()
{
    QFETCH(bool, nachfragen);
    QFETCH(int, antwort);
    QFETCH(int, hansSchmidt);
    Versionsupdate update;
    update.setZielOrdner(m_ziel);
    QVERIFY(update.AlteDatenbankWaehlen(m_alt));
    update.gleicheNamenNachfragen = nachfragen;
    if (nachfragen)
        m_antworten.queueButton(platform::Button(antwort));
    QVERIFY(update.Start());
    // Anna Berg shares her e-mail address with the K2 contact: linked without a question.
    int fragen = 0;
    for (const auto &a : m_antworten.asked())
        fragen += a.text.contains(QLatin1String("Ist es dieselbe Person?"));
    QCOMPARE(fragen, nachfragen ? 1 : 0);
    const Tabelle haupt(m_ziel, QStringLiteral("alt.db"));
    int anzahl = 0;
    for (const QVariantMap &s : haupt.wo(QStringLiteral("Name"), QStringLiteral("Schmidt")))
        anzahl += s.value("VorName") == QStringLiteral("Hans");
    QCOMPARE(anzahl, hansSchmidt);
    QCOMPARE(haupt.wo(QStringLiteral("Name"), QStringLiteral("Berg")).size(), 1);
}

void TstVersionsupdate::untertabelleWirdAbgelehnt()
{
    const QString unter = QFileInfo(m_alt).absolutePath() + QStringLiteral("/alt_unter.db");
    QFile::copy(m_alt, unter);
    Versionsupdate update;
    update.setZielOrdner(m_ziel);
    QVERIFY(!update.AlteDatenbankWaehlen(unter));
    QCOMPARE(m_antworten.messageTexts(), QStringList{QStringLiteral("Bitte wählen Sie die Haupttabelle zum Öffnen aus!")});
    QCOMPARE(update.zustand(), Versionsupdate::Zustand::Bereit);
    QVERIFY(!QFileInfo::exists(m_ziel));
    QFile::remove(unter);
    m_summenVorher = testdaten::Pruefsummen(QFileInfo(m_alt).absolutePath());
}

void TstVersionsupdate::vorhandenerZielordnerNurNachFrage()
{
    QDir().mkpath(m_ziel);
    QFile alt(m_ziel + QStringLiteral("alt.db"));
    QVERIFY(alt.open(QIODevice::WriteOnly));
    alt.write("vorher");
    alt.close();
    {
        Versionsupdate update;
        update.setZielOrdner(m_ziel);
        m_antworten.queueButton(platform::Button::No);
        QVERIFY(!update.AlteDatenbankWaehlen(m_alt));
        QVERIFY(m_antworten.asked().value(0).text.contains(QStringLiteral("Dieser ist bereits vorhanden!")));
        QCOMPARE(m_antworten.asked().value(0).buttons, platform::Buttons(platform::Button::No | platform::Button::Ok));
        QCOMPARE(QFileInfo(m_ziel + QStringLiteral("alt.db")).size(), 6);
    }
    Versionsupdate update;
    update.setZielOrdner(m_ziel);
    update.gleicheNamenNachfragen = false;
    m_antworten.queueButton(platform::Button::Ok);
    QVERIFY(update.AlteDatenbankWaehlen(m_alt));
    QVERIFY(update.Start());
    QCOMPARE(engine::Table(m_ziel + QStringLiteral("alt.db")).recordCount(), 11);
}

void TstVersionsupdate::passwortOeffnetUndSchuetzt()
{
    const QString ordner = QFileInfo(m_alt).absolutePath() + QStringLiteral("/geschuetzt");
    QDir().mkpath(ordner);
    QString geschuetzt;
    QVERIFY(testdaten::AltdatenbankSchreiben(ordner, &geschuetzt, QStringLiteral("Altes7")));
    {
        Versionsupdate ohne;
        QVERIFY(!umwandeln(ohne, geschuetzt));
        QVERIFY(m_antworten.messageTexts().join('\n').contains(QStringLiteral("mit einem Passwort geschützt")));
    }
    engine::Session::instance().removeAllPasswords();
    Versionsupdate update;
    update.passwort = QStringLiteral("Altes7");
    QVERIFY(umwandeln(update, geschuetzt));
    QVERIFY2(update.fehlerAnzahl() == 0, qPrintable(update.protokollZeilen().join('\n')));
    QVERIFY(m_antworten.messageTexts().contains(QStringLiteral("Datenbank-Passwort neu gesetzt!")));
    engine::Table neu(m_ziel + QStringLiteral("alt.db"));
    QVERIFY(neu.hasPassword());
    engine::Session::instance().removeAllPasswords();
    engine::DataSet ds(m_ziel, QStringLiteral("alt.db"));
    QVERIFY_THROWS_EXCEPTION(engine::EngineError, ds.open());
    engine::Session::instance().addPassword(QStringLiteral("Altes7"));
    ds.open();
    QCOMPARE(ds.recordCount(), 11);
    ds.close();
    engine::Session::instance().removeAllPasswords();
    m_summenVorher = testdaten::Pruefsummen(QFileInfo(m_alt).absolutePath());
}

void TstVersionsupdate::beschaedigteAlteTabelle()
{
    // The working copy is what is read: damage the original before it is chosen.
    QVERIFY(QFile::resize(m_alt, 3000));
    m_summenVorher = testdaten::Pruefsummen(QFileInfo(m_alt).absolutePath());
    Versionsupdate update;
    update.setZielOrdner(m_ziel);
    QVERIFY(update.AlteDatenbankWaehlen(m_alt));
    QVERIFY(!update.Start());
    const QString meldung = m_antworten.messageTexts().join('\n');
    QVERIFY2(meldung.contains(QStringLiteral("alt.db")) && meldung.contains(QStringLiteral("abgeschnitten")), qPrintable(meldung));
    QVERIFY(!QFileInfo::exists(m_ziel + QStringLiteral("alt.db")));
    QVERIFY(platform::SettingsStore::readString(Versionsupdate::AdressprogrammSchluessel() + QStringLiteral("\\Datei"),
                                                QStringLiteral("Pfad"))
            != m_ziel);

    // A family table whose memo file is missing stops the update with its name.
    QVERIFY(testdaten::AltdatenbankSchreiben(QFileInfo(m_alt).absolutePath(), &m_alt));
    QFile::remove(QFileInfo(m_alt).absolutePath() + QStringLiteral("/alt_Daten/Jahrestag.mb"));
    m_summenVorher = testdaten::Pruefsummen(QFileInfo(m_alt).absolutePath());
    m_antworten.clear();
    Versionsupdate zweites;
    zweites.setZielOrdner(m_ziel);
    QVERIFY(zweites.AlteDatenbankWaehlen(m_alt));
    QVERIFY(!zweites.Start());
    QVERIFY2(m_antworten.messageTexts().join('\n').contains(QStringLiteral("Jahrestag.mb")),
             qPrintable(m_antworten.messageTexts().join('\n')));
}

void TstVersionsupdate::abbruchMitEscAendertKeineEinstellungen()
{
    const QString datei = Versionsupdate::AdressprogrammSchluessel() + QStringLiteral("\\Datei");
    platform::SettingsStore::writeString(datei, QStringLiteral("Pfad"), QStringLiteral("/vorher/"));
    Abbrecher abbrecher;
    Versionsupdate update(&abbrecher);
    abbrecher.update = &update;
    abbrecher.nach = 2;
    QVERIFY(!umwandeln(update, m_alt));
    QCOMPARE(update.zustand(), Versionsupdate::Zustand::Abgebrochen);
    QCOMPARE(engine::Table(m_ziel + QStringLiteral("alt.db")).recordCount(), 2);
    QCOMPARE(platform::SettingsStore::readString(datei, QStringLiteral("Pfad")), QStringLiteral("/vorher/"));
}

void TstVersionsupdate::adressmanagerOeffnetOhneFragen()
{
    {
        Versionsupdate update;
        QVERIFY(umwandeln(update, m_alt));
    }
    m_antworten.clear();
    TDM dm;
    dm.setAktuelleDatenbank(m_ziel, QStringLiteral("alt.db"));
    dm.TableOpen(false);
    QVERIFY(dm.AlleOpen());
    QVERIFY2(m_antworten.asked().isEmpty(), qPrintable(m_antworten.messageTexts().join('\n')));
    // The records are there with their pages: the company shows its four contacts.
    QVERIFY(dm.Table1->locate(QStringLiteral("Name"), QStringLiteral("Müller & Söhne GmbH")));
    dm.ScrollEnde();
    dm.setAktuelleSeite(6);
    QCOMPARE(dm.TableU->recordCount(), 4);
    dm.TabellenClose();
}

QTEST_GUILESS_MAIN(TstVersionsupdate)
#include "tst_versionsupdate.moc"
