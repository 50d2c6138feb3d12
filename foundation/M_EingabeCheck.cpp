#include "M_EingabeCheck.h"

#include <Clock.h>
#include <UserInteraction.h>

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

const QLocale &deutsch()
{
    static const QLocale locale = [] {
        QLocale l(QLocale::German, QLocale::Germany);
        l.setNumberOptions(QLocale::RejectGroupSeparator);
        return l;
    }();
    return locale;
}

bool ablehnen(bool mitMeldung, const QString &meldung)
{
    if (mitMeldung)
        platform::frage(meldung, platform::MessageKind::Error, platform::Button::Ok);
    return false;
}

QDate alsDatum(const QString &text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("d.M.yyyy"));
}

} // namespace

bool GanzzahlPruefen(const QString &text, bool mitMeldung)
{
    bool ok = false;
    const QString t = text.trimmed();
    if (!t.isEmpty())
        t.toInt(&ok, 10);
    return ok || ablehnen(mitMeldung, QStringLiteral("Bitte eine Ganz-Zahl eingeben !"));
}

bool ZahlPruefen(const QString &text, bool mitMeldung)
{
    bool ok = false;
    const QString t = text.trimmed();
    if (!t.isEmpty()) {
        const double wert = deutsch().toDouble(t, &ok);
        ok = ok && std::isfinite(wert); // "inf" and "nan" are no numbers to store
    }
    return ok || ablehnen(mitMeldung, QStringLiteral("Bitte eine Zahl eingeben !"));
}

bool DatumPruefen(const QString &text, bool mitMeldung)
{
    static const QRegularExpression vollesDatum(QStringLiteral("^\\d{2}\\.\\d{2}\\.\\d{4}$"));
    const QString t = text.trimmed();
    const bool ok = vollesDatum.match(t).hasMatch() && alsDatum(t).isValid();
    return ok || ablehnen(mitMeldung, QStringLiteral("Bitte exaktes Datum (TT.MM.YYYY) eingeben!"));
}

QString AlterBerechnen(const QString &datum)
{
    const QDate geboren = alsDatum(datum);
    const QDate heute = platform::today();
    if (!geboren.isValid() || geboren > heute)
        return QString();
    int alter = heute.year() - geboren.year();
    // Compared as "mmdd", so someone born on 29 February turns a year older on 1 March.
    if (heute.month() * 100 + heute.day() < geboren.month() * 100 + geboren.day())
        --alter;
    return QString::number(alter);
}

QString Prozent(double teil, double ganzes)
{
    const double wert = ganzes == 0 ? 0.0 : teil * 100.0 / ganzes;
    return QLocale(QLocale::German, QLocale::Germany).toString(wert, 'f', 2);
}
