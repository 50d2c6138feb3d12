// File-level table routines: stale lock files and a table's file family.
#include "M_Tabelle.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

// Files of the old engine's locking; SQLite's own journal is never touched here.
bool istSperrdatei(const QString &name)
{
    const QString gross = name.toUpper();
    return gross == QLatin1String("PARADOX.LCK") || gross == QLatin1String("PDOXUSRS.LCK");
}

void netzdateiEntfernen(const QString &ordner)
{
    if (ordner.isEmpty())
        return;
    const QDir dir(ordner);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        if (name.toUpper() == QLatin1String("PDOXUSRS.NET"))
            QFile::remove(dir.filePath(name));
}

// The file beside `datei` with the same base name and extension `endung`, found without
// regard to case; empty when there is none.
QString begleitdatei(const QFileInfo &datei, const QString &endung)
{
    const QDir dir = datei.absoluteDir();
    const QString gesucht = (datei.completeBaseName() + endung).toLower();
    for (const QString &name : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot
                                             | QDir::Hidden))
        if (name.toLower() == gesucht)
            return dir.filePath(name);
    return QString();
}

bool entfernen(const QString &pfad)
{
    if (pfad.isEmpty() || !QFileInfo::exists(pfad))
        return true;
    return QFile::remove(pfad);
}

} // namespace

void SperrdateienEntfernen(const QString &ordner, bool mitNetzdatei, const QString &netzOrdner)
{
    netzdateiEntfernen(ordner);
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        if (istSperrdatei(it.fileName()))
            QFile::remove(pfad);
    }
    if (mitNetzdatei)
        netzdateiEntfernen(netzOrdner);
}

bool TabellenDateienLoeschen(const QString &datei, bool tabelle, bool memo, bool index,
                             bool familie)
{
    const QFileInfo info(datei);
    QStringList dateien;
    if (tabelle) {
        dateien << info.absoluteFilePath();
        // A journal left beside a deleted table would be applied to a new one of that name.
        dateien << info.absoluteFilePath() + QStringLiteral("-journal");
    }
    if (memo)
        dateien << begleitdatei(info, QStringLiteral(".mb"));
    if (index)
        dateien << begleitdatei(info, QStringLiteral(".px"));
    if (familie)
        dateien << begleitdatei(info, QStringLiteral(".fam"))
                << begleitdatei(info, QStringLiteral(".tv"));
    for (const QString &pfad : dateien)
        if (!entfernen(pfad))
            return false;
    return true;
}
