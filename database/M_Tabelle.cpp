// Query helpers and data-set routines.
#include "M_Tabelle.h"

#include <DataSet.h>
#include <Query.h>
#include <Session.h>
#include <Table.h>
#include <UserInteraction.h>

#include <M_Operation.h>

#include <QDir>
#include <functional>
#include <QFileInfo>

namespace {

template<typename Lauf>
int abfrageMitMeldung(engine::Query &abfrage, const QString &ordner, const QString &sql, Lauf lauf)
{
    try {
        abfrage.close();
        abfrage.setFolder(ordner);
        abfrage.setSql(sql);
        return lauf();
    } catch (const engine::EngineError &fehler) {
        abfrage.close();
        abfrage.setSql(QString());
        platform::frage(fehler.message(), platform::MessageKind::Error, platform::Button::Ok);
        throw;
    }
}

} // namespace

int AbfrageOeffnen(engine::Query &abfrage, const QString &ordner, const QString &sql)
{
    return abfrageMitMeldung(abfrage, ordner, sql, [&] {
        abfrage.open();
        return abfrage.recordCount();
    });
}

int AbfrageAusfuehren(engine::Query &abfrage, const QString &ordner, const QString &sql)
{
    return abfrageMitMeldung(abfrage, ordner, sql, [&] { return abfrage.execSql(); });
}

void TabelleLeeren(engine::DataSet &tabelle)
{
    tabelle.close();
    engine::Table(tabelle.folder(), tabelle.tableName()).empty();
    tabelle.open();
}

int AbfrageInTabelle(engine::Query &abfrage, const QString &tabellenPfad, bool zuerstLeeren)
{
    const QFileInfo info(tabellenPfad);
    engine::DataSet ziel(info.absolutePath() + QLatin1Char('/'), info.fileName());
    ziel.open();
    if (zuerstLeeren)
        TabelleLeeren(ziel);
    QStringList felder;
    for (const engine::FieldDef &f : ziel.fieldDefs())
        if (f.type != engine::FieldType::AutoInc && abfrage.hasField(f.name))
            felder << f.name;
    int anzahl = 0;
    for (abfrage.first(); !abfrage.eof(); abfrage.next()) {
        try {
            ziel.append();
            for (const QString &feld : felder)
                ziel.setValue(feld, abfrage.value(feld));
            ziel.post();
        } catch (const engine::EngineError &fehler) {
            if (ziel.isEditing())
                ziel.cancel();
            platform::meldung(fehler.message(), platform::MessageKind::Error);
        }
        ++anzahl;
    }
    ziel.close();
    return anzahl;
}

void AlleSchliessen(const QList<engine::DataSet *> &datensaetze, engine::Session *sitzung)
{
    for (engine::DataSet *d : datensaetze) {
        if (!d)
            continue;
        try {
            d->close();
            d->setTable(QString(), QString());
        } catch (const engine::EngineError &) {
            // One data set that will not close must not keep the others open.
        } catch (const engine::Abort &) {
        }
    }
    if (sitzung)
        sitzung->close();
}

bool TabelleOeffnen(engine::DataSet &tabelle, const QString &pfad, const QString &schluesselfelder)
{
    if (pfad.trimmed().isEmpty())
        return false;
    const QFileInfo info(pfad);
    const QString ordner = info.absolutePath() + QLatin1Char('/');
    QDir().mkpath(ordner);
    engine::Table datei(ordner, info.fileName());
    if (!datei.exists())
        return false;
    tabelle.close();
    tabelle.setTable(ordner, info.fileName());
    if (!schluesselfelder.isEmpty() && datei.primaryKey().isEmpty())
        datei.addPrimaryKey(schluesselfelder);
    tabelle.open();
    return tabelle.isActive();
}

void IdentifikationSichern(engine::DataSet &datensatz, const QString &feld)
{
    if (datensatz.asString(feld).trimmed().size() >= 16)
        return;
    if (!datensatz.isEditing())
        datensatz.edit();
    datensatz.setString(feld, NeueIdentifikation());
    datensatz.post();
}

QString DatensatzInfo(const engine::DataSet &datensatz, int art)
{
    if (!HatSaetze(datensatz))
        return QStringLiteral("0");
    switch (art) {
    case 0: return QString::number(engine::recordSize(datensatz.fieldDefs()));
    case 1: return QString::number(datensatz.recordNumber());
    case 2: return QString::number(datensatz.recordCount());
    case 3:
        return QString::number(datensatz.recordNumber()) + QStringLiteral(" / ")
               + QString::number(datensatz.recordCount());
    default: return QStringLiteral("0");
    }
}

bool HatSaetze(const engine::DataSet &datensatz)
{
    return datensatz.isActive() && datensatz.recordCount() > 0;
}

void Speichern(engine::DataSet &datensatz)
{
    if (datensatz.isEditing())
        datensatz.post();
}

void Verwerfen(engine::DataSet &datensatz)
{
    if (datensatz.isEditing())
        datensatz.cancel();
}

void Bearbeiten(engine::DataSet &datensatz)
{
    if (datensatz.isEditing())
        return;
    if (HatSaetze(datensatz))
        datensatz.edit();
    else
        datensatz.append();
}

QStringList FeldlisteText(const engine::DataSet &datensatz)
{
    QStringList namen;
    for (const engine::FieldDef &f : datensatz.fieldDefs())
        if (IstListenfeld(f))
            namen << f.name;
    return namen;
}

namespace {

// Rewrites the given fields of every record through umschreiben, posting changed records only.
void FelderUmschreiben(engine::DataSet &tabelle, const QStringList &felder,
                       const std::function<QString(const QString &)> &umschreiben)
{
    if (felder.isEmpty())
        return;
    for (tabelle.first(); !tabelle.eof(); tabelle.next()) {
        for (const QString &feld : felder) {
            const QString alt = tabelle.asString(feld);
            const QString neu = umschreiben(alt);
            if (neu == alt)
                continue;
            if (!tabelle.isEditing())
                tabelle.edit();
            tabelle.setString(feld, neu);
        }
        Speichern(tabelle);
    }
}

} // namespace

void MemoNormieren(engine::DataSet &tabelle)
{
    QStringList memos;
    for (const engine::FieldDef &f : tabelle.fieldDefs())
        if (f.type == engine::FieldType::Memo)
            memos << f.name;
    FelderUmschreiben(tabelle, memos, [](const QString &alt) {
        return alt.trimmed().isEmpty() ? alt : MemoTextNormieren(alt);
    });
}

void OemAnsi(engine::DataSet &tabelle, OemRichtung richtung)
{
    QStringList felder;
    for (const engine::FieldDef &f : tabelle.fieldDefs())
        if (IstEditierbaresTextfeld(f))
            felder << f.name;
    FelderUmschreiben(tabelle, felder,
                      [richtung](const QString &alt) { return CodepageUmsetzen(alt, richtung); });
}

QString StrukturListe(const engine::DataSet &datensatz, const QString &datei)
{
    const QString ziel = StrukturListeSchreiben(StrukturListeZeilen(datei, datensatz.fieldDefs()), datei);
    if (!ziel.isEmpty())
        DateiOeffnen(ziel);
    return ziel;
}
