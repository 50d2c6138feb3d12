// The example database and command lines run against it.
#include "AufzeichnendesStartfenster.h"
#include "Beispieldaten.h"
#include "Beispieldatenbank.h"
#include "Datenbankstart.h"
#include "LetzteDateien.h"
#include "ParamStart.h"

#include <DM1.h>
#include <DataSet.h>
#include <M_Operation.h>
#include <UserInteraction.h>

#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

struct Satz {
    QString id, satztyp, suchfeld, name, anrede;
};

QList<Satz> hauptsaetze(const QString &ordner)
{
    engine::DataSet ds(ordner, QStringLiteral("beispiel.db"));
    ds.open();
    QList<Satz> saetze;
    for (ds.first(); !ds.eof(); ds.next()) {
        saetze.append({ds.asString(QStringLiteral("ID_0")), ds.asString(QStringLiteral("Satztyp")),
                       ds.asString(QStringLiteral("Suchfeld")), ds.asString(QStringLiteral("Name")),
                       ds.asString(QStringLiteral("Anrede"))});
    }
    return saetze;
}

// Identifiers of the ordinary records whose Suchfeld contains the text (lower case).
QStringList mitSuchtext(const QList<Satz> &saetze, const QString &text)
{
    QStringList ids;
    for (const Satz &s : saetze) {
        if (s.satztyp > QLatin1String("#") && s.suchfeld.toLower().contains(text))
            ids << s.id;
    }
    ids.sort();
    return ids;
}

} // namespace

class TestBeispieldatenbank : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void hauptsaetzeNachRegeln();
    void untersaetzeMitSeitenbuchstaben();
    void verknuepfungenZeigenAufAdressen();
    void notizen();
    void zweitesAnlegenAbgelehnt();
    void oeffnenMerktDatenbank();
    void paramStartListen_data();
    void paramStartListen();
    void anfuehrungszeichenSuchtSichSelbst();
    void kennungListetGenauEine();
    void terminUndSchnellsuche();
    void ohneOffeneTabellenNichts();
    void pfadWechseltDatenbank();

private:
    QStringList sortiert(QStringList l) { l.sort(); return l; }
    QTemporaryDir m_tmp;
    QString m_wurzel;
    QString m_ordner;
    std::unique_ptr<TDM> m_dm;
    platform::ScriptedInteraction m_fragen;
};

void TestBeispieldatenbank::initTestCase()
{
    platform::setUserInteraction(&m_fragen);
    m_wurzel = m_tmp.path() + QStringLiteral("/");
    m_ordner = m_wurzel + QStringLiteral("beispiel/");
    QString fehler;
    QVERIFY2(BeispieldatenbankAnlegen(m_wurzel, &fehler), qPrintable(fehler));
    m_dm = std::make_unique<TDM>();
    QVERIFY(DatenbankOeffnen(*m_dm, m_ordner, QStringLiteral("beispiel.db")));
}

void TestBeispieldatenbank::cleanupTestCase()
{
    m_dm->TabellenClose();
    m_dm.reset();
    platform::setUserInteraction(nullptr);
}

void TestBeispieldatenbank::hauptsaetzeNachRegeln()
{
    const QList<Satz> saetze = hauptsaetze(m_ordner);
    int adressen = 0;
    QSet<QString> ids;
    for (const Satz &s : saetze) {
        if (s.satztyp == QLatin1String("#"))
            continue;
        QVERIFY2(s.id.size() >= 16, qPrintable(s.name));
        QVERIFY(!ids.contains(s.id));
        ids.insert(s.id);
        QVERIFY2(!s.suchfeld.trimmed().isEmpty(), qPrintable(s.name));
        if (s.satztyp == QLatin1String("H"))
            ++adressen;
    }
    QCOMPARE(adressen, BeispielUmfang().adressen);
    QVERIFY(adressen >= 30);

    // Suchfeld and salutations come from the record rules.
    QVERIFY(m_dm->Table1->locate(QStringLiteral("Suchfeld"), QStringLiteral("Bergmann Hans Köln")));
    QVERIFY(m_dm->Table1->asString(QStringLiteral("PE_Dok_Anrede")).contains(QLatin1String("Herr Bergmann")));
    QVERIFY(!m_dm->Table1->asString(QStringLiteral("Geschlecht")).isEmpty());
    QVERIFY(m_dm->Table1->locate(QStringLiteral("Suchfeld"), QStringLiteral("Lehmann Anna Berlin")));
    QCOMPARE(m_dm->Table1->asString(QStringLiteral("PE_Dok_Anrede")), QStringLiteral("Hallo Anna"));
}

