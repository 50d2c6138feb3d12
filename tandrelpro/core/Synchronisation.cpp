#include "Synchronisation.h"

#include "SyncProtokoll.h"
#include "TandrelProEinstellungen.h"

#include "DataSet.h"
#include "DatenbankPfade.h"
#include "DMNeueDatenbank.h"
#include "Konfliktliste.h"
#include "EngineError.h"
#include "Query.h"
#include "Schema.h"
#include "Session.h"
#include "SqlTranslator.h"
#include "TabellenErsetzen.h"
#include "Table.h"

#include <Clock.h>
#include <M_Operation.h>
#include <M_Ostral_Start.h>
#include <SettingsStore.h>
#include <UserInteraction.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kZeitFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QString ordnerVon(const QString &pfad)
{
    return QFileInfo(pfad).absolutePath() + QLatin1Char('/');
}

// The suite's own table password, kept scrambled in the shared user values.
void sitzungVorbereiten(const QString &ordner)
{
    engine::Session &sitzung = engine::Session::instance();
    sitzung.setNetFileDir(NetzLaufwerk(ordner));
    const QString gespeichert = BenutzerWertLesen(QStringLiteral("TabellenPasswort"));
    if (!gespeichert.isEmpty()) {
        const QString passwort = Verschluesseln(gespeichert, false);
        if (!sitzung.passwords().contains(passwort))
            sitzung.addPassword(passwort);
    }
}

bool liegtIn(const QString &pfad, const QString &ordner)
{
    return !ordner.isEmpty() && pfad.startsWith(ordner);
}

} // namespace

Synchronisation::Synchronisation(SyncProtokoll &protokoll, QObject *parent) : QObject(parent), m_protokoll(protokoll)
{
    m_seite1.vorDemSchliessen = [this] { emit seiteWirdGeschlossen(1); };
    m_seite2.vorDemSchliessen = [this] { emit seiteWirdGeschlossen(2); };
}

Synchronisation::~Synchronisation()
{
    m_seite1.datensaetzeSchliessen();
    m_seite2.datensaetzeSchliessen();
}

void Synchronisation::stoppen()
{
    m_stop = true;
}

bool Synchronisation::beideKomplett() const
{
    return m_seite1.istKomplett() && m_seite2.istKomplett() && QFileInfo::exists(m_seite1.arbeitsPfad())
        && QFileInfo::exists(m_seite2.arbeitsPfad());
}

void Synchronisation::melden(const QString &text, bool istFehler)
{
    if (istFehler)
        m_protokoll.fehler(text);
    else
        m_protokoll.zeile(text);
    if (!m_unbeaufsichtigt)
        platform::meldung(text, istFehler ? platform::MessageKind::Error : platform::MessageKind::Information);
}

void Synchronisation::nachrichtenVerarbeiten()
{
    const qint64 jetzt = QDateTime::currentMSecsSinceEpoch();
    if (jetzt - m_letzteVerarbeitung < 50)
        return;
    m_letzteVerarbeitung = jetzt;
    QCoreApplication::processEvents();
}

// --- Opening -------------------------------------------------------------------------------

bool Synchronisation::Oeffnen(int n, const QString &pfad)
{
    SyncSeite &s = seite(n);
    const SyncSeite &andere = seite(3 - n);
    const QFileInfo info(pfad);
    if (IstReservierterTabellenname(info.fileName())) {
        melden(QStringLiteral("Bitte wählen Sie die Haupttabelle zum Öffnen aus!"), true);
        return false;
    }
    const QString ordner = ordnerVon(pfad);
    const QString gefunden = engine::resolveTableFile(ordner, info.fileName());
    if (info.fileName().isEmpty() || !QFileInfo(gefunden).isFile()) {
        m_protokoll.fehler(QStringLiteral("Tabelle %1: Datei \"%2\" nicht gefunden").arg(n).arg(pfad));
        return false;
    }
    const QString gross = gefunden.toUpper();
    if ((!andere.datei.isEmpty() && gross == andere.heimPfad().toUpper())
        || (!s.datei.isEmpty() && gross == s.arbeitsPfad().toUpper())
        || (!andere.datei.isEmpty() && gross == andere.arbeitsPfad().toUpper())
        || liegtIn(gefunden, ArbeitsOrdner(1)) || liegtIn(gefunden, ArbeitsOrdner(2))) {
        m_protokoll.zeile(QStringLiteral("Tabelle %1: \"%2\" ist bereits geöffnet").arg(n).arg(gefunden));
        return false;
    }

    Schliessen(n);
    if (!m_seite1.istOffen() && !m_seite2.istOffen())
        sitzungVorbereiten(ordner);
    ErsetzenAbschliessen(ordner);
    if (!arbeitskopieAnlegen(s, ordner, QFileInfo(gefunden).fileName())) {
        s.vergessen();
        emit seiteGeaendert(n);
        return false;
    }
    if (!ArbeitskopieOeffnen(n)) {
        s.vergessen();
        emit seiteGeaendert(n);
        return false;
    }
    s.geaendert = false;
    m_stop = false;
    m_zweiwegGelaufen = false;
    m_protokoll.zeile(QStringLiteral("Tabelle %1 - [%2] : %3").arg(n).arg(s.datei, s.heimPfad()));
    return true;
}

