#pragma once

#include "Adresshistorie.h"
#include "BatchCopy.h"
#include "Passwortregeln.h"
#include "TDMBeobachter.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class DataSet;
class Query;
class BatchCopy;
}
struct Tabellenschema;

// The data module: owns every table, query and timer of the address manager, opens, checks
// and converts the current database and carries the record rules of every table event.
// It has no widgets: questions go through platform::frage, the window is told through
// TDMBeobachter.
// The message shown when the update program is not installed.
QString UpdateProgrammFehltText(const QString &pfad);

// "<ALLE>" and the filter types of "S_Filtertyp.txt" in the system-tables folder; an older
// "S_Typ.txt" without "S_Filtertyp.txt" beside it is moved to that name first (only read
// when umbenennen is off).
QStringList FiltertypenLesen(const QString &systemOrdner, bool umbenennen);

class TDM : public QObject
{
    Q_OBJECT
public:
    // Post mode of the main table.
    enum class PostModus { Normal, Einfuegen, Loeschen }; // "N", "I", "D"

    explicit TDM(QObject *parent = nullptr);
    ~TDM() override;

    void setBeobachter(TDMBeobachter *beobachter); // not owned; nullptr = no window
    TDMBeobachter &beobachter();

    // Application title used in captions and messages ("MerulinPro Z2014.03").
    QString anwendungstitel() const { return m_anwendungstitel; }
    void setAnwendungstitel(const QString &titel) { m_anwendungstitel = titel; }
    // The program's settings key, "Software\Velbrin\Merulin".
    QString programmschluessel() const { return m_programmschluessel; }
    void setProgrammschluessel(const QString &schluessel) { m_programmschluessel = schluessel; }

    // --- The current database ---------------------------------------------------------
    void setAktuelleDatenbank(const QString &ordner, const QString &datei);
    QString datenbankOrdner() const { return m_ordner; }
    QString datenbankDatei() const { return m_datei; }

    // --- Creating, opening, checking ---------------------------------------------------
    // The new-database dialog through the window, then creation and open.
    bool Neu();
    // Creation of a database named `name` below `wurzel` (rules of the dialog), then open.
    bool Neu(const QString &wurzel, const QString &name);
    // The open dialog, then TableOpen.
    bool Oeffnen();
    // Hand-over to the update program Migrano with the database path and "/UPDATE" or "/REP":
    // the tables close, Migrano starts and the main window is asked to close. When Migrano is
    // not installed, says so and changes nothing.
    bool UpdateProgrammStarten(const QString &pfad, const QString &schalter);
    // "Datenbank updaten / reparieren...": the current database with "/REP".
    bool DatenbankReparieren();
    // Opens the current database with every check and repair.
    void TableOpen(bool neuOeffnen = false);
    void AllesAktualisieren() { TableOpen(true); }
    // Structure check and conversion chain; true when the table is current afterwards.
    bool RecordTest(const QString &pfad);
    // Opens the database's own tables.
    bool TabellenOeffnen(const QString &pfad);
    void HaupttabelleIndizieren(const QString &pfad);
    // Closes every data set.
    void TabellenClose();

    bool AlleOpen() const;
    // Set when the user cancelled a conversion question: the program has to end.
    bool beendenAngefordert() const { return m_beenden; }

    // --- What an open prepares for the window -------------------------------------------
    struct Auswahllisten {
        QStringList sortierfelder;      // "Suchfeld" and the main table's field names
        QStringList filtertypen;        // "<ALLE>" and the lines of "S_Filtertyp.txt"
        QStringList seite9Bezeichnung;  // pick lists of pages 9 and 10 (lookup folder)
        QStringList seite10Bezeichnung;
        QStringList seite10Wert;
    };
    const Auswahllisten &auswahllisten() const;
    // The history of visited addresses of the open database: loaded at every open, stored
    // when the tables close.
    const Adresshistorie &historie() const;
    // Shows the history's selected address (located in the result list); false when the list
    // does not hold it.
    bool HistorieAnsteuern();

    // --- Passwords ---------------------------------------------------------------------
    // Table password of the main table (access gate of the engine): asks for exclusive access,
    // closes the tables, asks the dialog (given the main table's file name; nullopt when
    // cancelled), sets or removes the password and opens the database again in every case.
    bool TabellenPasswortAendern(const std::function<std::optional<PasswortEingabe>(const QString &)> &dialog);
    // The same with the entries given (command line, tests).
    bool TabellenPasswortSetzen(const QString &passwort, const QString &wiederholung, bool setzen);
    // Internal password for scrambled fields; `bisheriges` must match a set password.
    bool InternesPasswortAendern(const QString &bisheriges, const QString &passwort,
                                 const QString &wiederholung, bool setzen);
    // True when no internal password is set or `bisheriges` is it; else "Passwort nicht akzeptiert!".
    bool InternesPasswortPruefen(const QString &bisheriges);
    QString internesPasswort() const { return m_internesPasswort; }

