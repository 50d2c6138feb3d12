#include "Session.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace engine {

Session &Session::instance()
{
    static Session session;
    return session;
}

void Session::setNetFileDir(const QString &folder)
{
    const QMutexLocker lock(&m_mutex);
    m_netFileDir = folder;
}

QString Session::netFileDir() const
{
    const QMutexLocker lock(&m_mutex);
    return m_netFileDir;
}

void Session::addPassword(const QString &password)
{
    const QMutexLocker lock(&m_mutex);
    m_active = true;
    if (!password.isEmpty() && !m_passwords.contains(password))
        m_passwords.append(password);
}

void Session::removePassword(const QString &password)
{
    const QMutexLocker lock(&m_mutex);
    m_passwords.removeAll(password);
}

void Session::removeAllPasswords()
{
    const QMutexLocker lock(&m_mutex);
    m_passwords.clear();
}

QStringList Session::passwords() const
{
    const QMutexLocker lock(&m_mutex);
    return m_passwords;
}

void Session::setBusyTimeoutMs(int milliseconds)
{
    const QMutexLocker lock(&m_mutex);
    m_busyTimeoutMs = qMax(0, milliseconds);
}

int Session::busyTimeoutMs() const
{
    const QMutexLocker lock(&m_mutex);
    return m_busyTimeoutMs;
}

void Session::close()
{
    const QMutexLocker lock(&m_mutex);
    m_passwords.clear();
    m_active = false;
}

namespace password {

QString newSalt()
{
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    return QString::fromLatin1(salt.toHex());
}

QString hash(const QString &password, const QString &salt)
{
    // Iterated so that guessing short passwords from a copied file takes a while.
    const QByteArray saltBytes = salt.toLatin1();
    QByteArray digest = QCryptographicHash::hash(saltBytes + password.toUtf8(), QCryptographicHash::Sha256);
    for (int round = 0; round < 20000; ++round)
        digest = QCryptographicHash::hash(digest + saltBytes, QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex());
}

} // namespace password

} // namespace engine
