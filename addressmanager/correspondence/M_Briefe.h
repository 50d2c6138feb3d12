#pragma once

#include "Satzwerte.h"

#include <QString>

// Salutations, name lines and address blocks of one address record.
//
// Pure text rules over the fields "Anrede", "Titel", "VorName", "Name", "Namenszusatz",
// "Beziehung", "PE_Name", "PE_Dok_Anrede", "Strasse", "Postfach", "PLZ", "Ort",
// "Ortsteil", "Staat" and "ISO". Every routine yields an empty text (false) when no record is
// available, and every text result is trimmed. Line breaks are CR LF.

// "M", "W" or "" (company, family or not determinable), from the salutation word alone.
QString GeschlechtscodeAusAnrede(const QString &anrede);

// The gender code of the record's "Anrede".
QString Geschlechtscode(const Satzwerte &satz);

// The name line in one of the name formats: "AN", "TI", "VO", "NA", "VO_NA", "TI_NA",
// "AN_TI_NA", "TI_VO_NA", "VO_TI_NA", "AN_TI_VO_NA", "FULL_NA", "FULL_NA_NZ", "PE",
// "THUNDERBIRD" (any case). Any other code gives "".
QString NamensText(const QString &code, const Satzwerte &satz);

// The letter salutation without the trailing comma: the stored "PE_Dok_Anrede" when set,
// "Hallo " + first name for private relations ("Beziehung" "P"), else the formal salutation.
QString Briefanrede(const Satzwerte &satz);

// "Sehr geehrter Herr " / "Sehr geehrte Frau " + title and name, or
// "Sehr geehrte Damen und Herren" when "Anrede" names no single person (Geschlechtscode "").
QString FormelleAnrede(const Satzwerte &satz);

// The accusative form for address windows: "Herr Dr. Bode" -> "Herrn Dr. Bode",
// "Herr Freiherr von Bode" -> "Freiherrn von Bode".
QString HerrnForm(const QString &text);

// First line of the address window: "PE_Name" in the accusative when set, else the full name
// in the accusative for a person, else "".
QString AnschriftName(const Satzwerte &satz);

// True when "Anrede" is empty or "Firma" (any case, trimmed).
bool IstFirma(const Satzwerte &satz);

// The trimmed field; when the field is missing or empty, the field feldname + "2" instead
// (for example "Telefon2" for "Telefon").
QString FeldMitErsatz(const Satzwerte &satz, const QString &feldname);

// Street or post-office box, town line in the order of the destination country, and the
// country line.
QString Anschriftblock(const Satzwerte &satz);

// The bank-details text of the command "Bankverbindung kopieren": owner from the main record,
// account name, number and IBAN from the bank-account sub-record, bank name, address, bank code
// and BIC from the bank record it links to, one item per line as collected (a label keeps its
// blanks even when its value is empty). Empty when no sub-record is available.
QString Bankverbindungstext(const Satzwerte &hauptsatz, const Satzwerte &kontosatz,
                            const Satzwerte &banksatz);
