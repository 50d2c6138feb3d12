// Layout of the main window: the right-hand panel, extra field rows, splitter, the record
// area without an address, and the settings that shape the window.

#include "TFormMR.h"

#include "DM1.h"
#include "DataSet.h"
#include "FeldBindung.h"
#include "Funktionsbereich.h"
#include "M_Operation.h"
#include "Seitenpanel.h"
#include "SettingsStore.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using engine::DataSet;
using platform::SettingsStore;

namespace {

const char *const kReihenschalter[] = {"FRCB9_1", "FRCB9_2", "FRCB10_1", "FRCB11_1"};

QString janein(bool an) { return an ? QStringLiteral("J") : QStringLiteral("N"); }

} // namespace

// --- right-hand panel ------------------------------------------------------------------------

QWidget *TFormMR::rechtsAufbauen()
{
    auto *rechts = new QWidget(this);
    rechts->setObjectName(QStringLiteral("PanelHauptRechts"));
    rechts->setMinimumWidth(160);
    auto *spalte = new QVBoxLayout(rechts);
    spalte->setContentsMargins(2, 2, 2, 2);

    m_infoPanel = new QWidget(rechts);
    m_infoPanel->setObjectName(QStringLiteral("PanelInfo"));
    auto *info = new QVBoxLayout(m_infoPanel);
    info->setContentsMargins(0, 0, 0, 0);

    m_schalterfunktion = new QToolButton(m_infoPanel);
    m_schalterfunktion->setObjectName(QStringLiteral("ToolButtonSchalterfunktion"));
    m_schalterfunktion->setPopupMode(QToolButton::MenuButtonPopup);
    m_schalterfunktion->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *wahl = new QMenu(m_schalterfunktion);
    wahl->addAction(QStringLiteral("Seitenabhängige Funktionsaufrufe für Adressen der rechtsstehenden Schalter"), this,
                    [this] { setSeitenschaltung(true); });
    wahl->addAction(QStringLiteral("Feste Funktionsaufrufe für Hauptadresse der rechtsstehenden Schalter"), this,
                    [this] { setSeitenschaltung(false); });
    m_schalterfunktion->setMenu(wahl);
    connect(m_schalterfunktion, &QToolButton::clicked, this, [this] { setSeitenschaltung(!m_seitenschaltung); });
    auto *schalterReihe = new QHBoxLayout;
    schalterReihe->addWidget(new QLabel(QStringLiteral("Funktionen:"), m_infoPanel));
    schalterReihe->addWidget(m_schalterfunktion, 1);
    info->addLayout(schalterReihe);

    // The address's private numbers: of the main record, or of the page's sub-record.
    auto *privat = new QWidget(m_infoPanel);
    privat->setObjectName(QStringLiteral("PanelPrivat"));
    auto *formular = new QFormLayout(privat);
    formular->setContentsMargins(0, 4, 0, 4);
    for (const QString &feld : {QStringLiteral("Telefon"), QStringLiteral("Handy")}) {
        auto *edit = new QLineEdit(privat);
        edit->setObjectName(QStringLiteral("P_") + feld);
        formular->addRow(feld, edit);
        auto *b = new FeldBindung(m_dm, m_dm.Table1.get(), feld, edit);
        b->fokusErhalten = [this](DataSet *ds) { NavigatorWechsel(ds); };
        b->vorBearbeitung = [this](DataSet &ds) { return vorBearbeitung(ds); };
        b->anfuegenErlaubt = [] { return false; };
        m_privatBindungen << b;
    }
    info->addWidget(privat);

    m_absenderPanel = new QWidget(m_infoPanel);
    m_absenderPanel->setObjectName(QStringLiteral("PanelAbsender"));
    auto *absender = new QVBoxLayout(m_absenderPanel);
    absender->setContentsMargins(0, 4, 0, 0);
    absender->addWidget(new QLabel(QStringLiteral("Absender:"), m_absenderPanel));
    auto *absenderText = new QPlainTextEdit(m_absenderPanel);
    absenderText->setObjectName(QStringLiteral("S_AB_Text_Brief_Info"));
    absenderText->setMaximumHeight(110);
    absenderText->setToolTip(QStringLiteral("Absender der Briefe (ändern auf der Seite \"Dokumente\")"));
    auto *absenderBindung = new FeldBindung(m_dm, m_dm.Table_Absender.get(), QStringLiteral("AB_Text_Brief"), absenderText);
    absenderBindung->setNurLesen(true);
    m_privatBindungen << absenderBindung;
    absender->addWidget(absenderText);
    info->addWidget(m_absenderPanel);
    info->addStretch(1);
    spalte->addWidget(m_infoPanel, 1);
    return rechts;
}

