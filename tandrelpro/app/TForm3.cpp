#include "TForm3.h"

#include "FTPAbgleich.h"
#include "FtpListe.h"
#include "Synchronisation.h"

#include <FensterPosition.h>
#include <M_Operation.h>
#include <UserInteraction.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using platform::Button;
using platform::MessageKind;

namespace {

QPushButton *knopfMit(const QString &text, const QString &name, QWidget *eltern, const QString &hinweis = QString())
{
    auto *k = new QPushButton(text, eltern);
    k->setObjectName(name);
    k->setToolTip(hinweis);
    return k;
}

} // namespace

TForm3::TForm3(Synchronisation &sync, FTPAbgleich &ftp, QWidget *parent) : QDialog(parent), m_sync(sync), m_ftp(ftp)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("FTP"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *spalten = new QHBoxLayout;
    spalten->addWidget(einstellungenAufbauen());
    spalten->addWidget(browserAufbauen(), 1);
    auto *gesamt = new QVBoxLayout(this);
    gesamt->addLayout(spalten, 1);
    m_status = new QLabel(QStringLiteral("Status   : Getrennt"), this);
    m_status->setObjectName(QStringLiteral("StatusBar1"));
    m_status->setFrameShape(QFrame::StyledPanel);
    gesamt->addWidget(m_status);
    connect(&m_ftp.ftp(), &FtpVerbindung::verbindungGeaendert, this, [this] { IS_Verbunden(); });
    IS_Verbunden();
    resize(900, 560);
    PositionMerken(this, true);
}

QPushButton *TForm3::knopf(const QString &objektName) const
{
    return findChild<QPushButton *>(objektName);
}

