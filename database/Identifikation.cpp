#include "Identifikation.h"

#include <Clock.h>

#include <QDate>
#include <QMutex>
#include <QTime>

namespace {

// Julian day of 1 January of year 1 (proleptic Gregorian) minus one: day 1 is that date.
constexpr qint64 kTagNullpunkt = 1721425;
constexpr qint64 kMillisekundenProTag = 24LL * 60 * 60 * 1000;
constexpr int kZaehlerStart = 10;
// The counter must stay two digits: a third would push the text past the 16 characters
// of ID_0, where it is cut and collides with an earlier identifier.
constexpr int kZaehlerEnde = 99;

struct Stempel {
    qint64 tag = 0;
    qint64 millisekunden = 0;
    bool operator<(const Stempel &o) const
    {
        return tag < o.tag || (tag == o.tag && millisekunden < o.millisekunden);
    }
    bool operator==(const Stempel &o) const = default;
    void naechsteMillisekunde()
    {
        if (++millisekunden == kMillisekundenProTag) {
            millisekunden = 0;
            ++tag;
        }
    }
};

QMutex g_sperre;
Stempel g_letzter;
int g_zaehler = 0;
bool g_begonnen = false;

Stempel stempelJetzt()
{
    const QDateTime jetzt = platform::now();
    return {jetzt.date().toJulianDay() - kTagNullpunkt, jetzt.time().msecsSinceStartOfDay()};
}

} // namespace

QString NeueIdentifikation()
{
    QMutexLocker lock(&g_sperre);
    Stempel stempel = stempelJetzt();
    // A clock that stands still or goes back (or a burst of more than 90 calls in one
    // millisecond) continues from the last stamp, so no identifier repeats.
    if (g_begonnen && !(g_letzter < stempel)) {
        stempel = g_letzter;
        if (g_zaehler < kZaehlerEnde) {
            ++g_zaehler;
        } else {
            stempel.naechsteMillisekunde();
            g_zaehler = kZaehlerStart;
        }
    } else {
        g_zaehler = kZaehlerStart;
    }
    g_letzter = stempel;
    g_begonnen = true;

    QString text = QString::number(stempel.tag) + QString::number(stempel.millisekunden)
                   + QString::number(g_zaehler);
    if (text.size() < 16)
        text += QString(16 - text.size(), QLatin1Char('0'));
    return text;
}

void NeueIdentifikationZuruecksetzen()
{
    QMutexLocker lock(&g_sperre);
    g_begonnen = false;
    g_zaehler = 0;
    g_letzter = {};
}
