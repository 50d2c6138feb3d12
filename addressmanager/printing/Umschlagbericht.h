#pragma once

#include "Bandbericht.h"
#include "Formatvorgabe.h"
#include "Umschlageinstellungen.h"

#include <QStringList>

// What an envelope, label or parcel-form print puts on paper.
struct Umschlagauftrag {
    // Dialog tab: 0 "Absender/Logo" and 1 "Briefumschlag" print envelopes, 2 "Etikett"
    // labels, 3 "Paketschein" parcel forms; any other prints nothing.
    int reiter = 1;
    bool serie = false;                // "Serien-..." (every list address) or "Einzel-..."
    Umschlageinstellungen einstellungen;
    Formatvorgabe format;              // the envelope or label preset
    QString absender;                  // the sender's letterhead text "AB_Text_Brief"
    QStringList empfaenger;            // one address text per envelope, label or form
    int startPosition = 1;             // labels: first free place on a part-used sheet
    bool paketNeu = true;              // "Paketschein DHL drucken (neu)" or "(alt)"
};

// Names of the fields, as the notes about cut text show them.
QString EmpfaengerFeldName();   // "Empfänger"
QString AbsenderFeldName();     // "Absender"

// The report of the tab. Labels with a start position above 1 go onto a whole sheet even
// for a single address, so that the address lands on that place of the part-used sheet.
Bandbericht DruckBericht(const Umschlagauftrag &auftrag);

Bandbericht UmschlagBericht(const Umschlagauftrag &auftrag);
Bandbericht EtikettBericht(const Umschlagauftrag &auftrag);
Bandbericht PaketscheinBericht(const Umschlagauftrag &auftrag);
