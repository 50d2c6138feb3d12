#include "DatenbankPfade.h"

#include <IniFile.h>
#include <SettingsStore.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QString kDatei = QStringLiteral("Datei");
const QString kAlterSchluessel = QStringLiteral("Software\\Korvel-Software\\Merulin\\Datei");
const QString kBenutzerSchluessel = QStringLiteral("Software\\Velbrin\\User");
const QString kHersteller = QStringLiteral("Velbrin");

DatenbankPfade g_aktuell;

// Folder path with "/" separators, doubled separators collapsed (a leading "//" kept)
// and one trailing "/".
QString ordnerNormiert(const QString &pfad)
{
    QString p = pfad.trimmed();
    if (p.isEmpty())
        return p;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool netz = p.startsWith(QLatin1String("//"));
    while (p.indexOf(QLatin1String("//"), 1) > 0)
        p.replace(p.indexOf(QLatin1String("//"), 1), 2, QStringLiteral("/"));
    if (netz && !p.startsWith(QLatin1String("//")))
        p.prepend(QLatin1Char('/'));
    if (!p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p;
}

QString benutzerWert(const QString &name, const QString &vorgabe)
{
    return platform::SettingsStore::readString(kBenutzerSchluessel, name, vorgabe);
}

// The maker's sub-folder of the user's documents ("EIG", kind 1) and of the user's data
// folder with "_common" ("AP2", kind 3).
QString eigeneDateienHersteller()
{
    return ordnerNormiert(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                          + QLatin1Char('/') + kHersteller);
}

QString datenOrdnerGemeinsam()
{
    return ordnerNormiert(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                          + QLatin1Char('/') + kHersteller + QStringLiteral("/_common"));
}

QString ordnerWert(const QString &schluessel, const QString &name, const QString &vorgabe)
{
    return ordnerNormiert(platform::SettingsStore::readString(schluessel, name, vorgabe));
}

void anlegen(const QString &ordner)
{
    if (!ordner.isEmpty())
        QDir().mkpath(ordner);
}

QString angelegt(const QString &ordner)
{
    if (!AktuelleDatenbank().sicherungsModus)
        anlegen(ordner);
    return ordner;
}

QString lokalKopieOrdner()
{
    const QString vorgabe = eigeneDateienHersteller() + QStringLiteral("Merulin/_lokal_kopie/");
    const QString ordner = ordnerNormiert(benutzerWert(QStringLiteral("LokalPfad"), vorgabe));
    if (QDir().mkpath(ordner))
        return ordner;
    anlegen(vorgabe);
    return vorgabe;
}

} // namespace

QString DatenbankSchluesselText(const QString &ordner, const QString &name)
{
    static const QRegularExpression entfernt(QStringLiteral("[-.,()\\s\\\\/:*?\"<>|]"));
    QString text = ordner + name;
    return text.remove(entfernt);
}

bool IstSicherungsKopie(const QString &ordner)
{
    const QString klein = ordnerNormiert(ordner).toLower();
    return klein.contains(QLatin1String("/_sicherungs_kopie/"))
           || klein.contains(QLatin1String("/_lokal_kopie/"));
}

QStringList ReservierteEndungen()
{
    return {"_unter.db", "_notizen.db", "_delete.db", "_tabdef.db", "_butdef.db",
            "_format.db", "_webdienst.db", "_absender.db"};
}

bool IstReservierterTabellenname(const QString &dateiname)
{
    const QString klein = QFileInfo(dateiname).fileName().toLower();
    for (const QString &endung : ReservierteEndungen())
        if (klein.contains(endung))
            return true;
    return false;
}

SuchbegriffFelder SuchbegriffFelderLesen(const QString &einstellungsDatei)
{
    SuchbegriffFelder felder = StandardSuchbegriffFelder();
    if (!QFileInfo::exists(einstellungsDatei))
        return felder;
    platform::IniFile ini(einstellungsDatei);
    for (int i = 0; i < 5; ++i) {
        const QString nr = QString::number(i + 1);
        felder.dokname[i] = ini.readString(QStringLiteral("System"), QStringLiteral("Dokname") + nr,
                                           felder.dokname[i]);
        felder.sortname[i] = ini.readString(QStringLiteral("System"), QStringLiteral("Sortname") + nr,
                                            felder.sortname[i]);
    }
    return felder;
}

