// The main window's print commands: the menu, the envelope dialog's label tab deciding the
// kind of a new preset, and notes memos opening in the text window.
#include "HauptfensterFixture.h"

#include "../../support/ModalHelfer.h"

#include "DatenbankPfade.h"
#include "TFormBriefumschlag.h"
#include "TFormTextFenster.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest>

class TestHauptfensterDrucken : public QObject
{
    Q_OBJECT
private slots:
    void menue()
    {
        HauptfensterFixture f;
        QVERIFY(f.aufbauen());
        QMenu *drucken = f.fenster->menuBar()->findChild<QMenu *>(QStringLiteral("MenuDrucken"));
        QVERIFY(drucken);
        QStringList texte;
        for (QAction *a : drucken->actions())
            texte << a->text();
        QVERIFY(texte.contains(QStringLiteral("Briefumschlag/Etikett drucken...")));
        QVERIFY(texte.contains(QStringLiteral("Adresse(n) drucken/exportieren...")));
        QVERIFY(texte.contains(QStringLiteral("Text-Fenster")));
    }

    void neueVorgabeAufDemEtikettenReiter()
    {
        HauptfensterFixture f;
        QVERIFY(f.aufbauen());
        f.adresse({{QStringLiteral("Name"), QStringLiteral("Bode")}});
        bool gesehen = false;
        wennModalSichtbar([&](QWidget *w) {
            auto *d = qobject_cast<TFormBriefumschlag *>(w);
            if (d) {
                gesehen = true;
                d->findChild<QTabWidget *>(QStringLiteral("PageControl"))->setCurrentIndex(2);
                d->findChild<QLineEdit *>(QStringLiteral("EditNameE"))->setText(QStringLiteral("Fenster-Etikett"));
                d->VorgabeNeu();
            }
            w->close();
        });
        f.fenster->BriefumschlagEtikettDrucken();
        QVERIFY(gesehen);
        engine::DataSet formate(SystemtabellenOrdner(), QStringLiteral("S_Format.DB"));
        formate.open();
        QVERIFY(formate.locate(QStringLiteral("Name"), QStringLiteral("Fenster-Etikett")));
        QCOMPARE(formate.asString(QStringLiteral("K")), QStringLiteral("E"));
        QVERIFY(!f.fenster->etikettenUmschlagSeite());
    }

    void notizImTextfenster()
    {
        HauptfensterFixture f;
        QVERIFY(f.aufbauen());
        f.adresse({{QStringLiteral("Name"), QStringLiteral("Bode")}, {QStringLiteral("Notizen"), QStringLiteral("eins\r\nzwei")}});
        auto *memo = f.fenster->seitenWidget(2)->findChild<QPlainTextEdit *>(QStringLiteral("H_Notizen"));
        QVERIFY(memo);
        QVERIFY(memo->toolTip().contains(QStringLiteral("DblKlick = Text-Fenster")));
        QTest::mouseDClick(memo->viewport(), Qt::LeftButton);
        QVERIFY(f.fenster->textFensterOffen());
        TFormTextFenster *text = f.fenster->textFenster();
        QCOMPARE(text->zeilen(), (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));
        QVERIFY(!text->geaendert());
        QVERIFY(text->speicherordner().endsWith(QStringLiteral("/adr_Notizen/")));
    }
};

QTEST_MAIN(TestHauptfensterDrucken)
#include "tst_hauptfenster_drucken.moc"
