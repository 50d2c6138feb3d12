// The passes: one-way from a source side to a target side, the two-way run, the clean-up and
// the purge of old deletion information.
#include "Synchronisation.h"

#include "Konfliktliste.h"
#include "LaufSperre.h"
#include "SyncProtokoll.h"

#include "BatchCopy.h"
#include "DataSet.h"
#include "EngineError.h"
#include "Identifikation.h"
#include "Query.h"
#include "SqlTranslator.h"
#include "Table.h"

#include <Clock.h>
#include <UserInteraction.h>

#include <QFile>
#include <QHash>
#include <QSet>

namespace {

enum class Art { Haupt, Unter, Notizen };

// Geaendert compared with a blank value counting as the earliest.
bool frueher(const QDateTime &a, const QDateTime &b)
{
    if (!a.isValid())
        return b.isValid();
    if (!b.isValid())
        return false;
    return a < b;
}

QString filterText(const QString &feld, const QString &wert)
{
    return QLatin1Char('[') + feld + QStringLiteral("] = '") + QString(wert).remove(QLatin1Char('\'')) + QLatin1Char('\'');
}

// Pairs of field names, source to target, matched without case; fields without a partner
// are left out.
QList<std::pair<QString, QString>> feldpaare(const engine::DataSet &quelle, const engine::DataSet &ziel)
{
    QList<std::pair<QString, QString>> paare;
    for (const QString &feld : quelle.fieldNames())
        if (ziel.hasField(feld))
            paare.append({feld, ziel.fieldDef(feld).name});
    return paare;
}

} // namespace

// Everything one loop over one kind of table needs.
struct Synchronisation::Abgleich {
    SyncSeite *quelle = nullptr;
    SyncSeite *ziel = nullptr;
    Art art = Art::Haupt;
    QString einzelId;          // single record: only this one (main) or its own (sub, notes)
    QDateTime letzterAbgleich; // invalid: never synchronised, no conflict can be told
    QHash<QString, QDateTime> zielLoeschungen;

    int uebernommen = 0;
    int neu = 0;
    int geloescht = 0;
    int konflikte = 0;
    int fehler = 0;

    QString datei(const SyncSeite &s) const
    {
        return art == Art::Haupt ? s.datei : art == Art::Unter ? s.unterDatei : s.notizenDatei;
    }
    QString typ() const { return art == Art::Haupt ? QStringLiteral("1") : QStringLiteral("X"); }
    QChar konfliktArt() const
    {
        return art == Art::Haupt ? konflikt::kHaupt : art == Art::Unter ? konflikt::kUnter : konflikt::kNotiz;
    }
};

