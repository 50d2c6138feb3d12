#pragma once

#include "Abort.h"
#include "EngineError.h"
#include "FieldDef.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

namespace engine {

class SqliteConnection;
class TableGroup;

enum class DataSetState { Inactive, Browse, Edit, Insert };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false; // the field starts with the value
};

// What an error handler decides: Fail lets the EngineError through, Abort cancels silently
// (an edit or post error also cancels the pending change).
enum class ErrorAction { Fail, Abort };

// A cursor over the records of one table file (or, for Query, of a result).
//
// Only the ordered row keys are held in memory; records are read on demand. Order: the primary
// key (or the fields set with setIndexFields), then the physical order. Every post runs in its
// own write transaction, or in that of the group the data set takes part in (TableGroup), so a
// killed process never leaves half a record.
//
// Events run in the order of the classic data-set components:
//   open:   beforeOpen, afterOpen, afterScroll (when not empty)
//   close:  beforeClose, afterClose
//   append/insert: beforeInsert, beforeScroll, afterInsert, afterScroll
//   edit:   beforeEdit, afterEdit
//   post:   beforePost, afterPost
//   cancel: beforeCancel, afterCancel
//   delete: beforeDelete, beforeScroll, afterDelete, afterScroll
//   moves:  beforeScroll, afterScroll (a move while editing posts first, or cancels when
//           nothing was changed)
// A before-handler cancels the operation by throwing Abort; the data set is then unchanged and
// the Abort reaches the caller.
class DataSet
{
public:
    using Handler = std::function<void(DataSet &)>;
    using ErrorHandler = std::function<ErrorAction(DataSet &, const EngineError &)>;

    DataSet();
    DataSet(const QString &folder, const QString &fileName);
    virtual ~DataSet();
    DataSet(const DataSet &) = delete;
    DataSet &operator=(const DataSet &) = delete;

    // Source ------------------------------------------------------------------------------
    void setTable(const QString &folder, const QString &fileName);
    QString folder() const;
    QString tableName() const;
    QString filePath() const;
    void setExclusive(bool exclusive);  // holds an exclusive lock while open
    bool isExclusive() const;
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

    void open();
    void close();
    void setActive(bool active);
    bool isActive() const;
    // Re-reads the keys (other programs' changes) and stays on the current record if it is
    // still there.
    void refresh();

    // Navigation --------------------------------------------------------------------------
    void first();
    void last();
    void next();
    void prior();
    // Moves by distance records; returns how far it moved.
    int moveBy(int distance);
    // Moves to the 1-based record number (clamped).
    void setRecordNumber(int number);
    bool eof() const;
    bool bof() const;
    bool isEmpty() const;
    int recordNumber() const; // 1-based; 0 when empty or inserting
    int recordCount() const;

    // Locate: ";"-separated fields with one value each. Moves to the first matching record
    // in the current order and returns true; stays and returns false when none matches.
    bool locate(const QString &fields, const QVariantList &values, LocateOptions options = {});
    bool locate(const QString &field, const QVariant &value, LocateOptions options = {});

    // Fields ------------------------------------------------------------------------------
    FieldDefs fieldDefs() const;
    QStringList fieldNames() const;
    int fieldCount() const;
    bool hasField(const QString &name) const;
    FieldDef fieldDef(const QString &name) const;

    // Readers: a blank field reads as "" / 0 / false / invalid date / null variant.
    QString asString(const QString &field) const;
    qint64 asInteger(const QString &field) const;
    double asFloat(const QString &field) const;
    bool asBoolean(const QString &field) const;
    QDateTime asDateTime(const QString &field) const;
    QVariant value(const QString &field) const;
    bool isNull(const QString &field) const;

    // Writers (edit or insert state only): an empty text stores a blank; a text longer than
    // the field is cut to the field size; asString-style texts are parsed for other types.
    void setString(const QString &field, const QString &text);
    void setInteger(const QString &field, qint64 number);
    void setFloat(const QString &field, double number);
    void setBoolean(const QString &field, bool flag);
    void setDateTime(const QString &field, const QDateTime &moment);
    void setValue(const QString &field, const QVariant &value);
    void setNull(const QString &field);

    // Value at a record position (0-based) without moving the cursor or running events.
    QVariant valueAt(int row, int fieldIndex) const;
    QString stringAt(int row, int fieldIndex) const;

