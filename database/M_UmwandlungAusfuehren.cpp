#include "M_Umwandlung.h"

#include "DataSet.h"
#include "EngineError.h"
#include "M_Balken.h"
#include "Query.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using Art = Umwandlungsaktion::Art;

QString alterTable(const QString &datei, const Umwandlungsaktion &a)
{
    if (a.art == Art::Hinzufuegen)
        return QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(engine::dialectStringLiteral(datei), a.feld, a.typ);
    return QStringLiteral("ALTER TABLE %1 DROP %2").arg(engine::dialectStringLiteral(datei), a.feld);
}

void datenAktionAnwenden(engine::DataSet &satz, const Umwandlungsaktion &a)
{
    switch (a.art) {
    case Art::Kopieren:
        if (satz.isNull(a.quelle))
            satz.setNull(a.feld);
        else
            satz.setValue(a.feld, satz.value(a.quelle));
        break;
    case Art::AufFalsch:
        satz.setBoolean(a.feld, false);
        break;
    case Art::LeerAufFalsch:
        if (satz.isNull(a.feld))
            satz.setBoolean(a.feld, false);
        break;
    default:
        break;
    }
}

// Walks every record once and applies the data actions in their order, posting each record.
// The progress window runs; "Abbrechen" stops the step (it is then undone from its backup).
void datenBewegen(const QString &ordner, const QString &datei, const QList<Umwandlungsaktion> &aktionen)
{
    engine::DataSet satz(ordner, datei);
    satz.open();
    const int anzahl = satz.recordCount();
    int nummer = 0;
    Abbruch = false;
    balken().setTitel(QStringLiteral("Datenbank-Update"));
    balken().setInfo(datei);
    for (satz.first(); !satz.eof(); satz.next()) {
        balken().Pos(++nummer, anzahl);
        if (Abbruch)
            throw engine::Abort();
        satz.edit();
        for (const Umwandlungsaktion &a : aktionen)
            datenAktionAnwenden(satz, a);
        satz.post();
    }
    satz.close();
    balken().Schliessen();
}

void schrittAnwenden(const Umwandlungsschritt &schritt, const QString &ordner, const QString &datei)
{
    QList<Umwandlungsaktion> daten;
    auto datenAbschliessen = [&] {
        if (!daten.isEmpty())
            datenBewegen(ordner, datei, daten);
        daten.clear();
    };
    for (const Umwandlungsaktion &a : schritt.aktionen) {
        if (!a.istStruktur()) {
            daten.append(a);
            continue;
        }
        datenAbschliessen();
        engine::Query abfrage(ordner);
        abfrage.setSql(alterTable(datei, a));
        abfrage.execSql();
    }
    datenAbschliessen();
}

bool zurueckkopieren(const QString &sicherung, const QString &ziel)
{
    QFile::remove(ziel + QStringLiteral("-journal"));
    if (QFile::exists(ziel) && !QFile::remove(ziel))
        return false;
    return QFile::copy(sicherung, ziel);
}

} // namespace

bool DatenbankDateienSichern(const QString &ordner, const QString &zielOrdner)
{
    if (!QDir().mkpath(zielOrdner))
        return false;
    const QDir quelle(ordner);
    // Extensions compared without case: "S_TabDef.DB" and "adressen.db" alike.
    const QFileInfoList alle = quelle.entryInfoList(QDir::Files);
    for (const QFileInfo &info : alle) {
        const QString endung = info.suffix().toLower();
        if (endung != QLatin1String("db") && endung != QLatin1String("px") && endung != QLatin1String("mb"))
            continue;
        const QString ziel = QDir(zielOrdner).filePath(info.fileName());
        QFile::remove(ziel);
        if (!QFile::copy(info.filePath(), ziel))
            return false;
    }
    return true;
}

bool UmwandlungsschrittAusfuehren(const Umwandlungsschritt &schritt, const QString &ordner,
                                  const QString &datei, const QString &sicherungsOrdner,
                                  QString *fehler)
{
    const QString tabelle = QDir(ordner).filePath(datei);
    const QString sicherung = QDir(sicherungsOrdner).filePath(QFileInfo(tabelle).fileName());
    if (!DatenbankDateienSichern(ordner, sicherungsOrdner) || !QFile::exists(sicherung)) {
        if (fehler)
            *fehler = QStringLiteral("Die Sicherungskopie \"") + sicherungsOrdner
                + QStringLiteral("\" konnte nicht erstellt werden. Die Datenbank wurde nicht verändert.");
        return false;
    }
    try {
        schrittAnwenden(schritt, ordner, datei);
        return true;
    } catch (const engine::EngineError &e) {
        if (fehler)
            *fehler = e.message();
    } catch (const engine::Abort &) {
        balken().Schliessen();
        if (fehler)
            *fehler = Abbruch ? QStringLiteral("Das Datenbank-Update wurde abgebrochen.") : QString();
    }
    const bool abgebrochen = Abbruch.exchange(false);
    const bool zurueck = zurueckkopieren(sicherung, tabelle);
    if (fehler && !zurueck)
        *fehler += QStringLiteral("\nDie Tabelle konnte nicht aus der Sicherung \"") + sicherung
            + QStringLiteral("\" zurückgeschrieben werden.");
    else if (fehler && abgebrochen)
        *fehler += QStringLiteral(" Die Tabelle wurde aus der Sicherung zurückgeschrieben.");
    return false;
}
