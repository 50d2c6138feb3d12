#pragma once

#include "MailClient.h"
#include "Satzwerte.h"

#include <QList>
#include <QString>
#include <QStringList>

// E-mails start in the user's mail program, prefilled with the sender's subject, the
// addressee's salutation and the sender's signature; the suite never sends them itself.

struct Emaileinstellungen {
    bool betreff = true;      // "Email_Vorgabe_Subject": the sender's "AB_Kennung" as subject
    bool anrede = true;       // "Email_Vorgabe_PE_Anrede": the body starts with the salutation
    bool komma = true;        // "Email_Vorgabe_PE_Anrede_Komma": ", " after it
    bool text = true;         // "Email_Vorgabe_body": the sender's "AB_Text_Email" below
    bool thunderbird = false; // "Email_Thunderbird": "Titel Vorname Name <address>"
    int serienAnzahl = 25;    // "SerienEmailanzahl": list records per message in serial e-mail

    static Emaileinstellungen lesen();
};

// The address as the e-mail button hands it on: with Email_Thunderbird the record's display
// name + " <" + address + ">".
QString EmailEmpfaenger(const QString &adresse, const Satzwerte &satz, bool thunderbird);

// The new message of an e-mail to the recipients (a single address, or the addresses of a
// serial e-mail in Bcc).
platform::MailMessage EmailNachricht(const QStringList &an, const QString &emailanrede,
                                     const Satzwerte &absender, const Emaileinstellungen &einstellungen);
// The same with the recipients in Bcc, so that they do not see each other's addresses.
platform::MailMessage SerienNachricht(const QStringList &empfaenger, const QString &emailanrede,
                                      const Satzwerte &absender, const Emaileinstellungen &einstellungen);
// A message with documents as attachments; its body names them one per line.
platform::MailMessage AnhangNachricht(const QString &adresse, const QString &emailanrede, const Satzwerte &absender,
                                      const QStringList &dateien, const Emaileinstellungen &einstellungen);

// "Email: " + address, the text of the log and the journal.
QString EmailProtokolltext(const QString &adresse);

// Serial e-mail: the recipients of every message. After every n-th list record (records
// without address count too) a message is started with the addresses collected so far; the
// rest makes the last message. Messages without any address are left out.
QList<QStringList> SerienEmpfaenger(const QStringList &adressenJeSatz, int n);

// Likely addresses for an empty e-mail field: from the domain of the record's web address
// (or, for a company without one, its name + ".de") and from the mail providers, without
// blanks and with umlauts transliterated.
struct Vorschlagsdaten {
    QString vorname;
    QString name;
    QString internet;
    bool firma = false;
    bool linkseite = false; // the field belongs to a linked address (pages 3 to 8)
};
QStringList EmailVorschlaege(const Vorschlagsdaten &daten, const QStringList &anbieter);

// The provider domains of "N_Emailanhang.txt" in the lookup folder ("@" + domain, one per
// line); "@gmx.de" when the file is empty or missing.
QStringList EmailAnbieter(const QString &nachschlageordner);
