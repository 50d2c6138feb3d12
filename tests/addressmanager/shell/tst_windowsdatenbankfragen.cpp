// The address manager's "Windows-Datenbank übernehmen...": folders asked, database brought over.
#include "ParadoxSchreiber.h"
#include "WindowsDatenbankFragen.h"

#include <DataSet.h>
#include <UserInteraction.h>

#include <QTemporaryDir>
#include <QTest>

using testdaten::A;

class TstWindowsDatenbankFragen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ordnerWaehlenUndUebernehmen();
    void abbruchOderKeineHaupttabelle_data();
    void abbruchOderKeineHaupttabelle();

private:
    QTemporaryDir m_tmp;
    QString m_quelle;
    platform::ScriptedInteraction m_ui;
};

void TstWindowsDatenbankFragen::init()
{
    m_quelle = m_tmp.path() + "/win/kunden/";
    QDir().mkpath(m_quelle);
    QVERIFY(testdaten::ParadoxSchreiben({m_quelle + "kunden.db", {A("ID_0", 16), A("Name", 80)},
                                         {{"1000000000000001", QStringLiteral("Bäcker")}}, 1252, 1, {}}));
    QVERIFY(testdaten::ParadoxSchreiben({m_quelle + "kunden_unter.db", {A("ID_1", 16), A("ID_0", 16)}, {}, 1252, 0, {}}));
    m_ui.clear();
    platform::setUserInteraction(&m_ui);
}

void TstWindowsDatenbankFragen::cleanup()
{
    platform::setUserInteraction(nullptr);
}

void TstWindowsDatenbankFragen::ordnerWaehlenUndUebernehmen()
{
    const QString wurzel = m_tmp.path() + "/linux/";
    m_ui.queueText(m_quelle);
    m_ui.queueText(wurzel);
    QCOMPARE(WindowsDatenbankUebernehmenFragen(), wurzel + "kunden/kunden.db");
    QVERIFY(m_ui.messageTexts().value(0).contains(QStringLiteral("kunden.db: 1 Datensätze")));
    engine::DataSet ds(wurzel + "kunden/", "kunden.db");
    ds.open();
    QCOMPARE(ds.asString("Name"), QStringLiteral("Bäcker"));
    ds.close();

    // Into the same folder again only after the question.
    m_ui.clear();
    m_ui.queueText(m_quelle);
    m_ui.queueText(wurzel);
    m_ui.queueButton(platform::Button::No);
    QVERIFY(WindowsDatenbankUebernehmenFragen().isEmpty());
    QVERIFY(m_ui.messageTexts().value(0).contains(QStringLiteral("ist bereits vorhanden")));
}

void TstWindowsDatenbankFragen::abbruchOderKeineHaupttabelle_data()
{
    QTest::addColumn<bool>("ordnerGewaehlt");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("abgebrochen") << false << "";
    QTest::newRow("Ordner ohne Datenbank") << true << "keine Haupttabelle";
}

void TstWindowsDatenbankFragen::abbruchOderKeineHaupttabelle()
{
    QFETCH(bool, ordnerGewaehlt);
    QFETCH(QString, meldung);
    m_ui.queueText(ordnerGewaehlt ? std::optional<QString>(m_tmp.path()) : std::nullopt);
    QVERIFY(WindowsDatenbankUebernehmenFragen().isEmpty());
    QCOMPARE(m_ui.messageTexts().join('\n').contains(meldung), true);
    QCOMPARE(m_ui.messageTexts().isEmpty(), meldung.isEmpty());
}

QTEST_GUILESS_MAIN(TstWindowsDatenbankFragen)
#include "tst_windowsdatenbankfragen.moc"
