#include "DatenbankPfade.h"

#include <IniFile.h>
#include <M_OrdnerWahl.h>
#include <M_Ostral_Start.h>
#include <M_Operation.h>
#include <SettingsStore.h>

#include <QFileInfo>

namespace {

const QString kDatei = QStringLiteral("Datei");
const QString kAlterSchluessel = QStringLiteral("Software\\Korvel-Software\\Merulin\\Datei");
const QString kNachschlageWert = QStringLiteral("_NachschlageVerz");
const QString kSystemWert = QStringLiteral("_SystemtabellenVerz");
const QString kDokumenteWert = QStringLiteral("_DocPfad");

DatenbankPfade g_aktuell;

QString ordnerNormiert(const QString &pfad) { return PfadNormieren(pfad, true); }

QString benutzerOrdner(const QString &name, const QString &vorgabe)
{
    return ordnerNormiert(BenutzerWertLesen(name, vorgabe));
}

QString programmDatei(const QString &programmschluessel)
{
    return programmschluessel + QLatin1Char('\\') + kDatei;
}

QString ordnerWert(const QString &schluessel, const QString &name, const QString &vorgabe)
{
    return ordnerNormiert(platform::SettingsStore::readString(schluessel, name, vorgabe));
}

void anlegen(const QString &ordner)
{
    if (!ordner.isEmpty())
        OrdnerSicherstellen(ordner);
}

QString angelegt(const QString &ordner)
{
    if (!AktuelleDatenbank().sicherungsModus)
        anlegen(ordner);
    return ordner;
}

QString lokalKopieVorgabe()
{
    return SpezialOrdner(QStringLiteral("EIG"), 1) + QStringLiteral("Merulin/_lokal_kopie/");
}

QString lokalKopieOrdner()
{
    const QString ordner = benutzerOrdner(QStringLiteral("LokalPfad"), lokalKopieVorgabe());
    if (OrdnerSicherstellen(ordner))
        return ordner;
    const QString vorgabe = lokalKopieVorgabe();
    anlegen(vorgabe);
    return vorgabe;
}

// OrdnerWechseln keeps the last choice as a user value; the database's own setting is
// written only when the folder really moves.
bool ordnerWechseln(QString DatenbankPfade::*feld, const QString &benutzerWert,
                    const QString &wertEndung)
{
    const QString alt = g_aktuell.*feld;
    QString neu;
    if (!OrdnerWechseln(benutzerWert, alt, QStringLiteral("*.*"), neu, true))
        return false;
    neu = ordnerNormiert(neu);
    if (neu.isEmpty() || neu.toLower() == ordnerNormiert(alt).toLower())
        return false;
    platform::SettingsStore::writeString(programmDatei(g_aktuell.programmschluessel),
                                         g_aktuell.schluesselText + wertEndung, neu);
    g_aktuell.*feld = neu;
    g_aktuell.alleDbEinstellungsDatei = g_aktuell.systemOrdner + QStringLiteral("all_db_config.ini");
    return true;
}

} // namespace

QString DatenbankSchluesselText(const QString &ordner, const QString &name)
{
    return NameBereinigen(ordner + name, QString(), true);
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
    p.programmschluessel = programmschluessel;
    p.sicherungsModus = IstSicherungsKopie(p.datenbankOrdner);

    const QString datei = programmDatei(programmschluessel);
    const QString nachschlageVorgabe = p.gemeinsamerOrdner + QStringLiteral("NachschlageTabellen/");
    const QString systemVorgabe = p.gemeinsamerOrdner + QStringLiteral("SystemTabellen/");
    const QString dokumenteVorgabe = p.datenbankOrdner + p.name + QStringLiteral("_dokumente/");
    if (p.sicherungsModus) {
        // A copy keeps to its own root whatever the settings of the original say.
        p.nachschlageOrdner = nachschlageVorgabe;
        p.systemOrdner = systemVorgabe;
        p.dokumenteOrdner = dokumenteVorgabe;
    } else {
        p.nachschlageOrdner = ordnerWert(datei, p.schluesselText + kNachschlageWert, nachschlageVorgabe);
        p.systemOrdner = ordnerWert(datei, p.schluesselText + kSystemWert, systemVorgabe);
        const QString alterPfad = ordnerWert(kAlterSchluessel, p.name + kDokumenteWert, dokumenteVorgabe);
        p.dokumenteOrdner = ordnerWert(datei, p.schluesselText + kDokumenteWert, alterPfad);
    }
    p.alleDbEinstellungsDatei = p.systemOrdner + QStringLiteral("all_db_config.ini");

    p.lokalKopieOrdner = p.sicherungsModus
                             ? benutzerOrdner(QStringLiteral("LokalPfad"), lokalKopieVorgabe())
                             : lokalKopieOrdner();
    const QString gemeinsam = SpezialOrdner(QStringLiteral("AP2"), 3);
    p.vorlagenOrdner = benutzerOrdner(QStringLiteral("Dokumentvorlagen"), gemeinsam + QStringLiteral("OLE/"));
    p.seriendruckOrdner = benutzerOrdner(QStringLiteral("Seriendruck"),
                                         gemeinsam + QStringLiteral("Seriendruck/"));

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
    // The address manager opens the main table; an installation it cannot find is looked up on
    // the search path by its name.
    QString programm = AdressprogrammPfad();
    if (programm.isEmpty())
        programm = ProgrammDateiname(QStringLiteral("Merulin"));
    QString ziel = pfade.datenbankOrdner + pfade.haupttabelle;
    // One argument in command-line quoting: a quote inside the path is tripled.
    const QString argument = QLatin1Char('"') + ziel.replace(QStringLiteral("\""), QStringLiteral("\"\"\""))
                             + QLatin1Char('"');
    return VerknuepfungSpeichern(programm, argument, pfade.datenbankOrdner,
                                 QStringLiteral("Adressdatenbank ") + pfade.name + QStringLiteral(" öffnen"),
                                 pfade.verknuepfung)
           && QFileInfo::exists(pfade.verknuepfung);
}

bool NachschlageOrdnerWechseln()
{
    return ordnerWechseln(&DatenbankPfade::nachschlageOrdner, QStringLiteral("NachschlageVerz"),
                          kNachschlageWert);
}

bool SystemtabellenOrdnerWechseln()
{
    return ordnerWechseln(&DatenbankPfade::systemOrdner, QStringLiteral("SystemtabellenVerz"),
                          kSystemWert);
}

bool DokumenteOrdnerWechseln()
{
    return ordnerWechseln(&DatenbankPfade::dokumenteOrdner, QStringLiteral("DocPfad"),
                          kDokumenteWert);
}
