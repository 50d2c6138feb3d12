#include "EngineFixture.h"

#include "DataSet.h"
#include "EngineError.h"
#include "Table.h"

#include "SqliteConnection.h"
#include "TableGroup.h"

#include <QTemporaryDir>
#include <QtTest>
#include <optional>
#include <sqlite3.h>

using namespace engine;
using namespace enginefixture;

namespace {

// Records every event of a data set as its name.
struct EventLog {
    QStringList events;
    void attach(DataSet &data)
    {
        auto log = [this](const char *name) { return [this, name](DataSet &) { events.append(QLatin1String(name)); }; };
        data.beforeOpen = log("beforeOpen");
        data.afterOpen = log("afterOpen");
        data.beforeClose = log("beforeClose");
        data.afterClose = log("afterClose");
        data.beforeInsert = log("beforeInsert");
        data.afterInsert = log("afterInsert");
        data.beforeEdit = log("beforeEdit");
        data.afterEdit = log("afterEdit");
        data.beforePost = log("beforePost");
        data.afterPost = log("afterPost");
        data.beforeCancel = log("beforeCancel");
        data.afterCancel = log("afterCancel");
        data.beforeDelete = log("beforeDelete");
        data.afterDelete = log("afterDelete");
        data.beforeScroll = log("beforeScroll");
        data.afterScroll = log("afterScroll");
    }
};

QString rawName(const QString &path, const QString &id)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT CASE WHEN Name IS NULL THEN '<NULL>' ELSE Name END FROM daten WHERE ID_0 = ?", -1, &statement, nullptr);
    const QByteArray key = id.toUtf8();
    sqlite3_bind_text(statement, 1, key.constData(), -1, SQLITE_TRANSIENT);
    QString result = QStringLiteral("<missing>");
    if (sqlite3_step(statement) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

} // namespace

class DataSetTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void navigation();
    void eventOrder_data();
    void eventOrder();
    void beforeHandlerAbortLeavesDataUnchanged();
    void errorHandlerAbortCancelsTheChange();
    void uniqueFieldStepsOnWhenTaken_data();
    void uniqueFieldStepsOnWhenTaken();
    void uniqueFieldSharedWithOtherFiles_data();
    void uniqueFieldSharedWithOtherFiles();
    void groupCarriesPostsOfSeveralFiles_data();
    void groupCarriesPostsOfSeveralFiles();
    void textIsCutAndBlankIsNull();
    void typedValues();
    void postPlacesRecordInKeyOrder();
    void locate_data();
    void locate();
    void filter_data();
    void filter();
    void badFilterIsRefused();
    void detailFollowsMaster();
    void refreshSeesOtherWriters();
    void indexFieldsReorder();
    void longScrollKeepsRecordsTogether_data();
    void longScrollKeepsRecordsTogether();

private:
    QTemporaryDir m_dir;
    QString m_path;
};

void DataSetTest::init()
{
    Table(m_dir.path(), QStringLiteral("adressen.db")).remove();
    m_path = makeAddressTable(m_dir.path(), QStringLiteral("adressen.db"), sampleRows());
}

void DataSetTest::navigation()
{
    DataSet data(m_dir.path(), QStringLiteral("adressen.db"));
    QCOMPARE(data.state(), DataSetState::Inactive);
    QVERIFY_THROWS_EXCEPTION(EngineError, data.next());
    data.open();
    QCOMPARE(data.recordCount(), 5);
    QVERIFY(data.bof());
    QCOMPARE(data.recordNumber(), 1);
    QCOMPARE(data.moveBy(2), 2);
    QCOMPARE(data.asString(QStringLiteral("ID_0")), QStringLiteral("3"));
    QCOMPARE(data.moveBy(10), 2);
    QVERIFY(data.eof());
    QCOMPARE(data.recordNumber(), 5);
    data.next();
    QCOMPARE(data.recordNumber(), 5);
    data.prior();
    QVERIFY(!data.eof());
    QCOMPARE(data.asString(QStringLiteral("ID_0")), QStringLiteral("4"));
    QCOMPARE(data.moveBy(-10), -3);
    QVERIFY(data.bof());
    data.last();
    QCOMPARE(data.asString(QStringLiteral("ID_0")), QStringLiteral("5"));
    data.setRecordNumber(2);
    QCOMPARE(data.asString(QStringLiteral("ID_0")), QStringLiteral("2"));
    QVERIFY_THROWS_EXCEPTION(EngineError, data.asString(QStringLiteral("Fehlt")));

    Table(m_dir.path(), QStringLiteral("leer.db")).create(addressFields());
    DataSet empty(m_dir.path(), QStringLiteral("leer.db"));
    empty.open();
    QVERIFY(empty.isEmpty() && empty.eof() && empty.bof());
    QCOMPARE(empty.recordNumber(), 0);
    QCOMPARE(empty.asString(QStringLiteral("Name")), QString());
    QVERIFY_THROWS_EXCEPTION(EngineError, empty.deleteRecord());
}

