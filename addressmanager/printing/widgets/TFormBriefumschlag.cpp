#include "TFormBriefumschlag.h"

#include "Druckvorschau.h"

#include <DM1.h>
#include <DataSet.h>
#include <DatenbankPfade.h>
#include <Druckausgabe.h>
#include <FensterPosition.h>
#include <M_EingabeCheck.h>
#include <M_Operation.h>
#include <M_Ostral_Start.h>
#include <Schriftersatz.h>
#include <Umschlagdruck.h>
#include <Umschlaggeometrie.h>
#include <UserInteraction.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char *const kCbTexte[5] = {"Empfänger-Anschrift ein", "Druck-Vorschau", "Logo ein", "Absender-Anschrift ein",
                                 "Absenderzeile umbrechen"};

double dezimal(const QLineEdit *e)
{
    return QLocale(QLocale::German).toDouble(e->text().trimmed());
}

int ganz(const QLineEdit *e)
{
    return e->text().trimmed().toInt();
}

QString dezimalText(double wert)
{
    return QLocale(QLocale::German).toString(wert, 'g', 10);
}

} // namespace

TFormBriefumschlag::TFormBriefumschlag(TDM &dm, std::function<void()> adressseiteZeigen, QWidget *parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_adressseite(std::move(adressseiteZeigen))
    , m_vorgaben(std::make_unique<Formatvorgaben>(*dm.Table_Format))
{
    setObjectName(QStringLiteral("Druck-Optionen-Briefumschlag"));
    setWindowTitle(QStringLiteral("Druck-Optionen für Briefumschlag & Edikett"));
    setModal(true);

    m_reiter = new QTabWidget(this);
    m_reiter->setObjectName(QStringLiteral("PageControl"));
    m_reiter->addTab(absenderSeite(), QStringLiteral("Absender/Logo"));
    m_reiter->addTab(umschlagSeite(), QStringLiteral("Briefumschlag"));
    m_reiter->addTab(etikettSeite(), QStringLiteral("Etikett"));
    m_reiter->addTab(paketSeite(), QStringLiteral("Paketschein"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_reiter, 1);
    layout->addWidget(druckerLeiste());

    m_gelesen = Umschlageinstellungen::lesen(m_dm.programmschluessel());
    m_vorgaben->oeffnen(SystemtabellenOrdner());
    m_ladend = true;
    m_schrift->addItems(SystemSchriften());
    einstellungenAnzeigen();
    m_ladend = false;
    m_anzahl->setText(QString::number(ListenAnzahl(m_dm)) + QStringLiteral(" aus Liste"));
    connect(m_reiter, &QTabWidget::currentChanged, this, &TFormBriefumschlag::SeiteGewechselt);
    m_reiter->setCurrentIndex(1);
    SeiteGewechselt(1);
    absenderAnzeigen();
    vorschauAktualisieren();
    PositionMerken(this, false);
    m_einzel->setFocus();
}

TFormBriefumschlag::~TFormBriefumschlag() = default;

QLineEdit *TFormBriefumschlag::zahlFeld(const QString &name, bool ganzzahl)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaximumWidth(90);
    // Empty becomes "0"; a text that is no number is refused and keeps the focus.
    connect(e, &QLineEdit::editingFinished, this, [this, e, ganzzahl] {
        if (e->text().trimmed().isEmpty())
            e->setText(QStringLiteral("0"));
        const QString t = e->text().trimmed();
        const bool ok = ganzzahl ? GanzzahlPruefen(t, true) : ZahlPruefen(t, true);
        if (!ok) {
            QTimer::singleShot(0, e, [e] {
                e->setFocus();
                e->selectAll();
            });
        }
    });
    connect(e, &QLineEdit::textChanged, this, [this] {
        if (!m_ladend)
            vorschauAktualisieren();
    });
    return e;
}

QWidget *TFormBriefumschlag::absenderSeite()
{
    auto *seite = new QWidget(this);
    auto *raster = new QVBoxLayout(seite);

    auto *absender = new QGroupBox(QStringLiteral("Absender"), seite);
    auto *a = new QVBoxLayout(absender);
    auto *nav = new QHBoxLayout;
    const char *knoepfe[4] = {"|<", "<", ">", ">|"};
    for (int i = 0; i < 4; ++i) {
        auto *k = new QPushButton(QString::fromLatin1(knoepfe[i]), absender);
        k->setObjectName(QStringLiteral("AbsenderNavigator%1").arg(i));
        k->setMaximumWidth(36);
        k->setToolTip(QStringList{QStringLiteral("Erster Absender"), QStringLiteral("Voriger Absender"),
                                  QStringLiteral("Nächster Absender"), QStringLiteral("Letzter Absender")}[i]);
        connect(k, &QPushButton::clicked, this, [this, i] { absenderBlaettern(i); });
        nav->addWidget(k);
    }
    m_absenderName = new QLabel(absender);
    nav->addWidget(m_absenderName, 1);
    a->addLayout(nav);
    m_absenderVorschau = new QLabel(absender);
    m_absenderVorschau->setObjectName(QStringLiteral("AbsenderVorschau"));
    m_absenderVorschau->setMinimumHeight(70);
    m_absenderVorschau->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_absenderVorschau->setFrameShape(QFrame::StyledPanel);
    a->addWidget(m_absenderVorschau);
    for (int i : {3, 4}) {
        m_cb[i] = new QCheckBox(QString::fromUtf8(kCbTexte[i]), absender);
        m_cb[i]->setObjectName(QStringLiteral("CB%1").arg(i + 1));
        a->addWidget(m_cb[i]);
    }
    raster->addWidget(absender);

    auto *logo = new QGroupBox(QStringLiteral("Logo"), seite);
    auto *l = new QGridLayout(logo);
    m_logoDatei = new QLineEdit(logo);
    m_logoDatei->setObjectName(QStringLiteral("EditLogo"));
    auto *waehlen = new QPushButton(QStringLiteral("&Bild-Datei..."), logo);
    waehlen->setObjectName(QStringLiteral("ButtonLogo"));
    connect(waehlen, &QPushButton::clicked, this, &TFormBriefumschlag::LogoWaehlen);
    connect(m_logoDatei, &QLineEdit::editingFinished, this, &TFormBriefumschlag::vorschauAktualisieren);
    l->addWidget(m_logoDatei, 0, 0, 1, 3);
    l->addWidget(waehlen, 0, 3);
    m_logoB = zahlFeld(QStringLiteral("EditLogoB"), true);
    m_logoH = zahlFeld(QStringLiteral("EditLogoH"), true);
    l->addWidget(new QLabel(QStringLiteral("Breite:"), logo), 1, 0);
    l->addWidget(m_logoB, 1, 1);
    l->addWidget(new QLabel(QStringLiteral("Höhe:"), logo), 1, 2);
    l->addWidget(m_logoH, 1, 3);
    m_cb[2] = new QCheckBox(QString::fromUtf8(kCbTexte[2]), logo);
    m_cb[2]->setObjectName(QStringLiteral("CB3"));
    l->addWidget(m_cb[2], 2, 0);
    m_rb[2] = new QRadioButton(QStringLiteral("links"), logo);
    m_rb[3] = new QRadioButton(QStringLiteral("oben"), logo);
    auto *lage = new QButtonGroup(logo);
    for (int i : {2, 3}) {
        m_rb[i]->setObjectName(QStringLiteral("RB%1").arg(i + 1));
        lage->addButton(m_rb[i]);
    }
    l->addWidget(m_rb[2], 2, 1);
    l->addWidget(m_rb[3], 2, 2);
    m_logo = new QLabel(logo);
    m_logo->setObjectName(QStringLiteral("ImageLogo"));
    m_logo->setMinimumHeight(40);
    l->addWidget(m_logo, 3, 0, 1, 4);
    raster->addWidget(logo);

    auto *schrift = new QGroupBox(QStringLiteral("Schrift"), seite);
    auto *s = new QFormLayout(schrift);
    m_schrift = new QComboBox(schrift);
    m_schrift->setObjectName(QStringLiteral("ComboBoxFont"));
    connect(m_schrift, &QComboBox::currentTextChanged, this, &TFormBriefumschlag::vorschauAktualisieren);
    m_grAbs = zahlFeld(QStringLiteral("EditGrAbs"), true);
    m_grAnschr = zahlFeld(QStringLiteral("EditGrAnschr"), true);
    s->addRow(QStringLiteral("Schrift&art:"), m_schrift);
    s->addRow(QStringLiteral("Größe Absender:"), m_grAbs);
    s->addRow(QStringLiteral("Größe Empfänger:"), m_grAnschr);
    m_empfaengerVorschau = new QLabel(QStringLiteral("Herrn\nMax Mustermann\nMusterstraße 1\n12345 Musterstadt"), schrift);
    m_empfaengerVorschau->setObjectName(QStringLiteral("EmpfaengerVorschau"));
    s->addRow(QStringLiteral("Empfänger:"), m_empfaengerVorschau);
    raster->addWidget(schrift);
    raster->addStretch();
    return seite;
}

QWidget *TFormBriefumschlag::umschlagSeite()
{
    auto *seite = new QWidget(this);
    auto *f = new QFormLayout(seite);
    m_vorgabeListe[0] = new QComboBox(seite);
    m_vorgabeListe[0]->setObjectName(QStringLiteral("ComboBoxUmschlag"));
    f->addRow(QStringLiteral("&Format:"), m_vorgabeListe[0]);
    Felder &u = m_felder[0];
    u.name = new QLineEdit(seite);
    u.name->setObjectName(QStringLiteral("EditNameB"));
    u.name->setMaxLength(35);
    u.breite = zahlFeld(QStringLiteral("EditBreiteB"), false);
    u.hoehe = zahlFeld(QStringLiteral("EditHoeheB"), false);
    u.eRand = zahlFeld(QStringLiteral("EditERandB"), true);
    f->addRow(QStringLiteral("Name:"), u.name);
    f->addRow(QStringLiteral("Breite (mm):"), u.breite);
    f->addRow(QStringLiteral("Höhe (mm):"), u.hoehe);
    f->addRow(QStringLiteral("Einrückung Schrift (mm):"), u.eRand);
    auto *ausrichtung = new QGroupBox(QStringLiteral("Ausrichtung im Drucker"), seite);
    auto *a = new QHBoxLayout(ausrichtung);
    m_rb[0] = new QRadioButton(QStringLiteral("links"), ausrichtung);
    m_rb[1] = new QRadioButton(QStringLiteral("rechts"), ausrichtung);
    for (int i : {0, 1}) {
        m_rb[i]->setObjectName(QStringLiteral("RB%1").arg(i + 1));
        a->addWidget(m_rb[i]);
    }
    f->addRow(ausrichtung);
    auto *vorgabe = new QPushButton(QStringLiteral("als &Voreinstellung speichern"), seite);
    vorgabe->setObjectName(QStringLiteral("ButtonVorgabeB"));
    connect(vorgabe, &QPushButton::clicked, this, &TFormBriefumschlag::AlsVoreinstellungSpeichern);
    f->addRow(vorgabe);
    connect(m_vorgabeListe[0], &QComboBox::activated, this, [this](int) {
        m_vorgaben->suchen(m_vorgabeListe[0]->currentText());
        vorgabeAnzeigen();
    });
    return seite;
}

QWidget *TFormBriefumschlag::etikettSeite()
{
    auto *seite = new QWidget(this);
    auto *f = new QFormLayout(seite);
    m_vorgabeListe[1] = new QComboBox(seite);
    m_vorgabeListe[1]->setObjectName(QStringLiteral("ComboBoxEtikett"));
    f->addRow(QStringLiteral("&Format:"), m_vorgabeListe[1]);
    Felder &e = m_felder[1];
    e.name = new QLineEdit(seite);
    e.name->setObjectName(QStringLiteral("EditNameE"));
    e.name->setMaxLength(35);
    e.breite = zahlFeld(QStringLiteral("EditBreiteE"), false);
    e.hoehe = zahlFeld(QStringLiteral("EditHoeheE"), false);
    e.eRand = zahlFeld(QStringLiteral("EditERandE"), true);
    e.randOben = zahlFeld(QStringLiteral("EditRandOben"), true);
    e.randLinks = zahlFeld(QStringLiteral("EditRandLinks"), true);
    e.abVert = zahlFeld(QStringLiteral("EditAbVert"), false);
    e.abHorz = zahlFeld(QStringLiteral("EditAbHorz"), false);
    e.spalten = zahlFeld(QStringLiteral("EditSpalten"), true);
    f->addRow(QStringLiteral("Name:"), e.name);
    f->addRow(QStringLiteral("Breite (mm):"), e.breite);
    f->addRow(QStringLiteral("Höhe (mm):"), e.hoehe);
    f->addRow(QStringLiteral("Einrückung Schrift (mm):"), e.eRand);
    f->addRow(QStringLiteral("Seitenrand oben (mm):"), e.randOben);
    f->addRow(QStringLiteral("Seitenrand links (mm):"), e.randLinks);
    f->addRow(QStringLiteral("Abstand vertikal (mm):"), e.abVert);
    f->addRow(QStringLiteral("Abstand horizontal (mm):"), e.abHorz);
    f->addRow(QStringLiteral("Spalten:"), e.spalten);
    m_start = new QSpinBox(seite);
    m_start->setObjectName(QStringLiteral("SpinStart"));
    m_start->setRange(1, 1);
    m_start->setToolTip(QStringLiteral("Erstes freies Etikett eines angebrochenen Bogens (zeilenweise von links oben gezählt)"));
    f->addRow(QStringLiteral("Beginnen bei &Etikett Nr.:"), m_start);
    auto *vorgabe = new QPushButton(QStringLiteral("als &Voreinstellung speichern"), seite);
    vorgabe->setObjectName(QStringLiteral("ButtonVorgabeE"));
    connect(vorgabe, &QPushButton::clicked, this, &TFormBriefumschlag::AlsVoreinstellungSpeichern);
    f->addRow(vorgabe);
    connect(m_vorgabeListe[1], &QComboBox::activated, this, [this](int) {
        m_vorgaben->suchen(m_vorgabeListe[1]->currentText());
        vorgabeAnzeigen();
    });
    return seite;
}

QWidget *TFormBriefumschlag::paketSeite()
{
    auto *seite = new QWidget(this);
    auto *v = new QVBoxLayout(seite);
    m_paketAlt = new QRadioButton(QStringLiteral("Paketschein DHL drucken (alt)"), seite);
    m_paketNeu = new QRadioButton(QStringLiteral("Paketschein DHL drucken (neu)"), seite);
    m_paketAlt->setObjectName(QStringLiteral("RadioPaketAlt"));
    m_paketNeu->setObjectName(QStringLiteral("RadioPaketNeu"));
    m_paketNeu->setChecked(true);
    v->addWidget(m_paketAlt);
    v->addWidget(m_paketNeu);
    auto *hinweis = new QLabel(QStringLiteral("Hinweis - Nur Schriftart einstellbar, die Schriftgröße ist fest eingestellt"), seite);
    hinweis->setWordWrap(true);
    v->addWidget(hinweis);
    v->addStretch();
    return seite;
}

QWidget *TFormBriefumschlag::druckerLeiste()
{
    auto *leiste = new QWidget(this);
    auto *v = new QVBoxLayout(leiste);
    v->setContentsMargins(0, 0, 0, 0);

    m_vorgabeNavigator = new QWidget(leiste);
    auto *nav = new QHBoxLayout(m_vorgabeNavigator);
    nav->setContentsMargins(0, 0, 0, 0);
    nav->addWidget(new QLabel(QStringLiteral("Format:"), m_vorgabeNavigator));
    const std::pair<const char *, bool (TFormBriefumschlag::*)()> knoepfe[] = {
        {"&Neu", &TFormBriefumschlag::VorgabeNeu},
        {"Ände&rung speichern", &TFormBriefumschlag::VorgabeSpeichern},
        {"&Löschen", &TFormBriefumschlag::VorgabeLoeschen}};
    int n = 0;
    for (const auto &[text, funktion] : knoepfe) {
        auto *k = new QPushButton(QString::fromUtf8(text), m_vorgabeNavigator);
        k->setObjectName(QStringLiteral("VorgabeNavigator%1").arg(n++));
        connect(k, &QPushButton::clicked, this, [this, f = funktion] { (this->*f)(); });
        nav->addWidget(k);
    }
    nav->addStretch();
    v->addWidget(m_vorgabeNavigator);

    auto *drucker = new QHBoxLayout;
    drucker->addWidget(new QLabel(QStringLiteral("&Drucker:"), leiste));
    m_drucker = new QComboBox(leiste);
    m_drucker->setObjectName(QStringLiteral("ComboBoxDrucker"));
    m_drucker->setMinimumWidth(220);
    static_cast<QLabel *>(drucker->itemAt(0)->widget())->setBuddy(m_drucker);
    drucker->addWidget(m_drucker, 1);
    auto *druckerVorgabe = new QPushButton(QStringLiteral("Drucker als Voreinstellung speichern"), leiste);
    druckerVorgabe->setObjectName(QStringLiteral("ButtonDruckerVorgabe"));
    connect(druckerVorgabe, &QPushButton::clicked, this, &TFormBriefumschlag::DruckerAlsVoreinstellungSpeichern);
    drucker->addWidget(druckerVorgabe);
    v->addLayout(drucker);

    auto *schalter = new QHBoxLayout;
    for (int i : {0, 1}) {
        m_cb[i] = new QCheckBox(QString::fromUtf8(kCbTexte[i]), leiste);
        m_cb[i]->setObjectName(QStringLiteral("CB%1").arg(i + 1));
        schalter->addWidget(m_cb[i]);
    }
    schalter->addStretch();
    m_anzahl = new QLabel(leiste);
    m_anzahl->setObjectName(QStringLiteral("LabelAnzahl"));
    schalter->addWidget(m_anzahl);
    v->addLayout(schalter);

    auto *knoepfe2 = new QHBoxLayout;
    m_einzel = new QPushButton(QStringLiteral("Einzel-Brief"), leiste);
    m_einzel->setObjectName(QStringLiteral("ButtonEinzel"));
    m_einzel->setDefault(true);
    m_serie = new QPushButton(QStringLiteral("Serien-Brief"), leiste);
    m_serie->setObjectName(QStringLiteral("ButtonSerie"));
    auto *hilfe = new QPushButton(QStringLiteral("&Hilfe"), leiste);
    auto *schliessen = new QPushButton(QStringLiteral("&Schließen"), leiste);
    schliessen->setObjectName(QStringLiteral("ButtonSchliessen"));
    // Wide enough for every caption the tabs give them.
    for (QPushButton *k : {m_einzel, m_serie})
        k->setMinimumWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("Serien-Edikett")) + 32);
    connect(m_einzel, &QPushButton::clicked, this, [this] { Drucken(false); });
    connect(m_serie, &QPushButton::clicked, this, [this] { Drucken(true); });
    connect(hilfe, &QPushButton::clicked, this, [] {
        HilfeZeigen(Programmpfad() + QStringLiteral("Hilfe/"),
                    QStringLiteral("deutsch/Daten ausgeben/Ducken/Briefumschlaege und Etiketten.htm"));
    });
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    knoepfe2->addWidget(m_einzel);
    knoepfe2->addWidget(m_serie);
    knoepfe2->addStretch();
    knoepfe2->addWidget(hilfe);
    knoepfe2->addWidget(schliessen);
    v->addLayout(knoepfe2);
    return leiste;
}

