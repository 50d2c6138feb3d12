// Reading Paradox tables of the Windows generation: values, code pages, memos, damaged files,
// and the copy into an engine table.
#include "ParadoxSchreiber.h"
#include "ParadoxTabelle.h"
#include "Quelltabelle.h"
#include "TabellenUebernahme.h"

#include <DataSet.h>
#include <Session.h>
#include <Table.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using testdaten::A;
using testdaten::M;
using testdaten::PxFeld;
using testdaten::PxTabelle;

namespace {

const QString kLangeNotiz = QStringLiteral("Erste Zeile mit Umlauten äöü ÄÖÜ ß\r\nzweite Zeile, die weit über das Feld hinausgeht");

QList<PxFeld> alleTypen()
{
    return {A("ID", 16),         A("Name", 30),       M("Notiz"),          M("Kurz", 40),
            {"Geb", 'D', 0},     {"Zeit", 'T', 0},    {"Stempel", '@', 0}, {"Aktiv", 'L', 0},
            {"Anzahl", 'S', 0},  {"Betrag", 'I', 0},  {"Wert", 'N', 0},    {"Preis", '$', 0}};
}

QList<QVariantList> alleTypenSaetze()
{
    return {
        {"1", QStringLiteral("Müller-Lüdenscheidt ß"), kLangeNotiz, QStringLiteral("kurz äö"), QDate(2004, 3, 15),
         QTime(13, 45, 30), QDateTime(QDate(2005, 12, 31), QTime(23, 59, 58)), true, -7, -42, -3.25, 19.99},
        {"2", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}},
        {"3", QStringLiteral("Ölmann"), QString(5000, QLatin1Char('x')), {}, QDate(1900, 1, 1), QTime(0, 0),
         QDateTime(QDate(1900, 1, 1), QTime(0, 0, 1)), false, 0, 0, 0.0, 0.0},
    };
}

QString schreiben(const QString &ordner, const QString &name, int codepage = 1252, int schluessel = 0)
{
    PxTabelle t;
    t.pfad = ordner + QLatin1Char('/') + name;
    t.felder = alleTypen();
    t.saetze = alleTypenSaetze();
    t.codepage = codepage;
    t.schluesselfelder = schluessel;
    QString fehler;
    if (!testdaten::ParadoxSchreiben(t, &fehler))
        qFatal("%s", qPrintable(fehler));
    return t.pfad;
}

QByteArray pruefsumme(const QString &pfad)
{
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void ueberschreiben(const QString &pfad, qint64 position, const QByteArray &bytes)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::ReadWrite));
    f.seek(position);
    f.write(bytes);
}

// Opens and reads every record; the message of the first failure, empty when all was read.
QString allesLesen(const QString &pfad)
{
    paradox::Tabelle t;
    QString fehler;
    if (!t.oeffnen(pfad, &fehler))
        return fehler;
    QVariantList werte;
    for (int i = 0; i < t.anzahl(); ++i) {
        if (!t.satz(i, &werte, &fehler))
            return fehler;
    }
    return {};
}

} // namespace

class TstParadox : public QObject
{
    Q_OBJECT

private slots:
    void werteInDenTypenDerEngine_data();
    void werteInDenTypenDerEngine();
    void codepageDerTabelle_data();
    void codepageDerTabelle();
    void beschaedigteDateienGebenMeldung_data();
    void beschaedigteDateienGebenMeldung();
    void verdorbeneKopfbytesStuerzenNichtAb();
    void passwortGeschuetzteTabelle();
    void uebernahmeInEngineTabelle();

private:
    QTemporaryDir m_ordner;
};

