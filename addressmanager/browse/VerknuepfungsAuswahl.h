#pragma once

#include <QComboBox>

#include <functional>

// The link selection box of a sub-record (page 5): it stores the linked main record's ID_0
// and shows that record's name. Its list is filled from the lookup list right before it drops
// down, so it always offers the current addresses.
class VerknuepfungsAuswahl : public QComboBox
{
    Q_OBJECT
public:
    explicit VerknuepfungsAuswahl(QWidget *parent = nullptr);

    // Fills the list (ID_0, name) before it drops down.
    std::function<void(VerknuepfungsAuswahl &)> vorDemAufklappen;
    // The name of a linked record whose identifier is not in the list.
    std::function<QString(const QString &id)> nameFuer;
    // Called before a chosen entry is written into the sub-record.
    std::function<void()> vorDerWahl;

    // Replaces the entries; the shown identifier stays selected.
    void eintraegeSetzen(const QList<QPair<QString, QString>> &idUndName);
    // Shows the record of this identifier (empty: none).
    void wertZeigen(const QString &id);
    QString wert() const { return m_wert; }

    void showPopup() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void anzeigen();

    QString m_wert;
    bool m_veraltet = true;
};