bool Synchronisation::arbeitskopieAnlegen(SyncSeite &s, const QString &ordner, const QString &datei)
{
    s.heimOrdner = ordner;
    s.datei = datei;
    s.basis = QFileInfo(datei).completeBaseName();
    s.arbeitsOrdner = ArbeitsOrdner(s.nummer());
    const auto name = [&](const QString &endung) {
        return QFileInfo(engine::resolveTableFile(ordner, s.basis + endung)).fileName();
    };
    s.unterDatei = name(QStringLiteral("_unter.db"));
    s.notizenDatei = name(QStringLiteral("_notizen.db"));
    s.loeschDatei = name(QStringLiteral("_delete.db"));

    QDir(s.arbeitsOrdner).removeRecursively();
    if (!QDir().mkpath(s.arbeitsOrdner)) {
        m_protokoll.fehler(QStringLiteral("Der Arbeitsordner \"%1\" kann nicht angelegt werden").arg(s.arbeitsOrdner));
        return false;
    }
    // The fingerprint comes first: a change between it and the copy makes copy back refuse,
    // never overwrite.
    QStringList dateien = s.heimDateien();
    dateien.append(s.heimOrdner + konfliktDatei(s));
    s.heimStand = FingerabdruckNehmen(dateien);
    s.geoeffnetUm = platform::now();
    const QStringList tabellen = s.tabellen() << konfliktDatei(s);
    for (const QString &t : tabellen) {
        if (!QFileInfo::exists(s.heimOrdner + t))
            continue;
        try {
            engine::Table(s.heimOrdner + t).backupTo(s.arbeitsOrdner + t);
        } catch (const engine::EngineError &fehler) {
            m_protokoll.fehler(QStringLiteral("FEHLER - Tabelle \"%1\" kann nicht kopiert werden: %2")
                                   .arg(s.heimOrdner + t, fehler.message()));
            return false;
        }
    }
    const QList<std::pair<QString, Tabellenschema>> fehlende = {{s.unterDatei, UntertabelleSchema()},
                                                                {s.notizenDatei, NotizenSchema()},
                                                                {s.loeschDatei, LoeschprotokollSchema()}};
    for (const auto &[datei, schema] : fehlende) {
        if (QFileInfo::exists(s.arbeitsOrdner + datei))
            continue;
        try {
            TabelleAnlegen(s.arbeitsOrdner + datei, schema);
        } catch (const engine::EngineError &fehler) {
            m_protokoll.fehler(QStringLiteral("FEHLER - Tabelle \"%1\" kann nicht angelegt werden: %2")
                                   .arg(s.arbeitsOrdner + datei, fehler.message()));
            return false;
        }
    }
    return true;
}

QString Synchronisation::konfliktDatei(const SyncSeite &s) const
{
    return QFileInfo(engine::resolveTableFile(s.heimOrdner, konflikt::Datei(s.basis))).fileName();
}

bool Synchronisation::ArbeitskopieOeffnen(int n)
{
    SyncSeite &s = seite(n);
    try {
        s.datensaetzeOeffnen();
    } catch (const engine::EngineError &fehler) {
        s.datensaetzeSchliessen();
        m_protokoll.fehler(QStringLiteral("Tabelle %1: \"%2\" konnte nicht geöffnet werden: %3")
                               .arg(n)
                               .arg(s.arbeitsPfad(), fehler.message()));
        emit seiteGeaendert(n);
        return false;
    }
    emit seiteGeaendert(n);
    return true;
}

void Synchronisation::Schliessen(int n)
{
    SyncSeite &s = seite(n);
    s.vergessen();
    emit seiteGeaendert(n);
}

void Synchronisation::NeuLaden()
{
    const QString pfad1 = m_seite1.datei.isEmpty() ? QString() : m_seite1.heimPfad();
    const QString pfad2 = m_seite2.datei.isEmpty() ? QString() : m_seite2.heimPfad();
    Schliessen(1);
    Schliessen(2);
    if (!pfad1.isEmpty())
        Oeffnen(1, pfad1);
    if (!pfad2.isEmpty())
        Oeffnen(2, pfad2);
    m_stop = false;
}

