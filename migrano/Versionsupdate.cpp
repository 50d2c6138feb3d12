// Choosing the old database, the working copy, the target and the run of the conversion.

#include "Versionsupdate.h"
#include "Versionsupdate_p.h"

#include "DM1.h"
#include "DataSet.h"
#include "Feldzuordnung.h"
#include "M_Briefe.h"
#include "M_DateiOperation.h"
#include "M_Operation.h"
#include "M_Ostral_Start.h"
#include "M_SatzRegeln.h"
#include "M_Tabelle.h"
#include "ParadoxKopf.h"
#include "Quelltabelle.h"
#include "Schema.h"
#include "Session.h"
#include "SettingsStore.h"
#include "Table.h"
#include "TabellenUebernahme.h"
#include "UserInteraction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using platform::Button;
using platform::MessageKind;

namespace {

// Fields of a protected old record that the old program kept readable.
const QStringList kUnverschluesselt = {
    "ID", "Name", "VorName", "Anrede", "Ort", "KundenNr", "Gruppe", "Suchfeld", "VIP", "Beziehung", "Statistik",
    "Geschlecht", "Feld51", "Feld52", "Feld53", "Feld54", "Feld55", "PE_Dok_Anrede", "Typ", "Erstellt", "Geaendert",
    "SKey"};

bool enthaeltOhneFall(const QStringList &liste, const QString &name)
{
    return liste.contains(name, Qt::CaseInsensitive);
}

} // namespace

Versionsupdate::Versionsupdate(VersionsupdateBeobachter *beobachter)
    : m_beobachter(beobachter ? beobachter : &m_keinBeobachter)
    , m_dm(std::make_unique<TDM>())
{
    m_dm->setProgrammschluessel(AdressprogrammSchluessel());
}

Versionsupdate::~Versionsupdate()
{
    // The copy of the old database does not outlive the program.
    if (!m_alt.isEmpty())
        QDir(ArbeitskopieOrdner()).removeRecursively();
}

QString Versionsupdate::ArbeitskopieOrdner()
{
    // One folder per running program, so that two updates at the same time keep apart.
    return SpezialOrdner(QStringLiteral("TEM"), 1) + QStringLiteral("Upd_v2006/")
        + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('/');
}

QString Versionsupdate::StandardZielOrdner(const QString &alteTabelle)
{
    return SpezialOrdner(QStringLiteral("EIG"), 1) + QStringLiteral("Merulin/")
        + QFileInfo(alteTabelle).completeBaseName() + QLatin1Char('/');
}

QString Versionsupdate::AdressprogrammSchluessel()
{
    // The address manager's settings key: it opens the converted database at its next start.
    return QStringLiteral("Software\\Velbrin\\Merulin");
}

bool Versionsupdate::AdressprogrammStarten()
{
    return GeschwisterStarten(BenutzerWertLesen(QStringLiteral("Adressprogramm"), QStringLiteral("Merulin")));
}

QString Versionsupdate::neueTabelle() const
{
    return m_ziel.isEmpty() ? QString() : m_ziel + m_pfade.haupttabelle;
}

void Versionsupdate::melden(const QString &text)
{
    protokollieren(text);
    platform::meldung(text, MessageKind::Error);
}

void Versionsupdate::protokollieren(const QString &zeile)
{
    m_protokoll.append(zeile);
    m_beobachter->protokoll(zeile);
}

// --- choosing the old database ------------------------------------------------------------

bool Versionsupdate::AlteDatenbankWaehlen(const QString &pfad)
{
    if (laeuft())
        return false;
    const QFileInfo info(pfad);
    if (IstReservierterTabellenname(info.fileName())) {
        platform::meldung(QStringLiteral("Bitte wählen Sie die Haupttabelle zum Öffnen aus!"), MessageKind::Information);
        return false;
    }
    m_beobachter->updateMoeglich(false);
    m_beobachter->fertigMoeglich(false);
    m_zustand = Zustand::Bereit;
    m_protokoll.clear();
    m_fehler = 0;
    if (!info.isFile()) {
        melden(QStringLiteral("Die Datei \"%1\" ist nicht vorhanden.").arg(pfad));
        return false;
    }
    m_original = info.absoluteFilePath();
    m_ziel = m_zielVorgabe.isEmpty() ? StandardZielOrdner(m_original) : PfadNormieren(m_zielVorgabe, true);

    if (QFileInfo(m_ziel).isDir()) {
        const QString frage = QStringLiteral("Der Ordner: \"") + m_ziel
            + QStringLiteral("\" wird für die neue Datenbank benötigt.\nDieser ist bereits vorhanden!\n"
                             "Sie können den vorhandenen Ordner vorher von Hand umbenennen, dann brechen Sie jetzt mit "
                             "[NEIN] ab!\nAlle Daten darin überschreiben / ersetzen ? [OK]");
        if (platform::frage(frage, MessageKind::Confirmation, Button::No | Button::Ok) != Button::Ok)
            return false;
    }
    if (!arbeitskopieAnlegen(m_original))
        return false;
    zielVorbereiten();

    m_listen.clear();
    const QString listen = Unterordner(DatenOrdner(m_alt), QStringLiteral("Listen"));
    if (!listen.isEmpty())
        m_listen = DateienMitEndung(listen, QStringLiteral(".db"));
    m_beobachter->listen(m_listen);
    m_zustand = Zustand::Gewaehlt;
    m_beobachter->updateMoeglich(true);
    return true;
}

