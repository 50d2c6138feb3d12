#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace engine { class DataSet; }

// Reads one field of the record by name (any case); an unknown field gives "".
using FeldLeser = std::function<QString(const QString &feldname)>;

// The field lists of the per-database settings that kinds 6 and 9 use. "<unbenutzt>" and
// empty entries name no field.
struct SuchbegriffFelder {
    QStringList dokname;  // "Dokname1" ... "Dokname5": person-folder name
    QStringList sortname; // "Sortname1" ... "Sortname5": Suchfeld
};

// The defaults of a new database: "Name", "Vorname", "<unbenutzt>", "OrdnerNr", ...
SuchbegriffFelder StandardSuchbegriffFelder();

// Search texts and folder names of a main record, kinds 0 to 9:
// 0 VorName Name, 1 Name, 2 Name VorName, 3 Name VorName KundenNr,
// 4 Name VorName Ort KundenNr, 5 ID_0, 6 the Dokname fields (else kind 2) with the
// DokumentGruppe sub-folder in front, 7 Anrede Titel VorName Name,
// 8 Name VorName Ort KundenNr OrdnerNr, 9 the Sortname fields (else kind 4).
// Characters forbidden in file names become blanks, except in the fallbacks of 6 and 9,
// which return kind 2 or 4 as it is. Any other kind gives "".
QString Suchbegriff(int art, const FeldLeser &feld, const SuchbegriffFelder &felder);

// Over the current record of a data set with the current database's field lists;
// an inactive data set gives "".
QString Suchbegriff(int art, const engine::DataSet &datensatz);

// Replaces the nine characters forbidden in file names by blanks, collapses runs of
// blanks and trims.
QString DateinamenZeichenBereinigen(const QString &text);
