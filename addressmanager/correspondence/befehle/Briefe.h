#pragma once

#include "Dokumentdateiname.h"
#include "Dokumentmodus.h"
#include "OfficeDocument.h"
#include "Platzhalter.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class TDM;
struct Adressatdaten;

// Letters and other documents from templates, filled in their files.

// A template ready for filling: .odt and .docx as they are, the older formats (.doc, .dot,
// .sdw, .ott) after a one-time conversion by LibreOffice. nullopt after telling the user why
// (not found, damaged or password-protected; LibreOffice missing or failing).
std::optional<platform::OfficeDocument> VorlageLaden(const QString &vorlage);

struct Dokumentanfrage {
    QString vorlage;
    QString dokumentordner; // where the save dialog starts and the name is proposed
    Platzhalterquellen quellen;
    QString ziel;           // given (command line): written there without asking
    Dokumentnamen namen;
    QDateTime jetzt;
};

// Loads the template, proposes the file name and asks with "Dokument speichern unter..."
// unless the target is given, fills every placeholder and writes the document. Returns the
// written file, or empty when cancelled (nothing written) or failed (told).
QString DokumentErstellen(const Dokumentanfrage &anfrage);

// Where a letter is made and for whom.
struct Briefumgebung {
    int seite = 1;
    QString dokumentordner;  // the current document folder
    Dokumentmodus modus = Dokumentmodus::Persoenlich;
};

// The placeholder sources of the data module's current records for the addressee: order values
// when the document folder is an order folder, the sender, the notes or sub-record table.
Platzhalterquellen BriefQuellen(TDM &dm, const Adressatdaten &adressat, const Briefumgebung &umgebung);

// "DokumentAusVorlage": checks the sender, creates the document folder, makes the document from
// the template (into `ziel` when given), writes the log line "Dokument erstellen: " + file name
// and, with "FortlaufendDok" = "J", the journal entry of the main record (the file's path as its
// text). Returns the file written or empty.
QString BriefSchreiben(TDM &dm, const QString &vorlage, const Adressatdaten &adressat,
                       const Briefumgebung &umgebung, const QString &ziel = QString());

// The standard letter of the sender: "_Standardbrief_Privat" when the sender's "AB_Privat" is
// set, else "_Standardbrief_Firma", with the text extension.
QString Standardbrief(TDM &dm, const QString &vorlagenordner, const QString &tv, const QString &dokumentordner);
