#include "Empfaengeranschrift.h"

#include <DataSet.h>
#include <M_Briefe.h>

#include <QHash>
#include <QStringList>

QString EmpfaengerAnschrift(const Satzwerte &adresse)
{
    if (!adresse.verfuegbar())
        return {};
    QStringList zeilen;
    const QString name = AnschriftName(adresse);
    if (!name.isEmpty()) {
        zeilen.append(name);
    } else {
        zeilen.append(adresse.feld(QStringLiteral("Name")));
        zeilen.append(adresse.feld(QStringLiteral("Namenszusatz")));
    }
    zeilen.append(Anschriftblock(adresse));
    zeilen.removeAll(QString());
    return zeilen.join(QStringLiteral("\r\n")).trimmed();
}

Satzwerte SatzKopie(const engine::DataSet &ds)
{
    if (!ds.isActive() || (ds.isEmpty() && !ds.isEditing()))
        return {};
    QHash<QString, QString> felder;
    for (const QString &feld : ds.fieldNames())
        felder.insert(feld, ds.asString(feld));
    return Satzwerte(felder);
}
