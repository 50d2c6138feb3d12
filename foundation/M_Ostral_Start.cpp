#include "M_Ostral_Start.h"

#include "M_Operation.h"

#include <SettingsStore.h>
#include <UserInteraction.h>

#include <QDir>
#include <QFileInfo>

using platform::SettingsStore;

namespace {

const QString Velbrin = QStringLiteral("Software\\Velbrin\\");
const QString OstralSoftware = QStringLiteral("Software\\Ostral-Software\\");
const QString UebergabeSchluessel = QStringLiteral("Software\\Velbrin\\Software\\Uebergabe");
const QString Wert = QStringLiteral("Wert");

QString posixPfad(QString pfad)
{
    pfad = pfad.trimmed();
    pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return pfad;
}

QString ohneAnfuehrungszeichen(QString text)
{
    return text.remove(QLatin1Char('"'));
}

QString ohneEndStrich(QString pfad)
{
    while (pfad.size() > 1 && (pfad.endsWith(QLatin1Char('/')) || pfad.endsWith(QLatin1Char('\\'))))
        pfad.chop(1);
    return pfad;
}

bool istProgramm(const QString &pfad)
{
    const QFileInfo info(pfad);
    return !pfad.isEmpty() && info.isFile() && info.isExecutable();
}

// Older branch first, the current one wins when it holds a value.
QString registrierterPfad(const QString &name)
{
    QString pfad;
    if (SettingsStore::keyExists(OstralSoftware + name))
        pfad = SettingsStore::readString(OstralSoftware + name, QString());
    if (SettingsStore::keyExists(Velbrin + name)) {
        const QString aktuell = SettingsStore::readString(Velbrin + name, QString());
        if (!aktuell.trimmed().isEmpty())
            pfad = aktuell;
    }
    return posixPfad(pfad);
}

QString nebenan(const QString &name)
{
    return Programmpfad() + ProgrammDateiname(name);
}

// The path to try: registered, else the default; on Linux a stale registration falls back
// to the sibling in our own bin/ folder.
QString startPfad(const QString &name)
{
    QString pfad = registrierterPfad(name);
    if (pfad.isEmpty())
        pfad = ProgrammVorgabe(name);
    if (!istProgramm(pfad) && istProgramm(nebenan(name)))
        pfad = nebenan(name);
    return pfad;
}

bool losgeloestStarten(const QString &pfad, const QStringList &argumente)
{
    return !pfad.isEmpty() && ProgrammStarten(pfad, argumente, 9, false);
}

} // namespace