void DataSetTest::eventOrder_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("open") << "open" << QStringList{"beforeOpen", "afterOpen", "afterScroll"};
    QTest::newRow("close") << "close" << QStringList{"beforeClose", "afterClose"};
    QTest::newRow("append+post") << "append+post"
                                 << QStringList{"beforeInsert", "beforeScroll", "afterInsert", "afterScroll", "beforePost", "afterPost"};
    QTest::newRow("edit+cancel") << "edit+cancel" << QStringList{"beforeEdit", "afterEdit", "beforeCancel", "afterCancel"};
    QTest::newRow("delete") << "delete" << QStringList{"beforeDelete", "beforeScroll", "afterDelete", "afterScroll"};
    QTest::newRow("scroll") << "scroll" << QStringList{"beforeScroll", "afterScroll", "beforeScroll", "afterScroll"};
    QTest::newRow("scroll while editing posts") << "edit+next"
                                                << QStringList{"beforeEdit", "afterEdit", "beforePost", "afterPost", "beforeScroll", "afterScroll"};
    QTest::newRow("scroll unmodified cancels") << "edit+first"
                                               << QStringList{"beforeEdit", "afterEdit", "beforeCancel", "afterCancel", "beforeScroll", "afterScroll"};
}

void DataSetTest::eventOrder()
{
    QFETCH(QString, scenario);
    QFETCH(QStringList, expected);
    DataSet data(m_dir.path(), QStringLiteral("adressen.db"));
    EventLog log;
    log.attach(data);
    if (scenario != QLatin1String("open")) {
        data.open();
        log.events.clear();
    }
    if (scenario == QLatin1String("open")) {
        data.open();
    } else if (scenario == QLatin1String("close")) {
        data.close();
    } else if (scenario == QLatin1String("append+post")) {
        data.append();
        data.setString(QStringLiteral("ID_0"), QStringLiteral("9"));
        data.post();
    } else if (scenario == QLatin1String("edit+cancel")) {
        data.edit();
        data.setString(QStringLiteral("Name"), QStringLiteral("X"));
        data.cancel();
    } else if (scenario == QLatin1String("delete")) {
        data.deleteRecord();
    } else if (scenario == QLatin1String("scroll")) {
        data.next();
        data.last();
    } else if (scenario == QLatin1String("edit+next")) {
        data.edit();
        data.setString(QStringLiteral("Name"), QStringLiteral("X"));
        data.next();
    } else if (scenario == QLatin1String("edit+first")) {
        data.edit();
        data.first();
    }
    QCOMPARE(log.events, expected);
}

void DataSetTest::beforeHandlerAbortLeavesDataUnchanged()
{
    DataSet data(m_dir.path(), QStringLiteral("adressen.db"));
    data.open();
    data.beforePost = [](DataSet &) { throw Abort{}; };
    data.edit();
    data.setString(QStringLiteral("Name"), QStringLiteral("Neu"));
    QVERIFY_THROWS_EXCEPTION(Abort, data.post());
    QCOMPARE(data.state(), DataSetState::Edit);
    QCOMPARE(rawName(m_path, QStringLiteral("1")), QStringLiteral("Meier"));
    data.beforePost = nullptr;
    data.cancel();
    QCOMPARE(data.asString(QStringLiteral("Name")), QStringLiteral("Meier"));

    data.beforeDelete = [](DataSet &) { throw Abort{}; };
    QVERIFY_THROWS_EXCEPTION(Abort, data.deleteRecord());
    QCOMPARE(data.recordCount(), 5);
    QCOMPARE(rawName(m_path, QStringLiteral("1")), QStringLiteral("Meier"));

    bool afterInsertRan = false;
    data.beforeInsert = [](DataSet &) { throw Abort{}; };
    data.afterInsert = [&](DataSet &) { afterInsertRan = true; };
    QVERIFY_THROWS_EXCEPTION(Abort, data.append());
    QCOMPARE(data.state(), DataSetState::Browse);
    QVERIFY(!afterInsertRan);

    data.beforeScroll = [](DataSet &) { throw Abort{}; };
    QVERIFY_THROWS_EXCEPTION(Abort, data.next());
    QCOMPARE(data.recordNumber(), 1);
}