void TstParadox::werteInDenTypenDerEngine_data()
{
    QTest::addColumn<int>("satz");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QVariant>("erwartet");

    QTest::newRow("Text mit Umlauten") << 0 << "Name" << QVariant(QStringLiteral("Müller-Lüdenscheidt ß"));
    QTest::newRow("Memo aus der .mb") << 0 << "Notiz" << QVariant(kLangeNotiz);
    QTest::newRow("kurzes Memo im Satz") << 0 << "Kurz" << QVariant(QStringLiteral("kurz äö"));
    QTest::newRow("langes Memo") << 2 << "Notiz" << QVariant(QString(5000, QLatin1Char('x')));
    QTest::newRow("Datum") << 0 << "Geb" << QVariant(QDate(2004, 3, 15));
    QTest::newRow("Datum 1900") << 2 << "Geb" << QVariant(QDate(1900, 1, 1));
    QTest::newRow("Zeit") << 0 << "Zeit" << QVariant(QTime(13, 45, 30));
    QTest::newRow("Mitternacht ist nicht leer") << 2 << "Zeit" << QVariant(QTime(0, 0));
    QTest::newRow("Zeitstempel") << 0 << "Stempel" << QVariant(QDateTime(QDate(2005, 12, 31), QTime(23, 59, 58)));
    QTest::newRow("wahr") << 0 << "Aktiv" << QVariant(true);
    QTest::newRow("falsch ist nicht leer") << 2 << "Aktiv" << QVariant(false);
    QTest::newRow("negativ kurz") << 0 << "Anzahl" << QVariant(qint64(-7));
    QTest::newRow("negativ lang") << 0 << "Betrag" << QVariant(qint64(-42));
    QTest::newRow("null ist nicht leer") << 2 << "Betrag" << QVariant(qint64(0));
    QTest::newRow("Gleitkomma negativ") << 0 << "Wert" << QVariant(-3.25);
    QTest::newRow("Währung") << 0 << "Preis" << QVariant(19.99);
    for (const char *feld : {"Name", "Notiz", "Kurz", "Geb", "Zeit", "Stempel", "Aktiv", "Anzahl", "Betrag", "Wert", "Preis"})
        QTest::newRow(qPrintable(QStringLiteral("leer: ") + QLatin1String(feld))) << 1 << feld << QVariant();
}

void TstParadox::werteInDenTypenDerEngine()
{
    QFETCH(int, satz);
    QFETCH(QString, feld);
    QFETCH(QVariant, erwartet);

    const QString pfad = schreiben(m_ordner.path(), QStringLiteral("werte.db"));
    paradox::Quelltabelle t;
    QString fehler;
    QVERIFY2(t.oeffnen(pfad, &fehler), qPrintable(fehler));
    QVERIFY(t.istParadox());
    QCOMPARE(t.anzahl(), 3);
    paradox::Satz s;
    QVERIFY2(t.satz(satz, &s, &fehler), qPrintable(fehler));
    QVERIFY(s.hat(feld.toUpper())); // names compare without case
    const QVariant wert = s.wert(feld);
    QCOMPARE(wert.isNull(), erwartet.isNull());
    if (!erwartet.isNull()) {
        QCOMPARE(wert.metaType(), erwartet.metaType());
        QCOMPARE(wert, erwartet);
    }
}

void TstParadox::codepageDerTabelle_data()
{
    QTest::addColumn<int>("codepage");
    QTest::newRow("Windows-1252") << 1252;
    QTest::newRow("OEM 850") << 850;
}

void TstParadox::codepageDerTabelle()
{
    QFETCH(int, codepage);
    const QString pfad = schreiben(m_ordner.path(), QStringLiteral("cp%1.db").arg(codepage), codepage);
    paradox::Tabelle t;
    QString fehler;
    QVERIFY2(t.oeffnen(pfad, &fehler), qPrintable(fehler));
    QCOMPARE(t.codepage(), codepage);
    QVariantList werte;
    QVERIFY2(t.satz(0, &werte, &fehler), qPrintable(fehler));
    QCOMPARE(werte.at(1).toString(), QStringLiteral("Müller-Lüdenscheidt ß"));
    QCOMPARE(werte.at(2).toString(), kLangeNotiz);
}

