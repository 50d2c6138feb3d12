#include "IconCache.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace {

QIcon themaIcon(const QString &name, const QString &ersatz = QString())
{
    QIcon icon = QIcon::fromTheme(name);
    if (icon.isNull() && !ersatz.isEmpty())
        icon = QIcon::fromTheme(ersatz);
    return icon;
}

QString endung(const QString &datei)
{
    const QString suffix = QFileInfo(datei).suffix();
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix.toUpper();
}

} // namespace

IconCache::IconCache(const QSet<QString> &nieCachen)
    : m_nieCachen(nieCachen)
{
    IconReset();
}

QSet<QString> IconCache::adressverwaltungAusnahmen()
{
    return {QStringLiteral(".EXE"), QStringLiteral(".MSC"), QStringLiteral(".ICO"),
            QStringLiteral(".BMP"), QStringLiteral(".CDR")};
}

void IconCache::IconReset()
{
    m_icons.clear();
    m_cache.clear();
    m_icons.append(themaIcon(QStringLiteral("folder")));
    m_icons.append(themaIcon(QStringLiteral("folder-open"), QStringLiteral("folder")));
    m_icons.append(themaIcon(QStringLiteral("unknown"), QStringLiteral("text-x-generic")));
}

void IconCache::IconCheck()
{
    if (m_icons.size() > MaxIcons)
        IconReset();
}

int IconCache::GetIconIndex(const QString &datei)
{
    return iconFuerDatei(datei, false);
}

int IconCache::GetBeideIconIndex(const QString &pfad)
{
    if (QFileInfo(pfad).isDir())
        return OrdnerIcon;
    return GetIconIndex(pfad);
}

int IconCache::GetIconDummy(const QString &dateiname)
{
    return iconFuerDatei(dateiname, true);
}

QIcon IconCache::icon(int index) const
{
    return m_icons.value(index);
}

int IconCache::iconFuerDatei(const QString &datei, bool nurNachName)
{
    const QString ext = endung(datei);
    if (ext.isEmpty())
        return UnbekanntIcon;
    const bool cachen = !m_nieCachen.contains(ext);
    if (cachen) {
        const auto treffer = m_cache.constFind(ext);
        if (treffer != m_cache.constEnd())
            return *treffer;
    }

    static const QMimeDatabase mimeDb;
    const QMimeType typ = nurNachName || !QFileInfo::exists(datei)
        ? mimeDb.mimeTypeForFile(datei, QMimeDatabase::MatchExtension)
        : mimeDb.mimeTypeForFile(datei);
    // A type the desktop does not know has no program to open it either.
    if (!typ.isValid() || typ.isDefault())
        return UnbekanntIcon;
    const QIcon icon = themaIcon(typ.iconName(), typ.genericIconName());
    if (icon.isNull())
        return UnbekanntIcon;

    const int index = hinzufuegen(icon);
    if (cachen)
        m_cache.insert(ext, index);
    return index;
}

int IconCache::hinzufuegen(const QIcon &icon)
{
    m_icons.append(icon);
    return int(m_icons.size()) - 1;
}
