#pragma once
// Runs the built command line as a user or script would.

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

struct Lauf {
    int status = -1;
    QString aus;
    QString fehler;
};

inline QString merulProgramm() { return QCoreApplication::applicationDirPath() + "/../../bin/merul"; }

// `vorbereiten` may set the environment or a child-process modifier before the start;
// `eingabe` is written to the standard input.
inline Lauf merul(const QStringList &argumente, const std::function<void(QProcess &)> &vorbereiten = {},
                  const QByteArray &eingabe = {})
{
    QProcess p;
    if (vorbereiten)
        vorbereiten(p);
    p.start(merulProgramm(), argumente);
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


// A program killed (SIGKILL, as a crash or a power cut) at a random moment of its work: from
// `fruehestensMs` to `spaetestensMs` after it started, or after its first line of output when
// it announces that it is ready. Returns the lines it printed before.
inline QStringList getoetet(const QString &programm, const QStringList &argumente, int fruehestensMs, int spaetestensMs,
                            bool nachErsterZeile = false)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForStarted() || (nachErsterZeile && !p.waitForReadyRead(30000)))
        return {QStringLiteral("FEHLER: ") + programm + QStringLiteral(" lief nicht an")};
    QTest::qWait(fruehestensMs + int(QRandomGenerator::global()->bounded(qMax(1, spaetestensMs - fruehestensMs))));
    p.kill();
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