QWidget *TForm3::einstellungenAufbauen()
{
    auto *panel = new QWidget(this);
    auto *spalte = new QVBoxLayout(panel);
    spalte->setContentsMargins(0, 0, 0, 0);
    m_datenbank = new QLabel(panel);
    QFont fett = m_datenbank->font();
    fett.setBold(true);
    m_datenbank->setFont(fett);
    spalte->addWidget(m_datenbank);

    auto *verbindung = new QGroupBox(QStringLiteral("Verbindung"), panel);
    auto *form = new QFormLayout(verbindung);
    EditHost = new QLineEdit(verbindung);
    EditHost->setObjectName(QStringLiteral("EditHost"));
    EditHost->setPlaceholderText(QStringLiteral("ftp.example.de"));
    EditPort = new QLineEdit(verbindung);
    EditPort->setObjectName(QStringLiteral("EditPort"));
    EditUser = new QLineEdit(verbindung);
    EditUser->setObjectName(QStringLiteral("EditUser"));
    EditPassword = new QLineEdit(verbindung);
    EditPassword->setObjectName(QStringLiteral("EditPassword"));
    EditPassword->setEchoMode(QLineEdit::Password);
    EditPfadRemote = new QLineEdit(verbindung);
    EditPfadRemote->setObjectName(QStringLiteral("EditPfadRemote"));
    EditPfadRemote->setToolTip(QStringLiteral("Ordner auf dem FTP-Server, z. B. /adressen"));
    form->addRow(QStringLiteral("&Server:"), EditHost);
    form->addRow(QStringLiteral("&Port:"), EditPort);
    form->addRow(QStringLiteral("&Benutzer:"), EditUser);
    form->addRow(QStringLiteral("Pass&wort:"), EditPassword);
    form->addRow(QStringLiteral("FTP-&Unterordner:"), EditPfadRemote);
    ComboTransfertyp = new QComboBox(verbindung);
    ComboTransfertyp->setObjectName(QStringLiteral("ComboTransfertyp"));
    ComboTransfertyp->addItems({QStringLiteral("Binär (ftBinary)"), QStringLiteral("Text (ftASCII)")});
    ComboTransfertyp->setToolTip(QStringLiteral("Datenbankdateien werden immer binär übertragen"));
    form->addRow(QStringLiteral("Übertragung:"), ComboTransfertyp);
    CheckPassiv = new QCheckBox(QStringLiteral("Passiver Modus"), verbindung);
    CheckPassiv->setObjectName(QStringLiteral("CheckPassiv"));
    CheckKommunikation = new QCheckBox(QStringLiteral("FTP-Ordner-Inhalt anzeigen"), verbindung);
    CheckKommunikation->setObjectName(QStringLiteral("CheckKommunikation"));
    CheckFTPS = new QCheckBox(QStringLiteral("Verschlüsselt (FTPS, explizit)"), verbindung);
    CheckFTPS->setObjectName(QStringLiteral("CheckFTPS"));
    CheckNurSteuerung = new QCheckBox(QStringLiteral("nur Anmeldung und Befehle verschlüsseln"), verbindung);
    CheckNurSteuerung->setObjectName(QStringLiteral("CheckNurSteuerung"));
    CheckNurSteuerung->setToolTip(QStringLiteral("Für Server, die die Datenverbindung nicht verschlüsseln können"));
    EditZertifikat = new QLineEdit(verbindung);
    EditZertifikat->setObjectName(QStringLiteral("EditZertifikat"));
    EditZertifikat->setToolTip(QStringLiteral("CA-Datei für einen Server, dessen Zertifikat das System nicht kennt (leer: System)"));
    form->addRow(CheckPassiv);
    form->addRow(CheckKommunikation);
    form->addRow(CheckFTPS);
    form->addRow(CheckNurSteuerung);
    form->addRow(QStringLiteral("&Zertifikat:"), EditZertifikat);
    connect(CheckFTPS, &QCheckBox::toggled, this, [this](bool an) {
        CheckNurSteuerung->setEnabled(an);
        EditZertifikat->setEnabled(an);
    });
    connect(CheckKommunikation, &QCheckBox::toggled, this, [this](bool an) { m_browser->setVisible(an); });
    auto *grau = new QLabel(QStringLiteral("Graue Felder nur in FTPSynchro.ini von Hand aktivierbar"), verbindung);
    grau->setWordWrap(true);
    form->addRow(grau);
    spalte->addWidget(verbindung);

    auto *lauf = new QGroupBox(QStringLiteral("Unbeaufsichtigter Lauf (/FTP)"), panel);
    auto *l = new QVBoxLayout(lauf);
    Radiobutton1 = new QRadioButton(QStringLiteral("Tabelle 2 → 1"), lauf);
    Radiobutton2 = new QRadioButton(QStringLiteral("Tabelle 1 → 2"), lauf);
    Radiobutton3 = new QRadioButton(QStringLiteral("beide Richtungen"), lauf);
    Radiobutton1->setObjectName(QStringLiteral("Radiobutton1"));
    Radiobutton2->setObjectName(QStringLiteral("Radiobutton2"));
    Radiobutton3->setObjectName(QStringLiteral("Radiobutton3"));
    auto *richtungen = new QHBoxLayout;
    for (QRadioButton *r : {Radiobutton1, Radiobutton2, Radiobutton3})
        richtungen->addWidget(r);
    l->addLayout(richtungen);
    auto *optionen = new QGridLayout;
    CB_V = new QCheckBox(QStringLiteral("(V) Nur vorhandene"), lauf);
    CB_D = new QCheckBox(QStringLiteral("(D) Löschweitergabe"), lauf);
    CB_U = new QCheckBox(QStringLiteral("(U) Inkl. Untertabellen"), lauf);
    CB_B = new QCheckBox(QStringLiteral("(B) Tab. bereinigen+packen"), lauf);
    optionen->addWidget(CB_V, 0, 0);
    optionen->addWidget(CB_D, 0, 1);
    optionen->addWidget(CB_U, 1, 0);
    optionen->addWidget(CB_B, 1, 1);
    l->addLayout(optionen);
    spalte->addWidget(lauf);

    auto *knoepfe = new QGridLayout;
    ButtonVerbinden = knopfMit(QStringLiteral("Connect-Test"), QStringLiteral("ButtonVerbinden"), panel);
    auto *speichern = knopfMit(QStringLiteral("Einstellungen speichern"), QStringLiteral("ButtonSpeichern"), panel);
    auto *standard = knopfMit(QStringLiteral("Als Standard für neue DB-s speichern"), QStringLiteral("ButtonStandardSpeichern"),
                              panel, QStringLiteral("Datenbanken die noch nicht eigestellt worden, benutzen ebenfalls diese "
                                                    "Standard-Einstellungen"));
    auto *standardLaden = knopfMit(QStringLiteral("Standard-Einstellungen laden"), QStringLiteral("ButtonStandardLaden"), panel);
    auto *neuLaden = knopfMit(QStringLiteral("Einstellungen neu laden"), QStringLiteral("ButtonNeuLaden"), panel);
    auto *ini = knopfMit(QStringLiteral("FTPSynchro.ini öffen"), QStringLiteral("ButtonIni"), panel);
    auto *verknuepfung = knopfMit(QStringLiteral("FTP-Desktop-Verknüpfung erstellen"), QStringLiteral("ButtonVerknuepfung"),
                                  panel, QStringLiteral("Startet die FTP-Synchronisation dieser Datenbank vom Desktop aus"));
    auto *schliessen = knopfMit(QStringLiteral("Schließen / Abbruch"), QStringLiteral("ButtonSchliessen"), panel);
    knoepfe->addWidget(ButtonVerbinden, 0, 0);
    knoepfe->addWidget(speichern, 0, 1);
    knoepfe->addWidget(standard, 1, 0);
    knoepfe->addWidget(standardLaden, 1, 1);
    knoepfe->addWidget(neuLaden, 2, 0);
    knoepfe->addWidget(ini, 2, 1);
    knoepfe->addWidget(verknuepfung, 3, 0);
    knoepfe->addWidget(schliessen, 3, 1);
    spalte->addLayout(knoepfe);
    spalte->addStretch();
    connect(ButtonVerbinden, &QPushButton::clicked, this, &TForm3::VerbindenClick);
    connect(speichern, &QPushButton::clicked, this, &TForm3::SpeichernClick);
    connect(standard, &QPushButton::clicked, this, &TForm3::StandardSpeichernClick);
    connect(standardLaden, &QPushButton::clicked, this, &TForm3::StandardLadenClick);
    connect(neuLaden, &QPushButton::clicked, this, &TForm3::Laden);
    connect(ini, &QPushButton::clicked, this, &TForm3::IniOeffnenClick);
    connect(verknuepfung, &QPushButton::clicked, this, &TForm3::VerknuepfungClick);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::close);
    return panel;
}

