#pragma once

#include "M_Termin.h"

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class TerminEditor;
class TerminGitter;

// The to-do list: its tool bar, the counter, the column captions and the grid of tasks. On
// the appointment page it folds under the day sheet; on the tasks page it fills the page.
class TFrameToDo : public QWidget
{
    Q_OBJECT
public:
    // `editor` is shared with the day sheet when given; otherwise the frame has its own.
    TFrameToDo(bool faltbar, TerminEditor *editor, QWidget *parent = nullptr);

    // Reads the to-do file; a missing file leaves the grid as it is.
    void laden();
    // Writes the grid's rows and shows the list as it is on disk now.
    void ToDoBlattSave();
    void ToDoZaehlerAnzeigen();
    bool offen() const { return ToDoOffen; }
    void setOffen(bool offen);
    void Action_TGRID_ToDoAufklappenExecute();
    void Action_TGRID_ToDo_abgehaktExecute();
    void Action_TGRID_ToDoHinzufuegenOnExecute();
    void Action_TGRID_ToDoEintragDeleteExecute();
    void alleErledigtenLoeschen();
    void alleLoeschen();
    void Action_TGRID_ToDoDruckenExecute();
    void EditorOeffnen();
    // Height of the caption bar alone (the folded frame).
    int kopfHoehe() const;

    TerminGitter *StringGrid2 = nullptr;
    TerminEditor *editor() const { return m_editor; }
    QWidget *PanelToDoKopf = nullptr;
    QLabel *Panel9 = nullptr;
    QToolButton *Imagezu = nullptr;
    QToolButton *Imageauf = nullptr;
    QToolButton *ButtonLoeschen = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *Action_TGRID_ToDo_abgehakt = nullptr;
    QAction *Action_TGRID_ToDoEintragDelete = nullptr;
    QAction *Action_TGRID_ToDoAufklappen = nullptr;
    QAction *Action_TGRID_ToDoHinzufuegen = nullptr;
    QAction *Action_TGRID_ToDoDrucken = nullptr;
    QAction *Action_TGRID_ToDoEditieren = nullptr;
    QAction *Action_AlleErledigtenLoeschen = nullptr;
    QAction *Action_AlleLoeschen = nullptr;

signals:
    // The fold state changed (the day sheet gives the frame its height).
    void gefaltet(bool offen);
    // The to-do file was written from this frame.
    void gespeichert();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void editorGespeichert();
    void loeschenNachFrage(const QString &frage, bool nurErledigte);
    void zeilenAnzeigen(const QList<ToDoZeile> &zeilen);
    QList<ToDoZeile> gitterZeilen() const;
    void zeileGewechselt();
    void aktionenFreigeben();

    bool m_faltbar;
    bool ToDoOffen = false;
    TerminEditor *m_editor = nullptr;
    QWidget *m_spaltenKopf = nullptr;
    QStringList m_basis; // the file as this list last read or wrote it
};
