#include "TForm1.h"

#include "M_Operation.h"
#include "SettingsStore.h"
#include "UserInteraction.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kUpdateEintrag = QStringLiteral("Update Merulin V2006 auf Merulin(Pro) V2007.04 oder höher");

const QString kHinweis = QStringLiteral(
    "Das Update legt eine neue Datenbank mit dem aktuellen Dateisatz an; die alte Datenbank bleibt unverändert, "
    "gelesen wird eine Kopie von ihr.\n"
    "Felder, die das alte Programm verschlüsselt gespeichert hat, werden unverändert übernommen und im Protokoll "
    "genannt (in der neuen Version werden nur noch Passwörter und Notizen verschlüsselt).\n"
    "Kontakte (K1 bis K5), Arbeitsstellen, Banken und Familienmitglieder werden zu eigenen Adressen, die über "
    "Unterdatensätze mit ihrem Adressinhaber verknüpft sind. Familienmitglieder erhalten die Anrede \"Herr\"; Sie "
    "finden sie über den Text \"_Anrede_Einstellen\".\n"
    "Die neue Haupttabelle enthält deshalb mehr Datensätze als die alte.");

QString ordnerTeil(const QString &pfad)
{
    return pfad.isEmpty() ? QString() : QFileInfo(pfad).absolutePath() + QLatin1Char('/');
}

QString dateiTeil(const QString &pfad)
{
    return pfad.isEmpty() ? QString() : QFileInfo(pfad).fileName();
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , m_update(std::make_unique<Versionsupdate>(this))
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Datenbankupdate - Merulin(Pro)"));
    aufbauen();
    m_letzterOrdner = platform::SettingsStore::readString(Programmschluessel() + QStringLiteral("\\Datei"),
                                                          QStringLiteral("LetzterOrdner"));
    ComboBox1Change();
    updateMoeglich(false);
    fertigMoeglich(false);
    status(QStringLiteral("StandBy"));
}

TForm1::~TForm1() = default;

