#pragma once

// A stand-in office program that the desktop associates with the given MIME types: a
// .desktop entry under XDG_DATA_HOME that starts `argvschreiber` (it writes its arguments to
// `aufruf`, one per line) with `schalter` before the file, and the types in mimeapps.list.

#include <QDir>
#include <QFile>
#include <QStringList>

inline bool BueroattrappeEinrichten(const QString &argvschreiber, const QString &aufruf, const QString &schalter,
                                    const QStringList &mimeTypen)
{
    const QString apps = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications/");
    QDir().mkpath(apps);
    QFile eintrag(apps + QStringLiteral("velbrin-test") + schalter.mid(2) + QStringLiteral(".desktop"));
    if (!eintrag.open(QIODevice::WriteOnly))
        return false;
    eintrag.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Test\nExec=%1 %2 %3 %U\n")
                      .arg(argvschreiber, aufruf, schalter)
                      .toUtf8());
    eintrag.close();
    QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME"));
    QFile zuordnung(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/mimeapps.list"));
    if (!zuordnung.open(QIODevice::WriteOnly))
        return false;
    QByteArray liste("[Default Applications]\n");
    for (const QString &typ : mimeTypen)
        liste += (typ + QStringLiteral("=velbrin-test") + schalter.mid(2) + QStringLiteral(".desktop\n")).toUtf8();
    return zuordnung.write(liste) == liste.size();
}
