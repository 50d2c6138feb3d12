#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "M_Operation.h"
#include "UserInteraction.h"

class TestProgrammStart : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    platform::ScriptedInteraction m_ui;

    QString ausgabe() const { return m_dir.filePath(QStringLiteral("argv.txt")); }

    QStringList empfangen() const
    {
        QFile file(ausgabe());
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<keine Ausgabe>")};
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        lines.removeLast(); // after the last line end
        return lines;
    }

private slots:
    void init()
    {
        QFile::remove(ausgabe());
        m_ui.clear();
        platform::setUserInteraction(&m_ui);
    }
    void cleanup() { platform::setUserInteraction(nullptr); }

    void argumenteKommenUnveraendertAn_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::newRow("blanks") << QStringList{QStringLiteral("mit  Leer zeichen"), QStringLiteral(" ")};
        QTest::newRow("quotes") << QStringList{QStringLiteral("\"Anführung\""), QStringLiteral("'einfach'"),
                                               QStringLiteral("\"\"\"")};
        QTest::newRow("shell syntax")
            << QStringList{QStringLiteral("a;b"), QStringLiteral(";rm -rf ~"),
                           QStringLiteral("$(touch ") + m_dir.filePath(QStringLiteral("marke")) + u')',
                           QStringLiteral("`id`"), QStringLiteral("x && y | z > w")};
        QTest::newRow("empty and umlauts") << QStringList{QString(), QStringLiteral("äöü ß €")};
    }

    void argumenteKommenUnveraendertAn()
    {
        QFETCH(QStringList, argumente);
        QVERIFY(ProgrammStartenWarten(QStringLiteral(ARGVSCHREIBER),
                                      QStringList{ausgabe()} + argumente));
        QCOMPARE(empfangen(), argumente);
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("marke"))));
        QVERIFY(m_ui.asked().isEmpty());
    }

    // Detached start: the helper runs on its own; wait for its file.
    void startenOhneWarten()
    {
        const QStringList argumente{QStringLiteral("a b"), QStringLiteral("$(x)")};
        QVERIFY(ProgrammStarten(QStringLiteral(ARGVSCHREIBER), QStringList{ausgabe()} + argumente,
                                9, true));
        QTRY_VERIFY(QFile::exists(ausgabe()));
        QTRY_COMPARE(empfangen(), argumente);
    }

    // A configured command line is split like a command line, never run by a shell.
    void parameterTextWirdZerlegt()
    {
        const QString marke = m_dir.filePath(QStringLiteral("marke2"));
        const QString parameter = u'"' + ausgabe() + QStringLiteral("\" \"a b\" c;$(touch ")
                                  + marke + u')';
        QVERIFY(ProgrammStartenWarten(QStringLiteral(ARGVSCHREIBER), parameter));
        QCOMPARE(empfangen(), (QStringList{QStringLiteral("a b"), QStringLiteral("c;$(touch"),
                                           marke + u')'}));
        QVERIFY(!QFile::exists(marke));
    }

    void fehlermeldungen_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("missing file") << QStringLiteral("fehlt") << QStringLiteral("Datei wurde nicht gefunden.");
        QTest::newRow("missing folder") << QStringLiteral("gibtsnicht/prog")
                                        << QStringLiteral("Verzeichnis wurde nicht gefunden.");
        QTest::newRow("not executable")
            << QStringLiteral("text.txt")
            << QStringLiteral("Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler\r"
                              "beim Zugriff auf eine gesperrte Datei im Netz.");
    }

    void fehlermeldungen()
    {
        QFETCH(QString, datei);
        QFETCH(QString, meldung);
        QFile text(m_dir.filePath(QStringLiteral("text.txt")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.close();
        // With arguments, so that a document is not handed to the desktop instead.
        QVERIFY(!ProgrammStarten(m_dir.filePath(datei), QStringList{QStringLiteral("x")}, 9, true));
        QCOMPARE(m_ui.messageTexts(), QStringList{meldung});
        m_ui.clear();
        QVERIFY(!ProgrammStarten(m_dir.filePath(datei), QStringList{QStringLiteral("x")}, 9, false));
        QVERIFY(m_ui.asked().isEmpty());
    }

    void wartenOhneProgrammMeldetFehler()
    {
        QVERIFY(!ProgrammStartenWarten(m_dir.filePath(QStringLiteral("fehlt")), QStringList{}));
        QCOMPARE(m_ui.messageTexts(), QStringList{QStringLiteral("Fehler bei Programmausführung!")});
    }
};

QTEST_GUILESS_MAIN(TestProgrammStart)
#include "tst_programmstart.moc"
