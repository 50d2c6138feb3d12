#pragma once

#include "Satzwerte.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace platform {
class OfficeDocument;
}

// The values of a document's placeholders (bookmarks, input fields, form fields) from the
// address, the sender and the order folder.

struct Platzhalterquellen {
    // The text fields of the order file (section "Auftrag" of "_auftrag.ini") when the document
    // is made in an order folder; then only these are filled.
    std::optional<QList<QPair<QString, QString>>> auftrag;
    QDate heute;
    QString dokumentanrede;  // the salutation of the document mode
    Satzwerte satz;          // the address shown by the page (main or linked address)
    Satzwerte absender;      // the current sender
    Satzwerte notiz;         // the notes table (pages 10 and 11)
    Satzwerte unter;         // the sub-record table (all other pages)
    bool notizseite = false; // page 10 or 11
    QString anschrift;       // the address text of the current addressee, lines by CR LF
};

// The value for a placeholder name, or nullopt when no rule gives one (the place stays as it
// is). In this order: order values only; "datum"; the salutation names; a field of the address,
// the sender, then notes or sub-record; the sender's telephone, fax, e-mail and initials;
// "Absender" + digit (also "Absenderadresse" + digit): that line of the sender's letterhead;
// "Adresse" + digit: that line of the address text (lines counted from 0).
std::optional<QString> PlatzhalterWert(const QString &name, const Platzhalterquellen &quellen);

// Fills every place of the document by its name. An OpenDocument's bookmarks and input fields
// take the value as it is (an empty value empties the place); a Word form field only takes a
// non-blank value, cut to 255 characters and trimmed, and only when a bookmark of its name
// exists. A bookmark LibreOffice copied with a header ("Name Copy 1", "Name_Copy_1") is filled
// like "Name". Returns the number of places filled.
int PlatzhalterEinsetzen(platform::OfficeDocument &dokument, const Platzhalterquellen &quellen);
