#pragma once

#include <QString>

// Text read with the wrong one of the two Windows code pages, put right: OEM is code
// page 850 ("IBM850"), ANSI is Windows-1252.
enum class OemRichtung { OemNachAnsi, AnsiNachOem };

// OemNachAnsi: the characters stand for OEM bytes that were read as ANSI; the result is
// those bytes read as OEM. AnsiNachOem is the reverse. Characters that the source code page
// cannot hold are kept unchanged.
QString CodepageUmsetzen(const QString &text, OemRichtung richtung);
