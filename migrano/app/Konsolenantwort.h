#pragma once

#include "UserInteraction.h"

#include <QTextStream>

// Questions of the update on the command line: every message goes to the error stream
// (errors with "Fehler: " in front; the output carries the log); every question is answered
// with OK or Yes, which is what running without questions means.
class Konsolenantwort : public platform::ScriptedInteraction
{
public:
    Konsolenantwort();
    platform::Button message(const QString &text, platform::MessageKind kind, platform::Buttons buttons,
                             const QString &title) override;

private:
    QTextStream m_fehler;
};
