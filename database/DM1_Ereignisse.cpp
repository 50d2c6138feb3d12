// The record rules on the events of the main, link, sub-record and notes data sets.

#include "DM1.h"
#include "DM1_p.h"
#include "M_Web.h"

#include "DataSet.h"
#include "FieldValue.h"
#include "GruppeFormat.h"
#include "Identifikation.h"
#include "M_Briefe.h"
#include "M_LogDatei.h"
#include "M_Operation.h"
#include "M_SatzRegeln.h"
#include "M_Tabelle.h"
#include "TableGroup.h"
#include "Clock.h"
#include "UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

using engine::DataSet;
using platform::Button;
using platform::MessageKind;

namespace {

const QString kNeuerOrdner = QStringLiteral("\\-\\");

void logischFalsch(DataSet &ds, const QStringList &felder)
{
    for (const QString &f : felder) {
        if (ds.hasField(f))
            ds.setBoolean(f, false);
    }
}

} // namespace

// --- wiring ----------------------------------------------------------------------------

void TDM::EreignisseVerbinden()
{
    auto nachOeffnen = [this](DataSet &ds) { FeldVeriegelungFuer(ds); };
    for (DataSet *ds : {TableA.get(), TableU.get(), TableN.get(), TableU2.get(), TableA2.get()})
        ds->afterOpen = nachOeffnen;
    Table1->afterOpen = [this](DataSet &ds) {
        FeldVeriegelungFuer(ds);
        protokollieren(QStringLiteral("DB öffnen"));
    };
    Table1->beforeClose = [this](DataSet &) { protokollieren(QStringLiteral("DB schließen")); };

    Table1->beforeInsert = [this](DataSet &) {
        beobachter().dokumentlisteLeeren();
        m_benutzerBearbeitet = true;
    };
    Table1->afterInsert = [this](DataSet &ds) { NeuerHauptsatz(ds, true); };
    TableA->afterInsert = [this](DataSet &ds) { NeuerHauptsatz(ds, false); };
    TableA2->afterInsert = [this](DataSet &ds) { NeuerHauptsatz(ds, false); };

    for (DataSet *ds : {TableU.get(), TableU2.get()}) {
        ds->beforeInsert = [this](DataSet &u) { UnterEinfuegenPruefen(u); };
        ds->afterInsert = [this](DataSet &u) { NeuerUntersatz(u, true); };
    }
    TableN->afterInsert = [this](DataSet &n) { NeuerUntersatz(n, false); };

    Table1->beforeEdit = [this](DataSet &) { m_benutzerBearbeitet = true; };

    Table1->beforePost = [this](DataSet &ds) {
        if (ds.state() == engine::DataSetState::Edit)
            DatenAktualisieren(ds);
        TableAlleBeforePost(ds);
        HauptsatzNormieren(ds, true);
    };
    for (DataSet *ds : {TableA.get(), TableA2.get()}) {
        ds->beforePost = [this](DataSet &a) {
            if (a.state() == engine::DataSetState::Edit && m_benutzerBearbeitet && a.isModified())
                DatenAktualisieren(a);
            TableAlleBeforePost(a);
            HauptsatzNormieren(a, false);
        };
    }
    for (DataSet *ds : {TableU.get(), TableU2.get(), TableN.get()}) {
        ds->beforePost = [this](DataSet &u) {
            UntersatzVervollstaendigen(u);
            TableAlleBeforePost(u);
        };
    }

    Table1->afterPost = [this](DataSet &ds) {
        PostAbschliessen(ds);
        NachHauptsatzPost(ds, false);
    };
    Table1->afterDelete = [this](DataSet &ds) { NachHauptsatzPost(ds, true); };
    for (DataSet *ds : {TableA.get(), TableA2.get(), TableU.get(), TableU2.get(), TableN.get(), Table_Absender.get()}) {
        ds->afterPost = [this](DataSet &u) {
            PostAbschliessen(u);
            if (Table1->isActive() && !Table1->isEmpty())
                historieMerken(Table1->asString(QStringLiteral("ID_0")));
            FeldVeriegelungFuer(u);
            if (dm::istWahr(BenutzerWertLesen(QStringLiteral("BDESaveChanges"), QStringLiteral("N")), false))
                u.flush();
        };
    }

    Table1->beforeCancel = [this](DataSet &) { protokollieren(QStringLiteral("DS abbruch")); };
    Table1->afterCancel = [this](DataSet &ds) {
        FeldVeriegelungFuer(ds);
        statusleisteAktualisieren();
    };
    for (DataSet *ds : {TableA.get(), TableA2.get(), TableU.get(), TableU2.get(), TableN.get()})
        ds->afterCancel = [this](DataSet &u) { FeldVeriegelungFuer(u); };

    Table1->beforeDelete = [this](DataSet &ds) { HauptsatzLoeschen(ds); };
    Table1->deleteWriter = [this](DataSet &ds, qint64 zeile) { HauptsatzLoeschenSchreiben(ds, zeile); };
    for (DataSet *ds : {TableU.get(), TableU2.get(), TableN.get()}) {
        ds->beforeDelete = [this](DataSet &u) { UntersatzLoeschen(u); };
        ds->deleteWriter = [this](DataSet &u, qint64 zeile) { UntersatzLoeschenSchreiben(u, zeile); };
    }
    // A post and what it brings along is one transaction over the database's files; there,
    // a new record whose identifier another program has taken meanwhile (in any of the files
    // sharing the deletion log) steps on to the next one (KennungenAbgleichen at the open).
    for (DataSet *ds : {Table1.get(), TableA.get(), TableA2.get(), TableU.get(), TableU2.get(), TableN.get()})
        ds->aroundPost = [this](DataSet &s, const std::function<void()> &posten) { MitBuchungPosten(s, posten); };

    Table1->beforeScroll = [this](DataSet &) {
        if (m_scrollZaehler <= 0)
            ScrollBeginn();
        else
            m_scrollZaehler = 1;
        m_scrollGemerkt = true;
    };
    Table1->afterScroll = [this](DataSet &ds) {
        m_verweilZaehler = 0;
        if (ds.state() != engine::DataSetState::Insert)
            d->alterOrdnerName = dm::suchbegriff(6, ds);
        beobachter().seitenPruefung();
    };
    TableU->afterScroll = [this](DataSet &u) { UnterBezeichnungNachfuehren(u); };
    // The notes lock follows the current record of every table with ID_SKey, however it was
    // reached (move, locate, open, refresh, the master moving). An edit starts from the lock of
    // the stored record, which the edit buffer holds when the edit begins.
    for (DataSet *ds : {Table1.get(), TableA.get(), TableA2.get(), TableU.get(), TableU2.get(), TableN.get()}) {
        ds->addListener([this](DataSet &s, DataSet::Change aenderung) {
            try {
                if (s.state() != engine::DataSetState::Edit)
                    SkeyCheck(s);
                else if (aenderung == DataSet::Change::StateChanged && s.hasField(QStringLiteral("ID_SKey")))
                    notizsperreSetzen(s, s.asBoolean(QStringLiteral("ID_SKey")));
            } catch (const engine::EngineError &) {
            }
        });
    }
    Table_Liste->afterScroll = [this](DataSet &) {
        if (d->listeFolgt)
            ListeGefolgt();
    };

    TableT->afterPost = [this](DataSet &t) { SeitenBeschriftungenFuellen(t); };
    // A new format preset starts as an unnamed one-column envelope.
    Table_Format->afterInsert = [](DataSet &f) {
        const std::pair<const char *, QVariant> vorgaben[] = {
            {"Name", QStringLiteral("Unbenannt")}, {"Spalten", 1}, {"ERand", 5}, {"K", QStringLiteral("B")}};
        for (const auto &[feld, wert] : vorgaben) {
            if (f.hasField(QLatin1String(feld)))
                f.setValue(QLatin1String(feld), wert);
        }
    };
    Table_Format->beforePost = [this](DataSet &f) {
        f.setString(QStringLiteral("K"), beobachter().etikettenUmschlagSeite() ? QStringLiteral("E") : QStringLiteral("B"));
    };

    // An engine error on edit, post or delete cancels the operation; the user hears why (a
    // lock, a full disk, a read-only or damaged file), except for the module's own upkeep.
    auto melden = [this](DataSet &, const engine::EngineError &fehler) {
        if (!d->fehlerStill)
            platform::meldung(fehler.message(), MessageKind::Error);
        return engine::ErrorAction::Abort;
    };
    for (DataSet *ds : alleDatensaetze()) {
        ds->onPostError = melden;
        ds->onEditError = melden;
        ds->onDeleteError = melden;
    }
}

