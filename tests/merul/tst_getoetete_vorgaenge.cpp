// Record operations that write several table files, killed at random moments: afterwards the
// database shows each operation done or not done, never half of it. A child process of this
// test repeats one operation through the data module until it is killed.
#include "DM1.h"

#include "DataSet.h"
#include "Kundenmodul.h"
#include "M_Seiten.h"
#include "UserInteraction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

#include "MerulLauf.h"

namespace {

const char *kVorgang = "--vorgang"; // NAME TABLE ID...: repeats the operation until killed

QString zahl(int i) { return QString::number(i); }

// The records of a table file matching a filter, as maps of lower-case field names.
QList<QVariantMap> saetze(const QString &ordner, const QString &datei, const QString &filter)
{
    engine::DataSet ds(ordner, datei);
    ds.open();
    ds.setFilter(filter);
    ds.setFiltered(true);
    QList<QVariantMap> liste;
    for (ds.first(); !ds.eof(); ds.next()) {
        QVariantMap satz;
        for (const QString &f : ds.fieldNames())
            satz.insert(f.toLower(), ds.asString(f));
        liste << satz;
    }
    return liste;
}

// --- the child: one operation, again and again ---------------------------------------------

struct Kind {
    TDM &dm;
    QStringList ids;

    engine::DataSet &h() { return *dm.Table1; }
    engine::DataSet &u() { return *dm.TableU; }
    engine::DataSet &a() { return *dm.TableA; }
    engine::DataSet &n() { return *dm.TableN; }

    void gehe(const QString &id, int seite)
    {
        dm.setAktuelleSeite(seite);
        dm.Table1->locate(QStringLiteral("ID_0"), id);
        dm.ScrollEnde();
    }
    // The page-4 work place (or page-6 contact) of ids[0] linked to ids[1], made once.
    void verknuepft(int seite)
    {
        gehe(ids[0], seite);
        if (u().isEmpty())
            VerlinktenUntersatzAnlegen(dm, ids[1], false);
    }
    // The holder of the sub-record or note ids[2] among ids[0] and ids[1], shown on its page.
    void zumTeil(int seite)
    {
        engine::DataSet &ds = seite >= 10 ? n() : u();
        for (const QString &eigner : {ids[0], ids[1]}) {
            gehe(eigner, seite);
            if (ds.locate(QStringLiteral("ID_0"), ids[2]))
                return;
        }
    }
    void setzen(engine::DataSet &ds, const QString &feld, int i)
    {
        ds.edit();
        ds.setString(feld, zahl(i));
    }

    // One run of the operation with the value i; true when it reports success.
    bool schritt(const QString &vorgang, int i)
    {
        if (vorgang == "spiegel") { // work place and its mirror in the company
            setzen(u(), QStringLiteral("Telefon"), i);
            return UnterUebertragen(dm, 4);
        }
        if (vorgang == "kopie") { // work place and its copy on page 7
            setzen(u(), QStringLiteral("Feld11"), i);
            return UnterKopieren(dm, 7);
        }
        if (vorgang == "verschieben") { // a further address moved between two addresses
            zumTeil(3);
            setzen(u(), QStringLiteral("Wert"), i);
            return UnterZuAdresse(dm, i % 2 ? ids[1] : ids[0], false);
        }
        if (vorgang == "kopieren") { // a note copied to another address
            zumTeil(11);
            setzen(n(), QStringLiteral("Wert"), i);
            return UnterZuAdresse(dm, ids[1], true);
        }
        if (vorgang == "ansprechpartner") {
            setzen(u(), QStringLiteral("Telefon"), i);
            return AnsprechpartnerUebernehmen(dm, 6);
        }
        if (vorgang == "neuverlinkt") { // TForm18: a new address and the sub-record to it
            a().append();
            a().setString(QStringLiteral("Name"), QStringLiteral("Neu") + zahl(i));
            return NeuenVerlinktenSpeichern(dm);
        }
        if (vorgang == "selbstlink") { // page 5: the person's own entry with the first edit
            h().append();
            h().setString(QStringLiteral("Anrede"), QStringLiteral("Herr"));
            h().setString(QStringLiteral("Name"), QStringLiteral("Selbst") + zahl(i));
            if (!dm.Posten(h()))
                return false;
            gehe(h().asString(QStringLiteral("ID_0")), 5);
            if (!SelbstlinkAnlegen(dm, false, false))
                return false;
            a().edit();
            a().setString(QStringLiteral("SpitzName"), QStringLiteral("S"));
            return dm.Posten(a());
        }
        if (vorgang == "seitenwechsel") { // link address and sub-record edited on one page
            setzen(a(), QStringLiteral("Ort"), i);
            setzen(u(), QStringLiteral("Wert"), i);
            return dm.AnstehendePosten({dm.TableA.get(), dm.TableU.get(), dm.TableN.get()});
        }
        if (vorgang == "modul") { // a copied company address: company, person and the link between them
            return !ModulExecute(dm, QStringLiteral("Branchenbuch"),
                                 QStringLiteral("Anrede: Herr\nVorname: Hans\nName: Meier%1\nFirma: Firma%1\nTelefon: %1\n").arg(i),
                                 ids[0])
                        .isEmpty();
        }
        if (vorgang == "ordner") { // the record's new name and its person folder
            h().edit();
            h().setString(QStringLiteral("Name"), QStringLiteral("Akte%1-%2").arg(i).arg(getpid()));
            return dm.Posten(h());
        }
        return false;
    }