bool Synchronisation::Neu(int n, const QString &wurzel, const QString &name)
{
    const NeueDatenbankPruefung p = NeueDatenbankPruefen(wurzel, name);
    if (!p.zulaessig) {
        melden(p.meldung, false);
        return false;
    }
    return NeuAnlegen(n, p.ordner, p.name);
}

bool Synchronisation::NeuAnlegen(int n, const QString &ordner, const QString &name)
{
    const QString pfad = PfadNormieren(ordner, true) + name + QStringLiteral(".db");
    for (int i : {1, 2}) {
        if (!seite(i).datei.isEmpty() && seite(i).heimPfad().compare(pfad, Qt::CaseInsensitive) == 0) {
            melden(QStringLiteral("Eine bereits geöffnete Adressdatei kann nicht überschrieben werden!\n"), true);
            return false;
        }
    }
    try {
        DatenbankTabellenAnlegen(PfadNormieren(ordner, true), name);
    } catch (const engine::EngineError &fehler) {
        melden(fehler.message(), true);
        return false;
    }
    return Oeffnen(n, pfad);
}

// --- Browsing ------------------------------------------------------------------------------

void Synchronisation::Suchen(int n, const QString &feld, const QString &text)
{
    SyncSeite &s = seite(n);
    if (!s.istOffen())
        return;
    if (s.suche)
        emit seiteWirdGeschlossen(n);
    for (engine::DataSet *detail : {s.unter.get(), s.notizen.get()})
        detail->setMaster(s.haupt.get(), QStringLiteral("ID_0"), QStringLiteral("ID_1"));
    s.suche.reset();
    if (!text.isEmpty() && s.haupt->hasField(feld)) {
        auto abfrage = std::make_unique<engine::Query>(s.arbeitsOrdner);
        const QString spalte = s.haupt->fieldDef(feld).name;
        abfrage->setSql(QStringLiteral("SELECT * FROM \"") + s.datei + QStringLiteral("\" WHERE lower(") + spalte
                        + QStringLiteral(") LIKE ")
                        + engine::dialectStringLiteral(QLatin1Char('%') + text.toLower() + QLatin1Char('%'))
                        + QStringLiteral(" ORDER BY ") + spalte);
        try {
            abfrage->open();
            abfrage->setFilter(QStringLiteral("[Satztyp] <> '#'"));
            abfrage->setFiltered(true);
            s.suche = std::move(abfrage);
        } catch (const engine::EngineError &fehler) {
            m_protokoll.fehler(QStringLiteral("Suche: ") + fehler.message());
        }
    }
    for (engine::DataSet *detail : {s.unter.get(), s.notizen.get()})
        detail->setMaster(s.anzeige(), QStringLiteral("ID_0"), QStringLiteral("ID_1"));
    emit seiteGeaendert(n);
}

QString Synchronisation::aktuelleId(int n) const
{
    const engine::DataSet *ds = seite(n).anzeige();
    if (!ds || !ds->isActive() || ds->isEmpty())
        return {};
    return ds->asString(QStringLiteral("ID_0")).trimmed();
}

bool Synchronisation::GegenueberFinden(int n)
{
    const QString id = aktuelleId(n);
    engine::DataSet *andere = seite(3 - n).anzeige();
    if (id.isEmpty() || !andere || !andere->isActive())
        return false;
    return andere->locate(QStringLiteral("ID_0"), id);
}

bool Synchronisation::HauptsatzLoeschen(int n)
{
    SyncSeite &s = seite(n);
    const QString id = aktuelleId(n);
    if (id.isEmpty() || !s.haupt->locate(QStringLiteral("ID_0"), id))
        return false;
    const QString bezeichnung = s.haupt->asString(QStringLiteral("Suchfeld"));
    try {
        s.haupt->deleteRecord();
        loeschprotokollSchreiben(*s.loesch, id, QStringLiteral("1"), bezeichnung);
    } catch (const engine::EngineError &fehler) {
        m_protokoll.fehler(QStringLiteral("FEHLER - Löschen von ") + bezeichnung + QStringLiteral(": ") + fehler.message());
        return false;
    }
    s.geaendert = true;
    m_protokoll.zeile(QStringLiteral("Tabelle %1: gelöscht - %2").arg(n).arg(bezeichnung));
    if (s.suche) {
        s.suche->close();
        s.suche->open();
    }
    emit seiteGeaendert(n);
    return true;
}