void TFormBriefumschlag::einstellungenAnzeigen()
{
    const Umschlageinstellungen &e = m_gelesen;
    for (int i = 0; i < 5; ++i)
        m_cb[i]->setChecked(e.cb[i]);
    for (int i = 0; i < 4; ++i)
        m_rb[i]->setChecked(e.rb[i]);
    if (!e.rb[0] && !e.rb[1])
        m_rb[0]->setChecked(true);
    if (!e.rb[2] && !e.rb[3])
        m_rb[2]->setChecked(true);
    m_logoDatei->setText(e.logo);
    m_logoB->setText(QString::number(e.logoB));
    m_logoH->setText(QString::number(e.logoH));
    m_grAbs->setText(QString::number(e.grAbs));
    m_grAnschr->setText(QString::number(e.grAnschr));
    const QString familie = SchriftFamilie(e.schrift);
    int i = m_schrift->findText(e.schrift, Qt::MatchFixedString);
    if (i < 0)
        i = m_schrift->findText(familie, Qt::MatchFixedString);
    m_schrift->setCurrentIndex(std::max(0, i));
}

Umschlageinstellungen TFormBriefumschlag::einstellungen() const
{
    Umschlageinstellungen e = m_gelesen;
    for (int i = 0; i < 5; ++i)
        e.cb[i] = m_cb[i]->isChecked();
    for (int i = 0; i < 4; ++i)
        e.rb[i] = m_rb[i]->isChecked();
    e.logo = m_logoDatei->text().trimmed();
    e.logoB = ganz(m_logoB);
    e.logoH = ganz(m_logoH);
    e.grAbs = ganz(m_grAbs);
    e.grAnschr = ganz(m_grAnschr);
    e.schrift = m_schrift->currentText();
    return e;
}

