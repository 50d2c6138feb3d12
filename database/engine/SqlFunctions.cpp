// The functions and collation that translated statements rely on (prepareSqlConnection).

#include "SqlTranslator.h"

#include "EngineError.h"
#include "SqlFieldValues.h"
#include "StorageConventions.h"

#include <QByteArray>
#include <QCollator>
#include <QLocale>
#include <QString>
#include <QVarLengthArray>

#include <sqlite3.h>

namespace engine {

namespace {

bool isAscii(const unsigned char *text, int size)
{
    for (int i = 0; i < size; ++i) {
        if (text[i] >= 0x80)
            return false;
    }
    return true;
}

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
    if (isAscii(text, size)) {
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

// UTF-16 text of a UTF-8 value; ASCII is widened on the stack, as sorting compares often.
class Utf16Text
{
public:
    Utf16Text(const void *data, int size)
    {
        const auto *bytes = static_cast<const unsigned char *>(data);
        if (isAscii(bytes, size)) {
            m_ascii.resize(size);
            for (int i = 0; i < size; ++i)
                m_ascii[i] = char16_t(bytes[i]);
            m_view = QStringView(m_ascii.constData(), size);
        } else {
            m_text = QString::fromUtf8(static_cast<const char *>(data), size);
            m_view = m_text;
        }
    }
    QStringView view() const { return m_view; }

private:
    QVarLengthArray<char16_t, 256> m_ascii;
    QString m_text;
    QStringView m_view;
};

int germanCompare(void *collator, int sizeA, const void *a, int sizeB, const void *b)
{
    const Utf16Text left(a, sizeA);
    const Utf16Text right(b, sizeB);
    const int result = static_cast<QCollator *>(collator)->compare(left.view(), right.view());
    if (result != 0)
        return result;
    // Keep the order total: texts the collator treats as equal still differ byte-wise.
    return left.view().compare(right.view());
}

void destroyCollator(void *collator)
{
    delete static_cast<QCollator *>(collator);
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

    auto *collator = new QCollator(QLocale(QLocale::German, QLocale::Germany));
    const int rc = sqlite3_create_collation_v2(db, kGermanCollation, SQLITE_UTF8, collator, &germanCompare,
                                               &destroyCollator);
    if (rc != SQLITE_OK)
        delete collator; // SQLite does not call the destructor when registering fails
    check(db, rc, kGermanCollation);
    registerFieldValueFunction(db);
}

} // namespace engine
