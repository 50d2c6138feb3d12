#include "SingleInstance.h"
#include "FileLock.h"

#include "SettingsStore.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>

#include <unistd.h>

namespace platform {

namespace {

const QString kUserKey = QStringLiteral("Software\\Velbrin\\User");
const QString kMutexValue = QStringLiteral("Mutex");
constexpr char kReceipt = '1';

QString userName()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("LOGNAME");
    // The uid keeps two users with equal names (or none) apart.
    return name + QLatin1Char('-') + QString::number(::getuid());
}

bool connects(const QString &name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    const bool ok = probe.waitForConnected(1000);
    probe.abort();
    return ok;
}

} // namespace

struct SingleInstance::Data {
    QString programName;
    QString serverName;
    QLocalServer *server = nullptr;
    bool primary = false;
};

SingleInstance::SingleInstance(const QString &programName, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Data>())
{
    d->programName = programName;
    d->serverName = serverName(programName);
    claim();
}

SingleInstance::~SingleInstance()
{
    if (d->server)
        d->server->close(); // removes the socket file
}

bool SingleInstance::isPrimary() const
{
    return d->primary;
}

QString SingleInstance::programName() const
{
    return d->programName;
}

QString SingleInstance::serverName(const QString &programName)
{
    QString safe = programName;
    safe.replace(QLatin1Char('/'), QLatin1Char('_'));
    // A start with another settings folder works on other settings (and hands over through
    // another "Mutex"): it is an instance of its own.
    const QByteArray ordner = SettingsStore::rootFolder().toUtf8();
    const QByteArray kennung = QCryptographicHash::hash(ordner, QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("Velbrin-") + safe + QLatin1Char('-') + userName() + QLatin1Char('-')
        + QString::fromLatin1(kennung);
}

void SingleInstance::claim()
{
    // Two starts at the same moment must not both become the first: the check and the
    // listen happen under one lock.
    QLockFile lock(QDir::tempPath() + QLatin1Char('/') + d->serverName + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    if (!lockWithin(lock, 10000)) {
        // Cannot decide; acting as a second start would lose the user's program entirely.
        qWarning("SingleInstance: lock for %s not obtained", qPrintable(d->serverName));
    }
    if (connects(d->serverName)) {
        d->primary = false;
        return;
    }
    d->server = new QLocalServer(this);
    d->server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!d->server->listen(d->serverName)) {
        // Nobody answered, so the socket belongs to a crashed first instance.
        QLocalServer::removeServer(d->serverName);
        if (!d->server->listen(d->serverName))
            qWarning("SingleInstance: cannot listen on %s: %s", qPrintable(d->serverName),
                     qPrintable(d->server->errorString()));
    }
    d->primary = true;
    connect(d->server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = d->server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto stream = std::make_shared<QDataStream>(socket);
        stream->setVersion(QDataStream::Qt_6_0);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, stream]() {
            stream->startTransaction();
            QStringList arguments;
            *stream >> arguments;
            if (!stream->commitTransaction())
                return; // wait for the rest
            socket->write(&kReceipt, 1);
            socket->flush();
            Q_EMIT commandLineReceived(arguments);
        });
    }
}

bool SingleInstance::handOver(const QStringList &arguments, int timeoutMs)
{
    if (d->primary)
        return false;
    const QString joined = arguments.join(QLatin1Char(' ')).trimmed();
    if (!joined.isEmpty())
        SettingsStore::writeString(kUserKey, kMutexValue, joined);

    QLocalSocket socket;
    socket.connectToServer(d->serverName);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QDataStream stream(&socket);
    stream.setVersion(QDataStream::Qt_6_0);
    stream << arguments;
    socket.flush();
    if (socket.bytesToWrite() > 0 && !socket.waitForBytesWritten(timeoutMs))
        return false;
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    char receipt = 0;
    const bool confirmed = socket.read(&receipt, 1) == 1 && receipt == kReceipt;
    socket.disconnectFromServer();
    return confirmed;
}

} // namespace platform