void TDM::HauptsatzRegelnAnbinden(DataSet &ds, bool stempelBehalten)
{
    ds.afterInsert = [this](DataSet &s) {
        NeuerHauptsatz(s, false);
        s.setString(QStringLiteral("Satztyp"), QStringLiteral("H"));
    };
    ds.beforePost = [this, stempelBehalten](DataSet &s) {
        const QDateTime stempel = s.asDateTime(QStringLiteral("Geaendert"));
        TableAlleBeforePost(s);
        HauptsatzNormieren(s, false);
        if (stempelBehalten && stempel.isValid())
            s.setDateTime(QStringLiteral("Geaendert"), stempel);
    };
}

void TDM::HauptsatzRegelnLoesen(DataSet &ds)
{
    ds.afterInsert = nullptr;
    ds.beforePost = nullptr;
}

// --- helpers ---------------------------------------------------------------------------

void TDM::protokollieren(const QString &aktion)
{
    if (!ProtokollAktiv())
        return;
    // A backup or local copy gets no files of its own: its log is written only when it exists.
    const QString log = Protokolldatei();
    if (IstSicherungsKopie(QFileInfo(log).absolutePath() + QLatin1Char('/')) && !QFileInfo::exists(log))
        return;
    const bool satz = Table1->isActive() && (!Table1->isEmpty() || Table1->isEditing());
    const QString id = satz ? Table1->asString(QStringLiteral("ID_0")) : QString();
    Protokoll(aktion + LogEndung(id, seitenBuchstabe(), satz ? dm::suchbegriff(3, *Table1) : QString()));
}

