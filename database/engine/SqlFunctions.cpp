// The functions and collation that translated statements rely on (prepareSqlConnection).

#include "SqlTranslator.h"

#include "EngineError.h"
#include "SqlFieldValues.h"
#include "StorageConventions.h"

#include "GermanCollation.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <sqlite3.h>

namespace engine {

namespace {

// lower()/upper() that know umlauts and ß; plain ASCII text takes a fast path, as quick
// searches call lower() on every record.
template<bool toUpper>
void changeCase(sqlite3_context *context, int, sqlite3_value **argv)
{
    const unsigned char *text = sqlite3_value_text(argv[0]);
    if (!text) {
        sqlite3_result_null(context);
        return;
    }
    const int size = sqlite3_value_bytes(argv[0]);
    QByteArray result;
    if (GermanCollation::isAscii(reinterpret_cast<const char *>(text), size)) {
        result = QByteArray(reinterpret_cast<const char *>(text), size);
        for (char &c : result) {
            if (toUpper && c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
            else if (!toUpper && c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        }
    } else {
        const QString value = QString::fromUtf8(reinterpret_cast<const char *>(text), size);
        result = (toUpper ? value.toUpper() : value.toLower()).toUtf8();
    }
    sqlite3_result_text(context, result.constData(), int(result.size()), SQLITE_TRANSIENT);
}

int germanCompare(void *, int sizeA, const void *a, int sizeB, const void *b)
{
    return GermanCollation::instance().compare(static_cast<const char *>(a), sizeA, static_cast<const char *>(b), sizeB);
}

// The German sort key of a value, for ORDER BY and sort indexes: SQLite then orders by memcmp
// and computes each key once per row instead of comparing texts again and again. A text's key
// is a text again (SQLite's sorter compares texts quickest), so numbers still sort before it and
// other bytes after it, as under the collation. A connection remembers recent keys: the same
// value comes back often (names, towns).
class SortKeyCache
{
public:
    static constexpr int kEntries = 4096;
    QHash<QByteArray, QByteArray> keys;
};

void sortKeyFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    sqlite3_value *value = argv[0];
    if (sqlite3_value_type(value) != SQLITE_TEXT) {
        sqlite3_result_value(context, value); // null, numbers and bytes keep their order
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    const int size = sqlite3_value_bytes(value);
    auto *cache = static_cast<SortKeyCache *>(sqlite3_user_data(context));
    const QByteArray lookup = QByteArray::fromRawData(text, size);
    auto known = cache->keys.constFind(lookup);
    if (known == cache->keys.constEnd()) {
        QByteArray key;
        GermanCollation::instance().appendSortKey(text, size, key);
        if (cache->keys.size() >= SortKeyCache::kEntries)
            cache->keys.clear();
        known = cache->keys.insert(QByteArray(text, size), key);
    }
    sqlite3_result_text(context, known->constData(), int(known->size()), SQLITE_TRANSIENT);
}

void destroySortKeyCache(void *cache)
{
    delete static_cast<SortKeyCache *>(cache);
}

void check(sqlite3 *db, int rc, const char *what)
{
    if (rc != SQLITE_OK)
        throw EngineError(QStringLiteral("SQL-Verbindung kann nicht vorbereitet werden (%1): %2")
                              .arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(db))),
                          rc);
}

} // namespace

void prepareSqlConnection(sqlite3 *db)
{
    // The dialect's LIKE distinguishes case; SQLite's built-in one does not by default.
    check(db, sqlite3_exec(db, "PRAGMA case_sensitive_like = ON", nullptr, nullptr, nullptr), "LIKE");
    // Translated statements quote every literal with single quotes; a double-quoted name that
    // names no column must fail instead of silently becoming a text.
    check(db, sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr), "DQS");

    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    check(db, sqlite3_create_function_v2(db, "lower", 1, flags, nullptr, &changeCase<false>, nullptr, nullptr, nullptr),
          "lower");
    check(db, sqlite3_create_function_v2(db, "upper", 1, flags, nullptr, &changeCase<true>, nullptr, nullptr, nullptr),
          "upper");

    check(db, sqlite3_create_collation_v2(db, kGermanCollation, SQLITE_UTF8, nullptr, &germanCompare, nullptr),
          kGermanCollation);
    // SQLite calls the destructor also when registering fails.
    check(db, sqlite3_create_function_v2(db, kSortKeyFunction, 1, flags, new SortKeyCache, &sortKeyFunction, nullptr,
                                         nullptr, &destroySortKeyCache),
          kSortKeyFunction);
    registerFieldValueFunction(db);
}

} // namespace engine
