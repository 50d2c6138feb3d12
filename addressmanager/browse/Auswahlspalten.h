#pragma once

#include <QHash>
#include <QIdentityProxyModel>
#include <QStringList>
#include <QStyledItemDelegate>

class TDM;
namespace engine {
class DataSet;
}

// The lists of pages 9 and 10 edit their designation (and on page 10 the value) in place, with
// a pick list from the lookup folder: a column with a pick list becomes editable, and a change
// is written into the record of that row and posted by the data module's rules. Nothing is
// editable in a backup or local copy.
class Auswahlspalten : public QIdentityProxyModel
{
    Q_OBJECT
public:
    Auswahlspalten(TDM &dm, engine::DataSet *datensatz, QObject *parent = nullptr);

    void setListe(const QString &feld, const QStringList &eintraege);
    QStringList liste(int spalte) const;

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &wert, int rolle = Qt::EditRole) override;

private:
    QString feld(int spalte) const;

    TDM &m_dm;
    engine::DataSet *m_ds;
    QHash<QString, QStringList> m_listen; // lower-case field name -> entries
};

// The editor of such a column: an editable combo box offering the pick list.
class AuswahlDelegat : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};
