#pragma once

#include <QHash>
#include <QIdentityProxyModel>

// A grid's model with captions of its own for some columns (user fields show the caption the
// user gave them); the other columns keep the model's header.
class Spaltentitel : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    void setTitel(int spalte, const QString &titel) { m_titel.insert(spalte, titel); }
    void titelLeeren() { m_titel.clear(); }

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && m_titel.contains(section))
            return m_titel.value(section);
        if (orientation == Qt::Horizontal && role == Qt::ToolTipRole)
            return QIdentityProxyModel::headerData(section, orientation, Qt::DisplayRole);
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

private:
    QHash<int, QString> m_titel;
};
