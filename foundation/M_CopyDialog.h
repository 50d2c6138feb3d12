#pragma once

#include <QString>

// The question "Bestätigung" for files dropped on a folder: copy them, move them or leave
// them. The collected path list (Dateiliste) is the source; it is emptied either way.

enum class KopierWahl { Kopieren, Verschieben, Abbrechen };

// The dialog with the buttons "&Kopieren", "&Verschieben", "&Abbrechen". The windows install
// one; without it the question goes through platform::frage with Ja = Kopieren,
// Nein = Verschieben, Abbrechen.
class KopierFrage
{
public:
    virtual ~KopierFrage() = default;
    virtual KopierWahl frage(const QString &titel, const QString &text) = 0;
};

KopierFrage &kopierFrage();
void setKopierFrage(KopierFrage *frage); // not owned; nullptr restores the fallback

// "Möchten Sie die Dateien nach" CR target CR "kopieren oder verschieben?"
QString KopierenOderVerschiebenText(const QString &zielOrdner);

// Asks (with text, or the standard text when empty) and runs the chosen file operation on
// the collected path list. Returns the choice; ausgefuehrt tells whether the chosen operation
// went through (false when cancelled or failed). The list is empty afterwards.
KopierWahl KopierenOderVerschieben(const QString &zielOrdner, const QString &text = QString(),
                                   bool *ausgefuehrt = nullptr);