bool TFormBriefumschlag::etikettenSeite() const
{
    return m_reiter->currentIndex() == 2;
}

Formatvorgabe TFormBriefumschlag::formatFelder() const
{
    const bool etikett = etikettenSeite();
    const Felder &f = m_felder[etikett ? 1 : 0];
    Formatvorgabe v = m_vorgaben->aktuelle();
    v.name = f.name->text().trimmed().isEmpty() ? QStringLiteral("Unbenannt") : f.name->text().trimmed();
    v.k = etikett ? QStringLiteral("E") : QStringLiteral("B");
    v.breite = dezimal(f.breite);
    v.hoehe = dezimal(f.hoehe);
    v.eRand = ganz(f.eRand);
    if (etikett) {
        v.randOben = ganz(f.randOben);
        v.randLinks = ganz(f.randLinks);
        v.abVert = dezimal(f.abVert);
        v.abHorz = dezimal(f.abHorz);
        v.spalten = ganz(f.spalten);
    }
    return v;
}

void TFormBriefumschlag::SeiteGewechselt(int reiter)
{
    const bool etikett = reiter == 2;
    if (reiter == 2) {
        m_einzel->setText(QStringLiteral("Einzel-Edikett"));
        m_serie->setText(QStringLiteral("Serien-Edikett"));
    } else if (reiter == 3) {
        m_einzel->setText(QStringLiteral("Einzel-Schein"));
        m_serie->setText(QStringLiteral("Serien-Schein"));
    } else {
        m_einzel->setText(QStringLiteral("Einzel-Brief"));
        m_serie->setText(QStringLiteral("Serien-Brief"));
    }
    m_vorgabeNavigator->setVisible(reiter == 1 || reiter == 2);
    m_vorgaben->artFiltern(etikett ? QStringLiteral("E") : QStringLiteral("B"));
    m_vorgaben->suchen(etikett ? m_gelesen.etikettVorgabe : m_gelesen.briefVorgabe);
    vorgabeAnzeigen();

    m_drucker->clear();
    m_drucker->addItems(DruckerListe());
    m_drucker->setCurrentText(DruckerAuswahl(m_gelesen.drucker[std::clamp(reiter, 0, 3)]));
}

