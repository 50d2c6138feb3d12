// Locked notes stay exactly as stored, however their record is reached and whatever else of
// it is changed.
#include "fixtures_dm.h"

#include "M_Operation.h"
#include "UserInteraction.h"

#include <QtTest>

namespace {

enum class Tabelle { Haupt, Unter, Notizen };

struct Notiz {
    QString datei;
    QString id;
    QString besitzer; // ID_0 of the main record
    QString klartext;
    bool gesperrt;
};

} // namespace

Q_DECLARE_METATYPE(Tabelle)

class TestDmNotizsperre : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void gespeichertWieAngelegt();
    void andereFelderAendern_data();
    void andereFelderAendern();
    void verknuepfteAdresseAendern();
    void entsperrtGeaendertEinmalVerschluesselt();

private:
    QString hauptsatz(const QString &name, bool gesperrt, const QString &text);
    void untersatz(const QString &besitzer, int seite, bool gesperrt, const QString &text);
    void erreichen(const QString &weg, const QString &id);
    engine::DataSet &datensatz(Tabelle tabelle);
    // The stored value of Notizen, read apart from the data module.
    QString gespeichert(const QString &datei, const QString &id) const;
    QString erwartet(const Notiz &n) const { return n.gesperrt ? Verschluesseln(n.klartext, false) : n.klartext; }
    void alleUnveraendert();

    platform::ScriptedInteraction ui;
    std::unique_ptr<TestDatenbank> db;
    std::unique_ptr<TDM> dm;
    QList<Notiz> notizen;
    QStringList adressen;
};

void TestDmNotizsperre::init()
{
    platform::setUserInteraction(&ui);
    db = std::make_unique<TestDatenbank>();
    db->anlegen();
    dm = std::make_unique<TDM>();
    dm->setAktuelleDatenbank(db->ordner, db->datei);
    dm->TableOpen(false);
    QVERIFY(dm->AlleOpen());
    notizen.clear();
    adressen.clear();
    // Locked and open records side by side, so that every move crosses from one to the other.
    const QList<std::pair<QString, bool>> personen{{"Arndt", true}, {"Bode", false}, {"Claasen", true}};
    for (const auto &[name, gesperrt] : personen) {
        const QString id = hauptsatz(name, gesperrt, QStringLiteral("Notiz über ") + name + QStringLiteral("\r\nZeile 2 äöü"));
        adressen << id;
        for (int seite : {3, 11}) {
            untersatz(id, seite, true, QStringLiteral("geheim %1 %2").arg(seite).arg(name));
            untersatz(id, seite, false, QStringLiteral("offen %1 %2").arg(seite).arg(name));
        }
    }
    dm->setAktuelleSeite(1);
    dm->ScrollEnde();
}

void TestDmNotizsperre::cleanup()
{
    dm.reset();
    db.reset();
    platform::setUserInteraction(nullptr);
}

QString TestDmNotizsperre::hauptsatz(const QString &name, bool gesperrt, const QString &text)
{
    engine::DataSet &h = *dm->Table1;
    h.append();
    h.setString("Anrede", "Herr");
    h.setString("Name", name);
    h.setBoolean("ID_SKey", gesperrt);
    h.setString("Notizen", text);
    const QString id = h.asString("ID_0");
    if (!dm->Posten(h))
        return QString();
    notizen.append({QStringLiteral("adr.db"), id, id, text, gesperrt});
    return id;
}

void TestDmNotizsperre::untersatz(const QString &besitzer, int seite, bool gesperrt, const QString &text)
{
    dm->Table1->locate("ID_0", besitzer);
    dm->setAktuelleSeite(seite);
    dm->ScrollEnde();
    engine::DataSet &u = seite == 11 ? *dm->TableN : *dm->TableU;
    u.append();
    u.setBoolean("ID_SKey", gesperrt);
    u.setString("Notizen", text);
    const QString id = u.asString("ID_0");
    if (dm->Posten(u))
        notizen.append({seite == 11 ? QStringLiteral("adr_notizen.db") : QStringLiteral("adr_unter.db"), id, besitzer,
                        text, gesperrt});
}

void TestDmNotizsperre::erreichen(const QString &weg, const QString &id)
{
    engine::DataSet &h = *dm->Table1;
    if (weg == QLatin1String("vor")) {
        for (h.first(); !h.eof() && h.asString("ID_0") != id;)
            h.next();
    } else if (weg == QLatin1String("zurueck")) {
        for (h.last(); !h.bof() && h.asString("ID_0") != id;)
            h.prior();
    } else if (weg == QLatin1String("liste")) {
        QVERIFY(dm->Table_Liste->locate("ID_0", id)); // the main table follows the list
    } else {
        if (weg == QLatin1String("neu geoeffnet")) {
            const int seite = dm->aktuelleSeite();
            dm->TabellenClose();
            dm->TableOpen(false);
            QVERIFY(dm->AlleOpen());
            dm->setAktuelleSeite(seite); // an open shows page 1
        }
        QVERIFY(h.locate("ID_0", id));
    }
    dm->ScrollEnde(); // the detail views follow as after the scroll pause
    QCOMPARE(h.asString("ID_0"), id);
}

engine::DataSet &TestDmNotizsperre::datensatz(Tabelle tabelle)
{
    switch (tabelle) {
    case Tabelle::Unter: return *dm->TableU;
    case Tabelle::Notizen: return *dm->TableN;
    case Tabelle::Haupt: break;
    }
    return *dm->Table1;
}

