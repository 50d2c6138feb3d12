#include "M_EingabeCheck.h"

#include <Clock.h>
#include <UserInteraction.h>

#include <QTest>

class TestEingabeCheck : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_ui.clear();
        platform::setUserInteraction(&m_ui);
    }
    void cleanup()
    {
        platform::setUserInteraction(nullptr);
        platform::resetClock();
    }

    void pruefen_data();
    void pruefen();
    void meldungNurBeiAblehnungUndFlag_data();
    void meldungNurBeiAblehnungUndFlag();
    void alter_data();
    void alter();
    void prozent_data();
    void prozent();

private:
    platform::ScriptedInteraction m_ui;
};

using Pruefung = bool (*)(const QString &, bool);
Q_DECLARE_METATYPE(Pruefung)

void TestEingabeCheck::pruefen_data()
{
    QTest::addColumn<Pruefung>("pruefung");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("angenommen");

    const Pruefung ganz = GanzzahlPruefen;
    QTest::newRow("ganz: Zahl") << ganz << "42" << true;
    QTest::newRow("ganz: Blanks ringsum") << ganz << "  -17 " << true;
    QTest::newRow("ganz: leer") << ganz << "" << false;
    QTest::newRow("ganz: nur Blanks") << ganz << "   " << false;
    QTest::newRow("ganz: Dezimalkomma") << ganz << "3,5" << false;
    QTest::newRow("ganz: Tausenderpunkt") << ganz << "1.000" << false;
    QTest::newRow("ganz: Buchstaben") << ganz << "12a" << false;
    QTest::newRow("ganz: zu groß") << ganz << "99999999999" << false;

    const Pruefung zahl = ZahlPruefen;
    QTest::newRow("zahl: ganz") << zahl << "42" << true;
    QTest::newRow("zahl: Komma") << zahl << " 3,75 " << true;
    QTest::newRow("zahl: negativ") << zahl << "-0,5" << true;
    QTest::newRow("zahl: Punkt statt Komma") << zahl << "3.75" << false;
    QTest::newRow("zahl: Tausenderpunkt") << zahl << "1.234,5" << false;
    QTest::newRow("zahl: leer") << zahl << "" << false;
    QTest::newRow("zahl: Text") << zahl << "zwölf" << false;
    QTest::newRow("zahl: nan") << zahl << "nan" << false;
    QTest::newRow("zahl: inf") << zahl << "inf" << false;

    const Pruefung datum = DatumPruefen;
    QTest::newRow("datum: voll") << datum << "01.02.2010" << true;
    QTest::newRow("datum: 8 Zeichen") << datum << "1.2.2010" << false;
    QTest::newRow("datum: zweistelliges Jahr") << datum << "01.02.10" << false;
    QTest::newRow("datum: Schalttag") << datum << "29.02.2012" << true;
    QTest::newRow("datum: kein Schalttag") << datum << "29.02.2011" << false;
    QTest::newRow("datum: 31. April") << datum << "31.04.2010" << false;
    QTest::newRow("datum: ISO") << datum << "2010-02-01" << false;
    QTest::newRow("datum: leer") << datum << "" << false;
}

void TestEingabeCheck::pruefen()
{
    QFETCH(Pruefung, pruefung);
    QFETCH(QString, text);
    QFETCH(bool, angenommen);
    QCOMPARE(pruefung(text, false), angenommen);
    QVERIFY(m_ui.asked().isEmpty());
}

void TestEingabeCheck::meldungNurBeiAblehnungUndFlag_data()
{
    QTest::addColumn<Pruefung>("pruefung");
    QTest::addColumn<QString>("falsch");
    QTest::addColumn<QString>("richtig");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Ganzzahl") << Pruefung(GanzzahlPruefen) << "x" << "7"
                              << "Bitte eine Ganz-Zahl eingeben !";
    QTest::newRow("Zahl") << Pruefung(ZahlPruefen) << "" << "7,5" << "Bitte eine Zahl eingeben !";
    QTest::newRow("Datum") << Pruefung(DatumPruefen) << "1.2.2010" << "01.02.2010"
                           << "Bitte exaktes Datum (TT.MM.YYYY) eingeben!";
}

