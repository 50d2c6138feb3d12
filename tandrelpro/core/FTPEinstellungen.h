#pragma once

#include "FtpVerbindung.h"

#include <QString>

// The FTP settings of one database, kept in "FTPSynchro.ini" beside database 1 (one section
// per main-table file name, e.g. [adressen.db]). User name and password are stored scrambled
// (Verschluesseln, control characters blanked first). Databases without a section use the
// defaults of section "Standard" under the program key + "\Vorgang".
struct FTPEinstellungen {
    QString benutzer;
    QString passwort;
    QString host;
    QString port = QStringLiteral("21");
    bool portAktiv = false;        // "FTPPortEnabled": the port field may be edited
    bool passiv = false;
    bool kommunikation = true;     // show the remote folder listing
    int transfertyp = 0;           // kept for the file; every transfer is binary
    bool transfertypAktiv = false;
    QString pfadRemote = QStringLiteral("/");
    bool richtung1 = false;        // unattended run: 2 -> 1
    bool richtung2 = false;        //                 1 -> 2
    bool richtung3 = true;         //                 both
    bool cbV = false;
    bool cbD = false;
    bool cbU = true;
    bool cbB = false;
    bool ftps = false;             // "FTPS": explicit TLS for login and data
    bool ftpsNurSteuerung = false; // "FTPSNurSteuerung": for servers that cannot encrypt the data connection
    QString zertifikat;            // "FTPSZertifikat": CA file for a server the system does not know

    FtpZugang zugang() const;
    // Host, user and password are all given.
    bool vollstaendig() const;
};

QString FTPSynchroDatei(const QString &heimOrdner); // heimOrdner + "FTPSynchro.ini"
QString FTPStandardSchluessel();                    // Programmschluessel + "\Vorgang\Standard"

// The section of `datei` (main-table file name) from the file; the defaults when the file
// does not exist; `ausDatei` tells which.
FTPEinstellungen FTPEinstellungenLaden(const QString &iniDatei, const QString &abschnitt, bool *ausDatei = nullptr);
bool FTPEinstellungenSpeichern(const QString &iniDatei, const QString &abschnitt, const FTPEinstellungen &e);
FTPEinstellungen FTPStandardLaden();
bool FTPStandardSpeichern(const FTPEinstellungen &e);
