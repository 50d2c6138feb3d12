#pragma once

#include "Umschlagbericht.h"

#include <Adressatquellen.h>

#include <QString>
#include <QStringList>

class TDM;

// The data module's part of an envelope, label or parcel print: the sender, the addresses
// and the presets, as the dialog and the command line both take them.

// The letterhead text "AB_Text_Brief" of the current sender record; empty without one.
QString AbsenderBriefkopf(const TDM &dm);
// Records of the current result list.
int ListenAnzahl(const TDM &dm);

// Recipient texts: the address block of the current addressee on the address page, with the
// main window's switches (attention line, impersonal) as `schalter` holds them. Single, the
// current main record; serial, every record of the current list from its first, located by
// "ID_0" in the main table (rows whose address is gone are left out). With `zusammensetzen`
// off (CB1 off) each text stays empty. The main table is back on its record afterwards.
QStringList EmpfaengerSammeln(TDM &dm, bool serie, bool zusammensetzen, const AdressatSchalter &schalter = {});

// The stored envelope (reiter 0, 1, 3) or label (2) preset of the format table, by name
// without regard to case, or the first preset of the kind when the name is unknown; the
// table is opened and closed again when it was closed. False when the table has no preset of
// that kind.
bool FormatvorgabeLaden(TDM &dm, bool etikett, const QString &name, Formatvorgabe &vorgabe);

// Everything the print needs, collected from the data module.
Umschlagauftrag UmschlagauftragErstellen(TDM &dm, int reiter, bool serie, const Umschlageinstellungen &einstellungen,
                                         const Formatvorgabe &format, const AdressatSchalter &schalter = {});
