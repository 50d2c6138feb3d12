// The main table's indexes, made at the first open after an update. With a window they are
// made on a worker thread, so that a large database does not freeze it meanwhile.

#include "DM1.h"

#include "BusyCursor.h"
#include "EngineError.h"
#include "Table.h"

#include <QEventLoop>
#include <QThread>

namespace {

const QString kAlterFeldindex = QStringLiteral("daten_felder_Jahrestag_Name_VorName_ID_0_Satztyp");

// The names the engine gives the indexes below, for the quick look whether one is missing.
const QStringList &indexnamen()
{
    static const QStringList namen{
        QStringLiteral("daten_wert_Satztyp_23"),
        QStringLiteral("daten_sortierung_Suchfeld__Satztyp_ID_0_Filtertyp"),
        QStringLiteral("daten_sortierung_Name_VorName"),
        QStringLiteral("daten_monatstag_Jahrestag_Name_VorName_ID_0_Satztyp"),
    };
    return namen;
}

bool indizesVorhanden(const engine::Table &haupt)
{
    try {
        return haupt.indexesCurrent(indexnamen(), {kAlterFeldindex});
    } catch (const engine::EngineError &) {
        return false; // the build says nothing either
    }
}

// The orders asked for most (the result list by Suchfeld, names) read sort indexes, and the
// control record is found through an index of its own. A table that cannot be written
// (backup-copy mode, a read-only share) is read without them. Each step opens a connection
// of its own, so this runs on any thread.
void indizesAnlegen(const QString &pfad)
{
    try {
        engine::Table haupt(pfad);
        haupt.addValueIndex(QStringLiteral("Satztyp"), QStringLiteral("#"));
        // carrying what the result list shows, the index alone gives the list
        haupt.addSortIndex(QStringLiteral("Suchfeld"), QStringLiteral("Satztyp;ID_0;Filtertyp"));
        haupt.addSortIndex(QStringLiteral("Name;VorName"));
        // the anniversary list reads only the days it shows
        haupt.addMonthDayIndex(QStringLiteral("Jahrestag"), QStringLiteral("Name;VorName;ID_0;Satztyp"));
        haupt.dropFieldIndex(QStringLiteral("Jahrestag;Name;VorName;ID_0;Satztyp")); // what it read before
    } catch (const engine::EngineError &) {
    }
}

} // namespace

void TDM::HaupttabelleIndizieren(const QString &pfad)
{
    const engine::Table haupt(pfad);
    if (!haupt.exists() || indizesVorhanden(haupt))
        return;
    if (!m_listenImHintergrund) {
        indizesAnlegen(pfad);
        return;
    }
    // The open needs the indexes before the lists, so it waits here, but in an event loop:
    // the window keeps painting and shows the hour-glass. No progress window: at the start it
    // would be the only window, and closing it would end the program.
    platform::BusyCursor sanduhr;
    QEventLoop warten;
    QThread *faden = QThread::create([pfad] { indizesAnlegen(pfad); });
    connect(faden, &QThread::finished, &warten, &QEventLoop::quit, Qt::QueuedConnection);
    faden->start();
    warten.exec();
    faden->wait();
    delete faden;
}