void TFormBriefumschlag::vorgabeAnzeigen()
{
    const bool etikett = etikettenSeite();
    QComboBox *liste = m_vorgabeListe[etikett ? 1 : 0];
    const Formatvorgabe v = m_vorgaben->aktuelle();
    m_ladend = true;
    liste->clear();
    liste->addItems(m_vorgaben->namen());
    liste->setCurrentText(v.name);
    Felder &f = m_felder[etikett ? 1 : 0];
    f.name->setText(m_vorgaben->vorhanden() ? v.name : QString());
    f.breite->setText(dezimalText(v.breite));
    f.hoehe->setText(dezimalText(v.hoehe));
    f.eRand->setText(QString::number(v.eRand));
    if (etikett) {
        f.randOben->setText(QString::number(v.randOben));
        f.randLinks->setText(QString::number(v.randLinks));
        f.abVert->setText(dezimalText(v.abVert));
        f.abHorz->setText(dezimalText(v.abHorz));
        f.spalten->setText(QString::number(v.spalten));
        m_start->setRange(1, std::max(1, EtikettenJeBogen(v)));
    }
    m_ladend = false;
}

void TFormBriefumschlag::vorschauAktualisieren()
{
    if (!m_schrift || !m_grAbs)
        return;
    const QString familie = m_schrift->currentText();
    const int abs = ganz(m_grAbs);
    const int anschr = ganz(m_grAnschr);
    if (abs > 0)
        m_absenderVorschau->setFont(BerichtSchrift(familie, abs));
    if (anschr > 0)
        m_empfaengerVorschau->setFont(BerichtSchrift(familie, anschr));
    const QString datei = m_logoDatei->text().trimmed();
    const bool vorhanden = !datei.isEmpty() && QFileInfo(datei).isFile();
    m_cb[2]->setEnabled(vorhanden);
    if (vorhanden) {
        // Shown at the entered size in report units (1/3.03 mm) as on paper at 96 dpi.
        const QImage bild = QImageReader(datei).read();
        const double pxJeEinheit = 96.0 / 25.4 / 3.03;
        const QSize groesse(std::max(1, int(ganz(m_logoB) * pxJeEinheit)), std::max(1, int(ganz(m_logoH) * pxJeEinheit)));
        m_logo->setPixmap(QPixmap::fromImage(bild.scaled(groesse)));
    } else {
        m_logo->setPixmap(QPixmap());
        m_logo->setText(QStringLiteral("(kein Logo)"));
    }
}

