#include "UserInteraction.h"

#include <QDebug>

#include <atomic>

namespace platform {

namespace {

std::atomic<UserInteraction *> installed{nullptr};

UserInteraction &fallback()
{
    static ScriptedInteraction scripted;
    return scripted;
}

// What a message box offers as its default answer when nobody is asked.
Button defaultAnswer(Buttons buttons)
{
    for (Button b : {Button::Ok, Button::Yes, Button::Retry, Button::Ignore}) {
        if (buttons.testFlag(b))
            return b;
    }
    for (int bit = 0; bit < 16; ++bit) {
        const auto b = static_cast<Button>(1 << bit);
        if (buttons.testFlag(b))
            return b;
    }
    return Button::Ok; // a box without buttons still has its OK
}

} // namespace

UserInteraction &userInteraction()
{
    UserInteraction *ui = installed.load();
    return ui ? *ui : fallback();
}

void setUserInteraction(UserInteraction *ui)
{
    installed.store(ui);
}

Button frage(const QString &text, MessageKind kind, Buttons buttons)
{
    return userInteraction().message(text, kind, buttons);
}

void meldung(const QString &text, MessageKind kind)
{
    userInteraction().message(text, kind, Button::Ok);
}

void ScriptedInteraction::queueButton(Button b)
{
    m_buttons.append(b);
}

void ScriptedInteraction::queueText(const std::optional<QString> &text)
{
    m_texts.append(text);
}

QStringList ScriptedInteraction::messageTexts() const
{
    QStringList texts;
    for (const Asked &a : m_asked) {
        if (a.kind == Asked::Message)
            texts.append(a.text);
    }
    return texts;
}

void ScriptedInteraction::clear()
{
    m_buttons.clear();
    m_texts.clear();
    m_asked.clear();
}

Button ScriptedInteraction::message(const QString &text, MessageKind kind, Buttons buttons,
                                    const QString &title)
{
    m_asked.append(Asked{Asked::Message, text, title, kind, buttons});
    if (m_buttons.isEmpty())
        return defaultAnswer(buttons);
    const Button answer = m_buttons.takeFirst();
    if (!buttons.testFlag(answer) && !(buttons == Button::None && answer == Button::Ok))
        qWarning() << "ScriptedInteraction: answer" << int(answer) << "not offered for" << text;
    return answer;
}

std::optional<QString> ScriptedInteraction::nextText(Asked::Kind kind, const QString &title,
                                                     const QString &text)
{
    m_asked.append(Asked{kind, text, title, MessageKind::Information, Button::None});
    if (m_texts.isEmpty())
        return std::nullopt;
    return m_texts.takeFirst();
}

std::optional<QString> ScriptedInteraction::inputText(const QString &title, const QString &prompt,
                                                      const QString &, bool)
{
    return nextText(Asked::Input, title, prompt);
}

std::optional<QString> ScriptedInteraction::chooseFolder(const QString &title,
                                                         const QString &startFolder)
{
    return nextText(Asked::Folder, title, startFolder);
}

std::optional<QString> ScriptedInteraction::chooseOpenFile(const QString &title,
                                                           const QString &startFolder,
                                                           const QString &)
{
    return nextText(Asked::OpenFile, title, startFolder);
}

std::optional<QString> ScriptedInteraction::chooseSaveFile(const QString &title,
                                                           const QString &startPath,
                                                           const QString &)
{
    return nextText(Asked::SaveFile, title, startPath);
}

} // namespace platform