bool Versionsupdate::arbeitskopieAnlegen(const QString &pfad)
{
    const QString kopie = ArbeitskopieOrdner();
    QDir(kopie).removeRecursively(); // our own folder: nothing of an earlier run may mix in
    QDir().mkpath(kopie);
    const QFileInfo info(pfad);
    DateiListeNeu(pfad);
    for (const QString &endung : {QStringLiteral(".mb"), QStringLiteral(".px")}) {
        const QString begleiter = Begleitdatei(pfad, endung);
        if (!begleiter.isEmpty())
            DateiListeAdd(begleiter);
    }
    const QString daten = DatenOrdner(pfad);
    if (!daten.isEmpty())
        DateiListeAdd(PfadNormieren(daten, false));
    DateiOperation(kopie, QStringLiteral("COPY"), FOF_NOCONFIRMATION | FOF_SILENT);

    const QString kopierteTabelle = kopie + info.fileName();
    if (!QFileInfo::exists(kopierteTabelle)) {
        platform::frage(QStringLiteral("Es konte keine Kopie Ihrer alten Datenbank nach: \"") + kopierteTabelle
                            + QStringLiteral("\" angelegt werden "),
                        MessageKind::Error, Button::Ok);
        return false;
    }
    m_alt = kopierteTabelle;
    return true;
}

void Versionsupdate::zielVorbereiten()
{
    m_dm->TabellenClose();
    QDir().mkpath(m_ziel);
    const QString datei = QFileInfo(m_alt).completeBaseName() + QStringLiteral(".db");
    m_pfade = DatenbankPfadeErmitteln(m_ziel, datei, AdressprogrammSchluessel());
    AktuelleDatenbankSetzen(m_pfade);
    engine::Session::instance().setNetFileDir(NetzLaufwerk(m_ziel));
    DatenbankVerknuepfungAnlegen(m_pfade);
    m_beobachter->status(QStringLiteral("StandBy"));
    m_beobachter->namen(m_original, neueTabelle());
}

// --- the conversion -----------------------------------------------------------------------

bool Versionsupdate::Start()
{
    if (laeuft() || m_alt.isEmpty())
        return false;
    m_abbruch = false;
    m_fehler = 0;
    m_neueIds.clear();
    engine::Session &sitzung = engine::Session::instance();
    if (!passwort.isEmpty() && !sitzung.passwords().contains(passwort))
        sitzung.addPassword(passwort);
    if (QFileInfo(m_alt).absoluteFilePath().toUpper() == QFileInfo(neueTabelle()).absoluteFilePath().toUpper()) {
        platform::meldung(QStringLiteral("Bitte abweichenden Pfad+Dateiname eingeben!"), MessageKind::Error);
        return false;
    }
    m_zustand = Zustand::Laeuft;
    m_beobachter->fertigMoeglich(false);
    Lauf lauf;
    const bool fertig = tabellenOeffnen(lauf) && ersterDurchgang(lauf);
    if (!fertig) {
        lauf.schliessen();
        m_zustand = m_abbruch ? Zustand::Abgebrochen : Zustand::Gewaehlt;
        if (m_abbruch)
            protokollieren(QStringLiteral("Abgebrochen nach %1 von %2 Datensätzen.").arg(lauf.uebernommen).arg(lauf.alt.anzahl()));
        protokollDateiSchreiben();
        return false;
    }
    zweiterDurchgang(lauf);
    abschliessen(lauf);
    return true;
}