    // Editing -----------------------------------------------------------------------------
    void append();
    void insert();
    void edit();
    void post();
    // Runs around every post, its events included, with the post itself, which it must run
    // once. The data module runs a post and the posts it brings along in one transaction over
    // several table files this way (see TableGroup).
    std::function<void(DataSet &, const std::function<void()> &post)> aroundPost;
    void cancel();
    void deleteRecord();
    // Replaces the data set's own delete of the current record. Called in place of the
    // DELETE with the record's row id, after beforeDelete; it must remove that row from the
    // file (and may change other files in the same transaction, see TableGroup). An
    // EngineError it throws goes to onDeleteError and leaves the record where it was.
    std::function<void(DataSet &, qint64 rowid)> deleteWriter;

    // A field whose value must not repeat in the file, whoever writes it: when a new
    // record's value is already taken (another program posted it meanwhile), it takes the
    // next value of `next` instead. Checked and written in the post's write transaction.
    // With sharedWith the value must not occur in the same field of these table files either:
    // the post then holds the write lock of all of them while it checks and writes (through
    // the group it takes part in, which must hold them, or a group of its own).
    void setUniqueField(const QString &field, std::function<QString()> next, const QStringList &sharedWith = {});

    // The group the data set reads and writes through at the moment (TableGroup::join).
    TableGroup *group() const;

    // Writes pending changes to disk: posts an open edit (commits are durable already).
    void flush();
    // Posts when editing and modified, cancels when editing unmodified.
    void checkBrowseMode();

    DataSetState state() const;
    bool isModified() const;
    bool isEditing() const { return state() == DataSetState::Edit || state() == DataSetState::Insert; }

    // Filter ------------------------------------------------------------------------------
    // An expression such as "[ID_U] = 'W' AND [Satztyp] > '#'": fields in brackets (or bare),
    // quoted literals or numbers, = <> < > <= >=, AND, OR, NOT and parentheses; texts compare
    // without case, a blank field equals ''. Throws EngineError for a malformed expression.
    void setFilter(const QString &expression);
    QString filter() const;
    void setFiltered(bool filtered);
    bool isFiltered() const;

    // Order by these ";"-separated fields instead of the primary key.
    void setIndexFields(const QString &fields);
    QString indexFields() const;

    // Master-detail: only records whose detailField equals the master's masterField; follows
    // every move of the master. A new detail record gets the master's value.
    void setMaster(DataSet *master, const QString &masterField, const QString &detailField);
    void clearMaster();
    DataSet *master() const;
    // While false the detail does not follow (scroll pauses); turning it on catches up once.
    void setMasterFollowing(bool following);
    bool isMasterFollowing() const;

    // Events ------------------------------------------------------------------------------
    Handler beforeOpen, afterOpen, beforeClose, afterClose;
    Handler beforeInsert, afterInsert, beforeEdit, afterEdit;
    Handler beforePost, afterPost, beforeCancel, afterCancel;
    Handler beforeDelete, afterDelete, beforeScroll, afterScroll;
    ErrorHandler onPostError, onDeleteError, onEditError;

    // Change notifications for views (models, detail sets); independent of the handlers.
    enum class Change { Opened, Closed, Reset, CurrentMoved, RecordChanged, StateChanged };
    using Listener = std::function<void(DataSet &, Change)>;
    int addListener(Listener listener);
    void removeListener(int id);

protected:
    // Opens the connection the data set reads from; the data live in table kDataTable of the
    // returned connection's main schema. Query overrides it to materialise its result.
    virtual std::shared_ptr<SqliteConnection> openConnection();
    virtual void afterConnectionClosed() {}
    // For a view over a result (set by openConnection): its columns that are no fields, its
    // order as SQL terms on its columns with ASC or DESC (empty for the usual order), and
    // whether it has a condition of its own.
    void setResultLayout(const QStringList &hiddenColumns, const QStringList &orderTerms, bool filtered = false);

private:
    void postEditing();
    // TableGroup's side of joining a group and leaving it.
    void enterGroup(TableGroup *group, std::shared_ptr<SqliteConnection> connection, const QString &schema);
    void leaveGroup();
    void rereadAfterGroup();
    class Private;
    std::unique_ptr<Private> d;
    friend class Private;
    friend class TableGroup;
};

} // namespace engine
