#include "Listenbereich.h"

#include "DM1.h"
#include "DataSet.h"
#include "DatenbankPfade.h"
#include "FeldBindung.h"
#include "Feldanzeige.h"
#include "Listeneditor.h"
#include "M_CheckListbox.h"
#include "M_Operation.h"
#include "M_Ostral_Start.h"
#include "M_Seiten.h"
#include "Query.h"
#include "TForm20.h"
#include "TForm3.h"
#include "TForm7.h"
#include "TFormMR.h"
#include "UserInteraction.h"

#include "Clock.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using engine::DataSet;

namespace {

const char *const kOptionNamen[] = {"mi_Suchen_verwende_Locate", "mi_Suchen_verwende_Select",
                                    "mi_Suchen_Suche_Anfang",    "mi_Suchen_Suche_Innerhalb",
                                    "mi_Suchen_bei_Tastenanschlag", "mi_Suchen_bei_Return"};
const char *const kOptionTexte[] = {
    "Springe nur auf Eintrag in der Ergebnis-Liste (LOCATE nur im angezeigten Listeninhalt)",
    "Suche im Feld \"SUCHFELD\" in allen Datensatzen (SELECT in allen Datensätzen)",
    "Suche nur am Anfang des Eintrages",
    "Suche auch innerhalb Eintrages (nur bei SELECT)",
    "Bei jedem Tastenanschlag Suchvorgang ausführen, [RETURN-TASTE] sucht bei SELECT in allen Datenbank-Feldern",
    "Erst bei [RETURN-TASTE] Suchvorgang ausführen (nur im Feld SUCHFELD)",
};
const QString kSuchKontext = QStringLiteral("Suchen");

// Key releases of the quick-search box.
class Tastenfilter : public QObject
{
public:
    Tastenfilter(Listenbereich &b, QObject *eltern) : QObject(eltern), m_b(b) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                m_b.returnGedrueckt = true; // the box's own "activated" on RETURN is not a choice
        } else if (e->type() == QEvent::KeyRelease) {
            auto *k = static_cast<QKeyEvent *>(e);
            if (!k->isAutoRepeat())
                m_b.EditSuchKeyUp(k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ? kTasteReturn : 0);
            m_b.returnGedrueckt = false;
        } else if (e->type() == QEvent::FocusIn) {
            m_b.EditSuchEnter();
        }
        return QObject::eventFilter(o, e);
    }

private:
    Listenbereich &m_b;
};

// The group box fills its list when it drops down.
class Gruppenbox : public QComboBox
{
public:
    Gruppenbox(Listenbereich &b, QWidget *eltern) : QComboBox(eltern), m_b(b) {}
    void showPopup() override
    {
        m_b.LUGruppeClick();
        QComboBox::showPopup();
    }

private:
    Listenbereich &m_b;
};

QString feldAlias(TDM &dm, const DataSet *ds)
{
    if (ds == dm.Table1.get() || ds == dm.TableA.get())
        return QStringLiteral("H");
    if (ds == dm.TableU.get())
        return QStringLiteral("U");
    if (ds == dm.TableN.get())
        return QStringLiteral("N");
    return {};
}

} // namespace

Listenbereich::Listenbereich(TFormMR &fenster, TDM &dm)
    : QObject(&fenster)
    , m_fenster(fenster)
    , m_dm(dm)
    , m_lauf(dm)
{
    m_optionen = Schnellsuchoptionen::laden(schluessel());
    m_dialog.jeSeite = SucheJeSeiteLesen();
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("TimerSuch"));
    m_timer->setInterval(Tipppause::kIntervallMs);
    connect(m_timer, &QTimer::timeout, this, &Listenbereich::TimerSuchTimer);
    m_lauf.geaendert = [this] { anzeigen(); };
    m_lauf.vorLauf = [this] {
        if (m_fenster.aktuelleSeite() > 12)
            m_fenster.seiteAnzeigen(1);
    };
    // A list built in the background arrives after the filter was chosen: it gets that filter.
    connect(&m_dm, &TDM::listenAufgebaut, this, [this] { m_lauf.FilterCHECKEN(); });
}

Listenbereich::~Listenbereich()
{
    m_optionen.speichern(schluessel());
}

QString Listenbereich::schluessel() const
{
    return m_dm.programmschluessel().isEmpty() ? Programmschluessel() : m_dm.programmschluessel();
}

// --- widgets ---------------------------------------------------------------------------------