bool Synchronisation::UntersatzLoeschen(int n, bool notiz)
{
    SyncSeite &s = seite(n);
    engine::DataSet *ds = notiz ? s.notizen.get() : s.unter.get();
    if (!ds || !ds->isActive() || ds->isEmpty())
        return false;
    const QString id = ds->asString(QStringLiteral("ID_0"));
    const QString bezeichnung = ds->asString(QStringLiteral("Bezeichnung"));
    try {
        ds->deleteRecord();
        loeschprotokollSchreiben(*s.loesch, id, QStringLiteral("X"), bezeichnung);
    } catch (const engine::EngineError &fehler) {
        m_protokoll.fehler(QStringLiteral("FEHLER - Löschen von ") + bezeichnung + QStringLiteral(": ") + fehler.message());
        return false;
    }
    s.geaendert = true;
    m_protokoll.zeile(QStringLiteral("Tabelle %1: gelöscht - %2").arg(n).arg(bezeichnung));
    return true;
}

void Synchronisation::loeschprotokollSchreiben(engine::DataSet &log, const QString &id, const QString &typ,
                                               const QString &bezeichnung)
{
    // A later deletion of the same identifier overwrites the entry.
    if (log.locate(QStringLiteral("ID_0"), id))
        log.edit();
    else
        log.append();
    log.setString(QStringLiteral("ID_0"), id);
    log.setString(QStringLiteral("Tabletyp"), typ);
    log.setString(QStringLiteral("Bezeichnung"), bezeichnung);
    log.setDateTime(QStringLiteral("Datum"), platform::now());
    log.setString(QStringLiteral("User"), Benutzername());
    log.post();
}

QString Synchronisation::KonfliktWiederherstellen(const konflikt::Eintrag &eintrag)
{
    SyncSeite &s = m_seite1;
    if (!s.istOffen())
        return QStringLiteral("Tabelle 1 ist nicht geöffnet.");
    const QString datei = eintrag.art == konflikt::kUnter ? s.unterDatei
        : eintrag.art == konflikt::kNotiz               ? s.notizenDatei
                                                        : s.datei;
    QString fehler;
    {
        engine::DataSet tabelle(s.arbeitsOrdner, datei);
        tabelle.open();
        fehler = konflikt::Wiederherstellen(s.arbeitsOrdner, s.basis, eintrag, tabelle);
    }
    if (!fehler.isEmpty()) {
        m_protokoll.fehler(QStringLiteral("FEHLER - Wiederherstellen von ") + eintrag.bezeichnung + QStringLiteral(": ") + fehler);
        return fehler;
    }
    s.geaendert = true;
    m_protokoll.zeile(QStringLiteral("Tabelle 1: wiederhergestellt - %1 (ID %2)").arg(eintrag.bezeichnung, eintrag.id));
    ArbeitskopieOeffnen(1);
    return {};
}

// --- The address manager -------------------------------------------------------------------

bool Synchronisation::AdressprogrammStarten()
{
    m_seite1.datensaetzeSchliessen();
    m_seite2.datensaetzeSchliessen();
    const QString programm = BenutzerWertLesen(QStringLiteral("Adressprogramm"), QStringLiteral("Merulin"));
    const QStringList argumente = m_seite1.datei.isEmpty() ? QStringList() : QStringList{m_seite1.heimPfad()};
    const bool ok = GeschwisterStarten(programm.isEmpty() ? QStringLiteral("Merulin") : programm, argumente);
    if (!ok)
        m_protokoll.fehler(QStringLiteral("Das Adressprogramm \"%1\" konnte nicht gestartet werden").arg(programm));
    return ok;
}

// --- The last two-way run ------------------------------------------------------------------

QString Synchronisation::paarSchluessel() const
{
    QStringList paar{m_seite1.heimPfad(), seite2Kennung.isEmpty() ? m_seite2.heimPfad() : seite2Kennung};
    std::sort(paar.begin(), paar.end());
    return paar.join(QStringLiteral(" | "));
}

QDateTime Synchronisation::letzterAbgleich() const
{
    if (m_seite1.datei.isEmpty() || m_seite2.datei.isEmpty())
        return {};
    const QString text = platform::SettingsStore::readString(Programmschluessel() + QStringLiteral("\\Abgleich"),
                                                             paarSchluessel());
    return QDateTime::fromString(text, kZeitFormat);
}

void Synchronisation::abgleichMerken()
{
    // From the older of the two copies on, both databases hold the same records.
    const QDateTime zeit = std::min(m_seite1.geoeffnetUm, m_seite2.geoeffnetUm);
    platform::SettingsStore::writeString(Programmschluessel() + QStringLiteral("\\Abgleich"), paarSchluessel(),
                                         zeit.toString(kZeitFormat));
}
