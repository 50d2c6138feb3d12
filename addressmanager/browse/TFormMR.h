#pragma once

#include "TDMBeobachter.h"

#include "DatensatzNavigator.h"
#include "M_Seiten.h"

#include <QColor>
#include <QMap>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QSplitter;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QStackedWidget;
class QTableView;
class QToolButton;
class QWidget;
class Korrespondenz;
class Listenbereich;
class TDM;
class TForm19;
class Funktionsbereich;
class TFormBriefumschlag;
class TFormTextFenster;
class TerminSeiten;
class Seitenpanel;
class FeldBindung;

namespace engine {
class DataSet;
class DataSetModel;
}

// The main window of the address manager: the result list on the left, the page bar and
// the fifteen record pages on the right, the status bar below. It shows the data module's
// tables and implements what the data module asks of a window; the record rules stay in TDM.
class TFormMR : public QMainWindow, public TDMBeobachter
{
    Q_OBJECT
public:
    // Kind of the record that the navigator and the record actions work on.
    enum class AktivArt { Haupt = 0, Unter = 1, Link = 2 };

    // Registers itself as the data module's window; the data module must outlive it.
    explicit TFormMR(TDM &dm, QWidget *parent = nullptr);
    ~TFormMR() override;

    TDM &dm() const { return m_dm; }

    // --- Pages -------------------------------------------------------------------------
    // Queues a page request; the last request wins once the event loop is idle.
    void Seitenwechsel(int seite);
    // The switch itself (0 or above 15 is page 1); the page already shown changes nothing.
    void SeitenwechselStart(int seite);
    // Shows the page at once (the switch without the queue), for start-up and other modules.
    void seiteAnzeigen(int seite) { SeitenwechselStart(seite); }
    // After every move of the main record.
    void SeitenCheck();
    int aktuelleSeite() const { return m_seite; }
    int letzteSeite() const { return m_letzteSeite; }
    QString seitenBuchstabe() const;
    // The widget showing the page (for its fields: findChild by object name "<Quelle>_<Feld>",
    // e.g. "H_Name", "U_Feld11", "A_Telefon", "N_Notizen").
    QWidget *seitenWidget(int seite) const;
    QToolButton *seitenKnopf(int seite) const;
    // After a database was opened: the row switches of its settings, and the page of the shown
    // address selected with its lists filled.
    void nachDemOeffnen();

    // --- Layout --------------------------------------------------------------------------
    // After every resize and row-switch change: extra rows, page 15's grids, the splitter.
    void FormResize();
    void Splitter1Moved();
    // Row switch clicked ("Reihe1", "Reihe2", "Suchkriterien").
    void FRCBClick();
    Reihenschalter reihenschalter() const;
    QSplitter *teiler() const { return m_teiler; }

    // --- Active record -----------------------------------------------------------------
    void AKTIV_WECHSEL();
    void AKTIV_FESTLEGUNG(engine::DataSet *quelle);
    // A data-bound control of `quelle` got the focus (pages 2, 8, 9, 10 start an empty table).
    void NavigatorWechsel(engine::DataSet *quelle);
    engine::DataSet *aktiveTabelle() const { return m_aktiv; }
    AktivArt aktivArt() const;
    QString aktivBeschriftung() const;
    QColor aktivFarbe() const;
    bool istFirma() const { return m_firma; }
    // Set while a record is a fresh copy: the banner reads "Achtung Kopie!".
    void setKopie(bool kopie);

    // --- Result list and search --------------------------------------------------------
    // Shows the data module's current result list (Table_Liste) again.
    void ergebnislisteAnzeigen();
    // Runs a local-SQL statement on the current database whose result has the list fields
    // (ID_0, Suchfeld, Filtertyp, Satztyp), makes it the result list and shows it. The
    // statement comes from the program, never from typed text. False on an engine error.
    bool listeAusSql(const QString &sql, const QString &listenName = QStringLiteral("*"));
    // Puts the text into the quick-search box and runs the quick search at once.
    void schnellsucheSetzen(const QString &text);
    QString schnellsuche() const;
    // Search and lists: the quick search, the search dialog, the list run and its menus.
    Listenbereich &listenbereich() const { return *m_listenbereich; }
    void setStatusText(int panel, const QString &text);
    // The panel that says no database is open.
    void problemPanel(bool sichtbar);
    bool problemPanelSichtbar() const;
    // No address is shown (empty result list or a deleted address): the record area is empty.
    bool ohneAdresse() const { return m_ohneAdresse; }