QWidget *Listenbereich::kopfAufbauen(QWidget *eltern)
{
    auto *kopf = new QWidget(eltern);
    kopf->setObjectName(QStringLiteral("PanelSuche"));
    auto *spalte = new QVBoxLayout(kopf);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(2);

    m_suche = new QComboBox(kopf);
    m_suche->setObjectName(QStringLiteral("EditSuch"));
    m_suche->setEditable(true);
    m_suche->setInsertPolicy(QComboBox::NoInsert);
    m_suche->lineEdit()->setPlaceholderText(QStringLiteral("Schnellsuche"));
    m_suche->setToolTip(QStringLiteral("Schnellsuche im Suchfeld (rechte Maustaste: Such-Optionen)"));
    m_suche->installEventFilter(new Tastenfilter(*this, m_suche));
    m_suche->lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_suche->lineEdit(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { m_suchOptionen->exec(m_suche->lineEdit()->mapToGlobal(p)); });
    connect(m_suche, &QComboBox::activated, this, [this] {
        if (!returnGedrueckt)
            SuchFeldStart(0); // EditSuchClick: an entry chosen from the drop-down
    });
    optionenMenueAufbauen();
    spalte->addWidget(m_suche);

    auto *reihe = new QHBoxLayout;
    m_sortierung = new QComboBox(kopf);
    m_sortierung->setObjectName(QStringLiteral("ComboboxSort"));
    m_sortierung->setToolTip(QStringLiteral("Sortieren nach.. (bei nächster Abfrage , falls intern nicht anders benötigt)"));
    m_sortierung->setStatusTip(m_sortierung->toolTip());
    connect(m_sortierung, &QComboBox::activated, this, &Listenbereich::SortierenEinrichten);
    m_gruppe = new Gruppenbox(*this, kopf);
    m_gruppe->setObjectName(QStringLiteral("ComboBoxGruppe"));
    m_gruppe->setToolTip(QStringLiteral("Gruppe"));
    m_gruppe->addItem(QString());
    connect(m_gruppe, &QComboBox::activated, this, [this](int i) { Kategorie(m_gruppe->itemText(i)); });
    reihe->addWidget(m_sortierung, 1);
    reihe->addWidget(m_gruppe, 1);
    spalte->addLayout(reihe);

    m_filterPanel = new QWidget(kopf);
    m_filterPanel->setObjectName(QStringLiteral("PanelFilter"));
    auto *filter = new QHBoxLayout(m_filterPanel);
    filter->setContentsMargins(0, 0, 0, 0);
    m_typ = new QComboBox(m_filterPanel);
    m_typ->setObjectName(QStringLiteral("ComboBoxF"));
    m_typ->setToolTip(QStringLiteral("Fester Filtertyp"));
    m_typ->addItem(QStringLiteral("<ALLE>"));
    connect(m_typ, &QComboBox::activated, this, [this](int i) {
        m_lauf.setTypFilter(m_typ->itemText(i));
        FilterEIN(100);
    });
    m_anhaengen = new QCheckBox(QStringLiteral("dazu"), m_filterPanel);
    m_anhaengen->setObjectName(QStringLiteral("CheckBox1"));
    m_anhaengen->setToolTip(QStringLiteral("nächste Abfrage zur Liste hinzufügen"));
    m_anhaengen->setStatusTip(QStringLiteral("dazuaddieren|nächste Abfrage zur Liste hinzufügen"));
    connect(m_anhaengen, &QCheckBox::toggled, this, [this](bool an) { m_lauf.anhaengen = an; });
    filter->addWidget(m_typ, 1);
    filter->addWidget(m_anhaengen);
    spalte->addWidget(m_filterPanel);
    return kopf;
}

QWidget *Listenbereich::fussAufbauen(QWidget *eltern)
{
    auto *fuss = new QWidget(eltern);
    fuss->setObjectName(QStringLiteral("PanelRegister"));
    auto *spalte = new QVBoxLayout(fuss);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(2);
    auto *raster = new QGridLayout;
    raster->setSpacing(1);
    const QStringList &knoepfe = Registerknoepfe();
    for (int i = 0; i < knoepfe.size(); ++i) {
        auto *k = new QToolButton(fuss);
        const QString text = knoepfe.at(i);
        k->setText(text);
        k->setObjectName(QStringLiteral("Register_") + text);
        k->setAutoRaise(true);
        k->setFocusPolicy(Qt::TabFocus);
        k->setToolTip(text == QLatin1String("*") ? QStringLiteral("Alle Adressen") : QStringLiteral("Namen mit ") + text);
        connect(k, &QToolButton::clicked, this, [this, text] { TabWechsel(text); });
        raster->addWidget(k, i / 11, i % 11);
    }
    spalte->addLayout(raster);
    auto *reihe = new QHBoxLayout;
    m_vorheriger = new QToolButton(fuss);
    m_vorheriger->setObjectName(QStringLiteral("ButtonVorheriger"));
    m_vorheriger->setText(QStringLiteral("◀ Vorheriger"));
    connect(m_vorheriger, &QToolButton::clicked, this, [this] { AlteAbfrage(false); });
    m_folgender = new QToolButton(fuss);
    m_folgender->setObjectName(QStringLiteral("ButtonFolgender"));
    m_folgender->setText(QStringLiteral("Folgender ▶"));
    connect(m_folgender, &QToolButton::clicked, this, [this] { AlteAbfrage(true); });
    m_ergebnis = new QLabel(fuss);
    m_ergebnis->setObjectName(QStringLiteral("LabelErgebnis"));
    m_ergebnis->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    reihe->addWidget(m_vorheriger);
    reihe->addWidget(m_folgender);
    reihe->addWidget(m_ergebnis, 1);
    spalte->addLayout(reihe);
    historieHinweise();
    return fuss;
}

