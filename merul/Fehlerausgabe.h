#pragma once

#include <UserInteraction.h>

#include <QTextStream>

// The questions of the core on the command line: every message goes to the error stream, and a
// confirmation gets its cautious answer (Cancel, else No), so that a script never confirms what
// it did not ask for.
class Fehlerausgabe : public platform::ScriptedInteraction
{
public:
    explicit Fehlerausgabe(QTextStream &fehler) : m_fehler(fehler) {}

    platform::Button message(const QString &text, platform::MessageKind kind, platform::Buttons buttons,
                             const QString &title) override
    {
        m_fehler << QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')) << '\n';
        m_fehler.flush();
        if (kind == platform::MessageKind::Confirmation)
            return buttons.testFlag(platform::Button::Cancel) ? platform::Button::Cancel : platform::Button::No;
        return ScriptedInteraction::message(text, kind, buttons, title);
    }

private:
    QTextStream &m_fehler;
};
