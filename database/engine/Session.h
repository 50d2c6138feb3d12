#pragma once

#include <QMutex>
#include <atomic>
#include <QString>
#include <QStringList>

namespace engine {

// The engine session of a program (one per process). Holds the table passwords the program
// knows; a table whose metadata carries a password hash opens only while the session holds a
// matching password. A table password is an access gate, not an encryption of the file.
class Session
{
public:
    static Session &instance();

    // Folder the dialect keeps its shared lock file in. Kept for the settings dialogs; SQLite
    // locks the table files themselves, so nothing is stored there.
    void setNetFileDir(const QString &folder);
    QString netFileDir() const;

    void addPassword(const QString &password);
    void removePassword(const QString &password);
    void removeAllPasswords();
    // Passwords in the order they were added (kept in memory only).
    QStringList passwords() const;

    // How long a connection waits for a lock held by another program before it fails.
    void setBusyTimeoutMs(int milliseconds);
    int busyTimeoutMs() const;

    bool isActive() const { return m_active; }
    void open() { m_active = true; }
    // Forgets the passwords and ends the session; data sets opened afterwards reopen it.
    void close();

private:
    Session() = default;
    // Lists are built on worker threads that open tables while the window may add a password.
    mutable QMutex m_mutex;
    QString m_netFileDir;
    QStringList m_passwords;
    int m_busyTimeoutMs = 5000;
    std::atomic<bool> m_active{true};
};

// Salted password hashes as kept in a table's metadata.
namespace password {
QString newSalt();
QString hash(const QString &password, const QString &salt);
} // namespace password

} // namespace engine