QToolBar *Listenbereich::werkzeugleisteAufbauen()
{
    auto *leiste = new QToolBar(QStringLiteral("Suche"), &m_fenster);
    leiste->setObjectName(QStringLiteral("ToolBarSuche"));
    leiste->addWidget(new QLabel(QStringLiteral(" Kd.-Nr.: "), leiste));
    m_kundenNr = new QLineEdit(leiste);
    m_kundenNr->setObjectName(QStringLiteral("EditKundenNrSuch"));
    m_kundenNr->setToolTip(QStringLiteral("Kundennummer suchen (\"*\" alle mit Kundennummer)"));
    m_kundenNr->setMaximumWidth(120);
    connect(m_kundenNr, &QLineEdit::textEdited, this, &Listenbereich::EditKundenNrSuchKeyUp);
    connect(m_kundenNr, &QLineEdit::returnPressed, this, &Listenbereich::EditKundenNrSuchKeyUp);
    leiste->addWidget(m_kundenNr);
    leiste->addSeparator();
    m_satzartGruppe = new QActionGroup(this);
    const char *const texte[] = {"", "H", "L", "V", "  *  "};
    const char *const hinweise[] = {"", "Hauptdatensätze|Nur alle Hauptdatensätze auflisten (Satztyp H)",
                                    "Linkdatensätze|Nur alle Linkdatensätze auflisten (Satztyp L)",
                                    "Verwaiste Datensatze|Nur alle verwaisten Datensätze auflisten (Satztyp V)",
                                    "Alle|Alle Datensätze auflisten"};
    for (int art = 1; art <= 4; ++art) {
        QAction *a = leiste->addAction(QString::fromUtf8(texte[art]));
        a->setObjectName(QStringLiteral("ActionSatzart%1").arg(art));
        a->setCheckable(true);
        const QString hinweis = QString::fromUtf8(hinweise[art]);
        a->setToolTip(hinweis.section(QLatin1Char('|'), 1));
        a->setStatusTip(hinweis);
        m_satzartGruppe->addAction(a);
        connect(a, &QAction::triggered, this, [this, art] { FilterEIN(art); });
        m_satzart[art] = a;
    }
    m_satzart[1]->setChecked(true);
    leiste->addSeparator();
    QAction *suchen = leiste->addAction(QStringLiteral("Suchen..."), this, &Listenbereich::Suchen);
    suchen->setObjectName(QStringLiteral("Action14"));
    return leiste;
}

void Listenbereich::optionenMenueAufbauen()
{
    m_suchOptionen = new QMenu(m_suche);
    m_suchOptionen->setObjectName(QStringLiteral("PopupMenuSuche"));
    for (int paar = 0; paar < 3; ++paar) {
        auto *gruppe = new QActionGroup(m_suchOptionen);
        for (int i = 0; i < 2; ++i) {
            const int nr = paar * 2 + i;
            QAction *a = m_suchOptionen->addAction(QString::fromUtf8(kOptionTexte[nr]));
            a->setObjectName(QLatin1String(kOptionNamen[nr]));
            a->setCheckable(true);
            gruppe->addAction(a);
            m_optionAktion[nr] = a;
            connect(a, &QAction::triggered, this, [this] {
                Schnellsuchoptionen o;
                o.locate = m_optionAktion[0]->isChecked();
                o.anfang = m_optionAktion[2]->isChecked();
                o.beiTastenanschlag = m_optionAktion[4]->isChecked();
                setOptionen(o);
            });
        }
        if (paar < 2)
            m_suchOptionen->addSeparator();
    }
    optionenAnzeigen();
}

void Listenbereich::setOptionen(const Schnellsuchoptionen &o)
{
    m_optionen = o;
    // Without SELECT there is no search inside the entry.
    if (!m_optionen.innerhalbMoeglich())
        m_optionen.anfang = true;
    optionenAnzeigen();
}

void Listenbereich::optionenAnzeigen()
{
    if (!m_optionAktion[0])
        return;
    m_optionAktion[0]->setChecked(m_optionen.locate);
    m_optionAktion[1]->setChecked(!m_optionen.locate);
    m_optionAktion[2]->setChecked(m_optionen.nurAmAnfang());
    m_optionAktion[3]->setChecked(!m_optionen.nurAmAnfang());
    m_optionAktion[3]->setEnabled(m_optionen.innerhalbMoeglich());
    m_optionAktion[4]->setChecked(m_optionen.beiTastenanschlag);
    m_optionAktion[5]->setChecked(!m_optionen.beiTastenanschlag);
    // While every key searches, the box's own completion would fight the search.
    if (m_suche)
        m_suche->setCompleter(m_optionen.beiTastenanschlag ? nullptr : new QCompleter(m_suche->model(), m_suche));
}

// --- quick search ------------------------------------------------------------------------------

void Listenbereich::EditSuchKeyUp(int taste)
{
    if (taste == kTasteReturn) {
        SuchFeldStart(kTasteReturn);
        return;
    }
    m_pause.taste();
    if (!m_timer->isActive())
        m_timer->start();
}

