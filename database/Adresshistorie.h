#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The history of visited addresses of one database, shared by the address manager and the
// card viewer. An entry is "yyyymmddhhnnss" + "_" + ID_0 + "_" + page letter, padded with "A"
// to 33 characters; one entry is selected. It is kept in the settings under the program key
// + "\Last\" + the main table's name, section "Last#" + user, as empty values named by the
// entries.
class Adresshistorie
{
public:
    static constexpr int kEintragLaenge = 33;
    static constexpr int kHoechstens = 50;

    static QString Eintrag(const QDateTime &zeit, const QString &id0, const QString &seitenBuchstabe);
    // From character 16 to the next "_": the address's ID_0 (16 digits as a rule, but any
    // length is read).
    static QString IdAus(const QString &eintrag);
    // The letter after the identifier: the page letter ("A" for an entry without one).
    static QString BuchstabeAus(const QString &eintrag);

    // Records a visit (LetzterSatz): appended when nothing is selected; the selected entry
    // is replaced when it is the same record (with page, unless mitSeite is off), otherwise the
    // entry goes in after the selected one. The new entry becomes the selected one.
    void LetzterSatz(const QString &id0, const QString &seitenBuchstabe, bool mitSeite, const QDateTime &zeit);

    const QStringList &eintraege() const { return m_eintraege; }
    int auswahl() const { return m_auswahl; }
    bool istLeer() const { return m_eintraege.isEmpty(); }
    QString ausgewaehlt() const { return m_eintraege.value(m_auswahl); }
    // Entries before and after the selected one (the hints of "Vorheriger" and "Folgender").
    int davor() const { return m_auswahl < 0 ? 0 : m_auswahl; }
    int danach() const { return m_auswahl < 0 ? 0 : int(m_eintraege.size()) - 1 - m_auswahl; }
    // One step back or forward, not beyond the ends; false when there was no step.
    bool zurueck();
    bool vor();

    void leeren();
    // Reads the stored history (entries shorter than 33 characters dropped) and selects the
    // newest entry.
    void laden(const QString &programmschluessel, const QString &tabellenname);
    // Sorted, cut to the newest 50, short entries and entries equal to the one before from the
    // identifier on dropped; the section is erased and written anew.
    void speichern(const QString &programmschluessel, const QString &tabellenname) const;

    static QString Schluessel(const QString &programmschluessel, const QString &tabellenname);

private:
    QStringList m_eintraege;
    int m_auswahl = -1;
};
