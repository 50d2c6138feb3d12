// The record commands of the command line, run as a script would.
#include "Schema.h"
#include "M_Umwandlung.h"

#include "DataSet.h"
#include "M_Operation.h"
#include "Table.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "MerulLauf.h"

namespace {


QMap<QString, QString> felder(const QString &ausgabe)
{
    QMap<QString, QString> f;
    for (const QString &zeile : ausgabe.split('\n', Qt::SkipEmptyParts)) {
        const int gleich = zeile.indexOf('=');
        f.insert(zeile.left(gleich), zeile.mid(gleich + 1));
    }
    return f;
}

} // namespace

class TestMerulDm : public QObject
{
    Q_OBJECT
    QTemporaryDir m_tmp;
    QString m_tabelle;

    // Notizen of a main record as stored, read without the data module.
    QString gespeicherteNotiz(const QString &id) const
    {
        engine::DataSet roh(m_tmp.path() + "/adr/", "adr.db");
        roh.open();
        return roh.locate("ID_0", id) ? roh.asString("Notizen") : QStringLiteral("<fehlt>");
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(merul({"neu", m_tmp.path(), "adr"}).status, 0);
        m_tabelle = m_tmp.path() + "/adr/adr.db";
    }

    void anlegenZeigenAendern()
    {
        const Lauf neu = merul({"anlegen", m_tabelle, "Anrede=Frau", "VorName=Anna", "Name=Bode",
                                "Ort=Köln", "Gruppe=Chor Verein"});
        QCOMPARE(neu.status, 0);
        const QString id = neu.aus.trimmed();
        QCOMPARE(id.size(), 16);

        Lauf zeigen = merul({"zeigen", m_tabelle, id});
        QCOMPARE(zeigen.status, 0);
        QMap<QString, QString> f = felder(zeigen.aus);
        QCOMPARE(f.value("ID_0"), id);
        QCOMPARE(f.value("Geschlecht"), QStringLiteral("W"));
        QCOMPARE(f.value("Suchfeld"), QStringLiteral("Bode Anna Köln"));
        QCOMPARE(f.value("PE_Dok_Anrede"), QStringLiteral("Sehr geehrte Frau Bode"));
        QCOMPARE(f.value("Gruppe"), QStringLiteral("Chor; Verein;"));
        QVERIFY(f.contains("MR_TA")); // every field is listed

        QCOMPARE(merul({"aendern", m_tabelle, id, "Ort=Bonn"}).status, 0);
        f = felder(merul({"zeigen", m_tabelle, id}).aus);
        QCOMPARE(f.value("Suchfeld"), QStringLiteral("Bode Anna Bonn"));
        QCOMPARE(f.value("ID_Statistik"), QStringLiteral("1"));
    }

    // Changing another field of an address with locked notes leaves the stored notes as they
    // are, however often; the notes themselves are refused.
    void gesperrteNotizenBleiben()
    {
        const QString gesperrt =
            merul({"anlegen", m_tabelle, "Anrede=Herr", "Name=Geheim", "ID_SKey=true", "Notizen=geheim"}).aus.trimmed();
        const QString offen = merul({"anlegen", m_tabelle, "Anrede=Frau", "Name=Offen", "Notizen=offen"}).aus.trimmed();
        const QString verschluesselt = gespeicherteNotiz(gesperrt);
        QVERIFY(verschluesselt != QLatin1String("geheim"));
        QCOMPARE(Verschluesseln(verschluesselt, false), QStringLiteral("geheim"));
        for (int i = 1; i <= 3; ++i) {
            for (const QString &id : {offen, gesperrt})
                QCOMPARE(merul({"aendern", m_tabelle, id, QStringLiteral("Telefon=12%1").arg(i)}).status, 0);
            QCOMPARE(gespeicherteNotiz(gesperrt), verschluesselt);
            QCOMPARE(gespeicherteNotiz(offen), QStringLiteral("offen"));
        }
        const Lauf notiz = merul({"aendern", m_tabelle, gesperrt, "Notizen=klar"});
        QCOMPARE(notiz.status, 1);
        QVERIFY2(notiz.fehler.contains("Das Feld Notizen ist gesperrt."), qPrintable(notiz.fehler));
        QCOMPARE(gespeicherteNotiz(gesperrt), verschluesselt);
    }