QString TDM::seitenBuchstabe() const
{
    return SeitenBuchstabe(m_seite);
}

void TDM::setAktuelleSeite(int seite)
{
    m_seite = (seite < 1 || seite > 15) ? 1 : seite;
    seitenFilterSetzen();
}

void TDM::seitenFilterSetzen()
{
    const QString filter = QStringLiteral("[ID_U] = '") + seitenBuchstabe() + QLatin1Char('\'');
    for (DataSet *ds : {TableU.get(), TableU2.get(), TableN.get()}) {
        try {
            ds->setFilter(filter);
            ds->setFiltered(true);
        } catch (const engine::EngineError &) {
        }
    }
}

void TDM::statusleisteAktualisieren()
{
    if (!Table1->isActive())
        return;
    const int liste = Table_Liste->isActive() ? Table_Liste->recordCount() : 0;
    beobachter().statusleiste(QString::number(liste) + QStringLiteral(" Auswahl") + QStringLiteral(" / ")
                                  + QString::number(Table1->recordCount() - 1) + QStringLiteral(" ges."),
                              QStringLiteral("Satz-Nr. ") + QString::number(Table1->recordNumber()));
}

bool TDM::Posten(DataSet &ds)
{
    try {
        ds.post();
        return true;
    } catch (const engine::Abort &) {
        if (ds.isEditing())
            ds.cancel();
        return false;
    }
}

bool TDM::Loeschen(DataSet &ds)
{
    try {
        ds.deleteRecord();
        return true;
    } catch (const engine::Abort &) {
        return false;
    }
}

// --- new records -----------------------------------------------------------------------

void TDM::NeuerHauptsatz(DataSet &ds, bool haupttabelle)
{
    NeuerSatzGrundwerte(ds);
    ds.setString(QStringLiteral("Satztyp"), haupttabelle ? QStringLiteral("H") : QStringLiteral("L"));
    ds.setString(QStringLiteral("Beziehung"), QStringLiteral("G"));
    ds.setString(QStringLiteral("VIP"), QStringLiteral("0"));
    logischFalsch(ds, {QStringLiteral("MR_Bankeinzug"), QStringLiteral("MR_Lastschrift"), QStringLiteral("MR_Email"),
                       QStringLiteral("MR_Handy"), QStringLiteral("ID_PF"), QStringLiteral("ID_SKey")});
    if (haupttabelle) {
        m_postModus = PostModus::Einfuegen;
        d->alterOrdnerName = kNeuerOrdner;
    }
    protokollieren(QStringLiteral("DS erstellen"));
}

