#include "FTPAbgleich.h"

#include "FTPSperre.h"
#include "SyncProtokoll.h"
#include "Synchronisation.h"
#include "TandrelProEinstellungen.h"

#include "DataSet.h"
#include "EngineError.h"
#include "Table.h"

#include <M_Operation.h>
#include <UserInteraction.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

const QString kHochladen = QStringLiteral(".hochladen");

QString sperrMeldung(const QString &user, const QString &basis)
{
    return QStringLiteral("Momentan synchronisiert der User \"") + user + QStringLiteral("\" die \"") + basis
        + QStringLiteral(".db\".") + QLatin1Char('\n') + QStringLiteral("In ")
        + QString::number(FTPSperre::kGueltigMinuten)
        + QStringLiteral(" Minuten können Sie den Vorgang erneut starten, falls ein ein Abruch beim User vorlag,")
        + QLatin1Char('\n') + QStringLiteral("ansonsten bereits nach Beendigung des User-Synchronisationsvorganges");
}

QString veraltetFrage(const FTPSperre::Inhaber &inhaber, const QString &basis)
{
    const QString zeit = inhaber.zeit.isValid() ? inhaber.zeit.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                                                : QStringLiteral("unbekannt");
    return QStringLiteral("Die Sperre von User \"%1\" für die \"%2.db\" auf dem FTP-Server wurde seit %3 nicht mehr "
                          "erneuert (älter als %4 Minuten).\nVermutlich wurde dessen Synchronisation abgebrochen.\n\n"
                          "Soll die Sperre aufgehoben und die Synchronisation fortgesetzt werden?")
        .arg(inhaber.user.isEmpty() ? QStringLiteral("?") : inhaber.user, basis, zeit)
        .arg(FTPSperre::kGueltigMinuten);
}

} // namespace

FTPAbgleich::FTPAbgleich(Synchronisation &sync, QObject *parent) : QObject(parent), m_sync(sync)
{
    connect(&m_ftp, &FtpVerbindung::protokoll, this, &FTPAbgleich::log);
    m_sync.hochladen = [this] { return Upload(); };
}

FTPAbgleich::~FTPAbgleich()
{
    m_sync.hochladen = nullptr;
    SperreFreigeben();
}

QString FTPAbgleich::datei() const
{
    return m_sync.seite(1).datei;
}

QString FTPAbgleich::basis() const
{
    return m_sync.seite(1).basis;
}

QString FTPAbgleich::heimOrdner() const
{
    return m_sync.seite(1).heimOrdner;
}

QStringList FTPAbgleich::ServerDateien(const QString &basis)
{
    QStringList namen;
    for (const char *tabelle : {"", "_unter", "_notizen", "_delete"})
        for (const char *endung : {".db", ".mb", ".px"})
            namen.append(basis + QLatin1String(tabelle) + QLatin1String(endung));
    return namen;
}

void FTPAbgleich::log(const QString &zeile)
{
    m_sync.protokoll().zeile(zeile);
}

void FTPAbgleich::fehler(const QString &zeile)
{
    m_sync.protokoll().fehler(zeile);
}

void FTPAbgleich::melden(const QString &text, bool istFehler)
{
    istFehler ? fehler(text) : log(text);
    if (!m_sync.unbeaufsichtigt())
        platform::meldung(text, istFehler ? platform::MessageKind::Error : platform::MessageKind::Information);
}

bool FTPAbgleich::protokollSpeichern()
{
    return !heimOrdner().isEmpty() && m_sync.protokoll().speichern(heimOrdner() + QStringLiteral("FTPprotokoll.txt"));
}

// --- Settings ------------------------------------------------------------------------------

bool FTPAbgleich::Laden()
{
    if (datei().isEmpty())
        return false;
    einstellungen = FTPEinstellungenLaden(FTPSynchroDatei(heimOrdner()), datei());
    return true;
}

bool FTPAbgleich::Speichern()
{
    return !datei().isEmpty() && FTPEinstellungenSpeichern(FTPSynchroDatei(heimOrdner()), datei(), einstellungen);
}

bool FTPAbgleich::StandardSpeichern()
{
    return FTPStandardSpeichern(einstellungen);
}

void FTPAbgleich::StandardLaden()
{
    einstellungen = FTPStandardLaden();
}

// --- Connection ----------------------------------------------------------------------------