DatenbankPfade DatenbankPfadeErmitteln(const QString &ordner, const QString &haupttabelle,
                                       const QString &programmschluessel)
{
    DatenbankPfade p;
    p.datenbankOrdner = ordnerNormiert(ordner);
    p.haupttabelle = QFileInfo(haupttabelle).fileName();
    p.name = QFileInfo(p.haupttabelle).completeBaseName();
    // The parent by text: the folder need not exist (a copy that is only being looked at).
    const QString ohneSchraegstrich = p.datenbankOrdner.chopped(1);
    p.datenbankWurzel = ordnerNormiert(ohneSchraegstrich.left(ohneSchraegstrich.lastIndexOf(QLatin1Char('/')) + 1));

    p.unterTabelle = p.name + QStringLiteral("_unter.db");
    p.notizenTabelle = p.name + QStringLiteral("_notizen.db");
    p.deleteTabelle = p.name + QStringLiteral("_delete.db");
    p.listenOrdner = p.datenbankOrdner + p.name + QStringLiteral("_listen/");
    p.bilderOrdner = p.datenbankOrdner + p.name + QStringLiteral("_Bilder/");
    p.notizDateiOrdner = p.datenbankOrdner + p.name + QStringLiteral("_Notizen/");
    p.sqlOrdner = p.datenbankOrdner + QStringLiteral("SQL/");
    p.einstellungsDatei = p.datenbankOrdner + p.name + QStringLiteral("_config.ini");
    p.logDatei = p.datenbankOrdner + p.name + QStringLiteral("_db.log");
    p.gemeinsamerOrdner = p.datenbankWurzel + QStringLiteral("_gemeinsame_daten/");
    p.sicherungsOrdner = p.datenbankWurzel + QStringLiteral("_sicherungs_kopie/");
    p.verknuepfung = p.datenbankWurzel + p.name + QStringLiteral(".db.desktop");

    p.schluesselText = DatenbankSchluesselText(p.datenbankOrdner, p.name);
    p.sicherungsModus = IstSicherungsKopie(p.datenbankOrdner);

    const QString programmDatei = programmschluessel + QLatin1Char('\\') + kDatei;
    const QString nachschlageVorgabe = p.gemeinsamerOrdner + QStringLiteral("NachschlageTabellen/");
    const QString systemVorgabe = p.gemeinsamerOrdner + QStringLiteral("SystemTabellen/");
    const QString dokumenteVorgabe = p.datenbankOrdner + p.name + QStringLiteral("_dokumente/");
    if (p.sicherungsModus) {
        // A copy keeps to its own root whatever the settings of the original say.
        p.nachschlageOrdner = nachschlageVorgabe;
        p.systemOrdner = systemVorgabe;
        p.dokumenteOrdner = dokumenteVorgabe;
    } else {
        p.nachschlageOrdner = ordnerWert(programmDatei, p.schluesselText + QStringLiteral("_NachschlageVerz"),
                                         nachschlageVorgabe);
        p.systemOrdner = ordnerWert(programmDatei, p.schluesselText + QStringLiteral("_SystemtabellenVerz"),
                                    systemVorgabe);
        const QString alterPfad = ordnerWert(kAlterSchluessel, p.name + QStringLiteral("_DocPfad"),
                                             dokumenteVorgabe);
        p.dokumenteOrdner = ordnerWert(programmDatei, p.schluesselText + QStringLiteral("_DocPfad"),
                                       alterPfad);
    }
    p.alleDbEinstellungsDatei = p.systemOrdner + QStringLiteral("all_db_config.ini");

    p.lokalKopieOrdner = p.sicherungsModus
                             ? ordnerNormiert(benutzerWert(QStringLiteral("LokalPfad"),
                                                           eigeneDateienHersteller()
                                                               + QStringLiteral("Merulin/_lokal_kopie/")))
                             : lokalKopieOrdner();
    p.vorlagenOrdner = ordnerNormiert(benutzerWert(QStringLiteral("Dokumentvorlagen"),
                                                   datenOrdnerGemeinsam() + QStringLiteral("OLE/")));
    p.seriendruckOrdner = ordnerNormiert(benutzerWert(QStringLiteral("Seriendruck"),
                                                      datenOrdnerGemeinsam() + QStringLiteral("Seriendruck/")));

    p.felder = SuchbegriffFelderLesen(p.einstellungsDatei);
    if (!p.sicherungsModus) {
        anlegen(p.gemeinsamerOrdner);
        anlegen(p.sicherungsOrdner);
        anlegen(p.listenOrdner);
    }
    return p;
}

const DatenbankPfade &AktuelleDatenbank() { return g_aktuell; }
void AktuelleDatenbankSetzen(const DatenbankPfade &pfade) { g_aktuell = pfade; }

QString NachschlageOrdner() { return angelegt(g_aktuell.nachschlageOrdner); }
QString SystemtabellenOrdner() { return angelegt(g_aktuell.systemOrdner); }
QString DokumenteOrdner() { return angelegt(g_aktuell.dokumenteOrdner); }
QString LokalKopieOrdner() { return angelegt(g_aktuell.lokalKopieOrdner); }
QString VorlagenOrdner() { return angelegt(g_aktuell.vorlagenOrdner); }
QString SeriendruckOrdner() { return angelegt(g_aktuell.seriendruckOrdner); }

bool DatenbankVerknuepfungAnlegen(const DatenbankPfade &pfade)
{
    if (QFileInfo::exists(pfade.verknuepfung))
        return true;
    QFile datei(pfade.verknuepfung);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const QString ziel = pfade.datenbankOrdner + pfade.haupttabelle;
    // A link to a data file: the desktop opens the target with its associated program.
    const QString inhalt = QStringLiteral("[Desktop Entry]\nType=Link\nName=%1\nURL=file://%2\n")
                               .arg(pfade.name, ziel);
    datei.write(inhalt.toUtf8());
    return datei.error() == QFile::NoError;
}
