#include "Datenbankstart.h"

#include "Beispieldatenbank.h"
#include "LetzteDateien.h"
#include "MerulProEinstellungen.h"

#include <DM1.h>
#include <DatenbankPfade.h>
#include <M_Operation.h>
#include <SettingsStore.h>
#include <UserInteraction.h>

#include <QDir>
#include <QFileInfo>

namespace {

bool istVorhandeneDb(const QString &pfad)
{
    const QFileInfo info(pfad);
    return info.isFile() && info.suffix().compare(QLatin1String("db"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool GleicheDatei(const QString &a, const QString &b)
{
    const QFileInfo ia(a);
    const QFileInfo ib(b);
    if (ia.exists() && ib.exists())
        return ia.canonicalFilePath() == ib.canonicalFilePath();
    return QDir::cleanPath(ia.absoluteFilePath()) == QDir::cleanPath(ib.absoluteFilePath());
}

Startdatenbank StartdatenbankWaehlen(const QStringList &argumente, const MerulProEinstellungen &einstellungen)
{
    Startdatenbank start{einstellungen.pfad, einstellungen.name, argumente.join(QLatin1Char(' ')).trimmed()};
    if (!argumente.isEmpty() && istVorhandeneDb(argumente.first())) {
        const QFileInfo info(argumente.first());
        start.ordner = PfadNormieren(info.absolutePath(), true);
        start.datei = info.fileName();
        start.parameter = argumente.mid(1).join(QLatin1Char(' ')).trimmed();
    }
    return start;
}

bool IstBeispieldatenbank(const QString &ordner, const QString &datei)
{
    return GleicheDatei(PfadNormieren(ordner, true) + datei, BeispielOrdner() + BeispielDatei());
}

bool BeispieldatenbankSicherstellen(const QString &ordner, const QString &datei)
{
    if (!IstBeispieldatenbank(ordner, datei))
        return true;
    if (QFileInfo::exists(BeispielOrdner() + BeispielDatei()))
        return true;
    // A folder without its main table (an interrupted creation) is replaced.
    if (QDir(BeispielOrdner()).exists() && QDir(BeispielOrdner()).isEmpty())
        QDir().rmdir(BeispielOrdner());
    // The database root is the folder above the database's own folder, which may not exist yet.
    const QString wurzel = QFileInfo(PfadNormieren(BeispielOrdner(), false)).path();
    QString fehler;
    if (!BeispieldatenbankAnlegen(PfadNormieren(wurzel, true), &fehler)) {
        platform::meldung(QStringLiteral("Die Beispieldatenbank konnte nicht angelegt werden:\n") + fehler,
                          platform::MessageKind::Error);
        return false;
    }
    return true;
}

bool DatenbankOeffnen(TDM &dm, const QString &ordner, const QString &datei)
{
    dm.setAktuelleDatenbank(ordner, datei);
    dm.TableOpen(false);
    if (!dm.AlleOpen())
        return false;
    OeffnenMerken(dm.programmschluessel(), dm.datenbankOrdner(), dm.datenbankDatei());
    return true;
}

void OeffnenMerken(const QString &programmschluessel, const QString &ordner, const QString &datei)
{
    const QString folder = PfadNormieren(ordner, true);
    if (IstSicherungsKopie(folder) || datei.isEmpty())
        return;
    const QString voll = folder + datei;
    BenutzerWertSchreiben(QStringLiteral("LetzteAdressdatei"), voll);
    const QString abschnitt = programmschluessel + QStringLiteral("\\Datei");
    platform::SettingsStore::writeString(abschnitt, QStringLiteral("Name"), datei);
    platform::SettingsStore::writeString(abschnitt, QStringLiteral("Pfad"), folder);
    LetzteDateienSchreiben(programmschluessel,
                           LetzteDateienNachOeffnen(LetzteDateienLesen(programmschluessel), voll));
}