void DataSetTest::errorHandlerAbortCancelsTheChange()
{
    DataSet data(m_dir.path(), QStringLiteral("adressen.db"));
    data.open();
    int errors = 0;
    data.onPostError = [&](DataSet &, const EngineError &error) {
        ++errors;
        return error.message().startsWith(QStringLiteral("Schlüsselverletzung in der Tabelle \"adressen.db\""))
            ? ErrorAction::Abort
            : ErrorAction::Fail;
    };
    data.append();
    data.setString(QStringLiteral("ID_0"), QStringLiteral("3"));
    QVERIFY_THROWS_EXCEPTION(Abort, data.post());
    QCOMPARE(errors, 1);
    QCOMPARE(data.state(), DataSetState::Browse);
    QCOMPARE(data.recordCount(), 5);

    // A record deleted by someone else: the edit error handler hears of it.
    data.locate(QStringLiteral("ID_0"), QStringLiteral("2"));
    DataSet other(m_dir.path(), QStringLiteral("adressen.db"));
    other.open();
    other.locate(QStringLiteral("ID_0"), QStringLiteral("2"));
    other.deleteRecord();
    QString seen;
    data.onEditError = [&](DataSet &, const EngineError &error) {
        seen = error.message();
        return ErrorAction::Abort;
    };
    QVERIFY_THROWS_EXCEPTION(Abort, data.edit());
    QCOMPARE(seen, QStringLiteral("Der Datensatz wurde von einem anderen Benutzer gelöscht."));
    QCOMPARE(data.state(), DataSetState::Browse);
}

void DataSetTest::uniqueFieldStepsOnWhenTaken_data()
{
    QTest::addColumn<bool>("primaryKey");
    QTest::newRow("the key field") << true;
    QTest::newRow("a field without index") << false;
}

// A new record whose value another writer has taken meanwhile takes the next free one when
// posted, instead of failing or repeating it.
void DataSetTest::uniqueFieldStepsOnWhenTaken()
{
    QFETCH(bool, primaryKey);
    Table(m_dir.path(), QStringLiteral("eindeutig.db")).remove();
    makeAddressTable(m_dir.path(), QStringLiteral("eindeutig.db"), sampleRows(), primaryKey);
    DataSet data(m_dir.path(), QStringLiteral("eindeutig.db"));
    data.open();
    QStringList next = {QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("7")};
    data.setUniqueField(QStringLiteral("ID_0"), [&] { return next.takeFirst(); });
    data.append();
    data.setString(QStringLiteral("ID_0"), QStringLiteral("3")); // taken, and so is the next
    data.setString(QStringLiteral("Name"), QStringLiteral("Neu"));
    data.post();
    QCOMPARE(data.asString(QStringLiteral("ID_0")), QStringLiteral("6"));
    data.append();
    data.setString(QStringLiteral("ID_0"), QStringLiteral("9")); // free: kept
    data.post();
    QCOMPARE(next, QStringList{QStringLiteral("7")});
    QCOMPARE(column(data, QStringLiteral("ID_0")).split(QLatin1Char(',')).size(), 7);
    QVERIFY(data.locate(QStringLiteral("ID_0"), QStringLiteral("6")));
    QCOMPARE(data.asString(QStringLiteral("Name")), QStringLiteral("Neu"));
    QVERIFY(data.locate(QStringLiteral("ID_0"), QStringLiteral("3")));
    QCOMPARE(data.asString(QStringLiteral("Name")), QStringLiteral("Müller"));
}

void DataSetTest::uniqueFieldSharedWithOtherFiles_data()
{
    QTest::addColumn<bool>("joined");
    QTest::newRow("a group of its own") << false;
    QTest::newRow("the group it takes part in") << true;
}

// A value taken in another file that shares the field counts as taken: the new record steps
// on, checked while the post holds both files.
void DataSetTest::uniqueFieldSharedWithOtherFiles()
{
    QFETCH(bool, joined);
    QTemporaryDir dir;
    const QString eigene = makeAddressTable(dir.path(), QStringLiteral("eigene.db"), {});
    const QString andere = makeAddressTable(dir.path(), QStringLiteral("andere.db"),
                                            {{QStringLiteral("X1"), QStringLiteral("A"), QString(), QStringLiteral("H")},
                                             {QStringLiteral("X2"), QStringLiteral("B"), QString(), QStringLiteral("H")}});
    DataSet data(dir.path(), QStringLiteral("eigene.db"));
    data.open();
    int n = 1;
    data.setUniqueField(QStringLiteral("ID_0"), [&] { return QStringLiteral("X%1").arg(++n); }, {andere});
    std::optional<TableGroup> group;
    if (joined) {
        group.emplace(eigene);
        group->attach(QStringLiteral("a"), andere);
        group->join(data);
    }
    data.append();
    data.setString(QStringLiteral("ID_0"), QStringLiteral("X1"));
    data.post();
    QCOMPARE(data.asString(QStringLiteral("ID_0")), QStringLiteral("X3"));
    if (group)
        group->commit();
    QCOMPARE(column(data, QStringLiteral("ID_0")), QStringLiteral("X3"));
    QCOMPARE(rawName(andere, QStringLiteral("X1")), QStringLiteral("A"));
}

