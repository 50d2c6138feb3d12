#include "Bankodaufruf.h"

#include "Abort.h"
#include "DataSet.h"
#include "EngineError.h"

using engine::DataSet;

namespace {

bool bereit(DataSet &ds)
{
    if (!ds.isActive() || (ds.isEmpty() && !ds.isEditing()))
        return false;
    try {
        if (!ds.isEditing())
            ds.edit();
    } catch (const engine::Abort &) {
        return false;
    } catch (const engine::EngineError &) {
        return false;
    }
    return ds.isEditing();
}

// Characters 1 to `laenge` into `feldKurz`, from character `ab` (counted from 1) on into `feldLang`.
bool schreiben(DataSet &ds, const QString &feldKurz, int laenge, const QString &feldLang, int ab,
               const QString &antwort)
{
    if (antwort.trimmed().isEmpty() || !bereit(ds))
        return false;
    ds.setString(feldKurz, antwort.left(laenge).trimmed());
    const QString rest = antwort.mid(ab - 1).trimmed();
    if (!rest.isEmpty())
        ds.setString(feldLang, rest);
    return true;
}

} // namespace

QStringList PlzArgumente(const DataSet &adresse, bool postfach)
{
    const bool satz = adresse.isActive() && (!adresse.isEmpty() || adresse.isEditing());
    if (postfach)
        return {QStringLiteral("ansistring"), satz ? adresse.asString(QStringLiteral("PF_Ort")).trimmed() : QString(),
                QStringLiteral("PF")};
    QString strasse = satz ? adresse.asString(QStringLiteral("Strasse")) : QString();
    strasse.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList zeilen = strasse.trimmed().split(QLatin1Char('\n'));
    return {QStringLiteral("ansistring"), satz ? adresse.asString(QStringLiteral("Ort")).trimmed() : QString(),
            zeilen.isEmpty() ? QString() : zeilen.last().trimmed()};
}

bool PlzAntwortUebernehmen(DataSet &adresse, bool postfach, const QString &antwort)
{
    return postfach ? schreiben(adresse, QStringLiteral("PF_PLZ"), 5, QStringLiteral("PF_Ort"), 7, antwort)
                    : schreiben(adresse, QStringLiteral("PLZ"), 5, QStringLiteral("Ort"), 7, antwort);
}

QStringList BlzArgumente(const QString &ort)
{
    return {QStringLiteral("ansistring"), ort.trimmed(), QStringLiteral("BLZ")};
}

bool BlzAntwortUebernehmen(DataSet &bank, const QString &antwort)
{
    return schreiben(bank, QStringLiteral("BLZ"), 8, QStringLiteral("Name"), 9, antwort);
}
