#pragma once

#include <QWidget>

#include <memory>

class QLineEdit;
class QTableView;
class TDM;
namespace engine {
class DataSetModel;
class Query;
}

// The list of existing main records of TForm18 and TForm27: persons or organisations of the
// current database ordered by Suchfeld, with a search box that moves to the first Suchfeld
// beginning with the typed text.
class AdressAuswahl : public QWidget
{
    Q_OBJECT
public:
    explicit AdressAuswahl(TDM &dm, QWidget *parent = nullptr);
    ~AdressAuswahl() override;

    // The statement for persons or organisations of the main table `haupttabelle`.
    static QString auswahlSql(const QString &haupttabelle, bool personen);

    void setPersonen(bool personen);
    bool personen() const { return m_personen; }
    // Moves to the first record whose Suchfeld starts with the text (any case).
    bool suchen(const QString &anfang);
    // ID_0 of the record the list stands on; empty when none.
    QString gewaehlteId() const;
    int anzahl() const;
    QTableView *tabelle() const { return m_tabelle; }
    QLineEdit *suchfeld() const { return m_suche; }

signals:
    // Double click or click on a row.
    void gewaehlt(const QString &id0);

private:
    void laden();

    TDM &m_dm;
    bool m_personen = true;
    std::unique_ptr<engine::Query> m_abfrage;
    engine::DataSetModel *m_modell = nullptr;
    QTableView *m_tabelle = nullptr;
    QLineEdit *m_suche = nullptr;
};
