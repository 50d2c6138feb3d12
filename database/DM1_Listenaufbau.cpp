// The result list and the anniversary list of an open database: SQLite writes them into the
// work tables in one statement each. With a window the two run on a worker thread, so that a
// large database opens to a window that stays usable and shows the progress.

#include "DM1.h"
#include "DM1_p.h"

#include "BatchCopy.h"
#include "Clock.h"
#include "DataSet.h"
#include "M_Balken.h"
#include "M_Tabelle.h"
#include "Query.h"
#include "SqlTranslator.h"
#include "Table.h"
#include "UserInteraction.h"

#include <QThread>
#include <thread>

namespace {

const QString kErgebnisliste = QStringLiteral("temp_liste.db");
const QString kGeburtstagsliste = QStringLiteral("temp_geburtstag.db");

} // namespace

struct TDM::Listenaufbau {
    QThread *faden = nullptr;
    std::atomic<qint64> gelesen[2] = {0, 0}; // records read for the result list, the anniversaries
    std::atomic<bool> beenden{false};
    qint64 gesamt = 1;
    QString fehler[2];
    std::function<void()> danach;
    QTimer anzeige;
    bool zeigt = false;
};

TDM::Listenaufbau &TDM::listenaufbau()
{
    if (!d->listenaufbau) {
        d->listenaufbau = std::make_shared<Listenaufbau>();
        d->listenaufbau->anzeige.setInterval(100);
        connect(&d->listenaufbau->anzeige, &QTimer::timeout, this, &TDM::ListenaufbauZeigen);
    }
    return *d->listenaufbau;
}

bool TDM::listenImAufbau() const
{
    return d->listenaufbau && d->listenaufbau->faden;
}

QString TDM::ErgebnislisteAbfrage() const
{
    return QStringLiteral("SELECT H.ID_0, H.Suchfeld, H.Filtertyp, H.Satztyp FROM ") + engine::dialectStringLiteral(m_datei)
        + QStringLiteral(" H WHERE H.Satztyp > \"#\" ORDER BY H.Suchfeld");
}

void TDM::ErgebnislisteSchreiben(const QString &ordner, const QString &abfrage, const QString &temp,
                                 const std::function<bool(int, int)> &fortschritt)
{
    engine::BatchCopy::copyQuery(ordner, abfrage, temp, kErgebnisliste, engine::BatchCopy::Mode::Create, fortschritt);
}

void TDM::GeburtstagslisteSchreiben(const QString &ordner, const QString &abfrage, const QString &temp,
                                    const std::function<bool(int, int)> &fortschritt)
{
    engine::BatchCopy::copyQuery(ordner, abfrage, temp, kGeburtstagsliste, engine::BatchCopy::Mode::Create, fortschritt);
    try {
        engine::Table(temp, kGeburtstagsliste).addPrimaryKey(QStringLiteral("ID_Sort;ID_G;Suchfeld"));
    } catch (const engine::EngineError &) {
        // two equal rows: the list is shown in its query order
    }
}

// The current result list: every ordinary record, ordered by Suchfeld, in "temp_liste.db".
void TDM::ErgebnislisteAufbauen()
{
    QueryS->close();
    QueryS->setFolder(m_ordner);
    QueryS->setSql(ErgebnislisteAbfrage());
    Table_Liste->close();
    ErgebnislisteSchreiben(m_ordner, ErgebnislisteAbfrage(), arbeitsOrdner(),
                           ListenlaufFortschritt(QStringLiteral("Adressliste")));
    ErgebnislisteOeffnen();
}

void TDM::ErgebnislisteOeffnen()
{
    Table_Liste->setTable(arbeitsOrdner(), kErgebnisliste);
    Table_Liste->open();
}

bool TDM::GeburtstagslisteAufbauen()
{
    Table_Geburtstag->close();
    try {
        GeburtstagslisteSchreiben(m_ordner, GeburtstagsAbfrage(platform::today()), arbeitsOrdner(), {});
    } catch (const engine::EngineError &e) {
        platform::meldung(e.message(), platform::MessageKind::Error);
        return false;
    }
    return GeburtstagslisteOeffnen();
}

