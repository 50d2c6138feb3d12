#pragma once

#include <QString>
#include <QStringList>

// The program key of the address manager and the values read at start, with their defaults.

QString MerulProSchluessel(); // "Software\Velbrin\Merulin" (the program file stays MerulPro)

// Folder of the example database: SpezialOrdner("EIG", 1) + "Merulin/beispiel/".
QString BeispielOrdner();
QString BeispielDatei(); // "beispiel.db"

struct MerulProEinstellungen {
    // "Datei"
    QString name;   // main-table file of the database to open
    QString pfad;   // its folder, ends with "/"
    QStringList letzteDateien; // "D1" ... "D5"
    // "Pos"
    int panelR = 200;
    // "System"
    bool vollbild = false;
    int lezterSatzTime = 8;
    QString wkn1;
    QString wkn2;
    bool seitenschaltung = true;
    int progSize = 1;
    bool passbilder = true;
    bool schalterautomatik = true;
    bool privathandy = true;
    bool scrollenaufUntersatz = true;
    bool vorundZurueck = true;
    bool cbDeleteConfirm = false;
    bool absenderEin = true;
    bool logdatei = false;
    bool frcb9_1 = true;
    bool frcb9_2 = true;
    bool frcb10_1 = true;
    bool frcb11_1 = false;
    bool blinkarlarm = true;
    // "Suchen1"
    bool suchenLocate = false;
    bool suchenAnfang = false;
    bool suchenTastenanschlag = true;
    // "LetzteID"
    bool letzteAdresse = true;
    // user values
    bool startTerminSeite = true;        // "StartTerminSeite"
    bool bdeCheck = false;               // "BDECheck"
    bool briefAbsenderUmbrechen = false; // "Brief_Absender_umbrechen"
};

MerulProEinstellungen MerulProEinstellungenLesen(const QString &programmschluessel = MerulProSchluessel());

// A stored truth value: "J", "1", "true", "ja" (and their opposites) in any case; anything
// else gives the default.
bool WahrheitswertLesen(const QString &text, bool vorgabe);
