#pragma once

#include <SatzKopie.h>
#include <Satzwerte.h>

#include <QString>

// The recipient text of an envelope, label or parcel form: what the main window's current
// addressee holds for an address shown on the address page (page 1).
//
// Interim rule until the window's addressee routine is available to the printing code: the
// name line of the address window (the accusative full name of a person; name and name suffix
// of a company) above the address block of the destination country.
QString EmpfaengerAnschrift(const Satzwerte &adresse);