void DataSetTest::groupCarriesPostsOfSeveralFiles_data()
{
    QTest::addColumn<QString>("ende");
    QTest::newRow("committed") << "commit";
    QTest::newRow("rolled back") << "rollback";
    QTest::newRow("a failed write") << "failure";
}

// Posts of data sets joined to a group are seen by them at once, by other programs only at
// the commit, and not at all when the group rolls back or one of its writes failed.
void DataSetTest::groupCarriesPostsOfSeveralFiles()
{
    QFETCH(QString, ende);
    QTemporaryDir dir;
    const QString haupt = makeAddressTable(dir.path(), QStringLiteral("haupt.db"), sampleRows());
    const QString teile = makeAddressTable(dir.path(), QStringLiteral("teile.db"), {});
    DataSet h(dir.path(), QStringLiteral("haupt.db"));
    DataSet t(dir.path(), QStringLiteral("teile.db"));
    // Another view of the main file that only reads, and reads the changed field first in the group.
    DataSet leser(dir.path(), QStringLiteral("haupt.db"));
    h.open();
    t.open();
    leser.open();
    QVERIFY(leser.locate(QStringLiteral("ID_0"), QStringLiteral("3")));
    {
        TableGroup group(haupt);
        group.attach(QStringLiteral("t"), teile);
        group.join(h);
        group.join(t);
        group.join(leser);
        QVERIFY(h.locate(QStringLiteral("ID_0"), QStringLiteral("3")));
        h.edit();
        h.setString(QStringLiteral("Ort"), QStringLiteral("Kiel"));
        h.post();
        t.append();
        t.setString(QStringLiteral("ID_0"), QStringLiteral("3-1"));
        t.setString(QStringLiteral("Name"), QStringLiteral("Teil"));
        t.post();
        QCOMPARE(t.recordCount(), 1);
        QCOMPARE(h.asString(QStringLiteral("Ort")), QStringLiteral("Kiel"));
        QCOMPARE(leser.asString(QStringLiteral("Ort")), QStringLiteral("Kiel"));
        QCOMPARE(rawName(teile, QStringLiteral("3-1")), QStringLiteral("<missing>"));
        if (ende == "failure") {
            t.append();
            t.setString(QStringLiteral("ID_0"), QStringLiteral("3-1")); // the key is taken
            QVERIFY_THROWS_EXCEPTION(EngineError, t.post());
            t.cancel();
            t.append();
            t.setString(QStringLiteral("ID_0"), QStringLiteral("3-2"));
            QVERIFY_THROWS_EXCEPTION(EngineError, t.post()); // the group is done for
            t.cancel();
            QVERIFY_THROWS_EXCEPTION(EngineError, group.commit());
        } else if (ende == "commit") {
            group.commit();
        }
    }
    const bool stored = ende == "commit";
    QCOMPARE(rawName(teile, QStringLiteral("3-1")), stored ? QStringLiteral("Teil") : QStringLiteral("<missing>"));
    DataSet fremd(dir.path(), QStringLiteral("haupt.db"));
    fremd.open();
    QVERIFY(fremd.locate(QStringLiteral("ID_0"), QStringLiteral("3")));
    QCOMPARE(fremd.asString(QStringLiteral("Ort")), stored ? QStringLiteral("Kiel") : QStringLiteral("Köln"));
    // The joined data sets show what is stored, and write on their own again.
    QCOMPARE(t.recordCount(), stored ? 1 : 0);
    QCOMPARE(h.asString(QStringLiteral("Ort")), stored ? QStringLiteral("Kiel") : QStringLiteral("Köln"));
    QCOMPARE(leser.asString(QStringLiteral("Ort")), stored ? QStringLiteral("Kiel") : QStringLiteral("Köln"));
    QVERIFY(!h.group() && !t.group());
    t.append();
    t.setString(QStringLiteral("ID_0"), QStringLiteral("4-1"));
    t.post();
    QCOMPARE(rawName(teile, QStringLiteral("4-1")), QStringLiteral("<NULL>"));
}

