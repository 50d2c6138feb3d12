// Page switch, page check and the active record of the main window.

#include "TFormMR.h"

#include "Clock.h"
#include "DM1.h"
#include "DataSet.h"
#include "DataSetModel.h"
#include "M_Operation.h"
#include "M_SatzRegeln.h"
#include "Funktionsbereich.h"
#include "M_Seiten.h"
#include "Seitenpanel.h"
#include "SettingsStore.h"
#include "Spaltentitel.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QAction>

using engine::DataSet;

namespace {

bool hatSatz(const DataSet &ds) { return ds.isActive() && !ds.isEmpty(); }

} // namespace

bool TFormMR::systemSchalter(const QString &name, bool vorgabe) const
{
    const QString schluessel = m_dm.programmschluessel().isEmpty() ? Programmschluessel() : m_dm.programmschluessel();
    const QString wert = platform::SettingsStore::readString(schluessel + QStringLiteral("\\System"), name)
                             .trimmed()
                             .toLower();
    if (wert.isEmpty())
        return vorgabe;
    return wert == QLatin1String("j") || wert == QLatin1String("1") || wert == QLatin1String("true");
}

QString TFormMR::seitenBuchstabe() const
{
    return SeitenBuchstabe(m_seite);
}

void TFormMR::Seitenwechsel(int seite)
{
    m_seitenAnfragen.append(QString::number(seite));
    if (m_anfrageGeplant)
        return;
    m_anfrageGeplant = true;
    // Performed once the pending events ran, outside the click that asked for it.
    QTimer::singleShot(0, this, &TFormMR::seitenRequestAbarbeiten);
}

void TFormMR::seitenRequestAbarbeiten()
{
    m_anfrageGeplant = false;
    if (m_seitenAnfragen.isEmpty())
        return;
    const int seite = m_seitenAnfragen.last().toInt();
    if (SeiteNormieren(seite) == m_letzteSeite) {
        m_seitenAnfragen.clear();
        return;
    }
    SeitenwechselStart(seite);
}

void TFormMR::SeitenwechselStart(int seite)
{
    m_status[0]->setText(QLocale(QLocale::German, QLocale::Germany).toString(platform::now().date(),
                                                                               QStringLiteral(" dd. MMM yyyy")));
    seite = SeiteNormieren(seite);
    if (seite == m_letzteSeite)
        return;
    m_seitenAnfragen.clear();
    m_dm.AnstehendePosten({m_dm.TableA.get(), m_dm.TableU.get(), m_dm.TableN.get()});

    m_seite = seite;
    m_dm.setAktuelleSeite(seite);
    unterFilterSetzen();
    m_seiten->setCurrentWidget(m_ohneAdresse && seite <= 12 ? m_leer : m_panel[seite]);

    // Title from the page definitions.
    QString titel;
    DataSet &t = *m_dm.TableT;
    if (t.isActive() && t.hasField(QStringLiteral("ID_Seite")) && t.hasField(QStringLiteral("Titelleiste"))) {
        const int spalteSeite = engine::indexOfField(t.fieldDefs(), QStringLiteral("ID_Seite"));
        const int spalteTitel = engine::indexOfField(t.fieldDefs(), QStringLiteral("Titelleiste"));
        for (int i = 0; i < t.recordCount(); ++i) {
            if (t.stringAt(i, spalteSeite).toInt() == seite) {
                titel = t.stringAt(i, spalteTitel);
                break;
            }
        }
    }
    m_titel->setText(titel);
    sichtbarkeitNachSeite();
    erweiterteReihen();

    if (seite == 15 && !m_tabellenGebunden) {
        QCursor sanduhr(Qt::WaitCursor);
        QGuiApplication::setOverrideCursor(sanduhr);
        m_modellHaupt = new engine::DataSetModel(m_dm.Table1.get(), this);
        m_modellUnter = new engine::DataSetModel(m_dm.TableU.get(), this);
        for (auto [gitter, modell] : {std::pair{m_gitterHaupt, m_modellHaupt}, std::pair{m_gitterUnter, m_modellUnter}}) {
            auto *titel = new Spaltentitel(gitter);
            titel->setSourceModel(modell);
            gitter->setModel(titel);
            connect(modell, &QAbstractItemModel::modelReset, gitter, [this, gitter] { Tabellenfelder(gitter, false); });
            Tabellenfelder(gitter, true);
        }
        if (m_dm.Table1->isActive())
            m_gitterHaupt->selectRow(m_dm.Table1->recordNumber() - 1);
        m_tabellenGebunden = true;
        QGuiApplication::restoreOverrideCursor();
    }

    if (m_dm.scrollPausiert())
        m_dm.ScrollEnde();
    SeitenCheck();
    m_knopf[seite]->setChecked(true);
    m_letzteSeite = seite;
    AKTIV_WECHSEL();
    emit seiteGewechselt(seite);
}

