#include "VerknuepfungsAuswahl.h"

VerknuepfungsAuswahl::VerknuepfungsAuswahl(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
    setMinimumContentsLength(30);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

void VerknuepfungsAuswahl::eintraegeSetzen(const QList<QPair<QString, QString>> &idUndName)
{
    const QSignalBlocker still(this);
    clear();
    for (const auto &[id, name] : idUndName)
        addItem(name, id);
    m_veraltet = true;
    anzeigen();
}

void VerknuepfungsAuswahl::wertZeigen(const QString &id)
{
    if (id == m_wert && !m_veraltet)
        return;
    m_wert = id;
    m_veraltet = true;
    // The name is looked up only when somebody can see it.
    if (isVisible())
        anzeigen();
}

void VerknuepfungsAuswahl::anzeigen()
{
    const QSignalBlocker still(this);
    m_veraltet = false;
    if (m_wert.isEmpty()) {
        setCurrentIndex(-1);
        return;
    }
    int index = findData(m_wert);
    if (index < 0) {
        const QString name = nameFuer ? nameFuer(m_wert) : QString();
        addItem(name.isEmpty() ? m_wert : name, m_wert);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

void VerknuepfungsAuswahl::showPopup()
{
    if (vorDemAufklappen)
        vorDemAufklappen(*this);
    QComboBox::showPopup();
}

void VerknuepfungsAuswahl::showEvent(QShowEvent *event)
{
    QComboBox::showEvent(event);
    if (m_veraltet)
        anzeigen();
}
