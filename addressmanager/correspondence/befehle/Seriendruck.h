#pragma once

#include "OfficeDataSource.h"

#include <QString>
#include <QStringList>

class TDM;
namespace engine {
class DataSet;
}

// The mail-merge source: "seriendruck.csv" in the mail-merge folder and a LibreOffice Base file
// "seriendruck.odb" beside it, registered in LibreOffice as data source "Seriendruck". The main
// documents of the folder are OpenDocument texts whose database fields name it.

// The columns: the header row of the shipped "Default/Seriendruck/seriendruck.csv".
QStringList SeriendruckSpalten();

// Writes the records of the data set from its first one: UTF-8, the columns as header row,
// ";" between the values, a value quoted (quotes doubled) when it holds ";" or a quote or
// begins or ends with a blank, line breaks inside a value as one blank, CR LF after every row.
// A column the data set lacks stays empty. Returns the rows written, -1 when the file could not
// be written.
int SeriendruckCsvSchreiben(engine::DataSet &quelle, const QString &datei, const QStringList &spalten);

struct Seriendruckergebnis {
    int saetze = -1;          // rows written; -1 when nothing could be written
    QString csv;
    QString basisdatei;       // the Base file
    platform::Registration anmeldung = platform::Registration::Failed;
};

// Makes the folder ready (the shipped set of main documents is copied into a folder that does
// not exist yet), writes the source from the data set and the Base file, and registers it.
// While LibreOffice runs, or when the registration fails, the user is told how to register it.
Seriendruckergebnis SeriendruckSchreiben(engine::DataSet &quelle, const QString &ordner);

// The mail merge of the current list (`einzeln`: of its current address): the list export into
// the work table, then the source in the folder. With no address exported nothing is written
// (saetze 0).
Seriendruckergebnis SeriendruckDerListe(TDM &dm, const QString &ordner, bool einzeln, const QString &arbeitstabelle);