void TFormMR::unterFilterSetzen()
{
    const QString filter = UnterFilterText(m_seite);
    auto setzen = [&](DataSet &ds, bool gefiltert) {
        try {
            ds.setFilter(filter);
            ds.setFiltered(gefiltert && !filter.isEmpty());
        } catch (const engine::EngineError &) {
        }
    };
    setzen(*m_dm.TableU, m_seite < 15);
    setzen(*m_dm.TableN, m_seite < 15);
    setzen(*m_dm.TableU2, m_seite == 12);
}

void TFormMR::sichtbarkeitNachSeite()
{
    const int p = m_seite;
    // Panels: the right-hand panel with the address's info below page 13 (page 13 carries its
    // month calendar itself), the list navigator below 13, which keeps its room.
    m_rechts->setVisible(p < 13);
    m_listenNavigator->setVisible(p < 13);
    m_idPanel->setVisible(p != 12 && !m_ohneAdresse);
    // Menus by page.
    for (QAction *a : m_unterMenue->actions()) {
        if (a->menu() && (a->menu()->objectName() == QLatin1String("MenuVerschieben")
                          || a->menu()->objectName() == QLatin1String("MenuKopieren")))
            a->setEnabled(p < 10);
        if (a->objectName() == QLatin1String("MenuAnsprechpartner"))
            a->setEnabled(p == 5 || p == 6);
    }
    if (m_gitterHaupt && p == 15 && m_dm.Table1->isActive())
        m_gitterHaupt->selectRow(m_dm.Table1->recordNumber() - 1);
    const bool standard = systemSchalter(QStringLiteral("ScrollenaufUntersatz"), true);
    if (auto *b = m_panel[p]->findChild<QPushButton *>(QStringLiteral("ButtonScroll")))
        b->setVisible(standard);
    // The page's private numbers follow the page's sub-record when the setting says so.
    if (!m_privathandy)
        privatTelefonBinden();
}

void TFormMR::Tabellenfelder(QTableView *gitter, bool breiten)
{
    auto *titel = dynamic_cast<Spaltentitel *>(gitter->model());
    auto *modell = titel ? qobject_cast<engine::DataSetModel *>(titel->sourceModel()) : nullptr;
    if (!modell || !modell->dataSet() || !modell->dataSet()->isActive())
        return;
    const DataSet &ds = *modell->dataSet();
    const QStringList felder = ds.fieldNames();
    titel->titelLeeren();
    for (int spalte = 0; spalte < felder.size(); ++spalte) {
        // User fields carry their caption; the field name stays in the header's hint.
        const QString &feld = felder.at(spalte);
        if (feld.startsWith(QLatin1String("feld"), Qt::CaseInsensitive)) {
            const QString beschriftung = m_dm.feldBeschriftung(ds, feld).trimmed();
            if (!beschriftung.isEmpty())
                titel->setTitel(spalte, beschriftung);
        }
    }
    if (!breiten)
        return;
    // As wide as the shown contents, at most 120 pixels.
    gitter->horizontalHeader()->setResizeContentsPrecision(50);
    gitter->resizeColumnsToContents();
    for (int spalte = 0; spalte < felder.size(); ++spalte)
        gitter->setColumnWidth(spalte, qMin(gitter->columnWidth(spalte), 120));
}

void TFormMR::firmaPruefen()
{
    const DataSet &h = *m_dm.Table1;
    m_firma = hatSatz(h) || h.isEditing() ? SatzIstFirma(h.asString(QStringLiteral("Anrede"))) : false;
}