bool Synchronisation::EinwegLauf(int quellNummer, bool einzeln)
{
    if (m_stop) {
        m_protokoll.zeile(QStringLiteral("Vorgang abgebrochen - erst \"Neu Laden\" oder Öffnen erlaubt einen neuen Lauf"));
        return false;
    }
    LaufSperre sperre(*this);
    SyncSeite &s = seite(quellNummer);
    SyncSeite &t = seite(3 - quellNummer);
    m_protokoll.zeile(quellNummer == 2 ? QStringLiteral("SYNCHRONISATION - Tabelle 2 auf Tabelle 1")
                                       : QStringLiteral("SYNCHRONISATION - Tabelle 1 auf Tabelle 2"));
    LoeschinfoBereinigen(t.nummer());
    const QString einzelId = einzeln ? aktuelleId(quellNummer) : QString();
    if (!einzeln) {
        // A search does not limit the run.
        Suchen(1, QString(), QString());
        Suchen(2, QString(), QString());
    }
    m_stop = false;
    if (!s.istOffen() || !t.istOffen()) {
        m_protokoll.fehler(QStringLiteral("Für die Synchronisation müssen beide Tabellen geöffnet sein"));
        return false;
    }
    if (s.haupt->isEmpty() || (einzeln && einzelId.isEmpty()))
        return true;

    Abgleich a;
    a.quelle = &s;
    a.ziel = &t;
    a.einzelId = einzelId;
    a.letzterAbgleich = letzterAbgleich();
    int fehler = 0;
    std::vector<Art> arten{Art::Haupt};
    if (optionen.untertabellen && beideKomplett())
        arten.insert(arten.end(), {Art::Unter, Art::Notizen});
    for (Art art : arten) {
        if (m_stop)
            break;
        a.art = art;
        a.uebernommen = a.neu = a.geloescht = a.konflikte = a.fehler = 0;
        abgleichen(a);
        fehler += a.fehler;
        m_protokoll.zeile(QStringLiteral("%1: %2 übernommen, %3 neu, %4 gelöscht, %5 Konflikte")
                              .arg(a.datei(t))
                              .arg(a.uebernommen)
                              .arg(a.neu)
                              .arg(a.geloescht)
                              .arg(a.konflikte));
    }

    t.geaendert = true;
    for (int n : {1, 2})
        ArbeitskopieOeffnen(n);
    if (einzeln)
        t.haupt->locate(QStringLiteral("ID_0"), einzelId);
    if (fehler > 0 && !m_unbeaufsichtigt)
        platform::meldung(QStringLiteral("%1 Datensätze konnten nicht übertragen werden (siehe Protokoll).").arg(fehler),
                          platform::MessageKind::Error);
    return fehler == 0 && !m_stop;
}