QWidget *TForm3::browserAufbauen()
{
    m_browser = new QGroupBox(QStringLiteral("FTP-Ordner"), this);
    auto *spalte = new QVBoxLayout(m_browser);
    m_muster = new QLabel(m_browser);
    m_ordner = new QLabel(m_browser);
    m_ordner->setObjectName(QStringLiteral("LabelOrdner"));
    spalte->addWidget(m_muster);
    spalte->addWidget(m_ordner);
    DirectoryBox = new QListWidget(m_browser);
    DirectoryBox->setObjectName(QStringLiteral("DirectoryBox"));
    connect(DirectoryBox, &QListWidget::itemDoubleClicked, this, &TForm3::DownloadClick);
    connect(DirectoryBox, &QListWidget::currentRowChanged, this, &TForm3::auswahlGeaendert);
    spalte->addWidget(DirectoryBox, 1);
    auto *knoepfe = new QGridLayout;
    ButtonDownload = knopfMit(QStringLiteral("Download"), QStringLiteral("ButtonDownload"), m_browser);
    auto *upload = knopfMit(QStringLiteral("Upload"), QStringLiteral("ButtonUpload"), m_browser);
    auto *loeschen = knopfMit(QStringLiteral("Delete"), QStringLiteral("ButtonDelete"), m_browser);
    auto *zurueck = knopfMit(QStringLiteral("Back"), QStringLiteral("ButtonBack"), m_browser);
    auto *wechseln = knopfMit(QStringLiteral("Change directory"), QStringLiteral("ButtonChangeDir"), m_browser,
                              QStringLiteral("In den Ordner des Feldes FTP-Unterordner wechseln"));
    ButtonUnterordner = knopfMit(QStringLiteral("Unterordner erstellen"), QStringLiteral("ButtonUnterordner"), m_browser);
    knoepfe->addWidget(ButtonDownload, 0, 0);
    knoepfe->addWidget(upload, 0, 1);
    knoepfe->addWidget(loeschen, 0, 2);
    knoepfe->addWidget(zurueck, 1, 0);
    knoepfe->addWidget(wechseln, 1, 1);
    knoepfe->addWidget(ButtonUnterordner, 1, 2);
    spalte->addLayout(knoepfe);
    connect(ButtonDownload, &QPushButton::clicked, this, &TForm3::DownloadClick);
    connect(upload, &QPushButton::clicked, this, &TForm3::UploadClick);
    connect(loeschen, &QPushButton::clicked, this, &TForm3::DeleteClick);
    connect(zurueck, &QPushButton::clicked, this, &TForm3::BackClick);
    connect(wechseln, &QPushButton::clicked, this, &TForm3::ChangeDirClick);
    connect(ButtonUnterordner, &QPushButton::clicked, this, &TForm3::UnterordnerClick);
    return m_browser;
}

