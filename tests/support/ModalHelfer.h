#pragma once

// Shared by the window tests: acting on a modal dialog that a call under test opens with exec().

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs the action on the modal dialog as soon as it shows (polled every 10 ms).
inline void wennModalSichtbar(const std::function<void(QWidget *)> &aktion)
{
    auto *takt = new QTimer;
    takt->setInterval(10);
    QObject::connect(takt, &QTimer::timeout, [takt, aktion] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        takt->stop();
        takt->deleteLater();
        aktion(modal);
    });
    takt->start();
}
