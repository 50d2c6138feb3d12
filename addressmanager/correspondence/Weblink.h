#pragma once

#include "Satzwerte.h"

#include <QString>
#include <QStringList>

// The link of a web service for an address. A service record ("S_Webdienst") describes the
// web address as alternating pieces after its identifier and name: literal pieces of the
// address and names of fields whose values are put in between.

// Builds the link from the service record's pieces (its fields from the third on, in field
// order: literal, field name, literal, field name, ...). A field-name piece takes the trimmed
// value of that field of the address record, else of the sender record, else nothing; a value
// of several lines is reduced to one (WeblinkEinzeilig) and URL-encoded with blanks as "+"
// (the query characters "#", "%", "&", "=", "?" of a value are encoded too).
// The result is trimmed.
QString WeblinkZusammensetzen(const QStringList &teile, const Satzwerte &adresse,
                              const Satzwerte &absender);

// The line of a several-line value that a web address takes: the first line naming a street
// ("str.", "straße", "weg ", "allee"), else the last line; trimmed.
QString WeblinkEinzeilig(const QString &wert);
