#pragma once

#include <Satzwerte.h>

#include <QString>

namespace engine {
class DataSet;
}

// The recipient text of an envelope, label or parcel form: what the main window's current
// addressee holds for an address shown on the address page (page 1).
//
// Interim rule until the window's addressee routine is available to the printing code: the
// name line of the address window (the accusative full name of a person; name and name suffix
// of a company) above the address block of the destination country.
QString EmpfaengerAnschrift(const Satzwerte &adresse);

// The fields of the data set's current record, copied (the record may move afterwards).
Satzwerte SatzKopie(const engine::DataSet &datensatz);
