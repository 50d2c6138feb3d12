#pragma once

#include <QFlags>
#include <QList>
#include <QString>
#include <optional>

namespace platform {

enum class MessageKind { Error, Information, Warning, Confirmation };

enum class Button {
    None = 0x0,
    Ok = 0x1,
    Cancel = 0x2,
    Yes = 0x4,
    No = 0x8,
    Abort = 0x10,
    Retry = 0x20,
    Ignore = 0x40,
    YesToAll = 0x80,
    NoToAll = 0x100,
    All = 0x200,
};
Q_DECLARE_FLAGS(Buttons, Button)
Q_DECLARE_OPERATORS_FOR_FLAGS(Buttons)

// The narrow interface through which core code asks the user. The windows install a
// Qt implementation; tests install ScriptedInteraction. Core code calls userInteraction().
class UserInteraction
{
public:
    virtual ~UserInteraction() = default;

    // Modal message box; returns the button pressed (Button::Cancel / No when dismissed).
    virtual Button message(const QString &text, MessageKind kind, Buttons buttons,
                           const QString &title = QString()) = 0;
    // Input box; nullopt when cancelled.
    virtual std::optional<QString> inputText(const QString &title, const QString &prompt,
                                             const QString &preset = QString(),
                                             bool password = false) = 0;
    virtual std::optional<QString> chooseFolder(const QString &title,
                                                const QString &startFolder) = 0;
    virtual std::optional<QString> chooseOpenFile(const QString &title,
                                                  const QString &startFolder,
                                                  const QString &filter = QString()) = 0;
    virtual std::optional<QString> chooseSaveFile(const QString &title,
                                                  const QString &startPath,
                                                  const QString &filter = QString()) = 0;
};

// The installed implementation (a ScriptedInteraction that answers the default button
// and records everything until a program installs its own).
UserInteraction &userInteraction();
void setUserInteraction(UserInteraction *ui); // not owned; nullptr restores the fallback

// Convenience wrappers used all over the core.
Button frage(const QString &text, MessageKind kind, Buttons buttons);
void meldung(const QString &text, MessageKind kind = MessageKind::Information);

// Answers queued by a test, and a record of everything that was asked.
class ScriptedInteraction : public UserInteraction
{
public:
    struct Asked {
        enum Kind { Message, Input, Folder, OpenFile, SaveFile } kind;
        QString text;        // message text, prompt, or start folder/path of a file choice
        QString title;
        MessageKind messageKind = MessageKind::Information;
        Buttons buttons;
    };

    // Queue answers; each question consumes the next of its sort. Without a queued answer a
    // message gets the first of Ok, Yes, Retry, Ignore that it offers, other questions nullopt.
    void queueButton(Button b);
    void queueText(const std::optional<QString> &text); // inputs and file/folder choices

    const QList<Asked> &asked() const { return m_asked; }
    QStringList messageTexts() const;
    void clear();

    Button message(const QString &text, MessageKind kind, Buttons buttons,
                   const QString &title = QString()) override;
    std::optional<QString> inputText(const QString &title, const QString &prompt,
                                     const QString &preset = QString(),
                                     bool password = false) override;
    std::optional<QString> chooseFolder(const QString &title, const QString &startFolder) override;
    std::optional<QString> chooseOpenFile(const QString &title, const QString &startFolder,
                                          const QString &filter = QString()) override;
    std::optional<QString> chooseSaveFile(const QString &title, const QString &startPath,
                                          const QString &filter = QString()) override;

private:
    std::optional<QString> nextText(Asked::Kind kind, const QString &title, const QString &text);
    QList<Button> m_buttons;
    QList<std::optional<QString>> m_texts;
    QList<Asked> m_asked;
};

} // namespace platform
