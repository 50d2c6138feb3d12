#include "M_Telefon_Anwahl.h"

#include "IniFile.h"
#include "M_Operation.h"
#include "Process.h"
#include "SettingsStore.h"
#include "SqlTranslator.h"
#include "UserInteraction.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

struct Anwahlzustand {
    QString geraet;
    QString programm;    // start program read at the last dialling
    QString beenden;     // its close text
    bool aktiv = false;
};

Anwahlzustand &zustand()
{
    static Anwahlzustand z;
    return z;
}

const QString trennlinie = QStringLiteral(";------------------------------------");
const QString rahmen = QStringLiteral(";#####################################################################");

QString programmOrdner()
{
    return SpezialOrdner(QStringLiteral("PRO"), 0);
}

QString myPhoneExplorerPfad()
{
    const QString pfad = platform::SettingsStore::readString(QStringLiteral("Software\\MyPhoneExplorer"),
                                                             QStringLiteral("PathToExe"));
    return pfad.isEmpty() ? programmOrdner() + QStringLiteral("MyPhoneExplorer/MyPhoneExplorer.exe") : pfad;
}

// A start program is there when its file exists; a bare name is looked up in PATH.
bool programmVorhanden(const QString &programm)
{
    if (programm.isEmpty())
        return false;
    if (!programm.contains(u'/'))
        return !QStandardPaths::findExecutable(programm).isEmpty();
    return QFileInfo(programm).isFile();
}

struct Abschnitt {
    QString name;
    QString start, preparam, sufparam, disconnect, close, download, website;
};

Abschnitt abschnittLesen(const QString &name)
{
    const platform::IniFile ini(TelefonIniDatei());
    auto lesen = [&](const char *schluessel) { return ini.readString(name, QString::fromLatin1(schluessel)).trimmed(); };
    Abschnitt a;
    a.name = name;
    a.start = lesen("start");
    a.preparam = lesen("preparam");
    a.sufparam = lesen("sufparam");
    a.disconnect = lesen("disconnect");
    a.close = lesen("close");
    a.download = lesen("download");
    a.website = lesen("website");
    return a;
}

QString aktuellerAbschnitt()
{
    const QString programm = GeraetProgramm(zustand().geraet);
    return programm.isEmpty() ? QStringLiteral("Phoner") : programm;
}

void starten(const QString &programm, const QString &parameter)
{
    ProgrammStarten(programm, platform::splitCommandLine(parameter), 1, false);
}

// preparam, number and sufparam as the parameter text. A preparam ending with ":" is an
// address prefix ("tel:", "sip:") and takes the number without a blank.
QString parameterText(const Abschnitt &a, const QString &nummer)
{
    if (a.name.toLower() == u"myphoneexplorer") {
        static const QRegularExpression platz(QStringLiteral("number="), QRegularExpression::CaseInsensitiveOption);
        QString vor = a.preparam;
        QString nach = a.sufparam;
        vor.replace(platz, QStringLiteral("number=") + nummer);
        nach.replace(platz, QStringLiteral("number=") + nummer);
        return vor.trimmed() + u' ' + nach.trimmed();
    }
    if (a.preparam.endsWith(u':'))
        return (a.preparam + nummer + u' ' + a.sufparam).trimmed();
    return (a.preparam + u' ' + nummer + u' ' + a.sufparam).trimmed();
}

void fritzfonPfadEintragen(const QString &ini)
{
    QString ordner = platform::SettingsStore::readString(QStringLiteral("Software\\AVM\\AVM ISDN Monitor\\Settings"),
                                                         QStringLiteral("SystemDir"));
    if (ordner.isEmpty())
        ordner = programmOrdner() + QStringLiteral("FRITZ!");
    ordner = SlashPfad(ordner);
    if (!ordner.endsWith(u'/'))
        ordner += u'/';
    platform::IniFile(ini).writeString(QStringLiteral("FritzFon"), QStringLiteral("Pfad"), ordner + QStringLiteral("FriFon32.exe"));
}

} // namespace

QString Telefonordner()
{
    return SpezialOrdner(QStringLiteral("APD"), 3) + QStringLiteral("Telefon/");
}

QString TelefonIniDatei()
{
    return Telefonordner() + QStringLiteral("telefon.ini");
}

