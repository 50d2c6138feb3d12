// Holidays, Easter, calendar weeks, zodiac and the year list.
#include <M_KalWoche.h>
#include <M_Operation.h>
#include <TextFile.h>

#include <QTemporaryDir>
#include <QTest>

namespace {

QDate d(const char *text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy"));
}

// The date of a named event in the year list, "mm.dd." as listed.
QStringList zeilenMit(const QStringList &liste, const QString &name)
{
    QStringList gefunden;
    for (const QString &z : liste) {
        if (z.mid(11, 45).trimmed() == name)
            gefunden << z;
    }
    return gefunden;
}

} // namespace

class TestKalWoche : public QObject
{
    Q_OBJECT
    QTemporaryDir m_tmp;

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        BenutzerWertSchreiben(QStringLiteral("KalenderPfad"), m_tmp.path() + QStringLiteral("/kal"));
    }

    void init()
    {
        QFile::remove(JahrestagDatei());
    }

    void ostersonntag_data()
    {
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QDate>("ostern");
        // Gregorian: the years of the examples and a spread to 4099 (church tables).
        QTest::newRow("1583") << 1583 << d("10.04.1583");
        QTest::newRow("1700") << 1700 << d("11.04.1700");
        QTest::newRow("1818 earliest") << 1818 << d("22.03.1818");
        QTest::newRow("1886 latest") << 1886 << d("25.04.1886");
        QTest::newRow("1943") << 1943 << d("25.04.1943");
        QTest::newRow("1954") << 1954 << d("18.04.1954");
        QTest::newRow("1981") << 1981 << d("19.04.1981");
        QTest::newRow("2000") << 2000 << d("23.04.2000");
        QTest::newRow("2008") << 2008 << d("23.03.2008");
        QTest::newRow("2011") << 2011 << d("24.04.2011");
        QTest::newRow("2019") << 2019 << d("21.04.2019");
        QTest::newRow("2024") << 2024 << d("31.03.2024");
        QTest::newRow("2049") << 2049 << d("18.04.2049");
        QTest::newRow("2285 earliest") << 2285 << d("22.03.2285");
        QTest::newRow("2400") << 2400 << d("16.04.2400");
        QTest::newRow("4099") << 4099 << d("19.04.4099");
        // Julian up to 1582: month and day of the Julian Easter.
        QTest::newRow("325") << 325 << QDate(325, 4, 18);
        QTest::newRow("1000") << 1000 << QDate(1000, 3, 31);
        QTest::newRow("1582") << 1582 << QDate(1582, 4, 15);
    }
    void ostersonntag()
    {
        QFETCH(int, jahr);
        QFETCH(QDate, ostern);
        QCOMPARE(Ostersonntag(jahr), ostern);
    }

    void feiertageNachOstern_data()
    {
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mmdd");
        QTest::newRow("Rosenmontag 2011") << 2011 << "Rosenmontag" << "03.07.";
        QTest::newRow("Fastnacht 2011") << 2011 << "Fastnacht" << "03.08.";
        QTest::newRow("Aschermittwoch 2011") << 2011 << "Aschermittwoch" << "03.09.";
        QTest::newRow("Palmsonntag 2011") << 2011 << "Palmsonntag" << "04.17.";
        QTest::newRow("Gründonnerstag 2011") << 2011 << "Gründonnersatg" << "04.21.";
        QTest::newRow("Karfreitag 2011") << 2011 << "Karfreitag" << "04.22.";
        QTest::newRow("Ostermontag 2011") << 2011 << "Ostermontag" << "04.25.";
        QTest::newRow("Weisser Sonntag 2011") << 2011 << "Weisser Sonntag" << "05.01.";
        QTest::newRow("Himmelfahrt 2011") << 2011 << "Christi Himmelfahrt" << "06.02.";
        QTest::newRow("Pfingstsonntag 2011") << 2011 << "Pfingstsonntag" << "06.12.";
        QTest::newRow("Pfingstmontag 2011") << 2011 << "Pfingstmontag" << "06.13.";
        QTest::newRow("Trinitatis 2011") << 2011 << "Trinitatis" << "06.19.";
        QTest::newRow("Dreifaltigkeit 2011") << 2011 << "Dreifaltigkeitssonntag" << "06.19.";
        QTest::newRow("Fronleichnam 2011") << 2011 << "Frohnleichnam" << "06.23.";
        QTest::newRow("Herz Jesu 2011") << 2011 << "Herz Jesu Fest" << "07.01.";
        QTest::newRow("Verkündigung 2008 moved") << 2008 << "Verkündigung des Herrn" << "03.31.";
        QTest::newRow("Verkündigung 2011 stays") << 2011 << "Verkündigung des Herrn" << "03.25.";
        QTest::newRow("Muttertag 2010") << 2010 << "Muttertag" << "05.09.";
        QTest::newRow("Altweibersommer 2010") << 2010 << "Beginn Altweibersommer" << "09.27.";
        QTest::newRow("Erntedank 2010") << 2010 << "Erntedankfest" << "10.03.";
        QTest::newRow("Kirchweih 2010") << 2010 << "Kirchweih" << "10.17.";
        QTest::newRow("Thanksgiving 2010") << 2010 << "Thanksgiving" << "11.25.";
        QTest::newRow("Volkstrauertag 2010") << 2010 << "Volkstrauertag" << "11.14.";
        QTest::newRow("Buß- und Bettag 2010") << 2010 << "Buß- und Bettag" << "11.17.";
        QTest::newRow("Totensonntag 2010") << 2010 << "Totensonntag" << "11.21.";
        QTest::newRow("1. Advent 2010") << 2010 << "1. Advent" << "11.28.";
        QTest::newRow("4. Advent 2010") << 2010 << "4. Advent" << "12.19.";
        QTest::newRow("4. Advent on 24.12. 2017") << 2017 << "4. Advent" << "12.24.";
        QTest::newRow("Sommerzeit 2010") << 2010 << "Somerzeit, Uhr umst.2->3" << "03.28.";
        QTest::newRow("Winterzeit 2010") << 2010 << "Winterzeit, Uhr umst.3->2" << "10.31.";
    }
    void feiertageNachOstern()
    {
        QFETCH(int, jahr);
        QFETCH(QString, name);
        QFETCH(QString, mmdd);
        const QStringList z = zeilenMit(JahreslisteMerulPro(jahr), name);
        QCOMPARE(z.size(), 1);
        QCOMPARE(z.first().left(6), mmdd);
    }

    // "added when the year is greater than": the last year without and the first with.
    void schwellen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ohne");
        QTest::addColumn<int>("mit");
        QTest::newRow("Neujahr") << "Neujahr, Weltfr.tag" << 1690 << 1691;
        QTest::newRow("Maifeiertag") << "Maifeiertag" << 1889 << 1890;
        QTest::newRow("Muttertag") << "Muttertag" << 1922 << 1923;
        QTest::newRow("Tag der Einheit") << "Tag der Einheit" << 1989 << 1990;
        QTest::newRow("Reformationstag") << "Reformationstag" << 1666 << 1667;
        QTest::newRow("Erntedank") << "Erntedankfest" << 1772 << 1773;
        QTest::newRow("Friedensfest") << "Friedensfest" << 1649 << 1650;
        QTest::newRow("Advent") << "1. Advent" << 1837 << 1838;
        QTest::newRow("Volkstrauertag") << "Volkstrauertag" << 1918 << 1919;
        QTest::newRow("Buß- und Bettag") << "Buß- und Bettag" << 1933 << 1934;
        QTest::newRow("Totensonntag") << "Totensonntag" << 1815 << 1816;
        QTest::newRow("Thanksgiving") << "Thanksgiving" << 1620 << 1621;
        QTest::newRow("Trinitatis Gregorian") << "Trinitatis" << 1582 << 1583;
        // Gregorian rows start after 1582; the later rows have only their own threshold.
        QTest::newRow("Ostersonntag Gregorian") << "Ostersonntag" << 1582 << 1583;
        QTest::newRow("Walpurgisnacht Gregorian") << "Walpurgisnacht" << 1582 << 1583;
        QTest::newRow("Allerheiligen") << "Allerheiligen" << 899 << 900;
        QTest::newRow("Nikolaus") << "Nikolaus" << 324 << 325;
        QTest::newRow("Heilig Abend") << "Heilig Abend" << 812 << 813;
        // Clock changes: 1916-1918, 1940-1949 and after 1979.
        QTest::newRow("Sommerzeit 1915/1916") << "Somerzeit, Uhr umst.2->3" << 1915 << 1916;
        QTest::newRow("Sommerzeit 1919/1918") << "Somerzeit, Uhr umst.2->3" << 1919 << 1918;
        QTest::newRow("Winterzeit 1950/1945") << "Winterzeit, Uhr umst.3->2" << 1950 << 1945;
        QTest::newRow("Winterzeit 1979/1980") << "Winterzeit, Uhr umst.3->2" << 1979 << 1980;
    }
    void schwellen()
    {
        QFETCH(QString, name);
        QFETCH(int, ohne);
        QFETCH(int, mit);
        QVERIFY(zeilenMit(JahreslisteMerulPro(ohne), name).isEmpty());
        QCOMPARE(zeilenMit(JahreslisteMerulPro(mit), name).size(), 1);
    }

    void jahreslisteZeilenformat()
    {
        QStringList liste;
        QVERIFY(Jahresliste(2010, 0, liste, false, "$00804000", "$00316200", "$000000D5", "clPurple"));
        QCOMPARE(liste.first(), QString(57, ' ') + "(6)clBtnFace");
        // fixed 60 columns, then the caller's colour for the kind
        QCOMPARE(zeilenMit(liste, "Neujahr, Weltfr.tag").first(),
                 "01.01.0    " + QStringLiteral("Neujahr, Weltfr.tag").leftJustified(45) + " (3)$000000D5");
        QCOMPARE(zeilenMit(liste, "Frohnleichnam").first(),
                 "06.03.1    " + QStringLiteral("Frohnleichnam").leftJustified(45) + "3(4)$00316200");
        QCOMPARE(zeilenMit(liste, "Valentinstag").first(),
                 "02.14.2    " + QStringLiteral("Valentinstag").leftJustified(45) + " (1)clPurple");
        for (const QString &z : liste)
            QVERIFY2(z.mid(57, 1) == "(" && z.mid(59, 1) == ")", qPrintable(z));
        QStringList sortiert = liste;
        sortiert.sort(Qt::CaseInsensitive);
        QCOMPARE(liste, sortiert);
        // the same year again builds nothing unless forced
        QStringList unveraendert = {"x"};
        QVERIFY(!Jahresliste(2010, 2010, unveraendert, false, "a", "b", "c", "d"));
        QCOMPARE(unveraendert, QStringList{"x"});
        QVERIFY(Jahresliste(2010, 2010, unveraendert, true, "a", "b", "c", "d"));
    }

    void schaltjahr_data()
    {
        QTest::addColumn<int>("jahr");
        QTest::addColumn<bool>("schalt");
        QTest::newRow("2000") << 2000 << true;
        QTest::newRow("2004") << 2004 << true;
        QTest::newRow("1900") << 1900 << false;
        QTest::newRow("2100") << 2100 << false;
        QTest::newRow("2023") << 2023 << false;
    }
    void schaltjahr()
    {
        QFETCH(int, jahr);
        QFETCH(bool, schalt);
        QCOMPARE(IstSchaltjahr(jahr), schalt);
        QStringList liste;
        Jahresliste(jahr, 0, liste, true, "a", "b", "c", "d");
        QCOMPARE(Schaltjahr(), schalt);
    }

    void kalenderwoche_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<int>("woche");
        QTest::newRow("01.01.2010 still 53") << d("01.01.2010") << 53;
        QTest::newRow("03.01.2010 still 53") << d("03.01.2010") << 53;
        QTest::newRow("04.01.2010") << d("04.01.2010") << 1;
        QTest::newRow("31.12.2008 already 1") << d("31.12.2008") << 1;
        QTest::newRow("28.12.2015 is 53") << d("28.12.2015") << 53;
        QTest::newRow("01.01.2021 still 53") << d("01.01.2021") << 53;
        QTest::newRow("31.12.2024 already 1") << d("31.12.2024") << 1;
        QTest::newRow("01.01.2018 Monday") << d("01.01.2018") << 1;
        QTest::newRow("01.01.2012 Sunday") << d("01.01.2012") << 52;
        QTest::newRow("mid year") << d("15.06.2011") << 24;
    }
    void kalenderwoche()
    {
        QFETCH(QDate, datum);
        QFETCH(int, woche);
        QCOMPARE(KalenderWoche(datum), woche);
    }

    void tierkreis_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("zeichen");
        QTest::newRow("01.01.") << d("01.01.2010") << "♑ Steinbock  (Capricornus 22.12 - 20.01)";
        QTest::newRow("20.01.") << d("20.01.2010") << "♑ Steinbock  (Capricornus 22.12 - 20.01)";
        QTest::newRow("21.01.") << d("21.01.2010") << "♒ Wassermann  (Aquarius 21.01 - 19.02)";
        QTest::newRow("29.02.") << d("29.02.2012") << "♓ Fische  (Pisces 20.02 - 20.03)";
        QTest::newRow("21.03.") << d("21.03.2010") << "♈ Widder  (Aries 21.03 - 20.04)";
        QTest::newRow("21.05.") << d("21.05.2010") << "♉ Stier  (Taurus 21.04 - 21.05)";
        QTest::newRow("22.05.") << d("22.05.2010") << "♊ Zwillinge  (Gemini 22.05 - 21.06)";
        QTest::newRow("23.07.") << d("23.07.2010") << "♌ Löwe  (Leo 23.07 - 23.08)";
        QTest::newRow("23.09.") << d("23.09.2010") << "♍ Jungfrau  (Virgo 24.08 - 23.09)";
        QTest::newRow("24.09.") << d("24.09.2010") << "♎ Waage  (Libra 24.09 - 23.10)";
        QTest::newRow("22.11.") << d("22.11.2010") << "♏ Skorpion  (Scorpius 24.10 - 22.11)";
        QTest::newRow("21.12.") << d("21.12.2010") << "♐ Schütze  (Sagittarius 23.11 - 21.12)";
        QTest::newRow("22.12.") << d("22.12.2010") << "♑ Steinbock  (Capricornus 22.12 - 20.01)";
    }
    void tierkreis()
    {
        QFETCH(QDate, datum);
        QFETCH(QString, zeichen);
        QCOMPARE(Tierkreiszeichen(datum), zeichen);
    }

    void jahrestage()
    {
        QVERIFY(platform::writeTextLines(JahrestagDatei(), {
            "07.03.1960;M. Muster",
            "kaputt",
            "xx.03.1960;Kein Datum",
            "31.02.1970;Unmöglich",
            "29.02.1964;S. Schalt",
            "01.05.1990-ohne Semikolon",
            "12.12.2015;",
        }));
        const QStringList l2010 = JahreslisteMerulPro(2010);
        QStringList jahrestage;
        for (const QString &z : l2010) {
            if (z.mid(6, 1) == "5")
                jahrestage << z;
        }
        QCOMPARE(jahrestage.size(), 2);
        // 29 February falls on 28 February in other years.
        QCOMPARE(jahrestage.at(0), QStringLiteral("02.28.5    S. Schalt (46)").leftJustified(57) + "(5)$00804000");
        QCOMPARE(jahrestage.at(1), QStringLiteral("03.07.5    M. Muster (50)").leftJustified(57) + "(5)$00804000");
        const QStringList schalt = Jahrestagzeilen(2012, {"29.02.1964;S. Schalt"}, "c");
        QCOMPARE(schalt, QStringList{QStringLiteral("02.29.5    S. Schalt (48)").leftJustified(57) + "(5)c"});
        // a name longer than the column is cut before the class
        const QStringList lang = Jahrestagzeilen(2010, {"01.01.2000;" + QString(80, 'x')}, "c");
        QCOMPARE(lang.first().size(), 61);
        QCOMPARE(lang.first().mid(57), "(5)c");
    }

    void ereignisseAmTag()
    {
        const QStringList liste = JahreslisteMerulPro(2010);
        const Tagesereignisse t = EreignisseAmTag(liste, d("31.10.2010"));
        QCOMPARE(t.namen, (QStringList{"Reformationstag", "Halloween", "Winterzeit, Uhr umst.3->2"}));
        QCOMPARE(t.farbe, "clPurple");
        QVERIFY(EreignisseAmTag(liste, d("02.11.2010")).namen.isEmpty());
    }

    void farben_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rgb");
        QTest::newRow("$000000D5") << "$000000D5" << 0xD50000;
        QTest::newRow("$00316200") << "$00316200" << 0x006231;
        QTest::newRow("$00804000") << "$00804000" << 0x004080;
        QTest::newRow("clPurple") << "clPurple" << 0x800080;
        QTest::newRow("unknown") << "clGibtEsNicht" << -1;
    }
    void farben()
    {
        QFETCH(QString, text);
        QFETCH(int, rgb);
        const auto f = FarbeAusText(text);
        QCOMPARE(f ? int(*f) : -1, rgb);
    }

    void hilfsregeln()
    {
        QCOMPARE(NaechsterWochentag(7, d("08.05.2010")), d("09.05.2010"));
        QCOMPARE(NaechsterWochentag(6, d("08.05.2010")), d("08.05.2010"));
        QCOMPARE(NaechsterWochentag(1, d("09.05.2010")), d("10.05.2010"));
        QCOMPARE(DatumAusText("07.03.1960;M. Muster"), d("07.03.1960"));
        QVERIFY(!DatumAusText("07.3.1960").isValid());
        QCOMPARE(ErsterAdvent(2010), d("28.11.2010"));
        QCOMPARE(KalenderPfad(), m_tmp.path() + "/kal/");
        QVERIFY(QFileInfo(KalenderPfad()).isDir());
    }
};

QTEST_GUILESS_MAIN(TestKalWoche)
#include "tst_kalwoche.moc"
