#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Persistence of list, combo-box and ticked-list contents under Programmschluessel:
//   "ComboBoxen\<context>\<control>"                  entries as value names, newest first (30)
//   "CheckListBoxen\<context>\<control>"              entries as value names
//   "CheckListBoxen\<context>\<control>-Checked"      "0", "1", ... = tick per position
//   "CheckListBoxen\<context>\<control>-Sortierung"   entries in their order
// Core code has no widgets: a control is described by ListenInhalt, which the windows fill
// from and copy back into their QComboBox / QListWidget.

struct ListenInhalt
{
    enum class Art { ComboBox, Liste, Haekchenliste };

    Art art = Art::Liste;
    QString name;          // the control's name, the section name
    QStringList eintraege;
    QList<bool> haekchen;  // ticked lists: one per entry
    int auswahl = -1;      // selected index, -1 for none
    QString text;          // combo boxes: the edit text
    bool editierbar = false;
};

inline constexpr int MaxComboEintraege = 30;

void ListenZustandLaden(ListenInhalt &liste, const QString &kontext, bool mitHaekchen);
// A combo box puts its text (editable) or selected entry at the top of its history, drops the
// older copy and keeps MaxComboEintraege; its entries become that history.
void ListenZustandSpeichern(ListenInhalt &liste, const QString &kontext);

// Helpers on ticked lists.
void AlleAnhaken(ListenInhalt &liste);
void KeineAnhaken(ListenInhalt &liste);
void HaekchenUmkehren(ListenInhalt &liste);
int AnzahlAngehakt(const ListenInhalt &liste);
// Double click: tick all when none is ticked, otherwise untick all.
void HaekchenDoppelklick(ListenInhalt &liste);

// Helpers on lists and combo boxes.
QString AusgewaehlterText(const ListenInhalt &liste);
// Deletes the selected entry; the next one (or the last one) becomes selected.
void AuswahlLoeschen(ListenInhalt &liste);
// Selects the entry with that text; returns its index or -1.
int TextAuswaehlen(ListenInhalt &liste, const QString &text);
