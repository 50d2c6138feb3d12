#pragma once

#include <Bandbericht.h>
#include <Druckausgabe.h>

#include <QString>

class QWidget;

// Output of a report from a window: the preview (QPrintPreviewDialog, from which the user
// can print), a system printer, or "PDF-Datei" (a file chosen in the save dialog). Notes
// about cut text and failures are shown as messages.

// Shows the preview for the printer (or a PDF file when `drucker` is "PDF-Datei").
void BerichtVorschau(const Bandbericht &bericht, const QString &drucker, QWidget *eltern);
// Prints at once; "PDF-Datei" asks for the file. False when cancelled or failed.
bool BerichtAusgeben(const Bandbericht &bericht, const QString &drucker, QWidget *eltern);