void DataSetTest::textIsCutAndBlankIsNull()
{
    DataSet data(m_dir.path(), QStringLiteral("adressen.db"));
    data.open();
    data.edit();
    data.setString(QStringLiteral("Name"), QStringLiteral("Großherzogin von und zu Überlingen"));
    data.setString(QStringLiteral("Ort"), QString());
    QVERIFY(data.isModified());
    data.post();
    QVERIFY(!data.isModified());
    QCOMPARE(data.asString(QStringLiteral("Name")), QStringLiteral("Großherzogin von und"));
    QCOMPARE(rawName(m_path, QStringLiteral("1")), QStringLiteral("Großherzogin von und"));

    data.edit();
    data.setString(QStringLiteral("Name"), QString());
    data.post();
    QCOMPARE(rawName(m_path, QStringLiteral("1")), QStringLiteral("<NULL>"));
    QVERIFY(data.isNull(QStringLiteral("Name")));
    QCOMPARE(data.asString(QStringLiteral("Name")), QString());
}

void DataSetTest::typedValues()
{
    DataSet data(m_dir.path(), QStringLiteral("adressen.db"));
    data.open();
    data.edit();
    const QDateTime moment(QDate(2024, 2, 29), QTime(13, 5, 9));
    data.setDateTime(QStringLiteral("Erstellt"), moment);
    data.setBoolean(QStringLiteral("VIP"), true);
    data.setString(QStringLiteral("Zahl"), QStringLiteral("42"));
    QVERIFY_THROWS_EXCEPTION(EngineError, data.setString(QStringLiteral("Zahl"), QStringLiteral("zweiundvierzig")));
    QVERIFY_THROWS_EXCEPTION(EngineError, data.setString(QStringLiteral("Erstellt"), QStringLiteral("31.02.2024")));
    data.post();
    data.close();
    data.open();
    QCOMPARE(data.asDateTime(QStringLiteral("Erstellt")), moment);
    QCOMPARE(data.asString(QStringLiteral("Erstellt")), QStringLiteral("29.02.2024 13:05:09"));
    QVERIFY(data.asBoolean(QStringLiteral("VIP")));
    QCOMPARE(data.asInteger(QStringLiteral("Zahl")), 42);
    QCOMPARE(data.value(QStringLiteral("Zahl")), QVariant(qint64(42)));

    data.edit();
    data.setString(QStringLiteral("Erstellt"), QStringLiteral("01.01.1900"));
    data.setString(QStringLiteral("VIP"), QString());
    data.post();
    QCOMPARE(data.asString(QStringLiteral("Erstellt")), QStringLiteral("01.01.1900 00:00:00"));
    QVERIFY(data.isNull(QStringLiteral("VIP")));
    QVERIFY(!data.asBoolean(QStringLiteral("VIP")));
}

void DataSetTest::postPlacesRecordInKeyOrder()
{
    DataSet data(m_dir.path(), QStringLiteral("adressen.db"));
    data.open();
    data.last();
    data.append();
    data.setString(QStringLiteral("ID_0"), QStringLiteral("25"));
    data.post();
    QCOMPARE(data.recordNumber(), 3);
    QCOMPARE(data.asString(QStringLiteral("ID_0")), QStringLiteral("25"));
    // An edited key moves the record with it.
    data.edit();
    data.setString(QStringLiteral("ID_0"), QStringLiteral("0"));
    data.post();
    QCOMPARE(data.recordNumber(), 1);
    QCOMPARE(column(data, QStringLiteral("ID_0")), QStringLiteral("0,1,2,3,4,5"));
}

void DataSetTest::locate_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<bool>("caseInsensitive");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<QString>("found"); // ID_0, empty when nothing matches
    QTest::newRow("exact") << "Name" << QVariantList{"Schmidt"} << false << false << "2";
    QTest::newRow("exact is case-sensitive") << "Name" << QVariantList{"schmidt"} << false << false << "";
    QTest::newRow("case-insensitive") << "Name" << QVariantList{"schmidt"} << true << false << "2";
    QTest::newRow("case-insensitive umlauts") << "Name" << QVariantList{"öztürk"} << true << false << "4";
    QTest::newRow("prefix") << "Name" << QVariantList{"Mü"} << false << true << "3";
    QTest::newRow("prefix needs start") << "Name" << QVariantList{"üller"} << false << true << "";
    QTest::newRow("prefix without case") << "Name" << QVariantList{"MEI"} << true << true << "1";
    QTest::newRow("two fields, first in key order") << "Ort;Satztyp" << QVariantList{"Köln", "L"} << false << false << "2";
    QTest::newRow("first of several") << "Ort" << QVariantList{"Köln"} << false << false << "2";
    QTest::newRow("blank") << "Ort" << QVariantList{""} << false << false << "5";
    QTest::newRow("quote searches itself") << "Name" << QVariantList{"x' OR '1'='1"} << false << false << "";
}