bool FTPAbgleich::Verbinden()
{
    if (!einstellungen.vollstaendig()) {
        melden(QStringLiteral("Überprüfen Sie bitte ob alle Daten für die FTP-Verbindung eingetragen sind!"), true);
        emit formularAnfordern();
        return false;
    }
    if (m_ftp.istVerbunden())
        FTPTrennen();
    QString ordner = einstellungen.pfadRemote.trimmed();
    if (ordner.isEmpty())
        ordner = QStringLiteral("/");
    log(QStringLiteral("Host ") + einstellungen.host.trimmed());
    log(QStringLiteral("Benutzer ") + einstellungen.benutzer.trimmed());
    if (einstellungen.transfertyp == 1)
        log(QStringLiteral("Hinweis: Datenbankdateien werden immer binär übertragen, nie als Text"));
    m_ftp.setZugang(einstellungen.zugang());
    if (!m_ftp.verbinden(ordner)) {
        fehler(QStringLiteral("FEHLER - Verbindung: ") + m_ftp.letzterFehler());
        return false;
    }
    return true;
}

void FTPAbgleich::FTPTrennen()
{
    m_ftp.abbrechen();
    m_ftp.trennen();
}

std::optional<QList<FtpEintrag>> FTPAbgleich::Ordnerinhalt()
{
    const std::optional<QStringList> zeilen = m_ftp.auflisten();
    if (!zeilen)
        return std::nullopt;
    return FtpListeLesen(*zeilen);
}

// --- The lock ------------------------------------------------------------------------------

void FTPAbgleich::SperreFreigeben()
{
    if (m_sperre)
        m_sperre->freigeben();
    m_sperre.reset();
}

bool FTPAbgleich::sperreGehalten() const
{
    return m_sperre && m_sperre->gehalten();
}

// --- Download ------------------------------------------------------------------------------