QString ProgrammDateiname(const QString &name)
{
    const QString n = name.trimmed();
    if (n.compare(QLatin1String("SQL-Editor"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Querent");
    if (n.compare(QLatin1String("Merulin"), Qt::CaseInsensitive) == 0
        || n.compare(QLatin1String("MerulinPro"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("MerulPro");
    return n;
}

QString ProgrammVorgabe(const QString &name)
{
    const QString key = Velbrin + name;
    QString pfad = SettingsStore::readString(key, QStringLiteral("(Vorgabe)")).trimmed();
    if (pfad.isEmpty())
        pfad = SettingsStore::readString(key, QStringLiteral("(Standard)")).trimmed();
    if (pfad.isEmpty())
        return nebenan(name);
    return posixPfad(pfad);
}

QString ProgrammPfad(const QString &name)
{
    const QString pfad = startPfad(name);
    return istProgramm(pfad) ? pfad : QString();
}

QString AdressprogrammPfad()
{
    const QString gewaehlt = BenutzerWertLesen(QStringLiteral("Adressprogramm"), QStringLiteral("Merulin")).trimmed();
    for (const QString &name : {gewaehlt, QStringLiteral("Merulin"), ProgrammDateiname(QStringLiteral("Merulin"))}) {
        const QString pfad = name.isEmpty() ? QString() : ProgrammPfad(name);
        if (!pfad.isEmpty())
            return pfad;
    }
    return {};
}

bool ProgrammRegistrieren(const QString &name, const QString &pfad)
{
    const QString key = Velbrin + name;
    const QString gespeichert = posixPfad(SettingsStore::readString(key, QString()));
    if (!gespeichert.isEmpty() && QFileInfo::exists(gespeichert))
        return false;
    return SettingsStore::writeString(key, QString(), pfad);
}

QString InstallationsMeldung(const QString &name)
{
    const QChar cr = QLatin1Char('\n');
    return QStringLiteral("Bitte installieren Sie die Anwendung") + cr + QLatin1Char('"') + name
        + QLatin1Char('"') + cr + QStringLiteral("von CD oder Internet-Download (") + HerstellerSeite(QLatin1Char('D'))
        + QStringLiteral(") nach !") + cr + QStringLiteral("                            - oder -") + cr
        + QStringLiteral("Falls sich die Anwendung auf Ihrem PC befindet,") + cr
        + QStringLiteral("starten Sie diese bitte vom Explorer aus, einmal von Hand,") + cr
        + QStringLiteral("damit diese sich für andere Programme registrieren kann.");
}

QString NeueGeschaeftsnummer(const QString &art, const QString &was)
{
    const QString name = QStringLiteral("Diderivovivuve");
    if (ProgrammPfad(name).isEmpty()) {
        platform::meldung(QStringLiteral("Das Programm für fortlaufende Geschäftsnummern \"%1\" ist nicht installiert; %2 "
                                         "kann daher nicht erzeugt werden.\n\n")
                                  .arg(name, was)
                              + InstallationsMeldung(name),
                          platform::MessageKind::Information);
        return {};
    }
    return GeschwisterAufrufen(name, {art}).trimmed();
}

bool GeschwisterStarten(const QString &name, const QStringList &argumente)
{
    if (losgeloestStarten(startPfad(name), argumente))
        return true;
    platform::meldung(InstallationsMeldung(name), platform::MessageKind::Information);
    DateiOeffnen(QDir::cleanPath(Programmpfad() + QStringLiteral("..")) + QLatin1Char('/'));
    return false;
}

QString GeschwisterAufrufen(const QString &name, const QStringList &argumente)
{
    UebergabeSchreiben(QString());
    // Says "Fehler bei Programmausführung!" itself when the program cannot be started.
    if (!ProgrammStartenWarten(ProgrammPfad(name), argumente))
        return QString();
    return UebergabeLesen();
}

void UebergabeSchreiben(const QString &wert)
{
    SettingsStore::writeString(UebergabeSchluessel, QString(), wert);
    SettingsStore::writeString(UebergabeSchluessel, Wert, wert);
}

QString UebergabeLesen()
{
    QString wert = SettingsStore::readString(UebergabeSchluessel, QString());
    if (wert.isEmpty())
        wert = SettingsStore::readString(UebergabeSchluessel, Wert);
    if (wert.isEmpty()) // where older programs left it
        wert = SettingsStore::readString(UebergabeSchluessel + QLatin1Char('\\') + Wert, QString());
    return wert;
}

bool HilfeZeigen(const QString &hilfeOrdner, const QString &thema)
{
    const QString ordner = ohneEndStrich(posixPfad(ohneAnfuehrungszeichen(hilfeOrdner)));
    const QString seite = ohneEndStrich(posixPfad(ohneAnfuehrungszeichen(thema)));
    const QString viewer = ProgrammPfad(QStringLiteral("Lumiq"));
    if (losgeloestStarten(viewer, {ordner, seite}))
        return true;

    const QString datei = ordner + QLatin1Char('/') + seite;
    const bool vorhanden = QFileInfo(datei).isFile();
    QString text = QStringLiteral("Das Hilfeprogramm \"Lumiq\" wurde nicht gefunden.");
    text += vorhanden ? QStringLiteral("\nDie Hilfeseite wird direkt geöffnet.")
                      : QStringLiteral("\nDie Hilfeseite \"") + datei
                            + QStringLiteral("\" ist nicht vorhanden.");
    platform::meldung(text, platform::MessageKind::Information);
    if (vorhanden)
        DateiOeffnen(datei);
    return false;
}