    // --- Record lifecycle --------------------------------------------------------------
    int aktuelleSeite() const { return m_seite; }
    void setAktuelleSeite(int seite);
    QString seitenBuchstabe() const;
    PostModus postModus() const { return m_postModus; }
    // Set by the window when the user starts editing; the confirmations depend on it.
    bool benutzerBearbeitet() const { return m_benutzerBearbeitet; }
    void setBenutzerBearbeitet(bool an) { m_benutzerBearbeitet = an; }

    // Update of data of the main or link view: confirmation and person-folder move.
    // Returns false when the change was cancelled.
    bool DatenAktualisieren(engine::DataSet &ansicht);

    void FeldVeriegelung();
    void SkeyCheck(engine::DataSet &datensatz);
    // Unlocks and unscrambles the password fields and locked notes of the record after the
    // internal password was given; false on a wrong password.
    bool FeldVeriegelungOpen(engine::DataSet &datensatz, const QString &passwort);
    bool feldGesperrt(const engine::DataSet &datensatz, const QString &feld) const;

    void ScrollBeginn();
    void ScrollEnde();
    void DisableTableforScroll();
    void EnableTableforScroll();
    bool scrollPausiert() const { return m_scrollPause; }
    int scrollZaehler() const { return m_scrollZaehler; }

    // The timers call these; tests call them directly instead of waiting.
    void TimerScrollTimer();
    void TimerLastTimer();

    // The result list moved to a row: follow it, or drop the row whose address is gone.
    void ListeGefolgt();

    // The anniversary list of the next 30 days (Table_Geburtstag); switches the blinking
    // reminder on when an anniversary is today.
    bool GeburtstagslisteAufbauen();
    // The result and anniversary lists of an open are built on a worker thread (a window,
    // which keeps its event loop running, asks for it); the open is complete when
    // listenAufgebaut() comes. Without it they are built at once.
    void setListenImHintergrund(bool an) { m_listenImHintergrund = an; }
    bool listenImAufbau() const;
    // Waits for lists still being built (work that replaces or reads the result list).
    void ListenaufbauAbwarten();
    QString GeburtstagsAbfrage(const QDate &heute) const;
    // Hint of the anniversary list for its current row: "noch n Tage|...".
    QString GeburtstagHinweis() const;

    // The current main record into the favourites list of the lists folder.
    bool FavoritenAdd();
    // Loads a stored list (a table file of the lists folder) as the current result list: a
    // copy in this process's work folder is shown, the stored file stays as it is.
    bool ListeLaden(const QString &datei);
    // Opens a stored list in place: removing rows from the list changes the stored file.
    bool ListeOeffnen(const QString &datei);
    // The list run: runs a local-SQL statement on the current database and copies its result
    // into the work table `datei` of this process (replaced, or appended to when `anhaengen`
    // and it exists), on which `ziel` is opened again. An engine error is shown and gives
    // false; `ziel` keeps the list it had.
    // `eingrenzung` may narrow the records read (a search index), never the rows written.
    bool QuerySAction(engine::DataSet &ziel, const QString &sql, bool anhaengen,
                      const QString &datei = QStringLiteral("temp_liste.db"),
                      const engine::BatchCopy::Narrowing &eingrenzung = {});
    // The same with a result of its own (opened here; an engine error gives false silently
    // when `still`, so that the caller can take another way).
    bool QuerySAction(engine::DataSet &ziel, engine::DataSet &quelle, bool anhaengen, const QString &datei, bool still);
    // Path of a work table of this process ("temp_liste.db", "show_Liste.db", ...).
    QString arbeitstabelle(const QString &datei);
    // The history for the steps "Vorheriger" and "Folgender".
    Adresshistorie &historie();

