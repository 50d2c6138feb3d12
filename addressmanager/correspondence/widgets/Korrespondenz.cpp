#include "Korrespondenz.h"

#include "Oeffnen.h"
#include "Briefe.h"
#include "DM1.h"
#include "DataSet.h"
#include "DatenbankPfade.h"
#include "Dokumentvorlagen.h"
#include "Emailbefehle.h"
#include "Kontaktanreden.h"
#include "M_Auftrag.h"
#include "M_Briefe.h"
#include "M_EingabeCheck.h"
#include "M_Operation.h"
#include "OfficeConversion.h"
#include "Personenordner.h"
#include "Process.h"
#include "SatzKopie.h"
#include "SendTo.h"
#include "Seriendruck.h"
#include "TFormAbsender.h"
#include "TFormAuftragsDaten.h"
#include "TFormNeuerAuftrag.h"
#include "TFrameDokumente.h"
#include "UserInteraction.h"
#include "Weblinks.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using platform::Button;
using platform::MessageKind;

namespace {

QString kurz(const QString &hinweis)
{
    return hinweis.section(u'|', 0, 0);
}

QString lang(const QString &hinweis)
{
    return hinweis.section(u'|', 1);
}

} // namespace

Korrespondenz::Korrespondenz(TDM &dm, QWidget *fenster)
    : QObject(fenster)
    , m_dm(dm)
    , m_fenster(fenster)
{
    menueAufbauen();
    leisteAufbauen();
    modusAnzeigen();
    auto planen = [this](engine::DataSet &, engine::DataSet::Change aenderung) {
        if (aenderung != engine::DataSet::Change::CurrentMoved && aenderung != engine::DataSet::Change::Reset
            && aenderung != engine::DataSet::Change::Opened)
            return;
        if (m_zuweisungGeplant)
            return;
        m_zuweisungGeplant = true;
        QTimer::singleShot(0, this, [this] {
            m_zuweisungGeplant = false;
            ordnerZuweisen();
        });
    };
    m_hauptBeobachter = m_dm.Table1->addListener(planen);
    m_unterBeobachter = m_dm.TableU->addListener(planen);
}

Korrespondenz::~Korrespondenz()
{
    m_dm.Table1->removeListener(m_hauptBeobachter);
    m_dm.TableU->removeListener(m_unterBeobachter);
}

bool Korrespondenz::linkseite() const
{
    const int s = seite ? seite() : 1;
    return s >= 3 && s <= 8;
}

QString Korrespondenz::vorlagenordner() const
{
    // The shipped templates (with the order folders' text-field template) arrive with the
    // first use of an extension.
    VorlagenBereitstellen(VorlagenOrdner(), Textvorlagenendung());
    return VorlagenOrdner();
}

AdressatSchalter Korrespondenz::adressatSchalter() const
{
    AdressatSchalter s;
    if (schalter)
        s = schalter();
    else
        s.seite = seite ? seite() : 1;
    ModusEinstellen(s, m_modus);
    return s;
}

Adressatdaten Korrespondenz::adressat() const
{
    return AdressatAusDatensatz(m_dm, adressatSchalter());
}

// --- menus and tool bar ----------------------------------------------------------------------

