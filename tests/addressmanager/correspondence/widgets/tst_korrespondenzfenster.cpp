// The correspondence commands driven through the main window.
#include "Dokumentvorlagen.h"
#include "Feldfunktionsknoepfe.h"
#include "Funktionsbereich.h"
#include "Korrespondenz.h"
#include "M_Auftrag.h"
#include "ModalHelfer.h"
#include "TFormAbsender.h"
#include "TFormAuftragsDaten.h"
#include "TFormMR.h"
#include "TFormNeuerAuftrag.h"
#include "TFrameDokumente.h"
#include "Vorlagenbau.h"

#include <DM1.h>
#include <DataSet.h>
#include <DatenbankPfade.h>
#include <M_Operation.h>
#include <MailClient.h>
#include <M_Ostral_Start.h>
#include <Process.h>
#include <SettingsStore.h>
#include <UserInteraction.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using platform::Button;

class TestKorrespondenzfenster : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void menueUndDokumentliste();
    void briefAusVorlagenmenue();
    void alteVorlageOhneLibreOffice();
    void dokumentmodi();
    void seriendruckAufSeite12();
    void auftragsordner();
    void emails();
    void absenderfenster();
    void ftpOhnePasswort();
    void linkfeldDoppelklick();

private:
    QString adresse(const QVariantMap &werte);
    void folgen();
    Korrespondenz &k() { return *m_fenster->korrespondenz(); }
    QAction *eintrag(QMenu *menue, const QString &text);

    std::unique_ptr<QTemporaryDir> m_tmp;
    platform::ScriptedInteraction m_ui;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TFormMR> m_fenster;
    QList<QUrl> m_geoeffnet;
    QList<platform::MailMessage> m_mails;
    QString m_anna;
};

void TestKorrespondenzfenster::initTestCase()
{
    OperationStart(QStringLiteral("MerulPro"), false); // the work files in the temporary folder
}

void TestKorrespondenzfenster::init()
{
    m_ui.clear();
    m_geoeffnet.clear();
    m_mails.clear();
    platform::setUserInteraction(&m_ui);
    platform::setUrlOpener([this](const QUrl &url) {
        m_geoeffnet << url;
        return true;
    });
    platform::setMailComposer([this](const platform::MailMessage &m) {
        m_mails << m;
        return true;
    });
    BenutzerWertSchreiben(QStringLiteral("TV"), QStringLiteral("ODT"));
    m_tmp = std::make_unique<QTemporaryDir>();
    m_dm = std::make_unique<TDM>();
    QVERIFY(m_dm->Neu(m_tmp->path() + u'/', QStringLiteral("adr")));
    m_fenster = std::make_unique<TFormMR>(*m_dm);
    m_fenster->resize(1200, 800);
    m_fenster->show();
    m_fenster->seiteAnzeigen(1);
    m_anna = adresse({{"Anrede", "Frau"}, {"Titel", "Dr."}, {"VorName", "Anna"}, {"Name", "Müller"},
                      {"Strasse", "Hauptstr. 1"}, {"PLZ", "50667"}, {"Ort", "Köln"}, {"Email", "anna@example.de"}});
    engine::DataSet &a = *m_dm->Table_Absender;
    a.edit();
    a.setString(QStringLiteral("AB_Text_Brief"), QStringLiteral("Velbrin GmbH\r\nRing 1\r\n50667 Köln"));
    a.setString(QStringLiteral("AB_Kennung"), QStringLiteral("Velbrin"));
    QVERIFY(m_dm->Posten(a));
    m_ui.clear();
}

void TestKorrespondenzfenster::cleanup()
{
    m_fenster.reset();
    m_dm.reset();
    m_tmp.reset();
    platform::setUserInteraction(nullptr);
    platform::setUrlOpener({});
    platform::setMailComposer({});
}

QString TestKorrespondenzfenster::adresse(const QVariantMap &werte)
{
    engine::DataSet &h = *m_dm->Table1;
    h.append();
    for (auto it = werte.cbegin(); it != werte.cend(); ++it)
        h.setString(it.key(), it.value().toString());
    const QString id = h.asString(QStringLiteral("ID_0"));
    m_dm->Posten(h);
    folgen();
    return id;
}

