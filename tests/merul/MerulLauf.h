#pragma once
// Runs the built command line as a user or script would.

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

struct Lauf {
    int status = -1;
    QString aus;
    QString fehler;
};

inline Lauf merul(const QStringList &argumente, const QByteArray &eingabe = {})
{
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + "/../../bin/merul", argumente);
    p.write(eingabe);
    p.closeWriteChannel();
    Lauf l;
    if (!p.waitForFinished(60000))
        return l;
    l.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    l.aus = QString::fromUtf8(p.readAllStandardOutput());
    l.fehler = QString::fromUtf8(p.readAllStandardError());
    return l;
}
