#include "M_Email.h"

#include <M_Operation.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

Satzwerte absender()
{
    return Satzwerte(QVariantMap{{"AB_Kennung", " Angebot #12 & 50% ? "},
                                 {"AB_Text_Email", "Grüße\r\nVelbrin GmbH\r\nTel. 0221 1"}});
}

} // namespace

class TestEmail : public QObject
{
    Q_OBJECT

private slots:
    void nachricht_data();
    void nachricht();
    void mailtoText();
    void empfaengerMitName();
    void serien_data();
    void serien();
    void serienNachrichtInBlindkopie();
    void anhang();
    void vorschlaege_data();
    void vorschlaege();
    void anbieter();
    void einstellungen();
};

void TestEmail::nachricht_data()
{
    QTest::addColumn<bool>("betreff");
    QTest::addColumn<bool>("anrede");
    QTest::addColumn<bool>("komma");
    QTest::addColumn<bool>("text");
    QTest::addColumn<QString>("erwarteterBetreff");
    QTest::addColumn<QString>("erwarteterText");
    const QString signatur = QStringLiteral("\n\n\nGrüße\nVelbrin GmbH\nTel. 0221 1");
    QTest::newRow("alles") << true << true << true << true << "Angebot #12 & 50% ?"
                           << "Sehr geehrte Frau Müller, " + signatur;
    QTest::newRow("ohne Komma") << true << true << false << true << "Angebot #12 & 50% ?"
                                << "Sehr geehrte Frau Müller" + signatur;
    QTest::newRow("nur Anrede") << false << true << true << false << "" << "Sehr geehrte Frau Müller, ";
    QTest::newRow("nichts") << false << false << false << false << "" << "";
}

void TestEmail::nachricht()
{
    QFETCH(bool, betreff);
    QFETCH(bool, anrede);
    QFETCH(bool, komma);
    QFETCH(bool, text);
    QFETCH(QString, erwarteterBetreff);
    QFETCH(QString, erwarteterText);
    Emaileinstellungen e;
    e.betreff = betreff;
    e.anrede = anrede;
    e.komma = komma;
    e.text = text;
    const platform::MailMessage m =
        EmailNachricht({QStringLiteral(" anna@example.de ")}, QStringLiteral("Sehr geehrte Frau Müller"), absender(), e);
    QCOMPARE(m.to, QStringList{QStringLiteral("anna@example.de")});
    QCOMPARE(m.subject, erwarteterBetreff);
    QCOMPARE(m.body, erwarteterText);
    QVERIFY(m.bcc.isEmpty());
}

void TestEmail::mailtoText()
{
    // What "Email" opens: every part arrives as written, "&" and "?" included.
    const platform::MailMessage m = EmailNachricht({QStringLiteral("m&s@example.de")}, QStringLiteral("Hallo Jörg"),
                                                   absender(), Emaileinstellungen());
    QCOMPARE(QString::fromLatin1(platform::mailtoUrl(m).toEncoded()),
             QStringLiteral("mailto:m%26s@example.de?subject=Angebot%20%2312%20%26%2050%25%20%3F"
                            "&body=Hallo%20J%C3%B6rg%2C%20%0A%0A%0AGr%C3%BC%C3%9Fe%0AVelbrin%20GmbH%0ATel.%200221%201"));
}

void TestEmail::empfaengerMitName()
{
    const Satzwerte satz(QVariantMap{{"Titel", "Dr."}, {"VorName", "Anna"}, {"Name", "Müller"}});
    QCOMPARE(EmailEmpfaenger(QStringLiteral(" anna@example.de "), satz, false), QStringLiteral("anna@example.de"));
    QCOMPARE(EmailEmpfaenger(QStringLiteral("anna@example.de"), satz, true),
             QStringLiteral("Dr. Anna Müller <anna@example.de>"));
    QCOMPARE(EmailEmpfaenger(QStringLiteral(" "), satz, true), QString());
}

