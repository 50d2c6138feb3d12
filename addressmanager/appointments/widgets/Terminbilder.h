#pragma once

#include <QIcon>
#include <QString>

class QAction;
class QWidget;

// The marks of the appointment frames: done (a tick) and open (an empty box).
QIcon ErledigtBild();
QIcon OffenBild();

// A hint "short|long": the short part is the tooltip, the long part the status-bar text.
void HinweisSetzen(QWidget *w, const QString &hinweis);
void HinweisSetzen(QAction *a, const QString &hinweis);
