// Command-line switches of the address manager and the statements they build.
#include "Startparameter.h"

#include <QTest>

Q_DECLARE_METATYPE(Startschalter::Art)

class TestStartparameter : public QObject
{
    Q_OBJECT
private slots:
    void zerlegen_data();
    void zerlegen();
    void schalterSql_data();
    void schalterSql();
    void zwischenablage_data();
    void zwischenablage();
    void terminDatum_data();
    void terminDatum();
};

// Switches as "art:wert" so a table row can say what it expects.
static QStringList alsText(const QList<Startschalter> &schalter)
{
    QStringList text;
    for (const Startschalter &s : schalter) {
        static const char *namen[] = {"z", "id", "na", "te", "su"};
        text << QString::fromLatin1(namen[int(s.art)]) + QLatin1Char(':') + s.wert;
    }
    return text;
}

void TestStartparameter::zerlegen_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QStringList>("schalter");

    QTest::newRow("leer") << "   " << "" << QStringList{};
    QTest::newRow("nur Pfad") << "/home/ute/Daten/adr.db" << "/home/ute/Daten/adr.db" << QStringList{};
    QTest::newRow("Pfad mit Name") << "/home/ute/Daten/adr.db /na=Müller"
                                   << "/home/ute/Daten/adr.db" << QStringList{"na:müller"};
    QTest::newRow("Pfad in Anführungszeichen mit ID") << "\"/daten/mein adr/adr.db\" /ID=2024011512000001"
                                                       << "/daten/mein adr/adr.db"
                                                       << QStringList{"id:2024011512000001"};
    QTest::newRow("Schalter groß geschrieben") << "/NA=Meier /Su=Bonn" << "" << QStringList{"na:meier", "su:bonn"};
    QTest::newRow("mehrere Schalter in Reihe") << "/z /id=1 /na=Hans Peter /te=01.02.2024 /su=x"
                                               << ""
                                               << QStringList{"z:", "id:1", "na:hans peter", "te:01.02.2024", "su:x"};
    QTest::newRow("unbekannte Schalter entfallen") << "/xy=1 /na=Ott /foo /q" << "" << QStringList{"na:ott"};
    QTest::newRow("Schrägstrich im Text bleibt Text") << "/na=a/b" << "" << QStringList{"na:a/b"};
    QTest::newRow("Kennung ohne Gleichheitszeichen entfällt") << "/id 17 /na=x" << "" << QStringList{"na:x"};
    QTest::newRow("Anführungszeichen im Text") << "/na=O\"Neil" << "" << QStringList{"na:o\"neil"};
}

void TestStartparameter::zerlegen()
{
    QFETCH(QString, zeile);
    QFETCH(QString, pfad);
    QFETCH(QStringList, schalter);
    const Startbefehl b = StartbefehlZerlegen(zeile);
    QCOMPARE(b.pfad, pfad);
    QCOMPARE(alsText(b.schalter), schalter);
}

void TestStartparameter::schalterSql_data()
{
    QTest::addColumn<Startschalter::Art>("art");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QString>("zwischenablage");
    QTest::addColumn<QString>("bedingung");

    using A = Startschalter::Art;
    QTest::newRow("Name") << A::Name << "müller" << "" << "(lower(H.Suchfeld) LIKE \"%müller%\")";
    QTest::newRow("Kennung") << A::Identifikation << "2024011512000001" << ""
                             << "(H.ID_0 = \"2024011512000001\")";
    QTest::newRow("Anführungszeichen sucht sich selbst") << A::Name << "a\"b" << ""
                                                         << "(lower(H.Suchfeld) LIKE \"%a\"\"b%\")";
    QTest::newRow("Kennung mit Anführungszeichen") << A::Identifikation << "1\" OR \"1\"=\"1" << ""
                                                   << "(H.ID_0 = \"1\"\" OR \"\"1\"\"=\"\"1\")";
    QTest::newRow("Zwischenablage mit Titel") << A::Zwischenablage << "" << "Herr Hans Müller"
                                              << "(lower(H.Suchfeld) LIKE \"%müller%\")";
    QTest::newRow("Zwischenablage mit Anführungszeichen") << A::Zwischenablage << "" << "Ute \"Uschi\""
                                                          << "(lower(H.Suchfeld) LIKE \"%\"\"uschi\"\"%\")";
}

void TestStartparameter::schalterSql()
{
    QFETCH(Startschalter::Art, art);
    QFETCH(QString, wert);
    QFETCH(QString, zwischenablage);
    QFETCH(QString, bedingung);
    const QString sql = SchalterSql(QStringLiteral("adr.db"), {art, wert}, zwischenablage);
    QCOMPARE(sql, QStringLiteral("SELECT H.ID_0, H.Suchfeld, H.Filtertyp, H.Satztyp FROM \"adr.db\" H WHERE ")
                      + bedingung + QStringLiteral(" AND (H.Satztyp > \"#\") ORDER BY H.Suchfeld"));
}

void TestStartparameter::zwischenablage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("suche");

    QTest::newRow("Titel, Vorname, Name") << "Herr Hans Müller" << "müller";
    QTest::newRow("Titel klein geschrieben") << "frau Anna Lehmann" << "lehmann";
    QTest::newRow("Prof.Dr. als ein Wort") << "Prof.Dr. Eva Roth" << "roth";
    QTest::newRow("Dipl.Ing.") << "Dipl.Ing. Karl Stein" << "stein";
    QTest::newRow("Titel und ein Wort") << "Frau Lehmann" << "lehmann";
    QTest::newRow("ein Wort") << "Zimmermann" << "zimmermann";
    QTest::newRow("ohne Titel zwei Wörter") << "Hans Müller" << "müller";
    QTest::newRow("kein Titel, der so anfängt") << "Herrmann Ute" << "ute";
    QTest::newRow("Blanks außen") << "  Dr. Claudia Winter  " << "winter";
    QTest::newRow("nur Titel") << "Herr" << "";
}

void TestStartparameter::zwischenablage()
{
    QFETCH(QString, text);
    QFETCH(QString, suche);
    QCOMPARE(ZwischenablageSuchtext(text), suche);
}

void TestStartparameter::terminDatum_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("tag");
    QTest::newRow("lang") << "24.12.2024" << QDate(2024, 12, 24);
    QTest::newRow("ohne Nullen") << "1.2.2025" << QDate(2025, 2, 1);
    QTest::newRow("kurzes Jahr") << "03.04.25" << QDate(2025, 4, 3);
    QTest::newRow("kein Datum") << "morgen" << QDate();
    QTest::newRow("unmöglicher Tag") << "31.02.2024" << QDate();
}

void TestStartparameter::terminDatum()
{
    QFETCH(QString, text);
    QFETCH(QDate, tag);
    QCOMPARE(TerminDatum(text), tag);
}

QTEST_GUILESS_MAIN(TestStartparameter)
#include "tst_startparameter.moc"
