#include "Session.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace engine {

Session &Session::instance()
{
    static Session session;
    return session;
}

void Session::setNetFileDir(const QString &folder) { m_netFileDir = folder; }
QString Session::netFileDir() const { return m_netFileDir; }

void Session::addPassword(const QString &password)
{
    m_active = true;
    if (!password.isEmpty() && !m_passwords.contains(password))
        m_passwords.append(password);
}

void Session::removePassword(const QString &password) { m_passwords.removeAll(password); }
void Session::removeAllPasswords() { m_passwords.clear(); }
QStringList Session::passwords() const { return m_passwords; }

void Session::setBusyTimeoutMs(int milliseconds) { m_busyTimeoutMs = qMax(0, milliseconds); }
int Session::busyTimeoutMs() const { return m_busyTimeoutMs; }

void Session::close()
{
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
