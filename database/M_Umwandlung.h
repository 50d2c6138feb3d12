#pragma once

#include "Schema.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The conversion chain of older main-table layouts. Each layout is known by its record size;
// every step brings one layout to the next until the current size is reached.

// Record size of the current main-table layout.
inline constexpr int kAktuelleSatzgroesse = 4167;
// Number of steps shown in the question ("- DB-UPDATE 05 von 08 -").
inline constexpr const char *kLetzterSchritt = "08";

// One action of a step, in the order the step performs it.
struct Umwandlungsaktion {
    enum class Art {
        Hinzufuegen,   // ALTER TABLE ADD feld typ
        Entfernen,     // ALTER TABLE DROP feld (typ is the type the field had)
        Kopieren,      // per record: feld = quelle
        AufFalsch,     // per record: feld = false
        LeerAufFalsch, // per record: an empty feld becomes false
    };
    Art art;
    QString feld;
    QString typ;    // dialect type, "CHAR(20)" or "BOOLEAN"; for Hinzufuegen and Entfernen
    QString quelle; // for Kopieren

    bool istStruktur() const { return art == Art::Hinzufuegen || art == Art::Entfernen; }
};

struct Umwandlungsschritt {
    int satzgroesse = 0;      // record size of the layout this step starts from
    QString nummer;           // "01" ... "08"
    QString meldung;          // the step's message line of the question
    bool neuAufbau = false; // the layout is rebuilt table by table (MRPROUPDATE), not altered
    QList<Umwandlungsaktion> aktionen;
};

// The steps 01 to 08 in order.
const QList<Umwandlungsschritt> &Umwandlungsschritte();

// The step that starts from this record size, or nullptr for an unknown size.
const Umwandlungsschritt *UmwandlungsschrittFuer(int satzgroesse);

// The question asked before a step runs (confirmation, OK/Cancel).
QString UmwandlungsFrage(const Umwandlungsschritt &schritt);

// "Die ausgewählte Datei "..." ist keine aktuelle ...-Tabelle mehr! (...) ... weiter mit [OK]... "
QString KeineAktuelleTabelleMeldung(const QString &pfad, const QString &anwendungstitel,
                                    int satzgroesse);

// Name of a step's backup folder below the database root (no trailing "/"):
// name + "_DBUpdate-" + step + "_Sicherung_" + "yyyy-MM-dd_hh-mm-ss".
QString UmwandlungsSicherungsname(const QString &name, const QString &nummer,
                                  const QDateTime &zeitpunkt);

// Undoes the steps from the newest back to the one that starts from zielSatzgroesse: fields a
// later step added are removed, fields it dropped come back with their old types. Gives the
// layout of that older main table (used to build databases of old layouts).
Tabellenschema LayoutVorUmwandlung(const Tabellenschema &aktuell, int zielSatzgroesse);

// Copies every *.db, *.px and *.mb file of `ordner` into `zielOrdner` (created). False when
// the folder cannot be created or one copy fails.
bool DatenbankDateienSichern(const QString &ordner, const QString &zielOrdner);

// Runs one step on the main table ordner + datei. The database files are copied into
// sicherungsOrdner before the first statement; when a statement fails the main table is
// restored from that copy, so a failed step leaves the database as it was. Returns false with
// the engine's message in *fehler.
bool UmwandlungsschrittAusfuehren(const Umwandlungsschritt &schritt, const QString &ordner,
                                  const QString &datei, const QString &sicherungsOrdner,
                                  QString *fehler);