QStringList TelefonIniStandardZeilen()
{
    const QString pro = programmOrdner();
    return {
        rahmen,
        QStringLiteral(";die Parameter werden im aufrufenden Anwendungs-Programm wie folgt zusammengesetzt"),
        QStringLiteral(";>start preparam NUMMER sufparam<    ;wird durch Anwendungs-Programm-Anwahl aufgerufen"),
        QStringLiteral(";>start disconnect<                  ;wird bei Anwendungs-Programm-Auflegen ausgeführt"),
        QStringLiteral(";>start close<                       ;wird bei Anwendungs-Programm-Ende ausgeführt"),
        QStringLiteral(";Achten Sie auf die Leerzeichen"),
        QStringLiteral(";Passen Sie gegebenenfalls Ihre eigenen Paramter an, Infos auf den angegeben Webseiten bzw. Hilfe von Anwahl-Programm"),
        rahmen,
        QStringLiteral(";Auswahliste der Anwahlprogramme"),
        QStringLiteral("[Auswahl]"),
        QStringLiteral("AVM_FRITZ!fon="),
        QStringLiteral("Phoner="),
        QStringLiteral("MyPhoneExplorer="),
        trennlinie,
        QStringLiteral(";Standareinstellung bei Anwendungs-Programm-Start"),
        QStringLiteral("[Vorauswahl]"),
        QStringLiteral("Standard=Telefon"),
        trennlinie,
        QStringLiteral(";Eingestellt für Handy und Telefon"),
        QStringLiteral("[aktiv]"),
        QStringLiteral("Telefon=Phoner"),
        QStringLiteral("Handy=MyPhoneExplorer"),
        rahmen,
        QStringLiteral(";Einstellungen für die einzelnen Anwahlprogramme"),
        QStringLiteral("[Phoner]"),
        QStringLiteral("start=") + pro + QStringLiteral("Phoner/Phoner.exe"),
        QStringLiteral("preparam=CONNECT"),
        QStringLiteral("sufparam="),
        QStringLiteral("disconnect=DISCONNECT"),
        QStringLiteral("close="),
        QStringLiteral(";close=/CLOSE"),
        QStringLiteral("download=https://www.phoner.de/download.htm"),
        QStringLiteral("website=https://www.phoner.de/"),
        trennlinie,
        QStringLiteral("[AVM_FRITZ!fon]"),
        QStringLiteral("start=") + Telefonordner() + QStringLiteral("fritzfondial_mrp.exe"),
        QStringLiteral("preparam="),
        QStringLiteral("sufparam="),
        QStringLiteral("disconnect="),
        QStringLiteral("close="),
        QStringLiteral(";close=/CLOSE"),
        QStringLiteral("download=https://avm.de/service/downloads/"),
        QStringLiteral("website=https://avm.de/"),
        trennlinie,
        QStringLiteral("[MyPhoneExplorer]"),
        QStringLiteral("start=") + myPhoneExplorerPfad(),
        QStringLiteral("preparam=action=dial number="),
        QStringLiteral("sufparam="),
        QStringLiteral("disconnect=action=disconnect"),
        QStringLiteral("close="),
        QStringLiteral("download=https://www.fjsoft.at/de/downloads.php"),
        QStringLiteral("website=https://www.fjsoft.at/"),
        rahmen,
        QStringLiteral(";Linux: Anwahl über das Programm, das der Desktop für \"tel:\"-Adressen eingerichtet hat"),
        QStringLiteral(";ein preparam mit \":\" am Ende (tel:, sip:, callto:) steht ohne Leerzeichen vor der NUMMER"),
        QStringLiteral("[Desktop]"),
        QStringLiteral("start=/usr/bin/xdg-open"),
        QStringLiteral("preparam=tel:"),
        QStringLiteral("sufparam="),
        QStringLiteral("disconnect="),
        QStringLiteral("close="),
        QStringLiteral("download=https://www.freedesktop.org/wiki/Software/xdg-utils/"),
        QStringLiteral("website=https://www.freedesktop.org/wiki/Software/xdg-utils/"),
        trennlinie,
        QStringLiteral(";Linux: das SIP-Telefon Twinkle (Paket twinkle), ruft mit \"--call\" an und legt mit \"--cmd bye\" auf"),
        QStringLiteral("[Twinkle]"),
        QStringLiteral("start=/usr/bin/twinkle"),
        QStringLiteral("preparam=--call"),
        QStringLiteral("sufparam=--immediate"),
        QStringLiteral("disconnect=--cmd bye --immediate"),
        QStringLiteral("close="),
        QStringLiteral("download=https://packages.debian.org/bookworm/twinkle"),
        QStringLiteral("website=https://github.com/LubosD/twinkle"),
    };
}

bool TelefonIniPruefen()
{
    const QString ordner = Telefonordner();
    OrdnerSicherstellen(ordner);
    const QString relais = Programmpfad() + QStringLiteral("3rd party tools/fritzfondial/");
    if (DateiAktualisieren(relais + QStringLiteral("fritzfondial.ini"), ordner + QStringLiteral("fritzfondial.ini"),
                           QString::fromLatin1(TelefonIniDatum), true))
        fritzfonPfadEintragen(ordner + QStringLiteral("fritzfondial.ini"));
    DateiAktualisieren(relais + QStringLiteral("fritzfondial_mrp.exe"), ordner + QStringLiteral("fritzfondial_mrp.exe"),
                       QString::fromLatin1(TelefonIniDatum), false);
    DateiSichern(TelefonIniDatei(), QString::fromLatin1(TelefonIniDatum), true);
    if (!QFileInfo::exists(TelefonIniDatei()))
        ZeilenSpeichern(TelefonIniStandardZeilen(), TelefonIniDatei());
    const bool vorhanden = QFileInfo::exists(TelefonIniDatei());
    if (vorhanden)
        StandardGeraet();
    return vorhanden;
}

