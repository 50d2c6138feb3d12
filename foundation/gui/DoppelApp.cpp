#include "DoppelApp.h"

#include <SingleInstance.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

namespace {
QPointer<platform::SingleInstance> g_instanz;
}

QString DoppelAppName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

bool DoppelApp(const QStringList &argumente)
{
    if (g_instanz)
        return false;
    // Owned by the application, so the socket closes while Qt is still up.
    auto *instanz = new platform::SingleInstance(DoppelAppName(), QCoreApplication::instance());
    if (instanz->isPrimary()) {
        g_instanz = instanz;
        return false;
    }
    instanz->handOver(argumente);
    delete instanz;
    return true;
}

platform::SingleInstance *DoppelAppInstanz()
{
    return g_instanz;
}
