#pragma once

#include <QString>

// What the data module asks of the main window. The window implements it; the command line
// and the tests use the defaults or their own recorder. Every call is made on the main thread.
class TDMBeobachter
{
public:
    // Answer of the window "Mitteilung" shown when a file is no current address table.
    enum class Form8Wahl { Update, AndereOeffnen, Neu, Abbrechen };

    virtual ~TDMBeobachter() = default;

    // After every move of the main record: refresh buttons, addressee, folder, picture, page.
    virtual void seitenPruefung() {}
    // The panel that says no database is open.
    virtual void problemPanelZeigen(bool sichtbar) { (void)sichtbar; }
    // Window caption: application title + "  -   [ " + main table + " ]".
    virtual void titelSetzen(const QString &titel) { (void)titel; }
    // Blinking anniversary reminder on or off.
    virtual void jahrestagBlinken(bool an) { (void)an; }
    // The record entered the history of visited records (dwell time passed).
    virtual void historieHinzufuegen(const QString &id0) { (void)id0; }
    // Status bar: "<n> Auswahl / <m> ges." and "Satz-Nr. <k>".
    virtual void statusleiste(const QString &auswahl, const QString &satzNummer)
    {
        (void)auswahl;
        (void)satzNummer;
    }
    // The user cancelled a conversion question: the program must end now.
    virtual void anwendungBeenden() {}
    // Hand-over to the update program happened: the main window closes.
    virtual void hauptfensterSchliessen() {}
    // The window "Mitteilung" for a file that is no current address table.
    virtual Form8Wahl keineAktuelleTabelle(const QString &pfad)
    {
        (void)pfad;
        return Form8Wahl::Abbrechen;
    }
    // The text of the salutation field of the main view (the company test of the main table
    // uses what the user sees there). The default reads the field of the record.
    virtual bool anredeAusAnsicht(QString &anrede)
    {
        (void)anrede;
        return false;
    }
    // The new-database dialog; returns false when cancelled. root is preset, name "neue_adressen".
    // It stays open until the name is allowed: on true, name is the cleaned name and the
    // empty folder root + name + "/" exists.
    virtual bool neueDatenbankDialog(QString &wurzel, QString &name)
    {
        (void)wurzel;
        (void)name;
        return false;
    }
    // Detail views paused (scrolling) or following again; refresh the page once afterwards.
    virtual void detailAnsichtenPausieren(bool pausiert) { (void)pausiert; }
    // Show a folder to the user (the file manager); the data module never starts one itself.
    virtual void ordnerZeigen(const QString &ordner) { (void)ordner; }
    // The label dialog shows its third tab (the envelope format): S_Format records get "E".
    virtual bool etikettenUmschlagSeite() { return false; }
    // The document list of the person folder is cleared before a new record.
    virtual void dokumentlisteLeeren() {}
    // An open ran its finish step: the lists of TDM::auswahllisten() are new.
    virtual void oeffnenAbgeschlossen() {}
};