void TFormMR::seitenKnoepfeNachFirma()
{
    const bool automatik = systemSchalter(QStringLiteral("Schalterautomatik"), true);
    for (int p : {4, 5, 6}) {
        const bool sichtbar = automatik ? (p == 6 ? m_firma : !m_firma) : !m_funktionen || m_funktionen->seiteSichtbar(p);
        m_knopf[p]->setVisible(sichtbar);
        m_seitenAktion[p]->setVisible(sichtbar);
    }
}

void TFormMR::seitenPruefung()
{
    SeitenCheck();
}

void TFormMR::SeitenCheck()
{
    firmaPruefen();
    if (systemSchalter(QStringLiteral("Schalterautomatik"), true)) {
        const int ziel = SeiteNachFirma(m_seite, m_firma);
        if (ziel != m_seite)
            Seitenwechsel(ziel);
    }
    seitenKnoepfeNachFirma();
    bannerAktualisieren();
    adresseAnzeigbarPruefen();
    if (!m_dm.scrollPausiert()) {
        seitenDetails();
        if (m_funktionen)
            m_funktionen->AdresseFuntion();
    }
    emit seitenGeprueft(m_seite);
}

// The steps that need the detail views to follow the main record.
void TFormMR::seitenDetails()
{
    DataSet &u = *m_dm.TableU;
    switch (m_seite) {
    case 1:
        postfachSchattieren();
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        // Browsing page 5 writes nothing: the self-link is made when the user edits there.
        if (systemSchalter(QStringLiteral("ScrollenaufUntersatz"), true))
            StandardEintragWaehlen(m_dm, m_seite);
        if (m_seite == 3)
            postfachSchattieren();
        break;
    case 9:
        if (u.isActive() && u.recordCount() >= 2) {
            u.last();
            if (QTableView *liste = m_panel[9]->unterListe())
                liste->setFocus();
        }
        break;
    default:
        break;
    }
}

void TFormMR::detailAnsichtenPausieren(bool pausiert)
{
    if (!pausiert)
        seitenDetails();
}

bool TFormMR::seite5Selbstlink()
{
    DataSet &h = *m_dm.Table1;
    DataSet &u = *m_dm.TableU;
    if (m_seite != 5 || !hatSatz(h) || !u.isActive() || !u.isEmpty() || u.isEditing())
        return true;
    if (SatzIstFirma(h.asString(QStringLiteral("Anrede"))) || h.asString(QStringLiteral("Satztyp")) != QLatin1String("H"))
        return true;
    // The person is listed on its own family page from the first edit there: the entry is
    // stored together with that edit.
    return SelbstlinkAnlegen(m_dm, false, false);
}

bool TFormMR::vorBearbeitung(DataSet &ds)
{
    if (untersatzGesperrt(ds))
        return false;
    if (m_seite == 5 && (&ds == m_dm.TableU.get() || &ds == m_dm.TableA.get()) && !seite5Selbstlink())
        return false;
    m_dm.setBenutzerBearbeitet(true);
    return true;
}

// --- active record -------------------------------------------------------------------------

void TFormMR::AKTIV_WECHSEL()
{
    switch (StandardQuelle(m_seite)) {
    case Seitenquelle::Unter: AKTIV_FESTLEGUNG(m_dm.TableU.get()); break;
    case Seitenquelle::Notiz: AKTIV_FESTLEGUNG(m_dm.TableN.get()); break;
    case Seitenquelle::Haupt: AKTIV_FESTLEGUNG(m_dm.Table1.get()); break;
    }
}

TFormMR::AktivArt TFormMR::aktivArt() const
{
    if (m_aktiv == m_dm.TableU.get() || m_aktiv == m_dm.TableN.get())
        return AktivArt::Unter;
    if (m_aktiv == m_dm.TableA.get())
        return AktivArt::Link;
    return AktivArt::Haupt;
}

QString TFormMR::aktivBeschriftung() const
{
    if (m_kopie)
        return QStringLiteral("Achtung Kopie!");
    return aktivArt() == AktivArt::Unter ? QStringLiteral("Unterdatensatz") : QStringLiteral("Hauptdatensatz");
}

