#include "SatzKopie.h"

#include "DataSet.h"

Satzwerte SatzKopie(const engine::DataSet &ds)
{
    if (!ds.isActive() || (ds.isEmpty() && !ds.isEditing()))
        return {};
    QHash<QString, QString> felder;
    for (const QString &feld : ds.fieldNames())
        felder.insert(feld, ds.asString(feld));
    return Satzwerte(felder);
}