    // Where a restarted child goes on, so that every run changes something.
    int erster(const QString &vorgang)
    {
        if (vorgang == "spiegel" || vorgang == "ansprechpartner") {
            verknuepft(vorgang == "spiegel" ? 4 : 6);
            return u().asString(QStringLiteral("Telefon")).toInt() + 1;
        }
        if (vorgang == "kopie") {
            verknuepft(4);
            return u().asString(QStringLiteral("Feld11")).toInt() + 1;
        }
        if (vorgang == "seitenwechsel") {
            verknuepft(4);
            return u().asString(QStringLiteral("Wert")).toInt() + 1;
        }
        if (vorgang == "verschieben" || vorgang == "kopieren") {
            zumTeil(vorgang == "verschieben" ? 3 : 11);
            return (vorgang == "verschieben" ? u() : n()).asString(QStringLiteral("Wert")).toInt() + 1;
        }
        if (vorgang == "neuverlinkt")
            gehe(ids[0], 4);
        if (vorgang == "ordner")
            gehe(ids[0], 1);
        return 1;
    }
};

int vorgangWiederholen(const QString &vorgang, const QString &tabelle, const QStringList &ids)
{
    platform::ScriptedInteraction antworten; // every question answered with OK or Yes
    platform::setUserInteraction(&antworten);
    TDM dm;
    const QFileInfo info(tabelle);
    dm.setAktuelleDatenbank(info.absolutePath(), info.fileName());
    dm.TableOpen(false);
    if (!dm.AlleOpen())
        return 1;
    Kind kind{dm, ids};
    int i = kind.erster(vorgang);
    std::printf("bereit\n");
    std::fflush(stdout);
    for (;; ++i) {
        antworten.clear();
        const bool ok = kind.schritt(vorgang, i);
        std::printf("%s\n", ok ? qPrintable(zahl(i)) : qPrintable("FEHLER " + antworten.messageTexts().join('|')));
        std::fflush(stdout);
    }
}

} // namespace

class TestGetoeteteVorgaenge : public QObject
{
    Q_OBJECT
    QTemporaryDir m_tmp;

    QString neueDatenbank(const QString &name)
    {
        return merul({"neu", m_tmp.path(), name}).status == 0 ? m_tmp.path() + "/" + name + "/" + name + ".db" : QString();
    }
    static QString adresse(const QString &tabelle, const QStringList &felder)
    {
        return merul(QStringList{"anlegen", tabelle} + felder).aus.trimmed();
    }

private slots:
    void getoeteterVorgang_data();
    void getoeteterVorgang();
};

void TestGetoeteteVorgaenge::getoeteterVorgang_data()
{
    QTest::addColumn<QString>("vorgang");
    QTest::newRow("work place mirrored into the company") << "spiegel";
    QTest::newRow("sub-record copied to another page") << "kopie";
    QTest::newRow("sub-record moved to another address") << "verschieben";
    QTest::newRow("note copied to another address") << "kopieren";
    QTest::newRow("contact person taken over") << "ansprechpartner";
    QTest::newRow("new address with its link") << "neuverlinkt";
    QTest::newRow("self link with the first edit") << "selbstlink";
    QTest::newRow("page change posting link and sub-record") << "seitenwechsel";
    QTest::newRow("person folder renamed with the record") << "ordner";
    QTest::newRow("company address imported by a module") << "modul";
}

