#pragma once

#include <QString>

// The sender's letterhead text "AB_Text_Brief" as one line for a label: trimmed, every ","
// made a line break, every line break made ", ", tabs made blanks, double blanks made one,
// trimmed again.
QString AbsenderEinzeilig(const QString &briefkopf);