void TFormMR::privatTelefonBinden()
{
    DataSet *quelle = m_privathandy ? m_dm.Table1.get() : m_dm.TableU.get();
    for (int i = 0; i < 2 && i < m_privatBindungen.size(); ++i)
        m_privatBindungen.at(i)->setDatensatz(quelle);
}

// --- extra rows, splitter, resize ----------------------------------------------------------------

void TFormMR::reihenschalterAufbauen()
{
    const struct {
        int seite;
        const char *text;
    } schalter[] = {{9, "Reihe1"}, {9, "Reihe2"}, {10, "Reihe1"}, {11, "Suchkriterien"}};
    for (int i = 0; i < 4; ++i) {
        QWidget *leiste = m_panel[schalter[i].seite]->knopfLeiste();
        auto *haken = new QCheckBox(QLatin1String(schalter[i].text), leiste);
        haken->setObjectName(QLatin1String(kReihenschalter[i]));
        haken->setToolTip(QStringLiteral("Feldreihe ein/ausblenden"));
        static_cast<QHBoxLayout *>(leiste->layout())->insertWidget(i == 1 ? 1 : 0, haken);
        connect(haken, &QCheckBox::clicked, this, &TFormMR::FRCBClick);
        m_reihenschalter[i] = haken;
    }
    const Reihenschalter vorgabe;
    m_reihenschalter[0]->setChecked(vorgabe.frcb9_1);
    m_reihenschalter[1]->setChecked(vorgabe.frcb9_2);
    m_reihenschalter[2]->setChecked(vorgabe.frcb10_1);
    m_reihenschalter[3]->setChecked(vorgabe.frcb11_1);
}

Reihenschalter TFormMR::reihenschalter() const
{
    Reihenschalter r;
    r.frcb9_1 = m_reihenschalter[0]->isChecked();
    r.frcb9_2 = m_reihenschalter[1]->isChecked();
    r.frcb10_1 = m_reihenschalter[2]->isChecked();
    r.frcb11_1 = m_reihenschalter[3]->isChecked();
    return r;
}

void TFormMR::FRCBClick()
{
    FormResize();
}

void TFormMR::erweiterteReihen()
{
    const Zusatzreihen z = ZusatzreihenFuer(m_seite, m_layout, m_seiten->height(), reihenschalter());
    QWidget *suchkriterien = m_panel[1]->zusatzreihe();
    if (m_seite == 1 || m_seite == 11)
        m_panel[m_seite]->zusatzreiheAufnehmen(suchkriterien);
    for (int seite = 2; seite <= 10; ++seite) {
        if (QWidget *reihe = m_panel[seite]->zusatzreihe(1))
            reihe->setVisible(seite == m_seite && z.reihe1);
        if (QWidget *reihe = m_panel[seite]->zusatzreihe(2))
            reihe->setVisible(seite == m_seite && z.reihe2);
    }
    suchkriterien->setVisible((m_seite == 1 || m_seite == 11) && z.reihe1);
}

