#include "AdressAuswahl.h"

#include "DM1.h"
#include "DataSetModel.h"
#include "Query.h"
#include "UserInteraction.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

AdressAuswahl::AdressAuswahl(TDM &dm, QWidget *parent)
    : QWidget(parent)
    , m_dm(dm)
    , m_abfrage(std::make_unique<engine::Query>())
{
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    m_suche = new QLineEdit(this);
    m_suche->setObjectName(QStringLiteral("EditSuche"));
    m_suche->setPlaceholderText(QStringLiteral("Suchen..."));
    spalte->addWidget(m_suche);
    m_tabelle = new QTableView(this);
    m_tabelle->setObjectName(QStringLiteral("DBGridAuswahl"));
    m_tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabelle->verticalHeader()->hide();
    m_tabelle->horizontalHeader()->setStretchLastSection(true);
    spalte->addWidget(m_tabelle);
    connect(m_suche, &QLineEdit::textEdited, this, &AdressAuswahl::suchen);
    auto waehlen = [this](const QModelIndex &index) {
        if (!m_abfrage->isActive())
            return;
        m_abfrage->setRecordNumber(index.row() + 1);
        emit gewaehlt(gewaehlteId());
    };
    connect(m_tabelle, &QTableView::doubleClicked, this, waehlen);
    laden();
}

AdressAuswahl::~AdressAuswahl()
{
    delete m_modell;
    m_modell = nullptr;
}

QString AdressAuswahl::auswahlSql(const QString &haupttabelle, bool personen)
{
    const QString bedingung = personen
        ? QStringLiteral("WHERE Anrede <> \"\"")
        : QStringLiteral("WHERE ((Anrede = \"\") or (Anrede = \"Firma\")) AND (Satztyp <> \"#\") ");
    return QStringLiteral("SELECT * FROM ") + engine::dialectStringLiteral(haupttabelle) + QLatin1Char(' ') + bedingung
        + QStringLiteral(" ORDER BY Suchfeld");
}

void AdressAuswahl::setPersonen(bool personen)
{
    if (personen == m_personen && m_abfrage->isActive())
        return;
    m_personen = personen;
    laden();
}

void AdressAuswahl::laden()
{
    m_tabelle->setModel(nullptr);
    delete m_modell;
    m_modell = nullptr;
    m_abfrage->close();
    if (!m_dm.Table1->isActive())
        return;
    try {
        m_abfrage->setFolder(m_dm.datenbankOrdner());
        m_abfrage->setSql(auswahlSql(m_dm.datenbankDatei(), m_personen));
        m_abfrage->open();
    } catch (const engine::EngineError &e) {
        platform::meldung(e.message(), platform::MessageKind::Error);
        return;
    }
    m_modell = new engine::DataSetModel(m_abfrage.get());
    m_tabelle->setModel(m_modell);
    for (int c = 0; c < m_modell->columnCount(); ++c)
        m_tabelle->setColumnHidden(c, m_modell->headerData(c, Qt::Horizontal).toString() != QLatin1String("Suchfeld"));
}

bool AdressAuswahl::suchen(const QString &anfang)
{
    if (!m_abfrage->isActive() || anfang.isEmpty())
        return false;
    engine::LocateOptions optionen;
    optionen.caseInsensitive = true;
    optionen.partialKey = true;
    if (!m_abfrage->locate(QStringLiteral("Suchfeld"), anfang, optionen))
        return false;
    m_tabelle->selectRow(m_abfrage->recordNumber() - 1);
    return true;
}

QString AdressAuswahl::gewaehlteId() const
{
    if (!m_abfrage->isActive() || m_abfrage->isEmpty())
        return QString();
    return m_abfrage->asString(QStringLiteral("ID_0"));
}

int AdressAuswahl::anzahl() const
{
    return m_abfrage->isActive() ? m_abfrage->recordCount() : 0;
}
