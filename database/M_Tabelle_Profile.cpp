// Engine configuration profiles. Our engine reads no configuration: the values are kept
// in the engine's own settings key so that the commands, their listing and the restart
// message behave as users know them.
#include "M_Tabelle.h"

#include <M_Operation.h>
#include <SettingsStore.h>
#include <UserInteraction.h>

#include <QDir>
#include <QStandardPaths>

namespace {

const QString kSystemInit = QStringLiteral("\\SYSTEM\\INIT");
const QString kTabelleAnlegen = QStringLiteral("\\DRIVERS\\PARADOX\\TABLE CREATE");
const QString kParadoxInit = QStringLiteral("\\DRIVERS\\PARADOX\\INIT");

struct Profilwert {
    const char *name;
    const char *netz;
    const char *standard;
};

const Profilwert kSystemWerte[] = {
    {"LOCAL SHARE", "TRUE", "FALSE"},  {"MAXFILEHANDLES", "256", "48"},
    {"MAXBUFSIZE", "8192", "2048"},    {"MEMSIZE", "205", "16"},
    {"SHAREDMEMSIZE", "32768", "2048"},
};
const Profilwert kBlockSize = {"BLOCK SIZE", "8192", "2048"};

QString schluessel(const QString &pfad)
{
    return QStringLiteral("Software\\Velbrin\\Engine") + pfad;
}

bool wertSetzen(const QString &pfad, const char *name, const char *wert,
                QStringList &bericht)
{
    const QString n = QString::fromLatin1(name);
    const QString neu = QString::fromLatin1(wert);
    if (EngineWert(pfad, n) == neu)
        return false;
    EngineWertSetzen(pfad, n, neu);
    bericht << QStringLiteral("%1\\%2=%3").arg(pfad, n, neu);
    return true;
}

ProfilErgebnis profilSchreiben(bool netz)
{
    ProfilErgebnis ergebnis;
    for (const Profilwert &w : kSystemWerte)
        ergebnis.geaendert |= wertSetzen(kSystemInit, w.name, netz ? w.netz : w.standard,
                                          ergebnis.bericht);
    ergebnis.geaendert |= wertSetzen(kTabelleAnlegen, kBlockSize.name,
                                     netz ? kBlockSize.netz : kBlockSize.standard,
                                     ergebnis.bericht);
    if (netz)
        ergebnis.bericht << QStringLiteral(
            "Die Windows-Einstellungen für Oplocks im Netzwerk gibt es unter Linux nicht; "
            "sie wurden nicht geschrieben.");
    if (ergebnis.geaendert)
        platform::meldung(QStringLiteral("Die BDE-Einstellungen wurden neu gesetzt, bitte starten "
                                         "Sie die Anwendung erneut!"),
                          platform::MessageKind::Information);
    return ergebnis;
}

} // namespace

QString EngineWert(const QString &pfad, const QString &name)
{
    return platform::SettingsStore::readString(schluessel(pfad), name);
}

void EngineWertSetzen(const QString &pfad, const QString &name, const QString &wert)
{
    platform::SettingsStore::writeString(schluessel(pfad), name, wert);
}

ProfilErgebnis ProfilNetz() { return profilSchreiben(true); }
ProfilErgebnis ProfilStandard() { return profilSchreiben(false); }

QStringList EngineWerteListe()
{
    QStringList liste{QStringLiteral("[KONFIGURATION]-[SYSTEM]-[INIT]")};
    for (const Profilwert &w : kSystemWerte) {
        const QString n = QString::fromLatin1(w.name);
        if (platform::SettingsStore::valueExists(schluessel(kSystemInit), n))
            liste << QStringLiteral("%1=%2").arg(n, EngineWert(kSystemInit, n));
    }
    const QString block = QString::fromLatin1(kBlockSize.name);
    liste << QString() << QStringLiteral("[KONFIGURATION]-[TREIBER]-[NATIVE]-[PARADOX]")
          << QStringLiteral("%1=%2").arg(block, EngineWert(kTabelleAnlegen, block));
    return liste;
}

bool NetzVerzeichnisKorrektur()
{
    const QString netzOrdner = EngineWert(kParadoxInit, QStringLiteral("NET DIR"));
    if (netzOrdner.trimmed().isEmpty()
        || PfadNormieren(netzOrdner.toUpper(), true) != PfadNormieren(Windowslaufwerk(), true))
        return false;
    QString oeffentlich = QStandardPaths::writableLocation(QStandardPaths::PublicShareLocation);
    if (oeffentlich.isEmpty())
        oeffentlich = QDir::homePath() + QStringLiteral("/Public");
    EngineWertSetzen(kParadoxInit, QStringLiteral("NET DIR"), oeffentlich);
    return true;
}
