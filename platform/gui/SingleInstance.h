#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QLocalServer;

namespace platform {

// One running instance per user, program and settings folder. The first start listens on a
// local socket named after the program, the user and the settings folder; a later start finds it, hands over its command line
// (handOver) and ends. A socket left behind by a crashed first instance is removed.
//
//     SingleInstance instance(QStringLiteral("MerulPro"));
//     if (!instance.isPrimary()) {
//         instance.handOver(app.arguments().mid(1));
//         return 0;
//     }
//     connect(&instance, &SingleInstance::commandLineReceived, ...);
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &programName, QObject *parent = nullptr);
    ~SingleInstance() override;

    bool isPrimary() const;
    QString programName() const;

    // Second start only: stores the arguments joined with blanks (trimmed, when not empty) as
    // the user value "Mutex" under "Software\Velbrin\User", then sends them to the first
    // instance. True when the first instance confirmed receipt. The first instance (or whoever
    // handles the command line) clears "Mutex" once it has acted on it.
    bool handOver(const QStringList &arguments, int timeoutMs = 5000);

    // The socket name for a program of the current user and settings folder.
    static QString serverName(const QString &programName);

Q_SIGNALS:
    // Emitted in the first instance for every command line a later start hands over.
    void commandLineReceived(const QStringList &arguments);

private:
    void claim();
    void acceptConnections();
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace platform