QString StandardGeraet()
{
    QString geraet = platform::IniFile(TelefonIniDatei()).readString(QStringLiteral("Vorauswahl"), QStringLiteral("Standard")).trimmed();
    if (geraet.isEmpty())
        geraet = QStringLiteral("Telefon");
    zustand().geraet = geraet;
    return geraet;
}

QString GeraetProgramm(const QString &geraet)
{
    if (geraet.trimmed().isEmpty())
        return {};
    return platform::IniFile(TelefonIniDatei()).readString(QStringLiteral("aktiv"), geraet.trimmed()).trimmed();
}

QStringList Geraete()
{
    return platform::IniFile(TelefonIniDatei()).keys(QStringLiteral("aktiv"));
}

void GeraetWaehlen(const QString &geraet)
{
    if (zustand().aktiv)
        Auflegen();
    zustand().geraet = geraet.trimmed();
}

QString Anwahlgeraet()
{
    return zustand().geraet;
}

Anwahlbefehl AnwahlBefehl(const QString &nummer)
{
    Anwahlbefehl befehl;
    if (!QFileInfo::exists(TelefonIniDatei())) {
        const QString geraet = zustand().geraet;
        TelefonIniPruefen();
        if (!geraet.isEmpty())
            zustand().geraet = geraet;
    }
    befehl.nummer = NurWaehlzeichen(nummer);
    const Abschnitt a = abschnittLesen(aktuellerAbschnitt());
    befehl.abschnitt = a.name;
    befehl.programm = a.start;
    befehl.download = a.download;
    befehl.website = a.website;
    befehl.programmFehlt = !programmVorhanden(a.start);
    if (!befehl.nummer.isEmpty()) {
        befehl.parameter = parameterText(a, befehl.nummer);
        befehl.argumente = platform::splitCommandLine(befehl.parameter);
    }
    return befehl;
}

QString FehlendesProgrammText(const QString &abschnitt)
{
    return QStringLiteral("Für Telefonanwahl installieren Sie bitte ein AnwahlProgramm!\nbzw. prüfen Sie unter:")
           + TelefonIniDatei() + QStringLiteral("\nMöchten zum Download von \"") + abschnitt
           + QStringLiteral("\" geleitet werden? ");
}

bool Anwaehlen(const QString &nummer)
{
    const Anwahlbefehl befehl = AnwahlBefehl(nummer);
    if (!QFileInfo::exists(TelefonIniDatei()))
        return zustand().aktiv;
    if (befehl.programmFehlt) {
        const platform::Button antwort = platform::frage(FehlendesProgrammText(befehl.abschnitt),
                                                         platform::MessageKind::Information,
                                                         platform::Button::Yes | platform::Button::No);
        LinkOeffnen(antwort == platform::Button::Yes ? befehl.download : befehl.website);
        return zustand().aktiv;
    }
    if (befehl.nummer.isEmpty())
        return zustand().aktiv;
    zustand().programm = befehl.programm;
    zustand().beenden = abschnittLesen(befehl.abschnitt).close;
    ProgrammStarten(befehl.programm, befehl.argumente, 1, false);
    zustand().aktiv = true;
    return zustand().aktiv;
}

bool Auflegen()
{
    if (!QFileInfo::exists(TelefonIniDatei()) && !TelefonIniPruefen())
        return zustand().aktiv;
    const Abschnitt a = abschnittLesen(aktuellerAbschnitt());
    if (programmVorhanden(a.start) && !a.disconnect.isEmpty()) {
        starten(a.start, a.disconnect);
        zustand().aktiv = false;
    }
    return zustand().aktiv;
}

bool AnrufAktiv()
{
    return zustand().aktiv;
}

bool AuflegenMoeglich()
{
    return zustand().aktiv && !abschnittLesen(aktuellerAbschnitt()).disconnect.isEmpty();
}

void AnwahlBeenden()
{
    if (!zustand().beenden.isEmpty() && programmVorhanden(zustand().programm))
        starten(zustand().programm, zustand().beenden);
}

void AnwahlZuruecksetzen()
{
    zustand() = Anwahlzustand();
}

QString TerminNummer(const QString &terminzeile)
{
    const qsizetype auf = terminzeile.indexOf(u'(');
    if (auf < 0)
        return {};
    const qsizetype zu = terminzeile.indexOf(u')', auf + 1);
    if (zu < 0)
        return {};
    return terminzeile.mid(auf + 1, zu - auf - 1).trimmed();
}

QString TerminTelefonSuche(const QString &listenfelder, const QString &haupttabelle, const QString &nummer)
{
    return QStringLiteral("SELECT ") + listenfelder + QStringLiteral(" FROM ") + engine::dialectStringLiteral(haupttabelle)
           + QStringLiteral(" H WHERE H.Satztyp > '#' AND H.Telefon LIKE ")
           + engine::dialectStringLiteral(u'%' + nummer + u'%') + QStringLiteral(" ORDER BY H.Suchfeld");
}
