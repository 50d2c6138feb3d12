#pragma once

class QLineEdit;
class QToolButton;
class QWidget;

// The button "Neue Aufragsnummer" of the order dialogs: a new order number from the
// business-number program replaces the text of the box, and the address manager comes to the
// front again; an empty answer changes nothing.
QToolButton *AuftragsnummerKnopf(QWidget *eltern, QLineEdit *box);
