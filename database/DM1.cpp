#include "DM1.h"
#include "DM1_p.h"

#include "BatchCopy.h"
#include "DataSet.h"
#include "M_Operation.h"
#include "Query.h"
#include "SettingsStore.h"
#include "UserInteraction.h"

#include <QDir>

namespace dm {

Satzwerte satzwerte(const engine::DataSet &datensatz)
{
    if (!datensatz.isActive() || (datensatz.isEmpty() && !datensatz.isEditing()))
        return {};
    const engine::DataSet *ds = &datensatz;
    return Satzwerte([ds](const QString &feld) -> std::optional<QString> {
        if (!ds->hasField(feld))
            return std::nullopt;
        return ds->asString(feld);
    });
}

FeldLeser feldLeser(const engine::DataSet &datensatz)
{
    const engine::DataSet *ds = &datensatz;
    return [ds](const QString &feld) { return ds->hasField(feld) ? ds->asString(feld) : QString(); };
}

QString suchbegriff(int art, const engine::DataSet &datensatz)
{
    if (!datensatz.isActive())
        return {};
    return Suchbegriff(art, feldLeser(datensatz), AktuelleDatenbank().felder);
}

bool istWahr(const QString &text, bool vorgabe)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("j") || t == QLatin1String("1") || t == QLatin1String("true")
        || t == QLatin1String("ja"))
        return true;
    if (t == QLatin1String("n") || t == QLatin1String("0") || t == QLatin1String("false")
        || t == QLatin1String("nein"))
        return false;
    return vorgabe;
}

bool systemSchalter(const QString &programmschluessel, const QString &name, bool vorgabe)
{
    return istWahr(platform::SettingsStore::readString(programmschluessel + QStringLiteral("\\System"), name),
                   vorgabe);
}

int systemZahl(const QString &programmschluessel, const QString &name, int vorgabe)
{
    bool ok = false;
    const int wert = platform::SettingsStore::readString(programmschluessel + QStringLiteral("\\System"), name)
                         .trimmed()
                         .toInt(&ok);
    return ok ? wert : vorgabe;
}

} // namespace dm

TDM::TDM(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Impl>())
    , m_programmschluessel(Programmschluessel())
{
    auto neu = [] { return std::make_unique<engine::DataSet>(); };
    Table1 = neu();
    TableU = neu();
    TableN = neu();
    TableA = neu();
    TableU2 = neu();
    TableA2 = neu();
    TableD = neu();
    TableT = neu();
    TableB = neu();
    TableW = neu();
    Table_Absender = neu();
    Table_Format = neu();
    Table_Liste = neu();
    Table_Geburtstag = neu();
    Table_Lookup = neu();
    Table0 = neu();
    TableExport = neu();
    QueryS = std::make_unique<engine::Query>();
    QueryD = std::make_unique<engine::Query>();
    Query_LookUp = std::make_unique<engine::Query>();
    BatchMoveS = std::make_unique<engine::BatchCopy>();

    TimerScroll.setInterval(10);
    TimerLast.setInterval(1000);
    connect(&TimerScroll, &QTimer::timeout, this, &TDM::TimerScrollTimer);
    connect(&TimerLast, &QTimer::timeout, this, &TDM::TimerLastTimer);

    EreignisseVerbinden();
}

TDM::~TDM()
{
    ListenaufbauBeenden();
    TimerScroll.stop();
    TimerLast.stop();
    for (engine::DataSet *ds : alleDatensaetze()) {
        try {
            ds->close();
        } catch (...) {
            // closing at the end must not throw out of a destructor
        }
    }
}

QString TDM::arbeitsOrdner()
{
    if (!d->arbeitsOrdner) {
        const QString temp = SpezialOrdner(QStringLiteral("TEM"), 1);
        QDir().mkpath(temp);
        d->arbeitsOrdner = std::make_unique<QTemporaryDir>(temp + QStringLiteral("arbeit-XXXXXX"));
    }
    return d->arbeitsOrdner->path() + QLatin1Char('/');
}

void TDM::setBeobachter(TDMBeobachter *beobachter)
{
    m_beobachter = beobachter ? beobachter : &m_keinBeobachter;
}

TDMBeobachter &TDM::beobachter()
{
    return *m_beobachter;
}

void TDM::setAktuelleDatenbank(const QString &ordner, const QString &datei)
{
    m_ordner = ordner.isEmpty() ? QString() : PfadNormieren(ordner, true);
    m_datei = datei;
}

bool TDM::AlleOpen() const
{
    return Table1->isActive() && TableA->isActive() && TableU->isActive() && TableN->isActive();
}

QList<engine::DataSet *> TDM::alleDatensaetze() const
{
    return {Table1.get(), TableU.get(), TableN.get(), TableA.get(), TableU2.get(), TableA2.get(),
            TableD.get(), TableT.get(), TableB.get(), TableW.get(), Table_Absender.get(),
            Table_Format.get(), Table_Liste.get(), Table_Geburtstag.get(), Table_Lookup.get(),
            Table0.get(), TableExport.get(), QueryS.get(), QueryD.get(), Query_LookUp.get()};
}

QList<engine::DataSet *> TDM::systemDatensaetze() const
{
    return {TableT.get(), TableB.get(), TableW.get(), Table_Absender.get(), Table_Format.get()};
}

void TDM::TabellenClose()
{
    ListenaufbauBeenden();
    TimerScroll.stop();
    d->listeFolgt = false;
    DisableTableforScroll();

    const bool warenOffen = AlleOpen();
    if (warenOffen && Table1->isActive() && !Table1->isEmpty())
        historieMerken(Table1->asString(QStringLiteral("ID_0")));
    const bool schreiben = warenOffen && !AktuelleDatenbank().sicherungsModus && QDir(m_ordner).exists();
    if (schreiben) {
        // The address's pending changes together, as at a page change; then the system tables.
        AnstehendePosten({TableA.get(), TableU.get(), TableN.get(), Table1.get()});
        for (engine::DataSet *ds : systemDatensaetze()) {
            if (!ds->isActive())
                continue;
            try {
                ds->checkBrowseMode();
            } catch (const engine::EngineError &e) {
                platform::meldung(e.message(), platform::MessageKind::Error);
            } catch (const engine::Abort &) {
                if (ds->isEditing())
                    ds->cancel();
            }
        }
    }
    for (engine::DataSet *ds : alleDatensaetze()) {
        try {
            if (ds->isEditing())
                ds->cancel();
            ds->close();
        } catch (const engine::EngineError &e) {
            platform::meldung(e.message(), platform::MessageKind::Error);
        } catch (const engine::Abort &) {
        }
    }
    TimerLast.stop();
    if (warenOffen)
        HistorieSpeichern();
    m_scrollPause = false;
    m_scrollZaehler = 0;
    d->listeFolgt = true;
}