void TstParadox::beschaedigteDateienGebenMeldung_data()
{
    QTest::addColumn<QString>("schaden");
    QTest::addColumn<QString>("genannteDatei");
    QTest::newRow("abgeschnitten") << "abgeschnitten" << "kaputt.db";
    QTest::newRow("falscher Kopf") << "kopf" << "kaputt.db";
    QTest::newRow("leere Datei") << "leer" << "kaputt.db";
    QTest::newRow("Memodatei fehlt") << "ohne mb" << "kaputt.mb";
    QTest::newRow("Memodatei ohne Kopf") << "mb kopf" << "kaputt.mb";
    QTest::newRow("Memodatei abgeschnitten") << "mb kurz" << "kaputt.mb";
}

void TstParadox::beschaedigteDateienGebenMeldung()
{
    QFETCH(QString, schaden);
    QFETCH(QString, genannteDatei);
    QTemporaryDir ordner;
    const QString pfad = schreiben(ordner.path(), QStringLiteral("kaputt.db"));
    const QString mb = ordner.path() + QStringLiteral("/kaputt.mb");
    QVERIFY(allesLesen(pfad).isEmpty());

    if (schaden == QLatin1String("abgeschnitten"))
        QVERIFY(QFile::resize(pfad, 0x800 + 100));
    else if (schaden == QLatin1String("kopf"))
        ueberschreiben(pfad, 0, QByteArray(0x60, 'X'));
    else if (schaden == QLatin1String("leer"))
        QVERIFY(QFile::resize(pfad, 0));
    else if (schaden == QLatin1String("ohne mb"))
        QVERIFY(QFile::remove(mb));
    else if (schaden == QLatin1String("mb kopf"))
        ueberschreiben(mb, 0, QByteArray(1, '\x07'));
    else if (schaden == QLatin1String("mb kurz"))
        QVERIFY(QFile::resize(mb, 4096));

    const QString meldung = allesLesen(pfad);
    QVERIFY2(meldung.contains(genannteDatei), qPrintable(meldung));

    // The same message reaches the reader of either kind of table.
    paradox::Quelltabelle q;
    QString fehler;
    if (q.oeffnen(pfad, &fehler)) {
        paradox::Satz s;
        for (int i = 0; i < q.anzahl() && fehler.isEmpty(); ++i)
            q.satz(i, &s, &fehler);
    }
    QVERIFY2(fehler.contains(genannteDatei), qPrintable(fehler));
}

void TstParadox::verdorbeneKopfbytesStuerzenNichtAb()
{
    QTemporaryDir ordner;
    const QString original = schreiben(ordner.path(), QStringLiteral("quelle.db"));
    QFile quelle(original);
    QVERIFY(quelle.open(QIODevice::ReadOnly));
    const QByteArray bytes = quelle.readAll();
    const QString pfad = ordner.path() + QStringLiteral("/verdorben.db");
    QFile::copy(ordner.path() + QStringLiteral("/quelle.mb"), ordner.path() + QStringLiteral("/verdorben.mb"));
    int abgelehnt = 0;
    // Every byte of the fixed header and the field list, set to two extreme values.
    for (int stelle = 0; stelle < 0x78 + 2 * 12; ++stelle) {
        for (const char wert : {'\xff', '\x00'}) {
            QByteArray verdorben = bytes;
            if (verdorben.at(stelle) == wert)
                continue;
            verdorben[stelle] = wert;
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(verdorben);
            f.close();
            if (!allesLesen(pfad).isEmpty())
                ++abgelehnt;
        }
    }
    QVERIFY(abgelehnt > 0);
}

