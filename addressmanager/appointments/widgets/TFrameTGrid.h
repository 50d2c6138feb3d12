#pragma once

#include "M_Termin.h"

#include <QWidget>

class QAction;
class QMenu;
class TCalPSuperLong;
class TFrameToDo;
class TerminEditor;
class TerminGitter;
class TerminZeichner;

// The right-hand side of the appointment page: the large date display, the day sheet with
// one row per time slot of the selected day, the editor laid over a row, and the foldable
// to-do list below. Every change is written at once.
class TFrameTGrid : public QWidget
{
    Q_OBJECT
public:
    explicit TFrameTGrid(QWidget *parent = nullptr);

    void INITIAL();
    // Loads the sheet of GewaehltesDatum from Tagesdatei; whether the day file existed.
    bool T_TerminBlattLaden();
    void T_AdresseHinzu(const QString &text);
    QString T_GetTelefonnummer() const;
    // Saves the sheet's rows (TagesblattSpeichern) and shows the day as it is on disk now.
    Tagesspeicherung TagesblattSpeichern();
    void UhrzeitHinzu();
    void EditorOeffnen();
    void EditorSave();
    void SchlagwortMenueAufbauen();
    void SchlagwortInsert(const QString &schlagwort);
    void Action_TGRID_Termin_abgehaktOnClick();
    void Action_TGRID_TerminEintragDeleteExecute();
    // Inserts texts (dropped files) at the editor's caret, or appends them to the row.
    void texteEinfuegen(const QStringList &texte);
    void FrameResize();
    // Shows the day again, in the same place, when its file changed on disk (another
    // workstation) and no editor is open.
    void neuLadenWennGeaendert();

    TCalPSuperLong *TCalPSuperLong1 = nullptr;
    TerminGitter *StringGrid1 = nullptr;
    TerminEditor *PanelTerminEditor = nullptr;
    TFrameToDo *PanelToDo = nullptr;
    QMenu *PopupSchlagwort = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Action_TGRID_UhrzeitHinzu = nullptr;
    QAction *Action_TGRID_OpenTerminVorlage = nullptr;
    QAction *Action_TGRID_TerminZeileDelete = nullptr;
    QAction *Action_TGRID_Menuaktualisieren = nullptr;
    QAction *Action_TGRID_Termin_PfadExplorer = nullptr;
    QAction *Action_TGRID_OpenSchlagwort = nullptr;
    QAction *Action_TGRID_TerminEintragDelete = nullptr;
    QAction *Action_TGRID_TerminEditieren = nullptr;
    QAction *Action_TGRID_Termin_checked = nullptr;
    // The actions of the main window's menu "Termine" -> "Terminseite".
    QList<QAction *> menueAktionen() const;

signals:
    // The day file was written or removed from this sheet.
    void tagGespeichert(Tagesspeicherung art);
    // A double-click on the date display brought a date from the year calendar.
    void kalenderDatum(const QDate &tag);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QAction *aktion(const char *name, const QString &text, const QString &hinweis);
    void zeileGewechselt();
    void faltungAnwenden(bool offen);
    int zeileMitZeit(const QString &zeit) const;
    void ladenAmPlatz();

    TerminZeichner *m_zeichner = nullptr;
    QWidget *m_blatt = nullptr;
};
