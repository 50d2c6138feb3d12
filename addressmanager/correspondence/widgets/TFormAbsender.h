#pragma once

#include <QWidget>

class QLabel;
class TDM;

// "Absender wechseln": a small window on top of the others that shows the current sender's
// letterhead and moves to the previous or next sender, the one later documents use.
class TFormAbsender : public QWidget
{
    Q_OBJECT
public:
    explicit TFormAbsender(TDM &dm, QWidget *parent = nullptr);
    ~TFormAbsender() override;

    // Shows the window at the top right corner of the screen, or hides it.
    void umschalten();
    void zeigen();
    QLabel *text() const { return m_text; }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void anzeigen();

    TDM &m_dm;
    QLabel *m_text = nullptr;
    int m_beobachter = -1;
};
