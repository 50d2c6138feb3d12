#pragma once

#include "DatenbankPfade.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TDM;
namespace engine {
class DataSet;
}
namespace paradox {
class Quelltabelle;
class Satz;
}

// What the update tells its window. The defaults do nothing (command line, tests).
class VersionsupdateBeobachter
{
public:
    virtual ~VersionsupdateBeobachter() = default;
    // "StandBy", "In Aktion!", "Fertig!", "Datensatzlänge: 4166"
    virtual void status(const QString &text) { (void)text; }
    // "Satz-Nr. 3 von ursprünglich 10"
    virtual void satzNummer(const QString &text) { (void)text; }
    virtual void namen(const QString &alteTabelle, const QString &neueTabelle) { (void)alteTabelle; (void)neueTabelle; }
    virtual void listen(const QStringList &listen) { (void)listen; }
    virtual void fortschritt(int wert, int maximum) { (void)wert; (void)maximum; }
    virtual void updateMoeglich(bool an) { (void)an; }
    virtual void fertigMoeglich(bool an) { (void)an; }
    // Once per record: let the window handle its messages (Esc reaches the update this way).
    virtual void nachrichtenVerarbeiten() {}
    virtual void nachVorne() {}
    // A line of the conversion log (warnings, counts).
    virtual void protokoll(const QString &zeile) { (void)zeile; }
};

// Where the notes of the old contacts K1 ... K5 go.
enum class Kontaktnotizen {
    KontaktpersonNotizen, // a notes record "Notizen-2" of the contact's own main record
    KontaktFeld,          // the first 255 characters in the contact sub-record's notes field
    FirmaNotizen,         // a notes record of the owner named after the contact
};

// The update of an older-generation database ("V2006") into a new database with the current
// file set. The old files are only read: the update works on a copy in the temporary folder.
// Main records go in through the data module's main-record rules.
class Versionsupdate
{
public:
    enum class Zustand { Bereit, Gewaehlt, Laeuft, Fertig, Abgebrochen };

    explicit Versionsupdate(VersionsupdateBeobachter *beobachter = nullptr);
    ~Versionsupdate();

    // --- choices of the window ---------------------------------------------------------
    QString passwort;
    Kontaktnotizen kontaktnotizen = Kontaktnotizen::KontaktpersonNotizen;
    bool listenUpdaten = true;
    // Ask before a contact is linked to an address of the same name that shares no e-mail
    // address or telephone number with it; without asking such a contact gets its own record.
    bool gleicheNamenNachfragen = true;
    // The folder of the new database; empty for the default below the documents folder.
    void setZielOrdner(const QString &ordner) { m_zielVorgabe = ordner; }

    // --- the two commands ----------------------------------------------------------------
    // Takes the old main table: refuses reserved names, asks before an existing target is
    // replaced, makes the working copy and prepares the target. True when "UPDATE" may run.
    bool AlteDatenbankWaehlen(const QString &pfad);
    // The conversion. True when it reached "Fertig!".
    bool Start();
    // Esc: stop after the current record.
    void abbrechen() { m_abbruch = true; }

    Zustand zustand() const { return m_zustand; }
    bool laeuft() const { return m_zustand == Zustand::Laeuft; }
    QString alteTabelle() const { return m_alt; }        // the working copy once made
    QString originalTabelle() const { return m_original; }
    QString neueTabelle() const;
    QString zielOrdner() const { return m_ziel; }
    QStringList listen() const { return m_listen; }
    QStringList protokollZeilen() const { return m_protokoll; }
    int fehlerAnzahl() const { return m_fehler; }

    // The folder of the working copy and the default target folder of an old main table.
    static QString ArbeitskopieOrdner();
    static QString StandardZielOrdner(const QString &alteTabelle);
    // The address manager's settings key, where "Datei"/"Name" and "Pfad" are written.
    static QString AdressprogrammSchluessel();
    // Starts the address manager under the name of the user value "Adressprogramm".
    static bool AdressprogrammStarten();

private:
    struct Familieneintrag;
    struct Lauf;

    void melden(const QString &text);
    void protokollieren(const QString &zeile);
    bool arbeitskopieAnlegen(const QString &pfad);
    void zielVorbereiten();
    bool tabellenOeffnen(Lauf &lauf);
    void DatenOrdnerKopieren();
    bool ersterDurchgang(Lauf &lauf);
    void altenSatzUebernehmen(Lauf &lauf, int nummer, const paradox::Satz &alt);
    void zweiterDurchgang(Lauf &lauf);
    void familienDurchgang(Lauf &lauf);
    void abschliessen(Lauf &lauf);

    bool hauptsatzPosten(Lauf &lauf, const QString &beschreibung);
    void UnterdatensatzAnlegen(Lauf &lauf, const QString &besitzer, const QString &ziel, const QString &seite,
                               const QString &bezeichnung, const QList<QPair<QString, QString>> &felder = {});
    void KontaktUebernehmen(Lauf &lauf, const QString &besitzer, const paradox::Satz &alt, const QString &praefix);
    void ArbeitsstelleUebernehmen(Lauf &lauf, const QString &besitzer, const paradox::Satz &alt);
    void BankUebernehmen(Lauf &lauf, const QString &besitzer, const paradox::Satz &alt);
    void FamilieUebernehmen(Lauf &lauf, const Familieneintrag &eintrag);
    void NotizUebernehmen(Lauf &lauf, const QString &besitzer, const paradox::Satz &alt, const QString &praefix,
                          const QString &bezeichnung);
    void ListeUmstellen(const QString &liste);
    bool dieselbePerson(Lauf &lauf, const paradox::Satz &alt, const QString &praefix, const QString &name,
                        const QString &vorname);
    QString neuerVerknuepfterSatz(Lauf &lauf, const QList<QPair<QString, QString>> &felder, const QString &gruppe,
                                  const QString &beschreibung);
    void passwortSetzen();
    void einstellungenSchreiben();
    void protokollDateiSchreiben();

    VersionsupdateBeobachter m_keinBeobachter;
    VersionsupdateBeobachter *m_beobachter;
    std::unique_ptr<TDM> m_dm;
    Zustand m_zustand = Zustand::Bereit;
    bool m_abbruch = false;
    QString m_original;
    QString m_alt;
    QString m_zielVorgabe;
    QString m_ziel;
    DatenbankPfade m_pfade;
    QStringList m_listen;
    QStringList m_protokoll;
    int m_fehler = 0;
    QHash<QString, QString> m_neueIds; // old identifier -> new ID_0, where it changed
};
