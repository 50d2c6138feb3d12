#include "TForm3.h"

#include "DM1.h"
#include "Feldanzeige.h"
#include "FensterPosition.h"
#include "Listenbereich.h"
#include "M_Ostral_Start.h"
#include "TForm20.h"

#include "Clock.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const char *const kDatum = "dd.MM.yyyy";

QRadioButton *knopf(const QString &name, const QString &text, QWidget *eltern, QLayout *layout)
{
    auto *b = new QRadioButton(text, eltern);
    b->setObjectName(name);
    layout->addWidget(b);
    return b;
}

} // namespace

TForm3::TForm3(Listenbereich &bereich, QWidget *parent)
    : QDialog(parent)
    , m_bereich(bereich)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Such-Optionen"));
    auto *haupt = new QHBoxLayout(this);

    auto *links = new QWidget(this);
    links->setObjectName(QStringLiteral("PanelLinks"));
    links->setFixedWidth(310);
    auto *spalte = new QVBoxLayout(links);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(new QLabel(QStringLiteral("Suchtext:"), links));
    m_text = new QComboBox(links);
    m_text->setObjectName(QStringLiteral("EditSuch"));
    m_text->setEditable(true);
    m_text->setInsertPolicy(QComboBox::NoInsert);
    spalte->addWidget(m_text);

    auto *position = new QGroupBox(QStringLiteral("Position"), links);
    auto *pl = new QVBoxLayout(position);
    m_position[0] = knopf(QStringLiteral("rb_Suchen_Suche_Innerhalb"), QStringLiteral("Überall"), position, pl);
    m_position[1] = knopf(QStringLiteral("rb_Suchen_Suche_Anfang"), QStringLiteral("am Anfang"), position, pl);
    m_position[2] = knopf(QStringLiteral("rb_Suchen_Ende"), QStringLiteral("am Ende"), position, pl);
    m_position[3] = knopf(QStringLiteral("rb_Suchen_Genau"), QStringLiteral("genau"), position, pl);
    m_position[4] = knopf(QStringLiteral("rb_Suchen_Leer"), QStringLiteral("Leer  (kein Eintrag)"), position, pl);
    m_position[0]->setChecked(true);
    connect(m_position[4], &QRadioButton::toggled, this, [this](bool leer) {
        // "Leer" greys the text box.
        QPalette p = m_text->palette();
        p.setColor(QPalette::Base, leer ? palette().color(QPalette::Button) : QColor(Qt::white));
        m_text->setPalette(p);
    });
    spalte->addWidget(position);

    auto *methode = new QGroupBox(QStringLiteral("Methode"), links);
    auto *ml = new QVBoxLayout(methode);
    m_einzeln = knopf(QStringLiteral("rb_Suchen_Felder_einzeln"), QStringLiteral("Felder einzeln"), methode, ml);
    m_verbunden = knopf(QStringLiteral("rb_Suchen_Felder_verbunden"), QStringLiteral("Satz verbinden"), methode, ml);
    m_einzeln->setChecked(true);
    spalte->addWidget(methode);

    m_nicht = new QCheckBox(QStringLiteral("Nicht"), links);
    m_nicht->setObjectName(QStringLiteral("CheckBoxNot"));
    m_seite = new QCheckBox(QStringLiteral("für jede einzelne Seite ein Suchergebnis anz."), links);
    m_seite->setObjectName(QStringLiteral("CheckBoxSeite"));
    connect(m_nicht, &QCheckBox::toggled, this, [this](bool an) {
        if (an)
            m_seite->setChecked(false);
    });
    spalte->addWidget(m_nicht);
    spalte->addWidget(m_seite);
    m_saetze = new QComboBox(links);
    m_saetze->setObjectName(QStringLiteral("ComboBoxSaetze"));
    m_saetze->addItems({QStringLiteral("allen Haupt- und Linkdatensätzen"), QStringLiteral("Hauptdatensätzen"),
                        QStringLiteral("Linkdatensätzen")});
    m_saetze->setVisible(false);
    spalte->addStretch();

    m_suchen = new QPushButton(QStringLiteral("Suchen"), links);
    m_suchen->setObjectName(QStringLiteral("BitBtnSuche"));
    m_suchen->setDefault(true);
    connect(m_suchen, &QPushButton::clicked, this, [this] {
        uebernehmen();
        m_bereich.Suche();
    });
    auto *sql = new QPushButton(QStringLiteral("SQL-Text ein/ausblenden"), links);
    sql->setObjectName(QStringLiteral("Button2"));
    connect(sql, &QPushButton::clicked, this, [this] {
        TForm20 *f = m_bereich.form20();
        f->setVisible(!f->isVisible());
        uebernehmen();
        m_bereich.Suche();
    });
    m_erweitertKnopf = new QPushButton(QStringLiteral("Erweitert >>"), links);
    m_erweitertKnopf->setObjectName(QStringLiteral("BitBtnRechts"));
    connect(m_erweitertKnopf, &QPushButton::clicked, this, [this] { setErweitert(!erweitert()); });
    auto *schliessen = new QPushButton(QStringLiteral("Schließen"), links);
    schliessen->setObjectName(QStringLiteral("BitBtnSchliessen"));
    connect(schliessen, &QPushButton::clicked, this, &QDialog::close);
    spalte->addWidget(m_suchen);
    spalte->addWidget(sql);
    spalte->addWidget(m_erweitertKnopf);
    spalte->addWidget(schliessen);
    haupt->addWidget(links);

    m_rechts = listenAufbauen();
    haupt->addWidget(m_rechts, 1);
    setErweitert(false);
    PositionMerken(this);
}

