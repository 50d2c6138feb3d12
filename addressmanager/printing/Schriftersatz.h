#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// Fonts of the layouts come from Windows ("Times New Roman", "Arial", "Verdana"). Where the
// system lacks one, a free font with the same character widths takes its place
// (Liberation for the Microsoft core fonts, DejaVu Sans for Verdana), so that lines break
// where they would with the original.

// The family to draw with: `familie` when the system has it, else its metric-compatible
// stand-in, else a sans-serif the system has.
QString SchriftFamilie(const QString &familie);

// A font of that family (after SchriftFamilie) at `punkte` points.
QFont BerichtSchrift(const QString &familie, double punkte);

// The font families the system offers, sorted (the dialogs' font lists).
QStringList SystemSchriften();
