#pragma once

#include <QAbstractTableModel>

namespace engine {

class DataSet;

// A table model over a data set: one column per field, one row per record, rows read on
// demand. The model does not move the data set's cursor.
class DataSetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DataSetModel(DataSet *dataSet, QObject *parent = nullptr);
    ~DataSetModel() override;

    DataSet *dataSet() const { return m_dataSet; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    DataSet *m_dataSet;
    int m_listener = -1;
};

} // namespace engine
