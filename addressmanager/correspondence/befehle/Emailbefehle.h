#pragma once

#include "M_Email.h"

#include <QString>
#include <QStringList>


class TDM;

// "EmailStarten": a new message in the mail program to the address (with subject, salutation
// and signature as set). When the mail program started: the log line "Email: " + address and,
// with "FortlaufendMail" = "J", the journal entry with the sender's "AB_Kennung". An empty
// address does nothing.
bool EmailStarten(TDM &dm, const QString &adresse, const QString &emailanrede);

// Serial e-mail ("Email 1 an alle"): the values of the field of every list record (the list
// export's records) in messages of at most n recipients, each recipient in Bcc. Logs
// "Serien-Email    " once. Returns the number of messages started.
int SerienEmailStarten(TDM &dm, const QStringList &adressenJeSatz, int n, const QString &emailanrede);

// An e-mail with the files attached; logs "Email mit Dateianhang: " + address + " (" +
// "AB_Kennung" + ")" and journals it with the files' names as file information.
bool EmailMitAnhangStarten(TDM &dm, const QString &adresse, const QString &emailanrede, const QStringList &dateien);

// Serial e-mail of the current list: the list export into the work table, then the field's
// values in messages of at most n recipients. Returns the number of messages started.
int SerienEmailDerListe(TDM &dm, const QString &feld, int n, const QString &emailanrede, const QString &arbeitstabelle);

// The values of a field in the rows of a work table file (the list export), in table order.
QStringList Spaltenwerte(const QString &tabellenDatei, const QString &feld);