// Each round starts the operation again and kills it; after each kill the files hold every
// operation whole or not at all.
void TestGetoeteteVorgaenge::getoeteterVorgang()
{
    QFETCH(QString, vorgang);
    const QString tabelle = neueDatenbank(vorgang);
    QVERIFY(!tabelle.isEmpty());
    const QString ordner = QFileInfo(tabelle).absolutePath() + "/";
    const QString unter = vorgang + "_unter.db";
    const QString haupt = vorgang + ".db";
    const QString dokumente = ordner + vorgang + "_dokumente/";
    QStringList ids;
    if (vorgang == "spiegel" || vorgang == "kopie" || vorgang == "seitenwechsel" || vorgang == "neuverlinkt") {
        ids << adresse(tabelle, {"Anrede=Herr", "Name=Bode"}) << adresse(tabelle, {"Anrede=Firma", "Name=Kraft"});
    } else if (vorgang == "ansprechpartner") {
        ids << adresse(tabelle, {"Anrede=Firma", "Name=Kraft"}) << adresse(tabelle, {"Anrede=Frau", "Name=Claasen"});
    } else if (vorgang == "verschieben" || vorgang == "kopieren") {
        ids << adresse(tabelle, {"Name=Arndt"}) << adresse(tabelle, {"Name=Bode"});
        ids << merul({"unter", tabelle, ids[0], vorgang == "verschieben" ? "3" : "11", "Wert=0"}).aus.trimmed();
    } else if (vorgang == "modul") {
        QFile ini(ordner + "modul.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Branchenbuch]\nAnrede=Anrede\nVorname=VorName\nName=Name\nFirma=Feld36\nTelefon=Telefon\n");
        ids << ini.fileName();
    } else if (vorgang == "ordner") {
        ids << adresse(tabelle, {"Anrede=Herr", "Name=Akte0"});
        QVERIFY(QDir().mkpath(dokumente + "Akte0"));
        QFile akte(dokumente + "Akte0/akte.bin");
        QVERIFY(akte.open(QIODevice::WriteOnly));
        akte.write(QByteArray(512 * 1024, 'a'));
    }
    for (const QString &id : std::as_const(ids))
        QVERIFY(!id.isEmpty());

    // What the files must show after any kill.
    const auto ganzOderGarNicht = [&]() -> QString {
        const auto eins = [&](const QString &datei, const QString &filter) {
            const QList<QVariantMap> s = saetze(ordner, datei, filter);
            return s.size() == 1 ? s.first() : QVariantMap();
        };
        const QString bodeJ = QStringLiteral("[ID_1] = '%1' AND [ID_U] = 'J'").arg(ids.value(0));
        if (vorgang == "spiegel" || vorgang == "kopie" || vorgang == "seitenwechsel") {
            const QVariantMap stelle = eins(unter, bodeJ);
            const QVariantMap gegenstueck = vorgang == "spiegel"
                ? eins(unter, QStringLiteral("[ID_1] = '%1' AND [ID_U] = 'K'").arg(ids[1]))
                : vorgang == "kopie" ? eins(unter, QStringLiteral("[ID_1] = '%1' AND [ID_U] = 'O'").arg(ids[0]))
                                     : eins(haupt, QStringLiteral("[ID_0] = '%1'").arg(ids[1]));
            const QString feld = vorgang == "spiegel" ? "Telefon" : vorgang == "kopie" ? "Feld11" : "Wert";
            const QString wert = stelle.value(feld.toLower()).toString();
            const QString anderer = gegenstueck.value(vorgang == "seitenwechsel" ? "ort" : feld.toLower()).toString();
            return wert == anderer ? QString() : QStringLiteral("%1 %2 / %3").arg(feld, wert, anderer);
        }
        if (vorgang == "verschieben") {
            const QVariantMap teil = eins(unter, QStringLiteral("[ID_0] = '%1'").arg(ids[2]));
            const QString soll = teil.value("wert").toInt() % 2 ? ids[1] : ids[0];
            return teil.value("id_1") == soll ? QString() : QStringLiteral("Wert %1 bei %2").arg(teil.value("wert").toString(), teil.value("id_1").toString());
        }
        if (vorgang == "kopieren") {
            const int kopien = saetze(ordner, vorgang + "_notizen.db", QStringLiteral("[ID_1] = '%1'").arg(ids[1])).size();
            const int wert = eins(vorgang + "_notizen.db", QStringLiteral("[ID_0] = '%1'").arg(ids[2])).value("wert").toInt();
            return kopien == wert ? QString() : QStringLiteral("Wert %1, %2 Kopien").arg(wert).arg(kopien);
        }
        if (vorgang == "ansprechpartner") {
            const QString kontakt = eins(unter, QStringLiteral("[ID_1] = '%1' AND [ID_U] = 'K'").arg(ids[0])).value("telefon").toString();
            const QString firma = eins(haupt, QStringLiteral("[ID_0] = '%1'").arg(ids[0])).value("pe_telefon").toString();
            return kontakt == firma ? QString() : QStringLiteral("Kontakt %1, Firma %2").arg(kontakt, firma);
        }
        if (vorgang == "neuverlinkt" || vorgang == "selbstlink") {
            QStringList fehler;
            int adressen = 0;
            const QString praefix = vorgang == "neuverlinkt" ? "Neu" : "Selbst";
            for (const QVariantMap &satz : saetze(ordner, haupt, QStringLiteral("[Satztyp] > '#'"))) {
                if (!satz.value("name").toString().startsWith(praefix))
                    continue;
                const QString id = satz.value("id_0").toString();
                const int links = vorgang == "neuverlinkt"
                    ? saetze(ordner, unter, QStringLiteral("[ID_1] = '%1' AND [ID_A] = '%2'").arg(ids[0], id)).size()
                    : saetze(ordner, unter, QStringLiteral("[ID_1] = '%1' AND [ID_A] = '%1' AND [ID_U] = 'P'").arg(id)).size();
                const int soll = vorgang == "neuverlinkt" || satz.value("spitzname") == "S" ? 1 : 0;
                if (links != soll)
                    fehler << QStringLiteral("%1: %2 Verweise").arg(satz.value("name").toString()).arg(links);
                adressen += soll;
            }
            // No sub-record points at an address that is not there.
            const int verweise = saetze(ordner, unter, vorgang == "neuverlinkt" ? QStringLiteral("[ID_1] = '%1'").arg(ids[0]) : QStringLiteral("[ID_U] = 'P'")).size();
            if (verweise != adressen)
                fehler << QStringLiteral("%1 Verweise, %2 Adressen").arg(verweise).arg(adressen);
            return fehler.join("; ");
        }
        if (vorgang == "modul") {
            // Each company has its person, linked by one contact entry, and its contact fields;
            // no imported record stayed a plain person.
            QStringList fehler;
            int firmen = 0;
            const QList<QVariantMap> alle = saetze(ordner, haupt, QStringLiteral("[Satztyp] > '#'"));
            for (const QVariantMap &satz : alle) {
                const QString name = satz.value("name").toString();
                if (name.startsWith("Meier") && satz.value("satztyp") != "L")
                    fehler << name + " ohne Firma";
                if (!name.startsWith("Firma"))
                    continue;
                ++firmen;
                const QList<QVariantMap> kontakte = saetze(ordner, unter, QStringLiteral("[ID_1] = '%1' AND [ID_U] = 'K'").arg(satz.value("id_0").toString()));
                const QString person = kontakte.size() == 1 ? kontakte.first().value("id_a").toString() : QString();
                const bool personDa = std::any_of(alle.begin(), alle.end(), [&](const QVariantMap &p) {
                    return p.value("id_0") == person && p.value("name") == "Meier" + name.mid(5);
                });
                if (!personDa || satz.value("pe_email_anrede").toString().isEmpty())
                    fehler << QStringLiteral("%1: %2 Kontakte, Person %3").arg(name).arg(kontakte.size()).arg(personDa ? "da" : "fehlt");
            }
            const int personen = std::count_if(alle.begin(), alle.end(), [](const QVariantMap &p) { return p.value("name").toString().startsWith("Meier"); });
            const int kontakte = saetze(ordner, unter, QStringLiteral("[ID_U] = 'K'")).size();
            if (personen != firmen || kontakte != firmen)
                fehler << QStringLiteral("%1 Firmen, %2 Personen, %3 Kontakte").arg(firmen).arg(personen).arg(kontakte);
            return fehler.join("; ");
        }
        if (vorgang == "ordner") {
            const QString name = eins(haupt, QStringLiteral("[ID_0] = '%1'").arg(ids[0])).value("name").toString();
            return QFileInfo(dokumente + name + "/akte.bin").size() == 512 * 1024 ? QString() : QStringLiteral("Ordner von %1 fehlt").arg(name);
        }
        return QStringLiteral("unbekannter Vorgang");
    };

    int erledigt = 0;
    for (int runde = 0; runde < 8; ++runde) {
        const QStringList zeilen = getoetet(QCoreApplication::applicationFilePath(), QStringList{kVorgang, vorgang, tabelle} + ids,
                                            0, 100 + 40 * runde, true);
        QVERIFY2(!zeilen.isEmpty() && zeilen.first() == "bereit", qPrintable(zeilen.join('\n')));
        for (const QString &zeile : zeilen.mid(1)) {
            QVERIFY2(!zeile.startsWith("FEHLER"), qPrintable(zeile));
            ++erledigt;
        }
        const QString mangel = ganzOderGarNicht();
        QVERIFY2(mangel.isEmpty(), qPrintable(QStringLiteral("Runde %1: %2").arg(runde).arg(mangel)));
    }
    QVERIFY2(erledigt > 0, "no run of the operation got through before a kill");
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc >= 4 && qstrcmp(argv[1], kVorgang) == 0) {
        QStringList ids;
        for (int i = 4; i < argc; ++i)
            ids << QString::fromLocal8Bit(argv[i]);
        return vorgangWiederholen(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), ids);
    }
    TestGetoeteteVorgaenge test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_getoetete_vorgaenge.moc"
