#include "UserInteraction.h"

#include <QTest>

using namespace platform;

Q_DECLARE_METATYPE(platform::Buttons)
Q_DECLARE_METATYPE(platform::Button)

class TestUserInteraction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setUserInteraction(nullptr); }

    void defaultAnswers_data()
    {
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<Button>("answer");

        QTest::newRow("ok/cancel") << (Button::Cancel | Button::Ok) << Button::Ok;
        QTest::newRow("yes/no") << (Button::No | Button::Yes) << Button::Yes;
        QTest::newRow("yes/no/cancel") << (Button::Yes | Button::No | Button::Cancel) << Button::Yes;
        QTest::newRow("abort/retry/ignore") << (Button::Abort | Button::Retry | Button::Ignore) << Button::Retry;
        QTest::newRow("abort/ignore") << (Button::Abort | Button::Ignore) << Button::Ignore;
        QTest::newRow("no buttons") << Buttons() << Button::Ok;
    }

    void defaultAnswers()
    {
        QFETCH(Buttons, buttons);
        QFETCH(Button, answer);
        ScriptedInteraction scripted;
        QCOMPARE(scripted.message(QStringLiteral("Frage"), MessageKind::Confirmation, buttons), answer);
        QCOMPARE(scripted.inputText(QStringLiteral("Titel"), QStringLiteral("Eingabe")), std::nullopt);
    }

    void queuedAnswersInOrderOfTheirSort()
    {
        ScriptedInteraction scripted;
        scripted.queueButton(Button::No);
        scripted.queueButton(Button::Cancel);
        scripted.queueText(QStringLiteral("Meier"));
        scripted.queueText(std::nullopt);
        scripted.queueText(QStringLiteral("/home/anna/Briefe/"));

        QCOMPARE(scripted.inputText(QStringLiteral("Suche"), QStringLiteral("Name:"), QStringLiteral("M")),
                 std::optional<QString>(QStringLiteral("Meier")));
        QCOMPARE(scripted.message(QStringLiteral("Löschen?"), MessageKind::Confirmation,
                                  Button::Yes | Button::No),
                 Button::No);
        QCOMPARE(scripted.chooseOpenFile(QStringLiteral("Öffnen"), QStringLiteral("/tmp/")), std::nullopt);
        QCOMPARE(scripted.chooseFolder(QStringLiteral("Ordner"), QStringLiteral("/home/anna/")),
                 std::optional<QString>(QStringLiteral("/home/anna/Briefe/")));
        QCOMPARE(scripted.message(QStringLiteral("Weiter?"), MessageKind::Warning,
                                  Button::Ok | Button::Cancel),
                 Button::Cancel);
        // Queues empty: back to the defaults.
        QCOMPARE(scripted.message(QStringLiteral("Fertig"), MessageKind::Information, Button::Ok), Button::Ok);
        QCOMPARE(scripted.chooseSaveFile(QStringLiteral("Speichern"), QStringLiteral("/tmp/a.txt")), std::nullopt);

        const QList<ScriptedInteraction::Asked> &asked = scripted.asked();
        QCOMPARE(asked.size(), 7);
        QCOMPARE(asked[0].kind, ScriptedInteraction::Asked::Input);
        QCOMPARE(asked[0].title, QStringLiteral("Suche"));
        QCOMPARE(asked[0].text, QStringLiteral("Name:"));
        QCOMPARE(asked[1].kind, ScriptedInteraction::Asked::Message);
        QCOMPARE(asked[1].messageKind, MessageKind::Confirmation);
        QCOMPARE(asked[1].buttons, Button::Yes | Button::No);
        QCOMPARE(asked[2].kind, ScriptedInteraction::Asked::OpenFile);
        QCOMPARE(asked[3].kind, ScriptedInteraction::Asked::Folder);
        QCOMPARE(asked[3].text, QStringLiteral("/home/anna/"));
        QCOMPARE(asked[4].messageKind, MessageKind::Warning);
        QCOMPARE(asked[6].kind, ScriptedInteraction::Asked::SaveFile);
        QCOMPARE(scripted.messageTexts(), (QStringList{"Löschen?", "Weiter?", "Fertig"}));

        scripted.queueButton(Button::No);
        scripted.clear();
        QVERIFY(scripted.asked().isEmpty());
        QCOMPARE(scripted.message(QStringLiteral("Neu"), MessageKind::Confirmation, Button::Yes | Button::No),
                 Button::Yes);
    }

    void wrappersAskTheInstalledInteraction()
    {
        ScriptedInteraction scripted;
        setUserInteraction(&scripted);
        QCOMPARE(&userInteraction(), static_cast<UserInteraction *>(&scripted));
        scripted.queueButton(Button::No);
        QCOMPARE(frage(QStringLiteral("Speichern?"), MessageKind::Confirmation, Button::Yes | Button::No),
                 Button::No);
        meldung(QStringLiteral("Gespeichert"));
        meldung(QStringLiteral("Fehlgeschlagen"), MessageKind::Error);
        QCOMPARE(scripted.messageTexts(), (QStringList{"Speichern?", "Gespeichert", "Fehlgeschlagen"}));
        QCOMPARE(scripted.asked()[1].messageKind, MessageKind::Information);
        QCOMPARE(scripted.asked()[1].buttons, Buttons(Button::Ok));
        QCOMPARE(scripted.asked()[2].messageKind, MessageKind::Error);

        setUserInteraction(nullptr);
        QVERIFY(&userInteraction() != static_cast<UserInteraction *>(&scripted));
        // The fallback answers without blocking.
        QCOMPARE(frage(QStringLiteral("Weiter?"), MessageKind::Confirmation, Button::Yes | Button::No),
                 Button::Yes);
        QCOMPARE(scripted.asked().size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestUserInteraction)
#include "tst_UserInteraction.moc"
