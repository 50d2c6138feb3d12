#include "GuiServices.h"

#include "Process.h"
#include "SystemInfo.h"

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
}

} // namespace platform