QWidget *TForm3::listenAufbauen()
{
    auto *rechts = new QWidget(this);
    rechts->setObjectName(QStringLiteral("PanelRechts"));
    auto *spalte = new QVBoxLayout(rechts);
    spalte->setContentsMargins(0, 0, 0, 0);
    auto *listen = new QHBoxLayout;
    const char *const namen[] = {"CLBH", "CLBU", "CLBN"};
    const char *const titel[] = {"Haupttabelle (H)", "Untertabelle (U)", "Sonstiges+Notizen (N)"};
    for (int i = 0; i < 3; ++i) {
        auto *gruppe = new QGroupBox(QString::fromUtf8(titel[i]), rechts);
        auto *l = new QVBoxLayout(gruppe);
        auto *liste = new QListWidget(gruppe);
        liste->setObjectName(QLatin1String(namen[i]));
        liste->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(liste, &QListWidget::itemDoubleClicked, this, [this, liste] { alleUmschalten(liste); });
        connect(liste, &QWidget::customContextMenuRequested, this,
                [this, liste](const QPoint &p) { listeMenue(liste, liste->viewport()->mapToGlobal(p)); });
        l->addWidget(liste);
        listen->addWidget(gruppe);
        m_listen[i] = liste;
    }
    spalte->addLayout(listen, 1);

    auto *unten = new QHBoxLayout;
    auto *datum = new QGroupBox(QStringLiteral("Datum"), rechts);
    auto *dl = new QGridLayout(datum);
    m_erstellt = new QRadioButton(QStringLiteral("Erstellt"), datum);
    m_erstellt->setObjectName(QStringLiteral("RadioButtonErstellt"));
    m_geaendert = new QRadioButton(QStringLiteral("Geändert"), datum);
    m_geaendert->setObjectName(QStringLiteral("RadioButtonGeaendert"));
    m_geaendert->setChecked(true);
    dl->addWidget(m_erstellt, 0, 0);
    dl->addWidget(m_geaendert, 0, 1);
    auto datumsfeld = [&](const QString &name, const QString &text, int zeile) {
        dl->addWidget(new QLabel(text, datum), zeile, 0);
        auto *feld = new QLineEdit(datum);
        feld->setObjectName(name);
        feld->setInputMask(QStringLiteral("99.99.9999"));
        dl->addWidget(feld, zeile, 1);
        auto *kal = new QPushButton(QStringLiteral("Kalender"), datum);
        kal->setObjectName(name + QStringLiteral("Kalender"));
        connect(kal, &QPushButton::clicked, this, [this, feld] { kalender(feld); });
        dl->addWidget(kal, zeile, 2);
        return feld;
    };
    m_von = datumsfeld(QStringLiteral("EditVon"), QStringLiteral("von"), 1);
    m_bis = datumsfeld(QStringLiteral("EditBis"), QStringLiteral("bis"), 2);
    auto *heute = new QPushButton(QStringLiteral("Heute"), datum);
    heute->setObjectName(QStringLiteral("ButtonHeute"));
    connect(heute, &QPushButton::clicked, this, [this] { datumSetzen(platform::today(), platform::today()); });
    auto *immer = new QPushButton(QStringLiteral("Immer"), datum);
    immer->setObjectName(QStringLiteral("ButtonImmer"));
    connect(immer, &QPushButton::clicked, this, [this] { datumSetzen(QDate(1900, 1, 1), platform::today()); });
    dl->addWidget(heute, 3, 1);
    dl->addWidget(immer, 3, 2);
    unten->addWidget(datum);

    auto *sort = new QGroupBox(QStringLiteral("Sortierung"), rechts);
    auto *sl = new QVBoxLayout(sort);
    m_sortierung = new QComboBox(sort);
    m_sortierung->setObjectName(QStringLiteral("ComboBoxSort"));
    connect(m_sortierung, &QComboBox::activated, this, [this](int i) {
        m_bereich.sortierBox()->setCurrentIndex(i);
        m_bereich.SortierenEinrichten(i);
    });
    m_auf = knopf(QStringLiteral("RadioButton1"), QStringLiteral("aufsteigend"), sort, sl);
    m_ab = knopf(QStringLiteral("RadioButton2"), QStringLiteral("absteigend"), sort, sl);
    m_auf->setChecked(true);
    sl->insertWidget(0, m_sortierung);
    unten->addWidget(sort);
    spalte->addLayout(unten);
    return rechts;
}

