// Field locks, scrambled fields, the control record and both passwords.

#include "DM1.h"
#include "DM1_p.h"

#include "DataSet.h"
#include "IniFile.h"
#include "Identifikation.h"
#include "M_Operation.h"
#include "Passwortregeln.h"
#include "Session.h"
#include "Table.h"
#include "UserInteraction.h"

using engine::DataSet;
using platform::Button;
using platform::MessageKind;

namespace {

const QString kSteuerSektion = QStringLiteral("Tabellensteuerdaten");

QString steuerSchluessel()
{
    return Verschluesseln(QStringLiteral("VersicherungsNr"), true);
}

} // namespace

// --- locks -----------------------------------------------------------------------------

QString TDM::feldBeschriftung(const DataSet &ds, const QString &feld) const
{
    if (!feld.startsWith(QLatin1String("feld"), Qt::CaseInsensitive) || !TableT->isActive()
        || !TableT->hasField(feld))
        return feld;
    const int seite = (&ds == Table1.get() || &ds == TableA.get() || &ds == TableA2.get())
        ? ((m_seite == 2) ? 2 : 1)
        : m_seite;
    const engine::FieldDefs defs = TableT->fieldDefs();
    const int spalteSeite = engine::indexOfField(defs, QStringLiteral("ID_Seite"));
    const int spalteFeld = engine::indexOfField(defs, feld);
    for (int zeile = 0; spalteSeite >= 0 && zeile < TableT->recordCount(); ++zeile) {
        if (TableT->stringAt(zeile, spalteSeite).toInt() == seite)
            return TableT->stringAt(zeile, spalteFeld);
    }
    return feld;
}

bool TDM::istPasswortfeld(const DataSet &ds, const QString &feld) const
{
    return feldBeschriftung(ds, feld).contains(QLatin1String("passwort"), Qt::CaseInsensitive);
}

bool TDM::feldGesperrt(const DataSet &datensatz, const QString &feld) const
{
    return d->gesperrt.value(&datensatz).contains(feld.toLower());
}

void TDM::sperren(const DataSet &ds, const QString &feld, bool an)
{
    if (an)
        d->gesperrt[&ds].insert(feld.toLower());
    else
        d->gesperrt[&ds].remove(feld.toLower());
}

void TDM::passwortfelderSperren(const DataSet &ds)
{
    if (&ds == TableN.get())
        return;
    for (const QString &f : ds.fieldNames()) {
        if (istPasswortfeld(ds, f))
            sperren(ds, f, true);
    }
}

void TDM::FeldVeriegelungFuer(DataSet &ds)
{
    // The locks of a record being edited change only through the internal password.
    if (!ds.isActive() || ds.isEditing())
        return;
    d->gesperrt.remove(&ds);
    passwortfelderSperren(ds);
    SkeyCheck(ds);
}

void TDM::FeldVeriegelung()
{
    for (DataSet *ds : {Table1.get(), TableA.get(), TableU.get(), TableN.get(), TableU2.get(), TableA2.get()})
        FeldVeriegelungFuer(*ds);
}

void TDM::UebernommeneFelderSperren(DataSet &ds)
{
    if (!ds.isActive())
        return;
    passwortfelderSperren(ds);
    if (ds.hasField(QStringLiteral("ID_SKey")))
        notizsperreSetzen(ds, ds.asBoolean(QStringLiteral("ID_SKey")));
}

// Browsing, the lock is the shown record's ID_SKey. While a record is edited it keeps what the
// stored record had when the edit began (only the internal password lifts it), so that the
// post knows whether the notes hold scrambled text or text the user typed. A new record starts
// unlocked (NeuerSatzGrundwerte).
void TDM::SkeyCheck(DataSet &datensatz)
{
    if (!datensatz.isActive() || !datensatz.hasField(QStringLiteral("ID_SKey")) || datensatz.isEditing())
        return;
    notizsperreSetzen(datensatz, !datensatz.isEmpty() && datensatz.asBoolean(QStringLiteral("ID_SKey")));
}

