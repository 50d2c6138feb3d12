#pragma once

#include <QList>
#include <QString>

class TDM;

// The page bar of the main window as the page table S_TabDef describes it: one button per
// page record, in table order, with the record's caption and visibility. Widget-free, so the
// rules can be checked without a window.

struct Seitenknopf {
    int seite = 0;
    QString name;        // "Seitenname", the button and menu caption
    bool sichtbar = true;
    QString hinweis;     // "|Seite " + page
};

// Every page record in table order. Shown: "Sichtbar" = 1 and not page 14, or pages 4, 5 and 6
// when `schalterautomatik` is on (the company flag then decides). Without readable records the
// fixed page names, all shown but page 14.
QList<Seitenknopf> Schalterleiste(TDM &dm, bool schalterautomatik);

// Caption of the items "Verschieben nach Seite" and "Kopieren nach Seite" of a page 3..8:
// name + " (Seite " + page + ")".
QString SeitenzielText(const Seitenknopf &knopf);
// Their hint.
QString SeitenzielHinweis();