void TstParadox::passwortGeschuetzteTabelle()
{
    QTemporaryDir ordner;
    PxTabelle t;
    t.pfad = ordner.path() + QStringLiteral("/geschuetzt.db");
    t.felder = {A("ID", 16), A("Name", 30)};
    for (int i = 0; i < 200; ++i) // more than one data block
        t.saetze.append({QString::number(i), QStringLiteral("Schütz %1").arg(i)});
    t.passwort = QStringLiteral("Geheim7");
    QVERIFY(testdaten::ParadoxSchreiben(t));

    engine::Session &sitzung = engine::Session::instance();
    sitzung.removeAllPasswords();
    QString ohne = allesLesen(t.pfad);
    QVERIFY2(ohne.contains(QStringLiteral("geschuetzt.db")) && ohne.contains(QStringLiteral("Passwort")), qPrintable(ohne));
    sitzung.addPassword(QStringLiteral("geheim7")); // passwords are case-sensitive
    QVERIFY(!allesLesen(t.pfad).isEmpty());

    sitzung.addPassword(QStringLiteral("Geheim7"));
    paradox::Tabelle tabelle;
    QString fehler;
    QVERIFY2(tabelle.oeffnen(t.pfad, &fehler), qPrintable(fehler));
    QCOMPARE(tabelle.anzahl(), 200);
    QVariantList werte;
    QVERIFY2(tabelle.satz(199, &werte, &fehler), qPrintable(fehler));
    QCOMPARE(werte.at(1).toString(), QStringLiteral("Schütz 199"));
    sitzung.removeAllPasswords();
}

void TstParadox::uebernahmeInEngineTabelle()
{
    QTemporaryDir ordner;
    const QString quelle = schreiben(ordner.path(), QStringLiteral("alt.db"), 1252, 1);
    const QString mb = ordner.path() + QStringLiteral("/alt.mb");
    const QByteArray summeDb = pruefsumme(quelle);
    const QByteArray summeMb = pruefsumme(mb);

    const QString ziel = ordner.path() + QStringLiteral("/neu.db");
    const paradox::Uebernahmeergebnis ergebnis = paradox::TabelleUebernehmen(quelle, ziel);
    QVERIFY2(ergebnis.ok, qPrintable(ergebnis.fehler));
    QCOMPARE(ergebnis.saetze, 3);
    QVERIFY2(ergebnis.warnungen.isEmpty(), qPrintable(ergebnis.warnungen.join('\n')));

    engine::Table tabelle(ziel);
    // Same record accounting as the Paradox header: 16+30+11+40+4+4+8+1+2+4+8+8.
    QCOMPARE(tabelle.recordSize(), 136);
    QCOMPARE(tabelle.primaryKey(), QStringList{QStringLiteral("ID")});
    engine::DataSet ds(ordner.path() + QLatin1Char('/'), QStringLiteral("neu.db"));
    ds.open();
    QCOMPARE(ds.fieldDef(QStringLiteral("Kurz")).declaredType(), QStringLiteral("MEMO(30)"));
    QVERIFY(ds.locate(QStringLiteral("ID"), QStringLiteral("1")));
    QCOMPARE(ds.asString(QStringLiteral("Name")), QStringLiteral("Müller-Lüdenscheidt ß"));
    QCOMPARE(ds.asString(QStringLiteral("Notiz")), kLangeNotiz);
    QCOMPARE(ds.asDateTime(QStringLiteral("Stempel")), QDateTime(QDate(2005, 12, 31), QTime(23, 59, 58)));
    QCOMPARE(ds.asInteger(QStringLiteral("Betrag")), -42);
    QVERIFY(ds.asBoolean(QStringLiteral("Aktiv")));
    QVERIFY(ds.locate(QStringLiteral("ID"), QStringLiteral("2")));
    QVERIFY(ds.isNull(QStringLiteral("Geb")));
    QVERIFY(ds.isNull(QStringLiteral("Aktiv")));
    ds.close();

    QCOMPARE(pruefsumme(quelle), summeDb);
    QCOMPARE(pruefsumme(mb), summeMb);

    // A source that cannot be read leaves an existing target as it was.
    QVERIFY(QFile::resize(quelle, 100));
    const QByteArray vorher = pruefsumme(ziel);
    const paradox::Uebernahmeergebnis fehlschlag = paradox::TabelleUebernehmen(quelle, ziel);
    QVERIFY(!fehlschlag.ok);
    QVERIFY(fehlschlag.fehler.contains(QStringLiteral("alt.db")));
    QCOMPARE(pruefsumme(ziel), vorher);
}

QTEST_GUILESS_MAIN(TstParadox)
#include "tst_paradox.moc"