void TForm1::aufbauen()
{
    auto *haupt = new QVBoxLayout(this);

    auto *namenBox = new QGroupBox(QStringLiteral("Datenbanken"), this);
    auto *namen = new QGridLayout(namenBox);
    LabelAltName = new QLabel(namenBox);
    LabelAltOrdner = new QLabel(namenBox);
    LabelNeuName = new QLabel(namenBox);
    LabelNeuOrdner = new QLabel(namenBox);
    for (QLabel *l : {LabelAltName, LabelAltOrdner, LabelNeuName, LabelNeuOrdner})
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    namen->addWidget(new QLabel(QStringLiteral("Alte Datenbank:"), namenBox), 0, 0);
    namen->addWidget(LabelAltName, 0, 1);
    namen->addWidget(new QLabel(QStringLiteral("Ordner:"), namenBox), 1, 0);
    namen->addWidget(LabelAltOrdner, 1, 1);
    namen->addWidget(new QLabel(QStringLiteral("Neue Datenbank:"), namenBox), 2, 0);
    namen->addWidget(LabelNeuName, 2, 1);
    namen->addWidget(new QLabel(QStringLiteral("Ordner:"), namenBox), 3, 0);
    namen->addWidget(LabelNeuOrdner, 3, 1);
    namen->setColumnStretch(1, 1);
    ButtonOeffnen = new QPushButton(QStringLiteral("Datenbank Öffnen zum Update"), namenBox);
    namen->addWidget(ButtonOeffnen, 0, 2, 2, 1);
    haupt->addWidget(namenBox);

    ComboBox1 = new QComboBox(this);
    ComboBox1->addItem(kUpdateEintrag);
    ComboBox1->setCurrentIndex(0);
    haupt->addWidget(ComboBox1);

    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto *panel = new QVBoxLayout(Panel1);
    auto *hinweis = new QLabel(kHinweis, Panel1);
    hinweis->setWordWrap(true);
    panel->addWidget(hinweis);
    auto *zeile = new QHBoxLayout;
    LabelStatus = new QLabel(Panel1);
    LabelSatzlaenge = new QLabel(Panel1);
    LabelSatz = new QLabel(Panel1);
    QFont fett = LabelStatus->font();
    fett.setBold(true);
    LabelStatus->setFont(fett);
    zeile->addWidget(LabelStatus);
    zeile->addSpacing(20);
    zeile->addWidget(LabelSatzlaenge);
    zeile->addStretch(1);
    zeile->addWidget(LabelSatz);
    panel->addLayout(zeile);
    ProgressBar1 = new QProgressBar(Panel1);
    ProgressBar1->setTextVisible(true);
    panel->addWidget(ProgressBar1);
    haupt->addWidget(Panel1);

    auto *mitte = new QHBoxLayout;
    auto *links = new QVBoxLayout;
    auto *pwBox = new QGroupBox(QStringLiteral("Datenbank-Passwort"), this);
    auto *pw = new QVBoxLayout(pwBox);
    EditPW = new QLineEdit(pwBox);
    EditPW->setEchoMode(QLineEdit::Password);
    EditPW->setToolTip(QStringLiteral("Datenbankpasswort eingeben falls vorhanden"));
    pw->addWidget(EditPW);
    auto *pwHinweis = new QLabel(QStringLiteral("Datenbankpasswort eingeben falls vorhanden"), pwBox);
    pwHinweis->setWordWrap(true);
    pw->addWidget(pwHinweis);
    links->addWidget(pwBox);
    auto *listenBox = new QGroupBox(QStringLiteral("Gespeicherte Listen der alten Datenbank"), this);
    auto *listen = new QVBoxLayout(listenBox);
    ListBox1 = new QListWidget(listenBox);
    CheckBox1 = new QCheckBox(QStringLiteral("updaten"), listenBox);
    CheckBox1->setChecked(true);
    listen->addWidget(ListBox1);
    listen->addWidget(CheckBox1);
    links->addWidget(listenBox, 1);
    mitte->addLayout(links, 1);

    auto *notizBox = new QGroupBox(QStringLiteral("Alte Kontaktnotizen - Adressinhaber [Kontakte K1 bis K5] - [Notizen] ..."), this);
    auto *notiz = new QVBoxLayout(notizBox);
    RadioButton1 = new QRadioButton(
        QStringLiteral("...in die Notizen der Kontaktperson,  unter Adressinhaber - [Notizen] mit voller Länge übernehmen"), notizBox);
    RadioButton2 = new QRadioButton(
        QStringLiteral("...in die Kontaktnotizen der Firma,  unter Adressinhaber - [Kontakte] - [Notizen] übernehmen (nur 255 Zeichen)"),
        notizBox);
    RadioButton3 = new QRadioButton(
        QStringLiteral("...in die Notizen der Firma, unter Adressinhaber - [Notizen] mehrere Namensnotizen mit voller Länge übernehmen"),
        notizBox);
    RadioButton1->setChecked(true);
    for (QRadioButton *r : {RadioButton1, RadioButton2, RadioButton3}) {
        r->setToolTip(r->text());
        notiz->addWidget(r);
    }
    auto *wiederholen = new QLabel(
        QStringLiteral("Das Update kann wiederholt werden: öffnen Sie dazu die ALTE Datenbank erneut."), notizBox);
    wiederholen->setWordWrap(true);
    notiz->addStretch(1);
    notiz->addWidget(wiederholen);
    mitte->addWidget(notizBox, 2);
    haupt->addLayout(mitte);

    auto *protokollBox = new QGroupBox(QStringLiteral("Protokoll"), this);
    auto *protokoll = new QVBoxLayout(protokollBox);
    MemoProtokoll = new QPlainTextEdit(protokollBox);
    MemoProtokoll->setReadOnly(true);
    MemoProtokoll->setMinimumHeight(90);
    protokoll->addWidget(MemoProtokoll);
    haupt->addWidget(protokollBox, 1);

    auto *knoepfe = new QHBoxLayout;
    ButtonStart = new QPushButton(QStringLiteral("&UPDATE"), this);
    ButtonBlobFehler = new QPushButton(QStringLiteral("&BlobFehler?"), this);
    ButtonBeenden = new QPushButton(QStringLiteral("&Beenden und Merulin(Pro)  starten"), this);
    ButtonSchliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    knoepfe->addWidget(ButtonStart);
    knoepfe->addWidget(ButtonBlobFehler);
    knoepfe->addStretch(1);
    knoepfe->addWidget(ButtonBeenden);
    knoepfe->addWidget(ButtonSchliessen);
    haupt->addLayout(knoepfe);
    // The memo-checking program belongs to the Windows generation; without it the button goes.
    ButtonBlobFehler->setVisible(!klarmoPfad().isEmpty());

    // Enter and Esc work wherever the focus is in the window.
    for (QWidget *kind : findChildren<QWidget *>())
        kind->installEventFilter(this);

    connect(ButtonOeffnen, &QPushButton::clicked, this, &TForm1::DatenbankOeffnenClick);
    connect(ButtonStart, &QPushButton::clicked, this, &TForm1::ButtonStartClick);
    connect(ButtonSchliessen, &QPushButton::clicked, this, &TForm1::ButtonSchliessenClick);
    connect(ButtonBeenden, &QPushButton::clicked, this, &TForm1::ButtonBeendenClick);
    connect(ButtonBlobFehler, &QPushButton::clicked, this, &TForm1::ButtonBlobFehlerClick);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox1Change);
    resize(980, 720);
}

