#pragma once

#include "SyncSeite.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class SyncProtokoll;
namespace konflikt {
struct Eintrag;
}

namespace engine {
class DataSet;
}

// Brings two address databases into line. Both sides are work copies of their home
// databases (SyncSeite); the passes copy strictly newer records from one side to the other,
// pass deletions on through the deletion logs, clean up link and orphaned records, and copy
// back replaces the home tables with the work copies. No widgets: the window shows the
// sides' data sets and calls these routines; questions go through platform::frage, and in an
// unattended run (switches, "/FTP") nothing is asked at all: messages go into the log.
class Synchronisation : public QObject
{
    Q_OBJECT
public:
    struct Optionen {
        bool nurVorhandene = false;    // (V) only records present in both are updated
        bool loeschweitergabe = false; // (D) deletions are passed on
        bool untertabellen = true;     // (U) sub-records and notes take part
        bool bereinigen = false;       // (B) clean-up after a two-way run, pack when copying back
        int monate = 24;               // retention of deletion information, months of 30 days
    };

    explicit Synchronisation(SyncProtokoll &protokoll, QObject *parent = nullptr);
    ~Synchronisation() override;

    SyncProtokoll &protokoll() const { return m_protokoll; }
    Optionen optionen;

    SyncSeite &seite(int n) { return n == 2 ? m_seite2 : m_seite1; }
    const SyncSeite &seite(int n) const { return n == 2 ? m_seite2 : m_seite1; }

    void setUnbeaufsichtigt(bool an) { m_unbeaufsichtigt = an; }
    bool unbeaufsichtigt() const { return m_unbeaufsichtigt; }

    bool syncLaeuft() const { return m_laeuft; }
    bool stopAngefordert() const { return m_stop; }
    // "Vorgang abbrechen" / Escape: the running loop ends at the next record; later passes do
    // nothing until a side is opened again.
    void stoppen();
    bool beideKomplett() const;

    bool ftpModus = false;  // side 2 came from an FTP download
    bool ftpStapel = false; // started with "/FTP"
    // After side 2 was copied back in FTP mode: the upload. Returns whether it succeeded.
    std::function<bool()> hochladen;
    // Names side 2 for the record of the last synchronisation when its home folder is only a
    // transfer folder (FTP: server, folder and file).
    QString seite2Kennung;

    // --- Opening -------------------------------------------------------------------------
    // Copies the database whose main table is `pfad` into side n's work folder and opens it.
    // Refused names give a message; a missing file, the other side's database or a work copy
    // leave the side as it was. Returns whether the side is open on that database now.
    bool Oeffnen(int n, const QString &pfad);
    void Schliessen(int n);
    // "Neu Laden": both sides copied and opened afresh.
    void NeuLaden();
    // "Neu...": a new database `name` below `wurzel` with the four tables, opened on side n.
    bool Neu(int n, const QString &wurzel, const QString &name);
    // The same after the new-database dialog accepted the name: `ordner` (which it created
    // empty) gets the four tables.
    bool NeuAnlegen(int n, const QString &ordner, const QString &name);
    // Opens the data sets on side n's work copies again (after copy back or sorting).
    bool ArbeitskopieOeffnen(int n);

    // --- Browsing --------------------------------------------------------------------------
    // Reruns side n's query: records whose field contains the text (without case), or all.
    void Suchen(int n, const QString &feld, const QString &text);
    QString aktuelleId(int n) const;
    // Moves the other side to the record with side n's current ID_0.
    bool GegenueberFinden(int n);
    // Deleting by hand: the current main record of side n, or its current sub-record / note;
    // each is written to the side's deletion log.
    bool HauptsatzLoeschen(int n);
    bool UntersatzLoeschen(int n, bool notiz);

    // --- Passes ----------------------------------------------------------------------------
    // From side `quelle` to the other: every record, or only the current one.
    bool EinwegLauf(int quelle, bool einzeln);
    // 2->1, then 1->2, then with (B) the clean-up.
    bool ZweiwegLauf();
    void Bereinigen();
    // Deletion entries older than the retention are dropped from side n's log.
    void LoeschinfoBereinigen(int n);
    // "Tabelle Sortieren": the work copy rewritten in the order of Suchfeld.
    bool Sortieren(int n);

    // --- Copy back -------------------------------------------------------------------------
    // Replaces the home tables of every changed side with the work copies (side 1 first),
    // after checking that nobody changed them meanwhile; in FTP mode uploads side 2 after it.
    bool Zurueckkopieren();
    // "(S)": closes everything and starts the address manager on side 1's home table.
    bool AdressprogrammStarten();

    // A version kept in side 1's conflict list goes back into side 1's work copy (newest
    // Geaendert, so the next run carries it over); empty text on success.
    QString KonfliktWiederherstellen(const konflikt::Eintrag &eintrag);

    // When the two databases were last brought into line by a two-way run (invalid: never).
    QDateTime letzterAbgleich() const;

    // Waits this long after each step of copy back (to let tests stop the program there).
    void setSchrittPause(int ms) { m_schrittPause = ms; }

signals:
    void seiteGeaendert(int n); // side n opened, closed or reloaded: views rebind
    void seiteWirdGeschlossen(int n); // side n's data sets are about to go: views let go
    void laufGeaendert(bool laeuft);
    void fortschritt(int wert, int maximum);

private:
    friend class LaufSperre;
    struct Abgleich;

    void melden(const QString &text, bool istFehler);
    bool arbeitskopieAnlegen(SyncSeite &s, const QString &ordner, const QString &datei);
    // File name of the side's conflict list (home spelling when present).
    QString konfliktDatei(const SyncSeite &s) const;
    void abgleichen(Abgleich &a);
    bool seiteZurueckkopieren(int n);
    bool indexeNeuAufbauen(SyncSeite &s);
    QString paarSchluessel() const;
    void abgleichMerken();
    void loeschprotokollSchreiben(engine::DataSet &log, const QString &id, const QString &typ,
                                  const QString &bezeichnung);
    void nachrichtenVerarbeiten();

    SyncProtokoll &m_protokoll;
    SyncSeite m_seite1{1};
    SyncSeite m_seite2{2};
    bool m_unbeaufsichtigt = false;
    bool m_laeuft = false;
    bool m_stop = false;
    bool m_zweiwegGelaufen = false;
    int m_schrittPause = 0;
    qint64 m_letzteVerarbeitung = 0;
};