void Synchronisation::abgleichen(Abgleich &a)
{
    SyncSeite &s = *a.quelle;
    SyncSeite &t = *a.ziel;
    engine::DataSet quelle(s.arbeitsOrdner, a.datei(s));
    engine::DataSet ziel(t.arbeitsOrdner, a.datei(t));
    engine::DataSet quellLog(s.arbeitsOrdner, s.loeschDatei);
    engine::DataSet zielLog(t.arbeitsOrdner, t.loeschDatei);
    try {
        quelle.open();
        ziel.open();
        quellLog.open();
        zielLog.open();
        if (a.art == Art::Haupt) {
            quelle.setFilter(QStringLiteral("[Satztyp] <> '#'"));
            quelle.setFiltered(true);
            ziel.setFilter(QStringLiteral("[Satztyp] <> '#'"));
            ziel.setFiltered(true);
        } else if (!a.einzelId.isEmpty()) {
            quelle.setFilter(filterText(QStringLiteral("ID_1"), a.einzelId));
            quelle.setFiltered(true);
        }
    } catch (const engine::EngineError &fehler) {
        m_protokoll.fehler(QStringLiteral("FEHLER - ") + fehler.message());
        ++a.fehler;
        return;
    }
    const auto paare = feldpaare(quelle, ziel);

    // Deletion log of the target, and for sub-records and notes where each of the target's
    // records belongs (their key starts with ID_1, so a lookup by owner and ID_0 is cheap).
    QHash<QString, QDateTime> loeschungen;
    for (zielLog.first(); !zielLog.eof(); zielLog.next())
        loeschungen.insert(zielLog.asString(QStringLiteral("ID_0")).trimmed(), zielLog.asDateTime(QStringLiteral("Datum")));
    QHash<QString, QString> besitzer;
    if (a.art != Art::Haupt) {
        const int id0 = ziel.fieldNames().indexOf(ziel.fieldDef(QStringLiteral("ID_0")).name);
        const int id1 = ziel.fieldNames().indexOf(ziel.fieldDef(QStringLiteral("ID_1")).name);
        for (int zeile = 0; zeile < ziel.recordCount(); ++zeile)
            besitzer.insert(ziel.stringAt(zeile, id0).trimmed(), ziel.stringAt(zeile, id1));
    }
    const auto finden = [&](const QString &id) {
        if (a.art == Art::Haupt)
            return ziel.locate(QStringLiteral("ID_0"), id);
        const auto b = besitzer.constFind(id);
        return b != besitzer.cend() && ziel.locate(QStringLiteral("ID_1;ID_0"), QVariantList{b.value(), id});
    };
    const QString konfliktOrdner = m_seite1.arbeitsOrdner;
    const QString konfliktBasis = m_seite1.basis;
    const auto bezeichnungVon = [&](const engine::DataSet &ds) {
        return ds.asString(a.art == Art::Haupt ? QStringLiteral("Suchfeld") : QStringLiteral("Bezeichnung"));
    };
    const auto konfliktMerken = [&](const engine::DataSet &verlierer, SyncSeite &herkunft, const QString &grund) {
        konflikt::Merken(konfliktOrdner, konfliktBasis, verlierer, a.konfliktArt(), grund, herkunft.heimPfad());
        m_seite1.geaendert = true;
        ++a.konflikte;
    };

    // One record of the source; returns false when it was deleted (the next one moved up).
    const auto satz = [&]() -> bool {
        const QString id = quelle.asString(QStringLiteral("ID_0")).trimmed();
        if (id.isEmpty())
            return true;
        const QDateTime quellZeit = quelle.asDateTime(QStringLiteral("Geaendert"));
        const QString bezeichnung = bezeichnungVon(quelle);
        if (optionen.loeschweitergabe) {
            const auto eintrag = loeschungen.constFind(id);
            if (eintrag != loeschungen.cend()) {
                if (!a.einzelId.isEmpty() && a.art == Art::Haupt) {
                    // A record sent by hand is revived.
                    if (zielLog.locate(QStringLiteral("ID_0"), id))
                        zielLog.deleteRecord();
                    loeschungen.remove(id);
                } else if (frueher(quellZeit, eintrag.value())) {
                    if (a.letzterAbgleich.isValid() && quellZeit > a.letzterAbgleich) {
                        konfliktMerken(quelle, s, QStringLiteral("gelöscht"));
                        m_protokoll.zeile(QStringLiteral("KONFLIKT - %1 (ID %2): in Tabelle %3 gelöscht, in Tabelle %4 "
                                                         "geändert; die geänderte Fassung ist in \"%5\" aufbewahrt")
                                              .arg(bezeichnung, id)
                                              .arg(t.nummer())
                                              .arg(s.nummer())
                                              .arg(konflikt::Datei(konfliktBasis)));
                    }
                    loeschprotokollSchreiben(quellLog, id, a.typ(), bezeichnung);
                    quelle.deleteRecord();
                    s.geaendert = true;
                    ++a.geloescht;
                    return false;
                }
            }
        }
        if (finden(id)) {
            const QDateTime zielZeit = ziel.asDateTime(QStringLiteral("Geaendert"));
            if (!frueher(zielZeit, quellZeit))
                return true; // equal or newer: nothing
            if (a.letzterAbgleich.isValid() && zielZeit > a.letzterAbgleich) {
                konfliktMerken(ziel, t, QStringLiteral("beide geändert"));
                m_protokoll.zeile(QStringLiteral("KONFLIKT - %1 (ID %2): in beiden Tabellen geändert; die neuere Fassung "
                                                 "aus Tabelle %3 gilt, die aus Tabelle %4 ist in \"%5\" aufbewahrt")
                                      .arg(bezeichnung, id)
                                      .arg(s.nummer())
                                      .arg(t.nummer())
                                      .arg(konflikt::Datei(konfliktBasis)));
            }
            ziel.edit();
            ++a.uebernommen;
        } else {
            if (optionen.nurVorhandene && a.art == Art::Haupt)
                return true;
            ziel.append();
            ++a.neu;
        }
        for (const auto &[von, nach] : paare)
            ziel.setValue(nach, quelle.value(von));
        ziel.post();
        if (a.art != Art::Haupt)
            besitzer.insert(id, ziel.asString(QStringLiteral("ID_1")));
        return true;
    };

    const auto einenSatz = [&]() -> bool {
        try {
            return satz();
        } catch (const engine::EngineError &fehler) {
            if (ziel.isEditing())
                ziel.cancel();
            ++a.fehler;
            m_protokoll.fehler(QStringLiteral("FEHLER - %1 (ID %2): %3")
                                   .arg(bezeichnungVon(quelle), quelle.asString(QStringLiteral("ID_0")), fehler.message()));
            return true;
        }
    };

    if (a.art == Art::Haupt && !a.einzelId.isEmpty()) {
        if (quelle.locate(QStringLiteral("ID_0"), a.einzelId))
            einenSatz();
        return;
    }
    int position = 0;
    while (position < quelle.recordCount() && !m_stop) {
        quelle.setRecordNumber(position + 1);
        if (einenSatz())
            ++position;
        emit fortschritt(position, quelle.recordCount());
        nachrichtenVerarbeiten();
    }
}