QString TForm1::klarmoPfad() const
{
    for (const QString &name : {QStringLiteral("Klarmo"), QStringLiteral("Klarmo.exe")}) {
        const QFileInfo datei(Programmpfad() + name);
        if (datei.isFile() && datei.isExecutable())
            return datei.filePath();
    }
    return {};
}

// --- handlers -------------------------------------------------------------------------------

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_gezeigt) {
        m_gezeigt = true;
        FormShow();
    }
}

void TForm1::FormShow()
{
    FormPosition position;
    position.name = objectName();
    position.geometrie = geometry();
    if (const QScreen *schirm = screen())
        position.bildschirm = schirm->availableGeometry().size();
    FormPositionLaden(position, true);
    setGeometry(position.geometrie);
    if (!m_startArgument.isEmpty()) {
        const QString pfad = m_startArgument;
        QTimer::singleShot(0, this, [this, pfad] { AlteDatenbankWaehlen(pfad); });
    }
}

void TForm1::startArgumentSetzen(const QString &pfad)
{
    m_startArgument = pfad;
}

void TForm1::DatenbankOeffnenClick()
{
    const auto wahl = platform::userInteraction().chooseOpenFile(QStringLiteral("Datenbank öffnen"), m_letzterOrdner,
                                                                 QStringLiteral("Datenbankdateien [*.db]|*.db"));
    if (wahl && !wahl->isEmpty())
        AlteDatenbankWaehlen(*wahl);
}

void TForm1::AlteDatenbankWaehlen(const QString &pfad)
{
    MemoProtokoll->clear();
    if (!m_update->AlteDatenbankWaehlen(pfad))
        return;
    m_letzterOrdner = QFileInfo(pfad).absolutePath() + QLatin1Char('/');
    platform::SettingsStore::writeString(Programmschluessel() + QStringLiteral("\\Datei"), QStringLiteral("LetzterOrdner"),
                                         m_letzterOrdner);
}

void TForm1::optionenUebernehmen()
{
    m_update->passwort = EditPW->text();
    m_update->listenUpdaten = CheckBox1->isChecked();
    m_update->kontaktnotizen = RadioButton2->isChecked()   ? Kontaktnotizen::KontaktFeld
                               : RadioButton3->isChecked() ? Kontaktnotizen::FirmaNotizen
                                                           : Kontaktnotizen::KontaktpersonNotizen;
}

void TForm1::ButtonStartClick()
{
    if (m_update->laeuft() || !ButtonStart->isEnabled())
        return;
    optionenUebernehmen();
    ButtonStart->setEnabled(false);
    ButtonOeffnen->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_update->Start();
    QApplication::restoreOverrideCursor();
    ButtonOeffnen->setEnabled(true);
    // After a finished run the update is repeated by opening the old database again.
    const Versionsupdate::Zustand z = m_update->zustand();
    ButtonStart->setEnabled(z == Versionsupdate::Zustand::Gewaehlt || z == Versionsupdate::Zustand::Abgebrochen);
    if (m_schliessenNachLauf)
        close();
}

void TForm1::ButtonSchliessenClick()
{
    close();
}

