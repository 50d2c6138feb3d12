#pragma once

#include <QListView>

class QTimer;
class TDM;
namespace engine {
class DataSetModel;
}

// The birthday and anniversary list of the next 30 days that the main window keeps in view.
// It blinks while an anniversary falls on today until the user touches it; a click finds the
// person, a double-click shows the day in the year calendar.
class TJahrestagListe : public QListView
{
    Q_OBJECT
public:
    explicit TJahrestagListe(TDM &dm, QWidget *parent = nullptr);
    ~TJahrestagListe() override;

    // The data module switches the alarm on when it built a list with today's anniversary.
    void blinken(bool an);
    bool blinkt() const;
    void AlarmAus();
    // Shows the data module's list again (after a database was opened).
    void neuAnzeigen();
    // The hint of the current anniversary.
    void hinweisAktualisieren();

    QTimer *Timer1 = nullptr;

signals:
    // The person of the anniversary under the mouse (its ID_0).
    void personGewaehlt(const QString &id);

protected:
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void Timer1Timer();
    void farbe(const QColor &c);
    void zeileFolgen();
    int spalte(const char *feld) const;
    QString wert(int zeile, const char *feld) const;

    TDM &m_dm;
    engine::DataSetModel *m_modell = nullptr;
    bool m_rot = false;
    int m_beobachter = -1;
};
