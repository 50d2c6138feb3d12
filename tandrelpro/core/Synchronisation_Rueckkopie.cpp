// Copy back: the work copies replace the home tables.
#include "Synchronisation.h"

#include "LaufSperre.h"
#include "SyncProtokoll.h"

#include "EngineError.h"
#include "TabellenErsetzen.h"
#include "Table.h"

#include <UserInteraction.h>

#include <QFileInfo>
#include <QThread>

bool Synchronisation::Zurueckkopieren()
{
    LaufSperre sperre(*this);
    m_seite1.datensaetzeSchliessen();
    m_seite2.datensaetzeSchliessen();
    bool ok = true;
    for (int n : {1, 2}) {
        SyncSeite &s = seite(n);
        if (s.datei.isEmpty() || !s.geaendert)
            continue;
        const bool seiteOk = seiteZurueckkopieren(n);
        ok = ok && seiteOk;
        if (n == 2 && seiteOk && (ftpModus || ftpStapel) && hochladen)
            ok = hochladen() && ok;
    }
    for (int n : {1, 2})
        if (!seite(n).datei.isEmpty())
            ArbeitskopieOeffnen(n);
    if (ok && m_zweiwegGelaufen)
        abgleichMerken();
    if (!ftpStapel && !m_stop && !m_unbeaufsichtigt)
        platform::meldung(ok ? QStringLiteral("Dateien wurden zurückkopiert!")
                             : QStringLiteral("Nicht alle Dateien wurden zurückkopiert (siehe Protokoll)."),
                          ok ? platform::MessageKind::Information : platform::MessageKind::Error);
    ftpModus = false;
    return ok;
}

bool Synchronisation::indexeNeuAufbauen(SyncSeite &s)
{
    QStringList tabellen = s.tabellen();
    for (const QString &t : tabellen) {
        try {
            engine::Table tabelle(s.arbeitsOrdner + t);
            tabelle.regenerateIndexes();
            tabelle.recordCount();
        } catch (const engine::EngineError &) {
            m_protokoll.fehler(QStringLiteral("Fehler - ") + s.arbeitsOrdner + s.basis + QStringLiteral(".db")
                               + QStringLiteral(" - Es konnte keine Indexdatei erstellt werden"));
            return false;
        }
    }
    return true;
}

bool Synchronisation::seiteZurueckkopieren(int n)
{
    SyncSeite &s = seite(n);
    m_protokoll.zeile(QStringLiteral("ZURÜCKKOPIEREN - Tabelle %1 nach %2").arg(n).arg(s.heimPfad()));
    if (!indexeNeuAufbauen(s))
        return false;
    if (optionen.bereinigen) {
        for (const QString &t : s.tabellen()) {
            m_protokoll.zeile(QStringLiteral("Tabelle packen : ") + t);
            try {
                engine::Table(s.arbeitsOrdner + t).pack();
            } catch (const engine::EngineError &fehler) {
                m_protokoll.fehler(QStringLiteral("FEHLER - ") + t + QStringLiteral(": ") + fehler.message());
            }
        }
    }

    // Nothing another program wrote while we worked is overwritten.
    ErsetzenAbschliessen(s.heimOrdner);
    const QString konflikte = konfliktDatei(s);
    QStringList heim = s.heimDateien();
    heim.append(s.heimOrdner + konflikte);
    const QStringList geaendert = GeaenderteDateien(s.heimStand, FingerabdruckNehmen(heim));
    if (!geaendert.isEmpty()) {
        QStringList namen;
        for (const QString &d : geaendert)
            namen.append(QFileInfo(d).fileName());
        melden(QStringLiteral("Die Datenbank \"%1\" wurde während der Synchronisation von einem anderen Programm "
                              "geändert (%2). Sie wird nicht zurückkopiert, damit diese Änderungen erhalten bleiben. "
                              "Laden Sie die Tabellen neu und synchronisieren Sie noch einmal.")
                   .arg(s.heimPfad(), namen.join(QStringLiteral(", "))),
               true);
        return false;
    }

    QList<TabellenErsetzung> ersetzungen;
    QStringList tabellen = s.tabellen();
    if (QFileInfo::exists(s.arbeitsOrdner + konflikte))
        tabellen.append(konflikte);
    for (const QString &t : tabellen)
        ersetzungen.append({s.arbeitsOrdner + t, s.heimOrdner + t});
    const QString fehler = TabellenErsetzen(s.basis, ersetzungen, [this](const QString &schritt) {
        m_protokoll.zeile(QStringLiteral("Zurückkopieren : ") + schritt);
        if (m_schrittPause > 0)
            QThread::msleep(m_schrittPause);
    });
    if (!fehler.isEmpty()) {
        melden(QStringLiteral("FEHLER - Zurückkopieren Tabelle %1: %2").arg(n).arg(fehler), true);
        return false;
    }
    s.heimStand = FingerabdruckNehmen(heim);
    s.geaendert = false;
    m_protokoll.zeile(QStringLiteral("Tabelle %1 zurückkopiert: %2").arg(n).arg(s.heimPfad()));
    return true;
}
