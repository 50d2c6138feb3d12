#pragma once

// The quick-search options of the search box's context menu (section "Suchen1" of the
// program key) and what a key release or the typing pause makes of the box's text.

#include <QString>

struct Schnellsuchoptionen {
    bool locate = false;             // mi_Suchen_verwende_Locate (else ..._Select)
    bool anfang = false;             // mi_Suchen_Suche_Anfang (else ..._Innerhalb)
    bool beiTastenanschlag = true;   // mi_Suchen_bei_Tastenanschlag (else ..._bei_Return)

    // "Suche auch innerhalb" only works with SELECT: with LOCATE the search is at the start.
    bool nurAmAnfang() const { return locate || anfang; }
    bool innerhalbMoeglich() const { return !locate; }

    static Schnellsuchoptionen laden(const QString &programmschluessel);
    void speichern(const QString &programmschluessel) const;
};

enum class Suchaktion { Keine, Locate, Select, Voll };

inline constexpr int kTasteReturn = 13;

// SuchFeldStart's choice for the box text and the key that triggered it (13 RETURN, 0 the
// typing pause or a choice from the drop-down).
Suchaktion SuchaktionFuer(const Schnellsuchoptionen &o, const QString &text, int taste);

// The typing pause of the box: every key but RETURN restarts the count; each 100 ms tick adds
// one; the ninth tick (about 0.9 s after the last key) searches.
class Tipppause
{
public:
    static constexpr int kIntervallMs = 100;
    void taste() { m_zaehler = 0; }
    // True when this tick is the one that searches.
    bool tick() { return ++m_zaehler > 8; }
    void zuruecksetzen() { m_zaehler = 0; }
    int zaehler() const { return m_zaehler; }

private:
    int m_zaehler = 0;
};
