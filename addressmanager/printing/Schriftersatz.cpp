#include "Schriftersatz.h"

#include <QFontDatabase>
#include <QHash>

namespace {

const QHash<QString, QString> &ersatzTabelle()
{
    static const QHash<QString, QString> tabelle = {
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("times"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("verdana"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("tahoma"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("DejaVu Sans")},
    };
    return tabelle;
}

bool vorhanden(const QString &familie)
{
    if (familie.isEmpty())
        return false;
    const QStringList alle = QFontDatabase::families();
    return alle.contains(familie, Qt::CaseInsensitive);
}

} // namespace

QString SchriftFamilie(const QString &familie)
{
    const QString name = familie.trimmed();
    if (vorhanden(name))
        return name;
    const QString ersatz = ersatzTabelle().value(name.toLower());
    if (vorhanden(ersatz))
        return ersatz;
    for (const QString &notnagel : {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
        if (vorhanden(notnagel))
            return notnagel;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont BerichtSchrift(const QString &familie, double punkte)
{
    QFont schrift(SchriftFamilie(familie));
    schrift.setPointSizeF(punkte > 0 ? punkte : 10.0);
    // Exact widths in the PDF: no hinting towards the screen's pixel grid.
    schrift.setHintingPreference(QFont::PreferNoHinting);
    schrift.setKerning(true);
    return schrift;
}

QStringList SystemSchriften()
{
    QStringList alle = QFontDatabase::families();
    alle.sort(Qt::CaseInsensitive);
    return alle;
}
