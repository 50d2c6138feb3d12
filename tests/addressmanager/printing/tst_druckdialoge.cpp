// The print dialogs and the text window, used as a user would: tabs, buttons, checks,
// printing to "PDF-Datei", presets, stored settings, enabling rules, exports.
#include "Druckfixture.h"
#include "PdfText.h"

#include "Druckausgabe.h"
#include "TFormAdressDruck.h"
#include "TFormBriefumschlag.h"
#include "TFormTextFenster.h"
#include "Umschlageinstellungen.h"

#include <SettingsStore.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

class TestDruckdialoge : public QObject
{
    Q_OBJECT
    Druckfixture f;

    template<typename T>
    static T *kind(QWidget *w, const QString &name)
    {
        T *k = w->findChild<T *>(name);
        if (!k)
            qWarning("fehlt: %s", qPrintable(name));
        return k;
    }

    static void bild(QWidget *w, const QString &name)
    {
        const QString ordner = qEnvironmentVariable("DRUCK_BILDER");
        if (!ordner.isEmpty())
            w->grab().save(ordner + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(f.aufbauen());
        f.absender(QStringLiteral("Max Muster\r\nHauptstr. 1\r\n09111 Chemnitz"));
        f.adresse(person(QStringLiteral("Karl"), QStringLiteral("Bode")));
        f.adresse(person(QStringLiteral("Anna"), QStringLiteral("Kurz")));
    }

    void umschlagDialog()
    {
        int adressseite = 0;
        TFormBriefumschlag d(*f.dm, [&] { ++adressseite; });
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *reiter = kind<QTabWidget>(&d, "PageControl");
        QCOMPARE(reiter->count(), 4);
        QCOMPARE(reiter->tabText(3), QStringLiteral("Paketschein"));
        QCOMPARE(reiter->currentIndex(), 1);
        auto *einzel = kind<QPushButton>(&d, "ButtonEinzel");
        auto *serie = kind<QPushButton>(&d, "ButtonSerie");
        QCOMPARE(einzel->text(), QStringLiteral("Einzel-Brief"));
        QVERIFY(einzel->hasFocus());
        QCOMPARE(kind<QLabel>(&d, "LabelAnzahl")->text(), QStringLiteral("2 aus Liste"));
        QCOMPARE(kind<QLineEdit>(&d, "EditNameB")->text(), UmschlagVorgabeName());
        bild(&d, "umschlag-1");

        reiter->setCurrentIndex(2);
        QCOMPARE(einzel->text(), QStringLiteral("Einzel-Edikett"));
        QCOMPARE(serie->text(), QStringLiteral("Serien-Edikett"));
        QCOMPARE(kind<QLineEdit>(&d, "EditNameE")->text(), EtikettVorgabeName());
        QVERIFY(d.etikettenSeite());
        bild(&d, "umschlag-2");
        reiter->setCurrentIndex(3);
        QCOMPARE(einzel->text(), QStringLiteral("Einzel-Schein"));
        bild(&d, "umschlag-3");
        reiter->setCurrentIndex(0);
        bild(&d, "umschlag-0");
        reiter->setCurrentIndex(2);

        // A label sheet from place 3 to "PDF-Datei".
        auto *drucker = kind<QComboBox>(&d, "ComboBoxDrucker");
        QVERIFY(drucker->findText(PdfDateiEintrag()) >= 0);
        drucker->setCurrentText(PdfDateiEintrag());
        kind<QCheckBox>(&d, "CB2")->setChecked(false);
        d.findChild<QSpinBox *>("SpinStart")->setValue(3);
        const QString pdf = f.datei("dialog-etiketten.pdf");
        f.fragen.queueText(pdf);
        QTest::mouseClick(serie, Qt::LeftButton);
        QCOMPARE(adressseite, 1);
        QVERIFY(QFile::exists(pdf));
        const auto woerter = PdfWoerter(pdf);
        // Place 3 of a two-column sheet is row 2, column 1.
        const PdfWort herrn = PdfWortSuchen(woerter, QStringLiteral("Herrn"));
        QVERIFY(herrn.bereich.top() > 40 && herrn.bereich.top() < 60);
        QVERIFY(herrn.bereich.left() < 30);

        // Geometry entries: empty becomes 0, text is refused and keeps the focus.
        auto *breite = kind<QLineEdit>(&d, "EditBreiteE");
        breite->setFocus();
        breite->setText(QString());
        QTest::keyClick(breite, Qt::Key_Tab);
        QCOMPARE(breite->text(), QStringLiteral("0"));
        breite->setFocus();
        breite->setText(QStringLiteral("7x"));
        f.fragen.clear();
        QTest::keyClick(breite, Qt::Key_Tab);
        QTRY_VERIFY(breite->hasFocus());
        QCOMPARE(f.fragen.asked().size(), 1);

        // A preset made on the label tab is a label preset.
        f.beobachter.etikett = true;
        breite->setText(QStringLiteral("50"));
        kind<QLineEdit>(&d, "EditNameE")->setText(QStringLiteral("Mein Etikett"));
        QVERIFY(d.VorgabeNeu());
        QCOMPARE(kind<QComboBox>(&d, "ComboBoxEtikett")->currentText(), QStringLiteral("Mein Etikett"));
        reiter->setCurrentIndex(1);
        QVERIFY(kind<QComboBox>(&d, "ComboBoxUmschlag")->findText(QStringLiteral("Mein Etikett")) < 0);
        f.beobachter.etikett = false;

        kind<QCheckBox>(&d, "CB1")->setChecked(false);
        QTest::mouseClick(kind<QPushButton>(&d, "ButtonSchliessen"), Qt::LeftButton);
        const Umschlageinstellungen gespeichert = Umschlageinstellungen::lesen(f.dm->programmschluessel());
        QCOMPARE(gespeichert.cb[0], false);
        QCOMPARE(gespeichert.cb[1], false);
        QVERIFY(!f.dm->Table_Format->isActive());
    }

    void gespeicherterDruckerFehlt()
    {
        Umschlageinstellungen::druckerSpeichern(f.dm->programmschluessel(), 1, QStringLiteral("Abgebauter Drucker"));
        TFormBriefumschlag d(*f.dm, {});
        QCOMPARE(kind<QComboBox>(&d, "ComboBoxDrucker")->currentText(), StandardDrucker());
    }

    void adressDialog()
    {
        f.dm->setAktuelleSeite(4);
        TFormTextFenster text(f.dm->programmschluessel());
        TFormAdressDruck d(*f.dm, 4, [&] { return &text; }, [&] { return text.isVisible(); });
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        bild(&d, "adressen-alles");
        auto *telefon = kind<QCheckBox>(&d, "CheckTelefon");
        auto *unter = kind<QCheckBox>(&d, "CheckUnter");
        auto *link = kind<QCheckBox>(&d, "CheckLink");
        auto *unterListe = kind<QListWidget>(&d, "Untertabelle");
        // At design on page 4: "Alles", phones disabled, sub-records enabled but unticked.
        QVERIFY(!telefon->isEnabled());
        QVERIFY(unter->isEnabled());
        QVERIFY(!unterListe->isVisibleTo(&d));
        QVERIFY(!link->isEnabled());
        unter->click();
        QVERIFY(unterListe->isVisibleTo(&d));
        QVERIFY(link->isEnabled());
        QVERIFY(kind<QListWidget>(&d, "Linktabelle")->isVisibleTo(&d));
        bild(&d, "adressen-unter");

        kind<QRadioButton>(&d, "RadioLayout3")->click();
        QVERIFY(telefon->isEnabled());
        QVERIFY(!kind<QListWidget>(&d, "Haupttabelle")->isVisibleTo(&d));
        kind<QRadioButton>(&d, "RadioAlle")->click();
        telefon->setChecked(false);
        d.ExportTextfenster();
        QVERIFY(text.isVisible());
        QCOMPARE(text.zeilen().mid(0, 4), (QStringList{"- 1 -", "Herr Karl Bode", "Hauptstr. 1", "09111 Chemnitz"}));
        QCOMPARE(d.status(), QStringLiteral("Status: Fertig"));
        QVERIFY(text.speicherordner().endsWith(QStringLiteral("/adr_Notizen/")));

        // The ticked fields are stored under the settings name.
        kind<QRadioButton>(&d, "RadioLayout1")->click();
        auto *haupt = kind<QListWidget>(&d, "Haupttabelle");
        for (int i = 0; i < haupt->count(); ++i)
            haupt->item(i)->setCheckState(haupt->item(i)->text() == "Name" ? Qt::Checked : Qt::Unchecked);
        d.EinstellungSpeichern();
        QCOMPARE(platform::SettingsStore::readString(f.dm->programmschluessel() + "\\Druck\\Seite-4", "1-Name"), "1");
        QCOMPARE(platform::SettingsStore::readString(f.dm->programmschluessel() + "\\Druck\\Seite-4", "1-Ort"), "0");
        QCOMPARE(d.auftrag().felder.haupt, QStringList{"Name"});
        f.dm->setAktuelleSeite(1);
    }

    void textfenster()
    {
        TFormTextFenster t(f.dm->programmschluessel());
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        auto *memo = t.findChild<QTextEdit *>("Memo");
        memo->setHtml(QStringLiteral("<b>Zeta</b><br>alpha<br>Äpfel"));
        t.Sortieren();
        QCOMPARE(t.zeilen(), (QStringList{"alpha", "Äpfel", "Zeta"}));
        bild(&t, "textfenster");
        // A ".txt" file gets the plain text, never markup.
        const QString datei = f.datei("notiz.txt");
        QVERIFY(t.Speichern(datei));
        QFile gelesen(datei);
        QVERIFY(gelesen.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(gelesen.readAll()), QStringLiteral("alpha\nÄpfel\nZeta"));
        QVERIFY(!t.geaendert());
        t.memoLaden(QStringLiteral("Notiz"));
        QVERIFY(!t.geaendert());
        QVERIFY(t.Oeffnen(datei));
        QCOMPARE(t.text(), QStringLiteral("alpha\nÄpfel\nZeta"));
        // "Speichern..." proposes the first free "Unbenannt" name in the given folder.
        t.setSpeicherordner(f.datei("neu"));
        t.DateiNeu();
        f.fragen.clear();
        f.fragen.queueText(std::nullopt);
        QVERIFY(!t.Speichern());
        QCOMPARE(f.fragen.asked().last().text, f.datei("neu") + "/Unbenannt1.txt");
    }
};

QTEST_MAIN(TestDruckdialoge)
#include "tst_druckdialoge.moc"
