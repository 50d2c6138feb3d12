#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <optional>

struct FtpAnfrage;

// Where and how to reach the FTP server.
struct FtpZugang {
    QString host;
    int port = 21;
    QString benutzer;
    QString passwort;
    bool passiv = false;
    bool ftps = false;   // explicit FTPS (AUTH TLS): login and data encrypted
    bool nurSteuerung = false; // with ftps: only the control connection (password, commands)
    QString zertifikat;  // CA file that vouches for the server; empty: the system's
};

// An FTP client session through libcurl. Every transfer is binary. Each operation runs on a
// worker thread while the calling thread keeps processing its events, so a window stays
// responsive, shows the progress (arbeit...) and can stop the transfer (abbrechen()).
// Names are relative to the current folder unless they start with "/". The command trace
// (protokoll) never shows the password.
class FtpVerbindung : public QObject
{
    Q_OBJECT
public:
    explicit FtpVerbindung(QObject *parent = nullptr);
    ~FtpVerbindung() override;

    void setZugang(const FtpZugang &zugang);
    const FtpZugang &zugang() const { return m_zugang; }

    // Logs in and changes to `ordner` (absolute); false with letzterFehler() on failure.
    bool verbinden(const QString &ordner);
    void trennen();
    bool istVerbunden() const { return m_verbunden; }

    QString aktuellerOrdner() const { return m_ordner; }
    // Absolute or relative; ".." goes up. The folder must exist.
    bool ordnerWechseln(const QString &ordner);
    // The LIST lines of the current folder.
    std::optional<QStringList> auflisten();
    // Size of a file on the server; -1 when it is missing or the server does not say.
    qint64 groesse(const QString &name);
    // Into a local file (replaced); false leaves no file behind.
    bool herunterladen(const QString &name, const QString &lokal);
    std::optional<QByteArray> lesen(const QString &name);
    bool hochladen(const QString &lokal, const QString &name);
    bool schreiben(const QByteArray &daten, const QString &name);
    bool loeschen(const QString &name);
    bool umbenennen(const QString &alt, const QString &neu);
    bool ordnerAnlegen(const QString &name);
    bool ordnerEntfernen(const QString &name);

    // From any thread: the running transfer ends with an error.
    void abbrechen() { m_abbrechen = true; }

    QString letzterFehler() const { return m_fehler; }
    // The absolute path of a name in the current folder.
    QString pfad(const QString &name) const;

signals:
    void protokoll(const QString &zeile); // "Befehl   : ...", "Antwort  : ...", "Status   : ..."
    void arbeitBeginn(qint64 erwartet);
    void arbeit(qint64 bisher);
    void arbeitEnde();
    void verbindungGeaendert(bool verbunden);

private:
    bool ausfuehren(FtpAnfrage &lauf);
    bool befehle(const QStringList &befehle);
    void verbindungSetzen(bool verbunden);

    struct Griff;
    std::unique_ptr<Griff> d;
    FtpZugang m_zugang;
    QString m_ordner = QStringLiteral("/");
    QString m_fehler;
    bool m_verbunden = false;
    bool m_laeuft = false; // a request is running (its event loop may call back in)
    std::atomic<bool> m_abbrechen{false};
};
