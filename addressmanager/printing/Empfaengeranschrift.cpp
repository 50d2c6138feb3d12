#include "Empfaengeranschrift.h"

#include <M_Briefe.h>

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
