#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The log of the synchronisation program: every step adds a line; the window's log list
// shows them and "FTPprotokoll.txt" keeps them. Errors are counted, so that a run without a
// window can say through its exit code whether it succeeded.
class SyncProtokoll : public QObject
{
    Q_OBJECT
public:
    explicit SyncProtokoll(QObject *parent = nullptr);

    void zeile(const QString &text);
    // A line that marks the run as failed.
    void fehler(const QString &text);

    QStringList zeilen() const { return m_zeilen; }
    int fehlerAnzahl() const { return m_fehler; }
    void fehlerZuruecksetzen() { m_fehler = 0; }
    void leeren();

    // Writes the lines (UTF-8, one per line) to `datei`; false when it cannot be written.
    bool speichern(const QString &datei) const;

    // Lines also go to standard output, errors to standard error (runs without a window).
    void setKonsole(bool an) { m_konsole = an; }

signals:
    void zeileHinzugefuegt(const QString &text);

private:
    void hinzufuegen(const QString &text, bool istFehler);
    QStringList m_zeilen;
    int m_fehler = 0;
    bool m_konsole = false;
};
