#pragma once

#include "FTPEinstellungen.h"
#include "FtpListe.h"
#include "FtpVerbindung.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class FTPSperre;
class Synchronisation;

// The FTP side of the synchronisation: settings of database 1, the connection, the download
// of the server copy as side 2 (under the server lock), the upload after copy back and the
// unattended "/FTP" run. No widgets; the FTP window shows and edits `einstellungen`.
//
// Unlike a plain copy, a transfer never leaves a half file in place: downloads must arrive
// complete (size checked) or the run stops; uploads go to temporary names and are renamed
// only when every file arrived; the lock is released after success and after failure.
class FTPAbgleich : public QObject
{
    Q_OBJECT
public:
    enum class Download { Fertig, Erstupload, Fehler };

    explicit FTPAbgleich(Synchronisation &sync, QObject *parent = nullptr);
    ~FTPAbgleich() override;

    FtpVerbindung &ftp() { return m_ftp; }
    FTPEinstellungen einstellungen;

    // Database 1's file name (N), base name (B) and home folder (H1); empty while closed.
    QString datei() const;
    QString basis() const;
    QString heimOrdner() const;

    // Loads the settings of database 1 ("FTPSynchro.ini" of H1, else the defaults); false
    // when side 1 is not open.
    bool Laden();
    bool Speichern();
    bool StandardSpeichern();
    void StandardLaden();

    bool Verbinden();
    void FTPTrennen();

    // The server copy becomes side 2 (FTP-Download of side 2, and the unattended run).
    Download HerunterladenAlsSeite2();
    // Side 2's copied-back files into the remote folder (run by copy back in FTP mode).
    bool Upload();
    // "/FTP": download, the pass of the settings, copy back with upload.
    bool FTPStart();
    // The lock is given back when one is held (end of the program, failed runs).
    void SperreFreigeben();
    bool sperreGehalten() const;

    // The desktop entry that starts the unattended run on database 1.
    bool DesktopVerknuepfungErstellen();

    // FTP browser on the current folder.
    std::optional<QList<FtpEintrag>> Ordnerinhalt();

    // The twelve names of a database's server file set.
    static QStringList ServerDateien(const QString &basis);

signals:
    // The settings form has to be shown (connection data missing).
    void formularAnfordern();

private:
    void log(const QString &zeile);
    void fehler(const QString &zeile);
    void melden(const QString &text, bool istFehler);
    bool protokollSpeichern();

    Synchronisation &m_sync;
    FtpVerbindung m_ftp;
    std::unique_ptr<FTPSperre> m_sperre;
    // lower-case file name -> the server's spelling, from the download's listing
    QHash<QString, QString> m_serverNamen;
};