void TDM::notizsperreSetzen(const DataSet &datensatz, bool an)
{
    sperren(datensatz, QStringLiteral("ID_SKey"), an);
    sperren(datensatz, QStringLiteral("Notizen"), an);
}

bool TDM::notizDecodierenMoeglich(const DataSet &datensatz) const
{
    return feldGesperrt(datensatz, QStringLiteral("Notizen"));
}

bool TDM::FeldVeriegelungOpen(DataSet &datensatz, const QString &passwort)
{
    if (!datensatz.isActive() || datensatz.isEmpty())
        return false;
    if (!m_internesPasswort.isEmpty() && passwort != m_internesPasswort) {
        platform::meldung(QStringLiteral("Falsches Passort!"), MessageKind::Error);
        return false;
    }
    if (!datensatz.isEditing())
        datensatz.edit();
    const QSet<QString> gesperrt = d->gesperrt.value(&datensatz);
    for (const QString &f : datensatz.fieldNames()) {
        if (!gesperrt.contains(f.toLower()) || !istPasswortfeld(datensatz, f))
            continue;
        sperren(datensatz, f, false);
        datensatz.setString(f, Verschluesseln(datensatz.asString(f), false));
    }
    if (datensatz.hasField(QStringLiteral("ID_SKey")) && datensatz.asBoolean(QStringLiteral("ID_SKey"))) {
        sperren(datensatz, QStringLiteral("ID_SKey"), false);
        sperren(datensatz, QStringLiteral("Notizen"), false);
        datensatz.setString(QStringLiteral("Notizen"), Verschluesseln(datensatz.asString(QStringLiteral("Notizen")), false));
    }
    return true;
}

// --- control record --------------------------------------------------------------------

namespace {

// The control record ("#" by default): a data set of the main table showing only it, which the
// table's index for it finds without reading the addresses.
void steuersatzOeffnen(DataSet &steuer, const QString &satztyp)
{
    steuer.setFilter(QStringLiteral("[Satztyp] = '%1'").arg(satztyp));
    steuer.setFiltered(true);
    steuer.open();
}

} // namespace

void TDM::SteuersatzLesen()
{
    m_internesPasswort.clear();
    try {
        DataSet steuer(m_ordner, m_datei);
        KennungEindeutig(steuer);
        steuersatzOeffnen(steuer, QStringLiteral("#"));
        bool geaendert = false;
        if (steuer.isEmpty()) {
            DataSet alt(m_ordner, m_datei);
            steuersatzOeffnen(alt, QStringLiteral("~"));
            if (!alt.isEmpty()) {
                alt.edit();
                alt.setString(QStringLiteral("Satztyp"), QStringLiteral("#"));
                alt.post();
                steuer.refresh();
                geaendert = true;
            }
        }
        if (steuer.isEmpty()) {
            platform::IniFile ini(AktuelleDatenbank().einstellungsDatei);
            const QString gespeichert = ini.readString(kSteuerSektion, steuerSchluessel());
            steuer.append();
            steuer.setString(QStringLiteral("ID_0"), NeueIdentifikation());
            steuer.setString(QStringLiteral("Satztyp"), QStringLiteral("#"));
            steuer.setString(QStringLiteral("Name"), QStringLiteral("~"));
            steuer.setString(QStringLiteral("VersicherungsNr"), gespeichert);
            steuer.post();
            geaendert = true;
        }
        m_internesPasswort = Verschluesseln(steuer.asString(QStringLiteral("VersicherungsNr")), false);
        steuer.close();
        if (geaendert && Table1->isActive())
            Table1->refresh();
    } catch (const engine::EngineError &e) {
        platform::meldung(e.message(), MessageKind::Error);
    }
}

