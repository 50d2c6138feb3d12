#pragma once

class QWidget;

// Gives a window the suite's position memory: the stored position (FormPositionLaden, and the
// stored size with mitGroesse) is applied when the window is shown for the first time, and
// the position is stored (FormPositionSpeichern) whenever the window is hidden or closed.
// The window's objectName is the name under which the position is kept; set it first.
void PositionMerken(QWidget *fenster, bool mitGroesse = false);