void TFormMR::FormResize()
{
    setMinimumHeight(m_layout == 2 ? 775 : 665);
    // The right panel may grow only as far as the record area keeps the width its fields need;
    // in a window too small for both it folds away, and comes back once there is room.
    const int hauptMindest = m_panel[m_seite]->felderMindestbreite()
        + m_teiler->widget(1)->findChild<QWidget *>(QStringLiteral("ToolBarSeiten"))->width() + 8;
    const int frei = width() - m_links->width() - hauptMindest - 2 * m_teiler->handleWidth() - 10;
    QList<int> breiten = m_teiler->sizes();
    if (m_seite < 13 && breiten.size() == 3) {
        if (frei < m_rechts->minimumWidth() && breiten[2] > 0) {
            breiten[1] += breiten[2];
            breiten[2] = 0;
            m_teiler->setSizes(breiten);
            m_rechtsEingeklappt = true;
        } else if (m_rechtsEingeklappt && frei >= m_rechts->minimumWidth()) {
            breiten[2] = qMin(frei, 200);
            breiten[1] -= breiten[2];
            m_teiler->setSizes(breiten);
            m_rechtsEingeklappt = false;
        }
    }
    m_rechts->setMaximumWidth(qMax(m_rechts->minimumWidth(), frei));
    erweiterteReihen();
    if (auto *tabelle = m_panel[15]->findChild<QSplitter *>(QStringLiteral("SplitterTabelle"))) {
        const int hoehe = m_seiten->height();
        const int unten = qRound(hoehe / 3.8);
        tabelle->setSizes({hoehe - unten, unten});
    }
    Splitter1Moved();
}

void TFormMR::Splitter1Moved()
{
    firmaPruefen();
}

void TFormMR::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

// --- the record area without an address -----------------------------------------------------

void TFormMR::adresseAnzeigbarPruefen()
{
    if (!m_seiten || !m_leer)
        return;
    const DataSet &h = *m_dm.Table1;
    const DataSet &liste = *m_dm.Table_Liste;
    bool ohne = false;
    // Appointments, tasks and the raw tables are no address's pages.
    if (h.isActive() && !h.isEditing() && m_seite <= 12) {
        // An empty result or the control record: whatever Table1 stands on is not the user's choice.
        ohne = (liste.isActive() && liste.isEmpty()) || h.isEmpty()
            || h.asString(QStringLiteral("Satztyp")) == QLatin1String("#");
    }
    if (ohne == m_ohneAdresse && m_seiten->currentWidget() == (ohne ? m_leer : m_panel[m_seite]))
        return;
    m_ohneAdresse = ohne;
    m_seiten->setCurrentWidget(ohne ? m_leer : m_panel[m_seite]);
    m_bearbeiten->setEnabled(!ohne);
    m_weitereDaten->setEnabled(!ohne);
    m_idPanel->setVisible(!ohne && m_seite != 12);
    if (auto *privat = m_infoPanel->findChild<QWidget *>(QStringLiteral("PanelPrivat")))
        privat->setEnabled(!ohne);
    bannerAktualisieren();
}

// --- settings --------------------------------------------------------------------------------

void TFormMR::EinstellungenImmer()
{
    const QString schluessel = m_dm.programmschluessel().isEmpty() ? Programmschluessel() : m_dm.programmschluessel();
    const QString system = schluessel + QStringLiteral("\\System");
    bool ok = false;
    const int layout = SettingsStore::readString(system, QStringLiteral("ProgSize")).trimmed().toInt(&ok);
    m_layout = ok && layout >= 0 && layout <= 2 ? layout : 1;
    m_privathandy = systemSchalter(QStringLiteral("Privathandy"), true);
    m_vorUndZurueck = systemSchalter(QStringLiteral("VorundZurueck"), true);
    m_loeschBestaetigung = systemSchalter(QStringLiteral("CBDeleteConfirm"), false);
    m_seitenschaltung = systemSchalter(QStringLiteral("Seitenschaltung"), true);
    m_schalterfunktion->setText(m_seitenschaltung ? QStringLiteral("Seite") : QStringLiteral("Fest"));
    const bool absender = systemSchalter(QStringLiteral("AbsenderEin"), true);
    m_absenderPanel->setVisible(absender);
    if (m_absenderAktion)
        m_absenderAktion->setChecked(absender);
    privatTelefonBinden();

    const QString pos = schluessel + QStringLiteral("\\Pos");
    const int rechts = SettingsStore::readInt(pos, QStringLiteral("PanelR"), 200);
    const int gesamt = qMax(width(), 900);
    // The width the user gave the list; by default at most a quarter of a small window.
    const bool gespeichert = SettingsStore::valueExists(pos, QStringLiteral("PanelL"));
    m_listenBreite = gespeichert ? SettingsStore::readInt(pos, QStringLiteral("PanelL"), 280) : qMin(280, gesamt / 4);
    m_listenBreite = qMax(m_links->minimumWidth(), m_listenBreite);
    m_teiler->setSizes({m_listenBreite, qMax(480, gesamt - m_listenBreite - rechts),
                        qMax(m_rechts->minimumWidth(), rechts)});
    // The page shows the "Standard" button as the setting says.
    if (m_seite >= 3 && m_seite <= 8) {
        if (auto *b = m_panel[m_seite]->findChild<QPushButton *>(QStringLiteral("ButtonScroll")))
            b->setVisible(systemSchalter(QStringLiteral("ScrollenaufUntersatz"), true));
    }
    seitenKnoepfeNachFirma();
    FormResize();
}

