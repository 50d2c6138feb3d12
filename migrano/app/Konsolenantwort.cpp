#include "Konsolenantwort.h"

#include <cstdio>

Konsolenantwort::Konsolenantwort()
    : m_aus(stdout)
    , m_fehler(stderr)
{
}

platform::Button Konsolenantwort::message(const QString &text, platform::MessageKind kind, platform::Buttons buttons,
                                          const QString &title)
{
    const QString zeilen = QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (kind == platform::MessageKind::Error || kind == platform::MessageKind::Warning) {
        m_fehler << "Fehler: " << zeilen << '\n';
        m_fehler.flush();
    } else {
        m_aus << zeilen << '\n';
        m_aus.flush();
    }
    return ScriptedInteraction::message(text, kind, buttons, title);
}