// --- Settings --------------------------------------------------------------------------

void TForm3::zeigen()
{
    Laden();
    show();
    raise();
    activateWindow();
}

void TForm3::Laden()
{
    if (!m_ftp.Laden())
        m_ftp.StandardLaden();
    felderZeigen();
}

void TForm3::felderZeigen()
{
    const FTPEinstellungen &e = m_ftp.einstellungen;
    const QString n = m_ftp.datei();
    m_datenbank->setText(n.isEmpty() ? QStringLiteral("Keine Tabelle 1 geöffnet") : QStringLiteral("Datenbank: ") + n);
    m_muster->setText(QStringLiteral("/") + m_ftp.basis() + QStringLiteral("*.*"));
    EditHost->setText(e.host);
    EditPort->setText(e.port);
    EditPort->setEnabled(e.portAktiv);
    EditUser->setText(e.benutzer);
    EditPassword->setText(e.passwort);
    EditPfadRemote->setText(e.pfadRemote);
    CheckPassiv->setChecked(e.passiv);
    CheckKommunikation->setChecked(e.kommunikation);
    m_browser->setVisible(e.kommunikation);
    CheckFTPS->setChecked(e.ftps);
    CheckNurSteuerung->setChecked(e.ftpsNurSteuerung);
    CheckNurSteuerung->setEnabled(e.ftps);
    EditZertifikat->setText(e.zertifikat);
    EditZertifikat->setEnabled(e.ftps);
    ComboTransfertyp->setCurrentIndex(e.transfertyp == 1 ? 1 : 0);
    ComboTransfertyp->setEnabled(e.transfertypAktiv);
    Radiobutton1->setChecked(e.richtung1);
    Radiobutton2->setChecked(e.richtung2 && !e.richtung1);
    Radiobutton3->setChecked(e.richtung3 && !e.richtung1 && !e.richtung2);
    CB_V->setChecked(e.cbV);
    CB_D->setChecked(e.cbD);
    CB_U->setChecked(e.cbU);
    CB_B->setChecked(e.cbB);
}

void TForm3::felderUebernehmen()
{
    FTPEinstellungen &e = m_ftp.einstellungen;
    e.host = EditHost->text().trimmed();
    e.port = EditPort->text().trimmed();
    e.benutzer = EditUser->text();
    e.passwort = EditPassword->text();
    e.pfadRemote = EditPfadRemote->text().trimmed();
    e.passiv = CheckPassiv->isChecked();
    e.kommunikation = CheckKommunikation->isChecked();
    e.ftps = CheckFTPS->isChecked();
    e.ftpsNurSteuerung = CheckNurSteuerung->isChecked();
    e.zertifikat = EditZertifikat->text().trimmed();
    e.transfertyp = ComboTransfertyp->currentIndex();
    e.richtung1 = Radiobutton1->isChecked();
    e.richtung2 = Radiobutton2->isChecked();
    e.richtung3 = Radiobutton3->isChecked();
    e.cbV = CB_V->isChecked();
    e.cbD = CB_D->isChecked();
    e.cbU = CB_U->isChecked();
    e.cbB = CB_B->isChecked();
}