void TestEingabeCheck::meldungNurBeiAblehnungUndFlag()
{
    QFETCH(Pruefung, pruefung);
    QFETCH(QString, falsch);
    QFETCH(QString, richtig);
    QFETCH(QString, meldung);

    QVERIFY(pruefung(richtig, true));
    QVERIFY(!pruefung(falsch, false));
    QVERIFY(m_ui.asked().isEmpty());

    QVERIFY(!pruefung(falsch, true));
    QCOMPARE(m_ui.asked().size(), 1);
    QCOMPARE(m_ui.asked().first().text, meldung);
    QCOMPARE(m_ui.asked().first().messageKind, platform::MessageKind::Error);
    QCOMPARE(m_ui.asked().first().buttons, platform::Buttons(platform::Button::Ok));
}

void TestEingabeCheck::alter_data()
{
    QTest::addColumn<QDate>("heute");
    QTest::addColumn<QString>("geburtstag");
    QTest::addColumn<QString>("alter");

    const QDate heute(2024, 6, 15);
    QTest::newRow("Geburtstag heute") << heute << "15.06.1984" << "40";
    QTest::newRow("Geburtstag morgen") << heute << "16.06.1984" << "39";
    QTest::newRow("Geburtstag gestern") << heute << "14.06.1984" << "40";
    QTest::newRow("früherer Monat, späterer Tag") << heute << "20.05.1984" << "40";
    QTest::newRow("späterer Monat, früherer Tag") << heute << "01.07.1984" << "39";
    QTest::newRow("heute geboren") << heute << "15.06.2024" << "0";
    QTest::newRow("morgen geboren") << heute << "16.06.2024" << "";
    QTest::newRow("kurze Schreibweise") << heute << "1.1.2000" << "24";
    QTest::newRow("ungültig") << heute << "31.02.1980" << "";
    QTest::newRow("leer") << heute << "" << "";
    QTest::newRow("Schalttag, Vortag im Nicht-Schaltjahr")
        << QDate(2023, 2, 28) << "29.02.2000" << "22";
    QTest::newRow("Schalttag, 1. März im Nicht-Schaltjahr")
        << QDate(2023, 3, 1) << "29.02.2000" << "23";
    QTest::newRow("Schalttag im Schaltjahr") << QDate(2024, 2, 29) << "29.02.2000" << "24";
    QTest::newRow("Jahreswechsel") << QDate(2025, 1, 1) << "31.12.1999" << "25";
}

void TestEingabeCheck::alter()
{
    QFETCH(QDate, heute);
    QFETCH(QString, geburtstag);
    QFETCH(QString, alter);
    platform::setNow(QDateTime(heute, QTime(23, 59, 59)));
    QCOMPARE(AlterBerechnen(geburtstag), alter);
}

void TestEingabeCheck::prozent_data()
{
    QTest::addColumn<double>("teil");
    QTest::addColumn<double>("ganzes");
    QTest::addColumn<QString>("text");
    QTest::newRow("Hälfte") << 1.0 << 2.0 << "50,00";
    QTest::newRow("Drittel gerundet") << 1.0 << 3.0 << "33,33";
    QTest::newRow("Tausender") << 25.0 << 2.0 << "1.250,00";
    QTest::newRow("Ganzes 0") << 5.0 << 0.0 << "0,00";
    QTest::newRow("Teil 0") << 0.0 << 7.0 << "0,00";
}

void TestEingabeCheck::prozent()
{
    QFETCH(double, teil);
    QFETCH(double, ganzes);
    QFETCH(QString, text);
    QCOMPARE(Prozent(teil, ganzes), text);
}

QTEST_GUILESS_MAIN(TestEingabeCheck)
#include "tst_eingabecheck.moc"