    // --- Record actions ----------------------------------------------------------------
    // "Neu" on the current page.
    void Action_TabelleH_Datensatz_NeuExecute();
    // Posts / cancels the active record (navigator); false when a rule refused.
    bool aktivSpeichern();
    void aktivAbbrechen();
    // "UnterT. Datensatz löschen"; without `nachfragen` the caller has asked already.
    bool Action_TabelleU_Untertabelle_DatensatzloeschenExecute(bool nachfragen = true);
    // "HauptT. aktuelle Adresse löschen": the confirmation TForm19 (modeless, on top).
    TForm19 *Adresseloeschen();
    // Record editor TForm17 on the main, sub (notes) or link record; gruppe = field group.
    void Hauptdatensatz_bearbeiten(int gruppe = 0);
    void Unterdatensatz_bearbeiten(int gruppe = 0);
    void Linkdatensatz_bearbeiten(int gruppe = 0);
    // "Verschieben nach Seite" / "Kopieren nach Seite" (3..8).
    bool VerschiebenNachSeite(int seite);
    bool KopierenNachSeite(int seite);
    // ToolButtonUebertrag: work place (page 4) <-> contact person (page 6).
    bool Uebertragen();
    // "Als Ansprechparter übernehmen" (pages 5 and 6).
    bool AlsAnsprechpartnerUebernehmen();
    // "Standard": the current sub-record becomes the page's standard entry.
    bool StandardSetzen();
    // "Datensatz duplizieren".
    bool DatensatzDuplizieren();
    // Check box "PF" of pages 1 and 3.
    void PF_Ausfuellen(bool angehakt);
    // "LinkT. Hauptdatensatz suchen".
    void Hauptdatensatzsuchen();
    // "Bearbeiten abbrechen" (Escape): cancels the main record's pending change.
    void ButtonEscClick();
    // The "Weitere Daten" field groups of the record editor (tag = group, 0 all fields).
    void BearbeitungsradiusZuweisenHaupt(int tag);
    void BearbeitungsradiusZuweisenUnter(int tag);
    void BearbeitungsradiusZuweisenLink(int tag);

    // --- Settings --------------------------------------------------------------------------
    // The settings read at every start and after the settings dialog: "ProgSize",
    // "Schalterautomatik", "Privathandy", "ScrollenaufUntersatz", "VorundZurueck",
    // "CBDeleteConfirm", "AbsenderEin", "Seitenschaltung", "Pos"/"PanelR".
    void EinstellungenImmer();
    // The window settings written when the program ends.
    void fensterEinstellungenSpeichern();
    // Function tool bar follows the page ("Seite", true) or the main record ("Fest").
    bool seitenschaltung() const { return m_seitenschaltung; }
    void setSeitenschaltung(bool seite);
    bool vorUndZurueck() const { return m_vorUndZurueck; }
    bool loeschBestaetigung() const { return m_loeschBestaetigung; }

    // --- Sibling programs, help and program information -------------------------------------
    // Enables the actions of the suite programs whose files are found (TandrelPro, Bankod,
    // Kalender, Diderivovivuve, SQL-Editor).
    void programmeAktivieren();
    QAction *programmAktion(const QString &name) const;
    // "Programm-Info" with the statistics of the current database.
    void ProgrammInfo();
    // Help page of the program's help folder in the help viewer.
    void HilfeThema(const QString &thema);
    // The postcode, post-box postcode and bank-code lookups of the pages (Bankod).
    bool PlzAufrufen(bool postfach);
    bool BlzAufrufen();
    // Makes the address the current one (showing all addresses when the list lacks it) and
    // shows page 1.
    void AdresseAufsuchen(const QString &id);

    // The appointment and task pages, the anniversary list and the menu "Termine".
    TerminSeiten *termine() const { return m_termine; }
    // Letters, mail merge, order folders, e-mail and links, and page 12's document list.
    Korrespondenz *korrespondenz() const { return m_korrespondenz; }

