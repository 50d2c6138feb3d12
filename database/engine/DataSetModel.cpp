#include "DataSetModel.h"

#include "DataSet.h"

namespace engine {

DataSetModel::DataSetModel(DataSet *dataSet, QObject *parent) : QAbstractTableModel(parent), m_dataSet(dataSet)
{
    m_listener = m_dataSet->addListener([this](DataSet &, DataSet::Change change) {
        switch (change) {
        case DataSet::Change::CurrentMoved:
        case DataSet::Change::StateChanged:
            break;
        default:
            beginResetModel();
            endResetModel();
        }
    });
}

DataSetModel::~DataSetModel() { m_dataSet->removeListener(m_listener); }

int DataSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_dataSet->isActive() ? 0 : m_dataSet->recordCount();
}

int DataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_dataSet->isActive() ? 0 : m_dataSet->fieldCount();
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_dataSet->isActive())
        return {};
    if (role == Qt::DisplayRole)
        return m_dataSet->stringAt(index.row(), index.column());
    if (role == Qt::EditRole)
        return m_dataSet->valueAt(index.row(), index.column());
    return {};
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const QStringList names = m_dataSet->fieldNames();
    return section >= 0 && section < names.size() ? QVariant(names.at(section)) : QVariant();
}

} // namespace engine
