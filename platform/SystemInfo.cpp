#include "SystemInfo.h"

#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

int kernelPart(int index)
{
    const QStringList parts = kernelRelease().split(QRegularExpression(QStringLiteral("[.-]")));
    return parts.size() > index ? parts.at(index).toInt() : 0;
}

QByteArray readProcFile(const char *path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll(); // proc files report size 0, readAll reads until the end
}

// "MemTotal:  16318412 kB" -> bytes; 0 when missing.
qint64 meminfoBytes(const QByteArray &meminfo, const QByteArray &key)
{
    for (const QByteArray &line : meminfo.split('\n')) {
        if (line.startsWith(key + ':')) {
            const QList<QByteArray> fields = line.mid(key.size() + 1).simplified().split(' ');
            return fields.value(0).toLongLong() * 1024;
        }
    }
    return 0;
}

} // namespace

QString osName() { return QSysInfo::prettyProductName(); }

namespace {
std::function<QSize()> &screenSizeProvider()
{
    static std::function<QSize()> provider;
    return provider;
}
} // namespace

QSize screenSize() { return screenSizeProvider() ? screenSizeProvider()() : QSize(0, 0); }
void setScreenSizeProvider(std::function<QSize()> provider) { screenSizeProvider() = std::move(provider); }
QString kernelRelease() { return QSysInfo::kernelVersion(); }
int kernelMajor() { return kernelPart(0); }
int kernelMinor() { return kernelPart(1); }
QString hostName() { return QSysInfo::machineHostName(); }

QString loginName()
{
    if (const passwd *entry = getpwuid(geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

int cpuMHz()
{
    for (const QByteArray &line : readProcFile("/proc/cpuinfo").split('\n')) {
        if (line.startsWith("cpu MHz")) {
            const int colon = line.indexOf(':');
            return qRound(line.mid(colon + 1).trimmed().toDouble());
        }
    }
    const QByteArray khz =
        readProcFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").trimmed();
    return int(khz.toLongLong() / 1000);
}

qint64 physicalMemoryBytes()
{
    return meminfoBytes(readProcFile("/proc/meminfo"), "MemTotal");
}

int memoryLoadPercent()
{
    const QByteArray meminfo = readProcFile("/proc/meminfo");
    const qint64 total = meminfoBytes(meminfo, "MemTotal");
    if (total <= 0)
        return 0;
    const qint64 available = meminfoBytes(meminfo, "MemAvailable");
    return int((total - available) * 100 / total);
}

} // namespace platform