void TForm3::SpeichernClick()
{
    felderUebernehmen();
    if (!m_ftp.Speichern())
        platform::meldung(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden (ist die Tabelle 1 geöffnet?)."),
                          MessageKind::Error);
}

void TForm3::StandardSpeichernClick()
{
    felderUebernehmen();
    m_ftp.StandardSpeichern();
}

void TForm3::StandardLadenClick()
{
    m_ftp.StandardLaden();
    felderZeigen();
}

void TForm3::IniOeffnenClick()
{
    if (m_ftp.heimOrdner().isEmpty())
        return;
    const QString datei = FTPSynchroDatei(m_ftp.heimOrdner());
    if (!QFileInfo::exists(datei)) {
        felderUebernehmen();
        m_ftp.Speichern();
    }
    DateiOeffnen(datei);
}

void TForm3::VerknuepfungClick()
{
    if (m_ftp.DesktopVerknuepfungErstellen())
        platform::meldung(QStringLiteral("Die Verknüpfung \"FTP-Synchronisation %1\" liegt auf dem Desktop.").arg(m_ftp.datei()));
}

// --- Connection and browser ------------------------------------------------------------

bool TForm3::IS_Verbunden()
{
    const bool verbunden = m_ftp.ftp().istVerbunden();
    ButtonVerbinden->setText(verbunden ? QStringLiteral("Disconnect") : QStringLiteral("Connect-Test"));
    ButtonUnterordner->setEnabled(verbunden);
    m_status->setText(verbunden ? QStringLiteral("Status   : Verbunden") : QStringLiteral("Status   : Getrennt"));
    for (const QString &name : {QStringLiteral("ButtonDownload"), QStringLiteral("ButtonUpload"), QStringLiteral("ButtonDelete"),
                                QStringLiteral("ButtonBack"), QStringLiteral("ButtonChangeDir")})
        knopf(name)->setEnabled(verbunden);
    if (!verbunden) {
        DirectoryBox->clear();
        m_ordner->clear();
    }
    return verbunden;
}

void TForm3::VerbindenClick()
{
    if (m_ftp.ftp().istVerbunden()) {
        m_ftp.FTPTrennen();
        IS_Verbunden();
        return;
    }
    felderUebernehmen();
    if (m_ftp.Verbinden())
        ordnerZeigen();
    else if (!m_ftp.ftp().letzterFehler().isEmpty())
        platform::meldung(m_ftp.ftp().letzterFehler(), MessageKind::Error);
    IS_Verbunden();
}

void TForm3::ordnerZeigen()
{
    DirectoryBox->clear();
    m_ordner->setText(QStringLiteral("Ordner: ") + m_ftp.ftp().aktuellerOrdner());
    const auto inhalt = m_ftp.Ordnerinhalt();
    if (!inhalt) {
        platform::meldung(m_ftp.ftp().letzterFehler(), MessageKind::Error);
        return;
    }
    for (const FtpEintrag &e : *inhalt) {
        auto *eintrag = new QListWidgetItem(e.ordner ? QStringLiteral("[%1]").arg(e.name) : e.name, DirectoryBox);
        eintrag->setData(Qt::UserRole, e.name);
        eintrag->setData(Qt::UserRole + 1, e.ordner);
    }
    auswahlGeaendert();
}

void TForm3::auswahlGeaendert()
{
    const QListWidgetItem *e = DirectoryBox->currentItem();
    ButtonDownload->setText(e && e->data(Qt::UserRole + 1).toBool() ? QStringLiteral("Change dir") : QStringLiteral("Download"));
}