QString TestDmNotizsperre::gespeichert(const QString &datei, const QString &id) const
{
    engine::DataSet roh(db->ordner, datei);
    roh.open();
    return roh.locate("ID_0", id) ? roh.asString("Notizen") : QStringLiteral("<fehlt>");
}

void TestDmNotizsperre::alleUnveraendert()
{
    for (const Notiz &n : std::as_const(notizen))
        QCOMPARE(gespeichert(n.datei, n.id), erwartet(n));
}

void TestDmNotizsperre::gespeichertWieAngelegt()
{
    QCOMPARE(notizen.size(), 15);
    for (const Notiz &n : std::as_const(notizen)) {
        const QString wert = gespeichert(n.datei, n.id);
        QCOMPARE(wert != n.klartext, n.gesperrt);
        QCOMPARE(Verschluesseln(wert, false) == n.klartext, n.gesperrt);
    }
}

void TestDmNotizsperre::andereFelderAendern_data()
{
    QTest::addColumn<Tabelle>("tabelle");
    QTest::addColumn<QString>("weg");
    const QList<std::pair<const char *, Tabelle>> tabellen{
        {"main", Tabelle::Haupt}, {"sub-records", Tabelle::Unter}, {"notes", Tabelle::Notizen}};
    for (const auto &[name, tabelle] : tabellen) {
        for (const char *weg : {"vor", "zurueck", "suchen", "liste", "neu geoeffnet"})
            QTest::addRow("%s, %s", name, weg) << tabelle << QString::fromLatin1(weg);
    }
}

// Three rounds over every record: reach it, change another field of it (and of each of its
// sub-records or notes), post. Every stored note must stay as it was written.
void TestDmNotizsperre::andereFelderAendern()
{
    QFETCH(Tabelle, tabelle);
    QFETCH(QString, weg);
    dm->setAktuelleSeite(tabelle == Tabelle::Notizen ? 11 : 3);
    engine::DataSet &ds = datensatz(tabelle);
    for (int runde = 1; runde <= 3; ++runde) {
        for (const QString &id : std::as_const(adressen)) {
            erreichen(weg, id);
            QVERIFY(!ds.isEmpty());
            const bool haupt = tabelle == Tabelle::Haupt;
            for (haupt ? void() : ds.first(); !ds.eof(); ds.next()) {
                const bool gesperrt = ds.asBoolean("ID_SKey");
                QCOMPARE(dm->feldGesperrt(ds, "Notizen"), gesperrt);
                QCOMPARE(dm->feldGesperrt(ds, "ID_SKey"), gesperrt);
                ds.edit();
                ds.setString(tabelle == Tabelle::Notizen ? "Wert" : "Telefon", QStringLiteral("0431 %1").arg(runde));
                QVERIFY(dm->Posten(ds));
                QCOMPARE(dm->feldGesperrt(ds, "Notizen"), gesperrt);
                if (haupt)
                    break;
            }
        }
        alleUnveraendert();
    }
}

// The link view shows main records too: moving through the sub-records moves it.
void TestDmNotizsperre::verknuepfteAdresseAendern()
{
    const QString person = hauptsatz("Dahl", false, "offen Dahl");
    QVERIFY(dm->Table1->locate("ID_0", person));
    dm->setAktuelleSeite(4);
    dm->ScrollEnde();
    engine::DataSet &u = *dm->TableU;
    for (const QString &firma : std::as_const(adressen)) {
        u.append();
        u.setString("ID_A", firma);
        QVERIFY(dm->Posten(u));
    }
    dm->ScrollEnde();
    engine::DataSet &a = *dm->TableA;
    for (int runde = 1; runde <= 3; ++runde) {
        for (runde % 2 ? u.first() : u.last(); !(runde % 2 ? u.eof() : u.bof()); runde % 2 ? u.next() : u.prior()) {
            dm->ScrollEnde();
            QVERIFY(adressen.contains(a.asString("ID_0")));
            QCOMPARE(dm->feldGesperrt(a, "Notizen"), a.asBoolean("ID_SKey"));
            a.edit();
            a.setString("Telefon", QStringLiteral("0432 %1").arg(runde));
            QVERIFY(dm->Posten(a));
        }
        alleUnveraendert();
    }
}

// With the internal password the notes are shown in clear; the next post scrambles the new
// text once, and later changes of other fields leave it alone.
void TestDmNotizsperre::entsperrtGeaendertEinmalVerschluesselt()
{
    QVERIFY(dm->InternesPasswortAendern(QString(), "abc", "abc", true));
    engine::DataSet &h = *dm->Table1;
    erreichen("suchen", adressen.first());
    QVERIFY(dm->FeldVeriegelungOpen(h, "abc"));
    QCOMPARE(h.asString("Notizen"), notizen.first().klartext);
    QVERIFY(!dm->feldGesperrt(h, "Notizen"));
    h.setString("Notizen", "neu geheim");
    QVERIFY(dm->Posten(h));
    QVERIFY(dm->feldGesperrt(h, "Notizen"));
    notizen.first().klartext = QStringLiteral("neu geheim");
    for (const QString &id : {adressen.at(1), adressen.at(0)}) {
        erreichen("vor", id);
        h.edit();
        h.setString("Ort", "Kiel");
        QVERIFY(dm->Posten(h));
    }
    alleUnveraendert();

    // Cancelling an unlocked record locks it again without writing.
    QVERIFY(dm->FeldVeriegelungOpen(h, "abc"));
    h.cancel();
    QVERIFY(dm->feldGesperrt(h, "Notizen"));
    alleUnveraendert();
}

QTEST_GUILESS_MAIN(TestDmNotizsperre)
#include "tst_dm_notizsperre.moc"