void DataSetTest::locate()
{
    QFETCH(QString, fields);
    QFETCH(QVariantList, values);
    QFETCH(bool, caseInsensitive);
    QFETCH(bool, partial);
    QFETCH(QString, found);
    DataSet data(m_dir.path(), QStringLiteral("adressen.db"));
    data.open();
    data.last();
    LocateOptions options;
    options.caseInsensitive = caseInsensitive;
    options.partialKey = partial;
    QCOMPARE(data.locate(fields, values, options), !found.isEmpty());
    QCOMPARE(data.asString(QStringLiteral("ID_0")), found.isEmpty() ? QStringLiteral("5") : found);
}

void DataSetTest::filter_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("ids");
    QTest::newRow("equal") << "[Satztyp] = 'H'" << "1,3";
    QTest::newRow("without case") << "[Satztyp] = 'h'" << "1,3";
    QTest::newRow("greater than control record") << "[Satztyp] > '#'" << "1,2,3,4";
    QTest::newRow("value without letters") << "[Satztyp] = '#'" << "5";
    QTest::newRow("not a value without letters, blank included") << "NOT [Ort] = '#' AND NOT [Satztyp] = '#'" << "1,2,3,4";
    QTest::newRow("digits") << "[ID_0] = '3' OR [ID_0] = '4'" << "3,4";
    QTest::newRow("and") << "[Ort] = 'köln' AND [Satztyp] > '#'" << "2,3";
    QTest::newRow("or with parentheses") << "([Satztyp] = 'L' OR [Satztyp] = 'V') AND NOT [Ort] = 'Aachen'" << "2";
    QTest::newRow("umlaut without case") << "[Name] = 'öztürk'" << "4";
    QTest::newRow("blank") << "[Ort] = ''" << "5";
    QTest::newRow("not blank") << "[Ort] <> ''" << "1,2,3,4";
    QTest::newRow("bare names, double quotes") << "Satztyp = \"V\"" << "4";
    QTest::newRow("less or equal") << "[ID_0] <= '2'" << "1,2";
    QTest::newRow("quoted quote stays a literal") << "[Name] = 'x'' OR ''1''=''1'" << "";
    QTest::newRow("empty expression shows all") << "" << "1,2,3,4,5";
}

void DataSetTest::filter()
{
    QFETCH(QString, expression);
    QFETCH(QString, ids);
    DataSet data(m_dir.path(), QStringLiteral("adressen.db"));
    data.setFilter(expression);
    data.setFiltered(true);
    data.open();
    QCOMPARE(column(data, QStringLiteral("ID_0")), ids);
    QCOMPARE(data.recordCount(), ids.isEmpty() ? 0 : int(ids.split(QLatin1Char(',')).size()));
    // Views of the data set (grids) reload whenever the filter changes its rows.
    int neuGeladen = 0;
    data.addListener([&](DataSet &, DataSet::Change c) { neuGeladen += c == DataSet::Change::Reset; });
    data.setFiltered(false);
    QCOMPARE(data.recordCount(), 5);
    QCOMPARE(neuGeladen, 1);
    data.setFiltered(true);
    data.setFilter(expression);
    QCOMPARE(neuGeladen, 3);
}

void DataSetTest::badFilterIsRefused()
{
    DataSet data(m_dir.path(), QStringLiteral("adressen.db"));
    QVERIFY_THROWS_EXCEPTION(EngineError, data.setFilter(QStringLiteral("[Satztyp] = ")));
    QVERIFY_THROWS_EXCEPTION(EngineError, data.setFilter(QStringLiteral("[Satztyp] = 'H")));
    QVERIFY_THROWS_EXCEPTION(EngineError, data.setFilter(QStringLiteral("[Satztyp] = 'H'; DROP TABLE daten")));
    // Generated deep nesting is refused with a message instead of overflowing the stack.
    try {
        data.setFilter(QStringLiteral("(").repeated(50000) + QStringLiteral("[Satztyp] = 'H'") + QStringLiteral(")").repeated(50000));
        QFAIL("the nested filter was taken");
    } catch (const EngineError &error) {
        QVERIFY2(error.message().endsWith(QStringLiteral("ist zu tief verschachtelt (mehr als 100 Ebenen).")), qPrintable(error.message()));
    }
    QVERIFY_THROWS_EXCEPTION(EngineError, data.setFilter(QStringLiteral("NOT ").repeated(50000) + QStringLiteral("[Satztyp] = 'H'")));
    data.setFilter(QStringLiteral("(").repeated(20) + QStringLiteral("[Satztyp] = 'H'") + QStringLiteral(")").repeated(20));
    data.setFilter(QStringLiteral("[Gibtsnicht] = 'H'"));
    data.setFiltered(true);
    QVERIFY_THROWS_EXCEPTION(EngineError, data.open());
    QVERIFY(!data.isActive());
}

