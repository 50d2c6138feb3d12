#pragma once

#include <QDialog>

class Listenbereich;
class Listeneditor;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableView;

// "Personen-Listen erstellen": every address on the left, the list being built on the right,
// the stored lists of the database below. Modal; the window is in list-editor mode meanwhile.
class TForm7 : public QDialog
{
    Q_OBJECT
public:
    TForm7(Listenbereich &bereich, Listeneditor &editor, const QString &datenbankName, QWidget *parent = nullptr);
    ~TForm7() override;

    QTableView *links() const { return m_links; }
    QTableView *rechts() const { return m_rechts; }
    QListWidget *gespeicherte() const { return m_gespeichert; }

    void Uebernehmen();
    void AlleUebernehmen();
    void Entfernen();
    void AlleEntfernen();
    void gespeicherteLaden(const QString &name);
    void SpeichernUnter();
    void Sortieren();
    void Loeschen();
    void gespeicherteAuffrischen();
    // The saved list double-clicked: loaded into the main list, the editor closes.
    void inHauptliste(const QString &name);

private:
    void statusAnzeigen();
    void modelleErneuern();

    Listenbereich &m_bereich;
    Listeneditor &m_editor;
    QTableView *m_links = nullptr;
    QTableView *m_rechts = nullptr;
    QListWidget *m_gespeichert = nullptr;
    QLabel *m_status = nullptr;
    QLineEdit *m_suche = nullptr;
};
