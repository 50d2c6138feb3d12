#pragma once

#include <QString>

#include <array>

// The settings of the dialog "Druck-Optionen für Briefumschlag & Edikett", kept under the
// program key in the sections "Brief", "Etikett" and "Drucker". CB5 is kept in step with the
// shared user value "Brief_Absender_umbrechen" ("J"/"N"), which wins when it is set.
struct Umschlageinstellungen {
    QString briefVorgabe;    // "Brief\Vorgabe"
    QString etikettVorgabe;  // "Etikett\Vorgabe"
    QString logo;            // "Brief\Logo"
    int logoB = 120;         // report units
    int logoH = 16;
    int grAbs = 10;          // points
    int grAnschr = 14;
    QString schrift = QStringLiteral("Times New Roman");
    // CB1 "Empfänger-Anschrift ein", CB2 "Druck-Vorschau", CB3 "Logo ein",
    // CB4 "Absender-Anschrift ein", CB5 "Absenderzeile umbrechen".
    std::array<bool, 5> cb{true, true, false, true, true};
    // RB1 "links" / RB2 "rechts" (envelope fed at the left or right),
    // RB3 "links" / RB4 "oben" (logo left of or above the sender).
    std::array<bool, 4> rb{true, false, true, false};
    // Printer per dialog tab ("Drucker", value names "0" ... "3").
    std::array<QString, 4> drucker;

    bool empfaengerEin() const { return cb[0]; }
    bool vorschau() const { return cb[1]; }
    bool logoEin() const { return cb[2]; }
    bool absenderEin() const { return cb[3]; }
    bool absenderUmbrechen() const { return cb[4]; }
    bool rechtsEingefuehrt() const { return rb[1] && !rb[0]; }
    bool logoOben() const { return rb[3] && !rb[2]; }

    Umschlageinstellungen();

    static Umschlageinstellungen lesen(const QString &programmschluessel);
    void speichern(const QString &programmschluessel) const;
    // "als Voreinstellung speichern" and "Drucker als Voreinstellung speichern".
    static void vorgabeSpeichern(const QString &programmschluessel, bool etikett, const QString &name);
    static void druckerSpeichern(const QString &programmschluessel, int reiter, const QString &drucker);
};

// SpezialOrdner("AP2", 3) + "Logo/logo.bmp".
QString StandardLogoDatei();
