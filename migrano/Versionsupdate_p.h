#pragma once

// Shared by the implementation files of the update only.

#include "Versionsupdate.h"

#include "DataSet.h"
#include "Quelltabelle.h"
#include "Satzwerte.h"

#include <QMultiHash>

struct Versionsupdate::Familieneintrag {
    QString alteId; // "ID" of Jahrestag.DB: the owner's old identifier
    paradox::Satz satz;
    QString besitzer;      // the owner's new ID_0 once the first pass reached it
    bool erledigt = false; // it described the owner itself
};

// The tables of one run of the conversion.
struct Versionsupdate::Lauf {
    paradox::Quelltabelle alt;
    engine::DataSet neu;           // the new main table, with the main-record rules
    engine::DataSet unter;         // sub-records
    engine::DataSet notizen;       // notes
    engine::DataSet besitzerLesen; // the new main table again, to read owners from
    QList<Familieneintrag> familie;
    QMultiHash<QString, int> familieNachBesitzer;
    bool familieVorhanden = false;
    bool familieMitNotizen = false;
    QStringList neueIds; // per old record its new ID_0, empty when it was not carried
    int position = 0;
    int maximum = 0;
    int uebernommen = 0;

    // Sub-records and notes: a new identifier when empty, the change stamp when changed.
    void teilregelnAnbinden();
    void schliessen();
};

// The side folder <old>_Daten/ of an old main table, or "" when there is none; names of
// folders and files are found without regard to case.
QString DatenOrdner(const QString &alteTabelle);
QString Unterordner(const QString &ordner, const QString &name);
QString DateiImOrdner(const QString &ordner, const QString &name);
QString Begleitdatei(const QString &tabelle, const QString &endung);
// File names in `ordner` ending in `endung` (any case), sorted.
QStringList DateienMitEndung(const QString &ordner, const QString &endung);
// The identifier of an old record: "ID", else "ID_0".
QString AlteId(const paradox::Satz &alt);
// The current record of a data set for the salutation rules.
Satzwerte Werte(const engine::DataSet &ds);
