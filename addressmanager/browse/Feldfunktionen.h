#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TDM;

// The small function buttons beside the data fields, configured per field in S_ButDef:
// tag (ID_0, above 110) and kind (Typ). Widget-free: the window lays the buttons out from
// what these routines answer.

// Kinds of S_ButDef.Typ.
enum Feldknopfart {
    KnopfUndFeldAus = 0, // field and button hidden (the caption drawn in the panel colour)
    KnopfAus = 1,        // field shown, button hidden
    Nachschlageliste = 2,
    Kalender = 3,
    Email = 4,
    Internet = 5,
    Wkn = 6,
    Telefonwahl = 7,
    Skype = 8,
    Link = 9,
};

struct Feldknopf {
    int tag = 0;
    QString tabelle; // "H" main record (and the linked address), "U" sub-record
    QString feld;
    int typ = KnopfAus;
    bool operator==(const Feldknopf &) const = default;
};

// The buttons the program ships: tags and fields of "Default/Tabellenvorlagen/S_ButDef.DB.vorlage"
// in the program folder.
QList<Feldknopf> FeldknopfVorlage();

// Every button with the kind the database gives it. A shipped button whose S_ButDef record is
// missing gets one with Typ 2 (posted). Records of the database that name a field of their own
// are buttons too. Nothing is configured (empty result) while S_ButDef has no records.
QList<Feldknopf> Benutzerbutton(TDM &dm);

// Hint of the button: 2 "Nachschlageliste aufrufen|", 3 "Kalender aufrufen|", 4 "Email aufrufen|",
// 5 "Internet aufrufen|", 6 "WKN aufrufen|", 7 "Telefonwahl aufrufen|", 8 "Skype-Name aufrufen|";
// empty for the other kinds.
QString FeldknopfHinweis(int typ);
bool FeldknopfFeldSichtbar(int typ);
bool FeldknopfSichtbar(int typ);

// The lookup list of a field: which folder and file.
struct Nachschlagedatei {
    bool systemOrdner = false; // the system-tables folder, else the lookup folder
    QString datei;             // file name, may hold a sub-folder ("Bundesland/...")
    QString beispielname;      // what the example lines of a new list are named after
};
// The list a lookup button of the field opens: the fixed list of the field (N_Anrede.txt for
// Anrede, S_Satztyp.txt for Satztyp, N_Organisation.txt for the designation on page 7, ...),
// else "N_Feld_" + tag + ".txt".
Nachschlagedatei NachschlagedateiFuer(int tag, const QString &tabelle, const QString &feld, int seite,
                                      const QString &staat);

// Creates a missing list with the four example lines "Nachschlagen-" + name + "-Bsp.1" to "-Bsp.3"
// and "Rechtsklick = bearbeiten". Returns whether the list exists afterwards.
bool NachschlagelisteBereitstellen(const QString &pfad, const QString &beispielname);

// The entries of a list: its lines without blank ones; a first line naming another file of
// the folder shows that file's lines; a list with a section "Iso" (the country list) shows
// that section's names.
QStringList NachschlagelisteLesen(const QString &pfad);
// The country code of an entry of a country list with a section "Iso"; empty otherwise.
QString NachschlageIso(const QString &pfad, const QString &eintrag);

// The stock-quote address of a value: WKN1 + value + WKN2 (program settings), trimmed.
QString WknAdresse(const QString &wkn1, const QString &wert, const QString &wkn2);

// ---- the field configuration (caption double click) -------------------------------------

// The captions of the kinds as the configuration dialog lists them ("0 = Schalter und Feld
// ausgeblendet", ..., "9 = Link aufrufen").
QStringList FeldknopfArten();
// Stores the kind of button `tag` in S_ButDef and, for a user field ("Feld" + number) of the
// page, its caption in the page's S_TabDef record (an empty caption becomes "Feld" + page +
// "-" + number). Posts both tables in one transaction. False when a table is not open or
// the change could not be stored (the user has heard why; neither table changed).
bool FeldkonfigurationSpeichern(TDM &dm, int tag, int typ, int seite, const QString &feld, const QString &titel);
// The caption of a user field on a page; empty for fields without a caption of their own.
QString Feldtitel(TDM &dm, int seite, const QString &feld);
// The captions of the main record's user fields (Feld31 to Feld45, Feld51 to Feld55) of the
// page's record copied into every other page's record: those fields have one caption.
void BenutzerfeldTitelVerteilen(TDM &dm, int seite);
