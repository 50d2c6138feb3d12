// Record actions, the result list and the quick search of the main window.

#include "SqlTranslator.h"
#include "TFormMR.h"

#include "BatchCopy.h"
#include "DM1.h"
#include "DataSet.h"
#include "DataSetModel.h"
#include "Listenbereich.h"
#include "M_Operation.h"
#include "Funktionsbereich.h"
#include "M_Seiten.h"
#include "Schalterleiste.h"
#include "M_Tabelle.h"
#include "Query.h"
#include "Seitenpanel.h"
#include "Seiteninhalt.h"
#include "TForm17.h"
#include "TForm18.h"
#include "TForm19.h"
#include "TForm27.h"
#include "UserInteraction.h"

#include <QComboBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTimer>

using engine::DataSet;

namespace {

bool hatSatz(const DataSet &ds) { return ds.isActive() && !ds.isEmpty(); }

} // namespace

// --- result list ---------------------------------------------------------------------------

void TFormMR::ergebnislisteAnzeigen()
{
    m_liste->setModel(nullptr);
    delete m_listenModell;
    m_listenModell = nullptr;
    listeVerbindenModell();
}

bool TFormMR::listeAusSql(const QString &sql, const QString &listenName)
{
    if (!m_dm.Table1->isActive())
        return false;
    return m_listenbereich->ausfuehren(sql.split(QLatin1Char('\n')), listenName);
}

void TFormMR::schnellsucheSetzen(const QString &text)
{
    m_listenbereich->schnellsucheSetzen(text);
}

QString TFormMR::schnellsuche() const
{
    return m_listenbereich->EditSuch()->currentText();
}

void TFormMR::listenZeileGewaehlt(int zeile)
{
    DataSet &liste = *m_dm.Table_Liste;
    if (!liste.isActive() || zeile < 0)
        return;
    if (zeile + 1 != liste.recordNumber())
        liste.setRecordNumber(zeile + 1); // its after-scroll moves the main record
    if (m_dm.scrollPausiert())
        return;
    // A list with page letters switches to the row's page when the row is the current address.
    const int spalte = engine::indexOfField(liste.fieldDefs(), QStringLiteral("ID_U"));
    const int spalteId = engine::indexOfField(liste.fieldDefs(), QStringLiteral("ID_0"));
    if (spalte >= 0 && hatSatz(*m_dm.Table1)
        && liste.stringAt(zeile, spalteId) == m_dm.Table1->asString(QStringLiteral("ID_0")))
        Seitenwechsel(SeiteAusBuchstabe(liste.stringAt(zeile, spalte)));
}

void TFormMR::listenAuswahlFolgen()
{
    const DataSet &liste = *m_dm.Table_Liste;
    if (!m_liste || !m_liste->model() || !liste.isActive())
        return;
    const int zeile = liste.recordNumber() - 1;
    if (zeile < 0 || zeile >= m_liste->model()->rowCount())
        return;
    const QModelIndex index = m_liste->model()->index(zeile, 0);
    if (m_liste->selectionModel() && !m_liste->selectionModel()->isRowSelected(zeile, {}))
        m_liste->selectRow(zeile);
    m_liste->scrollTo(index);
}

void TFormMR::listeBewegen(DatensatzNavigator::Knopf knopf)
{
    DataSet &liste = *m_dm.Table_Liste;
    if (!liste.isActive())
        return;
    using K = DatensatzNavigator::Knopf;
    switch (knopf) {
    case K::Erster: liste.first(); break;
    case K::Vorheriger: liste.prior(); break;
    case K::Naechster: liste.next(); break;
    case K::Letzter: liste.last(); break;
    default: break;
    }
}

// --- navigator -----------------------------------------------------------------------------

