#include "GermanTranslation.h"
#include "QtUserInteraction.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace platform;

Q_DECLARE_METATYPE(platform::Buttons)
Q_DECLARE_METATYPE(platform::Button)
Q_DECLARE_METATYPE(platform::MessageKind)

namespace {

// Runs action on the modal dialog as soon as it is shown.
void whenModalShown(const std::function<void(QWidget *)> &action)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

} // namespace

class TestQtUserInteraction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(installGermanTranslation());
        QCOMPARE(QLocale().language(), QLocale::German);
        QCOMPARE(QLocale().territory(), QLocale::Germany);
    }

    void messageBox_data()
    {
        QTest::addColumn<MessageKind>("kind");
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("press"); // button text, or "Esc"
        QTest::addColumn<Button>("answer");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<QStringList>("texts");

        const Buttons yesNo = Button::Yes | Button::No;
        QTest::newRow("yes") << MessageKind::Confirmation << yesNo << "" << "Ja" << Button::Yes
                             << int(QMessageBox::Question) << "Bestätigen" << QStringList{"Ja", "Nein"};
        QTest::newRow("no") << MessageKind::Confirmation << yesNo << "Löschen" << "Nein" << Button::No
                            << int(QMessageBox::Question) << "Löschen" << QStringList{"Ja", "Nein"};
        QTest::newRow("escape means no") << MessageKind::Warning << yesNo << "" << "Esc" << Button::No
                                         << int(QMessageBox::Warning) << "Warnung" << QStringList{"Ja", "Nein"};
        QTest::newRow("escape means cancel")
            << MessageKind::Confirmation << (yesNo | Button::Cancel) << "" << "Esc" << Button::Cancel
            << int(QMessageBox::Question) << "Bestätigen" << QStringList{"Abbrechen", "Ja", "Nein"};
        QTest::newRow("error") << MessageKind::Error << Buttons(Button::Ok) << "" << "OK" << Button::Ok
                               << int(QMessageBox::Critical) << "Fehler" << QStringList{"OK"};
        QTest::newRow("no buttons given") << MessageKind::Information << Buttons() << "" << "OK" << Button::Ok
                                          << int(QMessageBox::Information) << "Information" << QStringList{"OK"};
        QTest::newRow("all") << MessageKind::Confirmation << (Button::All | Button::Cancel) << "" << "Alle"
                             << Button::All << int(QMessageBox::Question) << "Bestätigen"
                             << QStringList{"Abbrechen", "Alle"};
    }

    void messageBox()
    {
        QFETCH(MessageKind, kind);
        QFETCH(Buttons, buttons);
        QFETCH(QString, title);
        QFETCH(QString, press);
        QFETCH(Button, answer);
        QFETCH(int, icon);
        QFETCH(QString, shownTitle);
        QFETCH(QStringList, texts);

        int shownIcon = -1;
        QString seenTitle;
        QString seenText;
        QStringList seenButtons;
        whenModalShown([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return modal->close();
            shownIcon = box->icon();
            seenTitle = box->windowTitle();
            seenText = box->text();
            QAbstractButton *target = nullptr;
            for (QAbstractButton *b : box->buttons()) {
                seenButtons.append(plain(b->text()));
                if (plain(b->text()) == press)
                    target = b;
            }
            if (press == QLatin1String("Esc"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (target)
                target->click();
            else
                box->close();
            return true;
        });
        QtUserInteraction ui;
        QCOMPARE(ui.message(QStringLiteral("Wirklich?"), kind, buttons, title), answer);
        QCOMPARE(shownIcon, icon);
        QCOMPARE(seenTitle, shownTitle);
        QCOMPARE(seenText, QStringLiteral("Wirklich?"));
        seenButtons.sort();
        QCOMPARE(seenButtons, texts);
    }

    void inputBox_data()
    {
        QTest::addColumn<bool>("password");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<QString>>("result");

        QTest::newRow("accepted") << false << true << "Meier" << std::optional<QString>(QStringLiteral("Meier"));
        QTest::newRow("accepted empty") << false << true << "" << std::optional<QString>(QString());
        QTest::newRow("cancelled") << false << false << "Meier" << std::optional<QString>();
        QTest::newRow("password") << true << true << "geheim" << std::optional<QString>(QStringLiteral("geheim"));
    }

    void inputBox()
    {
        QFETCH(bool, password);
        QFETCH(bool, accept);
        QFETCH(QString, typed);
        QFETCH(std::optional<QString>, result);

        QString preset;
        int echo = -1;
        whenModalShown([&](QWidget *modal) {
            auto *dialog = qobject_cast<QInputDialog *>(modal);
            if (!dialog)
                return modal->close();
            auto *edit = dialog->findChild<QLineEdit *>();
            preset = edit ? edit->text() : QString();
            echo = edit ? int(edit->echoMode()) : -1;
            dialog->setTextValue(typed);
            accept ? dialog->accept() : dialog->reject();
            return true;
        });
        QtUserInteraction ui;
        QCOMPARE(ui.inputText(QStringLiteral("Suche"), QStringLiteral("Name:"), QStringLiteral("Vorgabe"), password),
                 result);
        QCOMPARE(preset, QStringLiteral("Vorgabe"));
        QCOMPARE(echo, int(password ? QLineEdit::Password : QLineEdit::Normal));
    }

    void fileFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty") << "" << "";
        QTest::newRow("Qt form kept") << "Texte (*.txt);;Alle (*)" << "Texte (*.txt);;Alle (*)";
        QTest::newRow("pipe form") << "Textdateien|*.txt|Alle Dateien|*.*"
                                   << "Textdateien (*.txt);;Alle Dateien (*)";
        QTest::newRow("several masks") << "Vorlagen|*.dot;*.doc;*.odt" << "Vorlagen (*.dot *.doc *.odt)";
        QTest::newRow("shown masks replaced") << "Bilder (*.jpg)|*.jpg;*.jpeg" << "Bilder (*.jpg *.jpeg)";
    }

    void fileFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(qtFileFilter(filter), expected);
    }
};

QTEST_MAIN(TestQtUserInteraction)
#include "tst_QtUserInteraction.moc"
