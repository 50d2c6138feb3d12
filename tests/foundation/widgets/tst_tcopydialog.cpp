// The copy-or-move window over the widget-free question, and the position memory of dialogs.
#include "M_CopyDialog.h"
#include "M_DateiOperation.h"
#include "M_Operation.h"
#include "TCopyDialog.h"

#include "../../support/ModalHelfer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(KopierWahl)

class TestTCopyDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { OperationStart(QStringLiteral("CopyDialogTest"), false); }
    void cleanup() { setKopierFrage(nullptr); }

    void antwort_data();
    void antwort();
    void installiertFuerDieDateioperation();
    void positionBleibt();
};

void TestTCopyDialog::antwort_data()
{
    QTest::addColumn<QString>("knopf"); // empty: Escape
    QTest::addColumn<KopierWahl>("wahl");
    QTest::newRow("Kopieren") << "ButtonKopieren" << KopierWahl::Kopieren;
    QTest::newRow("Verschieben") << "ButtonVerschieben" << KopierWahl::Verschieben;
    QTest::newRow("Abbrechen") << "ButtonAbbrechen" << KopierWahl::Abbrechen;
    QTest::newRow("Escape") << "" << KopierWahl::Abbrechen;
}

void TestTCopyDialog::antwort()
{
    QFETCH(QString, knopf);
    QFETCH(KopierWahl, wahl);
    TCopyDialog dialog;
    QStringList beschriftungen;
    wennModalSichtbar([&](QWidget *modal) {
        for (const char *name : {"ButtonKopieren", "ButtonVerschieben", "ButtonAbbrechen"})
            beschriftungen << modal->findChild<QPushButton *>(QLatin1String(name))->text();
        if (knopf.isEmpty())
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            modal->findChild<QPushButton *>(knopf)->click();
    });
    QCOMPARE(dialog.frage(QStringLiteral("Bestätigung"), QStringLiteral("Frage")), wahl);
    QCOMPARE(beschriftungen, QStringList({"&Kopieren", "&Verschieben", "&Abbrechen"}));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Bestätigung"));
}

void TestTCopyDialog::installiertFuerDieDateioperation()
{
    QTemporaryDir tmp;
    const QString quelle = tmp.filePath(QStringLiteral("brief.txt"));
    QFile f(quelle);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Inhalt");
    f.close();
    const QString ziel = tmp.filePath(QStringLiteral("Ordner")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(ziel));

    TCopyDialog dialog;
    setKopierFrage(&dialog);
    QString gezeigt;
    wennModalSichtbar([&](QWidget *modal) {
        gezeigt = modal->findChild<QLabel *>(QStringLiteral("LabelText"))->text();
        modal->findChild<QPushButton *>(QStringLiteral("ButtonVerschieben"))->click();
    });
    DateiListeNeu(quelle);
    bool ausgefuehrt = false;
    QCOMPARE(KopierenOderVerschieben(ziel, QString(), &ausgefuehrt), KopierWahl::Verschieben);
    QVERIFY(ausgefuehrt);
    QCOMPARE(gezeigt, KopierenOderVerschiebenText(ziel));
    QVERIFY(QFile::exists(ziel + QStringLiteral("brief.txt")));
    QVERIFY(!QFile::exists(quelle));
}

void TestTCopyDialog::positionBleibt()
{
    const QPoint ort(137, 91);
    {
        TCopyDialog dialog;
        dialog.show();
        dialog.move(ort);
        QTRY_COMPARE(dialog.pos(), ort);
        dialog.close();
    }
    TCopyDialog neu;
    neu.show();
    QTRY_COMPARE(neu.pos(), ort);
}

QTEST_MAIN(TestTCopyDialog)
#include "tst_tcopydialog.moc"
