// Kills writing processes at random moments: the table must stay intact and keep every
// record whose post had returned.
#include "EngineFixture.h"

#include "DataSet.h"
#include "Table.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <sqlite3.h>

using namespace engine;

namespace {

const char *kChildSwitch = "--schreibender-kindprozess";

// Appends records until killed and prints each key once its post has returned.
int runWriter(const QString &folder, const QString &prefix)
{
    DataSet data(folder, QStringLiteral("crash.db"));
    data.open();
    const QString filler(150, QLatin1Char('x'));
    for (int i = 0;; ++i) {
        const QString key = prefix + QString::number(i);
        data.append();
        data.setString(QStringLiteral("ID_0"), key);
        data.setString(QStringLiteral("Name"), filler);
        data.setString(QStringLiteral("Ort"), filler);
        data.post();
        std::printf("%s\n", key.toUtf8().constData());
        std::fflush(stdout);
    }
}

} // namespace

class CrashTest : public QObject
{
    Q_OBJECT
private slots:
    void killedWritersLeaveAnIntactTable();
};

void CrashTest::killedWritersLeaveAnIntactTable()
{
    QTemporaryDir dir;
    Table table(dir.path(), QStringLiteral("crash.db"));
    table.create({{QStringLiteral("ID_0"), FieldType::Text, 16},
                  {QStringLiteral("Name"), FieldType::Text, 150},
                  {QStringLiteral("Ort"), FieldType::Text, 150}});
    table.addPrimaryKey(QStringLiteral("ID_0"));

    QSet<QString> confirmed;
    for (int round = 0; round < 6; ++round) {
        QList<QProcess *> writers;
        for (int w = 0; w < 2; ++w) {
            auto *writer = new QProcess(this);
            writer->start(QCoreApplication::applicationFilePath(),
                          {QLatin1String(kChildSwitch), dir.path(), QStringLiteral("r%1w%2-").arg(round).arg(w)});
            QVERIFY(writer->waitForStarted());
            writers.append(writer);
        }
        QTest::qWait(150 + int(QRandomGenerator::global()->bounded(400)));
        for (QProcess *writer : writers) {
            writer->kill(); // SIGKILL
            writer->waitForFinished();
            const QList<QByteArray> lines = writer->readAllStandardOutput().split('\n');
            for (const QByteArray &line : lines) {
                if (!line.isEmpty())
                    confirmed.insert(QString::fromUtf8(line));
            }
            delete writer;
        }
    }
    qInfo("%d posts confirmed before the kills", int(confirmed.size()));
    QVERIFY2(confirmed.size() > 20, "the writers hardly wrote anything");

    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(table.filePath().toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt *check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    QCOMPARE(sqlite3_step(check), SQLITE_ROW);
    QCOMPARE(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(check, 0))), QStringLiteral("ok"));
    sqlite3_finalize(check);
    sqlite3_close(db);

    DataSet data(dir.path(), QStringLiteral("crash.db"));
    data.open();
    QSet<QString> stored;
    for (data.first(); !data.eof(); data.next()) {
        stored.insert(data.asString(QStringLiteral("ID_0")));
        QCOMPARE(data.asString(QStringLiteral("Ort")).size(), 150);
    }
    const QSet<QString> missing = confirmed - stored;
    QVERIFY2(missing.isEmpty(), qPrintable(QStringList(missing.values()).join(QLatin1Char(' '))));
    // At most one record per killed writer may have been committed before its key was printed.
    QVERIFY(stored.size() - confirmed.size() <= 12);
}

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], kChildSwitch) == 0) {
        QCoreApplication app(argc, argv);
        return runWriter(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    CrashTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_engine_crash.moc"
