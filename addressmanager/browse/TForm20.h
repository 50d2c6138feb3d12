#pragma once

#include <QDialog>

class Listenbereich;
class QPlainTextEdit;

// "SQL-Abfrage": shows the statement of the last search or list run, lets the user edit it,
// load and save it as "*.sql" in the database's "SQL" folder and run it.
class TForm20 : public QDialog
{
    Q_OBJECT
public:
    TForm20(Listenbereich &bereich, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    QPlainTextEdit *Memo() const { return m_text; }

    void Ausfuehren(); // "SQL-Aweisung ausführen"
    bool Oeffnen();
    bool Speichern();

signals:
    void sichtbarGeaendert(bool sichtbar);

protected:
    void showEvent(QShowEvent *ereignis) override;
    void hideEvent(QHideEvent *ereignis) override;

private:
    Listenbereich &m_bereich;
    QPlainTextEdit *m_text = nullptr;
};
