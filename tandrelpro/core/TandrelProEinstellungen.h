#pragma once

#include <QString>

// The values of the synchronisation program's own key (Programmschluessel, program name
// "TandrelPro") and where it keeps its work files.
struct TandrelProEinstellungen {
    // side 1 when no database is given: the address manager's current database, each part
    // overridden by this program's own "Datei" values when present
    QString pfad;
    QString name;
    QString spalte = QStringLiteral("Suchfeld"); // field shown and chosen in the field list
    int deleteIntervall = 24;                     // months of 30 days
};

TandrelProEinstellungen TandrelProEinstellungenLesen();
void DateiSpeichern(const QString &pfad, const QString &name);
void SpalteSpeichern(const QString &spalte);
void DeleteIntervallSpeichern(int monate);

// SpezialOrdner("APD", 2) + "T1/" or "T2/": the work folders of the two sides.
QString ArbeitsOrdner(int seite);
// SpezialOrdner("APD", 2) + "FTPTemp/": downloads and the upload set.
QString FTPTempOrdner();
