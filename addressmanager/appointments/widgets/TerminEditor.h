#pragma once

#include <QFrame>
#include <QPlainTextEdit>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class TerminGitter;

// The single-line text of the editor: Enter saves, Escape cancels, a click opens the link
// under the caret.
class MemoZeile : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit MemoZeile(QWidget *parent = nullptr);

signals:
    void enterGedrueckt();
    void escapeGedrueckt();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The editor panel laid over the current row of a grid: the row's time or stamp, save,
// insert time, insert date, the keyword drop-down, cancel, and the text.
class TerminEditor : public QFrame
{
    Q_OBJECT
public:
    explicit TerminEditor(QWidget *parent = nullptr);

    // Opens on a row of the grid (nothing when it is open already).
    void oeffnen(TerminGitter *gitter, int zeile, const QString &zeit, const QString &text);
    void schliessen();
    bool istOffen() const { return m_gitter != nullptr; }
    TerminGitter *gitter() const { return m_gitter; }
    int zeile() const { return m_zeile; }
    QString zeit() const;
    QString text() const;
    // The text trimmed, with tabs and line breaks as blanks: what a row stores.
    QString einzeiligerText() const;
    bool geaendert() const;
    void einfuegen(const QString &text);
    // Follows its row when the grid scrolls or changes size.
    void nachfuehren();
    void setSchlagwortMenue(QMenu *menue);

    QLabel *PanelZeit = nullptr;
    MemoZeile *MemoTL = nullptr;
    QAction *Action_TGRID_TerminSave = nullptr;
    QAction *Action_TGRID_Uhrzeiteinfuegen = nullptr;
    QAction *Action_TGRID_Datumeinfuegen = nullptr;
    QAction *Action_TGRID_TerminAbbrechen = nullptr;
    QToolButton *ButtonSchlagwort = nullptr;
    QString EditorAltText;

signals:
    void speichernVerlangt();

private:
    TerminGitter *m_gitter = nullptr;
    int m_zeile = -1;
};
