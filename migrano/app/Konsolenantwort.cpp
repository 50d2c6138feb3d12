#include "Konsolenantwort.h"

#include <cstdio>

Konsolenantwort::Konsolenantwort()
    : m_fehler(stderr)
{
}

platform::Button Konsolenantwort::message(const QString &text, platform::MessageKind kind, platform::Buttons buttons,
                                          const QString &title)
{
    const QString zeilen = QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (kind == platform::MessageKind::Error)
        m_fehler << "Fehler: ";
    m_fehler << zeilen << '\n';
    m_fehler.flush();
    return ScriptedInteraction::message(text, kind, buttons, title);
}