void Listenbereich::TimerSuchTimer()
{
    if (m_pause.tick())
        SuchFeldStart(0);
}

void Listenbereich::SuchFeldStart(int taste)
{
    m_timer->stop();
    m_pause.zuruecksetzen();
    const QString text = m_suche->currentText();
    switch (SuchaktionFuer(m_optionen, text, taste)) {
    case Suchaktion::Keine:
        return;
    case Suchaktion::Locate:
        m_lauf.Locate(text.trimmed());
        return;
    case Suchaktion::Select: {
        m_gruppe->setCurrentIndex(0);
        // Until the search index is complete (it is built beside the window) a search reads
        // the whole table.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_lauf.Schnellsuche(text, m_optionen.nurAmAnfang());
        QApplication::restoreOverrideCursor();
        if (m_form20)
            m_form20->setText(m_lauf.letzteSql());
        m_fenster.ergebnislisteAnzeigen();
        anzeigen();
        return;
    }
    case Suchaktion::Voll:
        if (m_dialog.felder[0].isEmpty())
            Suchenvorbereitung();
        m_dialog.position = m_optionen.nurAmAnfang() ? Dialogsuche::Position::Anfang : Dialogsuche::Position::Ueberall;
        m_dialog.text = text;
        if (m_form3)
            m_form3->anzeigen();
        Suche();
        return;
    }
}

void Listenbereich::EditSuchEnter()
{
    const QString text = m_suche->currentText();
    Suchenvorbereitung();
    suchhistorieLaden();
    m_suche->setEditText(text);
    optionenAnzeigen();
}

void Listenbereich::schnellsucheSetzen(const QString &text)
{
    m_suche->setEditText(text);
    SuchFeldStart(0);
}

void Listenbereich::EditKundenNrSuchKeyUp()
{
    m_gruppe->setCurrentIndex(0);
    const QString text = m_kundenNr->text().trimmed();
    ausfuehren(KundenNrSql(m_lauf.kontext(), text), text);
}

void Listenbereich::suchhistorieLaden()
{
    ListenInhalt inhalt;
    inhalt.art = ListenInhalt::Art::ComboBox;
    inhalt.name = QStringLiteral("EditSuch");
    inhalt.editierbar = true;
    ListenZustandLaden(inhalt, kSuchKontext, false);
    const QString text = m_suche->currentText();
    m_suche->clear();
    m_suche->addItems(inhalt.eintraege);
    m_suche->setEditText(text);
}

void Listenbereich::suchhistorieSpeichern(const QString &text)
{
    ListenInhalt inhalt;
    inhalt.art = ListenInhalt::Art::ComboBox;
    inhalt.name = QStringLiteral("EditSuch");
    inhalt.editierbar = true;
    ListenZustandLaden(inhalt, kSuchKontext, false);
    inhalt.text = text;
    ListenZustandSpeichern(inhalt, kSuchKontext);
}

// --- dialog and SQL window ---------------------------------------------------------------------

TForm3 *Listenbereich::form3()
{
    if (!m_form3)
        m_form3 = new TForm3(*this, &m_fenster);
    return m_form3;
}

TForm20 *Listenbereich::form20()
{
    if (!m_form20) {
        m_form20 = new TForm20(*this, &m_fenster);
        connect(m_form20, &TForm20::sichtbarGeaendert, this, [this](bool sichtbar) {
            if (m_form3)
                m_form3->sqlFensterSichtbar(sichtbar);
        });
    }
    return m_form20;
}

void Listenbereich::Suchen()
{
    TForm3 *f = form3();
    f->show();
    f->raise();
    f->activateWindow();
}

void Listenbereich::Suchenvorbereitung()
{
    m_dialog.vorbereiten(m_dm.Table1.get(), m_dm.TableU.get(), m_dm.TableN.get(), m_optionen.nurAmAnfang(),
                         platform::today());
    m_dialog.text = m_suche ? m_suche->currentText() : QString();
    if (m_sortierung && m_sortierung->currentIndex() <= 0)
        m_lauf.kontext().Standardsortierung();
}

void Listenbereich::Suche()
{
    const QStringList zeilen = m_dialog.Suche(m_lauf.kontext());
    if (zeilen.isEmpty())
        return;
    const QString text = m_dialog.text.trimmed();
    suchhistorieSpeichern(text);
    m_lauf.Memo1 = zeilen;
    if (m_form20 && m_form20->isVisible()) {
        m_form20->setText(zeilen.join(QLatin1Char('\n')));
        return;
    }
    form20()->setText(zeilen.join(QLatin1Char('\n')));
    Listen(text);
    m_lauf.AlleSichtbar();
}

void Listenbereich::SQLTextAnzeigen()
{
    TForm20 *f = form20();
    if (f->text().isEmpty())
        f->setText(m_lauf.letzteSql());
    f->show();
    f->raise();
}

void Listenbereich::SqlTextAusfuehren(const QString &text)
{
    m_lauf.Memo1 = text.split(QLatin1Char('\n'));
    Listen(QStringLiteral("SQLText"));
}