void TestBeispieldatenbank::untersaetzeMitSeitenbuchstaben()
{
    using namespace beispiel;
    engine::DataSet u(m_ordner, QStringLiteral("beispiel_unter.db"));
    u.open();
    QHash<QString, int> jeBuchstabe;
    for (u.first(); !u.eof(); u.next()) {
        QVERIFY(u.asString(QStringLiteral("ID_0")).size() >= 16);
        QVERIFY(u.asString(QStringLiteral("ID_1")).size() >= 16);
        ++jeBuchstabe[u.asString(QStringLiteral("ID_U"))];
    }
    QCOMPARE(u.recordCount(), BeispielUmfang().untersaetze);
    QCOMPARE(jeBuchstabe.value("W"), int(weitereAdressen().size()));
    QCOMPARE(jeBuchstabe.value("J"), int(arbeit().size()));
    QCOMPARE(jeBuchstabe.value("K"), int(arbeit().size()));
    QCOMPARE(jeBuchstabe.value("P"), int(2 * familien().size()));
    QCOMPARE(jeBuchstabe.value("O"), int(organisationen().size()));
    QCOMPARE(jeBuchstabe.value("F"), int(finanzen().size()));
    QCOMPARE(jeBuchstabe.value("B"), int(journal().size()));
}

void TestBeispieldatenbank::verknuepfungenZeigenAufAdressen()
{
    QHash<QString, Satz> nachId;
    for (const Satz &s : hauptsaetze(m_ordner))
        nachId.insert(s.id, s);
    engine::DataSet u(m_ordner, QStringLiteral("beispiel_unter.db"));
    u.open();
    for (u.first(); !u.eof(); u.next()) {
        const QString art = u.asString(QStringLiteral("ID_U"));
        const Satz besitzer = nachId.value(u.asString(QStringLiteral("ID_1")));
        QCOMPARE(besitzer.satztyp, QStringLiteral("H"));
        if (art == QLatin1String("B"))
            continue;
        const Satz ziel = nachId.value(u.asString(QStringLiteral("ID_A")));
        QVERIFY2(!ziel.id.isEmpty(), qPrintable(art + u.asString(QStringLiteral("Bezeichnung"))));
        if (art == QLatin1String("W"))
            QCOMPARE(ziel.satztyp, QStringLiteral("L"));
        if (art == QLatin1String("J") || art == QLatin1String("F"))
            QCOMPARE(ziel.anrede, QStringLiteral("Firma"));
        if (art == QLatin1String("K"))
            QCOMPARE(besitzer.anrede, QStringLiteral("Firma"));
    }
}

void TestBeispieldatenbank::notizen()
{
    engine::DataSet n(m_ordner, QStringLiteral("beispiel_notizen.db"));
    n.open();
    QCOMPARE(n.recordCount(), BeispielUmfang().notizen);
    bool langerText = false;
    for (n.first(); !n.eof(); n.next()) {
        const QString art = n.asString(QStringLiteral("ID_U"));
        QVERIFY(art == QLatin1String("N") || art == QLatin1String("S"));
        langerText |= n.asString(QStringLiteral("Notizen")).contains(QLatin1String("\r\n"));
    }
    QVERIFY(langerText); // the memo keeps its lines
}

void TestBeispieldatenbank::zweitesAnlegenAbgelehnt()
{
    QString fehler;
    QVERIFY(!BeispieldatenbankAnlegen(m_wurzel, &fehler));
    QVERIFY(fehler.contains(m_ordner));
    QCOMPARE(hauptsaetze(m_ordner).size(), BeispielUmfang().adressen + int(beispiel::weitereAdressen().size()) + 1);
}

void TestBeispieldatenbank::oeffnenMerktDatenbank()
{
    QCOMPARE(BenutzerWertLesen(QStringLiteral("LetzteAdressdatei")), m_ordner + QStringLiteral("beispiel.db"));
    QCOMPARE(LetzteDateienLesen(m_dm->programmschluessel()).first(), m_ordner + QStringLiteral("beispiel.db"));
}

void TestBeispieldatenbank::paramStartListen_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<QString>("zwischenablage");
    QTest::addColumn<QString>("suchtext");
    QTest::newRow("Name") << "/na=Bergmann" << "" << "bergmann";
    QTest::newRow("Name mit Blank") << "/NA=lehmann thomas" << "" << "lehmann thomas";
    QTest::newRow("Zwischenablage mit Titel") << "/z" << "Herr Hans Bergmann" << "bergmann";
    QTest::newRow("Zwischenablage ein Wort") << "/z" << "Köln" << "köln";
    QTest::newRow("unbekannter Schalter davor") << "/xx=1 /na=fischer" << "" << "fischer";
}

