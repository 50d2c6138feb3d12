#pragma once

#include "M_Balken.h"

#include <QPointer>
#include <QFrame>

class QLabel;
class QProgressBar;
class QPushButton;

// The progress window "Fortschritt": title, info and counter labels, the bar and the button
// "Abbrechen". Long operations report through balken().Pos(); the window shows itself at the
// first call, 88 pixels high and 70 % as wide as the main window, centred on it and at one
// third of its free height. While it shows, the other windows take no input (the operation
// runs on the window thread and lets only this window react). Every point can be dragged.
class TBalken : public QFrame, public BalkenAnzeige
{
    Q_OBJECT
public:
    // hauptfenster: the window the progress window is placed on (may be null: then the screen).
    explicit TBalken(QWidget *hauptfenster = nullptr);

    QRect sollGeometrie() const;

protected:
    void zeigen() override;
    void verbergen() override;
    void neuZeichnen() override;

    void closeEvent(QCloseEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseMoveEvent(QMouseEvent *ereignis) override;

private:
    QPointer<QWidget> m_hauptfenster;
    QLabel *m_titel;
    QLabel *m_info;
    QLabel *m_zaehler;
    QProgressBar *m_balken;
    QPushButton *m_abbrechen;
    QPoint m_ziehStart;
    bool m_schliesstSelbst = false;
};