bool Synchronisation::ZweiwegLauf()
{
    LaufSperre sperre(*this);
    bool ok = EinwegLauf(2, false);
    ok = EinwegLauf(1, false) && ok;
    if (optionen.bereinigen && !m_stop)
        Bereinigen();
    if (!m_stop)
        m_zweiwegGelaufen = true;
    return ok && !m_stop;
}

void Synchronisation::LoeschinfoBereinigen(int n)
{
    SyncSeite &s = seite(n);
    if (!s.istOffen())
        return;
    const QDateTime grenze = platform::now().addDays(-30LL * optionen.monate);
    engine::Query abfrage(s.arbeitsOrdner);
    abfrage.setSql(QStringLiteral("DELETE FROM \"") + s.loeschDatei + QStringLiteral("\" WHERE DATUM < ")
                   + engine::dialectStringLiteral(grenze.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))));
    try {
        const int entfernt = abfrage.execSql();
        if (entfernt > 0)
            m_protokoll.zeile(QStringLiteral("Tabelle %1: %2 Löscheinträge älter als %3 Monate entfernt")
                                  .arg(n)
                                  .arg(entfernt)
                                  .arg(optionen.monate));
        s.loesch->refresh();
    } catch (const engine::EngineError &fehler) {
        m_protokoll.fehler(QStringLiteral("FEHLER - ") + s.loeschDatei + QStringLiteral(": ") + fehler.message());
    }
}

