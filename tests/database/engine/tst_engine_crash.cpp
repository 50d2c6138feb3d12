// Kills writing processes at random moments: the table must stay intact and keep every
// record whose post had returned.
#include "EngineFixture.h"

#include "DataSet.h"
#include "Table.h"
#include "TableGroup.h"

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
const char *kCascadeSwitch = "--loeschender-kindprozess";
constexpr int kOwners = 150;
constexpr int kSubRecords = 150;
constexpr int kNotes = 60;

QString ownerId(int owner) { return QStringLiteral("H%1").arg(owner, 3, 10, QLatin1Char('0')); }

// Deletes owners with their sub-records and notes, logging each deleted record, one
// transaction over the four files per owner, as the data module deletes an address.
int runCascadeDeleter(const QString &folder)
{
    std::printf("bereit\n");
    std::fflush(stdout);
    for (int owner = 0; owner < kOwners; ++owner) {
        const QString id = ownerId(owner);
        TableGroup group(folder + QStringLiteral("haupt.db"));
        group.attach(QStringLiteral("u"), folder + QStringLiteral("unter.db"));
        group.attach(QStringLiteral("n"), folder + QStringLiteral("notizen.db"));
        group.attach(QStringLiteral("d"), folder + QStringLiteral("protokoll.db"));
        group.begin();
        if (!group.value(QStringLiteral("SELECT 1 FROM main.daten WHERE ID_0 = ?"), {id}).isValid())
            continue; // deleted in an earlier round
        for (const char *part : {"u", "n"})
            group.exec(QStringLiteral("INSERT INTO d.daten (ID_0, Eigner) SELECT ID_0, ID_1 FROM %1.daten WHERE ID_1 = ?").arg(QLatin1String(part)), {id});
        group.exec(QStringLiteral("INSERT INTO d.daten (ID_0, Eigner) VALUES (?, ?)"), {id, id});
        group.exec(QStringLiteral("DELETE FROM u.daten WHERE ID_1 = ?"), {id});
        group.exec(QStringLiteral("DELETE FROM n.daten WHERE ID_1 = ?"), {id});
        group.exec(QStringLiteral("DELETE FROM main.daten WHERE ID_0 = ?"), {id});
        group.commit();
        std::printf("%s\n", id.toUtf8().constData());
        std::fflush(stdout);
    }
    return 0;
}

qint64 countOf(const QString &path, const QString &where, const QString &value)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, QStringLiteral("SELECT count(*) FROM daten WHERE %1 = ?").arg(where).toUtf8().constData(), -1, &statement, nullptr);
    const QByteArray utf8 = value.toUtf8();
    sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    sqlite3_step(statement);
    const qint64 count = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

QString integrityOf(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_stmt *check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    QString result = sqlite3_step(check) == SQLITE_ROW ? QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(check, 0)))
                                                       : QStringLiteral("no result");
    sqlite3_finalize(check);
    sqlite3_close(db);
    return result;
}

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
    void killedCascadeDeletesAreAllOrNothing();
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

