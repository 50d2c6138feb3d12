#pragma once

#include "Fingerabdruck.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace engine {
class DataSet;
class Query;
}

// One side of the synchronisation: a database (main table, sub-records, notes, deletion log)
// copied from its home folder into the side's work folder. Everything happens on the work
// copies; only copy back writes the home folder.
class SyncSeite
{
public:
    explicit SyncSeite(int nummer);
    ~SyncSeite();
    SyncSeite(const SyncSeite &) = delete;
    SyncSeite &operator=(const SyncSeite &) = delete;

    int nummer() const { return m_nummer; }

    // Set when the side is opened.
    QString heimOrdner;    // home folder, "/"-terminated
    QString datei;         // main-table file name as found there
    QString basis;         // datei without extension: the database's base name
    QString arbeitsOrdner; // work folder, "/"-terminated
    QString unterDatei;    // file names of the other three tables (home spelling when present)
    QString notizenDatei;
    QString loeschDatei;

    // Open while the side is: the main table (without the control record), its sub-records
    // and notes of the current main record, the deletion log.
    std::unique_ptr<engine::DataSet> haupt;
    std::unique_ptr<engine::DataSet> unter;
    std::unique_ptr<engine::DataSet> notizen;
    std::unique_ptr<engine::DataSet> loesch;
    // A search result shown instead of the main table; null while no search is set.
    std::unique_ptr<engine::Query> suche;

    bool geaendert = false;     // the work copy differs from home: copy back replaces it
    Fingerabdruck heimStand;    // the home tables when the work copies were taken
    QDateTime geoeffnetUm;      // when the work copies were taken

    bool istOffen() const;
    // The main query, sub-records and notes are open and their work files exist.
    bool istKomplett() const;
    // What the grid shows: the search result or the main table.
    engine::DataSet *anzeige() const;

    QString heimPfad() const { return heimOrdner + datei; }
    QString arbeitsPfad() const { return arbeitsOrdner + datei; }
    // The four table file names, main table first.
    QStringList tabellen() const;
    QStringList heimDateien() const;

    // Told before the data sets (or the search result) go away, so views let go of them.
    std::function<void()> vorDemSchliessen;

    // Opens the data sets on the work copies (the files must be there).
    void datensaetzeOeffnen();
    void datensaetzeSchliessen();
    // Forgets the database; the work folder stays as it is.
    void vergessen();

private:
    int m_nummer;
};