void Korrespondenz::menueAufbauen()
{
    m_menue = new QMenu(QStringLiteral("&Korrespondenz"), m_fenster);
    m_menue->setObjectName(QStringLiteral("MenuKorrespondenz"));
    m_menue->setToolTipsVisible(true);
    QMenu *vorlagen = m_menue->addMenu(QStringLiteral("&Neu von Vorlage"));
    vorlagen->setObjectName(QStringLiteral("NeuvonVorlage"));
    connect(vorlagen, &QMenu::aboutToShow, this, [this, vorlagen] { VorlagenMenueFuellen(vorlagen); });
    m_standardDokument = m_menue->addAction(QString(), this, [this] { Standarddokument(); });
    m_standardDokument->setObjectName(QStringLiteral("ActionStandardDokument"));
    m_menue->addAction(QStringLiteral("&Vorlagen-Ordner öffnen"), this, [this] { VorlagenordnerOeffnen(); });
    m_menue->addAction(QStringLiteral("&Absender wechseln"), this, [this] { absenderFenster()->umschalten(); });
    m_menue->addSeparator();

    m_modi = new QActionGroup(this);
    const std::array<Dokumentmodus, 3> modi = {Dokumentmodus::Unpersoenlich, Dokumentmodus::Persoenlich,
                                               Dokumentmodus::PersoenlichZuHaenden};
    for (int i = 0; i < 3; ++i) {
        static const std::array<QString, 3> mnemonisch = {QStringLiteral("&Unpersönl."), QStringLiteral("&Persönl."),
                                                         QStringLiteral("Persönl. &z.Hd.")};
        QAction *a = m_menue->addAction(mnemonisch[i]);
        a->setIconText(Modustexte(modi[i]).beschriftung);
        a->setObjectName(QStringLiteral("DOK%1").arg(i + 1));
        a->setCheckable(true);
        m_modi->addAction(a);
        const Dokumentmodus modus = modi[i];
        connect(a, &QAction::triggered, this, [this, modus] { setModus(modus); });
        m_modusAktion[i] = a;
    }
    m_menue->addSeparator();
    m_menue->addAction(QStringLiteral("&Seriendruck der Liste"), this, [this] { Seriendruck(false); });
    m_menue->addAction(QStringLiteral("Seriendo&kument für Adresse"), this, [this] { Seriendruck(true); });
    m_menue->addAction(QStringLiteral("Auf&trag..."), this, [this] { Auftrag(); });
    m_menue->addSeparator();
    m_standardEmail = m_menue->addAction(QString(), this, [this] { StandardEmail(); });
    m_standardEmail->setObjectName(QStringLiteral("EMAIL0"));
    m_menue->addAction(QStringLiteral("&HauptT. Email senden"), this, [this] { EmailAn(QStringLiteral("Email"), *m_dm.Table1); });
    m_menue->addAction(QStringLiteral("&LinkT. Email senden"), this, [this] { EmailAn(QStringLiteral("Email"), *m_dm.TableA); });
    m_menue->addAction(QStringLiteral("&UnterT. Email senden"), this, [this] { EmailAn(QStringLiteral("Email"), *m_dm.TableU); });
    m_menue->addAction(QStringLiteral("Email &1 an alle"), this, [this] { SerienEmail(QStringLiteral("Email")); });
    m_menue->addAction(QStringLiteral("Email &2 an alle"), this, [this] { SerienEmail(QStringLiteral("Email2")); });
    m_menue->addSeparator();
    m_menue->addAction(QStringLiteral("&Internet aufrufen"), this, [this] { InternetOeffnen(QStringLiteral("Internet")); });
    m_menue->addAction(QStringLiteral("Acc&ount aufrufen"), this,
                       [this] { InternetOeffnen(QStringLiteral("Account_Server")); });
    m_menue->addAction(QStringLiteral("&My_Link aufrufen"), this, [this] { InternetOeffnen(QStringLiteral("My_Link")); });
    m_menue->addAction(QStringLiteral("&FTP aufrufen"), this, [this] { FtpOeffnen(); });
}

void Korrespondenz::leisteAufbauen()
{
    m_leiste = new QToolBar(QStringLiteral("Korrespondenz"), m_fenster);
    m_leiste->setObjectName(QStringLiteral("ToolBarKorrespondenz"));
    m_leiste->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *vorlage = new QToolButton(m_leiste);
    vorlage->setObjectName(QStringLiteral("ToolButtonVorlagen"));
    vorlage->setText(QStringLiteral("Vorlage"));
    vorlage->setToolTip(QStringLiteral("Neues Dokument von einer Vorlage"));
    vorlage->setPopupMode(QToolButton::InstantPopup);
    auto *popup = new QMenu(vorlage);
    popup->setToolTipsVisible(true);
    connect(popup, &QMenu::aboutToShow, this, [this, popup] { VorlagenMenueFuellen(popup); });
    vorlage->setMenu(popup);
    m_leiste->addWidget(vorlage);
    m_leiste->addAction(m_standardDokument);
    m_leiste->addSeparator();
    for (QAction *a : m_modusAktion)
        m_leiste->addAction(a);
    m_leiste->addSeparator();
    m_leiste->addAction(m_standardEmail);
}

void Korrespondenz::setModus(Dokumentmodus modus)
{
    const bool geaendert = modus != m_modus;
    m_modus = modus;
    modusAnzeigen();
    if (geaendert)
        emit modusGeaendert(modus);
}