void TForm3::DownloadClick()
{
    const QListWidgetItem *e = DirectoryBox->currentItem();
    if (!e || !m_ftp.ftp().istVerbunden())
        return;
    const QString name = e->data(Qt::UserRole).toString();
    if (e->data(Qt::UserRole + 1).toBool()) {
        if (m_ftp.ftp().ordnerWechseln(name))
            ordnerZeigen();
        else
            platform::meldung(m_ftp.ftp().letzterFehler(), MessageKind::Error);
        return;
    }
    // The server's name never decides where the file lands: the user does.
    const QString ordner = m_ftp.heimOrdner().isEmpty() ? SpezialOrdner(QStringLiteral("EIG"), 0) : m_ftp.heimOrdner();
    const auto ziel = platform::userInteraction().chooseSaveFile(QStringLiteral("Datei speichern"),
                                                                 ordner + SichererDateiname(name));
    if (!ziel || ziel->isEmpty())
        return;
    if (!m_ftp.ftp().herunterladen(name, *ziel))
        platform::meldung(m_ftp.ftp().letzterFehler(), MessageKind::Error);
}

void TForm3::UploadClick()
{
    if (!m_ftp.ftp().istVerbunden())
        return;
    const QString ordner = m_ftp.heimOrdner().isEmpty() ? SpezialOrdner(QStringLiteral("EIG"), 0) : m_ftp.heimOrdner();
    const auto datei = platform::userInteraction().chooseOpenFile(QStringLiteral("Datei hochladen"), ordner);
    if (!datei || datei->isEmpty())
        return;
    if (!m_ftp.ftp().hochladen(*datei, QFileInfo(*datei).fileName()))
        platform::meldung(m_ftp.ftp().letzterFehler(), MessageKind::Error);
    ordnerZeigen();
}

void TForm3::DeleteClick()
{
    const QListWidgetItem *e = DirectoryBox->currentItem();
    if (!e || !m_ftp.ftp().istVerbunden())
        return;
    const QString name = e->data(Qt::UserRole).toString();
    const bool ordner = e->data(Qt::UserRole + 1).toBool();
    if (platform::frage(QStringLiteral("\"%1\" auf dem FTP-Server löschen?").arg(name), MessageKind::Confirmation,
                        Button::Yes | Button::No)
        != Button::Yes)
        return;
    if (!(ordner ? m_ftp.ftp().ordnerEntfernen(name) : m_ftp.ftp().loeschen(name)))
        platform::meldung(m_ftp.ftp().letzterFehler(), MessageKind::Error);
    ordnerZeigen();
}

void TForm3::BackClick()
{
    if (m_ftp.ftp().istVerbunden() && m_ftp.ftp().ordnerWechseln(QStringLiteral("..")))
        ordnerZeigen();
}

void TForm3::ChangeDirClick()
{
    if (!m_ftp.ftp().istVerbunden())
        return;
    if (m_ftp.ftp().ordnerWechseln(EditPfadRemote->text().trimmed().isEmpty() ? QStringLiteral("/") : EditPfadRemote->text().trimmed()))
        ordnerZeigen();
    else
        platform::meldung(m_ftp.ftp().letzterFehler(), MessageKind::Error);
}

void TForm3::UnterordnerClick()
{
    if (!m_ftp.ftp().istVerbunden())
        return;
    const auto name = platform::userInteraction().inputText(QStringLiteral("FTP-Unter-Ordner erstellen"), QStringLiteral("Name"));
    if (!name || name->trimmed().isEmpty())
        return;
    const QString sauber = SichererDateiname(*name);
    if (sauber != name->trimmed()) {
        platform::meldung(QStringLiteral("Der Name \"%1\" ist als Ordnername nicht zulässig.").arg(*name), MessageKind::Error);
        return;
    }
    if (!m_ftp.ftp().ordnerAnlegen(sauber)) {
        platform::meldung(m_ftp.ftp().letzterFehler(), MessageKind::Error);
        return;
    }
    const QString aktuell = m_ftp.ftp().aktuellerOrdner();
    EditPfadRemote->setText((aktuell == u"/" ? QString() : aktuell) + QLatin1Char('/') + sauber);
    ordnerZeigen();
}

void TForm3::closeEvent(QCloseEvent *event)
{
    m_ftp.FTPTrennen();
    QDialog::closeEvent(event);
}