// --- lists -------------------------------------------------------------------------------------

bool Listenbereich::Listen(const QString &name)
{
    const bool ok = m_lauf.Listen(name);
    if (m_form20)
        m_form20->setText(m_lauf.letzteSql());
    if (!m_lauf.editorZiel)
        m_fenster.ergebnislisteAnzeigen();
    anzeigen();
    return ok;
}

bool Listenbereich::ausfuehren(const QStringList &zeilen, const QString &name)
{
    m_lauf.Memo1 = zeilen;
    return Listen(name);
}

void Listenbereich::TabWechsel(const QString &knopf)
{
    m_gruppe->setCurrentIndex(0);
    if (knopf == QLatin1String("*"))
        m_anhaengen->setChecked(false);
    ausfuehren(RegisterSql(m_lauf.kontext(), knopf), knopf.left(4));
}

QStringList Listenbereich::LUGruppeClick()
{
    QStringList werte;
    try {
        engine::Query abfrage(m_dm.datenbankOrdner());
        abfrage.setSql(GruppenWerteSql(m_lauf.kontext()));
        abfrage.open();
        for (int z = 0; z < abfrage.recordCount(); ++z)
            werte << abfrage.stringAt(z, 0);
    } catch (const engine::EngineError &e) {
        platform::meldung(e.message(), platform::MessageKind::Error);
        return {};
    }
    const QStringList gruppen = GruppenAusWerten(werte);
    const QString jetzt = m_gruppe->currentText();
    m_gruppe->clear();
    m_gruppe->addItem(QString());
    m_gruppe->addItems(gruppen);
    m_gruppe->setCurrentText(jetzt);
    return gruppen;
}

void Listenbereich::Kategorie(const QString &gruppe)
{
    ausfuehren(GruppenSql(m_lauf.kontext(), gruppe), gruppe.isEmpty() ? QStringLiteral("*") : gruppe);
}

void Listenbereich::Filter(const QString &auswahl)
{
    m_lauf.AlleSichtbar();
    ausfuehren(SchnellauswahlSql(m_lauf.kontext(), auswahl, platform::today()), auswahl);
}

void Listenbereich::WertGewaehlt(const QString &feld, const QString &wert)
{
    m_lauf.AlleSichtbar();
    ausfuehren(WertSql(m_lauf.kontext(), feld, wert), wert);
}

void Listenbereich::FilterEIN(int art)
{
    m_lauf.FilterEIN(art);
    m_fenster.ergebnislisteAnzeigen();
    anzeigen();
}

void Listenbereich::SortierenEinrichten(int index)
{
    const QString feld = index <= 0 ? QString() : m_sortierung->itemData(index).toString();
    m_lauf.kontext().SortierenEinrichten(feld);
    if (m_form3)
        m_form3->anzeigen();
}

void Listenbereich::anzeigen()
{
    m_fenster.setStatusText(1, m_lauf.satzartText());
    m_fenster.setStatusText(2, QStringLiteral("Abfrage: ") + m_lauf.listenName());
    m_fenster.setStatusText(3, m_lauf.auswahlText());
    if (m_ergebnis)
        m_ergebnis->setText(m_lauf.ergebnisText());
    if (m_filterPanel)
        m_filterPanel->setVisible(m_lauf.filterAktiv() || !m_dm.Table_Liste->isActive());
    if (m_satzart[1]) {
        m_satzart[qBound(1, m_lauf.satzart(), 4)]->setChecked(true);
    }
    if (m_typ) {
        const int i = m_typ->findText(m_lauf.typFilter());
        m_typ->setCurrentIndex(i < 0 ? 0 : i);
    }
    historieHinweise();
}

void Listenbereich::historieHinweise()
{
    if (!m_vorheriger)
        return;
    const Adresshistorie &h = m_dm.historie();
    m_folgender->setToolTip(QStringLiteral("folgende Adresse (%1)").arg(h.danach()));
    m_folgender->setStatusTip(m_folgender->toolTip() + QLatin1Char('|'));
    m_vorheriger->setToolTip(QStringLiteral("vorherige Adresse (%1)").arg(h.davor()));
    m_vorheriger->setStatusTip(m_vorheriger->toolTip() + QLatin1Char('|'));
}

void Listenbereich::AlteAbfrage(bool vor)
{
    const bool mitSeite = Systemschalter(schluessel(), QStringLiteral("VorundZurueck"), true);
    const QString buchstabe = m_lauf.AlteAbfrage(vor, mitSeite);
    if (buchstabe.isEmpty())
        return;
    m_fenster.ergebnislisteAnzeigen();
    if (mitSeite)
        m_fenster.Seitenwechsel(SeiteAusBuchstabe(buchstabe));
    anzeigen();
}

