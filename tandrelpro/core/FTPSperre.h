#pragma once

#include "FtpVerbindung.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

// The lock that keeps two users from synchronising the same database on an FTP server.
//
// Taking it must be one step on the server: the holder's data (section [B] with FtpUser,
// FtpZeit and a random Kennung) is written into a fresh folder of a unique name, which is
// then renamed to "B.lck.d". A rename onto an existing, non-empty folder fails, so of two
// users only one can succeed. For older programs that only know the lock file, the same text
// is also kept as "B.lck"; a "B.lck" without the folder is respected as their lock.
// The holder refreshes FtpZeit every few minutes over its own connection; a lock not
// refreshed for 15 minutes counts as stale and may be broken (after asking). Breaking
// renames the stale folder away first, so two users cannot both break it.
class FTPSperre : public QObject
{
    Q_OBJECT
public:
    static constexpr int kGueltigMinuten = 15;
    static constexpr int kErneuernMinuten = 5;

    struct Inhaber {
        QString user;
        QDateTime zeit;  // invalid when unreadable
        QString kennung;
        bool veraltet() const;
    };
    enum class Ergebnis { Genommen, Belegt, Fehler };

    // `ordner` is the remote folder R, `basis` the database's base name B.
    FTPSperre(const FtpZugang &zugang, const QString &ordner, const QString &basis, QObject *parent = nullptr);
    ~FTPSperre() override;

    // Takes the lock; a stale lock is broken only when `brechen` agrees.
    Ergebnis nehmen(const std::function<bool(const Inhaber &)> &brechen);
    // After Belegt: who holds it.
    Inhaber inhaber() const { return m_inhaber; }
    bool gehalten() const { return m_gehalten; }
    // Reads the server: true while the lock on it is this one.
    bool istUnsere();
    // A new FtpZeit; false when the lock is no longer ours.
    bool erneuern();
    // Removes the lock from the server when it is ours.
    bool freigeben();
    QString fehler() const { return m_fehler; }

    QString ordnerName() const { return m_basis + QStringLiteral(".lck.d"); }
    QString dateiName() const { return m_basis + QStringLiteral(".lck"); }

    // The lock text: [B] FtpUser=..., FtpZeit=dd.MM.yyyy hh:mm:ss, Kennung=...
    static QByteArray text(const QString &basis, const Inhaber &inhaber);
    static Inhaber lesen(const QString &basis, const QByteArray &text);

signals:
    void protokoll(const QString &zeile);

private:
    bool verbunden();
    std::optional<Inhaber> serverInhaber(const QString &datei);
    bool wegraeumen(const QString &ordner);

    FtpVerbindung m_ftp;
    QString m_ordner;
    QString m_basis;
    Inhaber m_eigen;
    Inhaber m_inhaber;
    bool m_gehalten = false;
    bool m_beschaeftigt = false;
    QString m_fehler;
    QTimer m_erneuern;
};
