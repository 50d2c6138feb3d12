// The favourites and stored lists of the lists folder.

#include "DM1.h"
#include "DM1_p.h"

#include "DataSet.h"
#include "Schema.h"
#include "Table.h"
#include "UserInteraction.h"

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
    ListenaufbauAbwarten();
    d->listeFolgt = false;
    try {
        Table_Liste->close();
        Table_Liste->setTable(info.absolutePath() + QLatin1Char('/'), info.fileName());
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