void TestEmail::serien_data()
{
    QTest::addColumn<int>("saetze");
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("groessen");
    // Every third record has no address; the batches count records, not addresses.
    QTest::newRow("60 zu 25") << 60 << 25 << QList<int>{17, 17, 6};
    QTest::newRow("genau voll") << 50 << 25 << QList<int>{17, 17};
    QTest::newRow("weniger als n") << 5 << 25 << QList<int>{4};
    QTest::newRow("keine Adressen") << 0 << 25 << QList<int>{};
}

void TestEmail::serien()
{
    QFETCH(int, saetze);
    QFETCH(int, n);
    QFETCH(QList<int>, groessen);
    QStringList adressen;
    for (int i = 1; i <= saetze; ++i)
        adressen << (i % 3 == 0 ? QString() : QStringLiteral("p%1@example.de").arg(i));
    const QList<QStringList> nachrichten = SerienEmpfaenger(adressen, n);
    QList<int> ist;
    for (const QStringList &l : nachrichten)
        ist << int(l.size());
    QCOMPARE(ist, groessen);
    if (saetze == 60) {
        QCOMPARE(nachrichten.at(0).first(), QStringLiteral("p1@example.de"));
        QCOMPARE(nachrichten.at(1).first(), QStringLiteral("p26@example.de"));
        QCOMPARE(nachrichten.at(2).last(), QStringLiteral("p59@example.de"));
    }
}

void TestEmail::serienNachrichtInBlindkopie()
{
    const QList<QStringList> nachrichten =
        SerienEmpfaenger({QStringLiteral("a@example.de; b@example.de"), QString(), QStringLiteral("c@example.de")}, 25);
    QCOMPARE(nachrichten.size(), 1);
    const platform::MailMessage m = SerienNachricht(nachrichten.first(), QStringLiteral("Hallo"), absender(), Emaileinstellungen());
    QVERIFY(m.to.isEmpty());
    QCOMPARE(m.bcc, (QStringList{"a@example.de", "b@example.de", "c@example.de"}));
    QVERIFY(QString::fromLatin1(platform::mailtoUrl(m).toEncoded())
                .startsWith(QStringLiteral("mailto:?subject=")));
    QVERIFY(QString::fromLatin1(platform::mailtoUrl(m).toEncoded())
                .endsWith(QStringLiteral("&bcc=a@example.de,b@example.de,c@example.de")));
}

void TestEmail::anhang()
{
    const platform::MailMessage m =
        AnhangNachricht(QStringLiteral("anna@example.de"), QStringLiteral("Hallo Anna"), absender(),
                        {QStringLiteral("/p/Müller Anna/Angebot 1.odt"), QStringLiteral("/p/Müller Anna/Plan.pdf")},
                        Emaileinstellungen());
    QCOMPARE(m.subject, QStringLiteral("Angebot #12 & 50% ?"));
    QCOMPARE(m.body, QStringLiteral("Hallo Anna\n\nAngebot 1.odt\nPlan.pdf\nGrüße\nVelbrin GmbH\nTel. 0221 1"));
    QCOMPARE(platform::xdgEmailArguments(m),
             (QStringList{"--subject", "Angebot #12 & 50% ?", "--body", m.body, "--attach", "/p/Müller Anna/Angebot 1.odt",
                          "--attach", "/p/Müller Anna/Plan.pdf", "anna@example.de"}));
}