void Listenbereich::datenbankGeoeffnet()
{
    const TDM::Auswahllisten &l = m_dm.auswahllisten();
    m_typ->clear();
    m_typ->addItems(l.filtertypen.isEmpty() ? QStringList{QStringLiteral("<ALLE>")} : l.filtertypen);
    m_sortierung->clear();
    m_sortierung->addItem(QStringLiteral("Suchfeld"), QStringLiteral("Suchfeld"));
    for (const engine::FieldDef &f : m_dm.Table1->isActive() ? m_dm.Table1->fieldDefs() : engine::FieldDefs()) {
        // User fields of a sortable type.
        if (f.name.size() <= 2 || f.name.startsWith(QLatin1String("ID_"), Qt::CaseInsensitive)
            || f.type == engine::FieldType::Memo || f.name.compare(QLatin1String("Suchfeld"), Qt::CaseInsensitive) == 0)
            continue;
        m_sortierung->addItem(Anzeigename(*m_dm.TableT, 1, f.name), f.name);
    }
    m_lauf.kontext().Standardsortierung();
    m_gruppe->clear();
    m_gruppe->addItem(QString());
    m_lauf.FilterEIN(0);
    MenuErstellung1();
    m_fenster.ergebnislisteAnzeigen();
    anzeigen();
}

void Listenbereich::ListeSpeichern()
{
    const QString ordner = m_lauf.listenOrdner();
    if (ordner.isEmpty())
        return;
    OrdnerSicherstellen(ordner);
    const auto datei = platform::userInteraction().chooseSaveFile(
        QStringLiteral("Liste speichern unter..."), ordner + m_lauf.listenVorschlag(),
        QStringLiteral("Datenbankdateien [*.db]|*.db"));
    if (!datei || datei->isEmpty())
        return;
    QString ziel = *datei;
    if (QFileInfo(ziel).suffix().isEmpty())
        ziel += QStringLiteral(".db");
    m_lauf.ListeSpeichern(ziel);
    MenuErstellung1();
}

void Listenbereich::ListeOeffnen()
{
    const QString ordner = m_lauf.listenOrdner();
    if (ordner.isEmpty())
        return;
    const auto datei = platform::userInteraction().chooseOpenFile(QStringLiteral("Liste öffnen..."), ordner,
                                                                  QStringLiteral("Datenbankdateien [*.db]|*.db"));
    if (!datei || datei->isEmpty())
        return;
    m_lauf.ListeOeffnen(*datei);
    m_fenster.ergebnislisteAnzeigen();
    anzeigen();
}

void Listenbereich::ListeStart(const QString &name)
{
    if (m_editor)
        return;
    m_lauf.ListeStart(name);
    if (m_fenster.aktuelleSeite() > 12)
        m_fenster.Seitenwechsel(1);
    m_fenster.ergebnislisteAnzeigen();
    anzeigen();
}

void Listenbereich::SQLStart(const QString &name)
{
    m_gruppe->setCurrentIndex(0);
    m_lauf.SQLStart(name);
    if (m_form20)
        m_form20->setText(m_lauf.letzteSql());
    m_fenster.ergebnislisteAnzeigen();
    anzeigen();
}

void Listenbereich::ListenEditor()
{
    if (m_editor || !m_dm.Table1->isActive())
        return;
    m_fenster.seiteAnzeigen(1);
    m_editorLogik = std::make_unique<Listeneditor>(m_lauf);
    m_fenster.ergebnislisteAnzeigen();
    {
        TForm7 dialog(*this, *m_editorLogik, AktuelleDatenbank().name, &m_fenster);
        m_editor = &dialog;
        dialog.exec();
    }
    m_editor = nullptr;
    m_editorLogik.reset();
    m_fenster.ergebnislisteAnzeigen();
    MenuErstellung1();
    anzeigen();
}

void Listenbereich::AusListeAusblenden()
{
    m_lauf.AusListeAusblenden();
}

void Listenbereich::FavoritAdd()
{
    if (!QFileInfo::exists(m_lauf.listenOrdner() + QStringLiteral("Favoriten.db")))
        return;
    m_dm.FavoritenAdd();
}

void Listenbereich::FavoritenZeigen()
{
    if (m_fenster.aktuelleSeite() == 13)
        m_fenster.Seitenwechsel(1);
    m_lauf.FavoritenLaden();
    m_fenster.ergebnislisteAnzeigen();
    anzeigen();
}

void Listenbereich::SqlAbfrage()
{
    m_lauf.AlleSichtbar();
    const QString pfad = m_dm.datenbankOrdner() + m_dm.datenbankDatei();
    const QString antwort = GeschwisterAufrufen(QStringLiteral("SQL-Editor"), {pfad, QStringLiteral("/MRP")});
    if (m_lauf.QuerentUebergabe(antwort, SQLTabelle()) && !m_lauf.editorZiel) {
        m_fenster.ergebnislisteAnzeigen();
        anzeigen();
    }
}

void Listenbereich::SqlEditorEinzelstart()
{
    GeschwisterStarten(QStringLiteral("SQL-Editor"), {m_dm.datenbankOrdner() + m_dm.datenbankDatei()});
}

