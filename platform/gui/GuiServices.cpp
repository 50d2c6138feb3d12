#include "GuiServices.h"

#include "BusyCursor.h"
#include "Process.h"
#include "SystemInfo.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>

namespace platform {

void installGuiServices()
{
    setUrlOpener([](const QUrl &url) { return QDesktopServices::openUrl(url); });
    setScreenSizeProvider([] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->size() : QSize(0, 0);
    });
    BusyCursor::setIndicator([](bool on) {
        if (on)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    });
}

} // namespace platform
