#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include "M_Balken.h"
#include "M_DateiOperation.h"
#include "M_OrdnerWahl.h"
#include "M_Operation.h"
#include "UserInteraction.h"

// Fixtures live below the test's own home so that the trash of that home can take them.
class TestDateiOperation : public QObject
{
    Q_OBJECT

private:
    platform::ScriptedInteraction m_ui;
    QString m_basis;

    QString pfad(const QString &name) const { return m_basis + name; }

    void anlegen(const QString &name, const QByteArray &inhalt = "x")
    {
        QDir().mkpath(QFileInfo(pfad(name)).absolutePath());
        QFile f(pfad(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    QByteArray lesen(const QString &name) const
    {
        QFile f(pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }

    QString papierkorb() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
               + QStringLiteral("/Trash/files/");
    }

private slots:
    void init()
    {
        m_basis = QDir::homePath() + QStringLiteral("/ops/");
        QDir(m_basis).removeRecursively();
        QDir().mkpath(m_basis);
        m_ui.clear();
        platform::setUserInteraction(&m_ui);
        anlegen(QStringLiteral("alt/a.txt"), "A");
        anlegen(QStringLiteral("alt/b.odt"), "B");
        anlegen(QStringLiteral("alt/unter/c.txt"), "C");
    }
    void cleanup() { platform::setUserInteraction(nullptr); }

    void sammeln()
    {
        DateiListeNeu(pfad(QStringLiteral("alt/")));
        QCOMPARE(Dateiliste(), QStringList{pfad(QStringLiteral("alt"))});
        DateiListeNeu(pfad(QStringLiteral("gibtsnicht")));
        QVERIFY(Dateiliste().isEmpty());
        OrdnerDateienSammeln(pfad(QStringLiteral("alt")), QStringLiteral("*.TXT"));
        QCOMPARE(Dateiliste(), QStringList{pfad(QStringLiteral("alt/a.txt"))});
        DateiListeNeu(QString());
        UnterordnerSammeln(pfad(QStringLiteral("alt")), QStringLiteral("*.odt"), true, true);
        QCOMPARE(Dateiliste(), (QStringList{pfad(QStringLiteral("alt/unter")), pfad(QStringLiteral("alt/b.odt"))}));
        DateiOperation(QString(), QStringLiteral("unbekannt"));
        QVERIFY(Dateiliste().isEmpty());
    }

    void kopierenMitRueckfrage_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("fragen");
        QTest::newRow("keep existing") << 0 << int(platform::Button::No) << QByteArray("alt") << 1;
        QTest::newRow("replace") << 0 << int(platform::Button::Yes) << QByteArray("A") << 1;
        QTest::newRow("no confirmation") << FOF_NOCONFIRMATION << 0 << QByteArray("A") << 0;
    }
    void kopierenMitRueckfrage()
    {
        QFETCH(int, flags);
        QFETCH(int, antwort);
        QFETCH(QByteArray, inhalt);
        QFETCH(int, fragen);
        anlegen(QStringLiteral("neu/a.txt"), "alt");
        if (antwort)
            m_ui.queueButton(platform::Button(antwort));
        DateiListeNeu(pfad(QStringLiteral("alt/a.txt")));
        DateiListeAdd(pfad(QStringLiteral("alt/unter")));
        QVERIFY(DateiOperation(pfad(QStringLiteral("neu/")), QStringLiteral("copy"), flags));
        QCOMPARE(lesen(QStringLiteral("neu/a.txt")), inhalt);
        QCOMPARE(lesen(QStringLiteral("neu/unter/c.txt")), QByteArray("C"));
        QCOMPARE(lesen(QStringLiteral("alt/a.txt")), QByteArray("A"));
        QCOMPARE(m_ui.asked().size(), fragen);
    }

    void verschiebenUndUmbenennen()
    {
        DateiListeNeu(pfad(QStringLiteral("alt/unter")));
        QVERIFY(DateiOperation(pfad(QStringLiteral("ziel/tief")), QStringLiteral("MOVE")));
        QCOMPARE(lesen(QStringLiteral("ziel/tief/unter/c.txt")), QByteArray("C"));
        QVERIFY(!QFileInfo::exists(pfad(QStringLiteral("alt/unter"))));

        DateiListeNeu(pfad(QStringLiteral("alt/a.txt")));
        QVERIFY(DateiOperation(QStringLiteral("umbenannt.txt"), QStringLiteral("Rename")));
        QCOMPARE(lesen(QStringLiteral("alt/umbenannt.txt")), QByteArray("A"));
        DateiListeNeu(pfad(QStringLiteral("alt/umbenannt.txt")));
        QVERIFY(!DateiOperation(QStringLiteral("b.odt"), QStringLiteral("RENAME"), FOF_NOERRORUI));
        QCOMPARE(lesen(QStringLiteral("alt/b.odt")), QByteArray("B"));
    }

    void loeschenInDenPapierkorb()
    {
        QFile::remove(papierkorb() + QStringLiteral("b.odt"));
        m_ui.queueButton(platform::Button::Yes);
        DateiListeNeu(pfad(QStringLiteral("alt/b.odt")));
        QVERIFY(DateiOperation(QString(), QStringLiteral("DELETE")));
        QVERIFY(!QFileInfo::exists(pfad(QStringLiteral("alt/b.odt"))));
        QVERIFY(QFileInfo::exists(papierkorb() + QStringLiteral("b.odt")));
        QCOMPARE(m_ui.messageTexts(),
                 QStringList{QStringLiteral("Möchten Sie \"b.odt\" in den Papierkorb verschieben?")});
    }

    void abbruchGiltBisZumNaechstenSammeln()
    {
        m_ui.queueButton(platform::Button::No);
        DateiListeNeu(pfad(QStringLiteral("alt/a.txt")));
        DateiListeAdd(pfad(QStringLiteral("alt/b.odt")));
        QVERIFY(!DateiOperation(QString(), QStringLiteral("DELETE")));
        QVERIFY(Abbruch);
        QVERIFY(QFileInfo::exists(pfad(QStringLiteral("alt/a.txt"))));
        QVERIFY(DateiOperation(pfad(QStringLiteral("neu")), QStringLiteral("COPY"))); // does nothing
        QVERIFY(!QFileInfo::exists(pfad(QStringLiteral("neu"))));
        DateiListeNeu(pfad(QStringLiteral("alt/a.txt")));
        QVERIFY(!Abbruch);
        QVERIFY(DateiOperation(pfad(QStringLiteral("neu")), QStringLiteral("COPY")));
        QCOMPARE(lesen(QStringLiteral("neu/a.txt")), QByteArray("A"));
    }

    void abbruchWaehrendDesKopierens()
    {
        ScriptedBalken anzeige;
        anzeige.abbrechenBei(0);
        setBalken(&anzeige);
        UnterordnerSammeln(pfad(QStringLiteral("alt")), QStringLiteral("*"), true, true);
        const bool ok = DateiOperation(pfad(QStringLiteral("neu")), QStringLiteral("COPY"));
        setBalken(nullptr);
        QVERIFY(!ok);
        QVERIFY(Abbruch);
        Abbruch = false;
    }

    void ordnerWechselnMitUmzug()
    {
        const QString alt = pfad(QStringLiteral("alt/"));
        const QString neu = pfad(QStringLiteral("neu/"));
        m_ui.queueText(PfadNormieren(neu, false));
        m_ui.queueButton(platform::Button::Yes); // copy
        m_ui.queueButton(platform::Button::Yes); // delete old
        QString ordner;
        QVERIFY(OrdnerWechseln(QStringLiteral("Vorlagenpfad"), alt, QStringLiteral("*.*"), ordner, true));
        QCOMPARE(ordner, neu);
        QCOMPARE(BenutzerWertLesen(QStringLiteral("Vorlagenpfad")), neu);
        QCOMPARE(lesen(QStringLiteral("neu/unter/c.txt")), QByteArray("C"));
        QCOMPARE(lesen(QStringLiteral("neu/b.odt")), QByteArray("B"));
        QVERIFY(!QFileInfo::exists(alt));
        QCOMPARE(m_ui.messageTexts(),
                 (QStringList{QStringLiteral("Möchten Sie die alten Dateien/Ordner an den neuen Pfad \"")
                                  + neu + QStringLiteral("\"  kopieren!"),
                              QStringLiteral("Möchten Sie jetzt den alten Ordner löschen \"") + alt
                                  + QStringLiteral("\" ?")}));
        QCOMPARE(m_ui.asked().first().title, QStringLiteral("Wählen Sie ein Verzeichnis aus:"));
    }

    // A new folder inside the old one is neither copied into itself nor deleted with it.
    void ordnerWechselnInDenAltenOrdner()
    {
        const QString alt = pfad(QStringLiteral("alt/"));
        const QString neu = pfad(QStringLiteral("alt/unter/neu/"));
        m_ui.queueText(neu);
        m_ui.queueButton(platform::Button::Yes);
        QString ordner;
        QVERIFY(OrdnerWechseln(QStringLiteral("Dokumente"), alt, QString(), ordner, true));
        QCOMPARE(lesen(QStringLiteral("alt/unter/neu/a.txt")), QByteArray("A"));
        QVERIFY(!QFileInfo::exists(neu + QStringLiteral("unter")));
        QVERIFY(QFileInfo::exists(alt + QStringLiteral("a.txt")));
        QCOMPARE(m_ui.asked().size(), 2); // folder choice and the copy question only
    }

    void ordnerWaehlenAbgebrochen()
    {
        m_ui.queueText(std::nullopt);
        QString ordner = pfad(QStringLiteral("alt"));
        QVERIFY(!OrdnerWaehlen(QStringLiteral("Titel"), QString(), ordner));
        QString nichtDa = pfad(QStringLiteral("gibtsnicht"));
        m_ui.queueText(std::nullopt);
        OrdnerWaehlen(QStringLiteral("Titel"), QString(), nichtDa);
        QVERIFY(nichtDa.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDateiOperation)
#include "tst_dateioperation.moc"
