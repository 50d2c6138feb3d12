#pragma once

#include <QDate>
#include <QWidget>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QTabBar;
class QTimer;
class QToolButton;
class TerminKalender;

// The left-hand side of the appointment page: the month calendar with its range label, the
// list of days that have appointment files (with their done/open mark), the three views
// "Aktuell", "Vorbei" and "Archiv", and the timed re-read for shared folders.
class TFrameTListe : public QWidget
{
    Q_OBJECT
public:
    explicit TFrameTListe(QWidget *parent = nullptr);

    void INITIAL();
    void T_Heute();
    void T_Morgen();
    void T_Datum(const QDate &tag);
    void KalZur();
    void KalVor();
    void NEWDATUM();
    void TimerTListeTimer();
    void T_Temine_Einlesen_und_Checken();
    // Selects the calendar's days in the list (skipped once after a click into the list).
    void auswahlAbgleichen();
    void ListBoxTerminClick();
    void TerminListeDel();
    void TerminListeDrucken(bool alle);
    void Action_TLISTE_TerminErledigtExecute();
    void Action_TLISTE_TerminEinlesIntervalExecute();
    void Action_TLISTE_TerminPfadEditExecute();
    void ermineupdaten1Click();
    // The page is shown (timer armed, calendar laid out) or left (timer off, "Aktuell").
    void seiteAktiv(bool aktiv);
    // Repaints the marks after a save; a removed day leaves the list.
    void tagGeaendert(bool entfernt);
    int ansicht() const;
    QStringList namen() const;
    QStringList markierteNamen() const;
    QList<QAction *> menueAktionen() const;

    TerminKalender *Calendar1 = nullptr;
    QLabel *Diff = nullptr;
    QListWidget *ListBoxTermin = nullptr;
    QTabBar *PageControlTL = nullptr;
    QLabel *PanelUpdate = nullptr;
    QTimer *TimerTListe = nullptr;
    QToolButton *ButtonErledigt = nullptr;
    QMenu *PopupListe = nullptr;
    QAction *Action_TLISTE_TerminListeDel = nullptr;
    QAction *Action_TLISTE_TerminListeDruckOFFEN = nullptr;
    QAction *Action_TLISTE_TerminErledigt = nullptr;
    QAction *Action_TLISTE_TerminListeDruckALLE = nullptr;
    QAction *Action_TLISTE_TerminPfadExplorer = nullptr;
    QAction *Action_TLISTE_TerminPfadEdit = nullptr;
    QAction *Action_TLISTE_TerminListeNeueinlesen = nullptr;
    QAction *Action_TLISTE_TerminEinlesInterval = nullptr;
    QAction *Action_Termineupdaten = nullptr;

signals:
    // GewaehltesDatum changed: the idle check loads the sheet.
    void datumGeaendert();
    // Files of the folder were changed by a list command (marks, deletion, update).
    void tageGeaendert();
    // The list was read again (timer or command): other workstations' changes may be in.
    void gelesen();

private:
    QAction *aktion(const char *name, const QString &text, const QString &hinweis = {});
    void listeFuellen(const QStringList &namen);
    void markenAktualisieren();
    void aktuellerTagGewechselt();
    void hinweisAktualisieren();
    void intervallAnwenden();

    bool m_klickUeberspringen = false;
    bool m_fuellen = false;
    bool m_seiteAktiv = false;
};
