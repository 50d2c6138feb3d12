#include "IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using platform::IniFile;

class TestIniFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_counter = 0;

    QString freshPath() { return m_dir.filePath(QStringLiteral("t%1.ini").arg(++m_counter)); }
    QString fileWith(const QByteArray &bytes)
    {
        const QString path = freshPath();
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write fixture");
        return path;
    }
    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void readsValuesAsWritten_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("value");

        const QByteArray file = "top=vorne\n"
                                "; kommentar=kein Wert\n"
                                "[Datei]\n"
                                "Name=adressen\n"
                                "Blanks=  a  b  \n"
                                "Gleich=x=y==z\n"
                                "Quotes=\"in Anführung\"\n"
                                "  Umgeben  = wert\n"
                                "Leer=\n"
                                "Doppelt=erster\n"
                                "Doppelt=zweiter\n"
                                "# auch=Kommentar\n"
                                "ohne Gleichheitszeichen\n"
                                "  [ Pos ]  \n"
                                "TFormMR-T=10\n";
        QTest::newRow("plain") << file << "Datei" << "Name" << true << "adressen";
        QTest::newRow("section without case") << file << "DATEI" << "Name" << true << "adressen";
        QTest::newRow("key without case") << file << "Datei" << "nAmE" << true << "adressen";
        QTest::newRow("blanks kept") << file << "Datei" << "Blanks" << true << "  a  b  ";
        QTest::newRow("equals in value") << file << "Datei" << "Gleich" << true << "x=y==z";
        QTest::newRow("quotes kept") << file << "Datei" << "Quotes" << true << "\"in Anführung\"";
        QTest::newRow("key trimmed") << file << "Datei" << "Umgeben" << true << " wert";
        QTest::newRow("empty value exists") << file << "Datei" << "Leer" << true << "";
        QTest::newRow("first duplicate wins") << file << "Datei" << "Doppelt" << true << "erster";
        QTest::newRow("semicolon comment") << file << "" << "; kommentar" << false << "";
        QTest::newRow("hash comment") << file << "Datei" << "# auch" << false << "";
        QTest::newRow("before first header") << file << "" << "top" << true << "vorne";
        QTest::newRow("padded header") << file << "pos" << "TFormMR-T" << true << "10";
        QTest::newRow("key of other section") << file << "Pos" << "Name" << false << "";
        QTest::newRow("CRLF") << QByteArray("[S]\r\nk=v \r\n") << "S" << "k" << true << "v ";
        QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBF[S]\nk=v\n") << "S" << "k" << true << "v";
        QTest::newRow("umlaut case-insensitive") << QByteArray("[Ärger]\nÖl=Müller\n") << "ärger"
                                                 << "öL" << true << "Müller";
        QTest::newRow("Windows-1252") << QByteArray("[S]\nName=M\xFCller \x80 \x84x\x93\n") << "S"
                                      << "Name" << true << QString::fromUtf8("Müller € „x“");
    }

    void readsValuesAsWritten()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(bool, exists);
        QFETCH(QString, value);

        IniFile ini(fileWith(content));
        QCOMPARE(ini.valueExists(section, key), exists);
        QCOMPARE(ini.readString(section, key, QStringLiteral("<none>")),
                 exists ? value : QStringLiteral("<none>"));
    }

    void listsSectionsAndKeysInOrder()
    {
        IniFile ini(fileWith("frei=1\n[Zweite]\nb=1\nA=2\n[erste]\nz=1\n[ZWEITE]\nc=3\nB=4\n"));
        QCOMPARE(ini.sections(), (QStringList{"", "Zweite", "erste"}));
        QCOMPARE(ini.keys(QStringLiteral("zweite")), (QStringList{"b", "A", "c"}));
        QVERIFY(ini.sectionExists(QStringLiteral("ERSTE")));
        QVERIFY(!ini.sectionExists(QStringLiteral("dritte")));
        // A later section of the same name still answers keys missing from the first.
        QCOMPARE(ini.readString(QStringLiteral("Zweite"), QStringLiteral("c")), QStringLiteral("3"));
    }

    void typedReads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("integer");
        QTest::addColumn<int>("boolean"); // -1: default

        QTest::newRow("one") << "1" << 1 << 1;
        QTest::newRow("zero") << "0" << 0 << 0;
        QTest::newRow("J") << "J" << -7 << 1;
        QTest::newRow("n") << "n" << -7 << 0;
        QTest::newRow("true") << "true" << -7 << 1;
        QTest::newRow("Nein") << "Nein" << -7 << 0;
        QTest::newRow("padded number") << " 42 " << 42 << -1;
        QTest::newRow("negative") << "-3" << -3 << -1;
        QTest::newRow("hex") << "$1F" << 31 << -1;
        QTest::newRow("trailing junk") << "12abc" << -7 << -1;
        QTest::newRow("empty") << "" << -7 << -1;
    }

    void typedReads()
    {
        QFETCH(QString, text);
        QFETCH(int, integer);
        QFETCH(int, boolean);

        IniFile ini(fileWith(QByteArray("[S]\nk=") + text.toUtf8() + "\n"));
        QCOMPARE(ini.readInteger(QStringLiteral("S"), QStringLiteral("k"), -7), integer);
        if (boolean < 0) {
            QCOMPARE(ini.readBool(QStringLiteral("S"), QStringLiteral("k"), true), true);
            QCOMPARE(ini.readBool(QStringLiteral("S"), QStringLiteral("k"), false), false);
        } else {
            QCOMPARE(ini.readBool(QStringLiteral("S"), QStringLiteral("k"), !boolean), bool(boolean));
        }
    }

    void writeKeepsLayout()
    {
        const QString path = fileWith("; Kopf\n"
                                      "frei=1\n"
                                      "\n"
                                      "[Datei]\n"
                                      "  Name = alt\n"
                                      "Pfad=/x/\n"
                                      "; Ende Datei\n"
                                      "\n"
                                      "[Pos]\n"
                                      "T=1\n");
        IniFile ini(path);
        QVERIFY(ini.writeString(QStringLiteral("DATEI"), QStringLiteral("name"), QStringLiteral("neu")));
        QVERIFY(ini.writeString(QStringLiteral("Datei"), QStringLiteral("Neu"), QStringLiteral("a b")));
        QVERIFY(ini.writeString(QString(), QStringLiteral("zwei"), QStringLiteral("2")));
        QVERIFY(ini.writeInteger(QStringLiteral("Suchen1"), QStringLiteral("Anzahl"), 3));
        QVERIFY(ini.writeBool(QStringLiteral("Pos"), QStringLiteral("Max"), true));
        QCOMPARE(bytesOf(path), QByteArray("; Kopf\n"
                                           "frei=1\n"
                                           "zwei=2\n"
                                           "\n"
                                           "[Datei]\n"
                                           "  Name =neu\n"
                                           "Pfad=/x/\n"
                                           "; Ende Datei\n"
                                           "Neu=a b\n"
                                           "\n"
                                           "[Pos]\n"
                                           "T=1\n"
                                           "Max=1\n"
                                           "[Suchen1]\n"
                                           "Anzahl=3\n"));
    }

    void writesUtf8AndKeepsLineEnds()
    {
        const QString path = fileWith("[S]\r\nName=M\xFCller\r\n");
        IniFile ini(path);
        QVERIFY(ini.writeString(QStringLiteral("S"), QStringLiteral("Ort"), QStringLiteral("Köln")));
        QCOMPARE(bytesOf(path), QByteArray("[S]\r\nName=Müller\r\nOrt=Köln\r\n"));
        IniFile again(path);
        QCOMPARE(again.readString(QStringLiteral("S"), QStringLiteral("Name")), QStringLiteral("Müller"));
    }

    void refusesWhatCannotBeStored_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");

        QTest::newRow("line break in value") << "S" << "k" << "a\n[Pos]\nT=0";
        QTest::newRow("CR in value") << "S" << "k" << "a\rb";
        QTest::newRow("equals in key") << "S" << "a=b" << "v";
        QTest::newRow("key looks like header") << "S" << "[x]" << "v";
        QTest::newRow("key looks like comment") << "S" << ";x" << "v";
        QTest::newRow("empty key") << "S" << "" << "v";
        QTest::newRow("blank around key") << "S" << " k" << "v";
        QTest::newRow("line break in section") << "S\n[T]" << "k" << "v";
    }

    void refusesWhatCannotBeStored()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);

        const QByteArray before("[S]\nk=alt\n");
        const QString path = fileWith(before);
        IniFile ini(path);
        QVERIFY(!ini.writeString(section, key, value));
        QCOMPARE(bytesOf(path), before);
        QCOMPARE(ini.readString(QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("alt"));
    }

    void deletes()
    {
        const QString path = fileWith("[A]\nx=1\ny=2\nX=3\n[b]\nz=1\n[B]\nw=2\n[C]\nc=1\n");
        IniFile ini(path);
        QVERIFY(ini.deleteKey(QStringLiteral("a"), QStringLiteral("X")));
        QVERIFY(ini.eraseSection(QStringLiteral("B")));
        QCOMPARE(bytesOf(path), QByteArray("[A]\ny=2\n[C]\nc=1\n"));
        QVERIFY(!ini.valueExists(QStringLiteral("A"), QStringLiteral("x")));
        QCOMPARE(ini.sections(), (QStringList{"A", "C"}));
    }

    void deferredWritesWaitForSave()
    {
        const QString path = freshPath();
        IniFile ini(path);
        ini.setAutoSave(false);
        QVERIFY(ini.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(ini.readString(QStringLiteral("S"), QStringLiteral("k")), QStringLiteral("v"));
        QVERIFY(ini.save());
        QCOMPARE(bytesOf(path), QByteArray("[S]\nk=v\n"));
    }

    void writerKeepsOtherWritersChanges()
    {
        // Two holders of the same file, each unaware of the other's change.
        const QString path = fileWith("[S]\na=0\n");
        IniFile first(path);
        IniFile second(path);
        QVERIFY(first.writeString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1")));
        QVERIFY(second.writeString(QStringLiteral("S"), QStringLiteral("b"), QStringLiteral("2")));
        IniFile check(path);
        QCOMPARE(check.readString(QStringLiteral("S"), QStringLiteral("a")), QStringLiteral("1"));
        QCOMPARE(check.readString(QStringLiteral("S"), QStringLiteral("b")), QStringLiteral("2"));

        QVERIFY(!first.valueExists(QStringLiteral("S"), QStringLiteral("b")));
        QVERIFY(first.reloadIfChanged());
        QVERIFY(first.valueExists(QStringLiteral("S"), QStringLiteral("b")));
        QVERIFY(!first.reloadIfChanged());
    }

    void modifyIsOneStep()
    {
        const QString path = fileWith("[S]\na=1\n");
        IniFile ini(path);
        QVERIFY(!ini.modify([](IniFile &f) {
            f.writeString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("2"));
            return false; // abandoned: nothing may reach the disk
        }));
        QCOMPARE(bytesOf(path), QByteArray("[S]\na=1\n"));
        QCOMPARE(ini.readString(QStringLiteral("S"), QStringLiteral("a")), QStringLiteral("1"));

        QVERIFY(ini.modify([](IniFile &f) {
            f.writeString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("2"));
            f.writeString(QStringLiteral("T"), QStringLiteral("b"), QStringLiteral("3"));
            return true;
        }));
        QCOMPARE(bytesOf(path), QByteArray("[S]\na=2\n[T]\nb=3\n"));
        QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_IniFile.moc"