void TFormMR::setSeitenschaltung(bool seite)
{
    m_seitenschaltung = seite;
    m_schalterfunktion->setText(seite ? QStringLiteral("Seite") : QStringLiteral("Fest"));
    m_schalterfunktion->setToolTip(seite ? QStringLiteral("Seitenabhängige Funktionsaufrufe für Adressen der "
                                                          "rechtsstehenden Schalter")
                                         : QStringLiteral("Feste Funktionsaufrufe für Hauptadresse der rechtsstehenden "
                                                          "Schalter"));
    const QString schluessel = m_dm.programmschluessel().isEmpty() ? Programmschluessel() : m_dm.programmschluessel();
    SettingsStore::writeString(schluessel + QStringLiteral("\\System"), QStringLiteral("Seitenschaltung"), janein(seite));
    if (m_funktionen)
        m_funktionen->AdresseFuntion();
}

void TFormMR::fensterEinstellungenSpeichern()
{
    const QString schluessel = m_dm.programmschluessel().isEmpty() ? Programmschluessel() : m_dm.programmschluessel();
    const QString system = schluessel + QStringLiteral("\\System");
    SettingsStore::writeString(system, QStringLiteral("AbsenderEin"), janein(!m_absenderPanel->isHidden()));
    SettingsStore::writeString(system, QStringLiteral("Seitenschaltung"), janein(m_seitenschaltung));
    if (!isMaximized() && !isMinimized()) {
        const QString pos = schluessel + QStringLiteral("\\Pos");
        SettingsStore::writeInt(pos, QStringLiteral("PanelR"), m_rechts->width() > 0 ? m_rechts->width() : 200);
        SettingsStore::writeInt(pos, QStringLiteral("PanelL"), m_links->width() > 0 ? m_links->width() : m_listenBreite);
    }
    if (m_dm.AlleOpen()) {
        for (int i = 0; i < 4; ++i)
            SettingsStore::writeString(system, QLatin1String(kReihenschalter[i]), janein(m_reihenschalter[i]->isChecked()));
    }
}

void TFormMR::nachDemOeffnen()
{
    // The row switches belong to the settings read when a database opens.
    const Reihenschalter vorgabe;
    const bool werte[] = {vorgabe.frcb9_1, vorgabe.frcb9_2, vorgabe.frcb10_1, vorgabe.frcb11_1};
    for (int i = 0; i < 4; ++i)
        m_reihenschalter[i]->setChecked(systemSchalter(QLatin1String(kReihenschalter[i]), werte[i]));
    if (m_dm.scrollPausiert())
        m_dm.ScrollEnde();
    // The shown address gets its page: button pressed, title, date, path and lists.
    m_letzteSeite = 0;
    m_ohneAdresse = false;
    SeitenwechselStart(1);
    adresseAnzeigbarPruefen();
}