bool TForm3::erweitert() const
{
    return !m_rechts->isHidden();
}

void TForm3::setErweitert(bool an)
{
    m_rechts->setVisible(an);
    m_erweitertKnopf->setText(an ? QStringLiteral("<< Erweitert") : QStringLiteral("Erweitert >>"));
    // Collapsed: just the left column; expanded: the field lists, dates and order beside it.
    const int breite = an ? 820 : 330;
    setMinimumWidth(breite);
    setMaximumWidth(an ? QWIDGETSIZE_MAX : breite);
    resize(breite, height());
}

void TForm3::listeMenue(QListWidget *liste, const QPoint &punkt)
{
    QMenu m(this);
    auto setzen = [liste](int art) {
        for (int i = 0; i < liste->count(); ++i) {
            QListWidgetItem *it = liste->item(i);
            const bool an = art == 0 ? true : art == 1 ? false : it->checkState() != Qt::Checked;
            it->setCheckState(an ? Qt::Checked : Qt::Unchecked);
        }
    };
    m.addAction(QStringLiteral("alles auswählen (Doppelklick)"), this, [setzen] { setzen(0); });
    m.addAction(QStringLiteral("alles abwählen (Doppelklick)"), this, [setzen] { setzen(1); });
    m.addAction(QStringLiteral("Auswahl umkehren"), this, [setzen] { setzen(2); });
    m.exec(punkt);
}

void TForm3::alleUmschalten(QListWidget *liste)
{
    bool keins = true;
    for (int i = 0; i < liste->count(); ++i)
        keins = keins && liste->item(i)->checkState() != Qt::Checked;
    for (int i = 0; i < liste->count(); ++i)
        liste->item(i)->setCheckState(keins ? Qt::Checked : Qt::Unchecked);
}

void TForm3::kalender(QLineEdit *feld)
{
    // An empty or unreadable answer keeps the field.
    const QString antwort = GeschwisterAufrufen(QStringLiteral("Kalender"), {feld->text()}).trimmed().left(10);
    if (QDate::fromString(antwort, QLatin1String(kDatum)).isValid())
        feld->setText(antwort);
}

void TForm3::datumSetzen(const QDate &von, const QDate &bis)
{
    m_von->setText(von.toString(QLatin1String(kDatum)));
    m_bis->setText(bis.toString(QLatin1String(kDatum)));
}

