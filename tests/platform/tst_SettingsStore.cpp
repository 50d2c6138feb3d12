#include "IniFile.h"
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using platform::IniFile;
using platform::SettingsStore;

namespace {

const QString kStressKey = QStringLiteral("Software\\Velbrin\\Stress\\Werte");

// Child mode: "--writer <root> <id> <count>" writes count values of its own to kStressKey.
// "--set <root> <key> <name> <value>" writes one value.
int runChild(const QStringList &args)
{
    SettingsStore::setRootFolder(args.value(2));
    if (args.value(1) == QLatin1String("--set"))
        return SettingsStore::writeString(args.value(3), args.value(4), args.value(5)) ? 0 : 1;
    const QString id = args.value(3);
    const int count = args.value(4).toInt();
    for (int i = 0; i < count; ++i) {
        if (!SettingsStore::writeString(kStressKey, QStringLiteral("w%1_%2").arg(id).arg(i),
                                        QStringLiteral("Wert %1/%2").arg(id).arg(i)))
            return 1;
    }
    return 0;
}

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_root;

    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static std::unique_ptr<QProcess> startChild(const QStringList &args)
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(QCoreApplication::applicationFilePath(), args);
        return process;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_root = m_dir.path() + QStringLiteral("/Velbrin/");
    }
    void init() { SettingsStore::setRootFolder(m_root); }

    void rootFollowsXdgConfigHome()
    {
        const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (xdg.isEmpty())
            QSKIP("runs under ctest, which sets XDG_CONFIG_HOME");
        SettingsStore::setRootFolder(QString());
        QCOMPARE(SettingsStore::rootFolder(), QDir::cleanPath(xdg) + QStringLiteral("/Velbrin/"));
        SettingsStore::setRootFolder(m_root);
        QCOMPARE(SettingsStore::rootFolder(), m_root);
    }

    void keyPathsSelectFileAndSection_data()
    {
        QTest::addColumn<QString>("keyPath");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("section");

        QTest::newRow("top key") << "Software\\Velbrin\\Lage" << "Lage.ini" << "";
        QTest::newRow("sub-key") << "Software\\Velbrin\\Lage\\Pos" << "Lage.ini" << "Pos";
        QTest::newRow("deeper") << "Software/Velbrin/Lage/Suchen1/Feld" << "Lage.ini" << "Suchen1\\Feld";
        QTest::newRow("trailing separator") << "Software\\Velbrin\\Lage\\Pos\\" << "Lage.ini" << "Pos";
        QTest::newRow("outside the branch") << "Software\\Skype\\Phone" << "_fremd/Software.ini"
                                            << "Skype\\Phone";
    }

    void keyPathsSelectFileAndSection()
    {
        QFETCH(QString, keyPath);
        QFETCH(QString, file);
        QFETCH(QString, section);

        QVERIFY(SettingsStore::writeString(keyPath, QStringLiteral("Wert"), QStringLiteral("1")));
        IniFile ini(m_root + file);
        QCOMPARE(ini.readString(section, QStringLiteral("Wert")), QStringLiteral("1"));
        QVERIFY(SettingsStore::deleteValue(keyPath, QStringLiteral("Wert")));
    }

    void namesWithoutCase()
    {
        QVERIFY(SettingsStore::writeString(QStringLiteral("Software\\Velbrin\\MerulPro\\Datei"),
                                           QStringLiteral("Name"), QStringLiteral("Adressen")));
        QCOMPARE(SettingsStore::readString(QStringLiteral("software/VELBRIN/merulpro/DATEI"),
                                           QStringLiteral("NAME")),
                 QStringLiteral("Adressen"));
        QVERIFY(SettingsStore::writeString(QStringLiteral("Software\\Velbrin\\MERULPRO\\datei"),
                                           QStringLiteral("name"), QStringLiteral("Zweite")));
        // One file, first spelling kept, one value.
        QCOMPARE(QDir(m_root).entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name)
                     .filter(QStringLiteral("merulpro"), Qt::CaseInsensitive),
                 QStringList{QStringLiteral("MerulPro.ini")});
        QCOMPARE(SettingsStore::valueNames(QStringLiteral("Software\\Velbrin\\MerulPro\\Datei")),
                 QStringList{QStringLiteral("Name")});
        QCOMPARE(SettingsStore::readString(QStringLiteral("Software\\Velbrin\\MerulPro\\Datei"),
                                           QStringLiteral("Name")),
                 QStringLiteral("Zweite"));
    }

    void valuesRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");

        QTest::newRow("plain") << "Pfad" << "/home/anna/Adressen/";
        QTest::newRow("default value") << "" << "/opt/velbrin/";
        QTest::newRow("literal @ name") << "@" << "kein Vorgabewert";
        QTest::newRow("outer blanks") << "Absender" << "  Anna  ";
        QTest::newRow("empty value") << "Leer" << "";
        QTest::newRow("quotes and equals") << "Befehl" << "\"a=b\" c==d";
        QTest::newRow("percent") << "Satz" << "100%25 %";
        QTest::newRow("line breaks") << "Block" << "Zeile 1\r\nZeile 2\n[Pos]\nT=0";
        QTest::newRow("umlauts") << "Straße" << "Grüße aus Köln €";
        QTest::newRow("equals in name") << "a=b" << "1";
        QTest::newRow("name like header") << "[Pos]" << "2";
        QTest::newRow("name like comment") << ";x" << "3";
        QTest::newRow("name with outer blanks") << " Name " << "4";
        QTest::newRow("name made from a path") << "homeannaDaten=altadressen_DocPfad" << "/x/";
    }

    void valuesRoundTrip()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);

        const QString key = QStringLiteral("Software\\Velbrin\\Rund\\Werte");
        QVERIFY(SettingsStore::writeString(key, QStringLiteral("Nachbar"), QStringLiteral("bleibt")));
        QVERIFY(SettingsStore::writeString(key, name, value));
        QVERIFY(SettingsStore::valueExists(key, name));
        QCOMPARE(SettingsStore::readString(key, name, QStringLiteral("<none>")), value);
        // Nothing leaked into other values or sections.
        QCOMPARE(SettingsStore::readString(key, QStringLiteral("Nachbar")), QStringLiteral("bleibt"));
        QCOMPARE(SettingsStore::valueNames(key), (QStringList{QStringLiteral("Nachbar"), name}));
        QCOMPARE(SettingsStore::subKeys(QStringLiteral("Software\\Velbrin\\Rund")),
                 QStringList{QStringLiteral("Werte")});
        QVERIFY(SettingsStore::deleteKey(QStringLiteral("Software\\Velbrin\\Rund")));
    }

    void integers()
    {
        const QString key = QStringLiteral("Software\\Velbrin\\Zahlen");
        QVERIFY(SettingsStore::writeInt(key, QStringLiteral("Links"), -12));
        QCOMPARE(SettingsStore::readInt(key, QStringLiteral("Links"), 5), -12);
        QCOMPARE(SettingsStore::readString(key, QStringLiteral("Links")), QStringLiteral("-12"));
        QVERIFY(SettingsStore::writeString(key, QStringLiteral("Text"), QStringLiteral("zehn")));
        QCOMPARE(SettingsStore::readInt(key, QStringLiteral("Text"), 5), 5);
        QCOMPARE(SettingsStore::readInt(key, QStringLiteral("Fehlt"), 7), 7);
    }

    void subKeysAndDeletion()
    {
        const QString base = QStringLiteral("Software\\Velbrin\\Baum");
        QVERIFY(SettingsStore::writeString(base, QString(), QStringLiteral("/opt/baum/")));
        QVERIFY(SettingsStore::writeString(base + QStringLiteral("\\A\\X"), QStringLiteral("v"), QStringLiteral("1")));
        QVERIFY(SettingsStore::writeString(base + QStringLiteral("\\a\\Y\\Z"), QStringLiteral("v"), QStringLiteral("2")));
        QVERIFY(SettingsStore::writeString(base + QStringLiteral("\\B"), QStringLiteral("v"), QStringLiteral("3")));
        QVERIFY(SettingsStore::writeString(base + QStringLiteral("\\AB"), QStringLiteral("v"), QStringLiteral("4")));

        QCOMPARE(SettingsStore::subKeys(base), (QStringList{"A", "B", "AB"}));
        QCOMPARE(SettingsStore::subKeys(base + QStringLiteral("\\a")), (QStringList{"X", "Y"}));
        QVERIFY(SettingsStore::subKeys(QStringLiteral("Software\\Velbrin")).contains(QStringLiteral("Baum")));
        QVERIFY(SettingsStore::keyExists(base + QStringLiteral("\\A\\Y"))); // only through its child
        QVERIFY(!SettingsStore::keyExists(base + QStringLiteral("\\C")));
        QCOMPARE(SettingsStore::readString(base, QString()), QStringLiteral("/opt/baum/"));

        QVERIFY(SettingsStore::deleteKey(base + QStringLiteral("\\A")));
        QVERIFY(!SettingsStore::keyExists(base + QStringLiteral("\\A")));
        QVERIFY(!SettingsStore::keyExists(base + QStringLiteral("\\A\\Y\\Z")));
        QVERIFY(SettingsStore::keyExists(base + QStringLiteral("\\AB")));
        QCOMPARE(SettingsStore::subKeys(base), (QStringList{"B", "AB"}));
        QVERIFY(!SettingsStore::deleteKey(base + QStringLiteral("\\A")));

        QVERIFY(SettingsStore::deleteValue(base, QString()));
        QVERIFY(!SettingsStore::deleteValue(base, QString()));
        QCOMPARE(SettingsStore::readString(base, QString(), QStringLiteral("weg")), QStringLiteral("weg"));
        QCOMPARE(SettingsStore::readString(base + QStringLiteral("\\B"), QStringLiteral("v")), QStringLiteral("3"));

        QVERIFY(SettingsStore::deleteKey(base));
        QVERIFY(!SettingsStore::keyExists(base));
        QVERIFY(!QFile::exists(m_root + QStringLiteral("Baum.ini")));
        QVERIFY(!SettingsStore::deleteKey(QStringLiteral("Software\\Velbrin")));
    }

    void foreignKeysStayApart()
    {
        QVERIFY(SettingsStore::writeString(QStringLiteral("Software\\Skype\\Phone"),
                                           QStringLiteral("SkypePath"), QStringLiteral("/usr/bin/skype")));
        QVERIFY(QFile::exists(m_root + QStringLiteral("_fremd/Software.ini")));
        QVERIFY(!SettingsStore::subKeys(QStringLiteral("Software\\Velbrin")).contains(QStringLiteral("Skype")));
        QVERIFY(!SettingsStore::valueExists(QStringLiteral("Software\\Velbrin\\Skype\\Phone"),
                                            QStringLiteral("SkypePath")));
        QCOMPARE(SettingsStore::subKeys(QStringLiteral("Software")), QStringList{QStringLiteral("Skype")});
    }

    void readerSeesOtherProcessWrite()
    {
        const QString key = QStringLiteral("Software\\Velbrin\\User");
        QVERIFY(SettingsStore::writeString(key, QStringLiteral("Mutex"), QStringLiteral("AAAA")));
        QCOMPARE(SettingsStore::readString(key, QStringLiteral("Mutex")), QStringLiteral("AAAA"));
        // Same length and written right away: a size/time check alone would miss it.
        auto child = startChild({QStringLiteral("--set"), m_root, key, QStringLiteral("mutex"),
                                 QStringLiteral("BBBB")});
        QVERIFY(child->waitForFinished(30000));
        QCOMPARE(child->exitCode(), 0);
        QCOMPARE(SettingsStore::readString(key, QStringLiteral("Mutex")), QStringLiteral("BBBB"));
    }

    void parallelWritersLoseNothing()
    {
        const int writers = 4;
        const int perWriter = 150;
        std::vector<std::unique_ptr<QProcess>> children;
        for (int w = 0; w < writers; ++w)
            children.push_back(startChild({QStringLiteral("--writer"), m_root, QString::number(w),
                                           QString::number(perWriter)}));
        // This process writes to the same file at the same time.
        for (int i = 0; i < perWriter; ++i)
            QVERIFY(SettingsStore::writeString(kStressKey, QStringLiteral("main_%1").arg(i),
                                               QString::number(i)));
        for (auto &child : children) {
            QVERIFY(child->waitForFinished(120000));
            QCOMPARE(child->exitStatus(), QProcess::NormalExit);
            QCOMPARE(child->exitCode(), 0);
        }

        QCOMPARE(SettingsStore::valueNames(kStressKey).size(), writers * perWriter + perWriter);
        for (int w = 0; w < writers; ++w) {
            for (int i = 0; i < perWriter; ++i) {
                QCOMPARE(SettingsStore::readString(kStressKey, QStringLiteral("w%1_%2").arg(w).arg(i)),
                         QStringLiteral("Wert %1/%2").arg(w).arg(i));
            }
        }
        QCOMPARE(SettingsStore::readString(kStressKey, QStringLiteral("main_%1").arg(perWriter - 1)),
                 QString::number(perWriter - 1));
        // No lock or temporary file is left behind.
        QStringList strays;
        for (const QString &name : QDir(m_root).entryList(QDir::Files)) {
            if (!name.endsWith(QLatin1String(".ini")))
                strays.append(name);
        }
        QCOMPARE(strays, QStringList());
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1 && (args[1] == QLatin1String("--writer") || args[1] == QLatin1String("--set")))
        return runChild(args);
    TestSettingsStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SettingsStore.moc"
