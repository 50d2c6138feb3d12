#pragma once

// The local FTP server a test starts for itself (pyftpdlib), on a free port of 127.0.0.1.

#include <QProcess>
#include <QString>
#include <QStringList>

class FtpTestserver
{
public:
    // `zusatz`: further options of ftpserver.py ("--zertifikat", throttling, ...).
    FtpTestserver(const QString &ordner, const QStringList &zusatz = {})
    {
        m_prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_prozess.start(QStringLiteral("/usr/bin/python3"),
                        QStringList{QStringLiteral(FTPSERVER_PY), QStringLiteral("--ordner"), ordner,
                                    QStringLiteral("--benutzer"), QStringLiteral("anna:geheim!"),
                                    QStringLiteral("--benutzer"), QStringLiteral("kollege:auch geheim")}
                            + zusatz);
        if (m_prozess.waitForStarted(10000) && m_prozess.waitForReadyRead(10000))
            port = m_prozess.readLine().trimmed().toInt();
    }
    ~FtpTestserver() { beenden(); }

    // Cuts every connection at once, as a dropped line would.
    void beenden()
    {
        if (m_prozess.state() != QProcess::NotRunning) {
            m_prozess.kill();
            m_prozess.waitForFinished(5000);
        }
    }

    int port = 0;

private:
    QProcess m_prozess;
};