void TFormMR::navigatorGeklickt(DatensatzNavigator::Knopf knopf)
{
    using K = DatensatzNavigator::Knopf;
    switch (knopf) {
    case K::Speichern: aktivSpeichern(); break;
    case K::Abbrechen: aktivAbbrechen(); break;
    case K::Loeschen: {
        // "Löschbestätigung bei Unterdatensätzen": the navigator's own question, instead of
        // the data module's.
        if (!m_loeschBestaetigung) {
            Action_TabelleU_Untertabelle_DatensatzloeschenExecute();
            break;
        }
        if (!m_aktiv || !hatSatz(*m_aktiv)
            || platform::frage(QStringLiteral("Datensatz löschen?"), platform::MessageKind::Confirmation,
                               platform::Button::Yes | platform::Button::No)
                != platform::Button::Yes)
            break;
        Action_TabelleU_Untertabelle_DatensatzloeschenExecute(false);
        break;
    }
    default: {
        if (!m_aktiv || !m_aktiv->isActive())
            return;
        if (knopf == K::Erster)
            m_aktiv->first();
        else if (knopf == K::Vorheriger)
            m_aktiv->prior();
        else if (knopf == K::Naechster)
            m_aktiv->next();
        else
            m_aktiv->last();
    }
    }
}

bool TFormMR::aktivSpeichern()
{
    if (!m_aktiv || !m_aktiv->isActive())
        return false;
    bool ok = true;
    if (m_aktiv->isEditing())
        ok = m_dm.Posten(*m_aktiv);
    if (ok && m_aktiv == m_dm.TableA.get() && m_dm.TableU->isEditing())
        ok = m_dm.Posten(*m_dm.TableU);
    firmaPruefen();
    bannerAktualisieren();
    return ok;
}

void TFormMR::aktivAbbrechen()
{
    if (m_aktiv && m_aktiv->isActive() && m_aktiv->isEditing())
        m_aktiv->cancel();
    // A new sub-record is stored with its link record only: it goes with the cancelled change.
    if (m_aktiv == m_dm.TableA.get() && m_dm.TableU->state() == engine::DataSetState::Insert)
        m_dm.TableU->cancel();
    bannerAktualisieren();
}

// --- new, delete, edit ---------------------------------------------------------------------

void TFormMR::Action_TabelleH_Datensatz_NeuExecute()
{
    if (!m_dm.Table1->isActive())
        return;
    auto anfuegen = [this](DataSet &ds) {
        try {
            if (ds.isEditing())
                ds.checkBrowseMode();
            ds.append();
        } catch (const engine::Abort &) {
        } catch (const engine::EngineError &e) {
            platform::meldung(e.message(), platform::MessageKind::Error);
        }
    };
    switch (m_seite) {
    case 1:
        AKTIV_FESTLEGUNG(m_dm.Table1.get());
        anfuegen(*m_dm.Table1);
        if (QWidget *name = m_panel[1]->findChild<QWidget *>(QStringLiteral("H_Name")))
            name->setFocus();
        break;
    case 2:
        if (m_aktiv == m_dm.Table1.get()) {
            anfuegen(*m_dm.Table1);
        } else if (m_aktiv && m_aktiv->isActive() && !m_aktiv->isEditing()) {
            try {
                if (m_aktiv->isEmpty())
                    m_aktiv->append();
                else
                    m_aktiv->edit();
            } catch (const engine::Abort &) {
            }
        }
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8: {
        if (!hatSatz(*m_dm.Table1) || !m_dm.TableA->isActive() || untersatzGesperrt(*m_dm.TableU))
            break;
        AKTIV_FESTLEGUNG(m_dm.TableA.get());
        QString seitenname = Seitenname(m_seite);
        DataSet &t = *m_dm.TableT;
        if (t.isActive() && t.locate(QStringLiteral("ID_Seite"), m_seite) && t.hasField(QStringLiteral("Seitenname")))
            seitenname = t.asString(QStringLiteral("Seitenname"));
        TForm18 dialog(m_dm, seitenname, this);
        dialog.exec();
        if ((m_seite == 4 || m_seite == 6 || m_seite == 8) && m_dm.TableU->recordCount() == 1)
            StandardEintragSetzen(m_dm, m_seite);
        AKTIV_WECHSEL();
        break;
    }
    case 9:
    case 10:
    case 11:
        if (m_aktiv && !untersatzGesperrt(*m_aktiv))
            anfuegen(*m_aktiv);
        break;
    default:
        break;
    }
    bannerAktualisieren();
}