FTPAbgleich::Download FTPAbgleich::HerunterladenAlsSeite2()
{
    if (!Laden()) {
        fehler(QStringLiteral("Tabelle 1 ist nicht geöffnet - DOWNLOAD - ABGEBROCHEN"));
        return Download::Fehler;
    }
    if (!Verbinden())
        return Download::Fehler;
    const QString b = basis();
    const QString n = datei();
    m_sync.Schliessen(2);
    const QString temp = FTPTempOrdner();
    QDir(temp).removeRecursively();
    QDir().mkpath(temp);

    const std::optional<QList<FtpEintrag>> liste = Ordnerinhalt();
    if (!liste) {
        fehler(QStringLiteral("FEHLER - Ordner \"%1\": %2").arg(m_ftp.aktuellerOrdner(), m_ftp.letzterFehler()));
        return Download::Fehler;
    }
    QHash<QString, QString> &vorhanden = m_serverNamen;
    vorhanden.clear();
    for (const FtpEintrag &e : *liste)
        if (!e.ordner && e.name.contains(b, Qt::CaseInsensitive))
            vorhanden.insert(e.name.toLower(), e.name);

    m_sperre = std::make_unique<FTPSperre>(m_ftp.zugang(), m_ftp.aktuellerOrdner(), b);
    connect(m_sperre.get(), &FTPSperre::protokoll, this, &FTPAbgleich::log);
    const FTPSperre::Ergebnis sperre = m_sperre->nehmen([this, b](const FTPSperre::Inhaber &inhaber) {
        if (m_sync.unbeaufsichtigt()) {
            log(QStringLiteral("Veraltete Sperre von User \"%1\" wird aufgehoben").arg(inhaber.user));
            return true;
        }
        return platform::frage(veraltetFrage(inhaber, b), platform::MessageKind::Confirmation,
                               platform::Button::Yes | platform::Button::No)
            == platform::Button::Yes;
    });
    if (sperre != FTPSperre::Ergebnis::Genommen) {
        if (sperre == FTPSperre::Ergebnis::Belegt)
            melden(sperrMeldung(m_sperre->inhaber().user, b), true);
        else
            fehler(QStringLiteral("FEHLER - Sperre: ") + m_sperre->fehler());
        m_sperre.reset();
        m_sync.stoppen();
        return Download::Fehler;
    }

    // Temporary uploads of a run that was cut off are of no use to anybody.
    for (const FtpEintrag &e : *liste)
        if (!e.ordner && e.name.startsWith(b, Qt::CaseInsensitive) && e.name.endsWith(kHochladen))
            m_ftp.loeschen(e.name);

    const QStringList namen = ServerDateien(b);
    const bool erstupload = !vorhanden.contains((b + QStringLiteral(".db")).toLower());
    if (!erstupload) {
        bool abgebrochen = false;
        for (const QString &name : namen) {
            const auto server = vorhanden.constFind(name.toLower());
            if (server == vorhanden.cend())
                continue;
            if (m_sync.stopAngefordert()) {
                abgebrochen = true;
                break;
            }
            log(QStringLiteral(" "));
            log(QStringLiteral("Download : ") + name);
            const qint64 erwartet = m_ftp.groesse(server.value());
            bool ok = m_ftp.herunterladen(server.value(), temp + name);
            QString grund = m_ftp.letzterFehler();
            if (ok && erwartet >= 0 && QFileInfo(temp + name).size() != erwartet) {
                ok = false;
                grund = QStringLiteral("unvollständig: %1 von %2 Bytes").arg(QFileInfo(temp + name).size()).arg(erwartet);
            }
            if (ok && name.endsWith(QLatin1String(".db"))) {
                try {
                    engine::Table(temp + name).recordCount();
                } catch (const engine::EngineError &e) {
                    ok = false;
                    grund = e.message();
                }
            }
            if (!ok) {
                fehler(QStringLiteral("FEHLER - Download von: ") + name + QStringLiteral(" (") + grund + QLatin1Char(')'));
                abgebrochen = true;
                break;
            }
        }
        if (abgebrochen) {
            // Nothing of a partial server copy may reach the upload.
            log(QStringLiteral("DOWNLOAD - ABGEBROCHEN"));
            QDir(temp).removeRecursively();
            protokollSpeichern();
            SperreFreigeben();
            m_sync.stoppen();
            return Download::Fehler;
        }
        for (const char *tabelle : {"_unter.db", "_notizen.db", "_delete.db"})
            if (!vorhanden.contains((b + QLatin1String(tabelle)).toLower()))
                log(QStringLiteral("Auf dem FTP-Server fehlt \"%1\"; die Tabelle wird leer angelegt").arg(b + QLatin1String(tabelle)));
        log(QStringLiteral("DOWNLOAD - BEENDET"));
        protokollSpeichern();
    } else {
        log(QStringLiteral("Einzelne Dateien von Vorgang: \"") + b + QStringLiteral(".db\" auf FTP-Server nicht vorhanden"));
        log(QStringLiteral("Original-Datenbank wird ins Upload-Verzeichnis (FTPTemp) bereitgestellt"));
        const SyncSeite &eins = m_sync.seite(1);
        for (const QString &t : eins.tabellen()) {
            if (!QFileInfo::exists(eins.heimOrdner + t))
                continue;
            try {
                engine::Table(eins.heimOrdner + t).backupTo(temp + t);
            } catch (const engine::EngineError &e) {
                fehler(QStringLiteral("FEHLER - ") + t + QStringLiteral(": ") + e.message());
                SperreFreigeben();
                return Download::Fehler;
            }
        }
    }

    m_sync.seite2Kennung = QStringLiteral("ftp://%1:%2%3/%4")
                               .arg(einstellungen.host.trimmed())
                               .arg(m_ftp.zugang().port)
                               .arg(m_ftp.aktuellerOrdner() == u"/" ? QString() : m_ftp.aktuellerOrdner(), n);
    if (!m_sync.Oeffnen(2, temp + n) || (!erstupload && m_sync.seite(2).haupt->isEmpty())) {
        fehler(QStringLiteral("Tabelle2 Fehler beim öffnen! - ABBRUCH!"));
        SperreFreigeben();
        return Download::Fehler;
    }
    if (erstupload)
        m_sync.seite(2).geaendert = true;
    m_sync.ftpModus = true;
    return erstupload ? Download::Erstupload : Download::Fertig;
}

// --- Upload --------------------------------------------------------------------------------

