#pragma once

#include <QString>

// Web helpers: URL encoding for search links, Internet shortcuts (".url"), file URLs for
// office documents and opening the link under the caret of a note text.

QString URLKodieren(const QString &text, bool leerAlsPlus);
// The "URL" entry of section "InternetShortcut".
QString URLausVerknuepfung(const QString &datei);
// Writes (replaces) an Internet shortcut: "[InternetShortcut]" and "URL=" + address, UTF-8,
// the form browsers and the desktop's file type for ".url" files read. False when it failed.
bool InternetVerknuepfungSchreiben(const QString &datei, const QString &adresse);
// Blanks become "+" when the path names an existing file (keeps a dropped path one word).
QString PfadMitPlus(const QString &pfad);
// The word around the caret (bounded by blanks and line ends), or empty when the caret is at
// column 0, at the end of the text or next to a blank.
QString WortUnterCursor(const QString &text, int cursor);
// Opens the word under the caret as file, folder or link; returns whether it opened one.
bool LinkUnterCursor(const QString &text, int cursor);
QString DateiURL(const QString &pfad);