void TForm1::ButtonBeendenClick()
{
    close();
    Versionsupdate::AdressprogrammStarten();
}

void TForm1::ButtonBlobFehlerClick()
{
    const QString programm = klarmoPfad();
    if (programm.isEmpty())
        return;
    const QString tabelle = m_update->alteTabelle().isEmpty() ? m_update->originalTabelle() : m_update->alteTabelle();
    ProgrammStarten(programm, QStringList{tabelle}, 9, false);
}

void TForm1::ComboBox1Change()
{
    Panel1->setVisible(ComboBox1->currentIndex() == 0);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_update->laeuft())
            m_update->abbrechen();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::keyReleaseEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        ButtonStartClick();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

bool TForm1::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() != QEvent::KeyPress && ereignis->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(objekt, ereignis);
    auto *taste = static_cast<QKeyEvent *>(ereignis);
    const bool eingabe = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
    if (ereignis->type() == QEvent::KeyPress && taste->key() == Qt::Key_Escape) {
        keyPressEvent(taste);
        return true;
    }
    if (!eingabe)
        return QWidget::eventFilter(objekt, ereignis);
    if (ereignis->type() == QEvent::KeyPress)
        return true; // acted upon when the key is released
    if (taste->isAutoRepeat())
        return true;
    // On a button Enter presses that button; anywhere else it runs the update.
    if (auto *knopf = qobject_cast<QPushButton *>(objekt)) {
        if (knopf->isEnabled())
            knopf->click();
    } else {
        ButtonStartClick();
    }
    return true;
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (m_update->laeuft()) {
        // The conversion stops after its current record; the window closes then.
        m_update->abbrechen();
        m_schliessenNachLauf = true;
        event->ignore();
        return;
    }
    FormPosition position;
    position.name = objectName();
    position.geometrie = geometry();
    position.zustand = isMaximized() ? FormPosition::Maximiert : isMinimized() ? FormPosition::Minimiert : FormPosition::Normal;
    if (const QScreen *schirm = screen())
        position.bildschirm = schirm->availableGeometry().size();
    FormPositionSpeichern(position);
    event->accept();
}

int TForm1::automatischAusfuehren(const QString &alteTabelle, const QString &zielOrdner)
{
    m_update->setZielOrdner(zielOrdner);
    m_update->gleicheNamenNachfragen = false;
    AlteDatenbankWaehlen(alteTabelle);
    if (m_update->zustand() != Versionsupdate::Zustand::Gewaehlt)
        return 1;
    ButtonStartClick();
    if (m_update->zustand() != Versionsupdate::Zustand::Fertig)
        return 1;
    return m_update->fehlerAnzahl() == 0 ? 0 : 1;
}

// --- what the update tells ------------------------------------------------------------------

void TForm1::status(const QString &text)
{
    if (text.startsWith(QStringLiteral("Datensatzlänge")))
        LabelSatzlaenge->setText(text);
    else
        LabelStatus->setText(text);
}

void TForm1::satzNummer(const QString &text)
{
    LabelSatz->setText(text);
}

void TForm1::namen(const QString &alteTabelle, const QString &neueTabelle)
{
    LabelAltName->setText(dateiTeil(alteTabelle));
    LabelAltOrdner->setText(ordnerTeil(alteTabelle));
    LabelNeuName->setText(dateiTeil(neueTabelle));
    LabelNeuOrdner->setText(ordnerTeil(neueTabelle));
}

void TForm1::listen(const QStringList &listen)
{
    ListBox1->clear();
    ListBox1->addItems(listen);
}

void TForm1::fortschritt(int wert, int maximum)
{
    ProgressBar1->setMaximum(qMax(1, maximum));
    ProgressBar1->setValue(qMin(wert, ProgressBar1->maximum()));
}

void TForm1::updateMoeglich(bool an)
{
    ButtonStart->setEnabled(an);
}

void TForm1::fertigMoeglich(bool an)
{
    ButtonBeenden->setEnabled(an);
}

void TForm1::nachrichtenVerarbeiten()
{
    QCoreApplication::processEvents();
}

void TForm1::nachVorne()
{
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void TForm1::protokoll(const QString &zeile)
{
    MemoProtokoll->appendPlainText(zeile);
}