bool Versionsupdate::tabellenOeffnen(Lauf &lauf)
{
    QString fehler;
    // The old tables are read first, so that a damaged file stops before anything is made.
    if (!lauf.alt.oeffnen(m_alt, &fehler)) {
        melden(fehler + QStringLiteral("\n\nTabelle(n) konnten nich geöffnet werden!"));
        return false;
    }
    for (const QString &feld : lauf.alt.uebergangeneFelder())
        protokollieren(QStringLiteral("Feld \"%1\" der alten Tabelle enthält Binärdaten und wird nicht übernommen.").arg(feld));
    const QString jahrestag = DateiImOrdner(DatenOrdner(m_alt), QStringLiteral("Jahrestag.DB"));
    if (!jahrestag.isEmpty()) {
        paradox::Quelltabelle familie;
        if (!familie.oeffnen(jahrestag, &fehler)) {
            melden(fehler + QStringLiteral("\n\nTabelle(n) konnten nich geöffnet werden!"));
            return false;
        }
        lauf.familieVorhanden = true;
        lauf.familieMitNotizen = familie.hatFeld(QStringLiteral("Notizen"));
        for (int i = 0; i < familie.anzahl(); ++i) {
            paradox::Satz satz;
            if (!familie.satz(i, &satz, &fehler)) {
                melden(fehler);
                ++m_fehler;
                continue;
            }
            lauf.familie.append({satz.text(QStringLiteral("ID")).trimmed(), satz, QString(), false});
            lauf.familieNachBesitzer.insert(lauf.familie.last().alteId, int(lauf.familie.size()) - 1);
        }
    }

    const QString neu = neueTabelle();
    try {
        TabelleAnlegen(neu, HaupttabelleSchema(true));
    } catch (const engine::EngineError &e) {
        protokollieren(e.message());
    }
    if (!QFileInfo::exists(neu)) {
        melden(QStringLiteral("Neue Datei konnte nicht erstellt werden!"));
        return false;
    }
    try {
        TabelleAnlegen(m_ziel + m_pfade.notizenTabelle, NotizenSchema());
        TabelleAnlegen(m_ziel + m_pfade.unterTabelle, UntertabelleSchema());
        TabelleAnlegen(m_ziel + m_pfade.deleteTabelle, LoeschprotokollSchema());
        lauf.neu.setTable(m_ziel, m_pfade.haupttabelle);
        lauf.unter.setTable(m_ziel, m_pfade.unterTabelle);
        lauf.notizen.setTable(m_ziel, m_pfade.notizenTabelle);
        m_dm->HauptsatzRegelnAnbinden(lauf.neu, true);
        lauf.teilregelnAnbinden();
        TabelleOeffnen(lauf.neu, neu, QStringLiteral("ID_0"));
        TabelleOeffnen(lauf.unter, m_ziel + m_pfade.unterTabelle);
        TabelleOeffnen(lauf.notizen, m_ziel + m_pfade.notizenTabelle);
    } catch (const engine::EngineError &e) {
        protokollieren(e.message());
    }
    if (!lauf.neu.isActive() || !lauf.unter.isActive() || !lauf.notizen.isActive()) {
        melden(QStringLiteral("Tabelle(n) konnten nich geöffnet werden!"));
        return false;
    }
    DatenOrdnerKopieren();
    return true;
}

bool Versionsupdate::ersterDurchgang(Lauf &lauf)
{
    const int n = lauf.alt.anzahl();
    m_beobachter->status(QStringLiteral("Datensatzlänge: ") + QString::number(Satzgroesse(HaupttabelleSchema(true))));
    m_beobachter->status(QStringLiteral("In Aktion!"));
    lauf.maximum = 2 * n + n / 10;
    m_beobachter->fortschritt(0, lauf.maximum);
    lauf.neueIds = QStringList(n, QString());
    for (int i = 0; i < n; ++i) {
        m_beobachter->nachrichtenVerarbeiten();
        if (m_abbruch)
            return false;
        if (i % 20 == 0)
            m_beobachter->nachVorne();
        m_beobachter->satzNummer(QStringLiteral("Satz-Nr. ") + QString::number(i + 1)
                                 + QStringLiteral(" von ursprünglich ") + QString::number(n));
        paradox::Satz alt;
        QString fehler;
        if (!lauf.alt.satz(i, &alt, &fehler)) {
            melden(fehler);
            ++m_fehler;
        } else {
            altenSatzUebernehmen(lauf, i, alt);
        }
        m_beobachter->fortschritt(++lauf.position, lauf.maximum);
    }
    return true;
}

