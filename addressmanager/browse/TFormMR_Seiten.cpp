// Page switch, page check and the active record of the main window.

#include "TFormMR.h"

#include "Clock.h"
#include "DM1.h"
#include "DataSet.h"
#include "DataSetModel.h"
#include "M_Operation.h"
#include "M_SatzRegeln.h"
#include "M_Seiten.h"
#include "Seitenpanel.h"
#include "SettingsStore.h"

#include <QGuiApplication>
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
    const QString wert = platform::SettingsStore::readString(m_dm.programmschluessel() + QStringLiteral("\\System"), name)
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
    m_seiten->setCurrentWidget(m_panel[seite]);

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
        m_gitterHaupt->setModel(m_modellHaupt);
        m_gitterUnter->setModel(m_modellUnter);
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
    m_listenNavigator->setVisible(p < 13);
    if (m_gitterHaupt && p == 15 && m_dm.Table1->isActive())
        m_gitterHaupt->selectRow(m_dm.Table1->recordNumber() - 1);
    const bool standard = systemSchalter(QStringLiteral("ScrollenaufUntersatz"), true);
    if (auto *b = m_panel[p]->findChild<QPushButton *>(QStringLiteral("ButtonScroll")))
        b->setVisible(standard);
}

void TFormMR::erweiterteReihen()
{
    bool ok = false;
    const int modus = platform::SettingsStore::readString(m_dm.programmschluessel() + QStringLiteral("\\System"),
                                                          QStringLiteral("ProgSize"))
                          .toInt(&ok);
    const int layout = ok ? modus : 1;
    const bool gross = layout == 2 || (layout == 1 && m_seiten->height() > 580);
    if (m_seite >= 1 && m_seite <= 8)
        m_panel[m_seite]->extraReihen()->setVisible(gross);
    else if (m_seite == 9)
        m_panel[9]->extraReihen()->setVisible(gross && systemSchalter(QStringLiteral("FRCB9_1"), true));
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
        const bool sichtbar = !automatik || (p == 6 ? m_firma : !m_firma);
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
    if (!m_dm.scrollPausiert())
        seitenDetails();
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
    m_status[5]->setText((m_dm.datenbankOrdner() + quelle->tableName()).toLower());
    bannerAktualisieren();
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
    const bool satz = ds && ds->isActive() && (!ds->isEmpty() || ds->isEditing());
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