void TFormBriefumschlag::absenderAnzeigen()
{
    const engine::DataSet &a = *m_dm.Table_Absender;
    const bool da = a.isActive() && !a.isEmpty();
    m_absenderName->setText(da && a.hasField(QStringLiteral("AB_Kennung")) ? a.asString(QStringLiteral("AB_Kennung")) : QString());
    const QString text = AbsenderBriefkopf(m_dm).trimmed();
    m_absenderVorschau->setText(text.isEmpty() ? QStringLiteral("(kein Briefkopf beim Absender)") : text);
}

void TFormBriefumschlag::absenderBlaettern(int richtung)
{
    engine::DataSet &a = *m_dm.Table_Absender;
    if (!a.isActive())
        return;
    switch (richtung) {
    case 0: a.first(); break;
    case 1: a.prior(); break;
    case 2: a.next(); break;
    default: a.last(); break;
    }
    absenderAnzeigen();
}

void TFormBriefumschlag::LogoWaehlen()
{
    const auto datei = platform::userInteraction().chooseOpenFile(
        QStringLiteral("Bild-Datei..."), QFileInfo(m_logoDatei->text()).absolutePath(),
        QStringLiteral("Bilder (*.bmp *.png *.jpg *.jpeg);;Alle Dateien (*)"));
    if (!datei || datei->isEmpty())
        return;
    m_logoDatei->setText(*datei);
    vorschauAktualisieren();
}