bool FTPAbgleich::Upload()
{
    if (!m_sperre || !m_sperre->istUnsere()) {
        fehler(QStringLiteral("FEHLER - Die Sperre auf dem FTP-Server fehlt oder gehört einem anderen Vorgang; "
                              "die Datenbank auf dem Server bleibt unverändert"));
        log(QStringLiteral("UPLOAD - ABGEBROCHEN"));
        SperreFreigeben();
        protokollSpeichern();
        return false;
    }
    const QString temp = FTPTempOrdner();
    // Local files are found without regard to case; a file the server has keeps its spelling
    // there, so that no second one of another case appears.
    QList<std::pair<QString, QString>> dateien; // local path, name on the server
    for (const QString &name : ServerDateien(basis())) {
        const QString lokal = engine::resolveTableFile(temp, name);
        if (QFileInfo::exists(lokal))
            dateien.append({lokal, m_serverNamen.value(name.toLower(), QFileInfo(lokal).fileName())});
    }

    bool ok = m_ftp.istVerbunden() || Verbinden();
    QStringList angekommen;
    for (const auto &[lokal, name] : std::as_const(dateien)) {
        if (!ok)
            break;
        if (m_sync.stopAngefordert()) {
            ok = false;
            break;
        }
        log(QStringLiteral("Upload   : ") + name);
        const qint64 groesse = QFileInfo(lokal).size();
        ok = m_ftp.hochladen(lokal, name + kHochladen);
        QString grund = m_ftp.letzterFehler();
        if (ok && m_ftp.groesse(name + kHochladen) != groesse) {
            ok = false;
            grund = QStringLiteral("auf dem Server unvollständig");
        }
        if (!ok)
            fehler(QStringLiteral("FEHLER - Upload von: ") + name + QStringLiteral(" (") + grund + QLatin1Char(')'));
        else
            angekommen.append(name);
    }
    if (!ok) {
        // The server keeps its whole old files; what arrived under temporary names goes.
        if (m_ftp.istVerbunden() || m_ftp.verbinden(m_ftp.aktuellerOrdner()))
            for (const QString &name : std::as_const(angekommen))
                m_ftp.loeschen(name + kHochladen);
        log(QStringLiteral("UPLOAD - ABGEBROCHEN"));
        SperreFreigeben();
        protokollSpeichern();
        return false;
    }
    // Every file arrived: now they replace the server's.
    for (const QString &name : std::as_const(angekommen)) {
        if (m_ftp.umbenennen(name + kHochladen, name)
            || (m_ftp.loeschen(name) && m_ftp.umbenennen(name + kHochladen, name)))
            continue;
        fehler(QStringLiteral("FEHLER - Upload von: ") + name + QStringLiteral(" (") + m_ftp.letzterFehler() + QLatin1Char(')'));
        ok = false;
    }
    log(ok ? QStringLiteral("UPLOAD - BEENDET") : QStringLiteral("UPLOAD - FEHLER"));
    SperreFreigeben();
    protokollSpeichern();
    return ok;
}

// --- The unattended run --------------------------------------------------------------------

bool FTPAbgleich::FTPStart()
{
    const Download download = HerunterladenAlsSeite2();
    bool ok = download != Download::Fehler;
    if (download == Download::Fertig && !m_sync.stopAngefordert()) {
        if (!m_sync.seite(1).istOffen() || m_sync.seite(1).haupt->isEmpty()) {
            fehler(QStringLiteral("Tabelle1 Fehler beim öffnen! - ABBRUCH!"));
            SperreFreigeben();
            protokollSpeichern();
            return false;
        }
        Synchronisation::Optionen &o = m_sync.optionen;
        o.nurVorhandene = einstellungen.cbV;
        o.loeschweitergabe = einstellungen.cbD;
        o.untertabellen = einstellungen.cbU;
        o.bereinigen = einstellungen.cbB;
        log(QStringLiteral("SYNCHRONISATION - START"));
        if (einstellungen.richtung1)
            ok = m_sync.EinwegLauf(2, false);
        else if (einstellungen.richtung2)
            ok = m_sync.EinwegLauf(1, false);
        else if (einstellungen.richtung3)
            ok = m_sync.ZweiwegLauf();
        else {
            fehler(QStringLiteral("Keine Synchronistationsrichtung angegeben! (/1 /2 /3"));
            ok = false;
        }
        log(QStringLiteral("SYNCHRONISATION - BEENDET"));
    }
    if (!m_sync.stopAngefordert())
        ok = m_sync.Zurueckkopieren() && ok;
    // Without an upload the lock must not wait for its expiry.
    SperreFreigeben();
    protokollSpeichern();
    return ok && !m_sync.stopAngefordert();
}

bool FTPAbgleich::DesktopVerknuepfungErstellen()
{
    if (datei().isEmpty())
        return false;
    return VerknuepfungErstellen(QCoreApplication::applicationFilePath(),
                                 QLatin1Char('"') + heimOrdner() + datei() + QStringLiteral("\" /FTP"), datei(),
                                 QStringLiteral("FTP-Synchronisation "), 1, 0, QStringLiteral("DE1"));
}