bool TFormMR::Action_TabelleU_Untertabelle_DatensatzloeschenExecute(bool nachfragen)
{
    DataSet *ds = aktivArt() == AktivArt::Unter ? m_aktiv
                                                : (m_seite == 10 || m_seite == 11 ? m_dm.TableN.get() : m_dm.TableU.get());
    if (!ds || !hatSatz(*ds) || untersatzGesperrt(*ds))
        return false;
    if (ds->isEditing())
        ds->cancel();
    m_dm.setBenutzerBearbeitet(nachfragen); // the data module asks before it deletes
    const bool ok = m_dm.Loeschen(*ds);
    bannerAktualisieren();
    return ok;
}

TForm19 *TFormMR::Adresseloeschen()
{
    if (!hatSatz(*m_dm.Table1))
        return nullptr;
    QStringList eintraege;
    const DataSet &liste = *m_dm.Table_Liste;
    if (liste.isActive() && m_liste->selectionModel()) {
        const int spalteId = engine::indexOfField(liste.fieldDefs(), QStringLiteral("ID_0"));
        const int spalteSuch = engine::indexOfField(liste.fieldDefs(), QStringLiteral("Suchfeld"));
        const QModelIndexList zeilen = m_liste->selectionModel()->selectedRows();
        if (zeilen.size() > 1) {
            for (const QModelIndex &z : zeilen)
                eintraege << liste.stringAt(z.row(), spalteId) + QStringLiteral("###") + liste.stringAt(z.row(), spalteSuch);
        }
    }
    if (eintraege.isEmpty())
        eintraege << m_dm.Table1->asString(QStringLiteral("ID_0")) + QStringLiteral("###")
                + m_dm.Table1->asString(QStringLiteral("Suchfeld"));
    if (m_loeschen)
        m_loeschen->close();
    m_loeschen = new TForm19(m_dm, eintraege, this);
    m_loeschen->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_loeschen, &TForm19::geloescht, this, [this] {
        // The list's neighbouring address is shown, never whatever the table moved to.
        m_dm.ListeGefolgt();
        m_letzteSeite = 0;
        SeitenwechselStart(1);
        adresseAnzeigbarPruefen();
    });
    connect(m_loeschen, &QDialog::finished, this, [this] { Seitenwechsel(m_seite); });
    m_loeschen->show();
    return m_loeschen;
}

void TFormMR::datensatzEditor(DataSet *quelle, int gruppe)
{
    if (m_seite == 12 || !quelle || !quelle->isActive())
        return;
    AKTIV_FESTLEGUNG(quelle);
    TForm17 editor(m_dm, *quelle, gruppe, this);
    editor.exec();
    bannerAktualisieren();
}

void TFormMR::Hauptdatensatz_bearbeiten(int gruppe)
{
    datensatzEditor(m_dm.Table1.get(), gruppe);
}

void TFormMR::Unterdatensatz_bearbeiten(int gruppe)
{
    datensatzEditor(m_seite == 10 || m_seite == 11 ? m_dm.TableN.get() : m_dm.TableU.get(), gruppe);
}

void TFormMR::Linkdatensatz_bearbeiten(int gruppe)
{
    datensatzEditor(m_dm.TableA.get(), gruppe);
}

// --- sub-records ---------------------------------------------------------------------------