void Korrespondenz::modusAnzeigen()
{
    const Dokumentmodustexte t = Modustexte(m_modus);
    m_modusAktion[int(m_modus)]->setChecked(true);
    m_standardDokument->setText(u'&' + kurz(t.dokumentHinweis));
    m_standardDokument->setIconText(kurz(t.dokumentHinweis));
    m_standardDokument->setToolTip(lang(t.dokumentHinweis));
    m_standardDokument->setStatusTip(lang(t.dokumentHinweis));
    m_standardEmail->setText(u'&' + kurz(t.emailHinweis));
    m_standardEmail->setIconText(kurz(t.emailHinweis));
    m_standardEmail->setToolTip(lang(t.emailHinweis));
    m_standardEmail->setStatusTip(lang(t.emailHinweis));
}

void Korrespondenz::VorlagenMenueFuellen(QMenu *menue)
{
    menue->clear();
    if (!m_dm.AlleOpen()) {
        menue->addAction(QStringLiteral("(keine Datenbank geöffnet)"))->setEnabled(false);
        return;
    }
    const QString tv = Textvorlagenendung();
    const bool ohneOffice = platform::officeProgram().isEmpty();
    auto eintrag = [&](QMenu *ziel, const Vorlage &v) {
        QAction *a = ziel->addAction(QString(v.name).replace(u'&', QStringLiteral("&&")), this,
                                     [this, datei = v.datei] { DokumentAusVorlage(datei); });
        if (v.altesFormat && ohneOffice) {
            // Said in the menu: such a template needs LibreOffice before it can be filled.
            a->setText(QString(v.name).replace(u'&', QStringLiteral("&&")) + QStringLiteral("  (braucht LibreOffice)"));
            a->setToolTip(QStringLiteral("Die Vorlage im älteren Format wird vor dem Füllen mit LibreOffice "
                                         "umgewandelt; LibreOffice ist nicht installiert."));
            a->setEnabled(false);
        }
    };
    const QList<Vorlage> vorlagen = VorlagenListe(VorlagenQuellordner(vorlagenordner(), tv, dokumentordner()), tv);
    for (const Vorlage &v : vorlagen)
        eintrag(menue, v);
    if (vorlagen.isEmpty())
        menue->addAction(QStringLiteral("(keine Vorlagen mit der Endung .%1)").arg(tv.toLower()))->setEnabled(false);
    QMenu *weitere = menue->addMenu(QStringLiteral("Weitere"));
    for (const Vorlage &v : VorlagenListe(WeitereVorlagenOrdner(vorlagenordner(), tv), tv))
        eintrag(weitere, v);
    weitere->setEnabled(!weitere->isEmpty());
    menue->addSeparator();
    menue->addAction(QStringLiteral("Vorlagen-Ordner öffnen"), this, [this] { VorlagenordnerOeffnen(); });
}

// --- document folder and list ----------------------------------------------------------------

TFrameDokumente *Korrespondenz::dokumenteEinbauen(QWidget *seite12)
{
    m_dokumente = new TFrameDokumente(seite12);
    connect(m_dokumente, &TFrameDokumente::auftragGeklickt, this, &Korrespondenz::Auftrag);
    connect(m_dokumente, &TFrameDokumente::personenordnerGewuenscht, this, [this] {
        m_ordner.clear();
        ordnerZuweisen();
        OrdnerSicherstellen(dokumentordner());
        m_dokumente->DocumenteScannen(dokumentordner());
    });
    connect(m_dokumente, &TFrameDokumente::menueOeffnet, this, &Korrespondenz::dokumentMenue);
    return m_dokumente;
}

void Korrespondenz::dokumentMenue(QMenu *menue)
{
    QMenu *vorlagen = menue->addMenu(QStringLiteral("Neu von Vorlage"));
    VorlagenMenueFuellen(vorlagen);
    const QStringList dateien = m_dokumente ? m_dokumente->markierteDateien() : QStringList();
    QMenu *senden = menue->addMenu(QStringLiteral("Senden an"));
    for (const platform::SendToEntry &e : platform::sendToEntries(SpezialOrdner(QStringLiteral("ST1"), 0))) {
        QAction *a = senden->addAction(e.name, this, [this, datei = e.file] { SendenAn(datei); });
        a->setEnabled(!dateien.isEmpty());
    }
    senden->addSeparator();
    senden->addAction(QStringLiteral("Senden-an-Ordner öffnen"), this, [] {
        const QString ordner = SpezialOrdner(QStringLiteral("ST1"), 0);
        OrdnerSicherstellen(ordner);
        OeffnenOderMelden(ordner);
    });
    QMenu *anhang = menue->addMenu(QStringLiteral("Als E-Mail-Anhang senden"));
    const Satzwerte satz = adressat().satz;
    for (const QString &feld : {QStringLiteral("Email"), QStringLiteral("Email2")}) {
        const QString adresse = satz.feld(feld);
        if (feld == QLatin1String("Email2") && adresse.isEmpty())
            continue;
        QAction *a = anhang->addAction(QStringLiteral("E-Mail an: ") + adresse, this, [this, feld] { EmailMitAnhang(feld); });
        a->setEnabled(!adresse.isEmpty() && !dateien.isEmpty());
    }
}

