#include "ParadoxWerte.h"

extern "C" {
#include <paradox.h>
}

#include <QDateTime>

#include <cstring>
#include <optional>

namespace paradox {

namespace {

// Julian day of the day before 1 January of year 1 (proleptic Gregorian).
constexpr qint64 kJulianischerVortag = 1721425;
constexpr qint64 kMsProTag = 86400000;

bool alleNull(const char *roh, int laenge)
{
    for (int i = 0; i < laenge; ++i) {
        if (roh[i] != 0)
            return false;
    }
    return true;
}

quint64 grossEndian(const char *roh, int laenge)
{
    quint64 wert = 0;
    for (int i = 0; i < laenge; ++i)
        wert = (wert << 8) | quint8(roh[i]);
    return wert;
}

// Integers: the sign bit is inverted; the result is the two's complement value.
std::optional<qint64> ganzzahl(const char *roh, int laenge)
{
    if (alleNull(roh, laenge))
        return std::nullopt;
    const int bits = laenge * 8;
    const quint64 vorzeichen = quint64(1) << (bits - 1);
    const quint64 roh64 = grossEndian(roh, laenge) ^ vorzeichen;
    if (roh64 & vorzeichen)
        return qint64(roh64) - qint64(vorzeichen) * 2; // negative
    return qint64(roh64);
}

// Doubles: positive values have the sign bit set, negative ones are stored inverted.
std::optional<double> gleitkomma(const char *roh)
{
    if (alleNull(roh, 8))
        return std::nullopt;
    quint64 bits = grossEndian(roh, 8);
    if (bits & (quint64(1) << 63))
        bits &= ~(quint64(1) << 63);
    else
        bits = ~bits;
    double wert = 0;
    std::memcpy(&wert, &bits, sizeof wert);
    return wert;
}

} // namespace

QByteArray AlphaBytes(const char *roh, int laenge)
{
    int n = 0;
    while (n < laenge && roh[n] != 0)
        ++n;
    return QByteArray(roh, n);
}

QVariant Leer(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QDate DatumAusTageszahl(qint64 tage)
{
    return QDate::fromJulianDay(tage + kJulianischerVortag);
}

qint64 TageszahlAusDatum(const QDate &datum)
{
    return datum.toJulianDay() - kJulianischerVortag;
}

QVariant ZahlWert(int typ, const char *roh, int laenge)
{
    if (laenge < 1)
        return {};
    switch (typ) {
    case pxfLogical:
        if (roh[0] == 0)
            return {};
        return bool(quint8(roh[0]) & 0x7f);
    case pxfShort:
    case pxfLong:
    case pxfAutoInc: {
        const auto wert = ganzzahl(roh, typ == pxfShort ? 2 : 4);
        return wert ? QVariant(*wert) : QVariant();
    }
    case pxfDate: {
        const auto tage = ganzzahl(roh, 4);
        if (!tage || *tage <= 0)
            return {};
        const QDate datum = DatumAusTageszahl(*tage);
        return datum.isValid() ? QVariant(datum) : QVariant();
    }
    case pxfTime: {
        const auto ms = ganzzahl(roh, 4);
        if (!ms || *ms < 0 || *ms >= kMsProTag)
            return {};
        return QTime::fromMSecsSinceStartOfDay(int(*ms));
    }
    case pxfTimestamp: {
        const auto ms = gleitkomma(roh);
        if (!ms || *ms <= 0)
            return {};
        const qint64 gesamt = qint64(*ms);
        const QDate datum = DatumAusTageszahl(gesamt / kMsProTag);
        if (!datum.isValid())
            return {};
        return QDateTime(datum, QTime::fromMSecsSinceStartOfDay(int(gesamt % kMsProTag)));
    }
    case pxfNumber:
    case pxfCurrency: {
        const auto wert = gleitkomma(roh);
        return wert ? QVariant(*wert) : QVariant();
    }
    default:
        return {};
    }
}

} // namespace paradox
