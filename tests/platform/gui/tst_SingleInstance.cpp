#include "SettingsStore.h"
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using platform::SettingsStore;
using platform::SingleInstance;

namespace {

// Child mode: "--second <program> <arguments...>" starts as a second instance and hands over.
// Exit 0: handed over and confirmed; 1: not confirmed; 2: wrongly became the first instance.
int runSecond(const QStringList &args)
{
    SingleInstance instance(args.value(2));
    if (instance.isPrimary())
        return 2;
    return instance.handOver(args.mid(3)) ? 0 : 1;
}

QString uniqueProgram(const char *tag)
{
    return QStringLiteral("Test%1-%2").arg(QLatin1String(tag)).arg(QCoreApplication::applicationPid());
}

// What a crashed first instance leaves: a socket file nobody listens on.
bool leaveStaleSocket(const QString &serverName)
{
    const QByteArray path = (QDir::tempPath() + QLatin1Char('/') + serverName).toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    qstrcpy(address.sun_path, path.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound && QFile::exists(QString::fromLocal8Bit(path));
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_config;

    // Starts a second instance and collects what the first one receives.
    void handOverFromChild(SingleInstance &first, const QStringList &arguments)
    {
        QSignalSpy received(&first, &SingleInstance::commandLineReceived);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    QStringList{QStringLiteral("--second"), first.programName()} + arguments);
        QVERIFY(received.wait(10000));
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toStringList(), arguments);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The second starts inherit it, so "Mutex" never reaches the user's real settings.
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        QCOMPARE(SettingsStore::rootFolder(), m_config.path() + QStringLiteral("/Velbrin/"));
    }

    void secondStartHandsOverItsCommandLine()
    {
        SingleInstance first(uniqueProgram("Hand"));
        QVERIFY(first.isPrimary());
        const QStringList arguments{QStringLiteral("/home/anna/Daten/adressen.db"), QStringLiteral("/id=1234"),
                                    QStringLiteral("/na=Müller Söhne")};
        handOverFromChild(first, arguments);
        QCOMPARE(SettingsStore::readString(QStringLiteral("Software\\Velbrin\\User"), QStringLiteral("Mutex")),
                 QStringLiteral("/home/anna/Daten/adressen.db /id=1234 /na=Müller Söhne"));

        // A second hand-over on the same running instance works as well.
        handOverFromChild(first, {QStringLiteral("/z")});
    }

    void oneFirstInstancePerProgram()
    {
        SingleInstance first(uniqueProgram("Eins"));
        SingleInstance again(uniqueProgram("Eins"));
        SingleInstance other(uniqueProgram("Anders"));
        QVERIFY(first.isPrimary());
        QVERIFY(!again.isPrimary());
        QVERIFY(other.isPrimary());
        QVERIFY(!first.handOver({QStringLiteral("x")})); // the first has nobody to hand to
        QVERIFY(SingleInstance::serverName(QStringLiteral("A")) != SingleInstance::serverName(QStringLiteral("B")));
    }

    void otherSettingsFolderIsAnotherInstance()
    {
        SingleInstance first(uniqueProgram("Ordner"));
        QVERIFY(first.isPrimary());
        QTemporaryDir andere;
        QProcess child;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), andere.path());
        child.setProcessEnvironment(umgebung);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--second"), first.programName(), QStringLiteral("/z")});
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitCode(), 2); // it became the first instance of its own settings
    }

    void endedFirstInstanceFreesTheName()
    {
        const QString program = uniqueProgram("Ende");
        {
            SingleInstance first(program);
            QVERIFY(first.isPrimary());
        }
        SingleInstance next(program);
        QVERIFY(next.isPrimary());
    }

    void staleSocketOfCrashedInstanceIsReplaced()
    {
        const QString program = uniqueProgram("Absturz");
        QVERIFY(leaveStaleSocket(SingleInstance::serverName(program)));
        SingleInstance first(program);
        QVERIFY(first.isPrimary());
        handOverFromChild(first, {QStringLiteral("/te=01.02.2025")});
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 2 && args[1] == QLatin1String("--second"))
        return runSecond(args);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SingleInstance.moc"