void TDM::SteuersatzSchreiben()
{
    const QString verschluesselt = Verschluesseln(m_internesPasswort, true);
    DataSet steuer(m_ordner, m_datei);
    KennungEindeutig(steuer);
    steuersatzOeffnen(steuer, QStringLiteral("#"));
    if (!steuer.isEmpty()) {
        steuer.edit();
    } else {
        steuer.append();
        steuer.setString(QStringLiteral("Satztyp"), QStringLiteral("#"));
        steuer.setString(QStringLiteral("Name"), QStringLiteral("~"));
    }
    if (steuer.asString(QStringLiteral("ID_0")).trimmed().size() < 16)
        steuer.setString(QStringLiteral("ID_0"), NeueIdentifikation());
    steuer.setString(QStringLiteral("VorName"), QString());
    steuer.setString(QStringLiteral("VersicherungsNr"), verschluesselt);
    steuer.post();
    steuer.close();
    platform::IniFile ini(AktuelleDatenbank().einstellungsDatei);
    ini.writeString(kSteuerSektion, steuerSchluessel(), verschluesselt);
    if (Table1->isActive())
        Table1->refresh();
}

// --- passwords -------------------------------------------------------------------------

bool TDM::InternesPasswortPruefen(const QString &bisheriges)
{
    if (m_internesPasswort.isEmpty() || bisheriges == m_internesPasswort)
        return true;
    platform::meldung(QStringLiteral("Passwort nicht akzeptiert!"), MessageKind::Error);
    return false;
}

bool TDM::InternesPasswortAendern(const QString &bisheriges, const QString &passwort,
                                  const QString &wiederholung, bool setzen)
{
    if (!InternesPasswortPruefen(bisheriges))
        return false;
    if (!InternesPasswortOkMoeglich({passwort, wiederholung, setzen}))
        return false; // OK stays disabled in the dialog
    if (passwort != wiederholung) {
        platform::meldung(PasswoerterUngleichText(), MessageKind::Error);
        return false;
    }
    m_internesPasswort = setzen ? passwort.left(kPasswortHoechstlaenge) : QString();
    try {
        SteuersatzSchreiben();
    } catch (const engine::EngineError &e) {
        platform::meldung(e.message(), MessageKind::Error);
        return false;
    }
    platform::meldung(setzen ? PasswortGesetztText() : PasswortGeloeschtText());
    ListeGefolgt();
    return true;
}

bool TDM::TabellenPasswortSetzen(const QString &passwort, const QString &wiederholung, bool setzen)
{
    return TabellenPasswortAendern(
        [&](const QString &) { return std::optional<PasswortEingabe>(PasswortEingabe{passwort, wiederholung, setzen}); });
}

bool TDM::TabellenPasswortAendern(const std::function<std::optional<PasswortEingabe>(const QString &)> &dialog)
{
    if (platform::frage(ExklusivZugriffText(), MessageKind::Information, Button::Ok | Button::Cancel) != Button::Ok)
        return false;
    TabellenClose();
    bool erfolg = false;
    const std::optional<PasswortEingabe> eingabe = dialog(m_datei);
    if (!eingabe) {
        // cancelled: nothing changes
    } else if (eingabe->setzen && eingabe->passwort != eingabe->wiederholung) {
        platform::meldung(PasswoerterUngleichText(), MessageKind::Error);
    } else {
        const QString passwort = eingabe->setzen ? eingabe->passwort.left(kPasswortHoechstlaenge) : QString();
        try {
            engine::Table tabelle(m_ordner, m_datei);
            tabelle.setPassword(passwort);
            if (eingabe->setzen)
                engine::Session::instance().addPassword(passwort);
            platform::meldung(eingabe->setzen ? PasswortGesetztText() : PasswortGeloeschtText());
            erfolg = true;
        } catch (const engine::EngineError &e) {
            platform::meldung(e.message(), MessageKind::Error);
        }
    }
    AllesAktualisieren();
    return erfolg;
}
