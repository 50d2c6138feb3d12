#include "GruppeFormat.h"

#include <M_Operation.h>

#include <QRegularExpression>

QString GruppeNormieren(const QString &gruppe)
{
    QString text = UmlauteErsetzen(gruppe);
    text.remove(QLatin1Char('|'));
    static const QRegularExpression trenner(QStringLiteral("[\\s;]+"));
    // Every run of blanks and semicolons is one separator.
    const QStringList namen = text.split(trenner, Qt::SkipEmptyParts);
    if (namen.isEmpty())
        return QString();
    return namen.join(QStringLiteral("; ")) + QLatin1Char(';');
}
