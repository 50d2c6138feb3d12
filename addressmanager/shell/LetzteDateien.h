#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The five most recently opened databases, values "D1" ... "D5" of section "Datei" of the
// program key. Paths are kept as opened: on a case-sensitive file system a lower-cased path
// would name another file.

inline constexpr int kLetzteDateienAnzahl = 5;

// The list after opening `pfad`: a path already listed keeps its place; a new one becomes
// the first entry and the others move down, the fifth is dropped. Always five entries.
QStringList LetzteDateienNachOeffnen(const QStringList &bisher, const QString &pfad);

// The caption of a menu item: the path itself, or when it is longer than 25 characters its
// root + "..." + its last 25 characters.
QString LetzteDateiBeschriftung(const QString &pfad);

struct LetzteDateiEintrag {
    int nummer;           // 1 ... 5, the menu item "letzte geöffnete Datei (n)"
    QString pfad;         // hint and the database it opens
    QString beschriftung; // caption
};
// The menu items to show; empty values are left out (their items are hidden).
QList<LetzteDateiEintrag> LetzteDateienMenue(const QStringList &dateien);

// "D1" ... "D5" of `programmschluessel` + "\Datei" (five entries, empty when unset).
QStringList LetzteDateienLesen(const QString &programmschluessel);
void LetzteDateienSchreiben(const QString &programmschluessel, const QStringList &dateien);
