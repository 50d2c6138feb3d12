#pragma once

class QWidget;

// Every dialog restores its position when it is created (FormPositionLaden, under the
// window's object name) and stores it whenever it is hidden (FormPositionSpeichern). A window
// whose position was never stored keeps the place Qt gives it (centred over its parent).
// With `mitGroesse` the size is restored and stored as well.
void FensterpositionVerwalten(QWidget *fenster, bool mitGroesse = false);
