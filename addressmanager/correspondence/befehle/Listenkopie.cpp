#include "Listenkopie.h"

#include "DM1.h"
#include "DataSet.h"
#include "EngineError.h"
#include "M_Operation.h"
#include "M_Tabelle.h"
#include "Schema.h"

#include <QFileInfo>

int ListeKopieren(TDM &dm, const QString &datei, bool einzeln)
{
    engine::DataSet &liste = *dm.Table_Liste;
    engine::DataSet &haupt = *dm.Table1;
    if (!liste.isActive() || !haupt.isActive() || liste.isEmpty())
        return 0;
    QStringList ids;
    if (einzeln) {
        ids << liste.asString(QStringLiteral("ID_0"));
    } else {
        const int spalte = liste.fieldNames().indexOf(QStringLiteral("ID_0"));
        for (int i = 0; spalte >= 0 && i < liste.recordCount(); ++i)
            ids << liste.stringAt(i, spalte);
    }
    int kopiert = 0;
    try {
        TabellenDateienLoeschen(datei);
        OrdnerSicherstellen(QFileInfo(datei).absolutePath());
        TabelleAnlegen(datei, HaupttabelleSchema());
        engine::DataSet quelle(haupt.folder(), haupt.tableName());
        quelle.setReadOnly(true);
        quelle.open();
        engine::DataSet ziel(QFileInfo(datei).absolutePath() + u'/', QFileInfo(datei).fileName());
        ziel.open();
        for (const QString &id : ids) {
            if (!quelle.locate(QStringLiteral("ID_0"), id))
                continue;
            ziel.append();
            for (const QString &feld : quelle.fieldNames()) {
                if (ziel.hasField(feld))
                    ziel.setValue(feld, quelle.value(feld));
            }
            ziel.post();
            ++kopiert;
        }
    } catch (const engine::EngineError &) {
        return 0;
    }
    return kopiert;
}