void DataSetTest::detailFollowsMaster()
{
    Table sub(m_dir.path(), QStringLiteral("adressen_unter.db"));
    sub.create({{QStringLiteral("ID_0"), FieldType::Text, 16},
                {QStringLiteral("ID_1"), FieldType::Text, 16},
                {QStringLiteral("Bezeichnung"), FieldType::Text, 30}});
    sub.addPrimaryKey(QStringLiteral("ID_0"));
    {
        DataSet fill(m_dir.path(), QStringLiteral("adressen_unter.db"));
        fill.open();
        const QList<QPair<QString, QString>> rows = {{"u1", "3"}, {"u2", "1"}, {"u3", "3"}, {"u4", "2"}};
        for (const auto &[id, owner] : rows) {
            fill.append();
            fill.setString(QStringLiteral("ID_0"), id);
            fill.setString(QStringLiteral("ID_1"), owner);
            fill.post();
        }
    }
    DataSet master(m_dir.path(), QStringLiteral("adressen.db"));
    DataSet detail(m_dir.path(), QStringLiteral("adressen_unter.db"));
    detail.setIndexFields(QStringLiteral("ID_1"));
    detail.setMaster(&master, QStringLiteral("ID_0"), QStringLiteral("ID_1"));
    int detailScrolls = 0;
    detail.afterScroll = [&](DataSet &) { ++detailScrolls; };
    master.open();
    detail.open();
    QCOMPARE(column(detail, QStringLiteral("ID_0")), QStringLiteral("u2"));
    master.locate(QStringLiteral("ID_0"), QStringLiteral("3"));
    QCOMPARE(detail.recordCount(), 2);
    QCOMPARE(column(detail, QStringLiteral("ID_0")), QStringLiteral("u1,u3"));
    detailScrolls = 0;
    master.next(); // ID 4: no sub-records
    QVERIFY(detail.isEmpty());
    QCOMPARE(detailScrolls, 1);

    detail.append();
    QCOMPARE(detail.asString(QStringLiteral("ID_1")), QStringLiteral("4"));
    detail.setString(QStringLiteral("ID_0"), QStringLiteral("u5"));
    detail.post();
    QCOMPARE(detail.recordCount(), 1);

    // Paused: the detail stays; resumed: it catches up once.
    detail.setMasterFollowing(false);
    master.first();
    QCOMPARE(column(detail, QStringLiteral("ID_0")), QStringLiteral("u5"));
    detail.setMasterFollowing(true);
    QCOMPARE(column(detail, QStringLiteral("ID_0")), QStringLiteral("u2"));

    // A new master record has no details yet.
    master.append();
    master.setString(QStringLiteral("ID_0"), QStringLiteral("7"));
    QVERIFY(detail.isEmpty());
    master.cancel();
    QCOMPARE(column(detail, QStringLiteral("ID_0")), QStringLiteral("u2"));
    master.close();
    QVERIFY(detail.isEmpty());
}

void DataSetTest::refreshSeesOtherWriters()
{
    DataSet reader(m_dir.path(), QStringLiteral("adressen.db"));
    reader.open();
    reader.locate(QStringLiteral("ID_0"), QStringLiteral("3"));
    DataSet writer(m_dir.path(), QStringLiteral("adressen.db"));
    writer.open();
    writer.append();
    writer.setString(QStringLiteral("ID_0"), QStringLiteral("0"));
    writer.post();
    writer.locate(QStringLiteral("ID_0"), QStringLiteral("3"));
    writer.edit();
    writer.setString(QStringLiteral("Name"), QStringLiteral("Anders"));
    writer.post();
    QCOMPARE(reader.recordCount(), 5);
    reader.refresh();
    QCOMPARE(reader.recordCount(), 6);
    QCOMPARE(reader.asString(QStringLiteral("ID_0")), QStringLiteral("3"));
    QCOMPARE(reader.asString(QStringLiteral("Name")), QStringLiteral("Anders"));
    QCOMPARE(reader.recordNumber(), 4);
}

void DataSetTest::indexFieldsReorder()
{
    DataSet data(m_dir.path(), QStringLiteral("adressen.db"));
    data.open();
    data.locate(QStringLiteral("ID_0"), QStringLiteral("2"));
    data.setIndexFields(QStringLiteral("Ort;Name"));
    QCOMPARE(data.asString(QStringLiteral("ID_0")), QStringLiteral("2"));
    // Blank first, then by bytes: "Aachen", "Bonn", "Köln" (Müller before Schmidt).
    QCOMPARE(column(data, QStringLiteral("ID_0")), QStringLiteral("5,4,1,3,2"));
    QVERIFY_THROWS_EXCEPTION(EngineError, data.setIndexFields(QStringLiteral("Fehlt")));
    QCOMPARE(column(data, QStringLiteral("ID_0")), QStringLiteral("5,4,1,3,2"));
}

