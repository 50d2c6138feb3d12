#include "Quelltabelle.h"

#include "DataSet.h"
#include "EngineError.h"
#include "FieldValue.h"
#include "ParadoxKopf.h"
#include "ParadoxTabelle.h"
#include "Table.h"

#include <QFileInfo>

namespace paradox {

Satz::Satz(std::shared_ptr<const engine::FieldDefs> felder, QVariantList werte)
    : m_felder(std::move(felder))
    , m_werte(std::move(werte))
{
}

int Satz::index(const QString &feld) const
{
    return m_felder ? engine::indexOfField(*m_felder, feld) : -1;
}

bool Satz::hat(const QString &feld) const
{
    return index(feld) >= 0;
}

QVariant Satz::wert(const QString &feld) const
{
    const int i = index(feld);
    return i >= 0 && i < m_werte.size() ? m_werte.at(i) : QVariant();
}

QString Satz::text(const QString &feld) const
{
    const int i = index(feld);
    if (i < 0 || i >= m_werte.size() || m_werte.at(i).isNull())
        return {};
    const engine::FieldDef &def = m_felder->at(i);
    try {
        return engine::fieldvalue::toText(def, engine::fieldvalue::fromValue(def, m_werte.at(i)));
    } catch (const engine::EngineError &) {
        return m_werte.at(i).toString();
    }
}

const engine::FieldDefs &Satz::felder() const
{
    static const engine::FieldDefs keine;
    return m_felder ? *m_felder : keine;
}

struct Quelltabelle::Impl {
    QString pfad;
    std::unique_ptr<Tabelle> paradox;
    std::unique_ptr<engine::DataSet> tabelle;
    std::shared_ptr<engine::FieldDefs> felder = std::make_shared<engine::FieldDefs>();
    QStringList schluessel;
};

Quelltabelle::Quelltabelle()
    : d(std::make_unique<Impl>())
{
}

Quelltabelle::~Quelltabelle() = default;

void Quelltabelle::schliessen()
{
    d->paradox.reset();
    if (d->tabelle)
        d->tabelle->close();
    d->tabelle.reset();
    d->felder = std::make_shared<engine::FieldDefs>();
    d->schluessel.clear();
}

bool Quelltabelle::oeffnen(const QString &pfad, QString *fehler)
{
    schliessen();
    d->pfad = pfad;
    if (!QFileInfo(pfad).isFile()) {
        *fehler = QStringLiteral("Die Tabelle \"%1\" ist nicht vorhanden.").arg(pfad);
        return false;
    }
    if (IstParadoxDatei(pfad)) {
        auto tabelle = std::make_unique<Tabelle>();
        if (!tabelle->oeffnen(pfad, fehler))
            return false;
        *d->felder = tabelle->felder();
        d->schluessel = tabelle->schluessel();
        d->paradox = std::move(tabelle);
        return true;
    }
    try {
        const QFileInfo info(pfad);
        auto tabelle = std::make_unique<engine::DataSet>(info.absolutePath() + QLatin1Char('/'), info.fileName());
        tabelle->setReadOnly(true);
        tabelle->open();
        *d->felder = tabelle->fieldDefs();
        d->schluessel = engine::Table(pfad).primaryKey();
        d->tabelle = std::move(tabelle);
        return true;
    } catch (const engine::EngineError &e) {
        *fehler = QStringLiteral("Die Tabelle \"%1\" kann nicht geöffnet werden: %2").arg(pfad, e.message());
        return false;
    }
}

bool Quelltabelle::istParadox() const
{
    return d->paradox != nullptr;
}

QString Quelltabelle::pfad() const
{
    return d->pfad;
}

const engine::FieldDefs &Quelltabelle::felder() const
{
    return *d->felder;
}

bool Quelltabelle::hatFeld(const QString &feld) const
{
    return engine::indexOfField(*d->felder, feld) >= 0;
}

QStringList Quelltabelle::schluessel() const
{
    return d->schluessel;
}

QStringList Quelltabelle::uebergangeneFelder() const
{
    return d->paradox ? d->paradox->uebergangeneFelder() : QStringList();
}

int Quelltabelle::anzahl() const
{
    if (d->paradox)
        return d->paradox->anzahl();
    return d->tabelle ? d->tabelle->recordCount() : 0;
}

bool Quelltabelle::satz(int nummer, Satz *satz, QString *fehler)
{
    QVariantList werte;
    if (d->paradox) {
        if (!d->paradox->satz(nummer, &werte, fehler))
            return false;
    } else if (d->tabelle && nummer >= 0 && nummer < d->tabelle->recordCount()) {
        for (int i = 0; i < d->felder->size(); ++i)
            werte.append(d->tabelle->valueAt(nummer, i));
    } else {
        *fehler = QStringLiteral("Datensatz %1 der Tabelle \"%2\" gibt es nicht.").arg(nummer + 1).arg(d->pfad);
        return false;
    }
    *satz = Satz(d->felder, std::move(werte));
    return true;
}

} // namespace paradox