    // --- TDMBeobachter -------------------------------------------------------------------
    void seitenPruefung() override;
    void problemPanelZeigen(bool sichtbar) override { problemPanel(sichtbar); }
    void titelSetzen(const QString &titel) override;
    void statusleiste(const QString &auswahl, const QString &satzNummer) override;
    void anwendungBeenden() override;
    void hauptfensterSchliessen() override;
    bool anredeAusAnsicht(QString &anrede) override;
    void detailAnsichtenPausieren(bool pausiert) override;
    void dokumentlisteLeeren() override {}
    void jahrestagBlinken(bool an) override;
    bool neueDatenbankDialog(QString &wurzel, QString &name) override;
    Form8Wahl keineAktuelleTabelle(const QString &pfad) override;
    void ordnerZeigen(const QString &ordner) override;
    void oeffnenAbgeschlossen() override;

    // --- Database commands ---------------------------------------------------------------
    // Adds "Alles neu einlesen", "Passwort...", "Explorer - Datenbank-Pfad" and the hidden
    // "Datenbank updaten / reparieren..." and the two hand-overs to the synchronisation program
    // to the program's "Datei" menu.
    void datenbankBefehleEinfuegen(QMenu *datei);
    void AllesNeuEinlesen();
    void TabellenPasswort();            // "Passwort..."
    void InternesPasswort();            // "Passwort für verschlüsselte Felder festlegen/ändern"
    void DatenbankUpdatenReparieren();  // hand-over to the update program with "/REP"
    // Hands the database to the synchronisation program (with "/FTP /S" over FTP) and closes.
    void Synchronisieren(bool ueberFtp);
    void ExplorerDatenbankPfad();
    // --- Printing ---------------------------------------------------------------------------
    // "Briefumschlag/Etikett drucken...", "Adresse(n) drucken/exportieren..." and the text
    // window, one instance per main window (created on first use).
    void BriefumschlagEtikettDrucken();
    void AdressenDrucken();
    TFormTextFenster *textFenster();
    bool textFensterOffen() const;
    bool etikettenUmschlagSeite() override;

    // The menu "Optionen" (disabled in a backup or local copy).
    QMenu *optionenMenue() const { return m_optionen; }

    // Function buttons, the current addressee, export and dialling of the window.
    Funktionsbereich *funktionen() const { return m_funktionen; }

    // Status-bar panel texts 0..5 (date, record-type filter, list name, counts, record
    // number, path of the active table).
    QString statusText(int panel) const;

signals:
    // A program that needs the database to itself was started: the window closes.
    void programmUebergeben();
    // Files were dropped on the window (person-folder import and similar are elsewhere).
    void dateienAbgelegt(const QStringList &pfade);
    // A page switch happened.
    void seiteGewechselt(int seite);
    // The page check after a move of the main record ran: the modules whose views follow the
    // address (function buttons, documents, appointments) refresh theirs.
    void seitenGeprueft(int seite);
    // A database was opened (also through the window's own dialogs).
    void datenbankGeoeffnet();
    // The window asks to be closed by the program (update hand-over, cancelled conversion).
    void beendenAngefordert();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void oberflaecheAufbauen();
    QWidget *listenbereichAufbauen();
    QWidget *seitenleisteAufbauen();
    QWidget *bannerAufbauen();
    QWidget *rechtsAufbauen();
    void programmMenueAufbauen();
    void hilfeMenueAufbauen();
    void reihenschalterAufbauen();
    void nachschlageKnoepfe(Seitenpanel &panel);
    void weitereDatenMenue();
    void privatTelefonBinden();
    void adresseAnzeigbarPruefen();
    void Tabellenfelder(QTableView *gitter, bool breiten);
    void aktivBeobachten();
    void programmStarten(const QString &name, const QStringList &argumente, bool fensterSchliessen);
    void statusleisteAufbauen();
    void menueAufbauen();
    void seitenAufbauen();
    void seitenKnoepfeAufbauen(Seitenpanel &panel);
    void tabellenseiteAufbauen(Seitenpanel &panel);
    void termineAufbauen();
    void unterlistenMenue(const QPoint &wo);
    void listeBewegen(DatensatzNavigator::Knopf knopf);
    void navigatorGeklickt(DatensatzNavigator::Knopf knopf);
    void seitenDetails();
    bool systemSchalter(const QString &name, bool vorgabe) const;
    void postfachSchattieren();
    void erweiterteReihen();
    void listeVerbinden();
    void listeVerbindenModell();
    void seitenRequestAbarbeiten();
    void sichtbarkeitNachSeite();
    void unterFilterSetzen();
    void standardUntersatzWaehlen();
    void bannerAktualisieren();
    void seitenKnoepfeNachFirma();
    void firmaPruefen();
    bool seite5Selbstlink();
    bool vorBearbeitung(engine::DataSet &ds);
    void listenZeileGewaehlt(int zeile);
    void listenAuswahlFolgen();
    void datensatzEditor(engine::DataSet *quelle, int gruppe);
    void optionenMenueAufbauen();
    void korrespondenzAufbauen();
    void korrespondenzVerbinden();
    void druckMenueAufbauen();
    bool untersatzGesperrt(const engine::DataSet &ds) const;