void Synchronisation::Bereinigen()
{
    LaufSperre sperre(*this);
    for (int n : {1, 2}) {
        SyncSeite &s = seite(n);
        if (!s.istOffen() || s.haupt->isEmpty() || m_stop)
            continue;
        m_protokoll.zeile(QStringLiteral("BEREINIGUNG - Tabellen %1").arg(n));
        int verwaist = 0;
        int entfernt = 0;
        try {
            engine::DataSet haupt(s.arbeitsOrdner, s.datei);
            engine::DataSet unter(s.arbeitsOrdner, s.unterDatei);
            engine::DataSet notizen(s.arbeitsOrdner, s.notizenDatei);
            engine::DataSet log(s.arbeitsOrdner, s.loeschDatei);
            for (engine::DataSet *ds : {&haupt, &unter, &notizen, &log})
                ds->open();
            QSet<QString> verknuepft;
            const int idA = unter.fieldNames().indexOf(unter.fieldDef(QStringLiteral("ID_A")).name);
            for (int zeile = 0; zeile < unter.recordCount(); ++zeile)
                verknuepft.insert(unter.stringAt(zeile, idA).trimmed());

            // Link records nobody points to any more become orphaned records.
            QSet<QString> hauptIds;
            for (haupt.first(); !haupt.eof(); haupt.next()) {
                QString id = haupt.asString(QStringLiteral("ID_0")).trimmed();
                if (haupt.asString(QStringLiteral("Satztyp")).toUpper() == u"L" && !verknuepft.contains(id)) {
                    haupt.edit();
                    haupt.setString(QStringLiteral("Satztyp"), QStringLiteral("V"));
                    if (id.isEmpty()) {
                        id = NeueIdentifikation();
                        haupt.setString(QStringLiteral("ID_0"), id);
                    }
                    haupt.post();
                    ++verwaist;
                }
                hauptIds.insert(id);
                nachrichtenVerarbeiten();
            }
            // Sub-records and notes of no main record are deleted.
            for (engine::DataSet *ds : {&unter, &notizen}) {
                int position = 0;
                while (position < ds->recordCount() && !m_stop) {
                    ds->setRecordNumber(position + 1);
                    if (hauptIds.contains(ds->asString(QStringLiteral("ID_1")).trimmed())) {
                        ++position;
                        continue;
                    }
                    const QString id = ds->asString(QStringLiteral("ID_0"));
                    const QString bezeichnung = ds->asString(QStringLiteral("Bezeichnung"));
                    ds->deleteRecord();
                    loeschprotokollSchreiben(log, id, QStringLiteral("X"), bezeichnung);
                    ++entfernt;
                    nachrichtenVerarbeiten();
                }
            }
        } catch (const engine::EngineError &fehler) {
            m_protokoll.fehler(QStringLiteral("FEHLER - Bereinigung Tabelle %1: %2").arg(n).arg(fehler.message()));
        }
        m_protokoll.zeile(QStringLiteral("Tabelle %1: %2 Verknüpfungen verwaist, %3 Unterdatensätze und Notizen ohne "
                                         "Hauptsatz gelöscht")
                              .arg(n)
                              .arg(verwaist)
                              .arg(entfernt));
        LoeschinfoBereinigen(n);
        s.geaendert = true;
        ArbeitskopieOeffnen(n);
    }
}

bool Synchronisation::Sortieren(int n)
{
    SyncSeite &s = seite(n);
    if (!s.istOffen())
        return false;
    LaufSperre sperre(*this);
    s.datensaetzeSchliessen();
    const QString sortName = n == 2 ? QStringLiteral("sort2.db") : QStringLiteral("sort1.db");
    try {
        const engine::Table arbeit(s.arbeitsPfad());
        const engine::FieldDefs felder = arbeit.fieldDefs();
        const QStringList schluessel = arbeit.primaryKey();
        engine::Table sortiert(s.arbeitsOrdner, sortName);
        sortiert.create(felder);
        engine::Query abfrage(s.arbeitsOrdner);
        abfrage.setSql(QStringLiteral("SELECT * FROM \"") + s.datei + QStringLiteral("\" H ORDER BY H.Suchfeld"));
        abfrage.open();
        engine::BatchCopy::copy(abfrage, s.arbeitsOrdner, sortName, engine::BatchCopy::Mode::Append);
        abfrage.close();
        if (!schluessel.isEmpty())
            sortiert.addPrimaryKey(schluessel.join(QLatin1Char(';')));
        engine::Table(s.arbeitsPfad()).remove();
        if (!QFile::rename(sortiert.filePath(), s.arbeitsPfad()))
            throw engine::EngineError(QStringLiteral("\"%1\" kann nicht ersetzt werden").arg(s.arbeitsPfad()));
    } catch (const engine::EngineError &fehler) {
        engine::Table(s.arbeitsOrdner, sortName).remove();
        m_protokoll.fehler(QStringLiteral("FEHLER - Sortieren Tabelle %1: %2").arg(n).arg(fehler.message()));
        ArbeitskopieOeffnen(n);
        return false;
    }
    s.geaendert = true;
    m_protokoll.zeile(QStringLiteral("Tabelle %1 nach Suchfeld sortiert").arg(n));
    if (!ArbeitskopieOeffnen(n))
        return false;
    // The main table is keyed by ID_0; the side shows the new order until it is reopened.
    s.haupt->setIndexFields(QStringLiteral("Suchfeld"));
    emit seiteGeaendert(n);
    return true;
}
