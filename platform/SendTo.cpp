#include "SendTo.h"

#include "DesktopLink.h"
#include "Process.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace platform {

QList<SendToEntry> sendToEntries(const QString &folder)
{
    QList<SendToEntry> eintraege;
    const QFileInfoList dateien = QDir(folder).entryInfoList({QStringLiteral("*.desktop")}, QDir::Files);
    for (const QFileInfo &info : dateien) {
        const std::optional<DesktopLink> link = readDesktopLink(info.absoluteFilePath());
        if (!link || link->target.isEmpty())
            continue;
        eintraege.append({info.absoluteFilePath(), link->name.isEmpty() ? info.completeBaseName() : link->name});
    }
    std::sort(eintraege.begin(), eintraege.end(), [](const SendToEntry &a, const SendToEntry &b) {
        return a.name.localeAwareCompare(b.name) < 0;
    });
    return eintraege;
}

QList<QStringList> sendToCommands(const QString &desktopFile, const QStringList &files)
{
    const std::optional<DesktopLink> link = readDesktopLink(desktopFile);
    if (!link || link->target.isEmpty())
        return {};
    QStringList absolut;
    QStringList urls;
    for (const QString &datei : files) {
        absolut << QFileInfo(datei).absoluteFilePath();
        urls << QUrl::fromLocalFile(absolut.last()).toString(QUrl::FullyEncoded);
    }
    const bool einzeln = std::any_of(link->arguments.begin(), link->arguments.end(), [](const QString &a) {
        return a == QLatin1String("%f") || a == QLatin1String("%u");
    });
    auto befehl = [&](qsizetype nur) {
        QStringList teile{link->target};
        bool eingesetzt = false;
        for (const QString &a : link->arguments) {
            if (a == QLatin1String("%F") || a == QLatin1String("%U")) {
                teile << (a == QLatin1String("%F") ? absolut : urls);
                eingesetzt = true;
            } else if (a == QLatin1String("%f") || a == QLatin1String("%u")) {
                teile << (a == QLatin1String("%f") ? absolut : urls).at(nur);
                eingesetzt = true;
            } else if (a.size() == 2 && a.startsWith(u'%')) {
                continue; // %i, %c, %k and the deprecated codes name no file
            } else {
                teile << a;
            }
        }
        if (!eingesetzt)
            teile << absolut;
        return teile;
    };
    QList<QStringList> befehle;
    if (einzeln) {
        for (qsizetype i = 0; i < absolut.size(); ++i)
            befehle << befehl(i);
    } else {
        befehle << befehl(0);
    }
    return befehle;
}

bool sendTo(const QString &desktopFile, const QStringList &files)
{
    const QList<QStringList> befehle = sendToCommands(desktopFile, files);
    bool gestartet = !befehle.isEmpty();
    for (QStringList teile : befehle) {
        const QString programm = teile.takeFirst();
        gestartet = startProgram(programm, teile).started && gestartet;
    }
    return gestartet;
}

} // namespace platform
