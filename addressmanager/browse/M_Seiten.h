#pragma once

// Page model and record actions of the main window that need no widgets: they work on the
// data module's data sets, so the command line and tests can run them as the window does.

#include <QString>
#include <QStringList>

class TDM;
namespace engine {
class DataSet;
}

// --- Page model --------------------------------------------------------------------------

// 0 or above 15 is page 1.
int SeiteNormieren(int seite);
// Letter -> page; a letter not in the table, or none, gives page 1.
int SeiteAusBuchstabe(const QString &buchstabe);
// Filter text of the sub-record view on a page ("" on page 15, which is unfiltered).
QString UnterFilterText(int seite);
// The page's default active source: 1 main record, 2 sub-record, 3 notes record.
enum class Seitenquelle { Haupt, Unter, Notiz };
Seitenquelle StandardQuelle(int seite);
// With the company flag: a company on page 4 goes to 3, on page 5 to 6; a person on 6 to 5.
int SeiteNachFirma(int seite, bool firma);
// Caption of page 3..8 in the menus "Verschieben nach Seite" and "Kopieren nach Seite".
QString KopierSeitenname(int seite);
// Field of the main record holding the standard sub-record of a page 3..8 ("ID_WS" ...).
QString StandardFeld(int seite);
// Pages whose data-bound controls put an empty table into append mode on focus.
bool LeereTabelleAnfuegen(int seite);

// --- Extra field rows --------------------------------------------------------------------

// Layout mode "ProgSize": 0 "Normal", 1 "Variabel", 2 "Groß".
struct Zusatzreihen {
    bool reihe1 = false;   // "PanelZ" + page (page 1 and 11: "PanelZ11")
    bool reihe2 = false;   // page 9's "PanelZ92"
};
struct Reihenschalter {
    bool frcb9_1 = true;   // "Reihe1" of page 9
    bool frcb9_2 = true;   // "Reihe2" of page 9
    bool frcb10_1 = true;  // "Reihe1" of page 10
    bool frcb11_1 = false; // "Suchkriterien" of page 11
};
// Which extra rows the page shows; `hoehe` is the height of the record area in pixels.
Zusatzreihen ZusatzreihenFuer(int seite, int layout, int hoehe, const Reihenschalter &schalter);

// --- Field groups of the record editor ("Weitere Daten") ----------------------------------

// The groups (5 Feld36..38, 6 "Account_", 8 "ISDN_", 9 "FTP_", 10 "My_") that have fields
// among `felder`, and the caption of a group.
QList<int> WeitereDatenGruppen(const QStringList &felder);
// The fields of a group in table order (0: all fields).
QStringList FeldgruppeFelder(const QStringList &felder, int gruppe);
QString WeitereDatenName(int gruppe);

// --- Link selection box ------------------------------------------------------------------

// Materialises every address of the current database (not the control record) with its
// communication fields as "temp_lookup.db" in the work folder and opens it as Table_Lookup,
// ordered by `sortierSql`. False on an engine error (the user has been told).
bool VerknuepfungslisteLaden(TDM &dm, const QString &sortierSpalte = QString(),
                             const QString &sortierSql = QStringLiteral("ORDER BY H.Suchfeld"));
// (ID_0, Suchfeld) of every row of Table_Lookup, in its order.
QList<QPair<QString, QString>> VerknuepfungslisteEintraege(TDM &dm);
// Suchfeld of the main record `id0`; empty when there is none.
QString AdressName(TDM &dm, const QString &id0);

// --- Field copies ------------------------------------------------------------------------

// Fields that identify or stamp a record; copies between records never take them.
bool IstVerwaltungsfeld(const QString &feld);
// Copies every same-named user field from `von` into `nach` (which must be editing).
// With `asSchonen` the "as_" communication fields of `nach` keep content they already have.
void FelderKopieren(const engine::DataSet &von, engine::DataSet &nach, bool asSchonen = false);
// The P.O.-box copy: address fields into their "PF_" counterparts, or back.
// Only when the target pair is empty; the record must be editing. True when it copied.
bool PostfachKopieren(engine::DataSet &adresse, bool zumPostfach);

// --- Sub-record actions (true when something was written) --------------------------------

// "Verschieben nach Seite": the current sub-record gets the letter of `zielSeite`.
bool UnterVerschieben(TDM &dm, int zielSeite);
// "Kopieren nach Seite": updates an existing copy (same ID_A, target letter) or creates one.
bool UnterKopieren(TDM &dm, int zielSeite);
// Work place (page 4) <-> contact person (page 6) mirrored into the linked main record.
bool UnterUebertragen(TDM &dm, int seite);
// "Als Ansprechparter übernehmen" on pages 5 and 6. A filled e-mail address of the main
// record is never lost: it moves to Email2 when that is free and is kept otherwise.
bool AnsprechpartnerUebernehmen(TDM &dm, int seite);
// "Standard": the current sub-record's ID_0 into the main record's field of the page.
bool StandardEintragSetzen(TDM &dm, int seite);
// Moves the sub-record view to the page's standard entry; true when found.
bool StandardEintragWaehlen(TDM &dm, int seite);
// A sub-record linking the main record to itself on the current page; with felderKopieren
// the main record's same-named fields are copied into it. Without posten it is left pending,
// to be stored with the change the user starts (a link record's post takes it along).
bool SelbstlinkAnlegen(TDM &dm, bool felderKopieren, bool posten = true);
// A sub-record on the current page linked to the main record `idA` (TForm18 pick/save).
bool VerlinktenUntersatzAnlegen(TDM &dm, const QString &idA, bool kommunikationKopieren);
// TForm18 "Speichern": the new main record being typed into the link view and the sub-record
// linking the current main record to it, stored together or not at all.
bool NeuenVerlinktenSpeichern(TDM &dm);
// "Verschieben/Kopieren nach Adresse": the current sub-record (notes record on pages 10 and
// 11) moves to, or is copied to, the main record `zielId`.
bool UnterZuAdresse(TDM &dm, const QString &zielId, bool kopieren);

// --- Main-record actions -----------------------------------------------------------------

// "Datensatz duplizieren": a new main record with the same user fields and " (Neu)" after
// the name. False with the message when the name is empty or a rule refused.
bool HauptsatzDuplizieren(TDM &dm);

// Person folder of the current main record: documents folder + Suchbegriff kind 6 + "/",
// "_Neuer_PersonenOdner" for an empty name.
QString PersonenordnerName(const engine::DataSet &haupt);
QString Personenordner(const engine::DataSet &haupt);
// True when another main record than `id0` resolves to the same person folder, or the
// folder is the shared default one: such a folder is never deleted with an address.
bool PersonenordnerGeteilt(TDM &dm, const QString &id0, const QString &ordner);

struct LoeschErgebnis {
    QStringList geloescht;        // ID_0 of the deleted main records
    QStringList ordnerBehalten;   // person folders kept because others share them
};
// Deletes the listed main records (entries "ID_0###Suchfeld" or bare ID_0) with their
// pictures, and with `mitOrdner` their person folders unless shared.
LoeschErgebnis AdressenLoeschen(TDM &dm, const QStringList &eintraege, bool mitOrdner);