void DataSetTest::longScrollKeepsRecordsTogether_data()
{
    QTest::addColumn<bool>("withPrimaryKey");
    QTest::addColumn<QString>("indexFields");
    QTest::addColumn<bool>("shuffled");
    QTest::newRow("primary key") << true << QString() << true;
    QTest::newRow("primary key, table filled in key order") << true << QString() << false;
    QTest::newRow("physical order") << false << QString() << true;
    QTest::newRow("index with blanks") << true << QStringLiteral("Ort;Name") << true;
}

// Several windows of records, physically shuffled or in key order; another program deletes,
// changes and adds records while the reader's keys stand. Every record must still read its
// own fields.
void DataSetTest::longScrollKeepsRecordsTogether()
{
    QFETCH(bool, withPrimaryKey);
    QFETCH(QString, indexFields);
    QFETCH(bool, shuffled);
    constexpr int kCount = 3000;
    QTemporaryDir dir;
    Table table(dir.path(), QStringLiteral("lang.db"));
    table.create(addressFields());
    if (withPrimaryKey)
        table.addPrimaryKey(QStringLiteral("ID_0"));
    {
        auto connection = SqliteConnection::open(table.filePath());
        WriteTransaction transaction(*connection);
        for (int i = 0; i < kCount; ++i) {
            const int n = shuffled ? (i * 7919) % kCount : i;
            const QString id = QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
            const QVariant ort = n % 3 == 0 ? QVariant() : QVariant(QStringLiteral("O%1").arg(n % 7));
            connection->exec(QStringLiteral("INSERT INTO daten (ID_0, Name, Ort) VALUES (?, ?, ?)"),
                             {id, QStringLiteral("N") + id, ort});
        }
        transaction.commit();
    }
    DataSet reader(dir.path(), QStringLiteral("lang.db"));
    reader.open();
    if (!indexFields.isEmpty())
        reader.setIndexFields(indexFields);
    QCOMPARE(reader.recordCount(), kCount);

    DataSet writer(dir.path(), QStringLiteral("lang.db"));
    writer.open();
    for (const char *id : {"01500", "02500"}) {
        QVERIFY(writer.locate(QStringLiteral("ID_0"), QString::fromLatin1(id)));
        writer.deleteRecord();
    }
    QVERIFY(writer.locate(QStringLiteral("ID_0"), QStringLiteral("02000")));
    writer.edit();
    writer.setString(QStringLiteral("Name"), QStringLiteral("geaendert"));
    writer.post();
    writer.append();
    writer.setString(QStringLiteral("ID_0"), QStringLiteral("01750x"));
    writer.setString(QStringLiteral("Name"), QStringLiteral("neu"));
    writer.post();

    QStringList blank;
    QString changed;
    QStringList previous;
    int seen = 0;
    for (reader.first(); !reader.eof(); reader.next(), ++seen) {
        const QString id = reader.asString(QStringLiteral("ID_0"));
        const QString name = reader.asString(QStringLiteral("Name"));
        if (id.isEmpty()) {
            blank.append(name);
            continue;
        }
        if (name == QLatin1String("geaendert"))
            changed = id;
        else
            QCOMPARE(name, QStringLiteral("N") + id);
        const QStringList order = {indexFields.isEmpty() ? QString() : reader.asString(QStringLiteral("Ort")), id};
        if (withPrimaryKey && !previous.isEmpty())
            QVERIFY2(order.at(0) > previous.at(0) || (order.at(0) == previous.at(0) && order.at(1) > previous.at(1)),
                     qPrintable(order.join(QLatin1Char('/'))));
        previous = order;
    }
    QCOMPARE(seen, kCount);
    QCOMPARE(blank, QStringList({QString(), QString()})); // the two deleted records
    QCOMPARE(changed, QStringLiteral("02000"));

    reader.refresh();
    QCOMPARE(reader.recordCount(), kCount - 1);
    QVERIFY(reader.locate(QStringLiteral("ID_0"), QStringLiteral("01750x")));
    QCOMPARE(reader.asString(QStringLiteral("Name")), QStringLiteral("neu"));
    QVERIFY(!reader.locate(QStringLiteral("ID_0"), QStringLiteral("01500")));
}

QTEST_GUILESS_MAIN(DataSetTest)
#include "tst_engine_dataset.moc"
