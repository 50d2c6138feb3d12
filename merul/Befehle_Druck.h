#pragma once

#include "Befehl.h"

#include <QCoreApplication>

#include <memory>

// Printing from the command line: envelopes, labels, parcel forms and address lists to a PDF
// file, and the text lines of an address list.
Befehl BefehlDrucken(); // drucken umschlag|etikett|paket|liste TABELLE PDFDATEI [...]
Befehl BefehlZeilen();  // zeilen TABELLE [...]

// The application object: printing needs fonts and a painter (Qt Gui, drawn off screen);
// every other command runs on Qt Core alone.
std::unique_ptr<QCoreApplication> MerulAnwendung(int &argc, char **argv);
