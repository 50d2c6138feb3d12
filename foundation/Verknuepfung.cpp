#include "M_Operation.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "DesktopLink.h"
#include "Process.h"
#include "UserInteraction.h"

namespace {

// systemd unit names allow letters, digits and ":_.-" only.
QString unitName(const QString &name)
{
    QString out;
    for (const QChar c : name)
        out += (c.isLetterOrNumber() && c.unicode() < 128) || QStringLiteral(":_.-").contains(c)
                   ? c
                   : u'_';
    return out;
}

QString systemdArgument(QString argument)
{
    argument.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    argument.replace(u'%', QStringLiteral("%%")).replace(u'$', QStringLiteral("$$"));
    return u'"' + argument + u'"';
}

bool schreiben(const QString &datei, const QString &text)
{
    QSaveFile out(datei);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(text.toUtf8());
    return out.commit();
}

void systemctl(const QStringList &argumente)
{
    platform::runAndWait(QStringLiteral("systemctl"), QStringList{QStringLiteral("--user")} + argumente);
}

// A daily systemd user timer with its service, standing for a scheduled task.
bool taskSchreiben(const QString &timerDatei, const QString &beschreibung, const QString &exe,
                   const QString &argumente)
{
    QStringList befehl{systemdArgument(exe)};
    for (const QString &argument : platform::splitCommandLine(argumente))
        befehl += systemdArgument(argument);
    const QString service = timerDatei.chopped(6) + QStringLiteral(".service");
    const bool ok =
        schreiben(service, QStringLiteral("[Unit]\nDescription=") + beschreibung
                               + QStringLiteral("\n\n[Service]\nType=oneshot\nExecStart=")
                               + befehl.join(u' ') + u'\n')
        && schreiben(timerDatei, QStringLiteral("[Unit]\nDescription=") + beschreibung
                                     + QStringLiteral("\n\n[Timer]\nOnCalendar=daily\n"
                                                      "Persistent=true\n\n[Install]\n"
                                                      "WantedBy=timers.target\n"));
    if (ok) {
        systemctl({QStringLiteral("daemon-reload")});
        systemctl({QStringLiteral("enable"), QStringLiteral("--now"),
                   QFileInfo(timerDatei).fileName()});
    }
    return ok;
}

void taskEntfernen(const QString &timerDatei)
{
    systemctl({QStringLiteral("disable"), QStringLiteral("--now"), QFileInfo(timerDatei).fileName()});
    QFile::remove(timerDatei.chopped(6) + QStringLiteral(".service"));
    QFile::remove(timerDatei);
}

} // namespace

bool VerknuepfungSpeichern(const QString &ziel, const QString &argumente,
                           const QString &arbeitsordner, const QString &beschreibung,
                           const QString &linkDatei)
{
    platform::DesktopLink link;
    link.target = ziel;
    link.arguments = platform::splitCommandLine(argumente);
    link.workingFolder = arbeitsordner;
    link.description = beschreibung;
    if (platform::writeDesktopLink(platform::desktopLinkFile(linkDatei), link))
        return true;
    platform::meldung(QStringLiteral("Verknüpfung:\r") + linkDatei
                          + QStringLiteral("\rkonnte nicht erstellt/geändert werden !"),
                      platform::MessageKind::Error);
    return false;
}

bool VerknuepfungErstellen(const QString &exe, const QString &argumente, const QString &suffix,
                           const QString &linkName, int modus, int art, const QString &ordnerCode)
{
    const bool istTask = ordnerCode.trimmed().toUpper() == u"TAS";
    const QString programm = exe.isEmpty() ? QCoreApplication::applicationFilePath() : exe;
    const QString name = linkName.isEmpty() ? QFileInfo(programm).completeBaseName() : linkName;
    const QString ordner = SpezialOrdner(ordnerCode, art);
    if (ordner.isEmpty())
        return false;
    // A switch in the suffix (" /FTP") must not turn the link's name into a sub-folder.
    const QString dateiname = (name + suffix).trimmed().replace(u'/', u'-');
    const QString linkDatei = istTask ? ordner + unitName(dateiname) + QStringLiteral(".timer")
                                      : ordner + dateiname + QStringLiteral(".desktop");
    const bool vorhanden = QFileInfo::exists(linkDatei);
    if (modus == 0)
        return vorhanden;
    if (modus == 3) {
        if (vorhanden)
            istTask ? taskEntfernen(linkDatei) : void(QFile::remove(linkDatei));
        return QFileInfo::exists(linkDatei);
    }
    if (modus == 2
        && platform::frage(QStringLiteral("Möchten Sie für das Programm \"") + name
                               + QStringLiteral("\"\reine Verknüpfung im Ordner: \"")
                               + OrdnerAnzeigename() + QStringLiteral("\" erstellen?"),
                           platform::MessageKind::Confirmation,
                           platform::Button::Yes | platform::Button::No)
               != platform::Button::Yes)
        return vorhanden;
    if (modus != 1 && modus != 2)
        return vorhanden;

    if (!istTask) {
        if (!VerknuepfungSpeichern(programm, argumente, QFileInfo(programm).absolutePath(),
                                   name + suffix, linkDatei))
            platform::meldung(QStringLiteral("Es konnte keine Verknüpfung mit ") + name
                                  + QStringLiteral(" erstellt werden"),
                              platform::MessageKind::Error);
        return QFileInfo::exists(linkDatei);
    }
    taskSchreiben(linkDatei, name + suffix, programm, argumente);
    FensterNachVorne();
    if (platform::frage(QStringLiteral("Möchten Sie jetzt die Parameter des Vorgangs: \"") + name
                            + suffix
                            + QStringLiteral("\" im Taskplaner noch einstellen? (Taskordner öffnen)?"),
                        platform::MessageKind::Confirmation,
                        platform::Button::Yes | platform::Button::No)
        == platform::Button::Yes)
        DateiOeffnen(ordner);
    return QFileInfo::exists(linkDatei);
}