void TFormBriefumschlag::Drucken(bool serie)
{
    if (m_adressseite)
        m_adressseite();
    const int reiter = m_reiter->currentIndex();
    const Umschlageinstellungen e = einstellungen();
    Umschlagauftrag a =
        UmschlagauftragErstellen(m_dm, reiter, serie, e, formatFelder(), m_schalter ? m_schalter() : AdressatSchalter{});
    a.startPosition = m_start->value();
    a.paketNeu = m_paketNeu->isChecked();
    if (a.empfaenger.isEmpty()) {
        platform::meldung(serie ? QStringLiteral("Die Liste enthält keine Adresse.")
                                : QStringLiteral("Es ist keine Adresse ausgewählt."));
        return;
    }
    const Bandbericht bericht = DruckBericht(a);
    if (e.vorschau())
        BerichtVorschau(bericht, m_drucker->currentText(), this);
    else
        BerichtAusgeben(bericht, m_drucker->currentText(), this);
}

bool TFormBriefumschlag::VorgabeNeu()
{
    const bool ok = m_vorgaben->anlegen(formatFelder());
    if (ok)
        m_vorgaben->suchen(formatFelder().name);
    vorgabeAnzeigen();
    return ok;
}

bool TFormBriefumschlag::VorgabeSpeichern()
{
    const Formatvorgabe v = formatFelder();
    const bool ok = m_vorgaben->aendern(v);
    m_vorgaben->suchen(v.name);
    vorgabeAnzeigen();
    return ok;
}

