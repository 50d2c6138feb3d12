#include "ProtokollFragen.h"

#include "SyncProtokoll.h"

using platform::Button;
using platform::MessageKind;

Button ProtokollFragen::message(const QString &text, MessageKind kind, platform::Buttons buttons, const QString &)
{
    if (kind == MessageKind::Error || kind == MessageKind::Warning)
        m_protokoll.fehler(text);
    else
        m_protokoll.zeile(text);
    for (Button b : {Button::No, Button::Cancel, Button::Abort, Button::Ok})
        if (buttons.testFlag(b))
            return b;
    return Button::None;
}

std::optional<QString> ProtokollFragen::inputText(const QString &, const QString &prompt, const QString &, bool)
{
    m_protokoll.zeile(QStringLiteral("Eingabe übersprungen: ") + prompt);
    return std::nullopt;
}

std::optional<QString> ProtokollFragen::chooseFolder(const QString &, const QString &)
{
    return std::nullopt;
}

std::optional<QString> ProtokollFragen::chooseOpenFile(const QString &, const QString &, const QString &)
{
    return std::nullopt;
}

std::optional<QString> ProtokollFragen::chooseSaveFile(const QString &, const QString &, const QString &)
{
    return std::nullopt;
}
