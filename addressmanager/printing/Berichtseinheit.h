#pragma once

// Lengths of the report layouts. Positions are given in report units of 1/3.03 mm; the
// parcel forms use millimetres and pixel font heights of a 96 dpi design.

// x taken to the nearest whole number, halves to the even neighbour.
int rnd(double x);

inline constexpr double EinheitenProMm = 3.03;

// rnd(mm × 3.03).
int MmZuEinheiten(double mm);
double EinheitenZuMm(double einheiten);

// A font height in pixels of the 96 dpi design as points.
double PixelZuPunkt(double pixel);

// Millimetres and PDF points (1/72 inch).
double MmZuPunkt(double mm);
double PunktZuMm(double punkt);