void Versionsupdate::altenSatzUebernehmen(Lauf &lauf, int nummer, const paradox::Satz &alt)
{
    engine::DataSet &neu = lauf.neu;
    const QString alteId = AlteId(alt);
    const QString beschreibung = QStringLiteral("Datensatz %1 (%2)").arg(nummer + 1).arg(
        (alt.text(QStringLiteral("Name")) + QLatin1Char(' ') + alt.text(QStringLiteral("VorName"))).trimmed());
    try {
        neu.append();
        neu.setBoolean(QStringLiteral("MR_TA"), false);
        const QString schutzfeld = alt.hat(QStringLiteral("Skey")) ? QStringLiteral("Skey") : QStringLiteral("Key");
        const bool geschuetzt = alt.wert(schutzfeld).toBool();
        QStringList warnungen;
        QStringList verschluesselt;
        for (const engine::FieldDef &feld : alt.felder()) {
            const QString name = feld.name;
            if (geschuetzt && feld.isText() && !enthaeltOhneFall(kUnverschluesselt, name)
                && !alt.text(name).trimmed().isEmpty())
                verschluesselt.append(name);
            if (name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0
                || name.compare(QLatin1String("ID_0"), Qt::CaseInsensitive) == 0) {
                if (alt.text(name).trimmed().size() > 15)
                    neu.setString(QStringLiteral("ID_0"), alt.text(name).trimmed());
            } else if (name.compare(schutzfeld, Qt::CaseInsensitive) == 0
                       || name.compare(QLatin1String("Brief_Anrede"), Qt::CaseInsensitive) == 0) {
                // the flag is handled below; the stored salutation is formed anew
            } else if (name.compare(QLatin1String("Geaendert"), Qt::CaseInsensitive) == 0) {
                if (alt.wert(name).toDateTime().isValid())
                    neu.setDateTime(QStringLiteral("Geaendert"), alt.wert(name).toDateTime());
            } else {
                FeldUebernehmen(neu, alt, name, &warnungen);
            }
        }
        VorgabenSetzen(neu);
        // The old program scrambled these with its own key, which this suite cannot read: they
        // stay as they were, and the record is not marked as holding scrambled notes.
        neu.setBoolean(QStringLiteral("ID_SKey"), false);
        if (!verschluesselt.isEmpty())
            protokollieren(QStringLiteral("Warnung: %1: die Felder %2 sind vom alten Programm verschlüsselt und wurden "
                                          "unverändert übernommen.")
                               .arg(beschreibung, verschluesselt.join(QStringLiteral(", "))));
        for (const QString &w : std::as_const(warnungen))
            protokollieren(beschreibung + QStringLiteral(": ") + w);

        neu.setString(QStringLiteral("PE_Dok_Anrede"), Briefanrede(Werte(neu)));
        neu.setString(QStringLiteral("Name"), LeerzeichenVerdichten(neu.asString(QStringLiteral("Name"))));
        neu.setString(QStringLiteral("BLZ"), SonderzeichenErsetzen(neu.asString(QStringLiteral("BLZ")), QString(), true));
        const QString neueId = neu.asString(QStringLiteral("ID_0"));

        // Family entries of this record; the one with its own first name describes it.
        for (int e : lauf.familieNachBesitzer.values(alteId)) {
            Familieneintrag &eintrag = lauf.familie[e];
            eintrag.besitzer = neueId;
            if (eintrag.satz.text(QStringLiteral("Vorname")).trimmed().compare(
                    neu.asString(QStringLiteral("VorName")).trimmed(), Qt::CaseInsensitive) == 0) {
                neu.setString(QStringLiteral("Jahrestag"), eintrag.satz.text(QStringLiteral("Jahrestag")));
                neu.setString(QStringLiteral("Geburtsname"), eintrag.satz.text(QStringLiteral("Geburtsname")));
                if (lauf.familieMitNotizen)
                    neu.setString(QStringLiteral("Notizen"), eintrag.satz.text(QStringLiteral("Notizen")));
                eintrag.erledigt = true;
            }
        }
        if (!hauptsatzPosten(lauf, beschreibung))
            return;
        lauf.neueIds[nummer] = neueId;
        ++lauf.uebernommen;
        if (!alteId.isEmpty() && alteId != neueId)
            m_neueIds.insert(alteId, neueId);

        const QString anrede = alt.text(QStringLiteral("Anrede")).trimmed();
        if (!anrede.isEmpty() && anrede.toLower() != QLatin1String("firma"))
            UnterdatensatzAnlegen(lauf, neueId, neueId, QStringLiteral("P"),
                                  QStringLiteral("*") + alt.text(QStringLiteral("VorName")) + QLatin1Char(' ')
                                      + alt.text(QStringLiteral("Name")));
    } catch (const engine::EngineError &e) {
        if (neu.isEditing())
            neu.cancel();
        melden(beschreibung + QStringLiteral(": ") + e.message());
        ++m_fehler;
    } catch (const engine::Abort &) {
        if (neu.isEditing())
            neu.cancel();
        protokollieren(beschreibung + QStringLiteral(" wurde von einer Satzregel abgelehnt."));
        ++m_fehler;
    }
}