    TDM &m_dm;
    int m_seite = 1;
    int m_letzteSeite = 0;
    QStringList m_seitenAnfragen;
    bool m_anfrageGeplant = false;
    bool m_firma = false;
    bool m_kopie = false;
    engine::DataSet *m_aktiv = nullptr;
    QString m_listenName = QStringLiteral("*");

    QStackedWidget *m_seiten = nullptr;
    std::array<Seitenpanel *, 16> m_panel{};
    std::array<QToolButton *, 16> m_knopf{};
    QTableView *m_liste = nullptr;
    engine::DataSetModel *m_listenModell = nullptr;
    QTableView *m_gitterHaupt = nullptr;  // page 15
    QTableView *m_gitterUnter = nullptr;  // page 15
    engine::DataSetModel *m_modellHaupt = nullptr;
    engine::DataSetModel *m_modellUnter = nullptr;
    Listenbereich *m_listenbereich = nullptr;
    QLabel *m_problem = nullptr;
    QLabel *m_banner = nullptr;
    QLabel *m_bannerId = nullptr;
    QLabel *m_bannerZeit = nullptr;
    QLabel *m_titel = nullptr;
    std::array<QLabel *, 6> m_status{};
    DatensatzNavigator *m_navigator = nullptr;
    DatensatzNavigator *m_listenNavigator = nullptr;
    QPushButton *m_neu = nullptr;
    std::array<QAction *, 16> m_seitenAktion{};
    int m_hauptBeobachter = -1;
    bool m_tabellenGebunden = false;
    QPointer<TForm19> m_loeschen;
    int m_listenBeobachter = -1;
    bool m_listeFolgt = true;
    TerminSeiten *m_termine = nullptr;
    Korrespondenz *m_korrespondenz = nullptr;
    QMenu *m_optionen = nullptr;
    Funktionsbereich *m_funktionen = nullptr;

    QSplitter *m_teiler = nullptr;
    QWidget *m_links = nullptr;
    QWidget *m_rechts = nullptr;       // PanelHauptRechts
    QWidget *m_infoPanel = nullptr;
    QWidget *m_absenderPanel = nullptr;
    QWidget *m_leer = nullptr;         // the record area without an address
    QWidget *m_idPanel = nullptr;
    QToolButton *m_schalterfunktion = nullptr;
    QToolButton *m_weitereDaten = nullptr;
    QPushButton *m_bearbeiten = nullptr;
    QMenu *m_unterMenue = nullptr;
    QAction *m_absenderAktion = nullptr;
    std::array<QCheckBox *, 4> m_reihenschalter{}; // FRCB9_1, FRCB9_2, FRCB10_1, FRCB11_1
    QList<FeldBindung *> m_privatBindungen;
    QMap<QString, QAction *> m_programmAktionen;
    QList<QToolButton *> m_bankodKnoepfe;
    int m_aktivBeobachter = -1;
    engine::DataSet *m_aktivBeobachtet = nullptr;
    int m_layout = 1;
    bool m_seitenschaltung = true;
    bool m_vorUndZurueck = true;
    bool m_loeschBestaetigung = false;
    bool m_privathandy = true;
    bool m_ohneAdresse = false;
    bool m_rechtsEingeklappt = false; // folded away for lack of room, not by the user
    int m_listenBreite = 280;
    QPointer<TFormTextFenster> m_textFenster;
    QPointer<TFormBriefumschlag> m_umschlagDialog;
};