void TFormMR::unterlistenMenue(const QPoint &wo)
{
    QMenu menue(this);
    const bool unter = m_seite < 10;
    QMenu *verschieben = menue.addMenu(QStringLiteral("Verschieben nach Seite"));
    QMenu *kopieren = menue.addMenu(QStringLiteral("Kopieren nach Seite"));
    verschieben->setEnabled(unter);
    kopieren->setEnabled(unter);
    for (int seite = 3; seite <= 8; ++seite) {
        QAction *v = verschieben->addAction(m_funktionen->seitenzielText(seite), this, [this, seite] { VerschiebenNachSeite(seite); });
        QAction *k = kopieren->addAction(m_funktionen->seitenzielText(seite), this, [this, seite] { KopierenNachSeite(seite); });
        v->setObjectName(QStringLiteral("V%1").arg(seite));
        k->setObjectName(QStringLiteral("K%1").arg(seite));
        for (QAction *a : {v, k}) {
            a->setVisible(m_funktionen->seiteSichtbar(seite));
            a->setStatusTip(SeitenzielHinweis());
        }
    }
    menue.addAction(QStringLiteral("Verschieben/Kopieren nach Adresse"), this, [this] {
        TForm27 dialog(m_dm, this);
        dialog.exec();
    });
    QAction *ansprech = menue.addAction(QStringLiteral("Als Ansprechparter übernehmen"), this,
                                        [this] { AlsAnsprechpartnerUebernehmen(); });
    ansprech->setVisible(m_seite == 5 || m_seite == 6);
    menue.exec(wo);
}

bool TFormMR::VerschiebenNachSeite(int seite)
{
    return UnterVerschieben(m_dm, seite);
}

bool TFormMR::KopierenNachSeite(int seite)
{
    return UnterKopieren(m_dm, seite);
}

bool TFormMR::Uebertragen()
{
    return UnterUebertragen(m_dm, m_seite);
}

bool TFormMR::AlsAnsprechpartnerUebernehmen()
{
    const bool ok = AnsprechpartnerUebernehmen(m_dm, m_seite);
    bannerAktualisieren();
    return ok;
}

bool TFormMR::StandardSetzen()
{
    return StandardEintragSetzen(m_dm, m_seite);
}

bool TFormMR::DatensatzDuplizieren()
{
    if (!HauptsatzDuplizieren(m_dm))
        return false;
    m_letzteSeite = 0;
    SeitenwechselStart(1);
    return true;
}

void TFormMR::PF_Ausfuellen(bool angehakt)
{
    DataSet &ds = m_seite == 3 ? *m_dm.TableA : *m_dm.Table1;
    if (!ds.isActive() || (ds.isEmpty() && !ds.isEditing()))
        return;
    try {
        if (!ds.isEditing())
            ds.edit();
        if (ds.asBoolean(QStringLiteral("ID_PF")) != angehakt)
            ds.setBoolean(QStringLiteral("ID_PF"), angehakt);
        PostfachKopieren(ds, angehakt);
    } catch (const engine::Abort &) {
    }
    // Field writes during an edit are not announced: the page shows the copied values now.
    m_panel[m_seite]->anzeigen();
    postfachSchattieren();
}

void TFormMR::Hauptdatensatzsuchen()
{
    DataSet &a = *m_dm.TableA;
    if (!hatSatz(a))
        return;
    AdresseAufsuchen(a.asString(QStringLiteral("ID_0")));
}

void TFormMR::AdresseAufsuchen(const QString &id)
{
    DataSet &liste = *m_dm.Table_Liste;
    if (!liste.isActive() || !liste.locate(QStringLiteral("ID_0"), id)) {
        m_listenbereich->TabWechsel(QStringLiteral("*"));
        liste.locate(QStringLiteral("ID_0"), id);
    }
    if (m_dm.Table1->asString(QStringLiteral("ID_0")) != id)
        m_dm.Table1->locate(QStringLiteral("ID_0"), id);
    if (m_dm.scrollPausiert())
        m_dm.ScrollEnde();
    m_letzteSeite = 0;
    SeitenwechselStart(1);
}