void TestKorrespondenzfenster::folgen()
{
    if (m_dm->scrollPausiert())
        m_dm->ScrollEnde();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The caption as the menu shows it: without the keyboard mnemonic.
static QString sichtbar(const QAction *a)
{
    return QString(a->text()).replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

QAction *TestKorrespondenzfenster::eintrag(QMenu *menue, const QString &text)
{
    for (QAction *a : menue->actions()) {
        if (sichtbar(a) == text)
            return a;
    }
    return nullptr;
}

void TestKorrespondenzfenster::menueUndDokumentliste()
{
    QMenu *menue = m_fenster->findChild<QMenu *>(QStringLiteral("MenuKorrespondenz"));
    QVERIFY(menue);
    QVERIFY(m_fenster->menuBar()->actions().contains(menue->menuAction()));
    for (const char *text : {"Seriendruck der Liste", "Seriendokument für Adresse", "Email 1 an alle", "Email 2 an alle",
                             "LinkT. Email senden", "Vorlagen-Ordner öffnen", "Absender wechseln"})
        QVERIFY2(eintrag(menue, QString::fromUtf8(text)), text);

    TFrameDokumente *liste = m_fenster->seitenWidget(12)->findChild<TFrameDokumente *>();
    QVERIFY(liste);
    m_fenster->seiteAnzeigen(12);
    folgen();
    QVERIFY(liste->isVisible());
    QCOMPARE(liste->aktuellerOrdner(), AktuelleDatenbank().dokumenteOrdner + QStringLiteral("Müller Anna/"));
    QCOMPARE(liste->findChild<QLabel *>(QStringLiteral("LabelScannOrdner"))->text(), liste->aktuellerOrdner());
    QCOMPARE(liste->auftragsKnopf()->text(), QStringLiteral("Auftrag Neu"));

    // Without a file manager the templates folder command says so instead of doing nothing.
    platform::setUrlOpener([](const QUrl &) { return false; });
    k().VorlagenordnerOeffnen();
    QCOMPARE(m_ui.messageTexts().size(), 1);
    QVERIFY2(m_ui.messageTexts().first().contains(QStringLiteral("konnte nicht geöffnet werden")),
             qPrintable(m_ui.messageTexts().first()));
}

void TestKorrespondenzfenster::briefAusVorlagenmenue()
{
    m_fenster->seiteAnzeigen(12);
    folgen();
    QMenu menue;
    k().VorlagenMenueFuellen(&menue);
    QAction *firma = eintrag(&menue, QStringLiteral("_Standardbrief_Firma"));
    QVERIFY(firma);
    QVERIFY(firma->isEnabled());
    const QString ziel = k().dokumentordner() + QStringLiteral("Angebot.odt");
    m_ui.queueText(ziel);
    firma->trigger();
    QVERIFY(QFileInfo::exists(ziel));
    QCOMPARE(m_ui.asked().first().text, k().dokumentordner() + QStringLiteral("_Standardbrief_Firma_1.odt"));
    // Saved in the person folder, listed, and opened with the desktop's program.
    const QStringList inhalt = OdtAbsaetze(ziel, QStringLiteral("content.xml"));
    QVERIFY2(inhalt.contains(QStringLiteral("Anna Müller")), qPrintable(inhalt.join(u'|')));
    QVERIFY(inhalt.contains(QStringLiteral("Sehr geehrte Frau Dr. Müller,")));
    QCOMPARE(m_geoeffnet, QList<QUrl>{QUrl::fromLocalFile(ziel)});
    QTreeWidget *liste = k().dokumente()->liste();
    QCOMPARE(liste->topLevelItemCount(), 1);
    QCOMPARE(liste->topLevelItem(0)->text(0), QStringLiteral("Angebot.odt"));

    // The selected document as an e-mail attachment to the address.
    QVERIFY(!k().EmailMitAnhang(QStringLiteral("Email"))); // nothing selected yet
    liste->topLevelItem(0)->setSelected(true);
    QVERIFY(k().EmailMitAnhang(QStringLiteral("Email")));
    QCOMPARE(m_mails.size(), 1);
    QCOMPARE(m_mails.first().to, QStringList{QStringLiteral("anna@example.de")});
    QCOMPARE(m_mails.first().attachments, QStringList{ziel});
    QVERIFY(m_mails.first().body.contains(QStringLiteral("\nAngebot.odt\n")));
    // A mail program that does not start is reported.
    platform::setMailComposer([](const platform::MailMessage &) { return false; });
    m_ui.clear();
    QVERIFY(!k().EmailMitAnhang(QStringLiteral("Email")));
    QCOMPARE(m_ui.messageTexts(), QStringList{QStringLiteral("Das E-Mail-Programm konnte nicht gestartet werden !")});
}

void TestKorrespondenzfenster::alteVorlageOhneLibreOffice()
{
    BenutzerWertSchreiben(QStringLiteral("TV"), QStringLiteral("DOC"));
    const QByteArray pfad = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(m_tmp->filePath(QStringLiteral("leer"))));
    QMenu menue;
    k().VorlagenMenueFuellen(&menue);
    qputenv("PATH", pfad);
    QAction *firma = eintrag(&menue, QStringLiteral("_Standardbrief_Firma  (braucht LibreOffice)"));
    QVERIFY(firma);
    QVERIFY(!firma->isEnabled());
    QVERIFY(firma->toolTip().contains(QStringLiteral("LibreOffice ist nicht installiert")));
}

void TestKorrespondenzfenster::dokumentmodi()
{
    QAction *standard = m_fenster->findChild<QAction *>(QStringLiteral("ActionStandardDokument"));
    QAction *email = m_fenster->findChild<QAction *>(QStringLiteral("EMAIL0"));
    QVERIFY(standard && email);
    QCOMPARE(sichtbar(standard), QStringLiteral("Dokument - persönlich"));
    m_fenster->findChild<QAction *>(QStringLiteral("DOK1"))->trigger();
    QCOMPARE(k().modus(), Dokumentmodus::Unpersoenlich);
    QCOMPARE(sichtbar(standard), QStringLiteral("Dokument - unpersönlich"));
    QCOMPARE(standard->toolTip(), QStringLiteral("(Standard)-Dokument - unpersönlich an aktuellen Addressinhaber"));
    QCOMPARE(sichtbar(email), QStringLiteral("Email - unpersönlich"));
    QCOMPARE(k().adressat().dokumentanrede, QStringLiteral("Sehr geehrte Damen und Herren"));
    m_fenster->findChild<QAction *>(QStringLiteral("DOK3"))->trigger();
    QCOMPARE(sichtbar(standard), QStringLiteral("Dokument - persönlich z.Hd."));
    QVERIFY(m_fenster->findChild<QAction *>(QStringLiteral("DOK3"))->isChecked());
    QVERIFY(!m_fenster->findChild<QAction *>(QStringLiteral("DOK1"))->isChecked());

    // The function bar's letter switches are the same setting, in both directions.
    auto *unpersoenlich = m_fenster->findChild<QCheckBox *>(QStringLiteral("CheckBoxUnpersoenlich"));
    auto *zuHaenden = m_fenster->findChild<QCheckBox *>(QStringLiteral("CheckBoxZuHaenden"));
    QVERIFY(unpersoenlich && zuHaenden);
    QVERIFY(zuHaenden->isChecked() && !unpersoenlich->isChecked());
    unpersoenlich->click();
    QCOMPARE(k().modus(), Dokumentmodus::Unpersoenlich);
    QVERIFY(!zuHaenden->isChecked());
    QCOMPARE(sichtbar(standard), QStringLiteral("Dokument - unpersönlich"));
    QCOMPARE(m_fenster->funktionen()->adressat().briefanrede, QStringLiteral("Sehr geehrte Damen und Herren"));
    unpersoenlich->click();
    QCOMPARE(k().modus(), Dokumentmodus::Persoenlich);
    QCOMPARE(k().adressat().dokumentanrede, QStringLiteral("Sehr geehrte Frau Dr. Müller"));
    QCOMPARE(m_fenster->funktionen()->adressat().briefanrede, k().adressat().dokumentanrede);
}

void TestKorrespondenzfenster::seriendruckAufSeite12()
{
    adresse({{"Anrede", "Herr"}, {"VorName", "Karl"}, {"Name", "Bode"}, {"Ort", "Bonn"}});
    k().Seriendruck(false);
    QCOMPARE(m_ui.messageTexts(),
             QStringList{QStringLiteral("Bitte führen Sie den Serienbrief-Befehl auf der Seite \"Dokumente\" erneut aus!")});
    folgen();
    QCOMPARE(m_fenster->aktuelleSeite(), 12);

    k().Seriendruck(false);
    const QString ordner = PfadNormieren(AktuelleDatenbank().seriendruckOrdner, true);
    QFile csv(ordner + QStringLiteral("seriendruck.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(zeilen.size(), 3); // header and the two addresses of the list
    QVERIFY(zeilen.join(u'\n').contains(QStringLiteral(";Frau;Dr.;Anna;Müller;")));
    QVERIFY(QFileInfo::exists(ordner + QStringLiteral("seriendruck.odb")));
    QCOMPARE(k().dokumente()->aktuellerOrdner(), ordner);

    m_dm->Table_Liste->first(); // one address only: the list's current one
    k().Seriendruck(true);
    csv.close(); // the file was replaced
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(csv.readAll()).count(QStringLiteral("\r\n")), 2);
}

void TestKorrespondenzfenster::auftragsordner()
{
    const QString bode = adresse({{"Anrede", "Herr"}, {"VorName", "Karl"}, {"Name", "Bode"}});
    m_fenster->AdresseAufsuchen(m_anna);
    folgen();
    // Karl Bode is Anna Müller's contact person (page 6, letter "K").
    m_dm->setAktuelleSeite(6);
    engine::DataSet &u = *m_dm->TableU;
    u.append();
    u.setString(QStringLiteral("ID_A"), bode);
    u.setString(QStringLiteral("Bezeichnung"), QStringLiteral("Kontakt"));
    QVERIFY(m_dm->Posten(u));
    m_fenster->seiteAnzeigen(12);
    folgen();

    // The number button fills the box from the business-number program.
    QVERIFY(ProgrammRegistrieren(QStringLiteral("Diderivovivuve"), QStringLiteral(NUMMERNATTRAPPE)));
    wennModalSichtbar([](QWidget *dialog) {
        QVERIFY(qobject_cast<TFormNeuerAuftrag *>(dialog));
        auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("EditAuftrag"));
        dialog->findChild<QToolButton *>(QStringLiteral("SpeedButtonNummer"))->click();
        QCOMPARE(box->text(), QStringLiteral("A-2027-017"));
        box->setText(QStringLiteral("A-17"));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    // The first use of the templates: the shipped text-field template makes it an order folder.
    QDir(VorlagenOrdner()).removeRecursively();
    k().dokumente()->auftragsKnopf()->click();
    platform::SettingsStore::deleteKey(QStringLiteral("Software\\Velbrin\\Diderivovivuve"));
    const QString auftrag = AktuelleDatenbank().dokumenteOrdner + QStringLiteral("Müller Anna/A-17/");
    QCOMPARE(k().dokumentordner(), auftrag);
    QCOMPARE(k().dokumente()->auftragsKnopf()->text(), QStringLiteral("Auftrags-Daten"));
    QCOMPARE(k().dokumente()->titel()->text(), QStringLiteral("Auftrag: A-17"));

    bool geprueft = false;
    wennModalSichtbar([&](QWidget *dialog) {
        auto *daten = qobject_cast<TFormAuftragsDaten *>(dialog);
        QVERIFY(daten);
        QTableWidget *liste = daten->liste();
        QCOMPARE(liste->item(0, 0)->text(), QStringLiteral("AuftragNr"));
        QVERIFY(!(liste->item(0, 1)->flags() & Qt::ItemIsEditable));
        daten->nummer()->setText(QStringLiteral("A-18"));
        QCOMPARE(liste->item(0, 1)->text(), QStringLiteral("A-18"));
        QComboBox *anrede = nullptr;
        for (int i = 0; i < liste->rowCount(); ++i) {
            if (liste->item(i, 0)->text() == QLatin1String("Brief_Anrede"))
                anrede = qobject_cast<QComboBox *>(liste->cellWidget(i, 1));
        }
        QVERIFY(anrede);
        QCOMPARE(anrede->findText(QStringLiteral("Sehr geehrter Herr Bode")), 0);
        anrede->setCurrentIndex(0);
        QVERIFY(daten->speichern());
        daten->reject();
        geprueft = true;
    });
    k().dokumente()->auftragsKnopf()->click();
    QVERIFY(geprueft);
    QCOMPARE(k().dokumente()->titel()->text(), QStringLiteral("Auftrag: A-18"));
    QCOMPARE(AuftragswerteLesen(Auftragsdatei(auftrag)).value(2).second, QStringLiteral("Sehr geehrter Herr Bode"));
}

void TestKorrespondenzfenster::emails()
{
    QVERIFY(k().StandardEmail());
    QCOMPARE(m_mails.size(), 1);
    QCOMPARE(m_mails.first().to, QStringList{QStringLiteral("anna@example.de")});
    QCOMPARE(m_mails.first().subject, QStringLiteral("Velbrin"));
    QVERIFY(m_mails.first().body.startsWith(QStringLiteral("Sehr geehrte Frau Dr. Müller, ")));
    // The function bar's e-mail button and the button beside the field start the same message.
    m_fenster->findChild<QToolButton *>(QStringLiteral("EMAIL0"))->click();
    QToolButton *feldknopf = m_fenster->funktionen()->feldknoepfe()->knopf(121, 1);
    QVERIFY(feldknopf);
    feldknopf->click();
    QCOMPARE(m_mails.size(), 3);
    for (const platform::MailMessage &m : std::as_const(m_mails)) {
        QCOMPARE(m.to, m_mails.first().to);
        QCOMPARE(m.subject, m_mails.first().subject);
        QCOMPARE(m.body, m_mails.first().body);
    }
    QVERIFY(m_geoeffnet.isEmpty()); // never a bare mailto address

    // The sub-record's own address through its menu entry.
    m_fenster->seiteAnzeigen(4);
    folgen();
    engine::DataSet &u = *m_dm->TableU;
    u.append();
    u.setString(QStringLiteral("Bezeichnung"), QStringLiteral("Büro"));
    u.setString(QStringLiteral("Email"), QStringLiteral("buero@example.de"));
    QVERIFY(m_dm->Posten(u));
    folgen();
    m_mails.clear();
    QAction *unter = eintrag(m_fenster->findChild<QMenu *>(QStringLiteral("MenuKorrespondenz")),
                             QStringLiteral("UnterT. Email senden"));
    QVERIFY(unter);
    unter->trigger();
    QCOMPARE(m_mails.size(), 1);
    QCOMPARE(m_mails.first().to, QStringList{QStringLiteral("buero@example.de")});
    m_fenster->seiteAnzeigen(1);
    folgen();

    adresse({{"Name", "Ohne Adresse"}});
    adresse({{"Name", "Bode"}, {"Email", "karl@example.de"}});
    m_mails.clear();
    m_ui.queueText(QStringLiteral("1"));
    QCOMPARE(k().SerienEmail(QStringLiteral("Email")), 0); // a batch of one is refused
    QVERIFY(m_mails.isEmpty());
    m_ui.queueText(QStringLiteral("2"));
    QCOMPARE(k().SerienEmail(QStringLiteral("Email")), 2);
    QCOMPARE(BenutzerWertLesen(QStringLiteral("SerienEmailanzahl")), QStringLiteral("2"));
    QCOMPARE(m_mails.size(), 2);
    for (const platform::MailMessage &m : m_mails)
        QVERIFY(m.to.isEmpty());
    QStringList alle = m_mails.at(0).bcc + m_mails.at(1).bcc;
    alle.sort();
    QCOMPARE(alle, (QStringList{"anna@example.de", "karl@example.de"}));
}

void TestKorrespondenzfenster::absenderfenster()
{
    engine::DataSet &a = *m_dm->Table_Absender;
    a.append();
    a.setString(QStringLiteral("AB_Kennung"), QStringLiteral("Privat"));
    a.setString(QStringLiteral("AB_Text_Brief"), QStringLiteral("Anna Privat\r\nWeg 2"));
    QVERIFY(m_dm->Posten(a));
    a.first();
    TFormAbsender *fenster = k().absenderFenster();
    fenster->umschalten();
    QVERIFY(fenster->isVisible());
    QCOMPARE(fenster->text()->text(), QStringLiteral("Velbrin GmbH\nRing 1\n50667 Köln"));
    QVERIFY(fenster->width() >= 240 && fenster->height() >= 110);
    const QList<QPushButton *> knoepfe = fenster->findChildren<QPushButton *>();
    QPushButton *vor = nullptr;
    for (QPushButton *b : knoepfe) {
        if (b->text() == QLatin1String("Absender &vor"))
            vor = b;
    }
    QVERIFY(vor);
    vor->click();
    QCOMPARE(fenster->text()->text(), QStringLiteral("Anna Privat\nWeg 2"));
    QTest::mouseDClick(fenster->text(), Qt::LeftButton);
    QVERIFY(!fenster->isVisible());
    // The sender text of the right-hand panel opens it too.
    auto *panel = m_fenster->findChild<QPlainTextEdit *>(QStringLiteral("S_AB_Text_Brief_Info"));
    QVERIFY(panel);
    QTest::mouseDClick(panel->viewport(), Qt::LeftButton);
    QVERIFY(fenster->isVisible());
}

void TestKorrespondenzfenster::ftpOhnePasswort()
{
    m_fenster->seiteAnzeigen(4);
    folgen();
    engine::DataSet &u = *m_dm->TableU;
    u.append();
    u.setString(QStringLiteral("Bezeichnung"), QStringLiteral("Server"));
    u.setString(QStringLiteral("FTP_Server"), QStringLiteral("ftp.example.de"));
    u.setString(QStringLiteral("FTP_Benutzer"), QStringLiteral("anna"));
    u.setString(QStringLiteral("FTP_Passwort"), QStringLiteral("g3heim!"));
    QVERIFY(m_dm->Posten(u)); // stored scrambled
    folgen();
    m_ui.queueButton(Button::Yes);
    k().FtpOeffnen();
    QCOMPARE(m_geoeffnet.size(), 1);
    QCOMPARE(m_geoeffnet.first().toString(), QStringLiteral("ftp://anna@ftp.example.de"));
    QCOMPARE(m_ui.messageTexts().size(), 1);
    QVERIFY(m_ui.messageTexts().first().contains(QStringLiteral("Zwischenablage")));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("g3heim!"));
}

void TestKorrespondenzfenster::linkfeldDoppelklick()
{
    QLineEdit *internet = m_fenster->seitenWidget(1)->findChild<QLineEdit *>(QStringLiteral("H_Internet"));
    QVERIFY(internet);
    QTest::mouseDClick(internet, Qt::LeftButton);
    QVERIFY(m_dm->Table1->isEditing());
    QCOMPARE(m_dm->Table1->asString(QStringLiteral("Internet")), QStringLiteral("http://www."));
    QCOMPARE(internet->text(), QStringLiteral("http://www."));
    // A filled field keeps its text.
    internet->setText(QStringLiteral("www.example.de"));
    m_dm->Table1->setString(QStringLiteral("Internet"), QStringLiteral("www.example.de"));
    QTest::mouseDClick(internet, Qt::LeftButton);
    QCOMPARE(m_dm->Table1->asString(QStringLiteral("Internet")), QStringLiteral("www.example.de"));
    QVERIFY(m_dm->Posten(*m_dm->Table1));

    m_fenster->seiteAnzeigen(4);
    folgen();
    engine::DataSet &u = *m_dm->TableU;
    u.append();
    u.setString(QStringLiteral("Bezeichnung"), QStringLiteral("Server"));
    QVERIFY(m_dm->Posten(u));
    folgen();
    QLineEdit *ftp = m_fenster->seitenWidget(4)->findChild<QLineEdit *>(QStringLiteral("U_FTP_Server"));
    QVERIFY(ftp);
    QTest::mouseDClick(ftp, Qt::LeftButton);
    QCOMPARE(u.asString(QStringLiteral("FTP_Server")), QStringLiteral("ftp://www."));
}

QTEST_MAIN(TestKorrespondenzfenster)
#include "tst_korrespondenzfenster.moc"