void TDM::NeuerSatzGrundwerte(DataSet &ds)
{
    d->gesperrt.remove(&ds);
    logischFalsch(ds, {QStringLiteral("ID_SKey")});
    ds.setString(QStringLiteral("ID_0"), NeueIdentifikation());
    ds.setDateTime(QStringLiteral("Erstellt"), platform::now());
}

void TDM::UnterEinfuegenPruefen(DataSet &u)
{
    // Pages 1 and 2 hold at most one sub-record each.
    if ((m_seite == 1 || m_seite == 2) && u.isActive() && !u.isEmpty())
        throw engine::Abort();
}

void TDM::NeuerUntersatz(DataSet &u, bool unter)
{
    const QString besitzer = Table1->isActive() ? Table1->asString(QStringLiteral("ID_0")) : QString();
    u.setString(QStringLiteral("ID_1"), besitzer);
    NeuerSatzGrundwerte(u);
    u.setString(QStringLiteral("ID_U"), seitenBuchstabe());
    if (unter) {
        if (m_seite < 3 || m_seite > 8)
            u.setString(QStringLiteral("ID_A"), besitzer);
        u.setDateTime(QStringLiteral("Datum"), m_seite == 9 ? platform::now()
                                                            : QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    }
    protokollieren(QStringLiteral("US erstellen"));
}

// --- posting ---------------------------------------------------------------------------

void TDM::TableAlleBeforePost(DataSet &ds)
{
    if (!ds.isModified())
        return;
    protokollieren(QStringLiteral("DS ändern "));
    ds.setDateTime(QStringLiteral("Geaendert"), platform::now());
    if (ds.asString(QStringLiteral("ID_0")).trimmed().isEmpty())
        ds.setString(QStringLiteral("ID_0"), NeueIdentifikation());

    if (&ds != TableN.get()) {
        for (const QString &f : ds.fieldNames()) {
            if (!istPasswortfeld(ds, f) || feldGesperrt(ds, f))
                continue;
            const QString wert = ds.asString(f);
            if (!wert.isEmpty())
                ds.setString(f, Verschluesseln(wert, false));
        }
    }
    if (ds.hasField(QStringLiteral("ID_SKey")) && ds.asBoolean(QStringLiteral("ID_SKey"))
        && !feldGesperrt(ds, QStringLiteral("Notizen"))) {
        const QString notiz = ds.asString(QStringLiteral("Notizen"));
        if (notiz.trimmed().isEmpty())
            ds.setBoolean(QStringLiteral("ID_SKey"), false);
        else
            ds.setString(QStringLiteral("Notizen"), Verschluesseln(notiz, false));
    }
}

void TDM::HauptsatzNormieren(DataSet &ds, bool haupttabelle)
{
    // 1. company test
    QString anrede = ds.asString(QStringLiteral("Anrede"));
    if (haupttabelle) {
        QString ansicht;
        if (beobachter().anredeAusAnsicht(ansicht))
            anrede = ansicht;
    }
    const bool firma = SatzIstFirma(anrede);
    if (anrede.trimmed().isEmpty()) {
        ds.setString(QStringLiteral("VorName"), QString());
        ds.setString(QStringLiteral("Titel"), QString());
    }
    // 2.-5.
    ds.setString(QStringLiteral("Gruppe"), GruppeNormieren(ds.asString(QStringLiteral("Gruppe"))));
    ds.setInteger(QStringLiteral("ID_Statistik"),
                  ds.isNull(QStringLiteral("ID_Statistik")) ? 0 : ds.asInteger(QStringLiteral("ID_Statistik")) + 1);
    ds.setString(QStringLiteral("Name"), LeerzeichenVerdichten(ds.asString(QStringLiteral("Name"))));
    const QString ordnerNr = ds.asString(QStringLiteral("OrdnerNr"));
    if (EnthaeltVerboteneZeichen(ordnerNr)) {
        SonderzeichenPruefen(ordnerNr, false);
        ds.setString(QStringLiteral("OrdnerNr"), OrdnerNrBereinigen(ordnerNr));
    }
    // 6. gender from the salutation
    if (ds.asString(QStringLiteral("Geschlecht")).trimmed().isEmpty())
        ds.setString(QStringLiteral("Geschlecht"), GeschlechtscodeAusAnrede(anrede));
    // 7.-8.
    ds.setString(QStringLiteral("BLZ"), LeerzeichenVerdichten(ds.asString(QStringLiteral("BLZ"))));
    for (const QString &f : {QStringLiteral("Ort"), QStringLiteral("PLZ"), QStringLiteral("Strasse")})
        ds.setString(f, ds.asString(f).trimmed());
    ds.setString(QStringLiteral("Suchfeld"), dm::suchbegriff(9, ds));
    // 9.-11.
    const Satzwerte satz = dm::satzwerte(ds);
    if (!firma && ds.asString(QStringLiteral("PE_Name")).trimmed().isEmpty())
        ds.setString(QStringLiteral("PE_Name"), NamensText(QStringLiteral("FULL_NA"), satz));
    for (const QString &f : {QStringLiteral("PE_Dok_Anrede"), QStringLiteral("PE_Email_Anrede")}) {
        if (ds.asString(f).trimmed().isEmpty())
            ds.setString(f, Briefanrede(satz));
    }
    if (ds.asString(QStringLiteral("Satztyp")).trimmed().isEmpty())
        ds.setString(QStringLiteral("Satztyp"), QStringLiteral("H"));
    // 12.-13.
    TelefonfelderFormatieren(ds);
    InternetFavoritSchreiben(ds);
}

void TDM::TelefonfelderFormatieren(DataSet &ds)
{
    if (!dm::systemSchalter(m_programmschluessel, QStringLiteral("TelFaxFormat"), false))
        return;
    for (const QString &f : ds.fieldNames()) {
        const QString wert = ds.asString(f);
        if (!wert.trimmed().isEmpty() && IstTelefonfeld(f))
            ds.setString(f, TelefonnummerFormatieren(wert));
    }
}

void TDM::InternetFavoritSchreiben(DataSet &ds)
{
    if (BenutzerWertLesen(QStringLiteral("InternetAdressen"), QStringLiteral("N")) != QLatin1String("J"))
        return;
    QString adresse = ds.asString(QStringLiteral("Internet")).trimmed();
    if (adresse.isEmpty())
        return;
    if (!adresse.endsWith(QLatin1Char('/')))
        adresse += QLatin1Char('/');
    const QString ordner = SpezialOrdner(QStringLiteral("FA1"), 0) + QStringLiteral("Merulin/")
        + AktuelleDatenbank().name + QLatin1Char('/');
    if (!QDir().mkpath(ordner))
        return;
    // Suchfeld holds no characters a file name may not have; an empty one names no file.
    const QString name = ds.asString(QStringLiteral("Suchfeld")).trimmed();
    if (!name.isEmpty() && !name.startsWith(QLatin1Char('.')))
        InternetVerknuepfungSchreiben(ordner + name + QStringLiteral(".url"), adresse);
}

void TDM::UntersatzVervollstaendigen(DataSet &u)
{
    if (u.asString(QStringLiteral("ID_1")).trimmed().isEmpty() && Table1->isActive())
        u.setString(QStringLiteral("ID_1"), Table1->asString(QStringLiteral("ID_0")));
    if (u.asString(QStringLiteral("ID_U")).trimmed().isEmpty())
        u.setString(QStringLiteral("ID_U"), seitenBuchstabe());
    const int anzahl = u.recordCount() - (u.state() == engine::DataSetState::Insert ? 0 : 1);
    if (&u == TableN.get()) {
        u.setString(QStringLiteral("Bezeichnung"),
                    NotizBezeichnung(m_seite, u.asString(QStringLiteral("Bezeichnung")), qMax(0, anzahl)));
        if (!u.asBoolean(QStringLiteral("ID_SKey")))
            u.setString(QStringLiteral("Notizen"), MemoTextNormieren(u.asString(QStringLiteral("Notizen"))));
        return;
    }
    DataSet &adresse = (&u == TableU2.get()) ? *TableA2 : *TableA;
    if (adresse.isActive() && !adresse.isEmpty() && !adresse.isEditing())
        u.setString(QStringLiteral("ID_A"), adresse.asString(QStringLiteral("ID_0")));
    BezeichnungAktualisieren(u, qMax(0, anzahl));
    TelefonfelderFormatieren(u);
}

// A stored designation that no longer matches its linked address is corrected when shown.
void TDM::UnterBezeichnungNachfuehren(DataSet &u)
{
    if (d->bezeichnungLaeuft || m_scrollPause || u.isEditing() || u.isEmpty() || m_seite < 1 || m_seite > 9)
        return;
    const QString idA = u.asString(QStringLiteral("ID_A"));
    const bool adresseBekannt = (TableA->isActive() && !TableA->isEmpty()
                                 && TableA->asString(QStringLiteral("ID_0")) == idA)
        || (Table1->isActive() && Table1->asString(QStringLiteral("ID_0")) == idA);
    const bool ausAdresse = m_seite <= 2 || m_seite == 4 || m_seite == 5 || m_seite == 6;
    if (ausAdresse && !adresseBekannt)
        return;
    d->bezeichnungLaeuft = true;
    const StillerFehler still(*d);
    try {
        const QString vorher = u.asString(QStringLiteral("Bezeichnung"));
        u.edit();
        BezeichnungAktualisieren(u, qMax(0, u.recordCount() - 1));
        if (u.asString(QStringLiteral("Bezeichnung")) != vorher)
            Posten(u);
        else
            u.cancel();
    } catch (const engine::EngineError &) {
    } catch (const engine::Abort &) {
    }
    d->bezeichnungLaeuft = false;
}

void TDM::BezeichnungAktualisieren(DataSet &u, int anzahl)
{
    const QString idA = u.asString(QStringLiteral("ID_A"));
    const bool eigener = idA == u.asString(QStringLiteral("ID_1"));
    // The linked address: the link view when it shows that record, else the owner itself.
    DataSet &a = (&u == TableU2.get()) ? *TableA2 : *TableA;
    const DataSet *verknuepft = nullptr;
    if (a.isActive() && !a.isEmpty() && a.asString(QStringLiteral("ID_0")) == idA)
        verknuepft = &a;
    else if (Table1->isActive() && Table1->asString(QStringLiteral("ID_0")) == idA)
        verknuepft = Table1.get();
    const QString art0 = verknuepft ? dm::suchbegriff(0, *verknuepft) : QString();
    const QString art2 = verknuepft ? dm::suchbegriff(2, *verknuepft) : QString();
    const QString neu = UnterBezeichnung(m_seite, u.asString(QStringLiteral("Bezeichnung")), anzahl, art0, art2, eigener);
    if (neu != u.asString(QStringLiteral("Bezeichnung")))
        u.setString(QStringLiteral("Bezeichnung"), neu);
}

void TDM::NachHauptsatzPost(DataSet &ds, bool geloescht)
{
    if (!geloescht)
        d->geloeschteId.clear(); // a delete that was refused left its identifier behind
    if (!geloescht && !ds.isEmpty() && ds.asString(QStringLiteral("Satztyp")) == QLatin1String("#")) {
        m_postModus = PostModus::Normal;
        return;
    }
    d->listeFolgt = false;
    try {
        const StillerFehler still(*d);
        ListePflegen(ds);
    } catch (const engine::EngineError &) {
    } catch (const engine::Abort &) {
    }
    d->listeFolgt = true;
    d->geloeschteId.clear();
    m_postModus = PostModus::Normal;
    m_benutzerBearbeitet = false;
    if (!ds.isEmpty()) {
        historieMerken(ds.asString(QStringLiteral("ID_0")));
        d->alterOrdnerName = dm::suchbegriff(6, ds);
    }
    FeldVeriegelungFuer(ds);
    if (dm::istWahr(BenutzerWertLesen(QStringLiteral("BDESaveChanges"), QStringLiteral("N")), false))
        ds.flush();
    statusleisteAktualisieren();
}

void TDM::ListePflegen(DataSet &ds)
{
    DataSet &liste = *Table_Liste;
    if (!liste.isActive())
        return;
    if (!d->geloeschteId.isEmpty()) {
        if (liste.locate(QStringLiteral("ID_0"), d->geloeschteId))
            liste.deleteRecord();
        return;
    }
    const QString id = ds.asString(QStringLiteral("ID_0"));
    const QString suchfeld = ds.asString(QStringLiteral("Suchfeld"));
    if (m_postModus == PostModus::Einfuegen) {
        liste.append();
        liste.setString(QStringLiteral("ID_0"), id);
        liste.setString(QStringLiteral("Suchfeld"), suchfeld);
        for (const QString &f : {QStringLiteral("Filtertyp"), QStringLiteral("Satztyp")}) {
            if (liste.hasField(f))
                liste.setString(f, ds.asString(f));
        }
        liste.post();
        ListeBeiRuecknahme(id, std::nullopt);
        return;
    }
    if (m_postModus != PostModus::Loeschen && liste.locate(QStringLiteral("ID_0"), id)
        && liste.asString(QStringLiteral("Suchfeld")) != suchfeld) {
        const QString vorher = liste.asString(QStringLiteral("Suchfeld"));
        liste.edit();
        liste.setString(QStringLiteral("Suchfeld"), suchfeld);
        liste.post();
        ListeBeiRuecknahme(id, vorher);
    }
}

// The result list lives outside the database's files: when the change that brought a row
// (nullopt) or a new Suchfeld is rolled back, the row goes or gets its old Suchfeld again.
void TDM::ListeBeiRuecknahme(const QString &id, const std::optional<QString> &suchfeld)
{
    if (!d->buchung)
        return;
    d->buchung->nachRuecknahme([this, id, suchfeld] {
        DataSet &liste = *Table_Liste;
        // The main table does not follow the list here (it would find the row's record gone).
        d->listeFolgt = false;
        const auto folgen = qScopeGuard([this] { d->listeFolgt = true; });
        if (!liste.isActive() || !liste.locate(QStringLiteral("ID_0"), id))
            return;
        const StillerFehler still(*d);
        if (!suchfeld) {
            liste.deleteRecord();
            return;
        }
        liste.edit();
        liste.setString(QStringLiteral("Suchfeld"), *suchfeld);
        liste.post();
    });
}

void TDM::ListeGefolgt()
{
    DataSet &liste = *Table_Liste;
    if (!liste.isActive() || liste.isEmpty() || !Table1->isActive())
        return;
    const QString id = liste.asString(QStringLiteral("ID_0"));
    if (Table1->locate(QStringLiteral("ID_0"), id))
        return;
    // The address was deleted elsewhere: the row goes.
    d->listeFolgt = false;
    try {
        const StillerFehler still(*d);
        liste.deleteRecord();
    } catch (const engine::EngineError &) {
    }
    d->listeFolgt = true;
}

// Empty captions of the user fields on pages 1-9 get "Feld" + page + "-" + field number.
void TDM::SeitenBeschriftungenFuellen(DataSet &t)
{
    const int seite = t.asInteger(QStringLiteral("ID_Seite"));
    if (seite < 1 || seite > 9)
        return;
    QStringList leer;
    for (const QString &f : t.fieldNames()) {
        if (f.startsWith(QLatin1String("feld"), Qt::CaseInsensitive) && t.asString(f).trimmed().isEmpty())
            leer.append(f);
    }
    if (leer.isEmpty())
        return;
    t.edit();
    for (const QString &f : leer)
        t.setString(f, StandardFeldBeschriftung(seite, f));
    t.post();
}

// --- deleting ---------------------------------------------------------------------------

namespace {

// One deletion-log entry per identifier and kind: a later deletion of the same record
// overwrites its entry, an entry of another kind ("1" main record, "X" sub-record or note)
// stays, since it tells of another record. Every entry of a delete is written in the delete's
// own transaction.
struct Loeschprotokoll {
    QString datum = engine::fieldvalue::fromValue(engine::FieldDef(QString(), engine::FieldType::Timestamp), platform::now())
                        .toString();
    QString benutzer = Benutzername().left(30);

    // Entries for the records of `quelle` (a schema of the group) that match `bedingung`.
    void schreiben(engine::TableGroup &gruppe, const QString &quelle, const QString &typ, const QString &bezeichnung,
                   const QString &bedingung, const QVariantList &werte) const
    {
        gruppe.exec(QStringLiteral("DELETE FROM d.daten WHERE Tabletyp = '%1' AND ID_0 IN (SELECT ID_0 FROM %2.daten WHERE %3)")
                        .arg(typ, quelle, bedingung),
                    werte);
        gruppe.exec(QStringLiteral("INSERT INTO d.daten (ID_0, Tabletyp, Bezeichnung, Datum, \"User\") "
                                   "SELECT ID_0, '%1', substr(%2, 1, 120), ?, ? FROM %3.daten WHERE %4")
                        .arg(typ, bezeichnung, quelle, bedingung),
                    QVariantList{datum, benutzer} + werte);
    }
};

const QString kVerschwunden = QStringLiteral("Der Datensatz wurde von einem anderen Benutzer gelöscht.");

} // namespace

void TDM::HauptsatzLoeschen(DataSet &ds)
{
    protokollieren(QStringLiteral("DS löschen"));
    d->geloeschteId = ds.asString(QStringLiteral("ID_0"));
}

// The main record, its sub-records and notes and their deletion-log entries, all or nothing,
// as set operations whatever number of sub-records there is.
void TDM::HauptsatzLoeschenSchreiben(DataSet &ds, qint64 zeile)
{
    const QVariant id = ds.value(QStringLiteral("ID_0"));
    Buchung buchung(*this);
    engine::TableGroup &gruppe = buchung.gruppe();
    gruppe.beginWrite();
    const Loeschprotokoll protokoll;
    protokoll.schreiben(gruppe, QStringLiteral("u"), QStringLiteral("X"), QStringLiteral("Bezeichnung"), QStringLiteral("ID_1 = ?"), {id});
    protokoll.schreiben(gruppe, QStringLiteral("n"), QStringLiteral("X"), QStringLiteral("Bezeichnung"), QStringLiteral("ID_1 = ?"), {id});
    protokoll.schreiben(gruppe, QStringLiteral("main"), QStringLiteral("1"), QStringLiteral("Suchfeld"),
                        QStringLiteral("rowid = ? AND ID_0 IS ?"), {zeile, id});
    gruppe.exec(QStringLiteral("DELETE FROM u.daten WHERE ID_1 = ?"), {id});
    gruppe.exec(QStringLiteral("DELETE FROM n.daten WHERE ID_1 = ?"), {id});
    if (gruppe.exec(QStringLiteral("DELETE FROM main.daten WHERE rowid = ? AND ID_0 IS ?"), {zeile, id}) == 0)
        throw engine::EngineError(kVerschwunden);
    buchung.nachAbschluss([this] { LoeschprotokollAuffrischen(); });
    buchung.abschliessen();
}

void TDM::UntersatzLoeschen(DataSet &u)
{
    const QString bezeichnung = u.asString(QStringLiteral("Bezeichnung"));
    if (m_benutzerBearbeitet) {
        m_benutzerBearbeitet = false;
        if (platform::frage(UnterLoeschenFrage(bezeichnung), MessageKind::Confirmation, Button::Yes | Button::No)
            != Button::Yes)
            throw engine::Abort();
    }
    protokollieren(QStringLiteral("US löschen"));
}

// A sub-record or note and its deletion-log entry, in one transaction.
void TDM::UntersatzLoeschenSchreiben(DataSet &u, qint64 zeile)
{
    const QVariant id = u.value(QStringLiteral("ID_0"));
    Buchung buchung(*this);
    engine::TableGroup &gruppe = buchung.gruppe();
    const QString quelle = gruppe.schemaOf(u.filePath());
    gruppe.beginWrite();
    Loeschprotokoll().schreiben(gruppe, quelle, QStringLiteral("X"), QStringLiteral("Bezeichnung"),
                                QStringLiteral("rowid = ? AND ID_0 IS ?"), {zeile, id});
    if (gruppe.exec(QStringLiteral("DELETE FROM %1.daten WHERE rowid = ? AND ID_0 IS ?").arg(quelle), {zeile, id}) == 0)
        throw engine::EngineError(kVerschwunden);
    buchung.nachAbschluss([this] { LoeschprotokollAuffrischen(); });
    buchung.abschliessen();
}

void TDM::LoeschprotokollAuffrischen()
{
    if (!TableD->isActive())
        return;
    try {
        TableD->refresh();
    } catch (const engine::EngineError &) {
        // the entries are written; the view of the log catches up at the next open
    }
}
