#include "MailClient.h"

#include <QUrlQuery>
#include <QtTest>

using platform::MailMessage;

class TestMailClient : public QObject
{
    Q_OBJECT

private slots:
    void mailto_data();
    void mailto();
    void xdgEmail();
};

void TestMailClient::mailto_data()
{
    QTest::addColumn<QStringList>("an");
    QTest::addColumn<QStringList>("bcc");
    QTest::addColumn<QString>("betreff");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("adresse");

    QTest::newRow("nur Adresse") << QStringList{"anna@example.de"} << QStringList() << QString() << QString()
                                 << "mailto:anna@example.de";
    QTest::newRow("Betreff mit Sonderzeichen")
        << QStringList{"info@example.de"} << QStringList() << "Rechnung #12 & 50% Rabatt?" << QString()
        << "mailto:info@example.de?subject=Rechnung%20%2312%20%26%2050%25%20Rabatt%3F";
    QTest::newRow("Text mit Umlauten und Zeilen")
        << QStringList{"b@example.de"} << QStringList() << QString()
        << "Sehr geehrte Frau Müller,\n\n\nGrüße\nA+B=C"
        << "mailto:b@example.de?body=Sehr%20geehrte%20Frau%20M%C3%BCller%2C%0A%0A%0AGr%C3%BC%C3%9Fe%0AA%2BB%3DC";
    QTest::newRow("Anzeigename") << QStringList{"Dr. Anna Müller <anna@example.de>"} << QStringList() << QString()
                                 << QString() << "mailto:Dr.%20Anna%20M%C3%BCller%20%3Canna@example.de%3E";
    QTest::newRow("Blindkopien") << QStringList() << QStringList{"a@example.de", " ", "b&c@example.de"} << "Hallo"
                                 << QString() << "mailto:?subject=Hallo&bcc=a@example.de,b%26c@example.de";
}

void TestMailClient::mailto()
{
    QFETCH(QStringList, an);
    QFETCH(QStringList, bcc);
    QFETCH(QString, betreff);
    QFETCH(QString, text);
    QFETCH(QString, adresse);
    MailMessage m;
    m.to = an;
    m.bcc = bcc;
    m.subject = betreff;
    m.body = text;
    const QUrl url = platform::mailtoUrl(m);
    QVERIFY(url.isValid());
    QCOMPARE(QString::fromLatin1(url.toEncoded()), adresse);
    // Read back as a mail program does, every part arrives as written.
    const QUrlQuery abfrage(url);
    QCOMPARE(abfrage.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), betreff);
    QCOMPARE(abfrage.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), text);
}

void TestMailClient::xdgEmail()
{
    MailMessage m;
    m.to = {QStringLiteral("anna@example.de")};
    m.bcc = {QStringLiteral("b@example.de")};
    m.subject = QStringLiteral("Angebot & Rechnung");
    m.body = QStringLiteral("Hallo Anna,\n\nim Anhang:\nBrief 1.odt");
    m.attachments = {QStringLiteral("/tmp/Personen/Müller Anna/Brief 1.odt"), QStringLiteral("/tmp/b.pdf")};
    QCOMPARE(platform::xdgEmailArguments(m),
             (QStringList{"--subject", "Angebot & Rechnung", "--body", "Hallo Anna,\n\nim Anhang:\nBrief 1.odt",
                          "--bcc", "b@example.de", "--attach", "/tmp/Personen/Müller Anna/Brief 1.odt", "--attach",
                          "/tmp/b.pdf", "anna@example.de"}));
}

QTEST_GUILESS_MAIN(TestMailClient)
#include "tst_mailclient.moc"
