#include "Auswahlspalten.h"

#include "DM1.h"
#include "DataSet.h"
#include "DatenbankPfade.h"
#include "EngineError.h"

#include <QComboBox>
#include <QLineEdit>

Auswahlspalten::Auswahlspalten(TDM &dm, engine::DataSet *datensatz, QObject *parent)
    : QIdentityProxyModel(parent)
    , m_dm(dm)
    , m_ds(datensatz)
{
}

void Auswahlspalten::setListe(const QString &feldname, const QStringList &eintraege)
{
    m_listen.insert(feldname.toLower(), eintraege);
}

QString Auswahlspalten::feld(int spalte) const
{
    return headerData(spalte, Qt::Horizontal, Qt::DisplayRole).toString();
}

QStringList Auswahlspalten::liste(int spalte) const
{
    return m_listen.value(feld(spalte).toLower());
}

Qt::ItemFlags Auswahlspalten::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QIdentityProxyModel::flags(index);
    if (index.isValid() && m_listen.contains(feld(index.column()).toLower()) && !AktuelleDatenbank().sicherungsModus
        && m_ds->isActive())
        f |= Qt::ItemIsEditable;
    return f;
}

bool Auswahlspalten::setData(const QModelIndex &index, const QVariant &wert, int rolle)
{
    if (rolle != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString name = feld(index.column());
    const QString text = wert.toString().trimmed();
    try {
        if (m_ds->recordNumber() != index.row() + 1)
            m_ds->setRecordNumber(index.row() + 1);
        if (m_ds->asString(name) == text)
            return true;
        if (!m_ds->isEditing())
            m_ds->edit();
        m_ds->setString(name, text);
    } catch (const engine::Abort &) {
        return false;
    } catch (const engine::EngineError &) {
        if (m_ds->isEditing())
            m_ds->cancel();
        return false;
    }
    return m_dm.Posten(*m_ds);
}

QWidget *AuswahlDelegat::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    auto *auswahl = new QComboBox(parent);
    auswahl->setEditable(true);
    auswahl->setInsertPolicy(QComboBox::NoInsert);
    if (const auto *spalten = qobject_cast<const Auswahlspalten *>(index.model()))
        auswahl->addItems(spalten->liste(index.column()));
    return auswahl;
}

void AuswahlDelegat::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *auswahl = qobject_cast<QComboBox *>(editor))
        auswahl->setCurrentText(index.data(Qt::DisplayRole).toString());
}

void AuswahlDelegat::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *auswahl = qobject_cast<QComboBox *>(editor))
        model->setData(index, auswahl->currentText(), Qt::EditRole);
}