    void fehler_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("unknown field") << QStringList{"anlegen", "TAB", "Gibtsnicht=1"} << 1
                                       << "Unbekanntes Feld: Gibtsnicht=1";
        QTest::newRow("unknown id") << QStringList{"zeigen", "TAB", "999"} << 1 << "Kein Datensatz mit ID_0 999";
        QTest::newRow("bad page") << QStringList{"unter", "TAB", "1", "12"} << 2
                                  << "SEITE muss eine Zahl von 1 bis 11 sein.";
        QTest::newRow("missing table") << QStringList{"zeigen", "/nirgends/x.db", "1"} << 1
                                       << "Tabelle nicht gefunden: /nirgends/x.db";
        // The identifier and the link keys belong to the data module.
        const QString schluessel = " ist ein Schlüsselfeld, das Programm vergibt es; es kann nicht gesetzt werden.";
        QTest::newRow("new ID_0") << QStringList{"anlegen", "TAB", "Name=A", "ID_0=1234567890123456"} << 1 << "Das Feld ID_0" + schluessel;
        QTest::newRow("changed ID_0") << QStringList{"aendern", "TAB", "ID", "id_0=1"} << 1 << "Das Feld id_0" + schluessel;
        QTest::newRow("sub-record owner") << QStringList{"unter", "TAB", "ID", "4", "ID_1=9"} << 1 << "Das Feld ID_1" + schluessel;
        QTest::newRow("sub-record link") << QStringList{"unter", "TAB", "ID", "4", "ID_A=9"} << 1 << "Das Feld ID_A" + schluessel;
        // Too long is refused, not cut.
        QTest::newRow("too long") << QStringList{"aendern", "TAB", "ID", "Titel=" + QString(21, 'T')} << 1
                                  << "Der Wert für das Feld Titel ist 21 Zeichen lang; das Feld fasst 20 Zeichen.";
        QTest::newRow("no date") << QStringList{"anlegen", "TAB", "Name=B", "Erstellt=31.02.2024"} << 1
                                 << "\"31.02.2024\" ist kein gültiger Wert für das Feld \"Erstellt\".";
    }

    void fehler()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, status);
        QFETCH(QString, meldung);
        static const QString id = merul({"anlegen", m_tabelle, "Anrede=Herr", "Name=Fest", "Titel=Dr."}).aus.trimmed();
        argumente.replaceInStrings("TAB", m_tabelle);
        if (argumente.size() > 2 && argumente.at(2) == "ID")
            argumente[2] = id;
        const int vorher = engine::Table(m_tabelle).recordCount();
        const Lauf l = merul(argumente);
        QCOMPARE(l.status, status);
        QVERIFY2(l.fehler.contains(meldung), qPrintable(l.fehler));
        QCOMPARE(l.aus, QString());
        QCOMPARE(engine::Table(m_tabelle).recordCount(), vorher);
        const QMap<QString, QString> f = felder(merul({"zeigen", m_tabelle, id}).aus);
        QCOMPARE(f.value("ID_0"), id);
        QCOMPARE(f.value("Titel"), QStringLiteral("Dr."));
    }

    // Bytes that are no UTF-8 (here Windows-1252 "ä") are refused before anything happens.
    void kommandozeileOhneUtf8()
    {
        QProcess p;
        p.start("/bin/sh", {"-c", "exec \"$0\" anlegen \"$1\" \"$(printf 'Name=M\\344ller')\"",
                            QCoreApplication::applicationDirPath() + "/../../bin/merul", m_tabelle});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
                 QStringLiteral("Das Argument 3 ist kein gültiger UTF-8-Text und wurde nicht verarbeitet.\n"));
        QVERIFY(p.readAllStandardOutput().isEmpty());
    }

    // A database whose file name holds a double quote opens: the name enters every statement
    // quoted.
    void dateinameMitAnfuehrungszeichen()
    {
        QTemporaryDir wurzel;
        const QString ordner = wurzel.path() + "/zitat/";
        DatenbankTabellenAnlegen(ordner, "a\"b");
        const QString tabelle = ordner + "a\"b.db";
        const Lauf neu = merul({"anlegen", tabelle, "Name=Quote"});
        QCOMPARE(neu.status, 0);
        const Lauf zeigen = merul({"zeigen", tabelle, neu.aus.trimmed()});
        QCOMPARE(zeigen.fehler, QString());
        QCOMPARE(felder(zeigen.aus).value("Name"), QStringLiteral("Quote"));
    }

    void unterUndLoeschen()
    {
        const QString id = merul({"anlegen", m_tabelle, "Anrede=Herr", "Name=Kahl"}).aus.trimmed();
        const Lauf arbeit = merul({"unter", m_tabelle, id, "4", "Wert=Firma X"});
        QCOMPARE(arbeit.status, 0);
        const Lauf notiz = merul({"unter", m_tabelle, id, "11", "Notizen=Text"});
        QCOMPARE(notiz.status, 0);
        QCOMPARE(merul({"unter", m_tabelle, id, "1"}).status, 0);
        const Lauf zweite = merul({"unter", m_tabelle, id, "1"});
        QCOMPARE(zweite.status, 1); // one sub-record on page 1

        engine::DataSet notizen(m_tmp.path() + "/adr/", "adr_notizen.db");
        notizen.open();
        QVERIFY(notizen.locate("ID_0", notiz.aus.trimmed()));
        QCOMPARE(notizen.asString("Bezeichnung"), QStringLiteral("Notizen-1"));
        QCOMPARE(notizen.asString("ID_1"), id);
        notizen.close();

        const Lauf weg = merul({"loeschen", m_tabelle, id});
        QCOMPARE(weg.status, 0);
        engine::DataSet log(m_tmp.path() + "/adr/", "adr_delete.DB");
        log.open();
        for (const QString &geloescht : {id, arbeit.aus.trimmed(), notiz.aus.trimmed()})
            QVERIFY2(log.locate("ID_0", geloescht), qPrintable(geloescht));
        QCOMPARE(merul({"zeigen", m_tabelle, id}).status, 1);
    }

    void pruefenUndUmwandeln()
    {
        QTemporaryDir alt;
        const QString ordner = alt.path() + "/alt/";
        DatenbankTabellenAnlegen(ordner, "alt");
        TabelleAnlegen(ordner + "alt.db", LayoutVorUmwandlung(HaupttabelleSchema(), 4026));
        const Lauf ohne = merul({"pruefen", ordner + "alt.db"});
        QCOMPARE(ohne.status, 1);
        QVERIFY(ohne.fehler.contains("- DB-UPDATE 06 von 08 -"));
        QCOMPARE(engine::Table(ordner + "alt.db").recordSize(), 4026);

        const Lauf mit = merul({"pruefen", ordner + "alt.db", "--umwandeln"});
        QCOMPARE(mit.status, 0);
        QCOMPARE(engine::Table(ordner + "alt.db").recordSize(), kAktuelleSatzgroesse);
        QVERIFY(mit.fehler.contains("- DB-UPDATE 08 von 08 -"));
        QCOMPARE(merul({"pruefen", ordner + "alt.db"}).status, 0);
    }
};

QTEST_GUILESS_MAIN(TestMerulDm)
#include "tst_merul_dm.moc"
