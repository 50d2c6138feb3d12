#include "Absendertext.h"

#include <QRegularExpression>

QString AbsenderEinzeilig(const QString &briefkopf)
{
    QString t = briefkopf.trimmed();
    t.replace(QLatin1Char(','), QLatin1String("\r\n"));
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
    t.replace(umbruch, QStringLiteral(", "));
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    t.replace(QLatin1String("  "), QLatin1String(" "));
    return t.trimmed();
}