    // Post and delete as a command does them: a refusal by a rule (engine::Abort) cancels
    // the pending change and gives false.
    bool Posten(engine::DataSet &datensatz);
    bool Loeschen(engine::DataSet &datensatz);
    // The steps of an operation that writes several table files, in one transaction over
    // them: true when the steps succeeded and were committed, false when they gave false or
    // failed (the user has heard why) and nothing of them was written.
    bool Vorgang(const std::function<bool()> &schritte);
    // The pending changes of these data sets, posted in one transaction; when one fails, all
    // of them are cancelled.
    bool AnstehendePosten(const QList<engine::DataSet *> &datensaetze);
    class Buchung;
    // The action "aktiveT. Notizfeld decodieren" is enabled.
    bool notizDecodierenMoeglich(const engine::DataSet &datensatz) const;
    // Locks of one data set; after open, post and cancel.
    void FeldVeriegelungFuer(engine::DataSet &datensatz);
    // The edit buffer holds values copied from a stored record: its scrambled fields (password
    // fields, notes with ID_SKey) are locked, so that the post keeps them as they are.
    void UebernommeneFelderSperren(engine::DataSet &datensatz);
    // Recreates a missing system table from its template in the program's "Default/" folder.
    bool SystemtabelleBereitstellen(const QString &datei);
    // Restores the system tables and lists of the system-tables folder from the templates:
    // forced, every file it lacks; unforced, only when the folder holds no file at all.
    // Returns whether something was restored. Nothing in backup-copy mode.
    bool SystemtabellenErsetzen(bool erzwingen);
    // The display name of a field: the user's caption from S_TabDef for "Feld..." fields of
    // the current page, the field name otherwise.
    QString feldBeschriftung(const engine::DataSet &ds, const QString &feld) const;
    // This process's folder of work tables (result and lookup lists); ends with "/".
    QString arbeitsOrdner();

    // --- Journal (page 9, letter "B") ----------------------------------------------------
    // What writes into the journal when its user value is "J".
    enum class JournalArt { Email, Dokument, Anruf }; // "FortlaufendMail", "...Dok", "...Anruf"
    static bool JournalEingeschaltet(JournalArt art);
    // Appends a journal entry to the current main record: Bezeichnung = aktion + ", " +
    // computer + ", " + user, Sonstiges = detail, Datum now. False without a main record.
    bool JournalEintrag(const QString &aktion, const QString &detail = QString());

    // The main-record rules on a data set of another main table (conversions and rebuilds):
    // the new-record defaults with record kind "H" on insertion and the posting rules
    // (identifier, change stamp, normalisation with search field and salutations). With
    // stempelBehalten a change stamp the record already carries survives the posting.
    void HauptsatzRegelnAnbinden(engine::DataSet &ds, bool stempelBehalten);
    void HauptsatzRegelnLoesen(engine::DataSet &ds);

    // --- Data sets (owned) -------------------------------------------------------------
    std::unique_ptr<engine::DataSet> Table1;     // main table
    std::unique_ptr<engine::DataSet> TableU;     // sub-records of the current main record
    std::unique_ptr<engine::DataSet> TableN;     // notes of the current main record
    std::unique_ptr<engine::DataSet> TableA;     // address of the current sub-record
    std::unique_ptr<engine::DataSet> TableU2;
    std::unique_ptr<engine::DataSet> TableA2;
    std::unique_ptr<engine::DataSet> TableD;     // deletion log
    std::unique_ptr<engine::DataSet> TableT;     // S_TabDef.DB
    std::unique_ptr<engine::DataSet> TableB;     // S_ButDef.DB
    std::unique_ptr<engine::DataSet> TableW;     // S_Webdienst.DB
    std::unique_ptr<engine::DataSet> Table_Absender;
    std::unique_ptr<engine::DataSet> Table_Format;
    std::unique_ptr<engine::DataSet> Table_Liste; // current result list
    std::unique_ptr<engine::DataSet> Table_Geburtstag;
    std::unique_ptr<engine::DataSet> Table_Lookup;
    std::unique_ptr<engine::DataSet> Table0;     // scratch table
    std::unique_ptr<engine::DataSet> TableExport;
    std::unique_ptr<engine::Query> QueryS;
    std::unique_ptr<engine::Query> QueryD;
    std::unique_ptr<engine::Query> Query_LookUp;
    std::unique_ptr<engine::BatchCopy> BatchMoveS;

    QTimer TimerScroll; // 10 ms quiet period while scrolling
    QTimer TimerLast;   // 1 s dwell time for the record history

signals:
    // The lists of an open are there (or failed with a message).
    void listenAufgebaut();

private:
    QList<engine::DataSet *> alleDatensaetze() const;
    QList<engine::DataSet *> systemDatensaetze() const;
    void EreignisseVerbinden();