void TDM::ListenAufbauen(const std::function<void()> &danach)
{
    if (!m_listenImHintergrund) {
        try {
            ErgebnislisteAufbauen();
            GeburtstagslisteAufbauen();
        } catch (const engine::EngineError &e) {
            platform::meldung(e.message(), platform::MessageKind::Error);
        }
        danach();
        emit listenAufgebaut();
        return;
    }
    ListenaufbauBeenden();
    Listenaufbau &aufbau = listenaufbau();
    QueryS->close();
    QueryS->setFolder(m_ordner);
    QueryS->setSql(ErgebnislisteAbfrage());
    Table_Liste->close();
    Table_Geburtstag->close();
    aufbau.gelesen[0] = 0;
    aufbau.gelesen[1] = 0;
    aufbau.beenden = false;
    aufbau.fehler[0].clear();
    aufbau.fehler[1].clear();
    aufbau.danach = danach;
    aufbau.gesamt = qMax(1, Table1->isActive() ? Table1->recordCount() : 1);
    Abbruch = false;
    // The thread works on copies and on atomics only; the data module stays on this thread.
    const QString ordner = m_ordner;
    const QString temp = arbeitsOrdner();
    const QString liste = ErgebnislisteAbfrage();
    const QString geburtstage = GeburtstagsAbfrage(platform::today());
    std::shared_ptr<Listenaufbau> geteilt = d->listenaufbau;
    aufbau.faden = QThread::create([geteilt, ordner, temp, liste, geburtstage] {
        // Both lists read the main table at the same time, each on its own thread.
        const auto fortschritt = [geteilt](int welche) {
            return engine::BatchCopy::Progress([geteilt, welche](int gelesen, int gesamt) {
                geteilt->gelesen[welche] = qint64(gelesen) * geteilt->gesamt / qMax(1, gesamt);
                return !geteilt->beenden && !Abbruch;
            });
        };
        std::thread jahrestage([&] {
            try {
                GeburtstagslisteSchreiben(ordner, geburtstage, temp, fortschritt(1));
            } catch (const engine::EngineError &e) {
                geteilt->fehler[1] = e.message();
            }
        });
        try {
            ErgebnislisteSchreiben(ordner, liste, temp, fortschritt(0));
        } catch (const engine::EngineError &e) {
            geteilt->fehler[0] = e.message();
        }
        jahrestage.join();
    });
    connect(aufbau.faden, &QThread::finished, this, &TDM::ListenaufbauFertig, Qt::QueuedConnection);
    aufbau.zeigt = false;
    aufbau.anzeige.start();
    aufbau.faden->start();
}

// Progress of both lists, each read once through the main table.
void TDM::ListenaufbauZeigen()
{
    Listenaufbau &aufbau = listenaufbau();
    if (!aufbau.faden || aufbau.zeigt)
        return;
    aufbau.zeigt = true; // the display may let messages through
    const int prozent = int(qMin<qint64>(99, (aufbau.gelesen[0] + aufbau.gelesen[1]) * 50 / aufbau.gesamt));
    if (!balken().sichtbar())
        balken().setTitel(QStringLiteral("Adressliste"));
    balken().Pos(prozent, 100);
    aufbau.zeigt = false;
}

void TDM::ListenaufbauFertig()
{
    Listenaufbau &aufbau = listenaufbau();
    if (!aufbau.faden)
        return;
    aufbau.faden->wait();
    aufbau.faden->deleteLater();
    aufbau.faden = nullptr;
    aufbau.anzeige.stop();
    balken().Schliessen();
    const std::function<void()> danach = std::move(aufbau.danach);
    aufbau.danach = nullptr;
    if (aufbau.beenden)
        return; // the tables were closed meanwhile
    // Each list that was built is shown; a failed one says why.
    try {
        if (aufbau.fehler[0].isEmpty())
            ErgebnislisteOeffnen();
    } catch (const engine::EngineError &e) {
        aufbau.fehler[0] = e.message();
    }
    if (aufbau.fehler[1].isEmpty())
        GeburtstagslisteOeffnen();
    for (const QString &fehler : aufbau.fehler) {
        if (!fehler.isEmpty())
            platform::meldung(fehler, platform::MessageKind::Error);
    }
    beobachter().problemPanelZeigen(!AlleOpen() || !Table_Liste->isActive());
    if (danach && AlleOpen())
        danach();
    emit listenAufgebaut();
}

void TDM::ListenaufbauAbwarten()
{
    if (!listenImAufbau())
        return;
    listenaufbau().faden->wait();
    ListenaufbauFertig();
}

// A build still running is stopped and waited for (before the tables close or open anew).
void TDM::ListenaufbauBeenden()
{
    if (!listenImAufbau())
        return;
    Listenaufbau &aufbau = listenaufbau();
    aufbau.beenden = true;
    aufbau.faden->wait();
    ListenaufbauFertig();
}
