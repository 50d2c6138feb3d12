#pragma once

#include <UserInteraction.h>

#include <QTextStream>

// Questions of the core on the command line: every message goes to the error stream;
// confirmations are answered with OK only when the caller allowed it, else with their cautious
// answer (Cancel, else No), so that a script never confirms what it did not ask for.
class KommandozeilenAntwort : public platform::ScriptedInteraction
{
public:
    KommandozeilenAntwort(QTextStream &fehler, bool bestaetigen)
        : m_fehler(fehler)
        , m_bestaetigen(bestaetigen)
    {
    }

    platform::Button message(const QString &text, platform::MessageKind kind, platform::Buttons buttons,
                             const QString &title) override
    {
        m_fehler << QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')) << '\n';
        m_fehler.flush();
        if (kind == platform::MessageKind::Confirmation && !m_bestaetigen) {
            if (buttons.testFlag(platform::Button::Cancel))
                return platform::Button::Cancel;
            if (buttons.testFlag(platform::Button::No))
                return platform::Button::No;
        }
        return ScriptedInteraction::message(text, kind, buttons, title);
    }

private:
    QTextStream &m_fehler;
    bool m_bestaetigen;
};

// The cautious one.
class Fehlerausgabe : public KommandozeilenAntwort
{
public:
    explicit Fehlerausgabe(QTextStream &fehler) : KommandozeilenAntwort(fehler, false) {}
};