QString Korrespondenz::dokumentordner() const
{
    if (m_dokumente && !m_dokumente->aktuellerOrdner().isEmpty())
        return m_dokumente->aktuellerOrdner();
    return m_ordner;
}

void Korrespondenz::ordnerZuweisen()
{
    if (!m_dm.AlleOpen())
        return;
    const int s = seite ? seite() : 1;
    m_ordner = DokumentordnerVon(m_dm, s, HoleTabellenzuweisung(m_dm, adressatSchalter()).adresse == Adressquelle::Link)
                   .dokumentordner;
    if (!m_dokumente)
        return;
    m_dokumente->setSeitentitel(Seitentitel(m_dm, 12));
    m_dokumente->DocumenteScannen(m_ordner, s == 12);
}

// --- letters ---------------------------------------------------------------------------------

QString Korrespondenz::DokumentAusVorlage(const QString &vorlage)
{
    Briefumgebung u;
    u.seite = seite ? seite() : 1;
    u.dokumentordner = dokumentordner();
    u.modus = m_modus;
    const QString datei = BriefSchreiben(m_dm, vorlage, adressat(), u);
    if (datei.isEmpty())
        return {};
    if (m_absender)
        m_absender->hide();
    if (m_dokumente)
        m_dokumente->DocumenteScannen(QFileInfo(datei).absolutePath());
    OeffnenOderMelden(datei);
    return datei;
}

QString Korrespondenz::Standarddokument()
{
    const QString tv = Textvorlagenendung();
    return DokumentAusVorlage(Standardbrief(m_dm, vorlagenordner(), tv, dokumentordner()));
}

void Korrespondenz::VorlagenordnerOeffnen()
{
    const QString tv = Textvorlagenendung();
    const QString ordner = VorlagenQuellordner(vorlagenordner(), tv, dokumentordner());
    OrdnerSicherstellen(ordner);
    OeffnenOderMelden(ordner);
}

TFormAbsender *Korrespondenz::absenderFenster()
{
    if (!m_absender)
        m_absender = new TFormAbsender(m_dm, m_fenster);
    return m_absender;
}

void Korrespondenz::Seriendruck(bool einzeln)
{
    if (seite && seite() != 12) {
        platform::meldung(QStringLiteral("Bitte führen Sie den Serienbrief-Befehl auf der Seite \"Dokumente\" erneut aus!"));
        if (seiteZeigen)
            seiteZeigen(12);
        return;
    }
    const QString ordner = PfadNormieren(AktuelleDatenbank().seriendruckOrdner, true);
    SeriendruckDerListe(m_dm, ordner, einzeln, ExportTabelle());
    if (m_dokumente)
        m_dokumente->DocumenteScannen(ordner);
}

void Korrespondenz::Auftrag()
{
    const QString ordner = dokumentordner();
    const QString tv = Textvorlagenendung();
    if (IstAuftragsordner(ordner)) {
        TFormAuftragsDaten dialog(ordner, vorlagenordner(), tv,
                                  Kontaktanreden(SatzKopie(*m_dm.Table1).feld(QStringLiteral("ID_0"))), m_fenster);
        dialog.exec();
    } else {
        OrdnerSicherstellen(ordner);
        const std::optional<QString> neu = TFormNeuerAuftrag::ausfuehren(ordner, TextfeldVorlage(vorlagenordner(), tv), m_fenster);
        if (!neu)
            return;
        if (m_dokumente)
            m_dokumente->DocumenteScannen(*neu);
    }
    if (m_dokumente)
        m_dokumente->DocumenteScannen(m_dokumente->aktuellerOrdner());
}

// --- e-mail and links ------------------------------------------------------------------------

bool Korrespondenz::StandardEmail()
{
    const Adressatdaten a = adressat();
    return EmailStarten(m_dm, a.email, a.emailanrede);
}

bool Korrespondenz::EmailAn(const QString &feld, const engine::DataSet &quelle)
{
    const Satzwerte satz = SatzKopie(quelle);
    const QString adresse = satz.feld(feld);
    if (adresse.isEmpty())
        return false;
    return EmailStarten(m_dm, EmailEmpfaenger(adresse, satz, Emaileinstellungen::lesen().thunderbird),
                        adressat().emailanrede);
}