// A delete over four files killed at random moments: each owner is either there with every
// sub-record and note and no log entry, or gone with all of them and fully logged.
void CrashTest::killedCascadeDeletesAreAllOrNothing()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const FieldDef id(QStringLiteral("ID_0"), FieldType::Text, 16);
    const FieldDef owner(QStringLiteral("ID_1"), FieldType::Text, 16);
    const FieldDef text(QStringLiteral("Wert"), FieldType::Text, 200);
    Table(folder, QStringLiteral("haupt.db")).create({id, {QStringLiteral("Name"), FieldType::Text, 80}});
    Table(folder, QStringLiteral("haupt.db")).addPrimaryKey(QStringLiteral("ID_0"));
    Table(folder, QStringLiteral("unter.db")).create({owner, id, text});
    Table(folder, QStringLiteral("unter.db")).addPrimaryKey(QStringLiteral("ID_1;ID_0"));
    Table(folder, QStringLiteral("notizen.db")).create({owner, id, text});
    Table(folder, QStringLiteral("protokoll.db")).create({id, {QStringLiteral("Eigner"), FieldType::Text, 16}});
    {
        TableGroup fill(folder + QStringLiteral("haupt.db"));
        fill.attach(QStringLiteral("u"), folder + QStringLiteral("unter.db"));
        fill.attach(QStringLiteral("n"), folder + QStringLiteral("notizen.db"));
        fill.begin();
        const QString filler(200, QLatin1Char('w'));
        for (int o = 0; o < kOwners; ++o) {
            fill.exec(QStringLiteral("INSERT INTO main.daten VALUES (?, 'Name')"), {ownerId(o)});
            for (int i = 0; i < kSubRecords; ++i)
                fill.exec(QStringLiteral("INSERT INTO u.daten VALUES (?, ?, ?)"), {ownerId(o), QStringLiteral("%1u%2").arg(ownerId(o)).arg(i), filler});
            for (int i = 0; i < kNotes; ++i)
                fill.exec(QStringLiteral("INSERT INTO n.daten VALUES (?, ?, ?)"), {ownerId(o), QStringLiteral("%1n%2").arg(ownerId(o)).arg(i), filler});
        }
        fill.commit();
    }

    QSet<QString> confirmed;
    for (int round = 0; round < 25 && confirmed.size() < kOwners; ++round) {
        QProcess deleter;
        deleter.start(QCoreApplication::applicationFilePath(), {QLatin1String(kCascadeSwitch), folder});
        // Killed a moment after it starts deleting, however long the start took.
        QVERIFY(deleter.waitForStarted() && deleter.waitForReadyRead(30000));
        // Later rounds wait longer, so that deletes get through also on a busy machine.
        QTest::qWait(int(QRandomGenerator::global()->bounded(20 + 20 * round)));
        deleter.kill();
        deleter.waitForFinished();
        for (const QByteArray &line : deleter.readAllStandardOutput().split('\n')) {
            if (!line.isEmpty() && line != "bereit")
                confirmed.insert(QString::fromUtf8(line));
        }
    }
    qInfo("%d of %d owners confirmed deleted before the kills", int(confirmed.size()), kOwners);

    int deleted = 0;
    for (int o = 0; o < kOwners; ++o) {
        const QString key = ownerId(o);
        const qint64 main = countOf(folder + QStringLiteral("haupt.db"), QStringLiteral("ID_0"), key);
        const qint64 subs = countOf(folder + QStringLiteral("unter.db"), QStringLiteral("ID_1"), key);
        const qint64 notes = countOf(folder + QStringLiteral("notizen.db"), QStringLiteral("ID_1"), key);
        const qint64 logged = countOf(folder + QStringLiteral("protokoll.db"), QStringLiteral("Eigner"), key);
        const QString state = QStringLiteral("%1: main %2, sub-records %3, notes %4, log %5").arg(key).arg(main).arg(subs).arg(notes).arg(logged);
        if (main == 1) {
            QVERIFY2(subs == kSubRecords && notes == kNotes && logged == 0, qPrintable(state));
            QVERIFY2(!confirmed.contains(key), qPrintable(state));
        } else {
            QVERIFY2(main == 0 && subs == 0 && notes == 0 && logged == kSubRecords + kNotes + 1, qPrintable(state));
            ++deleted;
        }
    }
    QVERIFY2(deleted > 0, "no delete got through before a kill");
    for (const char *file : {"haupt.db", "unter.db", "notizen.db", "protokoll.db"})
        QCOMPARE(integrityOf(folder + QLatin1String(file)), QStringLiteral("ok"));
}

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], kCascadeSwitch) == 0) {
        QCoreApplication app(argc, argv);
        return runCascadeDeleter(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 4 && qstrcmp(argv[1], kChildSwitch) == 0) {
        QCoreApplication app(argc, argv);
        return runWriter(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    CrashTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_engine_crash.moc"
