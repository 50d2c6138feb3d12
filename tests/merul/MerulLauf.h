#pragma once
// Runs the built command line as a user or script would.

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

struct Lauf {
    int status = -1;
    QString aus;
    QString fehler;
};

// `vorbereiten` may set the environment or a child-process modifier before the start.
inline Lauf merul(const QStringList &argumente, const std::function<void(QProcess &)> &vorbereiten = {})
{
    QProcess p;
    if (vorbereiten)
        vorbereiten(p);
    p.start(QCoreApplication::applicationDirPath() + "/../../bin/merul", argumente);
    Lauf l;
    if (!p.waitForFinished(60000))
        return l;
    l.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    l.aus = QString::fromUtf8(p.readAllStandardOutput());
    l.fehler = QString::fromUtf8(p.readAllStandardError());
    return l;
}