QColor TFormMR::aktivFarbe() const
{
    if (m_kopie)
        return QColor(245, 99, 99);
    return aktivArt() == AktivArt::Unter ? QColor(159, 128, 85) : QColor(91, 116, 155);
}

void TFormMR::setKopie(bool kopie)
{
    m_kopie = kopie;
    bannerAktualisieren();
}

void TFormMR::AKTIV_FESTLEGUNG(DataSet *quelle)
{
    if (!quelle)
        return;
    m_aktiv = quelle;
    using K = DatensatzNavigator::Knopf;
    const AktivArt art = aktivArt();
    if (art == AktivArt::Unter && m_seite >= 3 && m_seite <= 11)
        m_navigator->setSichtbar({K::Loeschen, K::Speichern, K::Abbrechen});
    else
        m_navigator->setSichtbar({K::Speichern, K::Abbrechen});
    m_neu->setToolTip(art == AktivArt::Haupt
                          ? QStringLiteral("Neue Adresse|Ein neuer Haupt-Datensatz wird eingefügt")
                          : QStringLiteral("Neuer Unterdatensatz|Neuen Unterdatensatz erstellen und mit "
                                           "Hauptdatensdatz verknüpfen"));
    // The path as it is on disk: Linux file names are case-sensitive.
    m_status[5]->setText(m_dm.datenbankOrdner() + quelle->tableName());
    aktivBeobachten();
    bannerAktualisieren();
}

// The banner shows the active record: it follows every change of that data set, so that a
// deleted sub-record's identifier does not stay behind.
void TFormMR::aktivBeobachten()
{
    if (m_aktivBeobachtet == m_aktiv)
        return;
    if (m_aktivBeobachtet)
        m_aktivBeobachtet->removeListener(m_aktivBeobachter);
    m_aktivBeobachtet = m_aktiv;
    m_aktivBeobachter = -1;
    if (m_aktiv && m_aktiv != m_dm.Table1.get()) // Table1 has its own listener
        m_aktivBeobachter = m_aktiv->addListener([this](DataSet &, DataSet::Change) { bannerAktualisieren(); });
    else
        m_aktivBeobachtet = nullptr;
}

void TFormMR::NavigatorWechsel(DataSet *quelle)
{
    // An empty table gets its record when the user types, not when a field is entered,
    // so that looking at a page never leaves an empty record behind.
    AKTIV_FESTLEGUNG(quelle);
}

void TFormMR::bannerAktualisieren()
{
    if (!m_banner)
        return;
    m_banner->setText(aktivBeschriftung());
    QPalette farbe = m_banner->palette();
    farbe.setColor(QPalette::Window, aktivFarbe());
    farbe.setColor(QPalette::WindowText, Qt::white);
    m_banner->setPalette(farbe);
    const DataSet *ds = m_aktiv;
    const bool satz = !m_ohneAdresse && ds && ds->isActive() && (!ds->isEmpty() || ds->isEditing());
    m_bannerId->setText(satz ? ds->asString(QStringLiteral("ID_0")) : QString());
    m_bannerZeit->setText(satz ? ds->asString(QStringLiteral("Erstellt")) + QStringLiteral(" / ")
                                     + ds->asString(QStringLiteral("Geaendert"))
                               : QString());
}

void TFormMR::postfachSchattieren()
{
    const bool seite1 = m_seite == 1;
    DataSet &ds = seite1 ? *m_dm.Table1 : *m_dm.TableA;
    const bool an = (hatSatz(ds) || ds.isEditing()) && ds.asBoolean(QStringLiteral("ID_PF"));
    const QString k = seite1 ? QStringLiteral("H_") : QStringLiteral("A_");
    for (const QString &feld : {QStringLiteral("Strasse"), QStringLiteral("PLZ"), QStringLiteral("Ort"),
                                QStringLiteral("Ortsteil")}) {
        if (QWidget *w = m_panel[m_seite]->findChild<QWidget *>(k + feld)) {
            QPalette farbe = w->palette();
            farbe.setColor(QPalette::Base, an ? QColor(238, 238, 238) : QColor(Qt::white));
            w->setPalette(farbe);
        }
    }
}
