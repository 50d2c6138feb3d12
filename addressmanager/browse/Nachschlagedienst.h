#pragma once

#include <QString>

class QWidget;
class TDM;
namespace engine {
class DataSet;
}

// How the main window shows a pick list under a data field and opens the lookup-table editor.
// The window calls only this interface; the full lookup window plugs in with
// setNachschlagedienst(). Until then a plain drop-down menu of the list's entries serves.
class Nachschlagedienst
{
public:
    virtual ~Nachschlagedienst() = default;

    // Shows the entries of the list file `datei` under the button; the chosen entry goes into
    // `feld` of `datensatz` (its record put into edit mode, appended when the table is empty).
    virtual void nachschlagen(TDM &dm, QWidget *feldWidget, QWidget *knopf, engine::DataSet &datensatz,
                              const QString &feld, const QString &datei) = 0;
    // Opens the editor of the lookup tables on a file of a folder.
    virtual void bearbeiten(const QString &ordner, const QString &datei) = 0;
};

// The installed service (the drop-down menu until another one is installed).
Nachschlagedienst &nachschlagedienst();
// Not owned; nullptr restores the drop-down menu.
void setNachschlagedienst(Nachschlagedienst *dienst);

// Takes an entry as the lookup list does: an entry beginning with "@" is appended to the
// field's text, an entry of a country list also writes its code into "ISO", any other
// replaces the text. The record is put into edit mode first.
void NachschlageEintragUebernehmen(engine::DataSet &datensatz, const QString &feld, const QString &eintrag,
                                   const QString &datei);