bool Versionsupdate::hauptsatzPosten(Lauf &lauf, const QString &beschreibung)
{
    try {
        lauf.neu.post();
        return true;
    } catch (const engine::EngineError &e) {
        // The engine refused the record: it is dropped, and the log says which one.
        if (lauf.neu.isEditing())
            lauf.neu.cancel();
        protokollieren(beschreibung + QStringLiteral(" nicht übernommen: ") + e.message());
        ++m_fehler;
        return false;
    }
}

void Versionsupdate::zweiterDurchgang(Lauf &lauf)
{
    bool mitTeilen = lauf.alt.hatFeld(QStringLiteral("AS_Name"));
    for (int k = 1; k <= 5; ++k)
        mitTeilen = mitTeilen || lauf.alt.hatFeld(QStringLiteral("K%1_Name").arg(k));
    if (!mitTeilen)
        return;
    for (int i = 0; i < lauf.alt.anzahl(); ++i) {
        m_beobachter->nachrichtenVerarbeiten();
        const QString besitzer = lauf.neueIds.value(i);
        paradox::Satz alt;
        QString fehler;
        if (besitzer.isEmpty() || !lauf.alt.satz(i, &alt, &fehler)) {
            m_beobachter->fortschritt(++lauf.position, lauf.maximum);
            continue;
        }
        try {
            for (int k = 1; k <= 5; ++k) {
                const QString praefix = QStringLiteral("K%1_").arg(k);
                if (!alt.text(praefix + QStringLiteral("Name")).trimmed().isEmpty())
                    KontaktUebernehmen(lauf, besitzer, alt, praefix);
            }
            if (!alt.text(QStringLiteral("AS_Name")).trimmed().isEmpty())
                ArbeitsstelleUebernehmen(lauf, besitzer, alt);
            if (!alt.text(QStringLiteral("BLZ")).trimmed().isEmpty())
                BankUebernehmen(lauf, besitzer, alt);
            if (!alt.text(QStringLiteral("Notizen")).trimmed().isEmpty())
                NotizUebernehmen(lauf, besitzer, alt, QString(), QStringLiteral("Notizen-1"));
        } catch (const engine::EngineError &e) {
            for (engine::DataSet *ds : {&lauf.neu, &lauf.unter, &lauf.notizen}) {
                if (ds->isEditing())
                    ds->cancel();
            }
            melden(QStringLiteral("Datensatz %1: ").arg(i + 1) + e.message());
            ++m_fehler;
        }
        m_beobachter->fortschritt(++lauf.position, lauf.maximum);
    }
    familienDurchgang(lauf);
}

void Versionsupdate::familienDurchgang(Lauf &lauf)
{
    if (!lauf.familieVorhanden)
        return;
    lauf.maximum = 2 * lauf.alt.anzahl() + int(lauf.familie.size());
    m_beobachter->fortschritt(lauf.position, lauf.maximum);
    lauf.besitzerLesen.setTable(m_ziel, m_pfade.haupttabelle);
    lauf.besitzerLesen.setReadOnly(true);
    lauf.besitzerLesen.open();
    for (const Familieneintrag &eintrag : std::as_const(lauf.familie)) {
        m_beobachter->nachrichtenVerarbeiten();
        if (!eintrag.besitzer.isEmpty() && !eintrag.erledigt) {
            try {
                FamilieUebernehmen(lauf, eintrag);
            } catch (const engine::EngineError &e) {
                for (engine::DataSet *ds : {&lauf.neu, &lauf.unter}) {
                    if (ds->isEditing())
                        ds->cancel();
                }
                melden(e.message());
                ++m_fehler;
            }
        }
        m_beobachter->fortschritt(++lauf.position, lauf.maximum);
    }
    lauf.besitzerLesen.close();
}