    // opening
    bool NeuAnlegen(const QString &ordner, const QString &name);
    void sessionVorbereiten(const QString &pfad);
    std::shared_ptr<void> OeffnenSperren();
    bool KeineAktuelleTabelle(const QString &pfad);
    bool tabelleOeffnenGeprueft(engine::DataSet &ds, const QString &ordner, const QString &datei,
                                const QString &schluessel);
    bool detailOeffnen(engine::DataSet &ds, const QString &kennung, const QString &datei, bool nachfragen,
                       const Tabellenschema &schema);
    void detailsVerknuepfen();
    bool StrukturReparieren(bool neuOeffnen);
    bool SeitenDefinitionReparieren();
    bool AbsenderReparieren();
    void OeffnenAbschliessen();
    void OeffnenAbschliessenSchluss(bool mitListe);
    void SteuersatzVerlassen();
    // lists (DM1_Listenaufbau.cpp)
    struct Listenaufbau;
    Listenaufbau &listenaufbau();
    void ListenAufbauen(const std::function<void()> &danach);
    void ListenaufbauZeigen();
    void ListenaufbauFertig();
    void ListenaufbauBeenden();
    QString ErgebnislisteAbfrage() const;
    void AuswahllistenLaden();
    void historieMerken(const QString &id0);
    void HistorieLaden();
    void HistorieSpeichern();
    void ErgebnislisteAufbauen();
    void ErgebnislisteOeffnen();
    bool GeburtstagslisteOeffnen();
    static void ErgebnislisteSchreiben(const QString &ordner, const QString &abfrage, const QString &temp,
                                       const std::function<bool(int, int)> &fortschritt);
    static void GeburtstagslisteSchreiben(const QString &ordner, const QString &abfrage, const QString &temp,
                                          const std::function<bool(int, int)> &fortschritt);
    void ListenAbschliessen();
    bool listeZeigen(const QString &ordner, const QString &datei);
    bool listeFuellen(engine::DataSet &ziel, const QString &datei, bool anhaengen, bool zielSchliessen,
                      const std::function<void(const QString &ordner, bool dazu)> &kopieren);
    void VorlagenAuffrischen();
    void SteuersatzLesen();
    void SteuersatzSchreiben();

    // record rules
    void protokollieren(const QString &aktion);
    void seitenFilterSetzen();
    void statusleisteAktualisieren();
    void NeuerHauptsatz(engine::DataSet &ds, bool haupttabelle);
    void NeuerSatzGrundwerte(engine::DataSet &ds);
    void UnterEinfuegenPruefen(engine::DataSet &u);
    void NeuerUntersatz(engine::DataSet &u, bool unter);
    void TableAlleBeforePost(engine::DataSet &ds);
    void HauptsatzNormieren(engine::DataSet &ds, bool haupttabelle);
    void TelefonfelderFormatieren(engine::DataSet &ds);
    void InternetFavoritSchreiben(engine::DataSet &ds);
    void UntersatzVervollstaendigen(engine::DataSet &u);
    void BezeichnungAktualisieren(engine::DataSet &u, int anzahl);
    void UnterBezeichnungNachfuehren(engine::DataSet &u);
    void NachHauptsatzPost(engine::DataSet &ds, bool geloescht);
    void ListePflegen(engine::DataSet &ds);
    void ListeBeiRuecknahme(const QString &id, const std::optional<QString> &suchfeld);
    void HauptsatzLoeschen(engine::DataSet &ds);
    void HauptsatzLoeschenSchreiben(engine::DataSet &ds, qint64 zeile);
    void UntersatzLoeschen(engine::DataSet &u);
    void UntersatzLoeschenSchreiben(engine::DataSet &u, qint64 zeile);
    void LoeschprotokollAuffrischen();
    void MitBuchungPosten(engine::DataSet &ds, const std::function<void()> &posten);
    void PostAbschliessen(engine::DataSet &ds);
    void PostAbschliessen(engine::DataSet &ds, Buchung &buchung);
    void KennungenAbgleichen();
    void KennungEindeutig(engine::DataSet &ds) const;
    void SeitenBeschriftungenFuellen(engine::DataSet &t);
    void PersonenordnerVerschieben(engine::DataSet &ansicht, const QString &neuerName);

    // locks
    bool istPasswortfeld(const engine::DataSet &ds, const QString &feld) const;
    void sperren(const engine::DataSet &ds, const QString &feld, bool an);
    void notizsperreSetzen(const engine::DataSet &ds, bool an);
    void passwortfelderSperren(const engine::DataSet &ds);

    struct Impl;
    friend class StillerFehler;
    std::unique_ptr<Impl> d;

    TDMBeobachter m_keinBeobachter;
    TDMBeobachter *m_beobachter = &m_keinBeobachter;
    QString m_anwendungstitel = QStringLiteral("MerulPro");
    QString m_programmschluessel; // the running program's key unless set
    QString m_ordner;
    QString m_datei;
    QString m_internesPasswort;
    bool m_beenden = false;
    bool m_listenImHintergrund = false;
    int m_seite = 1;
    PostModus m_postModus = PostModus::Normal;
    bool m_benutzerBearbeitet = false;
    int m_scrollZaehler = 0;
    bool m_scrollPause = false;
    bool m_scrollGemerkt = false;
    int m_verweilZaehler = 0;
};
