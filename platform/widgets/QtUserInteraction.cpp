#include "QtUserInteraction.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace platform {

namespace {

constexpr std::pair<Button, QMessageBox::StandardButton> kStandardButtons[] = {
    {Button::Ok, QMessageBox::Ok},           {Button::Cancel, QMessageBox::Cancel},
    {Button::Yes, QMessageBox::Yes},         {Button::No, QMessageBox::No},
    {Button::Abort, QMessageBox::Abort},     {Button::Retry, QMessageBox::Retry},
    {Button::Ignore, QMessageBox::Ignore},   {Button::YesToAll, QMessageBox::YesToAll},
    {Button::NoToAll, QMessageBox::NoToAll},
};

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    case MessageKind::Information:
        break;
    }
    return QMessageBox::Information;
}

// Closing the box answers what a dismissal means: Cancel, else No.
Button dismissedAnswer(Buttons buttons)
{
    if (buttons.testFlag(Button::Cancel))
        return Button::Cancel;
    if (buttons.testFlag(Button::No))
        return Button::No;
    return Button::Cancel;
}

std::optional<QString> nonEmpty(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

QtUserInteraction::QtUserInteraction(QWidget *parent)
    : m_parent(parent)
{
}

QWidget *QtUserInteraction::dialogParent() const
{
    return m_parent ? m_parent : QApplication::activeWindow();
}

QString QtUserInteraction::defaultTitle(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return QStringLiteral("Fehler");
    case MessageKind::Warning:
        return QStringLiteral("Warnung");
    case MessageKind::Confirmation:
        return QStringLiteral("Bestätigen");
    case MessageKind::Information:
        break;
    }
    return QStringLiteral("Information");
}

Button QtUserInteraction::message(const QString &text, MessageKind kind, Buttons buttons,
                                  const QString &title)
{
    if (buttons == Button::None)
        buttons = Button::Ok;
    QMessageBox box(iconOf(kind), title.isEmpty() ? defaultTitle(kind) : title, text,
                    QMessageBox::NoButton, dialogParent());
    QHash<QAbstractButton *, Button> answers;
    for (const auto &[ours, standard] : kStandardButtons) {
        if (buttons.testFlag(ours))
            answers.insert(box.addButton(standard), ours);
    }
    if (buttons.testFlag(Button::All))
        answers.insert(box.addButton(QStringLiteral("Alle"), QMessageBox::AcceptRole), Button::All);
    const Button dismissed = dismissedAnswer(buttons);
    for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
        if (it.value() == dismissed)
            box.setEscapeButton(it.key());
    }
    box.exec();
    return answers.value(box.clickedButton(), dismissed);
}

std::optional<QString> QtUserInteraction::inputText(const QString &title, const QString &prompt,
                                                    const QString &preset, bool password)
{
    bool ok = false;
    const QString text = QInputDialog::getText(dialogParent(), title, prompt,
                                               password ? QLineEdit::Password : QLineEdit::Normal,
                                               preset, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> QtUserInteraction::chooseFolder(const QString &title,
                                                       const QString &startFolder)
{
    QString folder = QFileDialog::getExistingDirectory(dialogParent(), title, startFolder);
    if (folder.isEmpty())
        return std::nullopt;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

std::optional<QString> QtUserInteraction::chooseOpenFile(const QString &title,
                                                         const QString &startFolder,
                                                         const QString &filter)
{
    return nonEmpty(QFileDialog::getOpenFileName(dialogParent(), title, startFolder,
                                                 qtFileFilter(filter)));
}

std::optional<QString> QtUserInteraction::chooseSaveFile(const QString &title,
                                                         const QString &startPath,
                                                         const QString &filter)
{
    return nonEmpty(QFileDialog::getSaveFileName(dialogParent(), title, startPath,
                                                 qtFileFilter(filter)));
}

QString qtFileFilter(const QString &filter)
{
    if (!filter.contains(QLatin1Char('|')) || filter.contains(QLatin1String(";;")))
        return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString masks = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)
                                  .replaceInStrings(QStringLiteral("*.*"), QStringLiteral("*"))
                                  .join(QLatin1Char(' '));
        // Qt takes the patterns from the last parentheses, so a shown "(*.txt)" is replaced.
        if (description.endsWith(QLatin1Char(')'))) {
            const int open = description.lastIndexOf(QLatin1Char('('));
            if (open >= 0)
                description = description.left(open).trimmed();
        }
        entries.append(description + QStringLiteral(" (") + masks + QLatin1Char(')'));
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace platform