void Listenbereich::MenuErstellung1()
{
    if (m_listenMenue) {
        m_listenMenue->clear();
        for (const QString &name : m_lauf.gespeicherteListen()) {
            QAction *a = m_listenMenue->addAction(name, this, [this, name] { ListeStart(name); });
            a->setToolTip(QStringLiteral("Liste laden - ") + name);
            a->setStatusTip(a->toolTip());
        }
        m_listenMenue->setEnabled(!m_listenMenue->isEmpty());
    }
    if (m_sqlMenue) {
        m_sqlMenue->clear();
        for (const QString &name : m_lauf.sqlDateien()) {
            QAction *a = m_sqlMenue->addAction(name, this, [this, name] { SQLStart(name); });
            a->setToolTip(QStringLiteral("SQl-Abfrage - ") + name);
            a->setStatusTip(a->toolTip());
        }
        m_sqlMenue->setEnabled(!m_sqlMenue->isEmpty());
    }
}

void Listenbereich::menuesAufbauen(QMenuBar *leiste)
{
    QMenu *suchen = leiste->addMenu(QStringLiteral("Suchen"));
    suchen->setObjectName(QStringLiteral("MenuSuchen"));
    QAction *dialog = suchen->addAction(QStringLiteral("Suchen..."), this, &Listenbereich::Suchen);
    dialog->setObjectName(QStringLiteral("Action_Bearbeiten_Suchen"));
    dialog->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    dialog->setShortcutContext(Qt::WindowShortcut);
    suchen->addAction(QStringLiteral("SQL-Text anzeigen"), this, &Listenbereich::SQLTextAnzeigen)
        ->setObjectName(QStringLiteral("ActionSqlText"));
    suchen->addSeparator();
    suchen->addAction(QStringLiteral("SQL-Abfrage..."), this, &Listenbereich::SqlAbfrage)
        ->setObjectName(QStringLiteral("ActionSqlAbfrage"));
    suchen->addAction(QStringLiteral("SQL-Editor Einzelstart"), this, &Listenbereich::SqlEditorEinzelstart)
        ->setObjectName(QStringLiteral("ActionSqlEditor"));
    m_sqlMenue = suchen->addMenu(QStringLiteral("Gespeicherte SQL-Abfragen"));
    m_sqlMenue->setObjectName(QStringLiteral("PopupMenuSQL"));
    suchen->addSeparator();
    suchen->addAction(QStringLiteral("Standardsortierung"), this, [this] {
        m_lauf.kontext().Standardsortierung();
        m_sortierung->setCurrentIndex(0);
    });

    QMenu *listen = leiste->addMenu(QStringLiteral("Listen"));
    listen->setObjectName(QStringLiteral("MenuListen"));
    listen->addAction(QStringLiteral("Liste speichern unter..."), this, &Listenbereich::ListeSpeichern);
    listen->addAction(QStringLiteral("Liste öffnen..."), this, &Listenbereich::ListeOeffnen);
    m_listenMenue = listen->addMenu(QStringLiteral("Gespeicherte Listen"));
    m_listenMenue->setObjectName(QStringLiteral("PopupMenuListe"));
    listen->addAction(QStringLiteral("Personen-Listen erstellen..."), this, &Listenbereich::ListenEditor)
        ->setObjectName(QStringLiteral("ActionListenEditor"));
    QAction *ausblenden = listen->addAction(QStringLiteral("Aus Liste ausblenden"), this, &Listenbereich::AusListeAusblenden);
    ausblenden->setShortcut(QKeySequence(Qt::Key_F8));
    listen->addSeparator();
    QAction *favorit = listen->addAction(QStringLiteral("Adresse in Favoriten-Liste übernehmen"), this,
                                         &Listenbereich::FavoritAdd);
    favorit->setShortcut(QKeySequence(Qt::Key_F12));
    listen->addAction(QStringLiteral("Favoriten"), this, &Listenbereich::FavoritenZeigen);
    listen->addSeparator();
    listen->addAction(QStringLiteral("Standard Filter"), this, [this] { FilterEIN(0); });
    listen->addAction(QStringLiteral("Alle Einträge anzeigen"), this, [this] { FilterEIN(-1); });
    listen->addAction(QStringLiteral("Explorer - Listenpfad"), this, [this] {
        if (!m_lauf.listenOrdner().isEmpty() && OrdnerSicherstellen(m_lauf.listenOrdner()))
            DateiOeffnen(m_lauf.listenOrdner());
    });

    m_schnellMenue = leiste->addMenu(QStringLiteral("Schnellauswahl"));
    m_schnellMenue->setObjectName(QStringLiteral("MenuSchnellauswahl"));
    for (const QString &auswahl : Schnellauswahlen()) {
        m_schnellMenue->addAction(auswahl, this, [this, auswahl] { Filter(auswahl); });
        if (auswahl.startsWith(QLatin1String("Heute")) || auswahl.contains(QLatin1String("am meisten"))
            || auswahl == QLatin1String("Schnelleingaben") || auswahl == QLatin1String("Person")
            || auswahl == QLatin1String("Kunden") || auswahl == QStringLiteral("Männlich"))
            m_schnellMenue->addSeparator();
    }
    m_schnellMenue->addSeparator();
    m_weitere = m_schnellMenue->addMenu(QStringLiteral("Weitere Abfragen"));
    m_weitere->setObjectName(QStringLiteral("MenuWeitereAbfragen"));
    for (const QString &feld : Wertefelder()) {
        QMenu *m = m_weitere->addMenu(feld);
        m->setObjectName(QStringLiteral("Werte_") + feld);
    }
    connect(m_schnellMenue, &QMenu::aboutToShow, this, &Listenbereich::weitereAbfragenAufbauen);
    MenuErstellung1();
}