int Korrespondenz::SerienEmail(const QString &feld)
{
    const Emaileinstellungen e = Emaileinstellungen::lesen();
    const std::optional<QString> antwort = platform::userInteraction().inputText(
        QStringLiteral("Emailadressen-Anzahl pro Email-Fenster"),
        QStringLiteral("Stellen Sie eine anzeptable Anzahl von Adressen für Ihr Emailprogramm ein"),
        QString::number(e.serienAnzahl));
    if (!antwort || !GanzzahlPruefen(antwort->trimmed(), true) || antwort->trimmed().toInt() <= 1)
        return 0;
    const int n = antwort->trimmed().toInt();
    BenutzerWertSchreiben(QStringLiteral("SerienEmailanzahl"), QString::number(n));
    return SerienEmailDerListe(m_dm, feld, n, adressat().emailanrede, ExportTabelle());
}

bool Korrespondenz::EmailMitAnhang(const QString &feld)
{
    const QStringList dateien = m_dokumente ? m_dokumente->markierteDateien() : QStringList();
    const Adressatdaten a = adressat();
    if (dateien.isEmpty()) {
        platform::meldung(QStringLiteral("Bitte markieren Sie zuerst die Dokumente, die angehängt werden sollen."));
        return false;
    }
    if (EmailMitAnhangStarten(m_dm, a.satz.feld(feld), a.emailanrede, dateien))
        return true;
    if (!a.satz.feld(feld).isEmpty())
        platform::meldung(QStringLiteral("Das E-Mail-Programm konnte nicht gestartet werden !"), MessageKind::Error);
    return false;
}

// The record a link field is taken from: the page's linked address, then its sub-record, then
// the main record, whichever holds the field filled.
static Satzwerte linkquelle(TDM &dm, bool linkseite, const QString &feld)
{
    QList<Satzwerte> quellen;
    if (linkseite)
        quellen << SatzKopie(*dm.TableA);
    quellen << SatzKopie(*dm.TableU) << SatzKopie(*dm.Table1);
    for (const Satzwerte &q : quellen) {
        if (!q.feld(feld).isEmpty())
            return q;
    }
    return {};
}

void Korrespondenz::InternetOeffnen(const QString &feld)
{
    const QString text = linkquelle(m_dm, linkseite(), feld).feld(feld);
    if (text.isEmpty())
        return;
    LinkOhnePasswortOeffnen(text);
}

void Korrespondenz::FtpOeffnen()
{
    // The FTP fields of the sub-record, else the user fields 17 to 19 of an FTP entry.
    Satzwerte satz = linkquelle(m_dm, linkseite(), QStringLiteral("FTP_Server"));
    QString server = satz.feld(QStringLiteral("FTP_Server"));
    QString benutzer = satz.feld(QStringLiteral("FTP_Benutzer"));
    QString verschluesselt = satz.text(QStringLiteral("FTP_Passwort"));
    if (server.isEmpty()) {
        satz = SatzKopie(*m_dm.TableU);
        server = satz.feld(QStringLiteral("Feld17"));
        benutzer = satz.feld(QStringLiteral("Feld18"));
        verschluesselt = satz.text(QStringLiteral("Feld19"));
    }
    if (server.isEmpty())
        return;
    const QString passwort = Verschluesseln(verschluesselt, false);
    if (!FTPOeffnen(benutzer, passwort, server) || passwort.isEmpty())
        return;
    // The password stays out of the address; handed over through the clipboard on request.
    if (platform::frage(QStringLiteral("Das FTP-Passwort wird nicht in die Adresse geschrieben, weil andere Benutzer "
                                       "dieses Rechners die Adressen laufender Programme sehen können. Soll es in die "
                                       "Zwischenablage kopiert werden, damit Sie es einfügen können, wenn der "
                                       "Dateimanager danach fragt?"),
                        MessageKind::Confirmation, Button::Yes | Button::No)
        == Button::Yes)
        QApplication::clipboard()->setText(passwort);
}

void Korrespondenz::SendenAn(const QString &eintrag)
{
    const QStringList dateien = m_dokumente ? m_dokumente->markierteDateien() : QStringList();
    if (!dateien.isEmpty() && !platform::sendTo(eintrag, dateien))
        platform::meldung(QStringLiteral("Das Programm von \"%1\" konnte nicht gestartet werden.").arg(QFileInfo(eintrag).fileName()),
                          MessageKind::Error);
}