void TForm3::anzeigen()
{
    const Dialogsuche &s = m_bereich.dialogsuche();
    TDM &dm = m_bereich.lauf().dm();
    for (int t = 0; t < 3; ++t) {
        QListWidget *liste = m_listen[t];
        liste->clear();
        for (const Suchfeld &f : s.felder[t]) {
            auto *it = new QListWidgetItem(Anzeigename(*dm.TableT, t == 0 ? 1 : dm.aktuelleSeite(), f.name), liste);
            it->setData(Qt::UserRole, f.name);
            it->setCheckState(f.angehakt ? Qt::Checked : Qt::Unchecked);
        }
        liste->setCurrentRow(0);
    }
    m_text->setEditText(s.text);
    m_position[int(s.position)]->setChecked(true);
    (s.verbunden ? m_verbunden : m_einzeln)->setChecked(true);
    (s.nachGeaendert ? m_geaendert : m_erstellt)->setChecked(true);
    datumSetzen(s.von, s.bis);
    m_nicht->setChecked(s.nicht);
    m_seite->setChecked(s.jeSeite);
    (s.absteigend ? m_ab : m_auf)->setChecked(true);
    m_saetze->setCurrentIndex(0);
    QComboBox *haupt = m_bereich.sortierBox();
    m_sortierung->clear();
    for (int i = 0; haupt && i < haupt->count(); ++i)
        m_sortierung->addItem(haupt->itemText(i), haupt->itemData(i));
    m_sortierung->setCurrentIndex(haupt ? haupt->currentIndex() : 0);
}

void TForm3::uebernehmen()
{
    Dialogsuche &s = m_bereich.dialogsuche();
    for (int t = 0; t < 3; ++t) {
        QList<Suchfeld> &felder = s.felder[t];
        for (int i = 0; i < felder.size() && i < m_listen[t]->count(); ++i)
            felder[i].angehakt = m_listen[t]->item(i)->checkState() == Qt::Checked;
    }
    s.text = m_text->currentText();
    for (int p = 0; p < 5; ++p) {
        if (m_position[p]->isChecked())
            s.position = Dialogsuche::Position(p);
    }
    s.verbunden = m_verbunden->isChecked();
    s.nachGeaendert = m_geaendert->isChecked();
    const QDate von = QDate::fromString(m_von->text(), QLatin1String(kDatum));
    const QDate bis = QDate::fromString(m_bis->text(), QLatin1String(kDatum));
    s.von = von.isValid() ? von : QDate(1900, 1, 1);
    s.bis = bis.isValid() ? bis : platform::today();
    s.nicht = m_nicht->isChecked();
    s.jeSeite = m_seite->isChecked();
    s.absteigend = m_ab->isChecked();
}

void TForm3::sqlFensterSichtbar(bool sichtbar)
{
    m_suchen->setText(sichtbar ? QStringLiteral("SQL-Text Erzeugen") : QStringLiteral("Suchen"));
}

void TForm3::showEvent(QShowEvent *ereignis)
{
    QDialog::showEvent(ereignis);
    sqlFensterSichtbar(m_bereich.form20()->isVisible());
    m_bereich.Suchenvorbereitung();
    anzeigen();
    // The history of the text box, shared with the quick-search box.
    const QString text = m_text->currentText();
    m_text->clear();
    m_text->addItems(QStringList());
    for (int i = 0; m_bereich.EditSuch() && i < m_bereich.EditSuch()->count(); ++i)
        m_text->addItem(m_bereich.EditSuch()->itemText(i));
    m_text->setEditText(text);
    m_text->setFocus();
    m_text->lineEdit()->selectAll();
}

void TForm3::hideEvent(QHideEvent *ereignis)
{
    uebernehmen();
    if (m_bereich.EditSuch())
        m_bereich.EditSuch()->setEditText(m_text->currentText());
    SucheJeSeiteSchreiben(m_seite->isChecked());
    if (m_bereich.form20()->isVisible())
        m_bereich.form20()->hide();
    QDialog::hideEvent(ereignis);
}
