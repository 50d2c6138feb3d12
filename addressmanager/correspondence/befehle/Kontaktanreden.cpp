#include "Kontaktanreden.h"

#include "DataSet.h"
#include "DatenbankPfade.h"
#include "EngineError.h"
#include "M_Briefe.h"
#include "SatzKopie.h"

QStringList Kontaktanreden(const QString &id0)
{
    QStringList anreden;
    const DatenbankPfade &p = AktuelleDatenbank();
    if (id0.trimmed().isEmpty() || !p.gueltig())
        return anreden;
    try {
        engine::DataSet unter(p.datenbankOrdner, p.unterTabelle);
        unter.setReadOnly(true);
        unter.setFilter(QStringLiteral("[ID_U] = 'K' AND [ID_1] = '") + QString(id0).replace(u'\'', QStringLiteral("''"))
                        + u'\'');
        unter.setFiltered(true);
        unter.open();
        engine::DataSet adressen(p.datenbankOrdner, p.haupttabelle);
        adressen.setReadOnly(true);
        adressen.open();
        for (unter.first(); !unter.eof(); unter.next()) {
            if (adressen.locate(QStringLiteral("ID_0"), unter.asString(QStringLiteral("ID_A"))))
                anreden << FormelleAnrede(SatzKopie(adressen));
        }
    } catch (const engine::EngineError &) {
        // A table that cannot be read offers no salutations.
    }
    return anreden;
}