void Listenbereich::weitereAbfragenAufbauen()
{
    if (!m_dm.Table1->isActive())
        return;
    const QList<QAction *> menues = m_weitere->actions();
    for (int i = 0; i < menues.size() && i < Wertefelder().size(); ++i) {
        QMenu *m = menues.at(i)->menu();
        const QString feld = Wertefelder().at(i);
        m->setTitle(Anzeigename(*m_dm.TableT, 1, feld));
        m->clear();
        try {
            engine::Query abfrage(m_dm.datenbankOrdner());
            abfrage.setSql(WerteMenueSql(m_lauf.kontext(), feld));
            abfrage.open();
            for (int z = 0; z < abfrage.recordCount(); ++z) {
                const QString wert = abfrage.stringAt(z, 0);
                const QString text = wert.isEmpty() ? LeerWert() : wert;
                QAction *a = m->addAction(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
                connect(a, &QAction::triggered, this, [this, feld, text] { WertGewaehlt(feld, text); });
            }
        } catch (const engine::EngineError &) {
            // A database without the field has no values to offer.
        }
    }
}

// --- field context menu ------------------------------------------------------------------------

void Listenbereich::feldmenueVerbinden(FeldBindung *bindung)
{
    auto *edit = qobject_cast<QLineEdit *>(bindung->widget());
    if (!edit)
        return;
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit, &QWidget::customContextMenuRequested, this, [this, bindung, edit](const QPoint &p) {
        if (QMenu *m = EnterForAbfrage(bindung))
            m->exec(edit->mapToGlobal(p));
    });
}

QMenu *Listenbereich::EnterForAbfrage(FeldBindung *bindung)
{
    auto *edit = bindung ? qobject_cast<QLineEdit *>(bindung->widget()) : nullptr;
    if (!edit)
        return nullptr;
    m_feld = bindung;
    m_feldMitAuswahl = edit->hasSelectedText();
    m_abfragetext = m_feldMitAuswahl ? edit->selectedText() : edit->text().trimmed();
    const bool inhalt = !edit->text().trimmed().isEmpty();
    if (!m_feldMenue) {
        m_feldMenue = new QMenu(&m_fenster);
        m_feldMenue->setObjectName(QStringLiteral("PopupMenuAbfragen"));
    }
    m_feldMenue->clear();
    QMenu *alle = m_feldMenue->addMenu(FeldabfrageMenuetext(bindung->feld()));
    alle->setObjectName(QStringLiteral("QEigenschaft"));
    Feldabfrage a;
    a.feld = bindung->feld();
    a.text = m_abfragetext;
    a.mitAuswahl = m_feldMitAuswahl;
    const QStringList texte = FeldabfrageTexte(a);
    const int eintraege[] = {1, 2, 3, 4, 6, 7};
    for (int i = 0; i < 6; ++i) {
        if (i == 4)
            alle->addSeparator();
        const int nr = eintraege[i];
        QAction *act = alle->addAction(texte.at(i), this, [this, nr] { QEigenschaftClick(nr); });
        act->setObjectName(QStringLiteral("Q%1").arg(nr));
        act->setEnabled(nr >= 6 || inhalt);
        act->setStatusTip(QStringLiteral("Alle Datensätze suchen ") + texte.at(i).mid(3));
    }
    QMenu *ueberall = m_feldMenue->addMenu(QStringLiteral("Suche überall nach ..."));
    ueberall->setObjectName(QStringLiteral("SEigenschaft"));
    ueberall->setEnabled(inhalt);
    ueberall->addAction(QString(m_abfragetext).replace(QLatin1Char('&'), QStringLiteral("&&")), this,
                        &Listenbereich::SEigenschaft1Click)
        ->setObjectName(QStringLiteral("SEigenschaft1"));
    return m_feldMenue;
}

void Listenbereich::QEigenschaftClick(int eintrag)
{
    if (!m_feld)
        return;
    Feldabfrage a;
    a.alias = feldAlias(m_dm, m_feld->datensatz());
    if (a.alias.isEmpty())
        return;
    a.feld = m_feld->feld();
    a.text = m_abfragetext;
    a.mitAuswahl = m_feldMitAuswahl;
    a.seitenBuchstabe = m_dm.seitenBuchstabe();
    const QStringList zeilen = FeldabfrageSql(m_lauf.kontext(), a, eintrag);
    if (zeilen.isEmpty())
        return;
    m_lauf.AlleSichtbar();
    ausfuehren(zeilen, QStringLiteral("MerulSearch"));
}

void Listenbereich::SEigenschaft1Click()
{
    EditSuchEnter();
    m_suche->setEditText(m_abfragetext);
    SuchFeldStart(kTasteReturn);
}