bool TFormBriefumschlag::VorgabeLoeschen()
{
    if (!m_vorgaben->vorhanden())
        return false;
    if (platform::frage(QStringLiteral("Format \"") + m_vorgaben->aktuelle().name + QStringLiteral("\" löschen?"),
                        platform::MessageKind::Confirmation, platform::Button::Yes | platform::Button::No)
        != platform::Button::Yes)
        return false;
    const bool ok = m_vorgaben->loeschen();
    vorgabeAnzeigen();
    return ok;
}

void TFormBriefumschlag::AlsVoreinstellungSpeichern()
{
    const bool etikett = etikettenSeite();
    const QString name = m_vorgaben->aktuelle().name;
    Umschlageinstellungen::vorgabeSpeichern(m_dm.programmschluessel(), etikett, name);
    (etikett ? m_gelesen.etikettVorgabe : m_gelesen.briefVorgabe) = name;
}

void TFormBriefumschlag::DruckerAlsVoreinstellungSpeichern()
{
    const int reiter = m_reiter->currentIndex();
    Umschlageinstellungen::druckerSpeichern(m_dm.programmschluessel(), reiter, m_drucker->currentText());
    m_gelesen.drucker[std::clamp(reiter, 0, 3)] = m_drucker->currentText();
}

void TFormBriefumschlag::speichernUndSchliessen()
{
    if (m_gespeichert)
        return;
    m_gespeichert = true;
    Umschlageinstellungen e = einstellungen();
    e.speichern(m_dm.programmschluessel());
    m_vorgaben->schliessen();
}

void TFormBriefumschlag::closeEvent(QCloseEvent *event)
{
    speichernUndSchliessen();
    QDialog::closeEvent(event);
}

void TFormBriefumschlag::done(int ergebnis)
{
    speichernUndSchliessen();
    QDialog::done(ergebnis);
}
