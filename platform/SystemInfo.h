#pragma once

#include <QSize>
#include <QString>
#include <functional>

namespace platform {

// Facts about the machine and the session, read without side effects.

// The operating system's readable name, e.g. "Debian GNU/Linux 12 (bookworm)".
QString osName();
// Kernel release, e.g. "6.1.0-18-amd64", and its first two numbers.
QString kernelRelease();
int kernelMajor();
int kernelMinor();

QString hostName();
// The login name of the user running the process (passwd entry, then $USER).
QString loginName();

// Clock of the first processor in MHz from /proc/cpuinfo (cpufreq as fallback); 0 if unknown.
int cpuMHz();
// Physical memory in bytes and the share in use in percent (from /proc/meminfo); 0 if unknown.
qint64 physicalMemoryBytes();
int memoryLoadPercent();

// Size of the primary screen in pixels; 0 x 0 without a window system (a window program
// installs the answer, installGuiServices).
QSize screenSize();
void setScreenSizeProvider(std::function<QSize()> provider);

} // namespace platform
