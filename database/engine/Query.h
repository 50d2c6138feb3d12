#pragma once

#include "DataSet.h"
#include "SqlTranslator.h"

#include <QHash>

namespace engine {

// Local SQL on the tables of one folder, in the suite's dialect. open() runs a SELECT and
// makes its result a read-only data set; execSql() runs any other statement. Errors come as
// EngineError with SQLite's message or a German one.
class Query : public DataSet
{
public:
    Query();
    explicit Query(const QString &folder);
    ~Query() override;

    void setFolder(const QString &folder);
    QString queryFolder() const;
    void setSql(const QString &sql);
    QString sql() const;

    // Runs a statement that is not a SELECT; returns the number of rows it changed.
    int execSql();
    // Rows of the last result (after open) or rows changed (after execSql).
    int rowCount() const;

protected:
    std::shared_ptr<SqliteConnection> openConnection() override;

private:
    void openAsView(SqliteConnection &connection, const TranslatedStatement::SingleTable &select, const QStringList &names);

    QString m_folder;
    QString m_sql;
    int m_rowsAffected = 0;
};

// The translator's questions answered from the table files of one folder.
class FolderSchemaLookup : public SqlSchemaLookup
{
public:
    explicit FolderSchemaLookup(const QString &folder) : m_folder(folder) {}
    QStringList fieldNames(const QString &tableFile) const override;
    SqlFieldType fieldType(const QString &tableFile, const QString &field) const override;
    int fieldSize(const QString &tableFile, const QString &field) const override;

private:
    FieldDefs fieldsOf(const QString &tableFile) const;
    QString m_folder;
    mutable QHash<QString, FieldDefs> m_cache;
};

} // namespace engine
