#pragma once

#include "UserInteraction.h"

class QWidget;

namespace platform {

// Qt dialogs behind the core's question interface. Message boxes get the icon of their kind
// and standard buttons (German texts once installGermanTranslation() ran); an empty title
// becomes the German title of the kind. Chosen folders end with "/".
class QtUserInteraction : public UserInteraction
{
public:
    // Dialogs are parented to the active window unless a parent is given.
    explicit QtUserInteraction(QWidget *parent = nullptr);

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

    // "Fehler", "Information", "Warnung", "Bestätigen".
    static QString defaultTitle(MessageKind kind);

private:
    QWidget *dialogParent() const;
    QWidget *m_parent;
};

// Accepts both Qt filters ("Texte (*.txt);;Alle (*)") and the suite's "|" form
// ("Texte|*.txt;*.asc|Alle Dateien|*.*") and returns the Qt form.
QString qtFileFilter(const QString &filter);

} // namespace platform
