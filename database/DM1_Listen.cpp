// The list run, the favourites and the stored lists of the lists folder.

#include "DM1.h"
#include "DM1_p.h"

#include "BatchCopy.h"
#include "DataSet.h"
#include "M_Tabelle.h"
#include "Query.h"
#include "Schema.h"
#include "Table.h"
#include "UserInteraction.h"

#include <QFile>
#include <QFileInfo>

bool TDM::FavoritenAdd()
{
    if (!Table1->isActive() || Table1->isEmpty())
        return false;
    const QString ordner = AktuelleDatenbank().listenOrdner;
    const QString datei = QStringLiteral("Favoriten.db");
    try {
        if (!QFileInfo::exists(engine::resolveTableFile(ordner, datei)))
            TabelleAnlegen(ordner + datei, ListenSchema());
        engine::DataSet favoriten(ordner, datei);
        favoriten.open();
        const QString id = Table1->asString(QStringLiteral("ID_0"));
        if (!favoriten.locate(QStringLiteral("ID_0"), id))
            favoriten.append();
        else
            favoriten.edit();
        favoriten.setString(QStringLiteral("ID_0"), id);
        for (const QString &f : {QStringLiteral("Suchfeld"), QStringLiteral("Filtertyp"), QStringLiteral("Satztyp")})
            favoriten.setString(f, Table1->asString(f));
        favoriten.post();
        return true;
    } catch (const engine::EngineError &e) {
        platform::meldung(e.message(), platform::MessageKind::Error);
        return false;
    }
}

bool TDM::ListeLaden(const QString &datei)
{
    const QFileInfo info(datei);
    if (!info.exists())
        return false;
    const QString kopie = arbeitstabelle(info.fileName());
    if (QFileInfo(kopie) != info) {
        // A copy of the table file alone: list tables consist of that one file.
        try {
            if (Table_Liste->isActive() && QFileInfo(Table_Liste->filePath()) == QFileInfo(kopie))
                Table_Liste->close();
            engine::Table(info.absoluteFilePath()).backupTo(kopie);
        } catch (const engine::EngineError &e) {
            platform::meldung(e.message(), platform::MessageKind::Error);
            return false;
        }
    }
    return listeZeigen(arbeitsOrdner(), info.fileName());
}

bool TDM::ListeOeffnen(const QString &datei)
{
    const QFileInfo info(datei);
    return info.exists() && listeZeigen(info.absolutePath() + QLatin1Char('/'), info.fileName());
}

// Shows a list table file as the result list, with the main record following it.
bool TDM::listeZeigen(const QString &ordner, const QString &datei)
{
    ListenaufbauAbwarten(); // a list still being built would replace this one
    d->listeFolgt = false;
    try {
        Table_Liste->close();
        Table_Liste->setFiltered(false);
        Table_Liste->setTable(ordner, datei);
        Table_Liste->open();
    } catch (const engine::EngineError &e) {
        d->listeFolgt = true;
        platform::meldung(e.message(), platform::MessageKind::Error);
        return false;
    }
    d->listeFolgt = true;
    ListeGefolgt();
    return true;
}

QString TDM::arbeitstabelle(const QString &datei)
{
    return arbeitsOrdner() + datei;
}

Adresshistorie &TDM::historie()
{
    return d->historie;
}

bool TDM::QuerySAction(engine::DataSet &ziel, const QString &sql, bool anhaengen, const QString &datei,
                       const engine::BatchCopy::Narrowing &eingrenzung)
{
    if (m_ordner.isEmpty())
        return false;
    QueryS->close();
    QueryS->setFolder(m_ordner);
    QueryS->setSql(sql);
    // SQLite writes the result into the list file itself, in one statement.
    const bool ok = listeFuellen(ziel, datei, anhaengen, false, [&](const QString &ordner, bool dazu) {
        engine::BatchCopy::copyQuery(m_ordner, sql, ordner, datei,
                                     dazu ? engine::BatchCopy::Mode::Append : engine::BatchCopy::Mode::Create,
                                     ListenlaufFortschritt(QStringLiteral("Adressliste")), eingrenzung);
    });
    if (!ok)
        QueryS->setSql(QString());
    return ok;
}

bool TDM::QuerySAction(engine::DataSet &ziel, engine::DataSet &quelle, bool anhaengen, const QString &datei, bool still)
{
    try {
        quelle.open();
    } catch (const engine::EngineError &e) {
        quelle.close();
        if (!still)
            platform::meldung(e.message(), platform::MessageKind::Error);
        return false;
    }
    const bool ok = listeFuellen(ziel, datei, anhaengen, true, [&](const QString &ordner, bool dazu) {
        engine::BatchCopy::copy(quelle, ordner, datei,
                                dazu ? engine::BatchCopy::Mode::Append : engine::BatchCopy::Mode::Create,
                                ListenlaufFortschritt(QStringLiteral("Adressliste")));
    });
    quelle.close();
    return ok;
}

// A list table of the work folder filled anew (or appended to) and shown again in its data set,
// with the main record following the result list.
bool TDM::listeFuellen(engine::DataSet &ziel, const QString &datei, bool anhaengen, bool zielSchliessen,
                       const std::function<void(const QString &ordner, bool dazu)> &kopieren)
{
    if (&ziel == Table_Liste.get())
        ListenaufbauAbwarten(); // a list still being built would replace this one
    const QString ordner = arbeitsOrdner();
    const bool dazu = anhaengen && QFileInfo::exists(engine::resolveTableFile(ordner, datei));
    const bool folgt = d->listeFolgt;
    if (&ziel == Table_Liste.get())
        d->listeFolgt = false;
    bool ok = true;
    try {
        // A copy that writes a new file leaves the shown list as it is until it succeeded.
        if (zielSchliessen || dazu)
            ziel.close();
        kopieren(ordner, dazu);
        ziel.close();
    } catch (const engine::EngineError &e) {
        platform::meldung(e.message(), platform::MessageKind::Error);
        ok = false;
    }
    try {
        if (!ziel.isActive() && (ok || QFileInfo::exists(engine::resolveTableFile(ordner, datei)))) {
            ziel.setTable(ordner, datei);
            ziel.open();
        }
    } catch (const engine::EngineError &e) {
        platform::meldung(e.message(), platform::MessageKind::Error);
        ok = false;
    }
    d->listeFolgt = folgt;
    if (&ziel == Table_Liste.get() && ok)
        ListeGefolgt();
    return ok;
}
