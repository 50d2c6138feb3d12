#pragma once

#include <QString>

// Normal form of the main record's `Gruppe` field: every group name followed by ";",
// groups separated by "; ". Blanks separate groups, "|" is dropped, umlauts, "ß" and
// the euro sign are transliterated, so a group name never contains a blank.
// "Kunden Freunde|" gives "Kunden; Freunde;"; a blank value stays empty.
QString GruppeNormieren(const QString &gruppe);
