#include "SpecialFolders.h"

#include <QDir>
#include <QHash>
#include <QStandardPaths>

namespace platform {
namespace {

QString withSlash(const QString &path)
{
    if (path.isEmpty())
        return path;
    return path.endsWith(u'/') ? path : path + u'/';
}

QString location(QStandardPaths::StandardLocation where)
{
    return withSlash(QStandardPaths::writableLocation(where));
}

QString suiteDataFolder(const QString &sub)
{
    return location(QStandardPaths::GenericDataLocation) + QStringLiteral("Velbrin/") + sub + u'/';
}

} // namespace

QString specialFolder(const QString &rawCode)
{
    const QString code = rawCode.trimmed().toUpper();
    if (code == u"EIG")
        return location(QStandardPaths::DocumentsLocation);
    if (code == u"DE1")
        return location(QStandardPaths::DesktopLocation);
    if (code == u"APD" || code == u"AP2")
        return location(QStandardPaths::GenericDataLocation);
    if (code == u"TEM") {
        // The user's own: work tables in the machine's common temporary folder could be taken,
        // read or replaced by another user. Not the runtime folder: result lists can grow large.
        return location(QStandardPaths::GenericCacheLocation);
    }
    if (code == u"SM1" || code == u"SP1")
        return location(QStandardPaths::ApplicationsLocation);
    if (code == u"AU1")
        return location(QStandardPaths::GenericConfigLocation) + QStringLiteral("autostart/");
    if (code == u"FA1")
        return suiteDataFolder(QStringLiteral("Favoriten"));
    if (code == u"ST1")
        return suiteDataFolder(QStringLiteral("SendTo"));
    if (code == u"TAS")
        return location(QStandardPaths::GenericConfigLocation) + QStringLiteral("systemd/user/");
    if (code == u"USE")
        return withSlash(QDir::homePath());
    return QString();
}

QString specialFolderCode(int csidl)
{
    static const QHash<int, QString> codes = {
        {0x00, QStringLiteral("DE1")}, {0x02, QStringLiteral("SP1")},
        {0x05, QStringLiteral("EIG")}, {0x06, QStringLiteral("FA1")},
        {0x07, QStringLiteral("AU1")}, {0x09, QStringLiteral("ST1")},
        {0x0B, QStringLiteral("SM1")}, {0x10, QStringLiteral("DE1")},
        {0x16, QStringLiteral("SM2")}, {0x17, QStringLiteral("SP2")},
        {0x18, QStringLiteral("AU2")}, {0x19, QStringLiteral("DE2")},
        {0x1A, QStringLiteral("APD")}, {0x1C, QStringLiteral("APD")},
        {0x23, QStringLiteral("AP2")}, {0x26, QStringLiteral("PRO")},
        {0x28, QStringLiteral("USE")}, {0x2B, QStringLiteral("CO1")},
        {0x2E, QStringLiteral("OFF")},
    };
    return codes.value(csidl);
}

} // namespace platform
