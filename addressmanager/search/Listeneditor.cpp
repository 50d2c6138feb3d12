#include "Listeneditor.h"

#include "BatchCopy.h"
#include "DM1.h"
#include "DataSet.h"
#include "Listenlauf.h"
#include "Query.h"
#include "Schema.h"
#include "Table.h"
#include "UserInteraction.h"

#include <QFile>
#include <QFileInfo>

using engine::DataSet;

namespace {

const QStringList kListenfelder = {QStringLiteral("ID_0"), QStringLiteral("Suchfeld"), QStringLiteral("Filtertyp"),
                                   QStringLiteral("Satztyp")};

QString ordnerVon(const QString &pfad) { return QFileInfo(pfad).absolutePath() + QLatin1Char('/'); }

} // namespace

Listeneditor::Listeneditor(Listenlauf &lauf)
    : m_lauf(lauf)
    , m_links(std::make_unique<DataSet>())
    , m_rechts(std::make_unique<DataSet>())
{
    m_lauf.editorZiel = m_links.get();
    const Abfragekontext &k = m_lauf.kontext();
    m_lauf.ausfuehren({k.auswahlKopf(), k.SortierSQL}, QStringLiteral("Listeneditor"));
    if (m_links->isActive()) {
        m_links->setFilter(QStringLiteral("[Satztyp] > '#'"));
        m_links->setFiltered(true);
    }
    m_lauf.FilterAUS();
    NeueListe();
}

Listeneditor::~Listeneditor()
{
    m_lauf.editorZiel = nullptr;
    m_links->close();
    m_rechts->close();
    m_lauf.FilterCHECKEN();
}

void Listeneditor::NeueListe()
{
    const QString pfad = m_lauf.dm().arbeitstabelle(QStringLiteral("new_liste.db"));
    m_rechts->close();
    TabelleAnlegen(pfad, ListenSchema());
    m_rechts->setTable(ordnerVon(pfad), QFileInfo(pfad).fileName());
    m_rechts->open();
    m_name = QStringLiteral("unbenannte Liste");
}

bool Listeneditor::zeileUebernehmen(int zeile)
{
    DataSet &l = *m_links;
    const engine::FieldDefs defs = l.fieldDefs();
    const QString id = l.stringAt(zeile, engine::indexOfField(defs, QStringLiteral("ID_0")));
    if (id.isEmpty() || m_rechts->locate(QStringLiteral("ID_0"), id))
        return false;
    m_rechts->append();
    for (const QString &f : kListenfelder) {
        const int spalte = engine::indexOfField(defs, f);
        if (spalte >= 0 && m_rechts->hasField(f))
            m_rechts->setString(f, l.stringAt(zeile, spalte));
    }
    m_rechts->post();
    return true;
}

bool Listeneditor::Uebernehmen()
{
    if (!m_links->isActive() || m_links->isEmpty() || !m_rechts->isActive())
        return false;
    const bool ok = zeileUebernehmen(m_links->recordNumber() - 1);
    m_rechts->flush();
    return ok;
}

int Listeneditor::AlleUebernehmen()
{
    if (!m_links->isActive() || !m_rechts->isActive())
        return 0;
    int neu = 0;
    for (int z = 0; z < m_links->recordCount(); ++z)
        neu += zeileUebernehmen(z) ? 1 : 0;
    m_rechts->flush();
    return neu;
}

bool Listeneditor::Entfernen()
{
    if (!m_rechts->isActive() || m_rechts->isEmpty())
        return false;
    m_rechts->deleteRecord();
    return true;
}

void Listeneditor::AlleEntfernen()
{
    while (m_rechts->isActive() && !m_rechts->isEmpty()) {
        m_rechts->first();
        m_rechts->deleteRecord();
    }
}

bool Listeneditor::Laden(const QString &name)
{
    const QString quelle = m_lauf.listenOrdner() + name + QStringLiteral(".db");
    if (!QFileInfo::exists(quelle))
        return false;
    const QString kopie = m_lauf.dm().arbeitstabelle(QFileInfo(quelle).fileName());
    m_rechts->close();
    if (!TabellenKopie(quelle, kopie))
        return false;
    m_rechts->setTable(ordnerVon(kopie), QFileInfo(kopie).fileName());
    m_rechts->open();
    m_name = name;
    return true;
}

bool Listeneditor::SpeichernUnter(const QString &datei)
{
    if (!m_lauf.ListenTabelleSpeichern(*m_rechts, datei))
        return false;
    return Laden(QFileInfo(datei).completeBaseName());
}

bool Listeneditor::Sortieren()
{
    if (!m_rechts->isActive())
        return false;
    const QString ordner = m_rechts->folder();
    const QString datei = m_rechts->tableName();
    const QString name = QFileInfo(datei).completeBaseName();
    try {
        engine::Query abfrage(ordner);
        abfrage.setSql(QStringLiteral("SELECT * FROM \"") + name + QStringLiteral("\" H\nORDER BY H.Suchfeld"));
        abfrage.open();
        const QString sortiert = name + QStringLiteral("_sortiert.db");
        engine::BatchCopy::copy(abfrage, ordner, sortiert, engine::BatchCopy::Mode::Create);
        abfrage.close();
        m_rechts->close();
        engine::Table(ordner, datei).remove();
        QFile::rename(engine::resolveTableFile(ordner, sortiert), ordner + datei);
        m_rechts->open();
    } catch (const engine::EngineError &e) {
        platform::meldung(e.message(), platform::MessageKind::Error);
        if (!m_rechts->isActive())
            m_rechts->open();
        return false;
    }
    return true;
}

bool Listeneditor::Loeschen(const QString &name)
{
    const QString pfad = m_lauf.listenOrdner() + name + QStringLiteral(".db");
    if (!QFileInfo::exists(pfad))
        return false;
    NeueListe();
    return QFile::remove(pfad);
}