void Versionsupdate::abschliessen(Lauf &lauf)
{
    protokollieren(QStringLiteral("Alte Datensätze: %1, übernommen: %2; neue Hauptdatensätze: %3, "
                                  "Unterdatensätze: %4, Notizen: %5.")
                       .arg(lauf.alt.anzahl())
                       .arg(lauf.uebernommen)
                       .arg(lauf.neu.recordCount())
                       .arg(lauf.unter.recordCount())
                       .arg(lauf.notizen.recordCount()));
    lauf.neu.flush();
    lauf.unter.flush();
    m_dm->HauptsatzRegelnLoesen(lauf.neu);
    lauf.schliessen();
    m_dm->TabellenClose();

    einstellungenSchreiben();
    passwortSetzen();
    if (listenUpdaten) {
        for (const QString &liste : std::as_const(m_listen))
            ListeUmstellen(m_pfade.listenOrdner + liste);
    }
    m_beobachter->status(QStringLiteral("Fertig!"));
    m_beobachter->fortschritt(lauf.maximum, lauf.maximum);
    m_zustand = Zustand::Fertig;
    m_beobachter->fertigMoeglich(true);
    protokollDateiSchreiben();
}

void Versionsupdate::einstellungenSchreiben()
{
    const QString abschnitt = AdressprogrammSchluessel() + QStringLiteral("\\Datei");
    platform::SettingsStore::writeString(abschnitt, QStringLiteral("Name"), m_pfade.haupttabelle);
    platform::SettingsStore::writeString(abschnitt, QStringLiteral("Pfad"), m_ziel);
}

void Versionsupdate::passwortSetzen()
{
    if (passwort.isEmpty())
        return;
    try {
        engine::Table(neueTabelle()).setPassword(passwort);
        platform::meldung(QStringLiteral("Datenbank-Passwort neu gesetzt!"), MessageKind::Information);
    } catch (const engine::EngineError &e) {
        melden(e.message());
    }
}

void Versionsupdate::protokollDateiSchreiben()
{
    if (m_ziel.isEmpty() || !QFileInfo(m_ziel).isDir())
        return;
    QFile datei(m_ziel + m_pfade.name + QStringLiteral("_update.log"));
    if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        datei.write((m_protokoll.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

// --- side files ---------------------------------------------------------------------------

void Versionsupdate::DatenOrdnerKopieren()
{
    const QString notizOrdner = m_pfade.notizDateiOrdner;
    const QString bilderOrdner = m_pfade.bilderOrdner;
    const QString sqlOrdner = m_pfade.sqlOrdner;
    for (const QString &ordner : {m_ziel, m_pfade.listenOrdner, notizOrdner, bilderOrdner, sqlOrdner})
        QDir().mkpath(ordner);
    const QString daten = DatenOrdner(m_alt);
    if (daten.isEmpty())
        return;
    struct Teil {
        QString unterordner, endung, ziel;
        bool tabellen;
    };
    const QList<Teil> teile = {{QStringLiteral("Listen"), QStringLiteral(".db"), m_pfade.listenOrdner, true},
                               {QStringLiteral("Notizen"), QStringLiteral(".db"), notizOrdner, true},
                               {QStringLiteral("SQL"), QStringLiteral(".sql"), sqlOrdner, false},
                               {QStringLiteral("Bilder"), QStringLiteral(".jpg"), bilderOrdner, false}};
    for (const Teil &teil : teile) {
        const QString quelle = Unterordner(daten, teil.unterordner);
        if (quelle.isEmpty())
            continue;
        int anzahl = 0;
        for (const QString &datei : DateienMitEndung(quelle, teil.endung)) {
            const QString ziel = teil.ziel + datei;
            if (teil.tabellen && paradox::IstParadoxDatei(quelle + datei)) {
                // Tables of the old engine become tables of ours under the same name.
                const paradox::Uebernahmeergebnis e = paradox::TabelleUebernehmen(quelle + datei, ziel);
                for (const QString &w : e.warnungen)
                    protokollieren(w);
                if (!e.ok) {
                    melden(e.fehler);
                    ++m_fehler;
                    continue;
                }
            } else {
                QFile::remove(ziel);
                if (!QFile::copy(quelle + datei, ziel)) {
                    melden(QStringLiteral("\"%1\" konnte nicht nach \"%2\" kopiert werden.").arg(quelle + datei, ziel));
                    ++m_fehler;
                    continue;
                }
            }
            ++anzahl;
        }
        protokollieren(QStringLiteral("%1: %2 Dateien übernommen.").arg(teil.unterordner).arg(anzahl));
    }
}
