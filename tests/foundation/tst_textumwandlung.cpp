#include <QTest>

#include "M_Operation.h"
#include "UserInteraction.h"

class TestTextumwandlung : public QObject
{
    Q_OBJECT

private slots:
    void pfadNormieren_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<bool>("abschliessend");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("network path keeps //") << QStringLiteral("\\\\server\\\\share\\\\x") << true
                                               << QStringLiteral("//server/share/x/");
        QTest::newRow("only separator") << QStringLiteral("\\") << true << QString();
        QTest::newRow("only slash") << QStringLiteral("/") << false << QString();
        QTest::newRow("empty") << QString() << true << QString();
        QTest::newRow("doubles collapse") << QStringLiteral("  /home//a///b ") << true
                                          << QStringLiteral("/home/a/b/");
        QTest::newRow("trailing removed") << QStringLiteral("/home/a/") << false
                                          << QStringLiteral("/home/a");
    }
    void pfadNormieren()
    {
        QFETCH(QString, pfad);
        QFETCH(bool, abschliessend);
        QFETCH(QString, erwartet);
        QCOMPARE(PfadNormieren(pfad, abschliessend), erwartet);
    }

    void telefonnummer_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("country code and (0)") << QStringLiteral("0049 (0)371 / 12 34-5")
                                              << QStringLiteral("+49 0371-12 34-5");
        QTest::newRow("area code in brackets") << QStringLiteral("(0371)123456")
                                               << QStringLiteral("(0371) 123456");
        QTest::newRow("leading zero added") << QStringLiteral("371 12345") << QStringLiteral("0371 12345");
        QTest::newRow("+00") << QStringLiteral("+0049 371 1234") << QStringLiteral("+49 371 1234");
        QTest::newRow("five digits stay") << QStringLiteral("12345") << QStringLiteral("12345");
        QTest::newRow("six digits get 0") << QStringLiteral("123456") << QStringLiteral("0123456");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("letters dropped, lone bracket") << QStringLiteral("Tel. (0371 55 66 77")
                                                       << QStringLiteral("0371 55 66 77");
        QTest::newRow("slashes and leading dash") << QStringLiteral("-0371//123\\\\45")
                                                  << QStringLiteral("0371-123-45");
    }
    void telefonnummer()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, erwartet);
        QCOMPARE(TelefonnummerFormatieren(eingabe), erwartet);
    }

    void emailListe_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("two blanks") << QStringLiteral("a@b.de  c@d.de") << QStringLiteral("a@b.de; c@d.de;");
        QTest::newRow("semicolons and bars") << QStringLiteral(";a@b.de;;|c@d.de ;")
                                             << QStringLiteral("a@b.de; c@d.de;");
        QTest::newRow("umlauts") << QStringLiteral("müller@ö.de") << QStringLiteral("mueller@oe.de;");
        QTest::newRow("empty stays empty") << QStringLiteral(" | ") << QString();
    }
    void emailListe()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, erwartet);
        QCOMPARE(EmailListeNormieren(eingabe), erwartet);
    }

    void ersetzen_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("name");
        QTest::addColumn<bool>("leerAuch");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("forbidden") << QStringLiteral("a\\b/c:d*e?f\"g<h>i|j") << false << false
                                   << QStringLiteral("a_b_c_d_e_f_g_h_i_j");
        QTest::newRow("doubled replacement") << QStringLiteral("a??b  c") << false << false
                                             << QStringLiteral("a_b c");
        QTest::newRow("blanks too") << QStringLiteral("a  b / c") << false << true
                                    << QStringLiteral("a_b_c");
        QTest::newRow("name punctuation") << QStringLiteral("Müller-Lüd. (GmbH), Co") << true << false
                                          << QStringLiteral("Müller_Lüd_ _GmbH_ Co");
    }
    void ersetzen()
    {
        QFETCH(QString, eingabe);
        QFETCH(bool, name);
        QFETCH(bool, leerAuch);
        QFETCH(QString, erwartet);
        const QString ersatz = QStringLiteral("_");
        QCOMPARE(name ? NameBereinigen(eingabe, ersatz, leerAuch)
                      : SonderzeichenErsetzen(eingabe, ersatz, leerAuch),
                 erwartet);
    }

    void sonderzeichenPruefen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("keineLeerzeichen");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("allowed") << QStringLiteral("Brief an Max") << false << QString();
        QTest::newRow("colon") << QStringLiteral("a:b") << false
                               << QStringLiteral("In der Zeichenkette sind keine SonderZeichen wie: \\ / : * ? \" < > | erlaubt!\r"
                                                 "Zeichenkette wird mit für die Ordnererstellung benötigt");
        QTest::newRow("blank refused") << QStringLiteral("a b") << true
                                       << QStringLiteral("In der Zeichenkette sind keine Leer- u. Sonder -Zeichen wie: \\ / : * ? \" < > | erlaubt!");
    }
    void sonderzeichenPruefen()
    {
        QFETCH(QString, text);
        QFETCH(bool, keineLeerzeichen);
        QFETCH(QString, meldung);
        platform::ScriptedInteraction ui;
        platform::setUserInteraction(&ui);
        const bool verboten = SonderzeichenPruefen(text, keineLeerzeichen);
        platform::setUserInteraction(nullptr);
        QCOMPARE(verboten, !meldung.isEmpty());
        QCOMPARE(ui.messageTexts(), meldung.isEmpty() ? QStringList{} : QStringList{meldung});
    }

    void umlaute()
    {
        QCOMPARE(UmlauteErsetzen(QStringLiteral("ÜüÄäÖöß 5€")), QStringLiteral("UeueAeaeOeoess 5EURO"));
    }

    void byteGroesse_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("1023") << qint64(1023) << QStringLiteral("1023 Byte");
        QTest::newRow("1024") << qint64(1024) << QStringLiteral("1,00 KB");
        QTest::newRow("1.5 MB") << qint64(1572864) << QStringLiteral("1,50 MB");
        QTest::newRow("GB with thousands") << qint64(1234) * 1073741824 << QStringLiteral("1.234,00 GB");
    }
    void byteGroesse()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, erwartet);
        QCOMPARE(ByteGroesse(bytes), erwartet);
    }

    void anfuehrungszeichen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("umschliessen");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("enclose") << QStringLiteral(" a b ") << true << QStringLiteral("\"a b\"");
        QTest::newRow("enclose half") << QStringLiteral("\"a b") << true << QStringLiteral("\"a b\"");
        QTest::newRow("doubled") << QStringLiteral("\"\"a\"\"") << true << QStringLiteral("\"a\"");
        QTest::newRow("remove") << QStringLiteral("\"a\" \"b\"") << false << QStringLiteral("a b");
        QTest::newRow("empty") << QStringLiteral("  ") << true << QString();
    }
    void anfuehrungszeichen()
    {
        QFETCH(QString, text);
        QFETCH(bool, umschliessen);
        QFETCH(QString, erwartet);
        QCOMPARE(Anfuehrungszeichen(text, umschliessen), erwartet);
    }

    void programmUndParameter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QString>("parameter");
        QTest::newRow("quoted program and argument")
            << QStringLiteral("\"/opt/a b/prog\" \"x y\" z") << QStringLiteral("/opt/a b/prog")
            << QStringLiteral("\"x y\" z");
        QTest::newRow("switch") << QStringLiteral("/usr/bin/prog /A /B") << QStringLiteral("/usr/bin/prog")
                                << QStringLiteral("/A /B");
        QTest::newRow("plain") << QStringLiteral("  /home/x/ ") << QStringLiteral("/home/x") << QString();
        QTest::newRow("blank without switch") << QStringLiteral("prog arg") << QStringLiteral("prog arg")
                                              << QString();
    }
    void programmUndParameter()
    {
        QFETCH(QString, text);
        QFETCH(QString, programm);
        QFETCH(QString, parameter);
        QCOMPARE(ProgrammTeil(text), programm);
        QCOMPARE(ParameterTeil(text), parameter);
    }

    void istLink_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("link");
        QTest::newRow("@ without dot") << QStringLiteral("max@localhost") << false;
        QTest::newRow("mail") << QStringLiteral("max@beispiel.de") << true;
        QTest::newRow("@ first") << QStringLiteral("@x") << false;
        QTest::newRow("www") << QStringLiteral("  WWW.Beispiel.de") << true;
        QTest::newRow("ftps") << QStringLiteral("ftps://host") << true;
        QTest::newRow("file") << QStringLiteral("file:///tmp/x") << true;
        QTest::newRow("plain word") << QStringLiteral("Beispiel.de") << false;
    }
    void istLink()
    {
        QFETCH(QString, text);
        QFETCH(bool, link);
        QCOMPARE(IstLink(text), link);
    }

    void verschluesseln_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("password") << QStringLiteral("geheim123");
        QTest::newRow("umlauts and lines") << QStringLiteral("Äpfel\r\nüber ß\tTab");
        QTest::newRow("longer than the key")
            << QStringLiteral("x").repeated(57) + QStringLiteral("Ende der Tafel, dann weiter 0123456789");
    }
    void verschluesseln()
    {
        QFETCH(QString, text);
        const QString verschluesselt = Verschluesseln(text, false);
        QCOMPARE(verschluesselt.size(), text.size());
        QVERIFY(verschluesselt != text);
        QVERIFY(!verschluesselt.contains(QChar(0)));
        QCOMPARE(Verschluesseln(verschluesselt, false), text);
    }
    void verschluesselnLeertSteuerzeichen()
    {
        const QString text = QStringLiteral("a\x01" "b\r\n\x08" "c\x1f");
        QCOMPARE(Verschluesseln(Verschluesseln(text, true), false),
                 QStringLiteral("a b\r\n\x08" "c "));
    }

    void kleinigkeiten()
    {
        QCOMPARE(Nullformat(3, 42), QStringLiteral("0042"));
        QCOMPARE(Nullformat(1, 12345), QStringLiteral("12345"));
        QCOMPARE(RechtsKuerzen(QStringLiteral("abc"), 5), QString());
        QCOMPARE(NurWaehlzeichen(QStringLiteral("+49 (0)371/1")), QStringLiteral("+4903711"));
        QCOMPARE(NurZiffern(QStringLiteral("+49 (0)371/1")), QStringLiteral("4903711"));
        QVERIFY(IstTelefonfeld(QStringLiteral("MR_Telefon2")));
        QVERIFY(IstTelefonfeld(QStringLiteral("ISDN_Nr")));
        QVERIFY(!IstTelefonfeld(QStringLiteral("MR_Email")));
        const CursorPosition pos = MemoCursorPosition(QStringLiteral("ab\ncde\nf"), 5);
        QCOMPARE(pos.zeile, 1);
        QCOMPARE(pos.spalte, 2);
    }
};

QTEST_GUILESS_MAIN(TestTextumwandlung)
#include "tst_textumwandlung.moc"