void TestBeispieldatenbank::paramStartListen()
{
    QFETCH(QString, befehl);
    QFETCH(QString, zwischenablage);
    QFETCH(QString, suchtext);
    AufzeichnendesStartfenster fenster(*m_dm);
    fenster.zwischenablage = zwischenablage;
    QVERIFY(ParamStart(befehl, *m_dm, fenster));
    const QStringList erwartet = mitSuchtext(hauptsaetze(m_ordner), suchtext);
    QVERIFY(!erwartet.isEmpty());
    QCOMPARE(sortiert(fenster.liste), erwartet);
}

void TestBeispieldatenbank::anfuehrungszeichenSuchtSichSelbst()
{
    // A quote that would end the literal must not turn the rest into SQL: unquoted, this
    // text would list every address.
    AufzeichnendesStartfenster fenster(*m_dm);
    QVERIFY(ParamStart(QStringLiteral("/na=x\" OR \"\"=\""), *m_dm, fenster));
    QVERIFY(fenster.liste.isEmpty());
    QVERIFY(ParamStart(QStringLiteral("/id=1\" OR \"1\"=\"1"), *m_dm, fenster));
    QVERIFY(fenster.liste.isEmpty());
    // A single quote is an ordinary character of the text.
    QVERIFY(ParamStart(QStringLiteral("/na=d'"), *m_dm, fenster));
    QVERIFY(fenster.liste.isEmpty());
}

void TestBeispieldatenbank::kennungListetGenauEine()
{
    QVERIFY(m_dm->Table1->locate(QStringLiteral("Suchfeld"), QStringLiteral("Winter Claudia München")));
    const QString id = m_dm->Table1->asString(QStringLiteral("ID_0"));
    AufzeichnendesStartfenster fenster(*m_dm);
    QVERIFY(ParamStart(QStringLiteral("/id=") + id, *m_dm, fenster));
    QCOMPARE(fenster.liste, QStringList{id});
    // The result is that of the last switch: a quick search builds no list.
    QVERIFY(!ParamStart(QStringLiteral("/id=") + id + QStringLiteral(" /su=x"), *m_dm, fenster));
}

void TestBeispieldatenbank::terminUndSchnellsuche()
{
    AufzeichnendesStartfenster fenster(*m_dm);
    QVERIFY(!ParamStart(QStringLiteral("/te=24.12.2024 /su=Winter /te=kein"), *m_dm, fenster));
    QCOMPARE(fenster.terminTage, QList<QDate>{QDate(2024, 12, 24)});
    QCOMPARE(fenster.schnellsuchen, QStringList{QStringLiteral("winter")});
    QVERIFY(fenster.statements.isEmpty());
}

void TestBeispieldatenbank::ohneOffeneTabellenNichts()
{
    TDM geschlossen;
    AufzeichnendesStartfenster fenster(geschlossen);
    QVERIFY(!ParamStart(QStringLiteral("/na=bergmann /su=x"), geschlossen, fenster));
    QVERIFY(fenster.statements.isEmpty());
    QVERIFY(fenster.schnellsuchen.isEmpty());
}

void TestBeispieldatenbank::pfadWechseltDatenbank()
{
    QTemporaryDir zweiter;
    const QString wurzel = zweiter.path() + QStringLiteral("/");
    QVERIFY(BeispieldatenbankAnlegen(wurzel));
    const QString pfad = wurzel + QStringLiteral("beispiel/beispiel.db");

    AufzeichnendesStartfenster fenster(*m_dm);
    QVERIFY(ParamStart(QLatin1Char('"') + pfad + QStringLiteral("\" /na=schulz"), *m_dm, fenster));
    QCOMPARE(m_dm->datenbankOrdner(), wurzel + QStringLiteral("beispiel/"));
    QCOMPARE(sortiert(fenster.liste), mitSuchtext(hauptsaetze(wurzel + QStringLiteral("beispiel/")), QStringLiteral("schulz")));
    const QStringList letzte = LetzteDateienLesen(m_dm->programmschluessel());
    QCOMPARE(letzte.mid(0, 2), (QStringList{pfad, m_ordner + QStringLiteral("beispiel.db")}));

    // A path that is no database leaves the open one alone; the switches still run.
    QVERIFY(ParamStart(m_wurzel + QStringLiteral("fehlt.db /na=schulz"), *m_dm, fenster));
    QCOMPARE(m_dm->datenbankOrdner(), wurzel + QStringLiteral("beispiel/"));

    QVERIFY(DatenbankOeffnen(*m_dm, m_ordner, QStringLiteral("beispiel.db")));
}

QTEST_GUILESS_MAIN(TestBeispieldatenbank)
#include "tst_beispieldatenbank.moc"
