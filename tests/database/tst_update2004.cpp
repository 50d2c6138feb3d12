// The rebuild of the 2004 layout reading Paradox tables of the Windows generation.
#include "DM1.h"
#include "ParadoxSchreiber.h"
#include "Schema.h"
#include "Update2004.h"

#include <DataSet.h>
#include <Table.h>
#include <UserInteraction.h>

#include <QTemporaryDir>
#include <QtTest>

using testdaten::A;
using testdaten::M;

class TestUpdate2004 : public QObject
{
    Q_OBJECT
private slots:
    void paradoxTabellenWerdenTabellenDerEngine();
};

void TestUpdate2004::paradoxTabellenWerdenTabellenDerEngine()
{
    QTemporaryDir wurzel;
    const QString ordner = wurzel.path() + QStringLiteral("/fremd/");
    QDir().mkpath(ordner);
    testdaten::PxTabelle haupt{ordner + "fremd.db",
                               {A("ID_0", 16), A("Name", 80), A("Ort", 50), M("Vermerk", 20), {"Geaendert", '@', 0}},
                               {{"1000000000000001", QStringLiteral("Größe"), QStringLiteral("Köln"),
                                 QStringLiteral("Vermerk mit Umlauten äöü, der länger als zehn Zeichen ist"),
                                 QDateTime(QDate(2004, 1, 2), QTime(3, 4, 5))}},
                               850, 1, {}};
    testdaten::PxTabelle unter{ordner + "fremd_unter.db",
                               {A("ID_1", 16), A("ID_0", 16), A("ID_U", 1), A("ID_A", 16), A("Bezeichnung", 80)},
                               {{"1000000000000001", "2000000000000001", "W", "1000000000000001", "Zweitwohnung"}},
                               1252, 0, {}};
    testdaten::PxTabelle notizen{ordner + "fremd_notizen.db",
                                 {A("ID_1", 16), A("ID_0", 16), A("ID_U", 1), A("Bezeichnung", 50), M("Notizen")},
                                 {{"1000000000000001", "3000000000000001", "N", "Notizen-1", QStringLiteral("Große Notiz")}},
                                 1252, 0, {}};
    for (const auto *t : {&haupt, &unter, &notizen})
        QVERIFY(testdaten::ParadoxSchreiben(*t));

    platform::ScriptedInteraction ui;
    platform::setUserInteraction(&ui);
    TDM dm;
    const bool ergebnis = MRPROUPDATE(dm, haupt.pfad);
    platform::setUserInteraction(nullptr);
    QVERIFY2(ergebnis, qPrintable(ui.messageTexts().join('\n')));
    QVERIFY2(ui.messageTexts() == QStringList{QStringLiteral("Möchten Sie ein Datenbankupdate durchgeführen lassen? ")},
             qPrintable(ui.messageTexts().join('\n')));

    QCOMPARE(engine::Table(haupt.pfad).recordSize(), kHaupttabelleSatzgroesse);
    engine::DataSet h(ordner, "fremd.db");
    h.open();
    QCOMPARE(h.asString("Name"), QStringLiteral("Größe"));
    QCOMPARE(h.asString("Notizen"), QStringLiteral("Vermerk mit Umlauten äöü, der länger als zehn Zeichen ist"));
    QCOMPARE(h.asDateTime("Geaendert"), QDateTime(QDate(2004, 1, 2), QTime(3, 4, 5)));
    QVERIFY(!QFile::exists(ordner + "fremd.mb"));
    engine::DataSet u(ordner, "fremd_unter.db");
    u.open();
    QCOMPARE(u.asString("Bezeichnung"), QStringLiteral("Zweitwohnung"));
    engine::DataSet n(ordner, "fremd_notizen.db");
    n.open();
    QCOMPARE(n.asString("Notizen"), QStringLiteral("Große Notiz"));
}

QTEST_GUILESS_MAIN(TestUpdate2004)
#include "tst_update2004.moc"
