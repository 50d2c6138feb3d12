#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace platform {

// New messages in the user's mail program; the suite never sends mail itself. A message
// without attachments is a "mailto:" address opened by the desktop; one with attachments goes
// through xdg-email, which knows how to hand files to the common mail programs.

struct MailMessage {
    QStringList to;
    QStringList cc;
    QStringList bcc;
    QString subject;
    QString body;            // lines separated by "\n"
    QStringList attachments; // file paths
};

// "mailto:" + recipients + "?subject=...&body=...&cc=...&bcc=..." with every part
// percent-encoded (UTF-8), so that "#", "%", "&", "?" and line breaks arrive as written.
// Empty parts are left out.
QUrl mailtoUrl(const MailMessage &message);

// The xdg-email arguments of a message: options, then the recipients, each its own argument.
QStringList xdgEmailArguments(const MailMessage &message);

// Opens the message in the mail program; false when that could not be started.
bool composeMail(const MailMessage &message);

// Tests replace the mail program to see the messages; an empty function restores it.
void setMailComposer(std::function<bool(const MailMessage &)> composer);

} // namespace platform
