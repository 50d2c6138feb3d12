#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class QueryCursor;
class SqliteConnection;
struct TranslatedStatement;

// Statements of local SQL run one after another on the tables of a folder in one transaction:
// all of them take effect at commit(), none when the batch ends without it. Each table file
// is attached once for the whole run, and each statement is translated against the tables as
// the earlier statements left them.
class SqlBatch
{
public:
    // One statement of a batch file and the line it begins on.
    struct Statement {
        QString text;
        int line = 0;
    };
    // Cuts a file's statements out of its lines, one line after the other: each statement ends
    // with a ";" at the end of a line (outside quotes), the last one also at the end of the
    // text. Blank statements are left out.
    class Splitter
    {
    public:
        // The next line, without its line break; gives the statement it ends, if any.
        std::optional<Statement> addLine(QStringView line);
        // After the last line: the statement left open, if any.
        std::optional<Statement> finish();

    private:
        QString m_current; // the lines of the open statement
        bool m_hasText = false;
        int m_line = 0;
        int m_startLine = 0;
        QChar m_quote;
    };

    explicit SqlBatch(const QString &folder);
    ~SqlBatch();
    SqlBatch(const SqlBatch &) = delete;
    SqlBatch &operator=(const SqlBatch &) = delete;

    // Runs a statement; returns the rows it changed. A SELECT hands its rows to the reader
    // (and changes nothing). Throws EngineError; the batch can then only be dropped.
    int exec(const QString &sql, const std::function<void(QueryCursor &)> &reader = {});
    void commit();

    // At most this many table files take part in one batch.
    static constexpr int kMaxTables = 10;

private:
    class Lookup;
    struct InsertShape;
    struct InsertText;
    QString attach(const QString &fileName, bool creates);
    // Rows of literals for a table: the second statement of a form already seen is not
    // translated again, its values are bound to that form's prepared statement.
    bool insertFast(const QString &sql, int &changes);
    void rememberInsert(const QString &sql, const TranslatedStatement &translated);

    QString m_folder;
    std::shared_ptr<SqliteConnection> m_connection;
    std::unique_ptr<Lookup> m_lookup;
    QStringList m_dropped; // files deleted after the commit
    QStringList m_created; // files removed again when the batch is dropped
    QHash<QString, std::shared_ptr<InsertShape>> m_inserts; // by the statement's form
    std::unique_ptr<InsertText> m_text;                     // the statement read, kept for its buffers
    bool m_open = false;
};

} // namespace engine
