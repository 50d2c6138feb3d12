#pragma once

#include <QString>
#include <QStringList>
#include <atomic>

// Process-wide cancel flag. Set by the progress window's "Abbrechen" and by a cancelled
// file operation; long loops test it and stop. The list export and the batch file
// collection clear it before they start.
extern std::atomic<bool> Abbruch;

// The logic of the progress window "Fortschritt" without any widget: title, info text,
// counter "<value> von <maximum>", bar position and the cancel button. The window `TBalken`
// derives from it and overrides the display hooks; core code reports through balken().
class BalkenAnzeige
{
public:
    static QString standardTitel() { return QStringLiteral("Fortschritt"); }

    virtual ~BalkenAnzeige() = default;

    // Shows the window when hidden; a maximum of 0 or more replaces the bar's maximum; the
    // value is capped at the maximum. Every value divisible by 10 lets pending messages be
    // processed (so "Abbrechen" reacts); when the cancel flag is set the window closes.
    void Pos(int wert, int maximum = -1);

    void setTitel(const QString &titel);
    void setInfo(const QString &info);

    // The button "Abbrechen": sets the cancel flag and closes.
    void Abbrechen();
    // Closing resets position, title and info.
    void Schliessen();

    QString titel() const { return m_titel; }
    QString info() const { return m_info; }
    QString zaehler() const { return m_zaehler; }
    int position() const { return m_position; }
    int maximum() const { return m_maximum; }
    bool sichtbar() const { return m_sichtbar; }

protected:
    // Display hooks; the defaults do nothing except message processing.
    virtual void zeigen() {}
    virtual void verbergen() {}
    virtual void neuZeichnen() {}
    virtual void nachrichtenVerarbeiten();

private:
    QString m_titel = standardTitel();
    QString m_info;
    QString m_zaehler = QStringLiteral("0 / 0");
    int m_position = 0;
    int m_maximum = 100; // a fresh progress bar's maximum
    bool m_sichtbar = false;
};

// Progress without a window, for the command line and as the fallback.
class StillerBalken : public BalkenAnzeige
{
};

// For tests: records each new counter text shown and presses "Abbrechen" once the bar
// reaches a chosen position (at the next message processing, as a user's click would).
class ScriptedBalken : public BalkenAnzeige
{
public:
    void abbrechenBei(int position) { m_abbrechenBei = position; }
    const QStringList &gezeigteZaehler() const { return m_zaehlerVerlauf; }
    int nachrichtenRunden() const { return m_runden; }
    int geoeffnet() const { return m_geoeffnet; }

protected:
    void zeigen() override { ++m_geoeffnet; }
    void neuZeichnen() override;
    void nachrichtenVerarbeiten() override;

private:
    int m_abbrechenBei = -1;
    int m_runden = 0;
    int m_geoeffnet = 0;
    QStringList m_zaehlerVerlauf;
};

// The installed progress display (a StillerBalken until a program installs its window).
BalkenAnzeige &balken();
void setBalken(BalkenAnzeige *anzeige); // not owned; nullptr restores the fallback