void TestEmail::vorschlaege_data()
{
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("internet");
    QTest::addColumn<bool>("firma");
    QTest::addColumn<bool>("link");
    QTest::addColumn<QStringList>("erwartet");
    QTest::newRow("Person mit Netzadresse")
        << "Jörg" << "Müller" << "www.mueller-bau.de" << false << false
        << QStringList{"j.m@mueller-bau.de",   "j.mueller@mueller-bau.de", "joerg.mueller@mueller-bau.de",
                       "info@mueller-bau.de",  "mail@mueller-bau.de",      "service@mueller-bau.de",
                       "kontakt@mueller-bau.de", "epost@mueller-bau.de",   "j.mueller@gmx.de",
                       "j.mueller@web.de",     "joerg.mueller@gmx.de",     "joerg.mueller@web.de",
                       "mueller@gmx.de",       "mueller@web.de"};
    QTest::newRow("mit http gleich") << "Jörg" << "Müller" << "http://www.mueller-bau.de/" << false << false
                                     << QStringList{"j.m@mueller-bau.de",   "j.mueller@mueller-bau.de",
                                                    "joerg.mueller@mueller-bau.de", "info@mueller-bau.de",
                                                    "mail@mueller-bau.de",  "service@mueller-bau.de",
                                                    "kontakt@mueller-bau.de", "epost@mueller-bau.de",
                                                    "j.mueller@gmx.de",     "j.mueller@web.de",
                                                    "joerg.mueller@gmx.de", "joerg.mueller@web.de",
                                                    "mueller@gmx.de",       "mueller@web.de"};
    QTest::newRow("Firma ohne Netzadresse") << "" << "Müller GmbH" << "" << true << false
                                            << QStringList{"info@muellergmbh.de", "mail@muellergmbh.de",
                                                           "service@muellergmbh.de", "kontakt@muellergmbh.de",
                                                           "epost@muellergmbh.de"};
    QTest::newRow("Link ohne Personenformen") << "Anna" << "Berg" << "https://berg.de" << false << true
                                              << QStringList{"info@berg.de",      "mail@berg.de",
                                                             "service@berg.de",   "kontakt@berg.de",
                                                             "epost@berg.de",     "a.berg@gmx.de",
                                                             "a.berg@web.de",     "anna.berg@gmx.de",
                                                             "anna.berg@web.de",  "berg@gmx.de",
                                                             "berg@web.de"};
    QTest::newRow("ohne Vorname und Domain") << "" << "Berg" << "" << false << false << QStringList();
}

void TestEmail::vorschlaege()
{
    QFETCH(QString, vorname);
    QFETCH(QString, name);
    QFETCH(QString, internet);
    QFETCH(bool, firma);
    QFETCH(bool, link);
    QFETCH(QStringList, erwartet);
    QCOMPARE(EmailVorschlaege({vorname, name, internet, firma, link}, {QStringLiteral("@web.de"), QStringLiteral("@gmx.de")}),
             erwartet);
}

void TestEmail::anbieter()
{
    QTemporaryDir dir;
    QCOMPARE(EmailAnbieter(dir.path()), QStringList{QStringLiteral("@gmx.de")});
    QFile f(dir.filePath(QStringLiteral("N_Emailanhang.txt")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("@web.de\r\n Angebot.pdf\r\n @t-online.de \r\n@\r\n");
    f.close();
    QCOMPARE(EmailAnbieter(dir.path()), (QStringList{"@web.de", "@t-online.de"}));
}

void TestEmail::einstellungen()
{
    QCOMPARE(Emaileinstellungen::lesen().serienAnzahl, 25);
    QVERIFY(Emaileinstellungen::lesen().betreff);
    BenutzerWertSchreiben(QStringLiteral("Email_Vorgabe_Subject"), QStringLiteral("N"));
    BenutzerWertSchreiben(QStringLiteral("Email_Thunderbird"), QStringLiteral("J"));
    BenutzerWertSchreiben(QStringLiteral("SerienEmailanzahl"), QStringLiteral("1"));
    const Emaileinstellungen e = Emaileinstellungen::lesen();
    QVERIFY(!e.betreff);
    QVERIFY(e.thunderbird);
    QCOMPARE(e.serienAnzahl, 25); // a batch of one is no serial e-mail
    BenutzerWertSchreiben(QStringLiteral("SerienEmailanzahl"), QStringLiteral("10"));
    QCOMPARE(Emaileinstellungen::lesen().serienAnzahl, 10);
}

QTEST_GUILESS_MAIN(TestEmail)
#include "tst_email.moc"
