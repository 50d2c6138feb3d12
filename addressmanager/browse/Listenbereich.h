#pragma once

#include "Dialogsuche.h"
#include "Listenlauf.h"
#include "Schnellsuche.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <array>
#include <memory>

class FeldBindung;
class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;
class TDM;
class TForm20;
class TForm3;
class TForm7;
class TFormMR;

// Search and lists of the main window: the quick-search box with its options, the
// customer-number box, the sort, group and type boxes, the append switch, the alphabet
// register, the history buttons, the record-type actions, the menus "Suchen", "Listen" and
// "Schnellauswahl", the field context menu of the record pages, and the dialogs "Such-Optionen",
// "SQL-Abfrage" and the list editor. The statements and the list run are widget-free
// (Abfragen, Dialogsuche, Listenlauf); this class only shows them.
class Listenbereich : public QObject
{
    Q_OBJECT
public:
    Listenbereich(TFormMR &fenster, TDM &dm);
    ~Listenbereich() override;

    // The boxes above the address list and the register and history row below it.
    QWidget *kopfAufbauen(QWidget *eltern);
    QWidget *fussAufbauen(QWidget *eltern);
    QToolBar *werkzeugleisteAufbauen();
    void menuesAufbauen(QMenuBar *leiste);
    // A right mouse-down on a plain data-bound edit of a record page opens the field menu.
    void feldmenueVerbinden(FeldBindung *bindung);

    Listenlauf &lauf() { return m_lauf; }
    Dialogsuche &dialogsuche() { return m_dialog; }
    Schnellsuchoptionen &optionen() { return m_optionen; }
    void setOptionen(const Schnellsuchoptionen &o);

    // --- Quick search and customer number --------------------------------------------------
    QComboBox *EditSuch() const { return m_suche; }
    QLineEdit *EditKundenNrSuch() const { return m_kundenNr; }
    void SuchFeldStart(int taste);
    void EditSuchKeyUp(int taste);
    void TimerSuchTimer();
    void EditSuchEnter();
    void EditKundenNrSuchKeyUp();
    QTimer *TimerSuch() const { return m_timer; }
    // The text into the box and its search at once (start switch "/su=", hand-over).
    void schnellsucheSetzen(const QString &text);

    // --- Search dialog and SQL window ------------------------------------------------------
    TForm3 *form3();
    TForm20 *form20();
    void Suchen();          // "Suchen..." (Ctrl+F)
    void Suchenvorbereitung();
    // Suche of the dialog: runs it, or with the SQL window open only fills the window.
    void Suche();
    void SQLTextAnzeigen(); // "SQL-Text anzeigen"
    void SqlTextAusfuehren(const QString &text); // "SQL-Aweisung ausführen"

    // --- Lists -------------------------------------------------------------------------------
    // The list run of the window: the statement lands in the SQL window and the export text.
    bool Listen(const QString &name);
    bool ausfuehren(const QStringList &zeilen, const QString &name);
    void TabWechsel(const QString &knopf);
    void Kategorie(const QString &gruppe);
    QStringList LUGruppeClick();
    void Filter(const QString &auswahl);
    void WertGewaehlt(const QString &feld, const QString &wert);
    void FilterEIN(int art);
    void SortierenEinrichten(int index);
    void ListeSpeichern();
    void ListeOeffnen();
    void ListeStart(const QString &name);
    void SQLStart(const QString &name);
    void ListenEditor();
    TForm7 *listenEditorFenster() const { return m_editor; }
    void AusListeAusblenden();
    void FavoritAdd();
    void FavoritenZeigen();
    void SqlAbfrage();          // "SQL-Abfrage..." with the SQL editor's hand-over
    void SqlEditorEinzelstart();
    void MenuErstellung1();     // list and SQL menus
    QMenu *listenMenue() const { return m_listenMenue; }
    QMenu *sqlMenue() const { return m_sqlMenue; }
    QMenu *schnellauswahlMenue() const { return m_schnellMenue; }
    QMenu *weitereAbfragen() const { return m_weitere; }
    void weitereAbfragenAufbauen();
    void AlteAbfrage(bool vor);
    // After an open: type filter list, sort fields, menus, history buttons.
    void datenbankGeoeffnet();
    // Refreshes the status texts, the filter panel and the record-type actions.
    void anzeigen();

    // --- Field context menu --------------------------------------------------------------------
    QMenu *EnterForAbfrage(FeldBindung *bindung);
    void QEigenschaftClick(int eintrag);
    void SEigenschaft1Click();
    QString Abfragetext() const { return m_abfragetext; }
    bool returnGedrueckt = false; // RETURN is down in the quick-search box

    QComboBox *sortierBox() const { return m_sortierung; }
    QComboBox *gruppenBox() const { return m_gruppe; }
    QComboBox *typBox() const { return m_typ; }
    QCheckBox *anhaengenBox() const { return m_anhaengen; }
    QLabel *ergebnisLabel() const { return m_ergebnis; }
    QWidget *filterPanel() const { return m_filterPanel; }
    QToolButton *historieKnopf(bool vor) const { return vor ? m_folgender : m_vorheriger; }
    QAction *satzartAktion(int art) const { return m_satzart[qBound(1, art, 4)]; }

private:
    void optionenMenueAufbauen();
    void optionenAnzeigen();
    void historieHinweise();
    void suchhistorieLaden();
    void suchhistorieSpeichern(const QString &text);
    QString schluessel() const;

    TFormMR &m_fenster;
    TDM &m_dm;
    Listenlauf m_lauf;
    Dialogsuche m_dialog;
    Schnellsuchoptionen m_optionen;
    Tipppause m_pause;
    QString m_abfragetext;
    QPointer<FeldBindung> m_feld;
    bool m_feldMitAuswahl = false;

    QComboBox *m_suche = nullptr;
    QLineEdit *m_kundenNr = nullptr;
    QTimer *m_timer = nullptr;
    QComboBox *m_sortierung = nullptr;
    QComboBox *m_gruppe = nullptr;
    QComboBox *m_typ = nullptr;
    QCheckBox *m_anhaengen = nullptr;
    QLabel *m_ergebnis = nullptr;
    QWidget *m_filterPanel = nullptr;
    QToolButton *m_vorheriger = nullptr;
    QToolButton *m_folgender = nullptr;
    std::array<QAction *, 5> m_satzart{};
    QActionGroup *m_satzartGruppe = nullptr;
    QMenu *m_suchOptionen = nullptr;
    std::array<QAction *, 6> m_optionAktion{};
    QMenu *m_listenMenue = nullptr;
    QMenu *m_sqlMenue = nullptr;
    QMenu *m_schnellMenue = nullptr;
    QMenu *m_weitere = nullptr;
    QMenu *m_feldMenue = nullptr;
    TForm3 *m_form3 = nullptr;
    TForm20 *m_form20 = nullptr;
    TForm7 *m_editor = nullptr;
    std::unique_ptr<class Listeneditor> m_editorLogik;
};
