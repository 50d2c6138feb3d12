#include "Berichtseinheit.h"

#include <cmath>

int rnd(double x)
{
    // Products such as 36 × 3.03 × 0.2 land a hair off an exact half; snap them first so
    // that the halves rule sees the value the decimal arithmetic would give.
    const double gerundet = std::round(x * 1e9) / 1e9;
    return static_cast<int>(std::nearbyint(gerundet));
}

int MmZuEinheiten(double mm)
{
    return rnd(mm * EinheitenProMm);
}

double EinheitenZuMm(double einheiten)
{
    return einheiten / EinheitenProMm;
}

double PixelZuPunkt(double pixel)
{
    return pixel * 72.0 / 96.0;
}

double MmZuPunkt(double mm)
{
    return mm * 72.0 / 25.4;
}

double PunktZuMm(double punkt)
{
    return punkt * 25.4 / 72.0;
}
