#pragma once

#include <QDate>
#include <QObject>
#include <QStringList>
#include <functional>

class QMainWindow;
class QMenu;
class QTimer;
class QWidget;
class TDM;
class TFrameTGrid;
class TFrameTListe;
class TFrameToDo;
class TJahrestagListe;

// The appointment side of the main window: the list of days and the day sheet on the
// appointment page, the to-do list on the tasks page, the anniversary list, the menu
// "Termine", the idle check that loads the sheet of a newly chosen day, and tomorrow's
// reminder when the window closes.
class TerminSeiten : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTerminseite = 13;
    static constexpr int kAufgabenseite = 14;

    // Builds the frames into the two page widgets (their layouts take them) and the menu into
    // the window's menu bar; watches the window's close.
    TerminSeiten(TDM &dm, QMainWindow &fenster, QWidget &terminseite, QWidget &aufgabenseite);
    ~TerminSeiten() override;

    // What the window provides: the page shown, a page switch, finding a person in the
    // address list, and a result list from a statement.
    std::function<int()> aktuelleSeite;
    std::function<void(int)> seiteZeigen;
    std::function<void(const QString &id)> personZeigen;
    std::function<bool(const QString &sql, const QString &listenName)> listeAusSql;

    // The window switched to `seite`.
    void seiteGewechselt(int seite);
    // Shows the appointment page on a day ("/te=", the reminder's Cancel).
    void terminSeiteZeigen(const QDate &tag);
    void T_Heute();
    // Files dropped on the appointment page.
    void dateienAbgelegt(const QStringList &dateien);
    // The exit check: tomorrow's appointments and anniversaries when "Terminmorgen" is on;
    // false keeps the program open.
    bool Beenden();
    // Anniversary alarm from the data module.
    void jahrestagBlinken(bool an);
    // The idle check: loads the sheet when the chosen day differs from the loaded one.
    void ApplicationEventsTerminIdle();
    // The menu "Termine" in the window's menu bar.
    void menueAufbauen();

    TFrameTListe *TFrameTListe1 = nullptr;
    TFrameTGrid *TFrameTGrid1 = nullptr;
    TFrameToDo *aufgaben = nullptr;
    TJahrestagListe *LBGeburtstag = nullptr;
    QMenu *menue = nullptr;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void leerlaufAnfordern();
    void aktuellenNamenEinsetzen();
    void telefonnummerSuchen();
    void GeburtstagstabelleExport();
    bool systemSchalter(const QString &name, bool vorgabe) const;

    TDM &m_dm;
    QMainWindow &m_fenster;
    QTimer *m_leerlauf = nullptr;
    bool m_leerlaufGeplant = false;
};
